import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

// 8 threads count into a ConcurrentHashMap with putIfAbsent and replace to an exact total;
// then the map's own operations on a small table of keys.
public class MapCounting {
    public static void main(String[] args) throws InterruptedException {
        final ConcurrentHashMap<String, Integer> counts = new ConcurrentHashMap<String, Integer>();
        final int threads = 8;
        final int rounds = 2000;
        Thread[] workers = new Thread[threads];
        for (int t = 0; t < threads; t++) {
            final int id = t;
            workers[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < rounds; i++) {
                        String key = "k" + ((i * 7 + id) % 50);
                        for (;;) {
                            Integer old = counts.putIfAbsent(key, Integer.valueOf(1));
                            if (old == null || counts.replace(key, old, Integer.valueOf(old.intValue() + 1))) {
                                break;
                            }
                        }
                    }
                }
            };
            workers[t].start();
        }
        for (Thread w : workers) {
            w.join();
        }
        long total = 0;
        for (Integer v : counts.values()) {
            total += v.intValue();
        }
        System.out.println("keys " + counts.size() + " total " + total + " expected " + threads * rounds);

        ConcurrentHashMap<Integer, String> m = new ConcurrentHashMap<Integer, String>(4, 0.5f, 2);
        for (int i = 0; i < 40; i++) {
            m.put(Integer.valueOf(i), "v" + i);
        }
        System.out.println(m.size() + " " + m.get(Integer.valueOf(7)) + " " + m.containsKey(Integer.valueOf(39))
                + " " + m.containsValue("v12") + " " + m.contains("nope"));
        System.out.println(m.putIfAbsent(Integer.valueOf(1), "x") + " " + m.replace(Integer.valueOf(2), "two") + " "
                + m.replace(Integer.valueOf(99), "no") + " " + m.replace(Integer.valueOf(3), "v0", "y") + " "
                + m.remove(Integer.valueOf(4), "wrong") + " " + m.remove(Integer.valueOf(4), "v4") + " "
                + m.remove(Integer.valueOf(5)));
        int removed = 0;
        for (java.util.Iterator<Integer> it = m.keySet().iterator(); it.hasNext();) {
            if (it.next().intValue() % 3 == 0) {
                it.remove();
                removed++;
            }
        }
        for (Map.Entry<Integer, String> e : m.entrySet()) {
            if (e.getKey().intValue() == 10) {
                e.setValue("ten");
            }
        }
        List<Integer> keys = new ArrayList<Integer>(m.keySet());
        Collections.sort(keys);
        System.out.println("removed " + removed + " keys " + keys + " 10=" + m.get(Integer.valueOf(10)));
        String[] nulls = {"put null key", "put null value", "get null", "putIfAbsent null"};
        for (int i = 0; i < nulls.length; i++) {
            try {
                switch (i) {
                    case 0: m.put(null, "a"); break;
                    case 1: m.put(Integer.valueOf(1), null); break;
                    case 2: m.get(null); break;
                    default: m.putIfAbsent(Integer.valueOf(1), null); break;
                }
                System.out.println(nulls[i] + ": accepted");
            } catch (NullPointerException e) {
                System.out.println(nulls[i] + ": NullPointerException");
            }
        }
        java.util.Enumeration<Integer> en = m.keys();
        int n = 0;
        while (en.hasMoreElements()) {
            en.nextElement();
            n++;
        }
        m.clear();
        System.out.println("enumerated " + n + " empty " + m.isEmpty() + " " + m + " equals " + m.equals(new java.util.HashMap<Integer, String>()));
    }
}
