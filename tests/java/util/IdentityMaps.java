import java.util.*;

/* IdentityHashMap compares by reference; WeakHashMap as a map while its keys stay strongly held. */
public class IdentityMaps {
    static String sorted(Map<?, ?> map) {
        List<String> lines = new ArrayList<String>();
        for (Map.Entry<?, ?> e : map.entrySet()) {
            lines.add(e.getKey() + "=" + e.getValue());
        }
        Collections.sort(lines);
        return lines.toString();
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
        String a1 = new String("key");
        String a2 = new String("key");
        Integer v = new Integer(1000);
        final IdentityHashMap<Object, Object> ids = new IdentityHashMap<Object, Object>();
        ids.put(a1, "first");
        ids.put(a2, "second");
        ids.put(null, "nothing");
        ids.put(v, v);
        System.out.println("size " + ids.size() + " " + sorted(ids));
        System.out.println("get a1 " + ids.get(a1) + " get a2 " + ids.get(a2) + " get \"key\" literal "
                + ids.get(new String("key")) + " get null " + ids.get(null));
        System.out.println("containsKey a1 " + ids.containsKey(a1) + " containsKey copy " + ids.containsKey(new String("key"))
                + " containsValue same " + ids.containsValue(v) + " containsValue equal " + ids.containsValue(new Integer(1000)));
        System.out.println("put a1 " + ids.put(a1, "again") + " remove copy " + ids.remove(new String("key"))
                + " remove a2 " + ids.remove(a2) + " size " + ids.size());
        HashMap<Object, Object> hashed = new HashMap<Object, Object>();
        hashed.put(a1, "x");
        hashed.put(a2, "y");
        System.out.println("HashMap keeps " + hashed.size() + ", IdentityHashMap of it keeps "
                + new IdentityHashMap<Object, Object>(hashed).size());
        IdentityHashMap<Object, Object> other = new IdentityHashMap<Object, Object>(ids);
        System.out.println("equals copy " + ids.equals(other) + " hashCode equal " + (ids.hashCode() == other.hashCode()));
        other.put(v, new Integer(1000));
        System.out.println("equals after equal-but-distinct value " + ids.equals(other));
        Set<Map.Entry<Object, Object>> entries = ids.entrySet();
        System.out.println("entry set contains equal entry " + entries.contains(new AbstractMap.SimpleEntry<Object, Object>(new String("key"), "again")));
        // a visited set over a graph with equal nodes: identity keeps them apart
        List<List<String>> nodes = new ArrayList<List<String>>();
        for (int i = 0; i < 6; i++) {
            nodes.add(new ArrayList<String>(Arrays.asList("n")));
        }
        Map<Object, Boolean> visited = new IdentityHashMap<Object, Boolean>();
        Set<Object> equalSet = new HashSet<Object>();
        for (List<String> n : nodes) {
            visited.put(n, Boolean.TRUE);
            equalSet.add(n);
        }
        System.out.println("visited " + visited.size() + " by equality " + equalSet.size());
        for (Iterator<Object> it = visited.keySet().iterator(); it.hasNext();) {
            it.next();
            it.remove();
        }
        System.out.println("emptied through keySet " + visited.isEmpty());
        for (int i = 0; i < 500; i++) {
            ids.put(new Integer(i), i);
        }
        System.out.println("grown " + ids.size());
        expect("put while iterating", new Runnable() {
            public void run() {
                for (Object k : ids.keySet()) {
                    ids.put(new Object(), k);
                }
            }
        });

        WeakHashMap<String, Integer> weak = new WeakHashMap<String, Integer>();
        List<String> held = new ArrayList<String>();
        for (int i = 0; i < 50; i++) {
            String key = "k" + i;
            held.add(key);
            weak.put(key, i);
        }
        weak.put(null, -1);
        System.out.println("weak size " + weak.size() + " get k7 " + weak.get("k" + 7) + " get null " + weak.get(null)
                + " containsValue 49 " + weak.containsValue(49) + " containsKey k50 " + weak.containsKey("k50"));
        System.out.println("weak put k7 " + weak.put("k7", 700) + " remove k8 " + weak.remove("k8") + " remove null "
                + weak.remove(null) + " size " + weak.size());
        System.gc();
        int sum = 0;
        for (Map.Entry<String, Integer> e : weak.entrySet()) {
            sum += e.getValue();
        }
        System.out.println("after gc, keys held: size " + weak.size() + " sum " + sum + " get k49 " + weak.get("k49"));
        for (Iterator<Map.Entry<String, Integer>> it = weak.entrySet().iterator(); it.hasNext();) {
            if (it.next().getValue() % 2 == 1) {
                it.remove();
            }
        }
        Map<String, Integer> small = new WeakHashMap<String, Integer>();
        small.put("b", 2);
        small.put("a", 1);
        System.out.println("odd removed " + weak.size() + ", small " + sorted(small) + " equals TreeMap "
                + small.equals(new TreeMap<String, Integer>(small)));
        weak.clear();
        System.out.println("cleared " + weak.size() + " " + weak.isEmpty() + " held " + held.size());
    }
}
