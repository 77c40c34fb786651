import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.Arrays;
import java.util.Collections;
import java.util.Iterator;
import java.util.Map;
import java.util.NavigableSet;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentNavigableMap;
import java.util.concurrent.ConcurrentSkipListMap;
import java.util.concurrent.ConcurrentSkipListSet;

// ConcurrentSkipListMap and ConcurrentSkipListSet: navigation, range views (also descending
// and nested), the atomic operations, errors, weakly consistent iteration, serialization, and
// 4 threads counting with putIfAbsent/replace.
public class SkipLists {
    interface Case {
        Object run(ConcurrentSkipListMap<Integer, String> m) throws Exception;
    }

    static ConcurrentSkipListMap<Integer, String> fresh() {
        ConcurrentSkipListMap<Integer, String> m = new ConcurrentSkipListMap<Integer, String>();
        for (int k = 10; k <= 50; k += 10) {
            m.put(k, "v" + k);
        }
        return m;
    }

    static void check(String name, Case c) {
        ConcurrentSkipListMap<Integer, String> m = fresh();
        String result;
        try {
            result = String.valueOf(c.run(m));
        } catch (Exception e) {
            result = e.getClass().getName();
        }
        System.out.println(name + ": " + result + " -> " + m);
    }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
    }

    public static void main(String[] args) throws Exception {
        check("lower/floor/ceiling/higher 30", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.lowerKey(30) + " " + m.floorKey(30) + " " + m.ceilingKey(30) + " " + m.higherKey(30); } });
        check("lower/floor/ceiling/higher 35", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.lowerEntry(35) + " " + m.floorEntry(35) + " " + m.ceilingEntry(35) + " " + m.higherEntry(35); } });
        check("beyond the ends", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.lowerKey(10) + " " + m.higherKey(50) + " " + m.firstEntry() + " " + m.lastEntry(); } });
        check("poll both ends", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.pollFirstEntry() + " " + m.pollLastEntry(); } });
        check("entry setValue", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.firstEntry().setValue("x"); } });
        check("putIfAbsent", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.putIfAbsent(10, "a") + " " + m.putIfAbsent(15, "b"); } });
        check("remove k v", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.remove(10, "v20") + " " + m.remove(20, "v20"); } });
        check("replace", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.replace(10, "r") + " " + m.replace(11, "r") + " " + m.replace(20, "no", "r") + " " + m.replace(30, "v30", "r"); } });
        check("put null key", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) { return m.put(null, "x"); } });
        check("put null value", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) { return m.put(1, null); } });
        check("get null", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) { return m.get(null); } });
        check("containsValue", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.containsValue("v40") + " " + m.containsValue("q"); } });
        check("firstKey empty", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            m.clear(); return m.firstKey(); } });
        check("subMap", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            ConcurrentNavigableMap<Integer, String> s = m.subMap(20, 40);
            return s + " " + s.size() + " " + s.firstKey() + " " + s.lastKey() + " " + s.containsKey(40) + " " + s.get(10); } });
        check("subMap put outside", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.subMap(20, 40).put(45, "x"); } });
        check("subMap put inside", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            ConcurrentNavigableMap<Integer, String> s = m.subMap(20, true, 40, true);
            s.put(25, "x"); s.remove(40); return s; } });
        check("subMap reversed", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) { return m.subMap(40, 20); } });
        check("head/tail", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.headMap(30) + " " + m.headMap(30, true) + " " + m.tailMap(30) + " " + m.tailMap(30, false); } });
        check("nested range", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            ConcurrentNavigableMap<Integer, String> t = m.tailMap(20);
            return t.headMap(40) + " " + t.headMap(40).tailMap(30) + " " + t.subMap(30, 30); } });
        check("nested out of range", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.tailMap(20).headMap(10); } });
        check("descending", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            ConcurrentNavigableMap<Integer, String> d = m.descendingMap();
            return d + " " + d.firstKey() + " " + d.higherKey(30) + " " + d.headMap(30) + " " + d.tailMap(30, false)
                    + " " + d.subMap(40, 20) + " " + d.descendingMap(); } });
        check("descending poll", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.descendingMap().pollFirstEntry() + " " + m.headMap(30).descendingMap().pollFirstEntry(); } });
        check("views", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.keySet() + " " + m.values() + " " + m.entrySet() + " " + m.descendingKeySet() + " "
                    + m.navigableKeySet().headSet(30) + " " + m.keySet().descendingSet().tailSet(30, false); } });
        check("keySet remove", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            NavigableSet<Integer> k = m.keySet(); return k.remove(20) + " " + k.pollFirst() + " " + k.pollLast(); } });
        check("keySet add", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) { return m.keySet().add(5); } });
        check("weak iteration", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            int n = 0;
            for (Iterator<Map.Entry<Integer, String>> it = m.entrySet().iterator(); it.hasNext();) {
                Map.Entry<Integer, String> e = it.next();
                m.remove(50);
                if (e.getKey() == 20) { it.remove(); }
                n++;
            }
            return n >= 4; } });
        check("values remove", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            return m.values().remove("v30"); } });
        check("equals", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            TreeMap<Integer, String> t = new TreeMap<Integer, String>(m);
            return m.equals(t) + " " + (m.hashCode() == t.hashCode()) + " " + m.subMap(10, 30).equals(t.headMap(30)); } });
        check("clone", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) {
            ConcurrentSkipListMap<Integer, String> c = m.clone(); c.remove(10); return c; } });
        check("round trip", new Case() { public Object run(ConcurrentSkipListMap<Integer, String> m) throws Exception {
            ConcurrentSkipListMap<Integer, String> c = (ConcurrentSkipListMap<Integer, String>) roundTrip(m);
            c.put(60, "v60"); return c; } });

        ConcurrentSkipListMap<String, Integer> byLength = new ConcurrentSkipListMap<String, Integer>(Collections.<String>reverseOrder());
        for (String s : Arrays.asList("pear", "apple", "fig", "kiwi")) {
            byLength.put(s, s.length());
        }
        System.out.println("reverse order " + byLength + " " + byLength.ceilingKey("b") + " " + byLength.headMap("fig"));
        System.out.println("reverse round trip " + roundTrip(byLength));

        ConcurrentSkipListSet<Integer> set = new ConcurrentSkipListSet<Integer>(Arrays.asList(5, 1, 3, 9, 7, 3));
        System.out.println("set " + set + " add 4 " + set.add(4) + " add 5 " + set.add(5) + " remove 9 " + set.remove(9)
                + " -> " + set);
        System.out.println("set nav " + set.lower(4) + " " + set.floor(4) + " " + set.ceiling(6) + " " + set.higher(7)
                + " " + set.first() + " " + set.last());
        NavigableSet<Integer> sub = set.subSet(2, true, 6, false);
        sub.add(2);
        System.out.println("set views " + sub + " " + set.headSet(4) + " " + set.tailSet(4, false) + " " + set.descendingSet()
                + " -> " + set);
        try {
            sub.add(8);
            System.out.println("subSet add outside: no error");
        } catch (IllegalArgumentException e) {
            System.out.println("subSet add outside: " + e.getClass().getName());
        }
        StringBuilder down = new StringBuilder();
        for (Iterator<Integer> it = set.descendingIterator(); it.hasNext();) {
            down.append(it.next()).append(' ');
        }
        System.out.println("set descending " + down + "poll " + set.pollFirst() + " " + set.pollLast() + " -> " + set);
        System.out.println("set round trip " + roundTrip(set) + " clone " + set.clone() + " equals "
                + set.equals(new java.util.HashSet<Integer>(Arrays.asList(3, 4, 2, 5))));

        final ConcurrentSkipListMap<Integer, Integer> counts = new ConcurrentSkipListMap<Integer, Integer>();
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            threads[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < 200; i++) {
                        Integer key = i % 10;
                        for (;;) {
                            Integer old = counts.putIfAbsent(key, 1);
                            if (old == null || counts.replace(key, old, old + 1)) {
                                break;
                            }
                        }
                    }
                }
            };
            threads[t].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("threads: " + counts);
    }
}
