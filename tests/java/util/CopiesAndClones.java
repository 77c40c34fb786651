// Copies made by clone and by copy constructors of collection subclasses whose put, putAll,
// add or addAll log and change what they store: clone copies the entries themselves, and each
// copy constructor calls the overridable methods exactly where the library's contract does.
import java.util.*;

public class CopiesAndClones {
    static final List<String> log = new ArrayList<String>();

    static String calls() {
        List<String> sorted = new ArrayList<String>(log);
        Collections.sort(sorted);
        log.clear();
        return sorted.toString();
    }

    // Printed in key order, whatever the map's own order.
    static String show(Map<String, String> m) {
        return m.getClass().getSimpleName() + " " + new TreeMap<String, String>(m) + " " + calls();
    }

    static String show(Collection<String> c) {
        List<String> sorted = new ArrayList<String>(c);
        Collections.sort(sorted);
        return c.getClass().getSimpleName() + " " + sorted + " " + calls();
    }

    static String mark(String what, Object o) {
        log.add(what + " " + o);
        return o + "*";
    }

    static class MyHashMap extends HashMap<String, String> {
        MyHashMap() {}
        MyHashMap(Map<String, String> m) { super(m); }
        public String put(String k, String v) { return super.put(k, mark("put", v)); }
        public void putAll(Map<? extends String, ? extends String> m) { log.add("putAll"); super.putAll(m); }
    }

    static class MyLinkedHashMap extends LinkedHashMap<String, String> {
        MyLinkedHashMap() {}
        MyLinkedHashMap(Map<String, String> m) { super(m); }
        public String put(String k, String v) { return super.put(k, mark("put", v)); }
        public void putAll(Map<? extends String, ? extends String> m) { log.add("putAll"); super.putAll(m); }
    }

    static class MyTreeMap extends TreeMap<String, String> {
        MyTreeMap() {}
        MyTreeMap(Map<String, String> m) { super(m); }
        MyTreeMap(SortedMap<String, String> m) { super(m); }
        public String put(String k, String v) { return super.put(k, mark("put", v)); }
        public void putAll(Map<? extends String, ? extends String> m) { log.add("putAll"); super.putAll(m); }
    }

    static class MyHashtable extends Hashtable<String, String> {
        MyHashtable() {}
        MyHashtable(Map<String, String> m) { super(m); }
        public synchronized String put(String k, String v) { return super.put(k, mark("put", v)); }
        public synchronized void putAll(Map<? extends String, ? extends String> m) {
            log.add("putAll");
            super.putAll(m);
        }
    }

    static class MyIdentityHashMap extends IdentityHashMap<String, String> {
        MyIdentityHashMap() {}
        MyIdentityHashMap(Map<String, String> m) { super(m); }
        public String put(String k, String v) { return super.put(k, mark("put", v)); }
        public void putAll(Map<? extends String, ? extends String> m) { log.add("putAll"); super.putAll(m); }
    }

    static class MyHashSet extends HashSet<String> {
        MyHashSet() {}
        MyHashSet(Collection<String> c) { super(c); }
        public boolean add(String e) { return super.add(mark("add", e)); }
        public boolean addAll(Collection<? extends String> c) { log.add("addAll"); return super.addAll(c); }
    }

    static class MyLinkedHashSet extends LinkedHashSet<String> {
        MyLinkedHashSet() {}
        MyLinkedHashSet(Collection<String> c) { super(c); }
        public boolean add(String e) { return super.add(mark("add", e)); }
        public boolean addAll(Collection<? extends String> c) { log.add("addAll"); return super.addAll(c); }
    }

    static class MyTreeSet extends TreeSet<String> {
        MyTreeSet() {}
        MyTreeSet(Collection<String> c) { super(c); }
        public boolean add(String e) { return super.add(mark("add", e)); }
        public boolean addAll(Collection<? extends String> c) { log.add("addAll"); return super.addAll(c); }
    }

    static class MyArrayList extends ArrayList<String> {
        MyArrayList() {}
        MyArrayList(Collection<String> c) { super(c); }
        public boolean add(String e) { return super.add(mark("add", e)); }
        public boolean addAll(Collection<? extends String> c) { log.add("addAll"); return super.addAll(c); }
    }

    static class MyLinkedList extends LinkedList<String> {
        MyLinkedList() {}
        MyLinkedList(Collection<String> c) { super(c); }
        public boolean add(String e) { return super.add(mark("add", e)); }
        public boolean addAll(Collection<? extends String> c) { log.add("addAll"); return super.addAll(c); }
    }

    static class MyVector extends Vector<String> {
        MyVector() {}
        MyVector(Collection<String> c) { super(c); }
        public synchronized boolean add(String e) { return super.add(mark("add", e)); }
        public synchronized boolean addAll(Collection<? extends String> c) {
            log.add("addAll");
            return super.addAll(c);
        }
    }

    static class MyStack extends Stack<String> {
        public synchronized boolean add(String e) { return super.add(mark("add", e)); }
    }

    static class MyProperties extends Properties {
        public synchronized Object put(Object k, Object v) { return super.put(k, mark("put", v)); }
    }

    static Map<String, String> source() {
        Map<String, String> m = new TreeMap<String, String>();
        m.put("a", "1");
        m.put("b", "2");
        m.put("c", "3");
        return m;
    }

    static <M extends Map<String, String>> M filled(M m) {
        m.put("a", "1");
        m.put("b", "2");
        log.clear();
        return m;
    }

    static <C extends Collection<String>> C filled(C c) {
        c.add("x");
        c.add("y");
        log.clear();
        return c;
    }

    @SuppressWarnings("unchecked")
    public static void main(String[] args) {
        System.out.println("-- clone");
        Map<String, String>[] maps = new Map[] {
            filled(new MyHashMap()), filled(new MyLinkedHashMap()), filled(new MyTreeMap()),
            filled(new MyHashtable()), filled(new MyIdentityHashMap()),
        };
        for (Map<String, String> m : maps) {
            Map<String, String> copy;
            if (m instanceof HashMap) copy = (Map<String, String>) ((HashMap<String, String>) m).clone();
            else if (m instanceof TreeMap) copy = (Map<String, String>) ((TreeMap<String, String>) m).clone();
            else if (m instanceof Hashtable) copy = (Map<String, String>) ((Hashtable<String, String>) m).clone();
            else copy = (Map<String, String>) ((IdentityHashMap<String, String>) m).clone();
            System.out.println(show(copy));
            copy.put("z", "9");  // the copy is independent of the original
            System.out.println("  original " + new TreeMap<String, String>(m) + " " + calls());
        }
        MyProperties p = new MyProperties();
        p.put("k", "v");
        log.clear();
        Properties pc = (Properties) p.clone();
        System.out.println(pc.getClass().getSimpleName() + " " + pc.getProperty("k") + " " + calls());

        List<Collection<String>> collections = new ArrayList<Collection<String>>();
        collections.add(filled(new MyHashSet()));
        collections.add(filled(new MyLinkedHashSet()));
        collections.add(filled(new MyTreeSet()));
        collections.add(filled(new MyArrayList()));
        collections.add(filled(new MyLinkedList()));
        collections.add(filled(new MyVector()));
        collections.add(filled(new MyStack()));
        for (Collection<String> c : collections) {
            Collection<String> copy;
            if (c instanceof HashSet) copy = (Collection<String>) ((HashSet<String>) c).clone();
            else if (c instanceof TreeSet) copy = (Collection<String>) ((TreeSet<String>) c).clone();
            else if (c instanceof ArrayList) copy = (Collection<String>) ((ArrayList<String>) c).clone();
            else if (c instanceof LinkedList) copy = (Collection<String>) ((LinkedList<String>) c).clone();
            else copy = (Collection<String>) ((Vector<String>) c).clone();
            System.out.println(show(copy));
        }

        System.out.println("-- copy constructors");
        System.out.println(show(new MyHashMap(source())));
        System.out.println(show(new MyLinkedHashMap(source())));
        System.out.println(show(new MyTreeMap(source())));
        System.out.println(show(new MyTreeMap((SortedMap<String, String>) source())));
        System.out.println(show(new MyTreeMap(new HashMap<String, String>(source()))));
        System.out.println(show(new MyHashtable(source())));
        System.out.println(show(new MyIdentityHashMap(source())));
        List<String> items = Arrays.asList("p", "q");
        System.out.println(show(new MyHashSet(items)));
        System.out.println(show(new MyLinkedHashSet(items)));
        System.out.println(show(new MyTreeSet(items)));
        System.out.println(show(new MyTreeSet(new TreeSet<String>(items))));
        System.out.println(show(new MyArrayList(items)));
        System.out.println(show(new MyLinkedList(items)));
        System.out.println(show(new MyVector(items)));
    }
}
