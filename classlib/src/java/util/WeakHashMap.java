/*
 * A hash map whose keys are held through weak references: once the collector clears a key's
 * reference and enqueues it, the entry leaves the map at the next operation (expunge). The
 * null key stands in the table as NULL_KEY, held strongly. Every step of an iterator holds
 * the next key strongly, so an entry it has announced by hasNext stays until next returns it.
 */
package java.util;

import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;

public class WeakHashMap<K, V> extends AbstractMap<K, V> implements Map<K, V> {
    private static final Object NULL_KEY = new Object();
    private static final int DEFAULT_CAPACITY = 16;

    private static final class Entry<K, V> extends WeakReference<Object> implements Map.Entry<K, V> {
        V value;
        final int hash;
        Entry<K, V> next;

        Entry(Object key, V value, int hash, Entry<K, V> next, ReferenceQueue<Object> queue) {
            super(key, queue);
            this.value = value;
            this.hash = hash;
            this.next = next;
        }

        public K getKey() {
            Object key = get();
            return key == NULL_KEY ? null : (K) key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V value) {
            V old = this.value;
            this.value = value;
            return old;
        }

        public boolean equals(Object o) {
            return entryEquals(getKey(), value, o);
        }

        public int hashCode() {
            return entryHash(getKey(), value);
        }

        public String toString() {
            return getKey() + "=" + value;
        }
    }

    private Entry<K, V>[] table;
    private int size;
    private int threshold;
    private final float loadFactor;
    private int modCount;
    private final ReferenceQueue<Object> queue = new ReferenceQueue<Object>();
    private Set<Map.Entry<K, V>> entrySet;

    public WeakHashMap(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal Initial Capacity: " + initialCapacity);
        }
        if (loadFactor <= 0 || loadFactor != loadFactor) {
            throw new IllegalArgumentException("Illegal Load factor: " + loadFactor);
        }
        int capacity = 1;
        while (capacity < initialCapacity && capacity < (1 << 30)) {
            capacity <<= 1;
        }
        table = new Entry[capacity];
        this.loadFactor = loadFactor;
        threshold = (int) (capacity * loadFactor);
    }

    public WeakHashMap(int initialCapacity) {
        this(initialCapacity, 0.75f);
    }

    public WeakHashMap() {
        this(DEFAULT_CAPACITY, 0.75f);
    }

    public WeakHashMap(Map<? extends K, ? extends V> m) {
        this(Math.max((int) (m.size() / 0.75f) + 1, DEFAULT_CAPACITY), 0.75f);
        putAll(m);
    }

    private static Object maskNull(Object key) {
        return key == null ? NULL_KEY : key;
    }

    private static int hash(Object key) {
        int h = key.hashCode();
        return h ^ (h >>> 16) ^ (h >>> 7);
    }

    /** Unlinks every entry whose key the collector has cleared. */
    private void expunge() {
        for (Object cleared; (cleared = queue.poll()) != null;) {
            Entry<K, V> dead = (Entry<K, V>) cleared;
            int index = dead.hash & (table.length - 1);
            Entry<K, V> previous = null;
            for (Entry<K, V> e = table[index]; e != null; previous = e, e = e.next) {
                if (e == dead) {
                    if (previous == null) {
                        table[index] = e.next;
                    } else {
                        previous.next = e.next;
                    }
                    e.value = null;
                    size--;
                    break;
                }
            }
        }
    }

    private Entry<K, V> find(Object key) {
        Object k = maskNull(key);
        int h = hash(k);
        for (Entry<K, V> e = table[h & (table.length - 1)]; e != null; e = e.next) {
            if (e.hash == h) {
                Object mine = e.get();
                if (mine == k || (mine != null && k.equals(mine))) {
                    return e;
                }
            }
        }
        return null;
    }

    public int size() {
        if (size == 0) {
            return 0;
        }
        expunge();
        return size;
    }

    public boolean isEmpty() {
        return size() == 0;
    }

    public V get(Object key) {
        expunge();
        Entry<K, V> e = find(key);
        return e == null ? null : e.value;
    }

    public boolean containsKey(Object key) {
        expunge();
        return find(key) != null;
    }

    public boolean containsValue(Object value) {
        expunge();
        for (int i = 0; i < table.length; i++) {
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                if (e.get() != null && (value == null ? e.value == null : value.equals(e.value))) {
                    return true;
                }
            }
        }
        return false;
    }

    public V put(K key, V value) {
        expunge();
        Entry<K, V> e = find(key);
        if (e != null) {
            return e.setValue(value);
        }
        modCount++;
        Object k = maskNull(key);
        int h = hash(k);
        int index = h & (table.length - 1);
        table[index] = new Entry<K, V>(k, value, h, table[index], queue);
        if (++size >= threshold && table.length < (1 << 30)) {
            resize(table.length * 2);
        }
        return null;
    }

    private void resize(int capacity) {
        Entry<K, V>[] old = table;
        Entry<K, V>[] grown = new Entry[capacity];
        for (int i = 0; i < old.length; i++) {
            Entry<K, V> e = old[i];
            while (e != null) {
                Entry<K, V> next = e.next;
                if (e.get() == null) {
                    e.value = null;  // cleared: drop it now; its queued reference finds nothing
                    size--;
                } else {
                    int index = e.hash & (capacity - 1);
                    e.next = grown[index];
                    grown[index] = e;
                }
                e = next;
            }
        }
        table = grown;
        threshold = (int) (capacity * loadFactor);
    }

    public V remove(Object key) {
        expunge();
        Object k = maskNull(key);
        int h = hash(k);
        int index = h & (table.length - 1);
        Entry<K, V> previous = null;
        for (Entry<K, V> e = table[index]; e != null; previous = e, e = e.next) {
            Object mine = e.get();
            if (e.hash == h && (mine == k || (mine != null && k.equals(mine)))) {
                if (previous == null) {
                    table[index] = e.next;
                } else {
                    previous.next = e.next;
                }
                modCount++;
                size--;
                return e.value;
            }
        }
        return null;
    }

    public void clear() {
        while (queue.poll() != null) {
        }
        modCount++;
        Arrays.fill(table, null);
        size = 0;
        while (queue.poll() != null) {
        }
    }

    public Set<Map.Entry<K, V>> entrySet() {
        if (entrySet == null) {
            entrySet = new AbstractSet<Map.Entry<K, V>>() {
                public Iterator<Map.Entry<K, V>> iterator() {
                    return new Walker();
                }

                public int size() {
                    return WeakHashMap.this.size();
                }

                public void clear() {
                    WeakHashMap.this.clear();
                }
            };
        }
        return entrySet;
    }

    private final class Walker implements Iterator<Map.Entry<K, V>> {
        private int index;
        private Entry<K, V> next;
        private Object nextKey;  // holds next's key strongly
        private Entry<K, V> last;
        private Object lastKey;  // holds last's key strongly until the next step
        private int expectedModCount = modCount;

        public boolean hasNext() {
            while (nextKey == null) {
                if (next == null) {
                    if (index >= table.length) {
                        return false;
                    }
                    next = table[index++];
                    continue;
                }
                nextKey = next.get();
                if (nextKey == null) {
                    next = next.next;
                }
            }
            return true;
        }

        public Map.Entry<K, V> next() {
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            last = next;
            lastKey = nextKey;
            next = next.next;
            nextKey = null;
            return last;
        }

        public void remove() {
            if (last == null) {
                throw new IllegalStateException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            WeakHashMap.this.remove(lastKey == NULL_KEY ? null : lastKey);
            last = null;
            lastKey = null;
            expectedModCount = modCount;
        }
    }
}
