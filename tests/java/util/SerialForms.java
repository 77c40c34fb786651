import java.io.*;
import java.util.*;
import java.util.zip.CRC32;

/* Serialized forms of java.util classes: each object's stream is byte for byte what the host
 * writes (length and CRC-32 printed), and reads back equal. */
public class SerialForms {
    enum Color { RED, GREEN, BLUE }

    static class Insensitive implements Comparator<String>, Serializable {
        private static final long serialVersionUID = 1L;

        public int compare(String a, String b) {
            return a.toLowerCase().compareTo(b.toLowerCase());
        }

        public boolean equals(Object o) {
            return o instanceof Insensitive;
        }

        public int hashCode() {
            return 1;
        }
    }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] data) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(data)).readObject();
    }

    /** The class, with the implementation classes of EnumSet left out. */
    static String nameOf(Object o) {
        return o instanceof EnumSet ? "java.util.EnumSet" : o.getClass().getName();
    }

    static String describe(Object o) {
        if (o instanceof Random || o instanceof Comparator) {
            return "";
        }
        if (o instanceof Object[]) {
            return Arrays.deepToString((Object[]) o);
        }
        if (o instanceof Throwable) {
            return o.getClass().getName() + ": " + ((Throwable) o).getMessage();
        }
        if (o instanceof Calendar) {
            return ((Calendar) o).getTimeInMillis() + " " + ((Calendar) o).getTimeZone().getID();
        }
        return String.valueOf(o);
    }

    public static void main(String[] args) throws Exception {
        TreeMap<String, Integer> tree = new TreeMap<String, Integer>();
        tree.put("b", 2);
        tree.put("a", 1);
        tree.put("c", 3);
        TreeMap<String, Integer> reversedTree = new TreeMap<String, Integer>(Collections.<String>reverseOrder());
        reversedTree.putAll(tree);
        TreeSet<String> set = new TreeSet<String>(Arrays.asList("pear", "apple", "fig"));
        TreeSet<String> reversedSet = new TreeSet<String>(Collections.reverseOrder(new Insensitive()));
        reversedSet.addAll(set);
        BitSet bits = new BitSet();
        bits.set(1);
        bits.set(64);
        bits.set(200);
        ArrayList<Object> list = new ArrayList<Object>(Arrays.asList("x", 1, 2L, 'c', null));
        LinkedList<String> linked = new LinkedList<String>(Arrays.asList("l1", "l2"));
        Vector<Integer> vector = new Vector<Integer>(Arrays.asList(7, 8, 9));
        Stack<String> stack = new Stack<String>();
        stack.push("s1");
        stack.push("s2");
        ArrayDeque<String> deque = new ArrayDeque<String>();
        deque.addFirst("d2");
        deque.addFirst("d1");
        deque.addLast("d3");
        PriorityQueue<Integer> queue = new PriorityQueue<Integer>(Arrays.asList(5, 1, 4, 2));
        EnumMap<Color, String> enumMap = new EnumMap<Color, String>(Color.class);
        enumMap.put(Color.BLUE, "b");
        enumMap.put(Color.RED, "r");
        Hashtable<String, String> table = new Hashtable<String, String>();
        table.put("k", "v");
        Properties properties = new Properties();
        properties.setProperty("p", "q");
        HashMap<String, Integer> hash = new HashMap<String, Integer>();
        hash.put("one", 1);
        LinkedHashMap<String, Integer> linkedHash = new LinkedHashMap<String, Integer>(16, 0.75f, true);
        linkedHash.put("z", 26);
        linkedHash.put("y", 25);
        HashSet<String> hashSet = new HashSet<String>(Arrays.asList("h"));
        LinkedHashSet<String> linkedSet = new LinkedHashSet<String>(Arrays.asList("m", "n"));
        IdentityHashMap<String, String> identity = new IdentityHashMap<String, String>();
        identity.put("i", "j");
        GregorianCalendar calendar = new GregorianCalendar(TimeZone.getTimeZone("GMT"));
        calendar.setTimeInMillis(1234567890123L);
        Random random = new Random(42);
        random.nextGaussian();

        Object[] objects = {tree, reversedTree, set, reversedSet, bits, new BitSet(), list, linked, vector, stack,
            deque, queue, enumMap, table, properties, hash, linkedHash, hashSet, linkedSet, identity,
            EnumSet.of(Color.RED, Color.BLUE), EnumSet.noneOf(Color.class), new Date(1234567890123L), random,
            Collections.reverseOrder(), Collections.reverseOrder(new Insensitive()),
            Collections.emptyList(), Collections.emptySet(), Collections.emptyMap(), Collections.singleton("one"),
            Collections.singletonList("two"), Collections.singletonMap("k", "v"), Collections.nCopies(3, "n"),
            Collections.unmodifiableList(new ArrayList<String>(Arrays.asList("u"))),
            Collections.unmodifiableList(new LinkedList<String>(Arrays.asList("u"))),
            Collections.unmodifiableSet(new TreeSet<String>(Arrays.asList("u"))),
            Collections.unmodifiableSortedSet(new TreeSet<String>(Arrays.asList("u"))),
            Collections.unmodifiableMap(new TreeMap<String, String>(Collections.singletonMap("u", "v"))),
            Collections.unmodifiableSortedMap(new TreeMap<String, String>(Collections.singletonMap("u", "v"))),
            Collections.unmodifiableCollection(new ArrayList<String>(Arrays.asList("u"))),
            Collections.synchronizedList(new ArrayList<String>(Arrays.asList("s"))),
            Collections.synchronizedList(new LinkedList<String>(Arrays.asList("s"))),
            Collections.synchronizedSet(new TreeSet<String>(Arrays.asList("s"))),
            Collections.synchronizedSortedSet(new TreeSet<String>(Arrays.asList("s"))),
            Collections.synchronizedMap(new TreeMap<String, String>(Collections.singletonMap("s", "t"))),
            Collections.synchronizedSortedMap(new TreeMap<String, String>(Collections.singletonMap("s", "t"))),
            Collections.synchronizedCollection(new ArrayList<String>(Arrays.asList("s"))),
            Collections.checkedList(new ArrayList<String>(Arrays.asList("c")), String.class),
            Collections.checkedList(new LinkedList<String>(Arrays.asList("c")), String.class),
            Collections.checkedSet(new TreeSet<String>(Arrays.asList("c")), String.class),
            Collections.checkedSortedSet(new TreeSet<String>(Arrays.asList("c")), String.class),
            Collections.checkedMap(new TreeMap<String, Integer>(Collections.singletonMap("c", 1)), String.class,
                Integer.class),
            Collections.checkedSortedMap(new TreeMap<String, Integer>(Collections.singletonMap("c", 1)), String.class,
                Integer.class),
            Collections.checkedCollection(new ArrayList<String>(Arrays.asList("c")), String.class),
            Collections.newSetFromMap(new TreeMap<String, Boolean>()), Collections.asLifoQueue(deque),
            Arrays.asList("a", "b"), new AbstractMap.SimpleEntry<String, Integer>("e", 1),
            new AbstractMap.SimpleImmutableEntry<String, Integer>("e", 2), Locale.CANADA_FRENCH,
            new SimpleTimeZone(3600000, "Rule", Calendar.MARCH, -1, Calendar.SUNDAY, 3600000,
                SimpleTimeZone.UTC_TIME, Calendar.OCTOBER, -1, Calendar.SUNDAY, 3600000, SimpleTimeZone.UTC_TIME,
                3600000),
            new SimpleTimeZone(-5 * 3600000, "Plain"), calendar, new EventObject("source"),
            new ConcurrentModificationException("cme"), new EmptyStackException(), new NoSuchElementException("none"),
            new MissingResourceException("missing", "Bundle", "key"), new DuplicateFormatFlagsException("-"),
            new FormatFlagsConversionMismatchException("#", 'd'), new FormatterClosedException(),
            new IllegalFormatCodePointException(0x110000), new IllegalFormatConversionException('d', String.class),
            new IllegalFormatFlagsException("-0"), new IllegalFormatPrecisionException(3),
            new IllegalFormatWidthException(4), new MissingFormatArgumentException("%s"),
            new MissingFormatWidthException("%-s"), new UnknownFormatConversionException("q"),
            new UnknownFormatFlagsException("!")};
        // Streams of Throwables (stack traces), Locale (newer runtimes add fields), Properties (a
        // Hashtable of another capacity there) and a Calendar's zone (another zone class) are
        // only read back.
        Set<String> bytesDiffer = new HashSet<String>(Arrays.asList("Locale", "GregorianCalendar", "Properties"));
        for (Object o : objects) {
            String name = nameOf(o);
            byte[] data = write(o);
            Object back = read(data);
            CRC32 crc = new CRC32();
            crc.update(data);
            String simple = name.substring(name.lastIndexOf('.') + 1);
            boolean exact = !(o instanceof Throwable) && !bytesDiffer.contains(simple);
            System.out.println(name + (exact ? " " + data.length + " " + Long.toHexString(crc.getValue()) : "") + " -> "
                    + nameOf(back) + " " + describe(back) + " " + (o instanceof Throwable
                    || o instanceof EventObject || o instanceof Random || o instanceof Calendar ? "" : back.equals(o)));
        }
        System.out.println(read(write(Collections.emptyList())) == Collections.emptyList());
        System.out.println(read(write(Collections.reverseOrder())) == Collections.reverseOrder());
        Random copy = (Random) read(write(random));
        System.out.println(copy.nextInt() == random.nextInt() && copy.nextGaussian() == random.nextGaussian());
        TreeSet<String> setBack = (TreeSet<String>) read(write(reversedSet));
        setBack.add("Banana");
        System.out.println(setBack + " " + setBack.size() + " " + setBack.first() + " " + setBack.comparator().compare("a", "B"));
        BitSet bitsBack = (BitSet) read(write(bits));
        System.out.println(bitsBack.cardinality() + " " + bitsBack.length() + " " + bitsBack.get(64) + " "
                + bitsBack.nextSetBit(65));
        TreeMap<String, Integer> treeBack = (TreeMap<String, Integer>) read(write(reversedTree));
        System.out.println(treeBack.firstKey() + " " + treeBack.headMap("a") + " " + treeBack.comparator().compare("a", "b"));
        LinkedHashMap<String, Integer> accessBack = (LinkedHashMap<String, Integer>) read(write(linkedHash));
        accessBack.get("z");
        System.out.println(accessBack);
        Calendar calendarBack = (Calendar) read(write(calendar));
        calendarBack.add(Calendar.MONTH, 1);
        System.out.println(calendarBack.get(Calendar.MONTH) + " " + calendarBack.get(Calendar.YEAR));
    }
}
