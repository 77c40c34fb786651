/*
 * A red-black tree of entries ordered by their keys' natural order or by a comparator. Removing
 * a node with two children moves its successor's key and value into it and unlinks the
 * successor, so an ascending iterator that removes such a node continues from the same node.
 * Every ranged or descending view is a NavigableSubMap over the one tree.
 */
package java.util;

public class TreeMap<K, V> extends AbstractMap<K, V> implements NavigableMap<K, V>, Cloneable,
        java.io.Serializable {
    private static final long serialVersionUID = 919286545866124006L;

    private static final boolean RED = false;
    private static final boolean BLACK = true;

    static final class Node<K, V> implements Map.Entry<K, V> {
        K key;
        V value;
        Node<K, V> left;
        Node<K, V> right;
        Node<K, V> parent;
        boolean color = BLACK;

        Node(K key, V value, Node<K, V> parent) {
            this.key = key;
            this.value = value;
            this.parent = parent;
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

        public boolean equals(Object o) {
            return entryEquals(key, value, o);
        }

        public int hashCode() {
            return entryHash(key, value);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private final Comparator<? super K> comparator;
    private transient Node<K, V> root;
    private transient int size;
    transient int modCount;
    private transient EntrySetView entrySet;
    private transient KeySetView<K> navigableKeySet;
    private transient NavigableMap<K, V> descendingMap;

    public TreeMap() {
        comparator = null;
    }

    public TreeMap(Comparator<? super K> comparator) {
        this.comparator = comparator;
    }

    public TreeMap(Map<? extends K, ? extends V> m) {
        comparator = null;
        putAll(m);
    }

    public TreeMap(SortedMap<K, ? extends V> m) {
        comparator = m.comparator();
        insertAll(m);
    }

    /** An empty map takes the entries of a SortedMap of the same order without calling put. */
    public void putAll(Map<? extends K, ? extends V> m) {
        if (size == 0 && m instanceof SortedMap<?, ?> && sameComparator(((SortedMap<?, ?>) m).comparator())) {
            insertAll(m);
        } else {
            super.putAll(m);
        }
    }

    boolean sameComparator(Comparator<?> other) {
        return comparator == null ? other == null : comparator.equals(other);
    }

    private void insertAll(Map<? extends K, ? extends V> m) {
        for (Iterator<? extends Map.Entry<? extends K, ? extends V>> it = m.entrySet().iterator(); it.hasNext();) {
            Map.Entry<? extends K, ? extends V> e = it.next();
            insert(e.getKey(), e.getValue());
        }
    }

    final int compare(Object k1, Object k2) {
        return comparator == null ? ((Comparable<Object>) k1).compareTo(k2) : comparator.compare((K) k1, (K) k2);
    }

    public int size() {
        return size;
    }

    public boolean containsKey(Object key) {
        return getNode(key) != null;
    }

    public boolean containsValue(Object value) {
        for (Node<K, V> n = firstNode(); n != null; n = successor(n)) {
            if (Arrays.same(value, n.value)) {
                return true;
            }
        }
        return false;
    }

    public V get(Object key) {
        Node<K, V> n = getNode(key);
        return n == null ? null : n.value;
    }

    public Comparator<? super K> comparator() {
        return comparator;
    }

    public K firstKey() {
        return key(firstNode());
    }

    public K lastKey() {
        return key(lastNode());
    }

    static <K> K key(Node<K, ?> n) {
        if (n == null) {
            throw new NoSuchElementException();
        }
        return n.key;
    }

    static <K> K keyOrNull(Node<K, ?> n) {
        return n == null ? null : n.key;
    }

    static <K, V> Map.Entry<K, V> export(Node<K, V> n) {
        return n == null ? null : new AbstractMap.SimpleImmutableEntry<K, V>(n.key, n.value);
    }

    final Node<K, V> getNode(Object key) {
        if (key == null && comparator == null) {
            throw new NullPointerException();
        }
        Node<K, V> n = root;
        while (n != null) {
            int c = compare(key, n.key);
            if (c < 0) {
                n = n.left;
            } else if (c > 0) {
                n = n.right;
            } else {
                return n;
            }
        }
        return null;
    }

    /** The node of the least key above (or, when inclusive, equal to) the given key. */
    final Node<K, V> ceilingNode(Object key, boolean inclusive) {
        Node<K, V> n = root;
        Node<K, V> best = null;
        while (n != null) {
            int c = compare(key, n.key);
            if (c < 0) {
                best = n;
                n = n.left;
            } else if (c > 0 || !inclusive) {
                n = n.right;
            } else {
                return n;
            }
        }
        return best;
    }

    /** The node of the greatest key below (or, when inclusive, equal to) the given key. */
    final Node<K, V> floorNode(Object key, boolean inclusive) {
        Node<K, V> n = root;
        Node<K, V> best = null;
        while (n != null) {
            int c = compare(key, n.key);
            if (c > 0) {
                best = n;
                n = n.right;
            } else if (c < 0 || !inclusive) {
                n = n.left;
            } else {
                return n;
            }
        }
        return best;
    }

    final Node<K, V> firstNode() {
        Node<K, V> n = root;
        if (n != null) {
            while (n.left != null) {
                n = n.left;
            }
        }
        return n;
    }

    final Node<K, V> lastNode() {
        Node<K, V> n = root;
        if (n != null) {
            while (n.right != null) {
                n = n.right;
            }
        }
        return n;
    }

    static <K, V> Node<K, V> successor(Node<K, V> n) {
        if (n.right != null) {
            Node<K, V> p = n.right;
            while (p.left != null) {
                p = p.left;
            }
            return p;
        }
        Node<K, V> child = n;
        Node<K, V> p = n.parent;
        while (p != null && child == p.right) {
            child = p;
            p = p.parent;
        }
        return p;
    }

    static <K, V> Node<K, V> predecessor(Node<K, V> n) {
        if (n.left != null) {
            Node<K, V> p = n.left;
            while (p.right != null) {
                p = p.right;
            }
            return p;
        }
        Node<K, V> child = n;
        Node<K, V> p = n.parent;
        while (p != null && child == p.left) {
            child = p;
            p = p.parent;
        }
        return p;
    }

    public V put(K key, V value) {
        return insert(key, value);
    }

    /** The work of put, which subclasses may override; copies call this instead. */
    private V insert(K key, V value) {
        Node<K, V> n = root;
        if (n == null) {
            compare(key, key);  // the type and null check of the first key
            root = new Node<K, V>(key, value, null);
            size = 1;
            modCount++;
            return null;
        }
        if (key == null && comparator == null) {
            throw new NullPointerException();
        }
        Node<K, V> parent;
        int c;
        do {
            parent = n;
            c = compare(key, n.key);
            if (c < 0) {
                n = n.left;
            } else if (c > 0) {
                n = n.right;
            } else {
                return n.setValue(value);
            }
        } while (n != null);
        Node<K, V> added = new Node<K, V>(key, value, parent);
        if (c < 0) {
            parent.left = added;
        } else {
            parent.right = added;
        }
        fixAfterInsertion(added);
        size++;
        modCount++;
        return null;
    }

    public V remove(Object key) {
        Node<K, V> n = getNode(key);
        if (n == null) {
            return null;
        }
        V old = n.value;
        deleteNode(n);
        return old;
    }

    public void clear() {
        modCount++;
        size = 0;
        root = null;
    }

    public Object clone() {
        TreeMap<K, V> copy;
        try {
            copy = (TreeMap<K, V>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
        copy.root = null;
        copy.size = 0;
        copy.modCount = 0;
        copy.entrySet = null;
        copy.navigableKeySet = null;
        copy.descendingMap = null;
        for (Node<K, V> n = firstNode(); n != null; n = successor(n)) {
            copy.insert(n.key, n.value);
        }
        return copy;
    }

    public Map.Entry<K, V> firstEntry() {
        return export(firstNode());
    }

    public Map.Entry<K, V> lastEntry() {
        return export(lastNode());
    }

    public Map.Entry<K, V> pollFirstEntry() {
        Node<K, V> n = firstNode();
        Map.Entry<K, V> result = export(n);
        if (n != null) {
            deleteNode(n);
        }
        return result;
    }

    public Map.Entry<K, V> pollLastEntry() {
        Node<K, V> n = lastNode();
        Map.Entry<K, V> result = export(n);
        if (n != null) {
            deleteNode(n);
        }
        return result;
    }

    public Map.Entry<K, V> lowerEntry(K key) {
        return export(floorNode(key, false));
    }

    public K lowerKey(K key) {
        return keyOrNull(floorNode(key, false));
    }

    public Map.Entry<K, V> floorEntry(K key) {
        return export(floorNode(key, true));
    }

    public K floorKey(K key) {
        return keyOrNull(floorNode(key, true));
    }

    public Map.Entry<K, V> ceilingEntry(K key) {
        return export(ceilingNode(key, true));
    }

    public K ceilingKey(K key) {
        return keyOrNull(ceilingNode(key, true));
    }

    public Map.Entry<K, V> higherEntry(K key) {
        return export(ceilingNode(key, false));
    }

    public K higherKey(K key) {
        return keyOrNull(ceilingNode(key, false));
    }

    public Set<K> keySet() {
        return navigableKeySet();
    }

    public NavigableSet<K> navigableKeySet() {
        if (navigableKeySet == null) {
            navigableKeySet = new KeySetView<K>(this);
        }
        return navigableKeySet;
    }

    public NavigableSet<K> descendingKeySet() {
        return descendingMap().navigableKeySet();
    }

    public Set<Map.Entry<K, V>> entrySet() {
        if (entrySet == null) {
            entrySet = new EntrySetView(null);
        }
        return entrySet;
    }

    public NavigableMap<K, V> descendingMap() {
        if (descendingMap == null) {
            descendingMap = NavigableSubMap.range(this, true, null, true, true, null, true, true);
        }
        return descendingMap;
    }

    public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
        return NavigableSubMap.range(this, false, fromKey, fromInclusive, false, toKey, toInclusive, false);
    }

    public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
        return NavigableSubMap.range(this, true, null, true, false, toKey, inclusive, false);
    }

    public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
        return NavigableSubMap.range(this, false, fromKey, inclusive, true, null, true, false);
    }

    public SortedMap<K, V> subMap(K fromKey, K toKey) {
        return subMap(fromKey, true, toKey, false);
    }

    public SortedMap<K, V> headMap(K toKey) {
        return headMap(toKey, false);
    }

    public SortedMap<K, V> tailMap(K fromKey) {
        return tailMap(fromKey, true);
    }

    /** The entries of the whole map or of a view's range, in the view's direction. */
    final class EntrySetView extends AbstractSet<Map.Entry<K, V>> {
        private final NavigableSubMap<K, V> range;  // null for the whole map

        EntrySetView(NavigableSubMap<K, V> range) {
            this.range = range;
        }

        public Iterator<Map.Entry<K, V>> iterator() {
            return new Walker<Map.Entry<K, V>>(range) {
                public Map.Entry<K, V> next() {
                    return nextNode();
                }
            };
        }

        public int size() {
            if (range == null) {
                return size;
            }
            int count = 0;
            for (Iterator<Map.Entry<K, V>> it = iterator(); it.hasNext(); it.next()) {
                count++;
            }
            return count;
        }

        public boolean isEmpty() {
            return range == null ? size == 0 : !iterator().hasNext();
        }

        public boolean contains(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> entry = (Map.Entry<?, ?>) o;
            Object key = entry.getKey();
            if (range != null && !range.inRange(key)) {
                return false;
            }
            Node<K, V> n = getNode(key);
            return n != null && Arrays.same(n.value, entry.getValue());
        }

        public boolean remove(Object o) {
            if (!contains(o)) {
                return false;
            }
            deleteNode(getNode(((Map.Entry<?, ?>) o).getKey()));
            return true;
        }

        public void clear() {
            if (range == null) {
                TreeMap.this.clear();
            } else {
                super.clear();
            }
        }
    }

    /** Walks the tree from the first node of a range in its direction, failing fast. */
    abstract class Walker<T> implements Iterator<T> {
        private final NavigableSubMap<K, V> range;
        private final boolean descending;
        private Node<K, V> next;
        private Node<K, V> lastReturned;
        private int expectedModCount = modCount;

        Walker(NavigableSubMap<K, V> range) {
            this.range = range;
            descending = range != null && range.descending;
            next = range == null ? firstNode() : range.first();
        }

        public final boolean hasNext() {
            return next != null;
        }

        final Node<K, V> nextNode() {
            Node<K, V> n = next;
            if (n == null) {
                throw new NoSuchElementException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            next = descending ? predecessor(n) : successor(n);
            if (next != null && range != null && !range.inRange(next.key)) {
                next = null;
            }
            lastReturned = n;
            return n;
        }

        public final void remove() {
            if (lastReturned == null) {
                throw new IllegalStateException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            if (!descending && next != null && lastReturned.left != null && lastReturned.right != null) {
                next = lastReturned;  // next is the successor, whose contents move into this node
            }
            deleteNode(lastReturned);
            expectedModCount = modCount;
            lastReturned = null;
        }
    }

    Iterator<K> keyIterator(NavigableSubMap<K, V> range) {
        return new Walker<K>(range) {
            public K next() {
                return nextNode().key;
            }
        };
    }

    /** The keys of a navigable map (a TreeMap or one of its views) as a navigable set. */
    static final class KeySetView<E> extends AbstractSet<E> implements NavigableSet<E> {
        private final NavigableMap<E, ?> m;

        KeySetView(NavigableMap<E, ?> m) {
            this.m = m;
        }

        public Iterator<E> iterator() {
            if (m instanceof TreeMap) {
                return ((TreeMap<E, ?>) m).keyIterator(null);
            }
            NavigableSubMap<E, ?> sub = (NavigableSubMap<E, ?>) m;
            return sub.keyIterator();
        }

        public Iterator<E> descendingIterator() {
            return descendingSet().iterator();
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

        public E first() {
            return m.firstKey();
        }

        public E last() {
            return m.lastKey();
        }

        public Comparator<? super E> comparator() {
            return m.comparator();
        }

        public E pollFirst() {
            Map.Entry<E, ?> e = m.pollFirstEntry();
            return e == null ? null : e.getKey();
        }

        public E pollLast() {
            Map.Entry<E, ?> e = m.pollLastEntry();
            return e == null ? null : e.getKey();
        }

        public boolean remove(Object o) {
            if (!m.containsKey(o)) {
                return false;
            }
            m.remove(o);
            return true;
        }

        public NavigableSet<E> subSet(E fromElement, boolean fromInclusive, E toElement, boolean toInclusive) {
            return new KeySetView<E>(m.subMap(fromElement, fromInclusive, toElement, toInclusive));
        }

        public NavigableSet<E> headSet(E toElement, boolean inclusive) {
            return new KeySetView<E>(m.headMap(toElement, inclusive));
        }

        public NavigableSet<E> tailSet(E fromElement, boolean inclusive) {
            return new KeySetView<E>(m.tailMap(fromElement, inclusive));
        }

        public SortedSet<E> subSet(E fromElement, E toElement) {
            return subSet(fromElement, true, toElement, false);
        }

        public SortedSet<E> headSet(E toElement) {
            return headSet(toElement, false);
        }

        public SortedSet<E> tailSet(E fromElement) {
            return tailSet(fromElement, true);
        }

        public NavigableSet<E> descendingSet() {
            return new KeySetView<E>(m.descendingMap());
        }
    }

    /**
     * A range of the tree, possibly walked in descending order. lo and hi bound the keys in the
     * tree's own order whatever the direction; the navigation methods map onto them.
     */
    abstract static class NavigableSubMap<K, V> extends AbstractMap<K, V> implements NavigableMap<K, V>,
            java.io.Serializable {
        private static final long serialVersionUID = -2102997345730753016L;

        final TreeMap<K, V> m;
        final boolean fromStart;
        final K lo;
        final boolean loInclusive;
        final boolean toEnd;
        final K hi;
        final boolean hiInclusive;
        final transient boolean descending;  // the subclass tells; not part of the serialized form
        private transient Set<Map.Entry<K, V>> entrySet;

        static <K, V> NavigableSubMap<K, V> range(TreeMap<K, V> m, boolean fromStart, K lo, boolean loInclusive,
                boolean toEnd, K hi, boolean hiInclusive, boolean descending) {
            if (descending) {
                return new DescendingSubMap<K, V>(m, fromStart, lo, loInclusive, toEnd, hi, hiInclusive);
            }
            return new AscendingSubMap<K, V>(m, fromStart, lo, loInclusive, toEnd, hi, hiInclusive);
        }

        NavigableSubMap(TreeMap<K, V> m, boolean fromStart, K lo, boolean loInclusive, boolean toEnd, K hi,
                boolean hiInclusive, boolean descending) {
            if (!fromStart && !toEnd) {
                if (m.compare(lo, hi) > 0) {
                    throw new IllegalArgumentException("fromKey > toKey");
                }
            } else {
                if (!fromStart) {
                    m.compare(lo, lo);
                }
                if (!toEnd) {
                    m.compare(hi, hi);
                }
            }
            this.m = m;
            this.fromStart = fromStart;
            this.lo = lo;
            this.loInclusive = loInclusive;
            this.toEnd = toEnd;
            this.hi = hi;
            this.hiInclusive = hiInclusive;
            this.descending = descending;
        }

        boolean tooLow(Object key) {
            if (fromStart) {
                return false;
            }
            int c = m.compare(key, lo);
            return c < 0 || (c == 0 && !loInclusive);
        }

        boolean tooHigh(Object key) {
            if (toEnd) {
                return false;
            }
            int c = m.compare(key, hi);
            return c > 0 || (c == 0 && !hiInclusive);
        }

        boolean inRange(Object key) {
            return !tooLow(key) && !tooHigh(key);
        }

        /** Whether a key may bound a smaller view: inside the range, or on an inclusive end. */
        private boolean inClosedRange(Object key, boolean inclusive) {
            if (!fromStart) {
                int c = m.compare(key, lo);
                if (c < 0 || (c == 0 && !loInclusive && inclusive)) {
                    return false;
                }
            }
            if (!toEnd) {
                int c = m.compare(key, hi);
                if (c > 0 || (c == 0 && !hiInclusive && inclusive)) {
                    return false;
                }
            }
            return true;
        }

        private Node<K, V> checkHigh(Node<K, V> n) {
            return n == null || tooHigh(n.key) ? null : n;
        }

        private Node<K, V> checkLow(Node<K, V> n) {
            return n == null || tooLow(n.key) ? null : n;
        }

        private Node<K, V> absLowest() {
            return checkHigh(fromStart ? m.firstNode() : m.ceilingNode(lo, loInclusive));
        }

        private Node<K, V> absHighest() {
            return checkLow(toEnd ? m.lastNode() : m.floorNode(hi, hiInclusive));
        }

        private Node<K, V> absCeiling(Object key, boolean inclusive) {
            if (tooLow(key)) {
                return absLowest();
            }
            return checkHigh(m.ceilingNode(key, inclusive));
        }

        private Node<K, V> absFloor(Object key, boolean inclusive) {
            if (tooHigh(key)) {
                return absHighest();
            }
            return checkLow(m.floorNode(key, inclusive));
        }

        Node<K, V> first() {
            return descending ? absHighest() : absLowest();
        }

        private Node<K, V> last() {
            return descending ? absLowest() : absHighest();
        }

        private Node<K, V> ceiling(Object key, boolean inclusive) {
            return descending ? absFloor(key, inclusive) : absCeiling(key, inclusive);
        }

        private Node<K, V> floor(Object key, boolean inclusive) {
            return descending ? absCeiling(key, inclusive) : absFloor(key, inclusive);
        }

        Iterator<K> keyIterator() {
            return m.keyIterator(this);
        }

        public Comparator<? super K> comparator() {
            return m.comparator();
        }

        public boolean containsKey(Object key) {
            return inRange(key) && m.containsKey(key);
        }

        public V get(Object key) {
            return inRange(key) ? m.get(key) : null;
        }

        public V put(K key, V value) {
            if (!inRange(key)) {
                throw new IllegalArgumentException("key out of range");
            }
            return m.put(key, value);
        }

        public V remove(Object key) {
            return inRange(key) ? m.remove(key) : null;
        }

        public int size() {
            return entrySet().size();
        }

        public boolean isEmpty() {
            return first() == null;
        }

        public Set<Map.Entry<K, V>> entrySet() {
            if (entrySet == null) {
                entrySet = m.new EntrySetView(this);
            }
            return entrySet;
        }

        public Set<K> keySet() {
            return navigableKeySet();
        }

        public NavigableSet<K> navigableKeySet() {
            return new KeySetView<K>(this);
        }

        public NavigableSet<K> descendingKeySet() {
            return descendingMap().navigableKeySet();
        }

        public K firstKey() {
            return key(first());
        }

        public K lastKey() {
            return key(last());
        }

        public Map.Entry<K, V> firstEntry() {
            return export(first());
        }

        public Map.Entry<K, V> lastEntry() {
            return export(last());
        }

        public Map.Entry<K, V> pollFirstEntry() {
            Node<K, V> n = first();
            Map.Entry<K, V> result = export(n);
            if (n != null) {
                m.deleteNode(n);
            }
            return result;
        }

        public Map.Entry<K, V> pollLastEntry() {
            Node<K, V> n = last();
            Map.Entry<K, V> result = export(n);
            if (n != null) {
                m.deleteNode(n);
            }
            return result;
        }

        public Map.Entry<K, V> lowerEntry(K key) {
            return export(floor(key, false));
        }

        public K lowerKey(K key) {
            return keyOrNull(floor(key, false));
        }

        public Map.Entry<K, V> floorEntry(K key) {
            return export(floor(key, true));
        }

        public K floorKey(K key) {
            return keyOrNull(floor(key, true));
        }

        public Map.Entry<K, V> ceilingEntry(K key) {
            return export(ceiling(key, true));
        }

        public K ceilingKey(K key) {
            return keyOrNull(ceiling(key, true));
        }

        public Map.Entry<K, V> higherEntry(K key) {
            return export(ceiling(key, false));
        }

        public K higherKey(K key) {
            return keyOrNull(ceiling(key, false));
        }

        public NavigableMap<K, V> descendingMap() {
            return NavigableSubMap.range(m, fromStart, lo, loInclusive, toEnd, hi, hiInclusive, !descending);
        }

        /** A view bounded below and above in the tree's order, checked against this range. */
        private NavigableMap<K, V> absRange(boolean newFromStart, K newLo, boolean newLoInclusive, boolean newToEnd,
                K newHi, boolean newHiInclusive) {
            if (newFromStart) {
                newFromStart = fromStart;
                newLo = lo;
                newLoInclusive = loInclusive;
            } else if (!inClosedRange(newLo, newLoInclusive)) {
                throw new IllegalArgumentException("fromKey out of range");
            }
            if (newToEnd) {
                newToEnd = toEnd;
                newHi = hi;
                newHiInclusive = hiInclusive;
            } else if (!inClosedRange(newHi, newHiInclusive)) {
                throw new IllegalArgumentException("toKey out of range");
            }
            return NavigableSubMap.range(m, newFromStart, newLo, newLoInclusive, newToEnd, newHi, newHiInclusive,
                    descending);
        }

        public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
            if (descending) {
                return absRange(false, toKey, toInclusive, false, fromKey, fromInclusive);
            }
            return absRange(false, fromKey, fromInclusive, false, toKey, toInclusive);
        }

        public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
            if (descending) {
                return absRange(false, toKey, inclusive, true, null, true);
            }
            return absRange(true, null, true, false, toKey, inclusive);
        }

        public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
            if (descending) {
                return absRange(true, null, true, false, fromKey, inclusive);
            }
            return absRange(false, fromKey, inclusive, true, null, true);
        }

        public SortedMap<K, V> subMap(K fromKey, K toKey) {
            return subMap(fromKey, true, toKey, false);
        }

        public SortedMap<K, V> headMap(K toKey) {
            return headMap(toKey, false);
        }

        public SortedMap<K, V> tailMap(K fromKey) {
            return tailMap(fromKey, true);
        }
    }

    /* The serialized forms of ranged views are these two classes; reading one back builds the
       view anew through its constructor, which checks the range. */
    static final class AscendingSubMap<K, V> extends NavigableSubMap<K, V> {
        private static final long serialVersionUID = 912986545866124060L;

        AscendingSubMap(TreeMap<K, V> m, boolean fromStart, K lo, boolean loInclusive, boolean toEnd, K hi,
                boolean hiInclusive) {
            super(m, fromStart, lo, loInclusive, toEnd, hi, hiInclusive, false);
        }

        private Object readResolve() throws java.io.ObjectStreamException {
            return checked(this, false);
        }
    }

    static final class DescendingSubMap<K, V> extends NavigableSubMap<K, V> {
        private static final long serialVersionUID = 912986545866120460L;

        private final Comparator<? super K> reverseComparator;  // the view's order (also in the serialized form)

        @SuppressWarnings("unchecked")
        DescendingSubMap(TreeMap<K, V> m, boolean fromStart, K lo, boolean loInclusive, boolean toEnd, K hi,
                boolean hiInclusive) {
            super(m, fromStart, lo, loInclusive, toEnd, hi, hiInclusive, true);
            reverseComparator = Collections.reverseOrder((Comparator<K>) m.comparator());
        }

        public Comparator<? super K> comparator() {
            return reverseComparator;
        }

        private Object readResolve() throws java.io.ObjectStreamException {
            return checked(this, true);
        }
    }

    private static <K, V> NavigableSubMap<K, V> checked(NavigableSubMap<K, V> read, boolean descending)
            throws java.io.InvalidObjectException {
        if (read.m == null) {
            throw new java.io.InvalidObjectException("no backing map");
        }
        try {
            return NavigableSubMap.range(read.m, read.fromStart, read.lo, read.loInclusive, read.toEnd, read.hi,
                    read.hiInclusive, descending);
        } catch (RuntimeException e) {
            java.io.InvalidObjectException failure = new java.io.InvalidObjectException("bad range");
            failure.initCause(e);
            throw failure;
        }
    }

    // The red-black balancing. A null child counts as black.

    private static <K, V> boolean colorOf(Node<K, V> n) {
        return n == null ? BLACK : n.color;
    }

    private static <K, V> Node<K, V> parentOf(Node<K, V> n) {
        return n == null ? null : n.parent;
    }

    private static <K, V> void setColor(Node<K, V> n, boolean color) {
        if (n != null) {
            n.color = color;
        }
    }

    private static <K, V> Node<K, V> leftOf(Node<K, V> n) {
        return n == null ? null : n.left;
    }

    private static <K, V> Node<K, V> rightOf(Node<K, V> n) {
        return n == null ? null : n.right;
    }

    private void rotateLeft(Node<K, V> n) {
        if (n == null) {
            return;
        }
        Node<K, V> r = n.right;
        n.right = r.left;
        if (r.left != null) {
            r.left.parent = n;
        }
        r.parent = n.parent;
        if (n.parent == null) {
            root = r;
        } else if (n.parent.left == n) {
            n.parent.left = r;
        } else {
            n.parent.right = r;
        }
        r.left = n;
        n.parent = r;
    }

    private void rotateRight(Node<K, V> n) {
        if (n == null) {
            return;
        }
        Node<K, V> l = n.left;
        n.left = l.right;
        if (l.right != null) {
            l.right.parent = n;
        }
        l.parent = n.parent;
        if (n.parent == null) {
            root = l;
        } else if (n.parent.right == n) {
            n.parent.right = l;
        } else {
            n.parent.left = l;
        }
        l.right = n;
        n.parent = l;
    }

    private void fixAfterInsertion(Node<K, V> x) {
        x.color = RED;
        while (x != null && x != root && x.parent.color == RED) {
            Node<K, V> grand = parentOf(parentOf(x));
            if (parentOf(x) == leftOf(grand)) {
                Node<K, V> uncle = rightOf(grand);
                if (colorOf(uncle) == RED) {
                    setColor(parentOf(x), BLACK);
                    setColor(uncle, BLACK);
                    setColor(grand, RED);
                    x = grand;
                } else {
                    if (x == rightOf(parentOf(x))) {
                        x = parentOf(x);
                        rotateLeft(x);
                    }
                    setColor(parentOf(x), BLACK);
                    setColor(parentOf(parentOf(x)), RED);
                    rotateRight(parentOf(parentOf(x)));
                }
            } else {
                Node<K, V> uncle = leftOf(grand);
                if (colorOf(uncle) == RED) {
                    setColor(parentOf(x), BLACK);
                    setColor(uncle, BLACK);
                    setColor(grand, RED);
                    x = grand;
                } else {
                    if (x == leftOf(parentOf(x))) {
                        x = parentOf(x);
                        rotateRight(x);
                    }
                    setColor(parentOf(x), BLACK);
                    setColor(parentOf(parentOf(x)), RED);
                    rotateLeft(parentOf(parentOf(x)));
                }
            }
        }
        root.color = BLACK;
    }

    final void deleteNode(Node<K, V> p) {
        modCount++;
        size--;
        if (p.left != null && p.right != null) {
            Node<K, V> s = successor(p);
            p.key = s.key;
            p.value = s.value;
            p = s;
        }
        Node<K, V> replacement = p.left != null ? p.left : p.right;
        if (replacement != null) {
            replacement.parent = p.parent;
            if (p.parent == null) {
                root = replacement;
            } else if (p == p.parent.left) {
                p.parent.left = replacement;
            } else {
                p.parent.right = replacement;
            }
            p.left = p.right = p.parent = null;
            if (p.color == BLACK) {
                fixAfterDeletion(replacement);
            }
        } else if (p.parent == null) {
            root = null;
        } else {
            if (p.color == BLACK) {
                fixAfterDeletion(p);  // p stands in for the empty leaf until it is unlinked
            }
            if (p.parent != null) {
                if (p == p.parent.left) {
                    p.parent.left = null;
                } else if (p == p.parent.right) {
                    p.parent.right = null;
                }
                p.parent = null;
            }
        }
    }

    private void fixAfterDeletion(Node<K, V> x) {
        while (x != root && colorOf(x) == BLACK) {
            if (x == leftOf(parentOf(x))) {
                Node<K, V> sibling = rightOf(parentOf(x));
                if (colorOf(sibling) == RED) {
                    setColor(sibling, BLACK);
                    setColor(parentOf(x), RED);
                    rotateLeft(parentOf(x));
                    sibling = rightOf(parentOf(x));
                }
                if (colorOf(leftOf(sibling)) == BLACK && colorOf(rightOf(sibling)) == BLACK) {
                    setColor(sibling, RED);
                    x = parentOf(x);
                } else {
                    if (colorOf(rightOf(sibling)) == BLACK) {
                        setColor(leftOf(sibling), BLACK);
                        setColor(sibling, RED);
                        rotateRight(sibling);
                        sibling = rightOf(parentOf(x));
                    }
                    setColor(sibling, colorOf(parentOf(x)));
                    setColor(parentOf(x), BLACK);
                    setColor(rightOf(sibling), BLACK);
                    rotateLeft(parentOf(x));
                    x = root;
                }
            } else {
                Node<K, V> sibling = leftOf(parentOf(x));
                if (colorOf(sibling) == RED) {
                    setColor(sibling, BLACK);
                    setColor(parentOf(x), RED);
                    rotateRight(parentOf(x));
                    sibling = leftOf(parentOf(x));
                }
                if (colorOf(rightOf(sibling)) == BLACK && colorOf(leftOf(sibling)) == BLACK) {
                    setColor(sibling, RED);
                    x = parentOf(x);
                } else {
                    if (colorOf(leftOf(sibling)) == BLACK) {
                        setColor(rightOf(sibling), BLACK);
                        setColor(sibling, RED);
                        rotateLeft(sibling);
                        sibling = leftOf(parentOf(x));
                    }
                    setColor(sibling, colorOf(parentOf(x)));
                    setColor(parentOf(x), BLACK);
                    setColor(leftOf(sibling), BLACK);
                    rotateRight(parentOf(x));
                    x = root;
                }
            }
        }
        setColor(x, BLACK);
    }

    /** The serial data: the comparator as a field, the size, then each key and value in order. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(size);
        for (Iterator<Map.Entry<K, V>> it = entrySet().iterator(); it.hasNext();) {
            Map.Entry<K, V> e = it.next();
            s.writeObject(e.getKey());
            s.writeObject(e.getValue());
        }
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        int count = s.readInt();
        if (count < 0) {
            throw new java.io.InvalidObjectException("Illegal size: " + count);
        }
        root = null;
        size = 0;
        for (int i = 0; i < count; i++) {
            K key = (K) s.readObject();
            V value = (V) s.readObject();
            put(key, value);
        }
    }
}
