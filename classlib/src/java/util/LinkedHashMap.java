/*
 * A HashMap whose entries also form a doubly linked list around a header, in insertion order
 * or, with accessOrder, in order of last access (get and put of an existing key move the entry
 * to the end, and count as a structural change).
 */
package java.util;

public class LinkedHashMap<K, V> extends HashMap<K, V> implements Map<K, V> {
    private static final long serialVersionUID = 3801124242820219131L;

    private static final class LinkedEntry<K, V> extends HashMap.Entry<K, V> {
        LinkedEntry<K, V> before;
        LinkedEntry<K, V> after;

        LinkedEntry(int hash, K key, V value, HashMap.Entry<K, V> next) {
            super(hash, key, value, next);
        }

        void unlink() {
            before.after = after;
            after.before = before;
        }

        void linkBefore(LinkedEntry<K, V> successor) {
            after = successor;
            before = successor.before;
            before.after = this;
            after.before = this;
        }
    }

    private transient LinkedEntry<K, V> header;
    private final boolean accessOrder;

    public LinkedHashMap(int initialCapacity, float loadFactor) {
        super(initialCapacity, loadFactor);
        accessOrder = false;
    }

    public LinkedHashMap(int initialCapacity) {
        super(initialCapacity);
        accessOrder = false;
    }

    public LinkedHashMap() {
        accessOrder = false;
    }

    public LinkedHashMap(Map<? extends K, ? extends V> m) {
        super(m);
        accessOrder = false;
    }

    public LinkedHashMap(int initialCapacity, float loadFactor, boolean accessOrder) {
        super(initialCapacity, loadFactor);
        this.accessOrder = accessOrder;
    }

    void init() {
        header = new LinkedEntry<K, V>(-1, null, null, null);
        header.before = header.after = header;
    }

    HashMap.Entry<K, V> newEntry(int hash, K key, V value, HashMap.Entry<K, V> next) {
        LinkedEntry<K, V> e = new LinkedEntry<K, V>(hash, key, value, next);
        e.linkBefore(header);
        return e;
    }

    void entryAccessed(HashMap.Entry<K, V> e) {
        if (accessOrder) {
            modCount++;
            LinkedEntry<K, V> linked = (LinkedEntry<K, V>) e;
            linked.unlink();
            linked.linkBefore(header);
        }
    }

    void entryRemoved(HashMap.Entry<K, V> e) {
        ((LinkedEntry<K, V>) e).unlink();
    }

    void afterInsertion() {
        LinkedEntry<K, V> eldest = header.after;
        if (eldest != header && removeEldestEntry(eldest)) {
            removeEntryForKey(eldest.key);
        }
    }

    HashMap.Entry<K, V> firstInOrder() {
        return header.after == header ? null : header.after;
    }

    HashMap.Entry<K, V> nextInOrder(HashMap.Entry<K, V> e) {
        LinkedEntry<K, V> after = ((LinkedEntry<K, V>) e).after;
        return after == header ? null : after;
    }

    public boolean containsValue(Object value) {
        for (LinkedEntry<K, V> e = header.after; e != header; e = e.after) {
            if (Arrays.same(value, e.value)) {
                return true;
            }
        }
        return false;
    }

    public void clear() {
        super.clear();
    }

    protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
        return false;
    }
}
