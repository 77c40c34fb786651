// The serialized forms of the class library against the host's: one sample object (or a few)
// of every Serializable class of java.lang, java.util, java.io, java.util.zip, java.util.regex,
// java.nio.charset and java.net.URI, written by one VM and read by the other.
//
//   SerialForms write FILE   writes every sample to FILE (its name, then its own stream)
//   SerialForms read FILE    reads FILE and prints each sample's name and a description of what
//                            came back, made only of its contents, so that it is the same text
//                            whichever VM wrote the stream and whichever read it
//   SerialForms forms        prints each sample class's serialVersionUID and serial fields
//
// tests/e2e/test_serial_forms.py compiles this file like a test program (class file version 50,
// against the class library) and runs it with the host's java and with quirn in both directions.
import java.io.*;
import java.net.URI;
import java.nio.charset.*;
import java.util.*;
import java.util.regex.*;
import java.util.zip.*;

public class SerialForms {
    enum Colour { RED, GREEN }

    /** The frame of origin() itself: the same class file gives the same frame on every VM. */
    static final StackTraceElement ORIGIN = origin();

    static StackTraceElement origin() {
        for (StackTraceElement e : new Throwable().getStackTrace()) {
            if (e.getMethodName().equals("origin")) {
                return e;
            }
        }
        throw new IllegalStateException("no frame of origin()");
    }

    /** A fixed stack trace, so that a throwable's description does not depend on who made it. */
    static <T extends Throwable> T traced(T t) {
        t.setStackTrace(new StackTraceElement[] {ORIGIN, ORIGIN});
        return t;
    }

    static final List<String> names = new ArrayList<String>();
    static final List<Object> samples = new ArrayList<Object>();

    /** The collection the first permission makes, holding them all. */
    static java.security.PermissionCollection collect(java.security.Permission... permissions) {
        java.security.PermissionCollection c = permissions[0].newPermissionCollection();
        for (java.security.Permission p : permissions) {
            c.add(p);
        }
        return c;
    }

    static void add(String name, Object sample) {
        names.add(name);
        samples.add(sample);
    }

    @SuppressWarnings("unchecked")
    static void build() throws Exception {
        // java.lang
        add("Boolean", Boolean.TRUE);
        add("Byte", Byte.valueOf((byte) -7));
        add("Character", Character.valueOf('\u20ac'));
        add("Short", Short.valueOf((short) 300));
        add("Integer", Integer.valueOf(-123456));
        add("Long", Long.valueOf(Long.MIN_VALUE));
        add("Float", Float.valueOf(1.5e-7f));
        add("Double", Double.valueOf(-0.0));
        add("String", "text \u00e9\u0000\ud83d\ude00");
        add("StringBuffer", new StringBuffer("buffer"));
        add("StringBuilder", new StringBuilder("builder"));
        add("enum", Colour.GREEN);
        add("Class", String.class);
        add("array class", int[][].class);
        add("StackTraceElement", ORIGIN);
        add("arrays", new Object[] {new int[] {1, -2}, new long[] {3L}, new double[] {0.5}, new char[] {'x'},
            new boolean[] {true, false}, new byte[] {-1}, new short[] {9}, new float[] {2.5f}, new String[] {"s", null}});
        Throwable[] throwables = {new Throwable("plain"), new Exception("e"), new Error("err"),
            new RuntimeException("rt", traced(new IllegalStateException("inner"))), new ArithmeticException("/ by zero"),
            new ArrayIndexOutOfBoundsException(5), new ArrayStoreException("s"), new ClassCastException("c"),
            new ClassNotFoundException("cnf", traced(new Exception("why"))), new CloneNotSupportedException("clone"),
            new IllegalAccessException("ia"), new IllegalArgumentException("arg"), new IllegalMonitorStateException("m"),
            new IllegalThreadStateException("t"), new IndexOutOfBoundsException("i"), new InstantiationException("in"),
            new InterruptedException("int"), new NegativeArraySizeException("-1"), new NoSuchFieldException("f"),
            new NoSuchMethodException("m"), new NullPointerException("npe"), new NumberFormatException("nf"),
            new SecurityException("sec"), new StringIndexOutOfBoundsException(3), new UnsupportedOperationException("u"),
            new AbstractMethodError("am"), new ClassFormatError("cf"), new ExceptionInInitializerError("init"),
            new IllegalAccessError("iae"), new IncompatibleClassChangeError("icc"), new InstantiationError("ie"),
            new InternalError("internal"), new LinkageError("link"), new NoClassDefFoundError("ncd"),
            new NoSuchFieldError("nsf"), new NoSuchMethodError("nsm"), new OutOfMemoryError("oom"),
            new StackOverflowError("so"), new ThreadDeath(), new UnknownError("unknown"),
            new UnsatisfiedLinkError("ule"), new VerifyError("ve"), new VirtualMachineError("vme") {
            }};
        for (Throwable t : throwables) {
            add(t.getClass().getName(), traced(t));
        }
        // java.util
        add("ArrayList", new ArrayList<Object>(Arrays.asList("a", 1, null)));
        add("LinkedList", new LinkedList<Object>(Arrays.asList("b", 2L)));
        Vector<Object> vector = new Vector<Object>(Arrays.asList("v", 'c'));
        add("Vector", vector);
        Stack<Object> stack = new Stack<Object>();
        stack.push("bottom");
        stack.push("top");
        add("Stack", stack);
        add("Arrays.asList", Arrays.asList("x", "y"));
        HashMap<Object, Object> map = new HashMap<Object, Object>();
        for (int i = 0; i < 20; i++) {
            map.put("k" + i, i);
        }
        map.put(null, "null key");
        add("HashMap", map);
        LinkedHashMap<String, Integer> linked = new LinkedHashMap<String, Integer>();
        linked.put("z", 1);
        linked.put("a", 2);
        add("LinkedHashMap", linked);
        TreeMap<String, Integer> tree = new TreeMap<String, Integer>(Collections.reverseOrder());
        tree.put("m", 1);
        tree.put("n", 2);
        add("TreeMap", tree);
        Hashtable<String, String> table = new Hashtable<String, String>();
        table.put("h", "t");
        add("Hashtable", table);
        Properties defaults = new Properties();
        defaults.setProperty("d", "default");
        Properties properties = new Properties(defaults);
        properties.setProperty("p", "v");
        add("Properties", properties);
        IdentityHashMap<String, Integer> identity = new IdentityHashMap<String, Integer>();
        identity.put("id", 1);
        add("IdentityHashMap", identity);
        add("HashSet", new HashSet<Object>(Arrays.asList("s1", "s2", 3)));
        add("LinkedHashSet", new LinkedHashSet<Object>(Arrays.asList("l2", "l1")));
        add("TreeSet", new TreeSet<String>(Arrays.asList("t2", "t1", "t3")));
        EnumMap<Colour, String> enumMap = new EnumMap<Colour, String>(Colour.class);
        enumMap.put(Colour.RED, "r");
        add("EnumMap", enumMap);
        add("EnumSet", EnumSet.of(Colour.GREEN));
        add("EnumSet empty", EnumSet.noneOf(Colour.class));
        BitSet bits = new BitSet();
        bits.set(1);
        bits.set(64);
        bits.set(100);
        add("BitSet", bits);
        add("Date", new Date(1234567890123L));
        add("Random", new Random(42));
        PriorityQueue<Integer> queue = new PriorityQueue<Integer>(Arrays.asList(5, 1, 3));
        add("PriorityQueue", queue);
        add("ArrayDeque", new ArrayDeque<String>(Arrays.asList("q1", "q2")));
        add("unmodifiableList", Collections.unmodifiableList(new ArrayList<String>(Arrays.asList("u"))));
        add("unmodifiableMap", Collections.unmodifiableMap(new TreeMap<String, String>(table)));
        add("unmodifiableSet", Collections.unmodifiableSet(new TreeSet<String>(Arrays.asList("us"))));
        add("synchronizedList", Collections.synchronizedList(new ArrayList<String>(Arrays.asList("sy"))));
        add("synchronizedMap", Collections.synchronizedMap(new TreeMap<String, String>(table)));
        add("emptyList", Collections.emptyList());
        add("emptySet", Collections.emptySet());
        add("emptyMap", Collections.emptyMap());
        add("singletonList", Collections.singletonList("one"));
        add("singleton", Collections.singleton("only"));
        add("singletonMap", Collections.singletonMap("key", "value"));
        add("nCopies", Collections.nCopies(3, "n"));
        add("reverseOrder", Collections.reverseOrder());
        add("String.CASE_INSENSITIVE_ORDER", String.CASE_INSENSITIVE_ORDER);
        Throwable[] utilThrowables = {new ConcurrentModificationException("cme"), new EmptyStackException(),
            new NoSuchElementException("nse"), new TooManyListenersException("tml"),
            new MissingResourceException("mr", "Bundle", "key")};
        for (Throwable t : utilThrowables) {
            add(t.getClass().getName(), traced(t));
        }
        add("EventObject", new EventObject("source"));
        add("PropertyPermission", new PropertyPermission("java.*", "read"));
        add("PropertyPermissionCollection", collect(new PropertyPermission("*", "read"),
                new PropertyPermission("user.home", "read"), new PropertyPermission("user.home", "write")));
        // java.io
        add("File", new File("/tmp/some file"));
        add("FilePermission", new FilePermission("/tmp/-", "write,read"));
        add("SerializablePermission", new SerializablePermission("enableSubstitution"));
        add("FilePermissionCollection", collect(new FilePermission("/tmp/-", "read"),
                new FilePermission("/etc/hosts", "read,write")));
        Throwable[] ioThrowables = {new IOException("io"), new EOFException("eof"), new FileNotFoundException("fnf"),
            new CharConversionException("cc"), new InterruptedIOException("iio"), new InvalidClassException("Cls", "bad"),
            new InvalidObjectException("io"), new NotActiveException("na"), new NotSerializableException("ns"),
            new StreamCorruptedException("sc"), new SyncFailedException("sf"), new UTFDataFormatException("utf"),
            new UnsupportedEncodingException("ue"), new WriteAbortedException("wa", traced(new IOException("detail"))),
            new IOError(traced(new IOException("cause")))};
        for (Throwable t : ioThrowables) {
            add(t.getClass().getName(), traced(t));
        }
        // java.util.zip, java.util.regex, java.nio.charset, java.net
        add("ZipException", traced(new ZipException("zip")));
        add("DataFormatException", traced(new DataFormatException("df")));
        add("Pattern", Pattern.compile("a+(b)", Pattern.CASE_INSENSITIVE));
        add("PatternSyntaxException", traced(new PatternSyntaxException("desc", "re", 1)));
        Throwable[] charsetThrowables = {new CharacterCodingException(), new MalformedInputException(2),
            new UnmappableCharacterException(3), new IllegalCharsetNameException("bad name"),
            new UnsupportedCharsetException("nope"), new CoderMalfunctionError(traced(new Exception("m")))};
        for (Throwable t : charsetThrowables) {
            add(t.getClass().getName(), traced(t));
        }
        add("URI", new URI("http://u@h:8/p?q#f"));
    }

    // ---- descriptions ----

    static String describe(Object o) {
        if (o == null) {
            return "null";
        }
        Class<?> c = o.getClass();
        String name = c.getName();
        if (o instanceof String) {
            return "\"" + escape((String) o) + "\"";
        }
        if (c.isArray()) {
            StringBuilder out = new StringBuilder(name).append('[');
            int n = java.lang.reflect.Array.getLength(o);
            for (int i = 0; i < n; i++) {
                out.append(i > 0 ? ", " : "").append(describe(java.lang.reflect.Array.get(o, i)));
            }
            return out.append(']').toString();
        }
        if (o instanceof Throwable) {
            Throwable t = (Throwable) o;
            StringBuilder out = new StringBuilder(name).append(": ").append(escape(t.getMessage()));
            for (StackTraceElement e : t.getStackTrace()) {
                out.append(" at ").append(e);
            }
            if (t instanceof InvalidClassException) {
                out.append(" classname ").append(((InvalidClassException) t).classname);
            }
            if (t instanceof WriteAbortedException) {
                out.append(" detail ").append(describe(((WriteAbortedException) t).detail));
            } else if (t.getCause() != null && t.getCause() != t) {
                out.append(" cause ").append(describe(t.getCause()));
            }
            if (t instanceof PatternSyntaxException) {
                PatternSyntaxException p = (PatternSyntaxException) t;
                out.append(" ").append(p.getDescription()).append('/').append(p.getPattern()).append('/')
                        .append(p.getIndex());
            }
            if (t instanceof MalformedInputException) {
                out.append(" length ").append(((MalformedInputException) t).getInputLength());
            }
            if (t instanceof UnmappableCharacterException) {
                out.append(" length ").append(((UnmappableCharacterException) t).getInputLength());
            }
            if (t instanceof IllegalCharsetNameException) {
                out.append(" charset ").append(((IllegalCharsetNameException) t).getCharsetName());
            }
            if (t instanceof UnsupportedCharsetException) {
                out.append(" charset ").append(((UnsupportedCharsetException) t).getCharsetName());
            }
            if (t instanceof MissingResourceException) {
                MissingResourceException m = (MissingResourceException) t;
                out.append(" ").append(m.getClassName()).append('/').append(m.getKey());
            }
            if (t instanceof InterruptedIOException) {
                out.append(" transferred ").append(((InterruptedIOException) t).bytesTransferred);
            }
            return out.toString();
        }
        if (o instanceof Map) {
            Map<?, ?> map = (Map<?, ?>) o;
            List<String> entries = new ArrayList<String>();
            for (Map.Entry<?, ?> e : map.entrySet()) {
                entries.add(describe(e.getKey()) + "=" + describe(e.getValue()));
            }
            boolean ordered = o instanceof SortedMap || o instanceof LinkedHashMap || o instanceof EnumMap;
            if (!ordered) {
                Collections.sort(entries);
            }
            String extra = "";
            if (o instanceof SortedMap) {
                extra = " comparator " + describe(((SortedMap<?, ?>) o).comparator());
            }
            if (o instanceof Properties) {
                extra = " defaults " + ((Properties) o).getProperty("d");
            }
            return name + entries + extra + " size " + map.size();
        }
        if (o instanceof Collection) {
            Collection<?> collection = (Collection<?>) o;
            List<String> elements = new ArrayList<String>();
            for (Object e : collection) {
                elements.add(describe(e));
            }
            boolean ordered = o instanceof List || o instanceof SortedSet || o instanceof LinkedHashSet
                    || o instanceof ArrayDeque || o instanceof EnumSet;
            if (!ordered) {
                Collections.sort(elements);
            }
            String extra = o instanceof SortedSet ? " comparator " + describe(((SortedSet<?>) o).comparator()) : "";
            if (o instanceof PriorityQueue) {
                extra = " head " + ((PriorityQueue<?>) o).peek();
            }
            if (o instanceof Stack) {
                extra = " peek " + ((Stack<?>) o).peek();
            }
            return (o instanceof EnumSet ? "EnumSet" : name) + elements + extra + " size " + collection.size();
        }
        if (o instanceof Comparator) {
            Comparator<Object> comparator = (Comparator<Object>) o;
            return name + " orders b,a as " + Integer.signum(comparator.compare("b", "A"));
        }
        if (o instanceof Class) {
            return "class " + ((Class<?>) o).getName();
        }
        if (o instanceof Date) {
            return name + " " + ((Date) o).getTime();
        }
        if (o instanceof Random) {
            Random r = (Random) o;
            return name + " next " + r.nextInt() + " " + r.nextLong() + " " + r.nextDouble();
        }
        if (o instanceof Pattern) {
            Pattern p = (Pattern) o;
            Matcher m = p.matcher("xAAB");
            return name + " /" + p.pattern() + "/ " + p.flags() + " finds " + (m.find() ? m.group() + " " + m.group(1) : "none");
        }
        if (o instanceof File) {
            File f = (File) o;
            return name + " " + f.getPath() + " " + f.getName();
        }
        if (o instanceof URI) {
            URI u = (URI) o;
            return name + " " + u + " host " + u.getHost() + " port " + u.getPort() + " path " + u.getPath();
        }
        if (o instanceof java.security.PermissionCollection) {
            List<String> held = new ArrayList<String>();
            for (Enumeration<java.security.Permission> e = ((java.security.PermissionCollection) o).elements();
                    e.hasMoreElements();) {
                held.add(describe(e.nextElement()));
            }
            Collections.sort(held);
            return name + " " + held;
        }
        if (o instanceof java.security.Permission) {
            java.security.Permission p = (java.security.Permission) o;
            return name + " " + p.getName() + " [" + p.getActions() + "]";
        }
        if (o instanceof EventObject) {
            return name + " source " + describe(((EventObject) o).getSource());
        }
        if (o instanceof StringBuffer || o instanceof StringBuilder) {
            return name + " " + o + " length " + ((CharSequence) o).length();
        }
        return name + " " + escape(String.valueOf(o));
    }

    static String escape(String s) {
        if (s == null) {
            return "null";
        }
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c >= 0x20 && c < 0x7f) {
                out.append(c);
            } else {
                out.append(String.format("\\u%04x", (int) c));
            }
        }
        return out.toString();
    }

    // ---- the modes ----

    /** Each sample in a stream of its own, so that one that fails leaves the others readable. */
    static void write(String file) throws Exception {
        DataOutputStream out = new DataOutputStream(new BufferedOutputStream(new FileOutputStream(file)));
        out.writeInt(samples.size());
        for (int i = 0; i < samples.size(); i++) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            ObjectOutputStream objects = new ObjectOutputStream(bytes);
            try {
                objects.writeObject(samples.get(i));
                objects.close();
            } catch (IOException e) {
                System.out.println(names.get(i) + ": not written: " + e);
                bytes.reset();
            }
            out.writeUTF(names.get(i));
            out.writeInt(bytes.size());
            bytes.writeTo(out);
        }
        out.close();
    }

    static void read(String file) throws Exception {
        DataInputStream in = new DataInputStream(new BufferedInputStream(new FileInputStream(file)));
        int count = in.readInt();
        for (int i = 0; i < count; i++) {
            String name = in.readUTF();
            byte[] bytes = new byte[in.readInt()];
            in.readFully(bytes);
            String text;
            try {
                Object o = new ObjectInputStream(new ByteArrayInputStream(bytes)).readObject();
                text = describe(o);
            } catch (Exception e) {
                text = "not read: " + e;
            }
            System.out.println(name + ": " + text);
        }
        in.close();
    }

    static void forms() {
        Set<String> seen = new TreeSet<String>();
        for (Object o : samples) {
            for (Class<?> c = o.getClass(); c != null; c = c.getSuperclass()) {
                // Enums and EnumSets travel in forms of their own (a name, a serialization proxy).
                if (c.isArray() || c.isAnonymousClass() || c == Object.class || c.isEnum() || c == Enum.class
                        || EnumSet.class.isAssignableFrom(c)) {
                    continue;
                }
                ObjectStreamClass form = ObjectStreamClass.lookup(c);
                if (form == null || !seen.add(c.getName())) {
                    continue;
                }
                StringBuilder out = new StringBuilder(c.getName()).append(' ').append(form.getSerialVersionUID());
                for (ObjectStreamField f : form.getFields()) {
                    out.append(' ').append(f.getTypeCode()).append(f.getName());
                    if (!f.isPrimitive()) {
                        out.append(':').append(f.getTypeString());
                    }
                }
                System.out.println(out);
            }
        }
    }

    public static void main(String[] args) throws Exception {
        build();
        if (args[0].equals("write")) {
            write(args[1]);
        } else if (args[0].equals("read")) {
            read(args[1]);
        } else {
            forms();
        }
    }
}
