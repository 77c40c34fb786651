/*
 * A map keyed by the constants of one enum type: slots[ordinal], with NULL standing for a
 * null value so that an absent key (a null slot) stays apart from it. Views iterate in
 * ordinal order, weakly consistent. Null keys are refused.
 */
package java.util;

public class EnumMap<K extends Enum<K>, V> extends AbstractMap<K, V> implements java.io.Serializable, Cloneable {
    private static final long serialVersionUID = 458661240069192865L;

    private static final Object NULL = new Object();

    private final Class<K> keyType;
    private transient K[] universe;
    private transient Object[] slots;
    private transient int size;
    private transient Set<Map.Entry<K, V>> entrySet;

    public EnumMap(Class<K> keyType) {
        this.keyType = keyType;
        universe = EnumSet.universeOf(keyType);
        slots = new Object[universe.length];
    }

    public EnumMap(EnumMap<K, ? extends V> m) {
        keyType = m.keyType;
        universe = m.universe;
        slots = (Object[]) m.slots.clone();
        size = m.size;
    }

    public EnumMap(Map<K, ? extends V> m) {
        if (m instanceof EnumMap<?, ?>) {
            EnumMap<K, ? extends V> other = (EnumMap<K, ? extends V>) m;
            keyType = other.keyType;
            universe = other.universe;
            slots = (Object[]) other.slots.clone();
            size = other.size;
            return;
        }
        if (m.isEmpty()) {
            throw new IllegalArgumentException("Specified map is empty");
        }
        keyType = m.keySet().iterator().next().getDeclaringClass();
        universe = EnumSet.universeOf(keyType);
        slots = new Object[universe.length];
        putAll(m);
    }

    private int ordinalOf(Object key) {
        if (key == null) {
            return -1;
        }
        Class<?> type = key.getClass();
        if (type != keyType && type.getSuperclass() != keyType) {
            return -1;
        }
        return ((Enum<?>) key).ordinal();
    }

    private static Object mask(Object value) {
        return value == null ? NULL : value;
    }

    private static <V> V unmask(Object value) {
        return value == NULL ? null : (V) value;
    }

    public int size() {
        return size;
    }

    public boolean containsKey(Object key) {
        int ordinal = ordinalOf(key);
        return ordinal >= 0 && slots[ordinal] != null;
    }

    public boolean containsValue(Object value) {
        Object masked = mask(value);
        for (int i = 0; i < slots.length; i++) {
            if (slots[i] != null && masked.equals(slots[i])) {
                return true;
            }
        }
        return false;
    }

    public V get(Object key) {
        int ordinal = ordinalOf(key);
        return ordinal < 0 ? null : EnumMap.<V>unmask(slots[ordinal]);
    }

    public V put(K key, V value) {
        if (key == null) {
            throw new NullPointerException();
        }
        int ordinal = ordinalOf(key);
        if (ordinal < 0) {
            throw new ClassCastException(key.getClass() + " != " + keyType);
        }
        Object old = slots[ordinal];
        slots[ordinal] = mask(value);
        if (old == null) {
            size++;
        }
        return EnumMap.<V>unmask(old);
    }

    public V remove(Object key) {
        int ordinal = ordinalOf(key);
        if (ordinal < 0 || slots[ordinal] == null) {
            return null;
        }
        Object old = slots[ordinal];
        slots[ordinal] = null;
        size--;
        return EnumMap.<V>unmask(old);
    }

    public void putAll(Map<? extends K, ? extends V> m) {
        for (Iterator<? extends Map.Entry<? extends K, ? extends V>> it = m.entrySet().iterator(); it.hasNext();) {
            Map.Entry<? extends K, ? extends V> e = it.next();
            put(e.getKey(), e.getValue());
        }
    }

    public void clear() {
        Arrays.fill(slots, null);
        size = 0;
    }

    public Set<Map.Entry<K, V>> entrySet() {
        if (entrySet == null) {
            entrySet = new AbstractSet<Map.Entry<K, V>>() {
                public Iterator<Map.Entry<K, V>> iterator() {
                    return new Iterator<Map.Entry<K, V>>() {
                        private int next;
                        private int last = -1;

                        public boolean hasNext() {
                            while (next < slots.length && slots[next] == null) {
                                next++;
                            }
                            return next < slots.length;
                        }

                        public Map.Entry<K, V> next() {
                            if (!hasNext()) {
                                throw new NoSuchElementException();
                            }
                            last = next++;
                            return new Slot(last);
                        }

                        public void remove() {
                            if (last < 0) {
                                throw new IllegalStateException();
                            }
                            EnumMap.this.remove(universe[last]);
                            last = -1;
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
                    int ordinal = ordinalOf(e.getKey());
                    return ordinal >= 0 && slots[ordinal] != null && mask(e.getValue()).equals(slots[ordinal]);
                }

                public boolean remove(Object o) {
                    if (!contains(o)) {
                        return false;
                    }
                    EnumMap.this.remove(((Map.Entry<?, ?>) o).getKey());
                    return true;
                }

                public void clear() {
                    EnumMap.this.clear();
                }
            };
        }
        return entrySet;
    }

    /** An entry that reads and writes the map's slot for its key. */
    private final class Slot implements Map.Entry<K, V> {
        private final int ordinal;

        Slot(int ordinal) {
            this.ordinal = ordinal;
        }

        public K getKey() {
            return universe[ordinal];
        }

        public V getValue() {
            return EnumMap.<V>unmask(slots[ordinal]);
        }

        public V setValue(V value) {
            if (slots[ordinal] == null) {
                throw new IllegalStateException("Entry was removed");
            }
            V old = getValue();
            slots[ordinal] = mask(value);
            return old;
        }

        public boolean equals(Object o) {
            return entryEquals(getKey(), getValue(), o);
        }

        public int hashCode() {
            return entryHash(getKey(), getValue());
        }

        public String toString() {
            return getKey() + "=" + getValue();
        }
    }

    public boolean equals(Object o) {
        if (o instanceof EnumMap<?, ?>) {
            EnumMap<?, ?> other = (EnumMap<?, ?>) o;
            if (other.keyType != keyType) {
                return size == 0 && other.size == 0;
            }
            for (int i = 0; i < slots.length; i++) {
                Object a = slots[i];
                Object b = other.slots[i];
                if (a == null ? b != null : !a.equals(b)) {
                    return false;
                }
            }
            return true;
        }
        return super.equals(o);
    }

    public EnumMap<K, V> clone() {
        try {
            EnumMap<K, V> copy = (EnumMap<K, V>) super.clone();
            copy.slots = (Object[]) slots.clone();
            copy.entrySet = null;
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    /** The serial data: the key type as a field, the size, then each key and value. */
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
        if (keyType == null || !keyType.isEnum()) {
            throw new java.io.InvalidObjectException("not an enum key type");
        }
        universe = EnumSet.universeOf(keyType);
        slots = new Object[universe.length];
        size = 0;
        int count = s.readInt();
        for (int i = 0; i < count; i++) {
            K key = (K) s.readObject();
            V value = (V) s.readObject();
            put(key, value);
        }
    }
}
