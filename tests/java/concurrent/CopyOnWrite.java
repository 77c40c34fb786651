import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.Arrays;
import java.util.Iterator;
import java.util.List;
import java.util.ListIterator;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.CopyOnWriteArraySet;

// CopyOnWriteArrayList and CopyOnWriteArraySet: the list operations over a table of cases,
// snapshot iterators, sublists, errors, a serialization round trip, and 4 threads adding.
public class CopyOnWrite {
    interface Case {
        Object run(CopyOnWriteArrayList<String> l) throws Exception;
    }

    static void check(String name, Case c) {
        CopyOnWriteArrayList<String> l = new CopyOnWriteArrayList<String>(new String[] {"a", "b", null, "c", "b"});
        String result;
        try {
            result = String.valueOf(c.run(l));
        } catch (Exception e) {
            result = e.getClass().getName();
        }
        System.out.println(name + ": " + result + " -> " + l);
    }

    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
    }

    public static void main(String[] args) throws Exception {
        check("indexOf b", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.indexOf("b"); } });
        check("indexOf null", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.indexOf(null); } });
        check("indexOf b from 2", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.indexOf("b", 2); } });
        check("lastIndexOf b", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.lastIndexOf("b"); } });
        check("lastIndexOf b from 3", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.lastIndexOf("b", 3); } });
        check("lastIndexOf b from 5", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.lastIndexOf("b", 5); } });
        check("set 1", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.set(1, "x"); } });
        check("add 0", new Case() { public Object run(CopyOnWriteArrayList<String> l) { l.add(0, "z"); return null; } });
        check("add 5", new Case() { public Object run(CopyOnWriteArrayList<String> l) { l.add(5, "z"); return null; } });
        check("add 6", new Case() { public Object run(CopyOnWriteArrayList<String> l) { l.add(6, "z"); return null; } });
        check("remove 2", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.remove(2); } });
        check("remove -1", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.remove(-1); } });
        check("remove b", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.remove("b"); } });
        check("remove q", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.remove("q"); } });
        check("get 9", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.get(9); } });
        check("addIfAbsent c", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.addIfAbsent("c"); } });
        check("addIfAbsent d", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.addIfAbsent("d"); } });
        check("addAllAbsent", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.addAllAbsent(Arrays.asList("a", "e", "e", null, "f")); } });
        check("addAll 1", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.addAll(1, Arrays.asList("p", "q")); } });
        check("addAll 7", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.addAll(7, Arrays.asList("p")); } });
        check("removeAll", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.removeAll(Arrays.asList("b", null)); } });
        check("retainAll", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.retainAll(Arrays.asList("b", "c")); } });
        check("containsAll", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.containsAll(Arrays.asList("b", null)); } });
        check("equals list", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.equals(Arrays.asList("a", "b", null, "c", "b")); } });
        check("hashCode", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.hashCode() == Arrays.asList("a", "b", null, "c", "b").hashCode(); } });
        check("toArray small", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return Arrays.toString(l.toArray(new String[2])); } });
        check("toArray big", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return Arrays.toString(l.toArray(new String[7])); } });
        check("clone", new Case() { public Object run(CopyOnWriteArrayList<String> l) {
            List<String> c = (List<String>) l.clone(); c.add("new"); return c; } });
        check("iterator snapshot", new Case() { public Object run(CopyOnWriteArrayList<String> l) {
            StringBuilder b = new StringBuilder();
            for (String s : l) { b.append(s); l.remove(s); }
            return b; } });
        check("iterator remove", new Case() { public Object run(CopyOnWriteArrayList<String> l) {
            Iterator<String> it = l.iterator(); it.next(); it.remove(); return null; } });
        check("listIterator back", new Case() { public Object run(CopyOnWriteArrayList<String> l) {
            StringBuilder b = new StringBuilder();
            for (ListIterator<String> it = l.listIterator(5); it.hasPrevious();) { b.append(it.previousIndex()).append(it.previous()); }
            return b; } });
        check("listIterator set", new Case() { public Object run(CopyOnWriteArrayList<String> l) {
            ListIterator<String> it = l.listIterator(); it.next(); it.set("q"); return null; } });
        check("listIterator 6", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.listIterator(6); } });
        check("subList", new Case() { public Object run(CopyOnWriteArrayList<String> l) {
            List<String> s = l.subList(1, 4); s.set(0, "B"); s.add("s"); s.remove(1); return s + " " + s.size(); } });
        check("subList clear", new Case() { public Object run(CopyOnWriteArrayList<String> l) { l.subList(1, 3).clear(); return null; } });
        check("subList stale", new Case() { public Object run(CopyOnWriteArrayList<String> l) {
            List<String> s = l.subList(0, 2); l.add("late"); return s.get(0); } });
        check("subList bad", new Case() { public Object run(CopyOnWriteArrayList<String> l) { return l.subList(3, 2); } });
        check("clear", new Case() { public Object run(CopyOnWriteArrayList<String> l) { l.clear(); return l.isEmpty() + " " + l.size(); } });
        check("round trip", new Case() { public Object run(CopyOnWriteArrayList<String> l) throws Exception {
            CopyOnWriteArrayList<String> c = (CopyOnWriteArrayList<String>) roundTrip(l); c.add("more"); return c; } });

        CopyOnWriteArraySet<String> set = new CopyOnWriteArraySet<String>(Arrays.asList("x", "y", "x", null));
        System.out.println("set " + set + " add y " + set.add("y") + " add z " + set.add("z") + " remove x " + set.remove("x")
                + " contains null " + set.contains(null) + " -> " + set);
        System.out.println("set addAll " + set.addAll(Arrays.asList("y", "w")) + " retainAll " + set.retainAll(Arrays.asList("y", "w", "q"))
                + " -> " + set + " equals " + set.equals(new java.util.HashSet<String>(Arrays.asList("w", "y"))));
        System.out.println("set round trip " + roundTrip(set));

        final CopyOnWriteArrayList<Integer> shared = new CopyOnWriteArrayList<Integer>();
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            final int base = t * 100;
            threads[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < 100; i++) {
                        shared.add(base + i);
                        shared.addIfAbsent(-1 - i); // the same 100 values race in every thread
                    }
                }
            };
            threads[t].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        long sum = 0;
        for (int v : shared) {
            sum += v;
        }
        System.out.println("threads: size " + shared.size() + " sum " + sum);
    }
}
