/*
 * A map that compares keys (and, in containsValue and the entry set, values) by reference
 * and hashes them by System.identityHashCode: chained entries in a power-of-two table.
 * The null key is allowed. Iterators are fail-fast.
 */
package java.util;

public class IdentityHashMap<K, V> extends AbstractMap<K, V> implements Map<K, V>, java.io.Serializable, Cloneable {
    private static final long serialVersionUID = 8188218128353913216L;

    /** The serial form: the size as a field, then the size again and each key and value as data. */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("size", Integer.TYPE)
    };

    private static final int DEFAULT_EXPECTED = 21;

    private static final class Entry<K, V> implements Map.Entry<K, V> {
        final K key;
        V value;
        final int hash;
        Entry<K, V> next;

        Entry(K key, V value, int hash, Entry<K, V> next) {
            this.key = key;
            this.value = value;
            this.hash = hash;
            this.next = next;
        }

        public K getKey() {
            return key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V value) {
            V old = this.value;
            this.value = value;
            return old;
        }

        /** Another entry of the same key object and value object. */
        public boolean equals(Object o) {
            if (!(o instanceof Map.Entry<?, ?>)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return e.getKey() == key && e.getValue() == value;
        }

        public int hashCode() {
            return System.identityHashCode(key) ^ System.identityHashCode(value);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private transient Entry<K, V>[] table;
    private transient int size;
    private transient int modCount;
    private transient Set<Map.Entry<K, V>> entrySet;

    public IdentityHashMap() {
        this(DEFAULT_EXPECTED);
    }

    public IdentityHashMap(int expectedMaxSize) {
        if (expectedMaxSize < 0) {
            throw new IllegalArgumentException("expectedMaxSize is negative: " + expectedMaxSize);
        }
        int capacity = 4;
        while (capacity < expectedMaxSize && capacity < (1 << 29)) {
            capacity <<= 1;
        }
        table = new Entry[capacity];
    }

    public IdentityHashMap(Map<? extends K, ? extends V> m) {
        this(m.size() + 1);
        putAll(m);
    }

    private static int hash(Object key) {
        int h = System.identityHashCode(key);
        return h ^ (h >>> 16);
    }

    private Entry<K, V> find(Object key) {
        int h = hash(key);
        for (Entry<K, V> e = table[h & (table.length - 1)]; e != null; e = e.next) {
            if (e.key == key) {
                return e;
            }
        }
        return null;
    }

    public int size() {
        return size;
    }

    public boolean isEmpty() {
        return size == 0;
    }

    public V get(Object key) {
        Entry<K, V> e = find(key);
        return e == null ? null : e.value;
    }

    public boolean containsKey(Object key) {
        return find(key) != null;
    }

    public boolean containsValue(Object value) {
        for (int i = 0; i < table.length; i++) {
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                if (e.value == value) {
                    return true;
                }
            }
        }
        return false;
    }

    public V put(K key, V value) {
        Entry<K, V> e = find(key);
        if (e != null) {
            return e.setValue(value);
        }
        modCount++;
        if (size + 1 > table.length - (table.length >> 2)) {
            resize(table.length * 2);
        }
        int h = hash(key);
        int index = h & (table.length - 1);
        table[index] = new Entry<K, V>(key, value, h, table[index]);
        size++;
        return null;
    }

    private void resize(int capacity) {
        Entry<K, V>[] old = table;
        Entry<K, V>[] grown = new Entry[capacity];
        for (int i = 0; i < old.length; i++) {
            Entry<K, V> e = old[i];
            while (e != null) {
                Entry<K, V> next = e.next;
                int index = e.hash & (capacity - 1);
                e.next = grown[index];
                grown[index] = e;
                e = next;
            }
        }
        table = grown;
    }

    public V remove(Object key) {
        Entry<K, V> e = unlink(key);
        return e == null ? null : e.value;
    }

    private Entry<K, V> unlink(Object key) {
        int index = hash(key) & (table.length - 1);
        Entry<K, V> previous = null;
        for (Entry<K, V> e = table[index]; e != null; previous = e, e = e.next) {
            if (e.key == key) {
                if (previous == null) {
                    table[index] = e.next;
                } else {
                    previous.next = e.next;
                }
                size--;
                modCount++;
                return e;
            }
        }
        return null;
    }

    public void clear() {
        modCount++;
        Arrays.fill(table, null);
        size = 0;
    }

    /** Equal to another IdentityHashMap holding the same key objects mapped to the same value objects. */
    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (o instanceof IdentityHashMap<?, ?>) {
            IdentityHashMap<?, ?> other = (IdentityHashMap<?, ?>) o;
            if (other.size != size) {
                return false;
            }
            for (int i = 0; i < table.length; i++) {
                for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                    Entry<?, ?> match = other.find(e.key);
                    if (match == null || match.value != e.value) {
                        return false;
                    }
                }
            }
            return true;
        }
        return super.equals(o);
    }

    public int hashCode() {
        int h = 0;
        for (int i = 0; i < table.length; i++) {
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                h += e.hashCode();
            }
        }
        return h;
    }

    /** A copy of the same class whose chains are copied entry by entry (put is not called). */
    public Object clone() {
        IdentityHashMap<K, V> copy;
        try {
            copy = (IdentityHashMap<K, V>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
        copy.table = new Entry[table.length];
        for (int i = 0; i < table.length; i++) {
            Entry<K, V> last = null;
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                Entry<K, V> added = new Entry<K, V>(e.key, e.value, e.hash, null);
                if (last == null) {
                    copy.table[i] = added;
                } else {
                    last.next = added;
                }
                last = added;
            }
        }
        copy.modCount = 0;
        copy.entrySet = null;
        return copy;
    }

    private abstract class Walker<T> implements Iterator<T> {
        private int index;
        private Entry<K, V> next;
        private Entry<K, V> last;
        private int expectedModCount = modCount;

        Walker() {
            advance();
        }

        private void advance() {
            while (next == null && index < table.length) {
                next = table[index++];
            }
        }

        public boolean hasNext() {
            return next != null;
        }

        Entry<K, V> nextEntry() {
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            if (next == null) {
                throw new NoSuchElementException();
            }
            last = next;
            next = next.next;
            advance();
            return last;
        }

        public void remove() {
            if (last == null) {
                throw new IllegalStateException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            unlink(last.key);
            last = null;
            expectedModCount = modCount;
        }
    }

    public Set<Map.Entry<K, V>> entrySet() {
        if (entrySet == null) {
            entrySet = new AbstractSet<Map.Entry<K, V>>() {
                public Iterator<Map.Entry<K, V>> iterator() {
                    return new Walker<Map.Entry<K, V>>() {
                        public Map.Entry<K, V> next() {
                            return nextEntry();
                        }
                    };
                }

                public int size() {
                    return size;
                }

                public boolean contains(Object o) {
                    if (!(o instanceof Map.Entry<?, ?>)) {
                        return false;
                    }
                    Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
                    Entry<K, V> mine = find(e.getKey());
                    return mine != null && mine.value == e.getValue();
                }

                public boolean remove(Object o) {
                    if (!contains(o)) {
                        return false;
                    }
                    unlink(((Map.Entry<?, ?>) o).getKey());
                    return true;
                }

                public void clear() {
                    IdentityHashMap.this.clear();
                }
            };
        }
        return entrySet;
    }

    public Set<K> keySet() {
        return new AbstractSet<K>() {
            public Iterator<K> iterator() {
                return new Walker<K>() {
                    public K next() {
                        return nextEntry().key;
                    }
                };
            }

            public int size() {
                return size;
            }

            public boolean contains(Object o) {
                return containsKey(o);
            }

            public boolean remove(Object o) {
                return unlink(o) != null;
            }

            public void clear() {
                IdentityHashMap.this.clear();
            }
        };
    }

    public Collection<V> values() {
        return new AbstractCollection<V>() {
            public Iterator<V> iterator() {
                return new Walker<V>() {
                    public V next() {
                        return nextEntry().value;
                    }
                };
            }

            public int size() {
                return size;
            }

            public boolean contains(Object o) {
                return containsValue(o);
            }

            public void clear() {
                IdentityHashMap.this.clear();
            }
        };
    }

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField fields = s.putFields();
        fields.put("size", size);
        s.writeFields();
        s.writeInt(size);
        for (Iterator<Map.Entry<K, V>> it = entrySet().iterator(); it.hasNext();) {
            Map.Entry<K, V> e = it.next();
            s.writeObject(e.getKey());
            s.writeObject(e.getValue());
        }
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.readFields();
        int count = s.readInt();
        if (count < 0) {
            throw new java.io.InvalidObjectException("Illegal mappings count: " + count);
        }
        table = new Entry[64];
        size = 0;
        for (int i = 0; i < count; i++) {
            K key = (K) s.readObject();
            V value = (V) s.readObject();
            put(key, value);
        }
    }
}
