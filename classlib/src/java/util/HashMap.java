/*
 * A hash table of chained entries in a power-of-two table; the null key lives in bucket 0.
 * LinkedHashMap keeps its own order through the hooks entryAccessed, entryAdded and
 * entryRemoved and through firstInOrder/nextInOrder, which every view's iterator walks.
 */
package java.util;

public class HashMap<K, V> extends AbstractMap<K, V> implements Map<K, V>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 362498820763181265L;
    static final int MAXIMUM_CAPACITY = 1 << 30;

    static class Entry<K, V> implements Map.Entry<K, V> {
        final K key;
        V value;
        final int hash;
        Entry<K, V> next;  // the next entry of the same bucket

        Entry(int hash, K key, V value, Entry<K, V> next) {
            this.hash = hash;
            this.key = key;
            this.value = value;
            this.next = next;
        }

        public final K getKey() {
            return key;
        }

        public final V getValue() {
            return value;
        }

        public final V setValue(V value) {
            V old = this.value;
            this.value = value;
            return old;
        }

        public final boolean equals(Object o) {
            return entryEquals(key, value, o);
        }

        public final int hashCode() {
            return entryHash(key, value);
        }

        public final String toString() {
            return key + "=" + value;
        }
    }

    transient Entry<K, V>[] table;
    transient int size;
    int threshold;
    final float loadFactor;
    transient int modCount;
    private transient Set<Map.Entry<K, V>> entrySet;

    public HashMap(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal initial capacity: " + initialCapacity);
        }
        if (!(loadFactor > 0)) {
            throw new IllegalArgumentException("Illegal load factor: " + loadFactor);
        }
        if (initialCapacity > MAXIMUM_CAPACITY) {
            initialCapacity = MAXIMUM_CAPACITY;
        }
        int capacity = 1;
        while (capacity < initialCapacity) {
            capacity <<= 1;
        }
        this.loadFactor = loadFactor;
        threshold = (int) (capacity * loadFactor);
        table = new Entry[capacity];
        init();
    }

    public HashMap(int initialCapacity) {
        this(initialCapacity, 0.75f);
    }

    public HashMap() {
        this(16, 0.75f);
    }

    public HashMap(Map<? extends K, ? extends V> m) {
        this(Math.max((int) (m.size() / 0.75f) + 1, 16), 0.75f);
        for (Iterator<? extends Map.Entry<? extends K, ? extends V>> it = m.entrySet().iterator(); it.hasNext();) {
            Map.Entry<? extends K, ? extends V> e = it.next();
            putValue(e.getKey(), e.getValue(), false);
        }
    }

    /** Set-up for subclasses, run by every constructor and by clone. */
    void init() {
    }

    static int hash(Object key) {
        if (key == null) {
            return 0;
        }
        // the table index takes only the low bits: a multiplicative mix moves every bit of the
        // hash code into them, so that codes differing only high up still spread
        int h = key.hashCode() * 0x9E3779B9;
        return h ^ (h >>> 15);
    }

    public int size() {
        return size;
    }

    public boolean isEmpty() {
        return size == 0;
    }

    final Entry<K, V> getEntry(Object key) {
        int hash = hash(key);
        for (Entry<K, V> e = table[hash & (table.length - 1)]; e != null; e = e.next) {
            if (e.hash == hash && Arrays.same(key, e.key)) {
                return e;
            }
        }
        return null;
    }

    public V get(Object key) {
        Entry<K, V> e = getEntry(key);
        if (e == null) {
            return null;
        }
        entryAccessed(e);
        return e.value;
    }

    public boolean containsKey(Object key) {
        return getEntry(key) != null;
    }

    public V put(K key, V value) {
        return putValue(key, value, true);
    }

    /**
     * The work of put, which subclasses may override: copies (the copy constructor, clone) call
     * this instead, and pass evict false so that removeEldestEntry is not consulted.
     */
    final V putValue(K key, V value, boolean evict) {
        int hash = hash(key);
        int index = hash & (table.length - 1);
        for (Entry<K, V> e = table[index]; e != null; e = e.next) {
            if (e.hash == hash && Arrays.same(key, e.key)) {
                V old = e.value;
                e.value = value;
                entryAccessed(e);
                return old;
            }
        }
        modCount++;
        table[index] = newEntry(hash, key, value, table[index]);
        if (size++ >= threshold) {
            resize(2 * table.length);
        }
        if (evict) {
            afterInsertion();
        }
        return null;
    }

    /** Makes a bucket's new head entry; LinkedHashMap also links it into its order. */
    Entry<K, V> newEntry(int hash, K key, V value, Entry<K, V> next) {
        return new Entry<K, V>(hash, key, value, next);
    }

    /** Called for an existing entry read by get or replaced by put. */
    void entryAccessed(Entry<K, V> e) {
    }

    void entryRemoved(Entry<K, V> e) {
    }

    void afterInsertion() {
    }

    void resize(int capacity) {
        Entry<K, V>[] old = table;
        if (old.length == MAXIMUM_CAPACITY) {
            threshold = Integer.MAX_VALUE;
            return;
        }
        Entry<K, V>[] larger = new Entry[capacity];
        for (int i = 0; i < old.length; i++) {
            Entry<K, V> e = old[i];
            while (e != null) {
                Entry<K, V> next = e.next;
                int index = e.hash & (capacity - 1);
                e.next = larger[index];
                larger[index] = e;
                e = next;
            }
        }
        table = larger;
        threshold = (int) (capacity * loadFactor);
    }

    public void putAll(Map<? extends K, ? extends V> m) {
        for (Iterator<? extends Map.Entry<? extends K, ? extends V>> it = m.entrySet().iterator(); it.hasNext();) {
            Map.Entry<? extends K, ? extends V> e = it.next();
            put(e.getKey(), e.getValue());
        }
    }

    public V remove(Object key) {
        Entry<K, V> e = removeEntryForKey(key);
        return e == null ? null : e.value;
    }

    final Entry<K, V> removeEntryForKey(Object key) {
        int hash = hash(key);
        int index = hash & (table.length - 1);
        Entry<K, V> previous = null;
        for (Entry<K, V> e = table[index]; e != null; previous = e, e = e.next) {
            if (e.hash == hash && Arrays.same(key, e.key)) {
                if (previous == null) {
                    table[index] = e.next;
                } else {
                    previous.next = e.next;
                }
                modCount++;
                size--;
                entryRemoved(e);
                return e;
            }
        }
        return null;
    }

    /** Removes the entry when the map holds one equal to the given Map.Entry. */
    final Entry<K, V> removeMapping(Object o) {
        if (!(o instanceof Map.Entry)) {
            return null;
        }
        Map.Entry<?, ?> entry = (Map.Entry<?, ?>) o;
        Entry<K, V> e = getEntry(entry.getKey());
        if (e == null || !Arrays.same(e.value, entry.getValue())) {
            return null;
        }
        return removeEntryForKey(entry.getKey());
    }

    public void clear() {
        modCount++;
        for (int i = 0; i < table.length; i++) {
            table[i] = null;
        }
        size = 0;
        init();
    }

    public boolean containsValue(Object value) {
        for (int i = 0; i < table.length; i++) {
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                if (Arrays.same(value, e.value)) {
                    return true;
                }
            }
        }
        return false;
    }

    public Object clone() {
        HashMap<K, V> copy;
        try {
            copy = (HashMap<K, V>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
        copy.table = new Entry[table.length];
        copy.entrySet = null;
        copy.modCount = 0;
        copy.size = 0;
        copy.init();
        for (Entry<K, V> e = firstInOrder(); e != null; e = nextInOrder(e)) {
            copy.putValue(e.key, e.value, false);
        }
        return copy;
    }

    /** The first entry of the iteration order, or null; with nextInOrder, what iterators walk. */
    Entry<K, V> firstInOrder() {
        return nextInTable(0);
    }

    Entry<K, V> nextInOrder(Entry<K, V> e) {
        return e.next != null ? e.next : nextInTable((e.hash & (table.length - 1)) + 1);
    }

    private Entry<K, V> nextInTable(int index) {
        Entry<K, V>[] t = table;
        while (index < t.length) {
            if (t[index] != null) {
                return t[index];
            }
            index++;
        }
        return null;
    }

    abstract class HashWalker<T> implements Iterator<T> {
        Entry<K, V> next;
        Entry<K, V> current;
        int expectedModCount = modCount;

        HashWalker() {
            next = size == 0 ? null : firstInOrder();
        }

        public final boolean hasNext() {
            return next != null;
        }

        final Entry<K, V> nextEntry() {
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            Entry<K, V> e = next;
            if (e == null) {
                throw new NoSuchElementException();
            }
            next = nextInOrder(e);
            current = e;
            return e;
        }

        public void remove() {
            if (current == null) {
                throw new IllegalStateException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            Object key = current.key;
            current = null;
            removeEntryForKey(key);
            expectedModCount = modCount;
        }
    }

    final class KeyWalker extends HashWalker<K> {
        public K next() {
            return nextEntry().key;
        }
    }

    final class ValueWalker extends HashWalker<V> {
        public V next() {
            return nextEntry().value;
        }
    }

    final class EntryWalker extends HashWalker<Map.Entry<K, V>> {
        public Map.Entry<K, V> next() {
            return nextEntry();
        }
    }

    public Set<K> keySet() {
        if (keySet == null) {
            keySet = new AbstractSet<K>() {
                public Iterator<K> iterator() {
                    return new KeyWalker();
                }

                public int size() {
                    return size;
                }

                public boolean contains(Object o) {
                    return containsKey(o);
                }

                public boolean remove(Object o) {
                    return removeEntryForKey(o) != null;
                }

                public void clear() {
                    HashMap.this.clear();
                }
            };
        }
        return keySet;
    }

    public Collection<V> values() {
        if (values == null) {
            values = new AbstractCollection<V>() {
                public Iterator<V> iterator() {
                    return new ValueWalker();
                }

                public int size() {
                    return size;
                }

                public boolean contains(Object o) {
                    return containsValue(o);
                }

                public void clear() {
                    HashMap.this.clear();
                }
            };
        }
        return values;
    }

    public Set<Map.Entry<K, V>> entrySet() {
        if (entrySet == null) {
            entrySet = new AbstractSet<Map.Entry<K, V>>() {
                public Iterator<Map.Entry<K, V>> iterator() {
                    return new EntryWalker();
                }

                public boolean contains(Object o) {
                    if (!(o instanceof Map.Entry)) {
                        return false;
                    }
                    Map.Entry<?, ?> entry = (Map.Entry<?, ?>) o;
                    Entry<K, V> e = getEntry(entry.getKey());
                    return e != null && e.equals(entry);
                }

                public boolean remove(Object o) {
                    return removeMapping(o) != null;
                }

                public int size() {
                    return size;
                }

                public void clear() {
                    HashMap.this.clear();
                }
            };
        }
        return entrySet;
    }

    // The serialized form: loadFactor and threshold, the bucket count, the size, then each key
    // and its value.
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(table.length);
        s.writeInt(size);
        for (Iterator<Map.Entry<K, V>> it = entrySet().iterator(); it.hasNext();) {
            Map.Entry<K, V> e = it.next();
            s.writeObject(e.getKey());
            s.writeObject(e.getValue());
        }
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        if (!(loadFactor > 0)) throw new java.io.InvalidObjectException("Illegal load factor: " + loadFactor);
        s.readInt();
        int count = s.readInt();
        if (count < 0) throw new java.io.InvalidObjectException("Illegal mappings count: " + count);
        // Neither the count nor the load factor is trusted for the allocation: the table is sized
        // for at most 65536 entries at a load factor within 0.25..4, and grows as entries arrive.
        int wanted = Math.min(count, 1 << 16);
        float sizingFactor = Math.min(Math.max(loadFactor, 0.25f), 4.0f);
        int capacity = 16;
        while (capacity < wanted / sizingFactor + 1 && capacity < MAXIMUM_CAPACITY) capacity <<= 1;
        table = new Entry[capacity];
        threshold = (int) (capacity * loadFactor);
        size = 0;
        init();
        for (int i = 0; i < count; i++) {
            K key = (K) s.readObject();
            V value = (V) s.readObject();
            put(key, value);
        }
    }
}
