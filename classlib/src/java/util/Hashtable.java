/*
 * A synchronized hash table of non-null keys and values, chained by bucket. The VM stores
 * properties with put and reads them with get, both called by name.
 */
package java.util;

public class Hashtable<K, V> implements Cloneable, java.io.Serializable {
    private static final class Entry {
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
    }

    private Entry[] table;
    private int count;
    private int threshold;
    private final float loadFactor;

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

    public synchronized Object clone() {
        Hashtable<K, V> copy = new Hashtable<K, V>(table.length, loadFactor);
        for (int i = 0; i < table.length; i++) {
            for (Entry e = table[i]; e != null; e = e.next) {
                copy.put((K) e.key, (V) e.value);
            }
        }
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
}
