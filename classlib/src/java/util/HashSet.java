/* A set over the keys of a HashMap (or, for LinkedHashSet, a LinkedHashMap). */
package java.util;

public class HashSet<E> extends AbstractSet<E> implements Set<E>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = -5024744406713321676L;
    private static final Object PRESENT = new Object();

    private transient HashMap<E, Object> map;

    public HashSet() {
        map = new HashMap<E, Object>();
    }

    public HashSet(Collection<? extends E> c) {
        map = new HashMap<E, Object>(Math.max((int) (c.size() / 0.75f) + 1, 16));
        addAll(c);
    }

    public HashSet(int initialCapacity, float loadFactor) {
        map = new HashMap<E, Object>(initialCapacity, loadFactor);
    }

    public HashSet(int initialCapacity) {
        map = new HashMap<E, Object>(initialCapacity);
    }

    HashSet(int initialCapacity, float loadFactor, boolean linked) {
        map = new LinkedHashMap<E, Object>(initialCapacity, loadFactor);
    }

    public Iterator<E> iterator() {
        return map.keySet().iterator();
    }

    public int size() {
        return map.size();
    }

    public boolean isEmpty() {
        return map.isEmpty();
    }

    public boolean contains(Object o) {
        return map.containsKey(o);
    }

    public boolean add(E e) {
        return map.put(e, PRESENT) == null;
    }

    public boolean remove(Object o) {
        return map.remove(o) == PRESENT;
    }

    public void clear() {
        map.clear();
    }

    public Object clone() {
        try {
            HashSet<E> copy = (HashSet<E>) super.clone();
            copy.map = (HashMap<E, Object>) map.clone();
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    // The serialized form: the map's bucket count and load factor, the size, then the elements.
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(map.table.length);
        s.writeFloat(map.loadFactor);
        s.writeInt(map.size());
        for (Iterator<E> it = map.keySet().iterator(); it.hasNext();) s.writeObject(it.next());
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        int capacity = s.readInt();
        float loadFactor = s.readFloat();
        int count = s.readInt();
        if (capacity < 0) throw new java.io.InvalidObjectException("Illegal capacity: " + capacity);
        if (!(loadFactor > 0)) throw new java.io.InvalidObjectException("Illegal load factor: " + loadFactor);
        if (count < 0) throw new java.io.InvalidObjectException("Illegal size: " + count);
        // Neither figure is trusted for the allocation: the map grows as elements arrive.
        capacity = Math.min(capacity, 1 << 16);
        map = this instanceof LinkedHashSet ? new LinkedHashMap<E, Object>(capacity, loadFactor)
                : new HashMap<E, Object>(capacity, loadFactor);
        for (int i = 0; i < count; i++) map.put((E) s.readObject(), PRESENT);
    }
}
