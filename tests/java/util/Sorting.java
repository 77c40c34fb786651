import java.util.*;

/* Arrays and Collections algorithms: sorts (stable for objects), binary search, fills, copies, text forms. */
public class Sorting {
    static void show(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static void show(String label, boolean value) {
        System.out.println(label + ": " + value);
    }

    static void expect(String label, Runnable action) {
        try {
            action.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    static final class Item {
        final String name;
        final int rank;

        Item(String name, int rank) {
            this.name = name;
            this.rank = rank;
        }

        public String toString() {
            return name + rank;
        }
    }

    public static void main(String[] args) {
        Random random = new Random(11);
        int[] ints = new int[300];
        for (int i = 0; i < ints.length; i++) {
            ints[i] = random.nextInt(100) - 50;
        }
        int[] sortedInts = ints.clone();
        Arrays.sort(sortedInts);
        boolean ok = true;
        for (int i = 1; i < sortedInts.length; i++) {
            ok &= sortedInts[i - 1] <= sortedInts[i];
        }
        show("int sort ordered", ok + " hash " + Arrays.hashCode(sortedInts));
        show("int head", Arrays.toString(Arrays.copyOf(sortedInts, 12)));
        show("binarySearch 0/-50/49/1000", Arrays.binarySearch(sortedInts, 0) >= 0 ? "found" : "missing");
        show("binarySearch -1000/1000", Arrays.binarySearch(sortedInts, -1000) + " " + Arrays.binarySearch(sortedInts, 1000));
        int[] small = {9, 3, 7, 1, 8, 2, 6};
        Arrays.sort(small, 2, 6);
        show("sort range", Arrays.toString(small));
        show("binarySearch missing", Arrays.binarySearch(new int[] {1, 3, 5, 7}, 4) + " " + Arrays.binarySearch(new int[] {1, 3, 5, 7}, 9));
        long[] longs = {5L, -1L, Long.MAX_VALUE, Long.MIN_VALUE, 0L};
        Arrays.sort(longs);
        show("longs", Arrays.toString(longs));
        double[] doubles = {3.5, Double.NaN, -0.0, 0.0, -2.25, Double.NEGATIVE_INFINITY, 1e300, Double.NaN, 0.0, -0.0};
        Arrays.sort(doubles);
        show("doubles", Arrays.toString(doubles));
        show("search -0.0/0.0/NaN", Arrays.binarySearch(doubles, -0.0) + " " + Arrays.binarySearch(doubles, 3.5) + " "
                + (Arrays.binarySearch(doubles, Double.NaN) >= 8));
        float[] floats = {2f, -1f, Float.NaN, 0f, -0f, 1.5f};
        Arrays.sort(floats);
        show("floats", Arrays.toString(floats));
        char[] chars = "quirnvm".toCharArray();
        Arrays.sort(chars);
        show("chars", new String(chars) + " " + Arrays.toString(chars));
        byte[] bytes = {5, -128, 127, 0, -1};
        Arrays.sort(bytes);
        show("bytes", Arrays.toString(bytes));
        short[] shorts = {300, -300, 0, 7};
        Arrays.sort(shorts);
        show("shorts", Arrays.toString(shorts));
        expect("sort(from > to)", new Runnable() {
            public void run() {
                Arrays.sort(new int[5], 3, 2);
            }
        });
        expect("sort(to > length)", new Runnable() {
            public void run() {
                Arrays.sort(new int[5], 0, 6);
            }
        });

        // stable object sort: equal ranks keep their input order
        List<Item> items = new ArrayList<Item>();
        String[] names = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t"};
        for (int i = 0; i < 60; i++) {
            items.add(new Item(names[i % names.length], random.nextInt(5)));
        }
        Comparator<Item> byRank = new Comparator<Item>() {
            public int compare(Item x, Item y) {
                return x.rank - y.rank;
            }
        };
        Collections.sort(items, byRank);
        show("stable by rank", items);
        Collections.sort(items, Collections.reverseOrder(byRank));
        show("reverse by rank", items);
        String[] words = {"pear", "Fig", "apple", "banana", "cherry", "date", "elder", "grape", "kiwi", "lime"};
        String[] copy = words.clone();
        Arrays.sort(copy);
        show("natural", Arrays.toString(copy));
        show("search kiwi/zzz", Arrays.binarySearch(copy, "kiwi") + " " + Arrays.binarySearch(copy, "zzz"));
        Arrays.sort(copy, Collections.reverseOrder());
        show("reversed", Arrays.toString(copy));
        show("search reversed", Arrays.binarySearch(copy, "date", Collections.reverseOrder()));
        Integer[] boxes = new Integer[1000];
        for (int i = 0; i < boxes.length; i++) {
            boxes[i] = random.nextInt(1000);
        }
        Arrays.sort(boxes);
        boolean boxedOk = true;
        for (int i = 1; i < boxes.length; i++) {
            boxedOk &= boxes[i - 1] <= boxes[i];
        }
        show("1000 boxed sorted", boxedOk + " " + Arrays.hashCode(boxes));

        System.out.println("== Collections");
        List<Integer> list = new ArrayList<Integer>();
        for (int i = 0; i < 15; i++) {
            list.add((i * 7) % 15);
        }
        LinkedList<Integer> linked = new LinkedList<Integer>(list);
        Collections.sort(list);
        Collections.sort(linked);
        show("sorted", list + " " + list.equals(linked));
        show("binarySearch 9", Collections.binarySearch(list, 9) + " " + Collections.binarySearch(linked, 9));
        show("binarySearch 20/-3", Collections.binarySearch(list, 20) + " " + Collections.binarySearch(linked, -3));
        for (int k = -1; k <= 15; k++) {
            if (Collections.binarySearch(list, k) != Collections.binarySearch(linked, k)) {
                show("binarySearch disagrees at", k);
            }
        }
        Collections.reverse(list);
        Collections.reverse(linked);
        show("reversed", list + " " + linked);
        show("min/max", Collections.min(list) + " " + Collections.max(list) + " "
                + Collections.min(list, Collections.reverseOrder()));
        Collections.swap(list, 0, 14);
        show("swap", list);
        Collections.rotate(list, 4);
        show("rotate 4", list);
        Collections.rotate(linked, -2);
        show("rotate -2", linked);
        list.add(3);
        list.add(3);
        show("frequency 3", Collections.frequency(list, 3));
        show("nCopies", Collections.nCopies(4, "ab"));
        List<String> filled = new ArrayList<String>(Collections.nCopies(3, "x"));
        Collections.fill(filled, "y");
        show("fill", filled);
        Collections.replaceAll(list, 3, 33);
        show("replaceAll", list);
        show("indexOfSubList", Collections.indexOfSubList(list, Arrays.asList(33, 33)) + " "
                + Collections.lastIndexOfSubList(Arrays.asList(1, 2, 1, 2), Arrays.asList(1, 2)));
        show("disjoint", Collections.disjoint(list, Arrays.asList(100, 200)) + " " + Collections.disjoint(list, Arrays.asList(33)));
        List<Integer> dest = new ArrayList<Integer>(Collections.nCopies(5, 0));
        Collections.copy(dest, Arrays.asList(1, 2, 3));
        show("copy", dest);
        Collections.addAll(dest, 8, 9);
        show("addAll", dest);

        System.out.println("== Arrays");
        int[] filledInts = new int[6];
        Arrays.fill(filledInts, 7);
        Arrays.fill(filledInts, 1, 3, -1);
        show("fill", Arrays.toString(filledInts));
        show("copyOf longer", Arrays.toString(Arrays.copyOf(filledInts, 8)));
        show("copyOfRange", Arrays.toString(Arrays.copyOfRange(filledInts, 2, 9)));
        String[] strings = {"a", "b", "c"};
        Object[] objects = {"a", 2, null};
        show("copyOf objects", Arrays.toString(Arrays.copyOf(objects, 5)) + " "
                + Arrays.toString(Arrays.copyOfRange(objects, 1, 3)));
        show("equals", Arrays.equals(new int[] {1, 2}, new int[] {1, 2}) + " " + Arrays.equals(new int[] {1}, new int[] {2})
                + " " + Arrays.equals(new double[] {Double.NaN}, new double[] {Double.NaN})
                + " " + Arrays.equals(new double[] {0.0}, new double[] {-0.0}));
        show("hashCodes", Arrays.hashCode(new long[] {1L << 40, -1}) + " " + Arrays.hashCode(new boolean[] {true, false})
                + " " + Arrays.hashCode(new double[] {1.5}) + " " + Arrays.hashCode(new Object[] {"a", null}));
        Object[] nested = {1, new int[] {2, 3}, new String[] {"x", null}, new Object[] {new double[] {1.5}}, null};
        show("deepToString", Arrays.deepToString(nested));
        Object[] self = {1, null};
        self[1] = self;
        show("self", Arrays.deepToString(self));
        Object[] nestedCopy = {1, new int[] {2, 3}, new String[] {"x", null}, new Object[] {new double[] {1.5}}, null};
        show("deepEquals", Arrays.deepEquals(nested, nestedCopy) + " " + (Arrays.deepHashCode(nested) == Arrays.deepHashCode(nestedCopy))
                + " " + Arrays.deepHashCode(nested));
        final List<String> view = Arrays.asList(strings);
        view.set(0, "A");
        show("asList writes through", strings[0] + " " + view + " " + view.indexOf("c"));
        expect("asList add", new Runnable() {
            public void run() {
                view.add("d");
            }
        });
        show("toString null", Arrays.toString((int[]) null) + " " + Arrays.toString(new char[] {'h', 'i'}));
    }
}
