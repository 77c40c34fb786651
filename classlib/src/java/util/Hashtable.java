/*
 * A synchronized hash table of non-null keys and values, chained by bucket. The VM stores
 * properties with put and reads them with get, both called by name. keys() and elements() walk
 * a copy; the Map views' iterators walk the table and fail fast.
 */
package java.util;

public class Hashtable<K, V> extends Dictionary<K, V> implements Map<K, V>, Cloneable, java.io.Serializable {
    private static final class Entry implements Map.Entry {
        final Object key;
        final int hash;
        Object value;
        Entry next;

        Entry(Object key, int hash, Object value, Entry next) {
            this.key = key;
            this.hash = hash;
            this.value = value;
            this.next = next;
        }

        public Object getKey() {
            return key;
        }

        public Object getValue() {
            return value;
        }

        public Object setValue(Object newValue) {
            if (newValue == null) {
                throw new NullPointerException();
            }
            Object old = value;
            value = newValue;
            return old;
        }

        public boolean equals(Object o) {
            return AbstractMap.entryEquals(key, value, o);
        }

        public int hashCode() {
            return key.hashCode() ^ value.hashCode();
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private static final long serialVersionUID = 1421746759512286392L;

    // The serial fields are threshold and loadFactor; the entries follow as serial data.
    private transient Entry[] table;
    private transient int count;
    private int threshold;
    private final float loadFactor;
    private transient int modCount;
    private transient Set<K> keySet;
    private transient Set<Map.Entry<K, V>> entrySet;
    private transient Collection<V> values;

    public Hashtable() {
        this(11, 0.75f);
    }

    public Hashtable(int initialCapacity) {
        this(initialCapacity, 0.75f);
    }

    public Hashtable(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal Capacity: " + initialCapacity);
        }
        if (!(loadFactor > 0)) {
            throw new IllegalArgumentException("Illegal Load factor");
        }
        if (initialCapacity == 0) {
            initialCapacity = 1;
        }
        this.loadFactor = loadFactor;
        table = new Entry[initialCapacity];
        threshold = (int) (initialCapacity * loadFactor);
    }

    public Hashtable(Map<? extends K, ? extends V> t) {
        this(Math.max(2 * t.size(), 11), 0.75f);
        putAll(t);
    }

    private int indexFor(int hash, int length) {
        return (hash & 0x7FFFFFFF) % length;
    }

    public synchronized int size() {
        return count;
    }

    public synchronized boolean isEmpty() {
        return count == 0;
    }

    public synchronized V get(Object key) {
        int hash = key.hashCode();
        for (Entry e = table[indexFor(hash, table.length)]; e != null; e = e.next) {
            if (e.hash == hash && e.key.equals(key)) {
                return (V) e.value;
            }
        }
        return null;
    }

    public synchronized boolean containsKey(Object key) {
        int hash = key.hashCode();
        for (Entry e = table[indexFor(hash, table.length)]; e != null; e = e.next) {
            if (e.hash == hash && e.key.equals(key)) {
                return true;
            }
        }
        return false;
    }

    public boolean containsValue(Object value) {
        return contains(value);
    }

    public synchronized boolean contains(Object value) {
        if (value == null) {
            throw new NullPointerException();
        }
        for (int i = 0; i < table.length; i++) {
            for (Entry e = table[i]; e != null; e = e.next) {
                if (e.value.equals(value)) {
                    return true;
                }
            }
        }
        return false;
    }

    public synchronized V put(K key, V value) {
        if (value == null) {
            throw new NullPointerException();
        }
        int hash = key.hashCode();
        int index = indexFor(hash, table.length);
        for (Entry e = table[index]; e != null; e = e.next) {
            if (e.hash == hash && e.key.equals(key)) {
                Object old = e.value;
                e.value = value;
                return (V) old;
            }
        }
        if (count >= threshold) {
            rehash();
            index = indexFor(hash, table.length);
        }
        table[index] = new Entry(key, hash, value, table[index]);
        count++;
        modCount++;
        return null;
    }

    public synchronized V remove(Object key) {
        int hash = key.hashCode();
        int index = indexFor(hash, table.length);
        Entry previous = null;
        for (Entry e = table[index]; e != null; previous = e, e = e.next) {
            if (e.hash == hash && e.key.equals(key)) {
                if (previous == null) {
                    table[index] = e.next;
                } else {
                    previous.next = e.next;
                }
                count--;
                modCount++;
                return (V) e.value;
            }
        }
        return null;
    }

    public synchronized void clear() {
        for (int i = 0; i < table.length; i++) {
            table[i] = null;
        }
        count = 0;
        modCount++;
    }

    public synchronized void putAll(Map<? extends K, ? extends V> m) {
        for (Iterator<? extends Map.Entry<? extends K, ? extends V>> it = m.entrySet().iterator(); it.hasNext();) {
            Map.Entry<? extends K, ? extends V> e = it.next();
            put(e.getKey(), e.getValue());
        }
    }

    protected void rehash() {
        Entry[] old = table;
        Entry[] larger = new Entry[old.length * 2 + 1];
        for (int i = 0; i < old.length; i++) {
            Entry e = old[i];
            while (e != null) {
                Entry next = e.next;
                int index = indexFor(e.hash, larger.length);
                e.next = larger[index];
                larger[index] = e;
                e = next;
            }
        }
        table = larger;
        threshold = (int) (larger.length * loadFactor);
    }

    public synchronized Enumeration<K> keys() {
        return new Walker<K>(snapshot(true));
    }

    public synchronized Enumeration<V> elements() {
        return new Walker<V>(snapshot(false));
    }

    private Object[] snapshot(boolean keys) {
        Object[] items = new Object[count];
        int n = 0;
        for (int i = 0; i < table.length; i++) {
            for (Entry e = table[i]; e != null; e = e.next) {
                items[n++] = keys ? e.key : e.value;
            }
        }
        return items;
    }

    /** Walks a copy, so changes to the table during the walk do not disturb it. */
    private static final class Walker<T> implements Enumeration<T> {
        private final Object[] items;
        private int next;

        Walker(Object[] items) {
            this.items = items;
        }

        public boolean hasMoreElements() {
            return next < items.length;
        }

        public T nextElement() {
            if (next >= items.length) {
                throw new NoSuchElementException("Hashtable Enumerator");
            }
            return (T) items[next++];
        }
    }

    /** Walks the table's entries; kind 0 gives keys, 1 values, 2 the entries. */
    private final class TableWalker implements Iterator {
        private final int kind;
        private int index;
        private Entry next;
        private Entry lastReturned;
        private int expectedModCount = modCount;

        TableWalker(int kind) {
            this.kind = kind;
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

        public Object next() {
            synchronized (Hashtable.this) {
                if (modCount != expectedModCount) {
                    throw new ConcurrentModificationException();
                }
                if (next == null) {
                    throw new NoSuchElementException("Hashtable Enumerator");
                }
                lastReturned = next;
                next = next.next;
                advance();
                return kind == 0 ? lastReturned.key : kind == 1 ? lastReturned.value : lastReturned;
            }
        }

        public void remove() {
            synchronized (Hashtable.this) {
                if (lastReturned == null) {
                    throw new IllegalStateException("Hashtable Enumerator");
                }
                if (modCount != expectedModCount) {
                    throw new ConcurrentModificationException();
                }
                Hashtable.this.remove(lastReturned.key);
                expectedModCount = modCount;
                lastReturned = null;
            }
        }
    }

    public Set<K> keySet() {
        if (keySet == null) {
            keySet = Collections.synchronizedSet(new AbstractSet<K>() {
                public Iterator<K> iterator() {
                    return new TableWalker(0);
                }

                public int size() {
                    return count;
                }

                public boolean contains(Object o) {
                    return containsKey(o);
                }

                public boolean remove(Object o) {
                    return Hashtable.this.remove(o) != null;
                }

                public void clear() {
                    Hashtable.this.clear();
                }
            });
        }
        return keySet;
    }

    public Collection<V> values() {
        if (values == null) {
            values = Collections.synchronizedCollection(new AbstractCollection<V>() {
                public Iterator<V> iterator() {
                    return new TableWalker(1);
                }

                public int size() {
                    return count;
                }

                public boolean contains(Object o) {
                    return containsValue(o);
                }

                public void clear() {
                    Hashtable.this.clear();
                }
            });
        }
        return values;
    }

    public Set<Map.Entry<K, V>> entrySet() {
        if (entrySet == null) {
            entrySet = Collections.synchronizedSet(new AbstractSet<Map.Entry<K, V>>() {
                public Iterator<Map.Entry<K, V>> iterator() {
                    return new TableWalker(2);
                }

                public int size() {
                    return count;
                }

                public boolean contains(Object o) {
                    if (!(o instanceof Map.Entry)) {
                        return false;
                    }
                    Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
                    Object key = e.getKey();
                    return key != null && containsKey(key) && get(key).equals(e.getValue());
                }

                public boolean remove(Object o) {
                    if (!contains(o)) {
                        return false;
                    }
                    Hashtable.this.remove(((Map.Entry<?, ?>) o).getKey());
                    return true;
                }

                public void clear() {
                    Hashtable.this.clear();
                }
            });
        }
        return entrySet;
    }

    public synchronized boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof Map)) {
            return false;
        }
        Map<?, ?> other = (Map<?, ?>) o;
        if (other.size() != count) {
            return false;
        }
        for (int i = 0; i < table.length; i++) {
            for (Entry e = table[i]; e != null; e = e.next) {
                if (!e.value.equals(other.get(e.key))) {
                    return false;
                }
            }
        }
        return true;
    }

    public synchronized int hashCode() {
        int hash = 0;
        for (int i = 0; i < table.length; i++) {
            for (Entry e = table[i]; e != null; e = e.next) {
                hash += e.hashCode();
            }
        }
        return hash;
    }

    /** A copy of the same class whose chains are copied entry by entry (put is not called). */
    public synchronized Object clone() {
        Hashtable<K, V> copy;
        try {
            copy = (Hashtable<K, V>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
        copy.table = new Entry[table.length];
        for (int i = 0; i < table.length; i++) {
            Entry last = null;
            for (Entry e = table[i]; e != null; e = e.next) {
                Entry added = new Entry(e.key, e.hash, e.value, null);
                if (last == null) {
                    copy.table[i] = added;
                } else {
                    last.next = added;
                }
                last = added;
            }
        }
        copy.modCount = 0;
        copy.keySet = null;
        copy.entrySet = null;
        copy.values = null;
        return copy;
    }

    public synchronized String toString() {
        StringBuilder text = new StringBuilder("{");
        boolean first = true;
        for (int i = 0; i < table.length; i++) {
            for (Entry e = table[i]; e != null; e = e.next) {
                if (!first) {
                    text.append(", ");
                }
                first = false;
                text.append(e.key == this ? "(this Map)" : e.key).append('=')
                        .append(e.value == this ? "(this Map)" : e.value);
            }
        }
        return text.append('}').toString();
    }

    /** The serial data: the table's length, the number of entries, then each key and value. */
    private synchronized void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(table.length);
        s.writeInt(count);
        for (int i = table.length - 1; i >= 0; i--) {
            for (Entry e = table[i]; e != null; e = e.next) {
                s.writeObject(e.key);
                s.writeObject(e.value);
            }
        }
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        if (!(loadFactor > 0)) {
            throw new java.io.InvalidObjectException("Illegal Load factor: " + loadFactor);
        }
        int length = s.readInt();
        int elements = s.readInt();
        if (elements < 0) {
            throw new java.io.InvalidObjectException("Illegal number of entries: " + elements);
        }
        // neither number is trusted for the allocation: the table grows as entries arrive
        int capacity = (int) Math.min((long) (elements / loadFactor) + 3, 1 << 16);
        capacity = Math.max(capacity, Math.min(Math.max(length, 1), 1 << 16));
        table = new Entry[capacity];
        threshold = (int) Math.min(capacity * loadFactor, Integer.MAX_VALUE);
        count = 0;
        for (int i = 0; i < elements; i++) {
            K key = (K) s.readObject();
            V value = (V) s.readObject();
            if (key == null || value == null) {
                throw new java.io.StreamCorruptedException("null key or value");
            }
            put(key, value);
        }
    }
}
