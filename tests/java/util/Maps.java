import java.util.*;

/* HashMap (null key and value), LinkedHashMap orders and eviction, Hashtable as a Map, map views, fail-fast. */
public class Maps {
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

    /** Hash iteration order is left open: print the entries sorted by key text. */
    static String sorted(Map<?, ?> map) {
        List<String> lines = new ArrayList<String>();
        for (Map.Entry<?, ?> e : map.entrySet()) {
            lines.add(e.getKey() + "=" + e.getValue());
        }
        Collections.sort(lines);
        return lines.toString();
    }

    static class LruCache<K, V> extends LinkedHashMap<K, V> {
        private final int limit;

        LruCache(int limit) {
            super(4, 0.75f, true);
            this.limit = limit;
        }

        protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
            return size() > limit;
        }
    }

    public static void main(String[] args) {
        System.out.println("== HashMap");
        final HashMap<String, Integer> map = new HashMap<String, Integer>();
        show("put a", map.put("a", 1));
        show("put a again", map.put("a", 2));
        map.put(null, 0);
        map.put("nullvalue", null);
        show("get(null)", map.get(null));
        show("containsKey(null)", map.containsKey(null));
        show("containsKey(nullvalue)", map.containsKey("nullvalue"));
        show("get(nullvalue)", map.get("nullvalue"));
        show("get(missing)", map.get("missing"));
        show("containsValue(null)", map.containsValue(null));
        show("containsValue(2)", map.containsValue(2));
        show("put(null, 5)", map.put(null, 5));
        show("remove(null)", map.remove(null));
        show("containsKey(null) after remove", map.containsKey(null));
        for (int i = 0; i < 500; i++) {
            map.put("k" + i, i);
        }
        for (int i = 0; i < 500; i += 2) {
            map.remove("k" + i);
        }
        show("size", map.size());
        int sum = 0;
        for (Integer v : map.values()) {
            if (v != null) {
                sum += v;
            }
        }
        show("sum of values", sum);
        for (Iterator<String> it = map.keySet().iterator(); it.hasNext();) {
            String k = it.next();
            if (k.startsWith("k") && k.length() > 3) {
                it.remove();
            }
        }
        show("after keySet removal", sorted(map));
        for (Map.Entry<String, Integer> e : map.entrySet()) {
            if (e.getValue() != null) {
                e.setValue(e.getValue() * 10);
            }
        }
        show("after setValue", sorted(map));
        map.values().remove(10);
        map.entrySet().remove(new AbstractMap.SimpleEntry<String, Integer>("k1", 10));
        show("views removed", sorted(map));
        HashMap<String, Integer> other = new HashMap<String, Integer>(map);
        show("copy equals", other.equals(map) + " " + (other.hashCode() == map.hashCode()));
        other.put(null, null);
        show("with null key", other.equals(map) + " " + other.size());
        HashMap<String, Integer> cloned = (HashMap<String, Integer>) other.clone();
        cloned.remove("k3");
        show("clone independent", other.containsKey("k3") + " " + cloned.containsKey("k3"));
        expect("put during iteration", new Runnable() {
            public void run() {
                for (String k : map.keySet()) {
                    map.put(k + "x", 1);
                }
            }
        });
        expect("remove during entry iteration", new Runnable() {
            public void run() {
                for (Map.Entry<String, Integer> e : map.entrySet()) {
                    map.remove(e.getKey());
                }
            }
        });
        map.clear();
        show("cleared", map + " " + map.size() + " " + map.isEmpty());

        System.out.println("== HashSet and LinkedHashSet");
        Set<String> hs = new HashSet<String>(Arrays.asList("pear", "fig", "apple", "fig", "kiwi"));
        show("size", hs.size());
        show("add fig", hs.add("fig"));
        show("remove kiwi", hs.remove("kiwi"));
        show("contains apple", hs.contains("apple"));
        List<String> sortedSet = new ArrayList<String>(hs);
        Collections.sort(sortedSet);
        show("sorted", sortedSet);
        hs.add(null);
        show("contains null", hs.contains(null));
        Set<String> lhs = new LinkedHashSet<String>();
        for (String s : new String[] {"delta", "alpha", "charlie", "alpha", "bravo"}) {
            lhs.add(s);
        }
        lhs.remove("charlie");
        lhs.add("charlie");
        show("linked order", lhs);
        show("set equals", lhs.equals(new HashSet<String>(lhs)) + " " + (lhs.hashCode() == new HashSet<String>(lhs).hashCode()));

        System.out.println("== LinkedHashMap");
        LinkedHashMap<String, Integer> insertion = new LinkedHashMap<String, Integer>();
        insertion.put("one", 1);
        insertion.put("two", 2);
        insertion.put("three", 3);
        insertion.get("one");
        insertion.put("two", 22);
        insertion.remove("one");
        insertion.put("one", 11);
        show("insertion order", insertion);
        final LinkedHashMap<String, Integer> access = new LinkedHashMap<String, Integer>(16, 0.75f, true);
        access.put("one", 1);
        access.put("two", 2);
        access.put("three", 3);
        access.put("four", 4);
        access.get("two");
        access.put("one", 111);
        access.get("missing");
        show("access order", access);
        show("keys", access.keySet());
        show("values", access.values());
        expect("get during iteration", new Runnable() {
            public void run() {
                for (String k : access.keySet()) {
                    access.get(k);
                }
            }
        });
        LruCache<Integer, String> cache = new LruCache<Integer, String>(3);
        for (int i = 1; i <= 5; i++) {
            cache.put(i, "v" + i);
            if (i == 3) {
                cache.get(1);
            }
        }
        show("lru", cache);
        cache.get(4);
        cache.put(6, "v6");
        show("lru after get(4), put(6)", cache);
        LinkedHashMap<Integer, String> lhmCopy = (LinkedHashMap<Integer, String>) cache.clone();
        show("clone keeps order", lhmCopy);
        cache.clear();
        cache.put(9, "v9");
        show("after clear", cache);

        System.out.println("== Hashtable");
        final Hashtable<String, Integer> table = new Hashtable<String, Integer>();
        for (int i = 0; i < 30; i++) {
            table.put("t" + i, i);
        }
        show("size", table.size());
        show("containsValue(29)", table.containsValue(29));
        table.keySet().remove("t0");
        table.values().remove(1);
        for (Iterator<Map.Entry<String, Integer>> it = table.entrySet().iterator(); it.hasNext();) {
            if (it.next().getValue() >= 5) {
                it.remove();
            }
        }
        show("left", sorted(table));
        List<String> keys = new ArrayList<String>();
        for (Enumeration<String> e = table.keys(); e.hasMoreElements();) {
            keys.add(e.nextElement());
        }
        Collections.sort(keys);
        show("keys()", keys);
        Map<String, Integer> asMap = table;
        show("equals HashMap", asMap.equals(new HashMap<String, Integer>(table)));
        expect("put null value", new Runnable() {
            public void run() {
                table.put("x", null);
            }
        });
        expect("get null key", new Runnable() {
            public void run() {
                table.get(null);
            }
        });
        expect("put during iteration", new Runnable() {
            public void run() {
                for (String k : table.keySet()) {
                    table.put(k + "y", 0);
                }
            }
        });

        System.out.println("== Properties");
        Properties defaults = new Properties();
        defaults.setProperty("color", "blue");
        defaults.setProperty("size", "10");
        Properties props = new Properties(defaults);
        props.setProperty("size", "12");
        props.put("number", Integer.valueOf(5));
        show("color", props.getProperty("color"));
        show("size", props.getProperty("size"));
        show("missing", props.getProperty("missing", "fallback"));
        List<String> names = new ArrayList<String>(props.stringPropertyNames());
        Collections.sort(names);
        show("stringPropertyNames", names);
        try {
            Properties loaded = new Properties();
            String text = "# comment\n! other comment\nkey1 = value one\nkey2:value2\n  key3 value3\n"
                    + "multi = first \\\n    second\nescaped\\ key = tab\\there\\u0041\nempty\n";
            loaded.load(new java.io.ByteArrayInputStream(text.getBytes()));
            show("loaded", sorted(loaded));
        } catch (java.io.IOException e) {
            show("load failed", e);
        }
    }
}
