/*
 * A sorted concurrent map. The entries live in a red-black tree guarded by one monitor; every
 * operation is atomic under it. Views (sub-, head-, tail- and descending maps, key and entry
 * sets, values) are ranges over the same tree and take the same monitor. Iterators walk a
 * snapshot taken when they are made, so they never throw ConcurrentModificationException;
 * their remove takes the key out of the map. Entries handed out are immutable snapshots.
 * Null keys and values are refused. Serialized form: the comparator field, then each key
 * and value in order and a null.
 */
package java.util.concurrent;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.AbstractCollection;
import java.util.AbstractMap;
import java.util.AbstractSet;
import java.util.Collection;
import java.util.Comparator;
import java.util.Iterator;
import java.util.Map;
import java.util.NavigableMap;
import java.util.NavigableSet;
import java.util.NoSuchElementException;
import java.util.Set;
import java.util.SortedMap;
import java.util.SortedSet;
import java.util.TreeMap;

public class ConcurrentSkipListMap<K, V> extends AbstractMap<K, V>
        implements ConcurrentNavigableMap<K, V>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = -8627078645895051609L;

    private final Comparator<? super K> comparator;
    private transient TreeMap<K, V> tree;
    private transient Object lock;
    private transient View<K, V> all;

    public ConcurrentSkipListMap() {
        this((Comparator<? super K>) null);
    }

    public ConcurrentSkipListMap(Comparator<? super K> comparator) {
        this.comparator = comparator;
        init();
    }

    public ConcurrentSkipListMap(Map<? extends K, ? extends V> m) {
        this((Comparator<? super K>) null);
        putAll(m);
    }

    public ConcurrentSkipListMap(SortedMap<K, ? extends V> m) {
        this(m.comparator());
        putAll(m);
    }

    private void init() {
        tree = new TreeMap<K, V>(comparator);
        lock = new Object();
        all = new View<K, V>(this, false, null, false, false, null, false, false);
    }

    public ConcurrentSkipListMap<K, V> clone() {
        ConcurrentSkipListMap<K, V> c = new ConcurrentSkipListMap<K, V>(comparator);
        synchronized (lock) {
            c.tree.putAll(tree);
        }
        return c;
    }

    public boolean containsKey(Object key) {
        return all.containsKey(key);
    }

    public V get(Object key) {
        return all.get(key);
    }

    public V put(K key, V value) {
        return all.put(key, value);
    }

    public V remove(Object key) {
        return all.remove(key);
    }

    public boolean containsValue(Object value) {
        return all.containsValue(value);
    }

    public int size() {
        return all.size();
    }

    public boolean isEmpty() {
        return all.isEmpty();
    }

    public void clear() {
        synchronized (lock) {
            tree.clear();
        }
    }

    public NavigableSet<K> keySet() {
        return all.keySet();
    }

    public NavigableSet<K> navigableKeySet() {
        return all.navigableKeySet();
    }

    public Collection<V> values() {
        return all.values();
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return all.entrySet();
    }

    public ConcurrentNavigableMap<K, V> descendingMap() {
        return all.descendingMap();
    }

    public NavigableSet<K> descendingKeySet() {
        return all.descendingKeySet();
    }

    public V putIfAbsent(K key, V value) {
        return all.putIfAbsent(key, value);
    }

    public boolean remove(Object key, Object value) {
        return all.remove(key, value);
    }

    public boolean replace(K key, V oldValue, V newValue) {
        return all.replace(key, oldValue, newValue);
    }

    public V replace(K key, V value) {
        return all.replace(key, value);
    }

    public Comparator<? super K> comparator() {
        return comparator;
    }

    public K firstKey() {
        return all.firstKey();
    }

    public K lastKey() {
        return all.lastKey();
    }

    public ConcurrentNavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
        return all.subMap(fromKey, fromInclusive, toKey, toInclusive);
    }

    public ConcurrentNavigableMap<K, V> headMap(K toKey, boolean inclusive) {
        return all.headMap(toKey, inclusive);
    }

    public ConcurrentNavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
        return all.tailMap(fromKey, inclusive);
    }

    public ConcurrentNavigableMap<K, V> subMap(K fromKey, K toKey) {
        return all.subMap(fromKey, toKey);
    }

    public ConcurrentNavigableMap<K, V> headMap(K toKey) {
        return all.headMap(toKey);
    }

    public ConcurrentNavigableMap<K, V> tailMap(K fromKey) {
        return all.tailMap(fromKey);
    }

    public Map.Entry<K, V> lowerEntry(K key) {
        return all.lowerEntry(key);
    }

    public K lowerKey(K key) {
        return all.lowerKey(key);
    }

    public Map.Entry<K, V> floorEntry(K key) {
        return all.floorEntry(key);
    }

    public K floorKey(K key) {
        return all.floorKey(key);
    }

    public Map.Entry<K, V> ceilingEntry(K key) {
        return all.ceilingEntry(key);
    }

    public K ceilingKey(K key) {
        return all.ceilingKey(key);
    }

    public Map.Entry<K, V> higherEntry(K key) {
        return all.higherEntry(key);
    }

    public K higherKey(K key) {
        return all.higherKey(key);
    }

    public Map.Entry<K, V> firstEntry() {
        return all.firstEntry();
    }

    public Map.Entry<K, V> lastEntry() {
        return all.lastEntry();
    }

    public Map.Entry<K, V> pollFirstEntry() {
        return all.pollFirstEntry();
    }

    public Map.Entry<K, V> pollLastEntry() {
        return all.pollLastEntry();
    }

    private void writeObject(ObjectOutputStream s) throws IOException {
        s.defaultWriteObject();
        synchronized (lock) {
            for (Map.Entry<K, V> e : tree.entrySet()) {
                s.writeObject(e.getKey());
                s.writeObject(e.getValue());
            }
        }
        s.writeObject(null);
    }

    private void readObject(ObjectInputStream s) throws IOException, ClassNotFoundException {
        s.defaultReadObject();
        init();
        for (;;) {
            Object k = s.readObject();
            if (k == null) {
                break;
            }
            Object v = s.readObject();
            if (v == null) {
                throw new NullPointerException();
            }
            tree.put((K) k, (V) v);
        }
    }

    private static <K, V> Map.Entry<K, V> snapshot(Map.Entry<K, V> e) {
        return e == null ? null : new AbstractMap.SimpleImmutableEntry<K, V>(e);
    }

    private static <K> K keyOf(Map.Entry<K, ?> e) {
        return e == null ? null : e.getKey();
    }

    private static void checkNull(Object o) {
        if (o == null) {
            throw new NullPointerException();
        }
    }

    /** A range of the map's keys, ascending or descending; the whole map is one too. */
    static final class View<K, V> extends AbstractMap<K, V> implements ConcurrentNavigableMap<K, V>, java.io.Serializable {
        private static final long serialVersionUID = -7647078645895051609L;

        private final ConcurrentSkipListMap<K, V> base;
        private final boolean hasLo;
        private final K lo;
        private final boolean loInclusive;
        private final boolean hasHi;
        private final K hi;
        private final boolean hiInclusive;
        private final boolean descending;

        View(ConcurrentSkipListMap<K, V> base, boolean hasLo, K lo, boolean loInclusive,
                boolean hasHi, K hi, boolean hiInclusive, boolean descending) {
            this.base = base;
            this.hasLo = hasLo;
            this.lo = lo;
            this.loInclusive = loInclusive;
            this.hasHi = hasHi;
            this.hi = hi;
            this.hiInclusive = hiInclusive;
            this.descending = descending;
        }

        /** The range as a view of the tree; the caller holds the lock. */
        private NavigableMap<K, V> nav() {
            NavigableMap<K, V> m = base.tree;
            if (hasLo && hasHi) {
                m = m.subMap(lo, loInclusive, hi, hiInclusive);
            } else if (hasLo) {
                m = m.tailMap(lo, loInclusive);
            } else if (hasHi) {
                m = m.headMap(hi, hiInclusive);
            }
            return descending ? m.descendingMap() : m;
        }

        private Object lock() {
            return base.lock;
        }

        public int size() {
            synchronized (lock()) {
                return nav().size();
            }
        }

        public boolean isEmpty() {
            synchronized (lock()) {
                return nav().isEmpty();
            }
        }

        public boolean containsKey(Object key) {
            checkNull(key);
            synchronized (lock()) {
                return nav().containsKey(key);
            }
        }

        public V get(Object key) {
            checkNull(key);
            synchronized (lock()) {
                return nav().get(key);
            }
        }

        public V put(K key, V value) {
            checkNull(key);
            checkNull(value);
            synchronized (lock()) {
                return nav().put(key, value);
            }
        }

        public V remove(Object key) {
            checkNull(key);
            synchronized (lock()) {
                return nav().remove(key);
            }
        }

        public boolean containsValue(Object value) {
            checkNull(value);
            synchronized (lock()) {
                return nav().containsValue(value);
            }
        }

        public void clear() {
            synchronized (lock()) {
                nav().clear();
            }
        }

        public V putIfAbsent(K key, V value) {
            checkNull(key);
            checkNull(value);
            synchronized (lock()) {
                NavigableMap<K, V> m = nav();
                V old = m.get(key);
                if (old == null) {
                    m.put(key, value);
                }
                return old;
            }
        }

        public boolean remove(Object key, Object value) {
            checkNull(key);
            if (value == null) {
                return false;
            }
            synchronized (lock()) {
                NavigableMap<K, V> m = nav();
                V old = m.get(key);
                if (old != null && value.equals(old)) {
                    m.remove(key);
                    return true;
                }
                return false;
            }
        }

        public boolean replace(K key, V oldValue, V newValue) {
            checkNull(key);
            checkNull(oldValue);
            checkNull(newValue);
            synchronized (lock()) {
                NavigableMap<K, V> m = nav();
                V old = m.get(key);
                if (old != null && oldValue.equals(old)) {
                    m.put(key, newValue);
                    return true;
                }
                return false;
            }
        }

        public V replace(K key, V value) {
            checkNull(key);
            checkNull(value);
            synchronized (lock()) {
                NavigableMap<K, V> m = nav();
                V old = m.get(key);
                if (old != null) {
                    m.put(key, value);
                }
                return old;
            }
        }

        public Comparator<? super K> comparator() {
            synchronized (lock()) {
                return nav().comparator();
            }
        }

        public K firstKey() {
            synchronized (lock()) {
                return nav().firstKey();
            }
        }

        public K lastKey() {
            synchronized (lock()) {
                return nav().lastKey();
            }
        }

        public Map.Entry<K, V> lowerEntry(K key) {
            checkNull(key);
            synchronized (lock()) {
                return snapshot(nav().lowerEntry(key));
            }
        }

        public K lowerKey(K key) {
            return keyOf(lowerEntry(key));
        }

        public Map.Entry<K, V> floorEntry(K key) {
            checkNull(key);
            synchronized (lock()) {
                return snapshot(nav().floorEntry(key));
            }
        }

        public K floorKey(K key) {
            return keyOf(floorEntry(key));
        }

        public Map.Entry<K, V> ceilingEntry(K key) {
            checkNull(key);
            synchronized (lock()) {
                return snapshot(nav().ceilingEntry(key));
            }
        }

        public K ceilingKey(K key) {
            return keyOf(ceilingEntry(key));
        }

        public Map.Entry<K, V> higherEntry(K key) {
            checkNull(key);
            synchronized (lock()) {
                return snapshot(nav().higherEntry(key));
            }
        }

        public K higherKey(K key) {
            return keyOf(higherEntry(key));
        }

        public Map.Entry<K, V> firstEntry() {
            synchronized (lock()) {
                return snapshot(nav().firstEntry());
            }
        }

        public Map.Entry<K, V> lastEntry() {
            synchronized (lock()) {
                return snapshot(nav().lastEntry());
            }
        }

        public Map.Entry<K, V> pollFirstEntry() {
            synchronized (lock()) {
                return snapshot(nav().pollFirstEntry());
            }
        }

        public Map.Entry<K, V> pollLastEntry() {
            synchronized (lock()) {
                return snapshot(nav().pollLastEntry());
            }
        }

        /** The entries of the range in its order, as immutable snapshots. */
        Object[] entries() {
            synchronized (lock()) {
                NavigableMap<K, V> m = nav();
                Object[] a = new Object[m.size()];
                int k = 0;
                for (Map.Entry<K, V> e : m.entrySet()) {
                    a[k++] = new AbstractMap.SimpleImmutableEntry<K, V>(e);
                }
                return a;
            }
        }

        /** Iterates over a snapshot; what is yielded is taken from the entry by pick. */
        abstract class Itr<T> implements Iterator<T> {
            private final Object[] a = entries();
            private int cursor;
            private Map.Entry<K, V> last;

            abstract T pick(Map.Entry<K, V> e);

            public boolean hasNext() {
                return cursor < a.length;
            }

            public T next() {
                if (cursor >= a.length) {
                    throw new NoSuchElementException();
                }
                last = (Map.Entry<K, V>) a[cursor++];
                return pick(last);
            }

            public void remove() {
                if (last == null) {
                    throw new IllegalStateException();
                }
                View.this.remove(last.getKey());
                last = null;
            }
        }

        public Set<Map.Entry<K, V>> entrySet() {
            return new AbstractSet<Map.Entry<K, V>>() {
                public Iterator<Map.Entry<K, V>> iterator() {
                    return new Itr<Map.Entry<K, V>>() {
                        Map.Entry<K, V> pick(Map.Entry<K, V> e) {
                            return e;
                        }
                    };
                }

                public int size() {
                    return View.this.size();
                }

                public boolean isEmpty() {
                    return View.this.isEmpty();
                }

                public boolean contains(Object o) {
                    if (!(o instanceof Map.Entry)) {
                        return false;
                    }
                    Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
                    if (e.getKey() == null) {
                        return false;
                    }
                    V v;
                    try {
                        v = View.this.get(e.getKey());
                    } catch (ClassCastException x) {
                        return false;
                    }
                    return v != null && v.equals(e.getValue());
                }

                public boolean remove(Object o) {
                    if (!(o instanceof Map.Entry)) {
                        return false;
                    }
                    Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
                    return e.getKey() != null && View.this.remove(e.getKey(), e.getValue());
                }

                public void clear() {
                    View.this.clear();
                }

                public Object[] toArray() {
                    return entries();
                }
            };
        }

        public Collection<V> values() {
            return new AbstractCollection<V>() {
                public Iterator<V> iterator() {
                    return new Itr<V>() {
                        V pick(Map.Entry<K, V> e) {
                            return e.getValue();
                        }
                    };
                }

                public int size() {
                    return View.this.size();
                }

                public boolean isEmpty() {
                    return View.this.isEmpty();
                }

                public boolean contains(Object o) {
                    return o != null && View.this.containsValue(o);
                }

                public void clear() {
                    View.this.clear();
                }
            };
        }

        Iterator<K> keyIterator() {
            return new Itr<K>() {
                K pick(Map.Entry<K, V> e) {
                    return e.getKey();
                }
            };
        }

        public NavigableSet<K> keySet() {
            return new KeySet<K>(this);
        }

        public NavigableSet<K> navigableKeySet() {
            return new KeySet<K>(this);
        }

        public NavigableSet<K> descendingKeySet() {
            return new KeySet<K>(descendingMap());
        }

        public ConcurrentNavigableMap<K, V> descendingMap() {
            return new View<K, V>(base, hasLo, lo, loInclusive, hasHi, hi, hiInclusive, !descending);
        }

        public ConcurrentNavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
            checkNull(fromKey);
            checkNull(toKey);
            synchronized (lock()) {
                nav().subMap(fromKey, fromInclusive, toKey, toInclusive); // checks the range
            }
            if (descending) {
                return new View<K, V>(base, true, toKey, toInclusive, true, fromKey, fromInclusive, true);
            }
            return new View<K, V>(base, true, fromKey, fromInclusive, true, toKey, toInclusive, false);
        }

        public ConcurrentNavigableMap<K, V> headMap(K toKey, boolean inclusive) {
            checkNull(toKey);
            synchronized (lock()) {
                nav().headMap(toKey, inclusive);
            }
            if (descending) {
                return new View<K, V>(base, true, toKey, inclusive, hasHi, hi, hiInclusive, true);
            }
            return new View<K, V>(base, hasLo, lo, loInclusive, true, toKey, inclusive, false);
        }

        public ConcurrentNavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
            checkNull(fromKey);
            synchronized (lock()) {
                nav().tailMap(fromKey, inclusive);
            }
            if (descending) {
                return new View<K, V>(base, hasLo, lo, loInclusive, true, fromKey, inclusive, true);
            }
            return new View<K, V>(base, true, fromKey, inclusive, hasHi, hi, hiInclusive, false);
        }

        public ConcurrentNavigableMap<K, V> subMap(K fromKey, K toKey) {
            return subMap(fromKey, true, toKey, false);
        }

        public ConcurrentNavigableMap<K, V> headMap(K toKey) {
            return headMap(toKey, false);
        }

        public ConcurrentNavigableMap<K, V> tailMap(K fromKey) {
            return tailMap(fromKey, true);
        }
    }

    /** The keys of a map view as a navigable set; adding is not supported. */
    static final class KeySet<E> extends AbstractSet<E> implements NavigableSet<E> {
        private final ConcurrentNavigableMap<E, ?> m;

        KeySet(ConcurrentNavigableMap<E, ?> m) {
            this.m = m;
        }

        public int size() {
            return m.size();
        }

        public boolean isEmpty() {
            return m.isEmpty();
        }

        public boolean contains(Object o) {
            return m.containsKey(o);
        }

        public boolean remove(Object o) {
            return m.remove(o) != null;
        }

        public void clear() {
            m.clear();
        }

        public E lower(E e) {
            return m.lowerKey(e);
        }

        public E floor(E e) {
            return m.floorKey(e);
        }

        public E ceiling(E e) {
            return m.ceilingKey(e);
        }

        public E higher(E e) {
            return m.higherKey(e);
        }

        public Comparator<? super E> comparator() {
            return m.comparator();
        }

        public E first() {
            return m.firstKey();
        }

        public E last() {
            return m.lastKey();
        }

        public E pollFirst() {
            return keyOf(m.pollFirstEntry());
        }

        public E pollLast() {
            return keyOf(m.pollLastEntry());
        }

        public Iterator<E> iterator() {
            if (m instanceof View) {
                return ((View<E, ?>) m).keyIterator();
            }
            return m.keySet().iterator();
        }

        public Iterator<E> descendingIterator() {
            return descendingSet().iterator();
        }

        public NavigableSet<E> descendingSet() {
            return new KeySet<E>(m.descendingMap());
        }

        public NavigableSet<E> subSet(E from, boolean fromInclusive, E to, boolean toInclusive) {
            return new KeySet<E>(m.subMap(from, fromInclusive, to, toInclusive));
        }

        public NavigableSet<E> headSet(E to, boolean inclusive) {
            return new KeySet<E>(m.headMap(to, inclusive));
        }

        public NavigableSet<E> tailSet(E from, boolean inclusive) {
            return new KeySet<E>(m.tailMap(from, inclusive));
        }

        public SortedSet<E> subSet(E from, E to) {
            return subSet(from, true, to, false);
        }

        public SortedSet<E> headSet(E to) {
            return headSet(to, false);
        }

        public SortedSet<E> tailSet(E from) {
            return tailSet(from, true);
        }
    }
}
