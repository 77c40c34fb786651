import java.util.*;

/* Collection.toArray(T[]) and Arrays.copyOf / copyOfRange with typed arrays made through reflection. */
public class TypedArrays {
    static void expect(String label, Runnable action) {
        try {
            action.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    static void show(String label, Object[] array) {
        System.out.println(label + " " + array.getClass().getName() + " " + Arrays.toString(array));
    }

    public static void main(String[] args) {
        List<String> words = Arrays.asList("delta", "alpha", "charlie", "bravo");
        List<Collection<String>> collections = new ArrayList<Collection<String>>();
        collections.add(new ArrayList<String>(words));
        collections.add(new LinkedList<String>(words));
        collections.add(new TreeSet<String>(words));
        collections.add(new ArrayDeque<String>(words));
        collections.add(new PriorityQueue<String>(words));
        collections.add(new Vector<String>(words));
        collections.add(Collections.unmodifiableList(words));
        String[] labels = {"ArrayList", "LinkedList", "TreeSet", "ArrayDeque", "PriorityQueue", "Vector", "unmodifiable list"};
        for (int k = 0; k < collections.size(); k++) {
            Collection<String> c = collections.get(k);
            String name = labels[k];
            String[] fresh = c.toArray(new String[0]);
            String[] exact = new String[4];
            String[] exactResult = c.toArray(exact);
            String[] larger = {"x", "x", "x", "x", "x", "x"};
            c.toArray(larger);
            Arrays.sort(fresh);
            Arrays.sort(exactResult);
            System.out.println(name + ": " + fresh.getClass().getSimpleName() + " " + Arrays.toString(fresh)
                    + " exact same " + (exactResult == exact) + " larger null at 4 " + (larger[4] == null) + " " + larger[5]);
        }
        Set<Integer> numbers = new HashSet<Integer>(Arrays.asList(3, 1, 2));
        Number[] asNumbers = numbers.toArray(new Number[0]);
        Arrays.sort(asNumbers, new Comparator<Number>() {
            public int compare(Number a, Number b) {
                return a.intValue() - b.intValue();
            }
        });
        show("HashSet into Number[]", asNumbers);
        Object[] plain = new ArrayList<String>(words).toArray();
        System.out.println("toArray() " + plain.getClass().getName() + " " + plain.length);

        Integer[] ints = {5, 6, 7, 8};
        show("copyOf longer", Arrays.copyOf(ints, 6));
        show("copyOf shorter", Arrays.copyOf(ints, 2));
        show("copyOf as Number[]", Arrays.copyOf(ints, 3, Number[].class));
        show("copyOf as Object[]", Arrays.copyOf(ints, 4, Object[].class));
        show("copyOfRange", Arrays.copyOfRange(ints, 1, 3));
        show("copyOfRange past end", Arrays.copyOfRange(ints, 2, 7));
        show("copyOfRange empty", Arrays.copyOfRange(ints, 4, 4));
        show("copyOfRange as Comparable[]", Arrays.copyOfRange(ints, 0, 2, Comparable[].class));
        String[][] grid = {{"a"}, {"b", "c"}};
        String[][] gridCopy = Arrays.copyOf(grid, 3);
        System.out.println("copyOf String[][] " + gridCopy.getClass().getName() + " " + Arrays.deepToString(gridCopy)
                + " rows shared " + (gridCopy[1] == grid[1]));
        System.out.println("int copyOfRange " + Arrays.toString(Arrays.copyOfRange(new int[] {1, 2, 3}, 1, 5))
                + " char copyOf " + new String(Arrays.copyOf(new char[] {'h', 'i'}, 2)));

        expect("copyOfRange from > to", new Runnable() { public void run() { Arrays.copyOfRange(new Integer[2], 2, 1); } });
        expect("copyOfRange from > length", new Runnable() { public void run() { Arrays.copyOfRange(new Integer[2], 3, 4); } });
        expect("copyOf negative", new Runnable() { public void run() { Arrays.copyOf(new Integer[2], -1); } });
        expect("copyOf into String[]", new Runnable() {
            public void run() { Arrays.copyOf(new Object[] {"s", 1}, 2, String[].class); }
        });
        expect("toArray into Integer[]", new Runnable() {
            public void run() { new ArrayList<Object>(Arrays.<Object>asList("s")).toArray(new Integer[0]); }
        });
        expect("toArray null", new Runnable() { public void run() { new ArrayList<String>().toArray((String[]) null); } });
    }
}
