import java.util.*;

/* TreeMap and TreeSet: navigation, ranged and descending views, polling, comparators, fail-fast iteration. */
public class TreeMaps {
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

    public static void main(String[] args) {
        final TreeMap<Integer, String> map = new TreeMap<Integer, String>();
        for (int i = 10; i <= 100; i += 10) {
            map.put(i, "v" + i);
        }
        show("map", map);
        int[] probes = {5, 10, 15, 100, 105};
        for (int p : probes) {
            show("probe " + p, map.lowerKey(p) + " " + map.floorKey(p) + " " + map.ceilingKey(p) + " "
                    + map.higherKey(p));
        }
        show("floorEntry(55)", map.floorEntry(55));
        show("first/last", map.firstKey() + " " + map.lastKey() + " " + map.firstEntry() + " " + map.lastEntry());
        show("headMap(40)", map.headMap(40));
        show("headMap(40, true)", map.headMap(40, true));
        show("tailMap(70)", map.tailMap(70));
        show("tailMap(70, false)", map.tailMap(70, false));
        show("subMap(20, 60)", map.subMap(20, 60));
        show("subMap(20, false, 60, true)", map.subMap(20, false, 60, true));
        show("descendingMap", map.descendingMap());
        show("descendingKeySet", map.descendingKeySet());
        NavigableMap<Integer, String> desc = map.descendingMap();
        show("desc first/last", desc.firstKey() + " " + desc.lastKey());
        show("desc probes", desc.lowerKey(55) + " " + desc.floorKey(50) + " " + desc.ceilingKey(55) + " "
                + desc.higherKey(50));
        show("desc headMap(50)", desc.headMap(50));
        show("desc tailMap(50)", desc.tailMap(50));
        show("desc subMap(80, 30)", desc.subMap(80, 30));
        show("desc desc", desc.descendingMap());

        final NavigableMap<Integer, String> sub = map.subMap(30, true, 70, false);
        show("sub", sub + " size " + sub.size());
        show("sub probes", sub.lowerKey(30) + " " + sub.floorKey(100) + " " + sub.ceilingKey(0) + " "
                + sub.higherKey(60));
        show("sub first/last", sub.firstKey() + " " + sub.lastKey());
        sub.put(35, "v35");
        sub.remove(40);
        sub.remove(90);
        show("map after sub edits", map);
        expect("sub put out of range", new Runnable() {
            public void run() {
                sub.put(70, "x");
            }
        });
        expect("sub.subMap beyond", new Runnable() {
            public void run() {
                sub.subMap(30, 80);
            }
        });
        show("sub.headMap(50)", sub.headMap(50));
        show("sub descending tail", sub.descendingMap().tailMap(50, true));
        show("sub get out of range", sub.get(80) + " " + sub.containsKey(80));
        show("sub pollFirst", sub.pollFirstEntry() + " " + sub.pollLastEntry());
        show("map", map);
        show("pollFirst/pollLast", map.pollFirstEntry() + " " + map.pollLastEntry());
        sub.clear();
        show("after sub.clear", map);

        // removal through iterators, including nodes with two children
        TreeMap<Integer, Integer> big = new TreeMap<Integer, Integer>();
        for (int i = 0; i < 200; i++) {
            big.put((i * 37) % 200, i);
        }
        for (Iterator<Integer> it = big.keySet().iterator(); it.hasNext();) {
            if (it.next() % 3 != 0) {
                it.remove();
            }
        }
        show("multiples of 3", big.size() + " " + big.firstKey() + " " + big.lastKey());
        int expected = 0;
        boolean ordered = true;
        for (Integer k : big.keySet()) {
            ordered &= k == expected;
            expected += 3;
        }
        show("ordered", ordered);
        for (Iterator<Map.Entry<Integer, Integer>> it = big.descendingMap().entrySet().iterator(); it.hasNext();) {
            if (it.next().getKey() % 2 == 0) {
                it.remove();
            }
        }
        show("odd multiples", big.keySet().size() + " " + big.headMap(20));
        final TreeMap<Integer, Integer> bigRef = big;
        expect("put during iteration", new Runnable() {
            public void run() {
                for (Integer k : bigRef.keySet()) {
                    bigRef.put(k + 1, 0);
                }
            }
        });
        expect("firstKey on empty", new Runnable() {
            public void run() {
                new TreeMap<String, String>().firstKey();
            }
        });
        expect("null key", new Runnable() {
            public void run() {
                map.put(null, "x");
            }
        });
        expect("setValue on firstEntry", new Runnable() {
            public void run() {
                map.firstEntry().setValue("x");
            }
        });
        map.entrySet().iterator().next().setValue("changed");
        show("setValue through entrySet", map.firstEntry());

        System.out.println("== comparator");
        TreeMap<String, Integer> byLength = new TreeMap<String, Integer>(new Comparator<String>() {
            public int compare(String a, String b) {
                return a.length() != b.length() ? a.length() - b.length() : a.compareTo(b);
            }
        });
        for (String s : new String[] {"pear", "fig", "banana", "kiwi", "apple", "date"}) {
            byLength.put(s, s.length());
        }
        show("by length", byLength);
        TreeMap<String, Integer> reversed = new TreeMap<String, Integer>(Collections.<String>reverseOrder());
        reversed.putAll(byLength);
        show("reverse order", reversed);
        show("reverse ceiling(c)", reversed.ceilingKey("c"));

        System.out.println("== TreeSet");
        TreeSet<String> set = new TreeSet<String>(Arrays.asList("m", "c", "x", "a", "q", "c"));
        show("set", set + " " + set.size());
        show("first/last", set.first() + " " + set.last());
        show("lower/floor/ceiling/higher(n)", set.lower("n") + " " + set.floor("n") + " " + set.ceiling("n") + " "
                + set.higher("n"));
        show("headSet(m)", set.headSet("m"));
        show("tailSet(m, false)", set.tailSet("m", false));
        show("subSet(b, y)", set.subSet("b", "y"));
        show("descendingSet", set.descendingSet());
        show("descendingSet headSet(m)", set.descendingSet().headSet("m"));
        StringBuilder down = new StringBuilder();
        for (Iterator<String> it = set.descendingIterator(); it.hasNext();) {
            down.append(it.next());
        }
        show("descendingIterator", down);
        SortedSet<String> tail = set.tailSet("c");
        set.add("z");
        set.add("b");
        show("tail view sees adds", tail);
        show("pollFirst/pollLast", set.pollFirst() + " " + set.pollLast());
        show("set", set);
        TreeSet<Integer> nums = new TreeSet<Integer>(Collections.<Integer>reverseOrder());
        for (int i = 0; i < 10; i++) {
            nums.add(i * i % 11);
        }
        show("reverse nums", nums);
        show("headSet(4) in reverse", nums.headSet(4));

        // a long random run against a sorted list: every navigation answer must agree
        Random random = new Random(3);
        TreeMap<Integer, Integer> tree = new TreeMap<Integer, Integer>();
        ArrayList<Integer> reference = new ArrayList<Integer>();
        int mismatches = 0;
        for (int step = 0; step < 3000; step++) {
            int key = random.nextInt(400);
            int op = random.nextInt(3);
            int at = Collections.binarySearch(reference, key);
            if (op < 2) {
                tree.put(key, step);
                if (at < 0) {
                    reference.add(-at - 1, key);
                }
            } else {
                tree.remove(key);
                if (at >= 0) {
                    reference.remove(at);
                }
            }
            int probe = random.nextInt(410) - 5;
            int pos = Collections.binarySearch(reference, probe);
            Integer ceiling = pos >= 0 ? reference.get(pos) : (-pos - 1 < reference.size() ? reference.get(-pos - 1) : null);
            Integer lower = pos >= 0 ? (pos > 0 ? reference.get(pos - 1) : null) : (-pos - 2 >= 0 ? reference.get(-pos - 2) : null);
            if (!same(ceiling, tree.ceilingKey(probe)) || !same(lower, tree.lowerKey(probe))
                    || tree.size() != reference.size()) {
                mismatches++;
            }
        }
        show("random run", tree.size() + " keys, mismatches " + mismatches + ", keys equal "
                + new ArrayList<Integer>(tree.keySet()).equals(reference));
    }

    static boolean same(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }
}
