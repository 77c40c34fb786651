/*
 * A hash table split into segments, each a lock over its own table. Writers lock their segment;
 * readers take no lock: a chain's links are final and an entry's value is volatile, so a reader
 * sees a consistent chain from the table it read after the segment's volatile count. Removal
 * copies the entries in front of the removed one; a resize builds a new table. Iterators are
 * weakly consistent (they walk the tables they find and never throw
 * ConcurrentModificationException). Serialized form: segmentMask, segmentShift and the
 * segments (each a ReentrantLock with its loadFactor), then each key and value and two nulls.
 */
package java.util.concurrent;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.util.AbstractCollection;
import java.util.AbstractMap;
import java.util.AbstractSet;
import java.util.Collection;
import java.util.Enumeration;
import java.util.Iterator;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.Set;
import java.util.concurrent.locks.ReentrantLock;

public class ConcurrentHashMap<K, V> extends AbstractMap<K, V> implements ConcurrentMap<K, V>, Serializable {
    private static final long serialVersionUID = 7249069246763182397L;

    static final int DEFAULT_INITIAL_CAPACITY = 16;
    static final float DEFAULT_LOAD_FACTOR = 0.75f;
    static final int DEFAULT_CONCURRENCY_LEVEL = 16;
    static final int MAXIMUM_CAPACITY = 1 << 30;
    static final int MAX_SEGMENTS = 1 << 16;

    final int segmentMask;
    final int segmentShift;
    final Segment<K, V>[] segments;

    transient Set<K> keySet;
    transient Set<Map.Entry<K, V>> entrySet;
    transient Collection<V> values;

    static final class HashEntry<K, V> {
        final K key;
        final int hash;
        volatile V value;
        final HashEntry<K, V> next;

        HashEntry(K key, int hash, HashEntry<K, V> next, V value) {
            this.key = key;
            this.hash = hash;
            this.next = next;
            this.value = value;
        }
    }

    static final class Segment<K, V> extends ReentrantLock implements Serializable {
        private static final long serialVersionUID = 2249069246763182397L;

        transient volatile int count;
        transient int modCount;      // changes of structure, under the lock
        transient int threshold;
        transient volatile HashEntry<K, V>[] table;
        final float loadFactor;

        Segment(int capacity, float loadFactor) {
            this.loadFactor = loadFactor;
            setTable(new HashEntry[capacity]);
        }

        void setTable(HashEntry<K, V>[] t) {
            threshold = (int) (t.length * loadFactor);
            table = t;
        }

        HashEntry<K, V> first(int hash) {
            HashEntry<K, V>[] t = table;
            return t[hash & (t.length - 1)];
        }

        /** A value seen as null belongs to an entry still being published: read it again under the lock. */
        V readLocked(HashEntry<K, V> e) {
            lock();
            try {
                return e.value;
            } finally {
                unlock();
            }
        }

        V get(Object key, int hash) {
            if (count != 0) {
                for (HashEntry<K, V> e = first(hash); e != null; e = e.next) {
                    if (e.hash == hash && key.equals(e.key)) {
                        V v = e.value;
                        return v != null ? v : readLocked(e);
                    }
                }
            }
            return null;
        }

        boolean containsKey(Object key, int hash) {
            if (count != 0) {
                for (HashEntry<K, V> e = first(hash); e != null; e = e.next) {
                    if (e.hash == hash && key.equals(e.key)) {
                        return true;
                    }
                }
            }
            return false;
        }

        boolean containsValue(Object value) {
            if (count != 0) {
                HashEntry<K, V>[] t = table;
                for (int i = 0; i < t.length; i++) {
                    for (HashEntry<K, V> e = t[i]; e != null; e = e.next) {
                        V v = e.value;
                        if (v == null) {
                            v = readLocked(e);
                        }
                        if (value.equals(v)) {
                            return true;
                        }
                    }
                }
            }
            return false;
        }

        V replace(K key, int hash, V oldValue, V newValue, boolean matchOld) {
            lock();
            try {
                for (HashEntry<K, V> e = first(hash); e != null; e = e.next) {
                    if (e.hash == hash && key.equals(e.key)) {
                        V v = e.value;
                        if (matchOld && !oldValue.equals(v)) {
                            return null;
                        }
                        e.value = newValue;
                        return v;
                    }
                }
                return null;
            } finally {
                unlock();
            }
        }

        V put(K key, int hash, V value, boolean onlyIfAbsent) {
            lock();
            try {
                int c = count;
                if (c++ > threshold) {
                    rehash();
                }
                HashEntry<K, V>[] t = table;
                int index = hash & (t.length - 1);
                for (HashEntry<K, V> e = t[index]; e != null; e = e.next) {
                    if (e.hash == hash && key.equals(e.key)) {
                        V old = e.value;
                        if (!onlyIfAbsent) {
                            e.value = value;
                        }
                        return old;
                    }
                }
                modCount++;
                t[index] = new HashEntry<K, V>(key, hash, t[index], value);
                count = c;  // the volatile write that publishes the entry
                return null;
            } finally {
                unlock();
            }
        }

        void rehash() {
            HashEntry<K, V>[] old = table;
            if (old.length >= MAXIMUM_CAPACITY) {
                return;
            }
            HashEntry<K, V>[] t = new HashEntry[old.length << 1];
            int mask = t.length - 1;
            for (int i = 0; i < old.length; i++) {
                for (HashEntry<K, V> e = old[i]; e != null; e = e.next) {
                    int k = e.hash & mask;
                    t[k] = new HashEntry<K, V>(e.key, e.hash, t[k], e.value);
                }
            }
            setTable(t);
        }

        /** Removes the key's entry (only while it maps to value, when value is not null). */
        V remove(Object key, int hash, Object value) {
            lock();
            try {
                HashEntry<K, V>[] t = table;
                int index = hash & (t.length - 1);
                HashEntry<K, V> first = t[index];
                HashEntry<K, V> e = first;
                while (e != null && (e.hash != hash || !key.equals(e.key))) {
                    e = e.next;
                }
                if (e == null) {
                    return null;
                }
                V v = e.value;
                if (value != null && !value.equals(v)) {
                    return null;
                }
                modCount++;
                HashEntry<K, V> rest = e.next;
                for (HashEntry<K, V> p = first; p != e; p = p.next) {
                    rest = new HashEntry<K, V>(p.key, p.hash, rest, p.value);
                }
                t[index] = rest;
                count = count - 1;
                return v;
            } finally {
                unlock();
            }
        }

        void clear() {
            if (count != 0) {
                lock();
                try {
                    HashEntry<K, V>[] t = table;
                    for (int i = 0; i < t.length; i++) {
                        t[i] = null;
                    }
                    modCount++;
                    count = 0;
                } finally {
                    unlock();
                }
            }
        }
    }

    public ConcurrentHashMap(int initialCapacity, float loadFactor, int concurrencyLevel) {
        if (!(loadFactor > 0) || initialCapacity < 0 || concurrencyLevel <= 0) {
            throw new IllegalArgumentException();
        }
        if (concurrencyLevel > MAX_SEGMENTS) {
            concurrencyLevel = MAX_SEGMENTS;
        }
        int shift = 0;
        int n = 1;
        while (n < concurrencyLevel) {
            shift++;
            n <<= 1;
        }
        segmentShift = 32 - shift;
        segmentMask = n - 1;
        segments = new Segment[n];
        if (initialCapacity > MAXIMUM_CAPACITY) {
            initialCapacity = MAXIMUM_CAPACITY;
        }
        int per = initialCapacity / n;
        if (per * n < initialCapacity) {
            per++;
        }
        int capacity = 1;
        while (capacity < per) {
            capacity <<= 1;
        }
        for (int i = 0; i < n; i++) {
            segments[i] = new Segment<K, V>(capacity, loadFactor);
        }
    }

    public ConcurrentHashMap(int initialCapacity, float loadFactor) {
        this(initialCapacity, loadFactor, DEFAULT_CONCURRENCY_LEVEL);
    }

    public ConcurrentHashMap(int initialCapacity) {
        this(initialCapacity, DEFAULT_LOAD_FACTOR, DEFAULT_CONCURRENCY_LEVEL);
    }

    public ConcurrentHashMap() {
        this(DEFAULT_INITIAL_CAPACITY, DEFAULT_LOAD_FACTOR, DEFAULT_CONCURRENCY_LEVEL);
    }

    public ConcurrentHashMap(Map<? extends K, ? extends V> m) {
        this(Math.max((int) (m.size() / DEFAULT_LOAD_FACTOR) + 1, DEFAULT_INITIAL_CAPACITY),
             DEFAULT_LOAD_FACTOR, DEFAULT_CONCURRENCY_LEVEL);
        putAll(m);
    }

    /** Spreads the key's hash code so that both the segment bits (high) and the table bits (low) vary. */
    static int hash(Object key) {
        int h = key.hashCode();
        h += (h << 15) ^ 0xffffcd7d;
        h ^= (h >>> 10);
        h += (h << 3);
        h ^= (h >>> 6);
        h += (h << 2) + (h << 14);
        return h ^ (h >>> 16);
    }

    final Segment<K, V> segmentFor(int hash) {
        return segments[(hash >>> segmentShift) & segmentMask];
    }

    public boolean isEmpty() {
        // Empty when every segment is empty and none changed in between.
        Segment<K, V>[] s = segments;
        int[] mods = new int[s.length];
        int sum = 0;
        for (int i = 0; i < s.length; i++) {
            if (s[i].count != 0) {
                return false;
            }
            sum += mods[i] = s[i].modCount;
        }
        if (sum != 0) {
            for (int i = 0; i < s.length; i++) {
                if (s[i].count != 0 || mods[i] != s[i].modCount) {
                    return false;
                }
            }
        }
        return true;
    }

    public int size() {
        Segment<K, V>[] s = segments;
        for (int tries = 0; tries < 2; tries++) {
            long sum = 0;
            int mods = 0;
            for (int i = 0; i < s.length; i++) {
                sum += s[i].count;
                mods += s[i].modCount;
            }
            long check = 0;
            int mods2 = 0;
            for (int i = 0; i < s.length; i++) {
                check += s[i].count;
                mods2 += s[i].modCount;
            }
            if (check == sum && mods == mods2) {
                return sum > Integer.MAX_VALUE ? Integer.MAX_VALUE : (int) sum;
            }
        }
        // Still changing: count with every segment locked.
        for (int i = 0; i < s.length; i++) {
            s[i].lock();
        }
        long sum = 0;
        try {
            for (int i = 0; i < s.length; i++) {
                sum += s[i].count;
            }
        } finally {
            for (int i = 0; i < s.length; i++) {
                s[i].unlock();
            }
        }
        return sum > Integer.MAX_VALUE ? Integer.MAX_VALUE : (int) sum;
    }

    public V get(Object key) {
        int h = hash(key);
        return segmentFor(h).get(key, h);
    }

    public boolean containsKey(Object key) {
        int h = hash(key);
        return segmentFor(h).containsKey(key, h);
    }

    public boolean containsValue(Object value) {
        if (value == null) {
            throw new NullPointerException();
        }
        for (Segment<K, V> s : segments) {
            if (s.containsValue(value)) {
                return true;
            }
        }
        return false;
    }

    /** The legacy Hashtable form of containsValue. */
    public boolean contains(Object value) {
        return containsValue(value);
    }

    public V put(K key, V value) {
        if (value == null) {
            throw new NullPointerException();
        }
        int h = hash(key);
        return segmentFor(h).put(key, h, value, false);
    }

    public V putIfAbsent(K key, V value) {
        if (value == null) {
            throw new NullPointerException();
        }
        int h = hash(key);
        Segment<K, V> s = segmentFor(h);
        // A key already there answers without the lock, as a get would: the call takes effect
        // at that read.
        V present = s.get(key, h);
        return present != null ? present : s.put(key, h, value, true);
    }

    public void putAll(Map<? extends K, ? extends V> m) {
        for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    public V remove(Object key) {
        int h = hash(key);
        return segmentFor(h).remove(key, h, null);
    }

    public boolean remove(Object key, Object value) {
        int h = hash(key);
        return value != null && segmentFor(h).remove(key, h, value) != null;
    }

    public boolean replace(K key, V oldValue, V newValue) {
        if (oldValue == null || newValue == null) {
            throw new NullPointerException();
        }
        int h = hash(key);
        return segmentFor(h).replace(key, h, oldValue, newValue, true) != null;
    }

    public V replace(K key, V value) {
        if (value == null) {
            throw new NullPointerException();
        }
        int h = hash(key);
        return segmentFor(h).replace(key, h, null, value, false);
    }

    public void clear() {
        for (Segment<K, V> s : segments) {
            s.clear();
        }
    }

    public Set<K> keySet() {
        Set<K> ks = keySet;
        return ks != null ? ks : (keySet = new KeySet());
    }

    public Collection<V> values() {
        Collection<V> vs = values;
        return vs != null ? vs : (values = new Values());
    }

    public Set<Map.Entry<K, V>> entrySet() {
        Set<Map.Entry<K, V>> es = entrySet;
        return es != null ? es : (entrySet = new EntrySet());
    }

    public Enumeration<K> keys() {
        return new KeyIterator();
    }

    public Enumeration<V> elements() {
        return new ValueIterator();
    }

    // ---------------------------------------------------------------- iteration

    /** Walks the segments from the last, each table from its end, each chain in order. */
    abstract class HashIterator {
        int segmentIndex = segments.length - 1;
        int tableIndex = -1;
        HashEntry<K, V>[] table;
        HashEntry<K, V> nextEntry;
        HashEntry<K, V> lastReturned;

        HashIterator() {
            advance();
        }

        final void advance() {
            if (nextEntry != null && (nextEntry = nextEntry.next) != null) {
                return;
            }
            while (tableIndex >= 0) {
                if ((nextEntry = table[tableIndex--]) != null) {
                    return;
                }
            }
            while (segmentIndex >= 0) {
                Segment<K, V> s = segments[segmentIndex--];
                if (s.count != 0) {
                    table = s.table;
                    for (int j = table.length - 1; j >= 0; j--) {
                        if ((nextEntry = table[j]) != null) {
                            tableIndex = j - 1;
                            return;
                        }
                    }
                }
            }
        }

        public boolean hasNext() {
            return nextEntry != null;
        }

        public boolean hasMoreElements() {
            return nextEntry != null;
        }

        HashEntry<K, V> nextEntry() {
            if (nextEntry == null) {
                throw new NoSuchElementException();
            }
            lastReturned = nextEntry;
            advance();
            return lastReturned;
        }

        public void remove() {
            if (lastReturned == null) {
                throw new IllegalStateException();
            }
            ConcurrentHashMap.this.remove(lastReturned.key);
            lastReturned = null;
        }
    }

    final class KeyIterator extends HashIterator implements Iterator<K>, Enumeration<K> {
        public K next() {
            return nextEntry().key;
        }

        public K nextElement() {
            return nextEntry().key;
        }
    }

    final class ValueIterator extends HashIterator implements Iterator<V>, Enumeration<V> {
        public V next() {
            return nextEntry().value;
        }

        public V nextElement() {
            return nextEntry().value;
        }
    }

    /** An entry whose setValue writes through to the map. */
    final class WriteThroughEntry extends AbstractMap.SimpleEntry<K, V> {
        private static final long serialVersionUID = 1L;

        WriteThroughEntry(K k, V v) {
            super(k, v);
        }

        public V setValue(V value) {
            if (value == null) {
                throw new NullPointerException();
            }
            V v = super.setValue(value);
            ConcurrentHashMap.this.put(getKey(), value);
            return v;
        }
    }

    final class EntryIterator extends HashIterator implements Iterator<Map.Entry<K, V>> {
        public Map.Entry<K, V> next() {
            HashEntry<K, V> e = nextEntry();
            return new WriteThroughEntry(e.key, e.value);
        }
    }

    final class KeySet extends AbstractSet<K> {
        public Iterator<K> iterator() {
            return new KeyIterator();
        }

        public int size() {
            return ConcurrentHashMap.this.size();
        }

        public boolean isEmpty() {
            return ConcurrentHashMap.this.isEmpty();
        }

        public boolean contains(Object o) {
            return containsKey(o);
        }

        public boolean remove(Object o) {
            return ConcurrentHashMap.this.remove(o) != null;
        }

        public void clear() {
            ConcurrentHashMap.this.clear();
        }
    }

    final class Values extends AbstractCollection<V> {
        public Iterator<V> iterator() {
            return new ValueIterator();
        }

        public int size() {
            return ConcurrentHashMap.this.size();
        }

        public boolean isEmpty() {
            return ConcurrentHashMap.this.isEmpty();
        }

        public boolean contains(Object o) {
            return containsValue(o);
        }

        public void clear() {
            ConcurrentHashMap.this.clear();
        }
    }

    final class EntrySet extends AbstractSet<Map.Entry<K, V>> {
        public Iterator<Map.Entry<K, V>> iterator() {
            return new EntryIterator();
        }

        public boolean contains(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            V v = ConcurrentHashMap.this.get(e.getKey());
            return v != null && v.equals(e.getValue());
        }

        public boolean remove(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return ConcurrentHashMap.this.remove(e.getKey(), e.getValue());
        }

        public int size() {
            return ConcurrentHashMap.this.size();
        }

        public boolean isEmpty() {
            return ConcurrentHashMap.this.isEmpty();
        }

        public void clear() {
            ConcurrentHashMap.this.clear();
        }
    }

    // ---------------------------------------------------------------- serialization

    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        for (Segment<K, V> s : segments) {
            s.lock();
            try {
                HashEntry<K, V>[] t = s.table;
                for (int i = 0; i < t.length; i++) {
                    for (HashEntry<K, V> e = t[i]; e != null; e = e.next) {
                        out.writeObject(e.key);
                        out.writeObject(e.value);
                    }
                }
            } finally {
                s.unlock();
            }
        }
        out.writeObject(null);
        out.writeObject(null);
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        for (Segment<K, V> s : segments) {
            s.setTable(new HashEntry[1]);
        }
        for (;;) {
            K key = (K) in.readObject();
            V value = (V) in.readObject();
            if (key == null) {
                break;
            }
            put(key, value);
        }
    }
}
