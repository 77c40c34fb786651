/*
 * A set of the constants of one enum type as a bit vector by ordinal (bit i of words[i / 64]).
 * Iteration runs in ordinal order and is weakly consistent: it never throws
 * ConcurrentModificationException. Null elements are refused.
 */
package java.util;

public abstract class EnumSet<E extends Enum<E>> extends AbstractSet<E> implements Cloneable, java.io.Serializable {
    final Class<E> elementType;
    final E[] universe;  // the type's constants by ordinal, shared by every set of the type

    EnumSet(Class<E> elementType, E[] universe) {
        this.elementType = elementType;
        this.universe = universe;
    }

    static <E extends Enum<E>> E[] universeOf(Class<E> elementType) {
        E[] constants = elementType.getEnumConstants();
        if (constants == null) {
            throw new ClassCastException(elementType + " not an enum");
        }
        return constants;
    }

    public static <E extends Enum<E>> EnumSet<E> noneOf(Class<E> elementType) {
        return new BitEnumSet<E>(elementType, universeOf(elementType));
    }

    public static <E extends Enum<E>> EnumSet<E> allOf(Class<E> elementType) {
        EnumSet<E> set = noneOf(elementType);
        set.addAllConstants();
        return set;
    }

    public static <E extends Enum<E>> EnumSet<E> copyOf(EnumSet<E> s) {
        return s.clone();
    }

    public static <E extends Enum<E>> EnumSet<E> copyOf(Collection<E> c) {
        if (c instanceof EnumSet<?>) {
            return ((EnumSet<E>) c).clone();
        }
        Iterator<E> it = c.iterator();
        if (!it.hasNext()) {
            throw new IllegalArgumentException("Collection is empty");
        }
        E first = it.next();
        EnumSet<E> set = of(first);
        while (it.hasNext()) {
            set.add(it.next());
        }
        return set;
    }

    public static <E extends Enum<E>> EnumSet<E> complementOf(EnumSet<E> s) {
        EnumSet<E> set = s.clone();
        set.complement();
        return set;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e) {
        EnumSet<E> set = noneOf(e.getDeclaringClass());
        set.add(e);
        return set;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2) {
        EnumSet<E> set = of(e1);
        set.add(e2);
        return set;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3) {
        EnumSet<E> set = of(e1, e2);
        set.add(e3);
        return set;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3, E e4) {
        EnumSet<E> set = of(e1, e2, e3);
        set.add(e4);
        return set;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3, E e4, E e5) {
        EnumSet<E> set = of(e1, e2, e3, e4);
        set.add(e5);
        return set;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E first, E... rest) {
        EnumSet<E> set = of(first);
        for (int i = 0; i < rest.length; i++) {
            set.add(rest[i]);
        }
        return set;
    }

    public static <E extends Enum<E>> EnumSet<E> range(E from, E to) {
        if (from.compareTo(to) > 0) {
            throw new IllegalArgumentException(from + " > " + to);
        }
        EnumSet<E> set = noneOf(from.getDeclaringClass());
        set.addRange(from.ordinal(), to.ordinal());
        return set;
    }

    public EnumSet<E> clone() {
        try {
            return (EnumSet<E>) super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    /** In a stream an EnumSet is its element type and elements, read back by the proxy. */
    Object writeReplace() {
        return new SerializationProxy<E>(this);
    }

    private void readObject(java.io.ObjectInputStream stream) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Proxy required");
    }

    private static class SerializationProxy<E extends Enum<E>> implements java.io.Serializable {
        private static final long serialVersionUID = 362491234563181265L;

        private final Class<E> elementType;
        private final Enum[] elements;

        SerializationProxy(EnumSet<E> set) {
            elementType = set.elementType;
            elements = set.toArray(new Enum[set.size()]);
        }

        private Object readResolve() throws java.io.ObjectStreamException {
            if (elementType == null || !elementType.isEnum()) {
                throw new java.io.InvalidObjectException("not an enum element type");
            }
            EnumSet<E> set = EnumSet.noneOf(elementType);
            if (elements != null) {
                for (int i = 0; i < elements.length; i++) {
                    set.add(elementType.cast(elements[i]));
                }
            }
            return set;
        }
    }

    abstract void addAllConstants();

    abstract void addRange(int from, int to);

    abstract void complement();

    /** The one form: any number of constants, 64 to a word. */
    static final class BitEnumSet<E extends Enum<E>> extends EnumSet<E> {
        /** Declared here too: a stream writer may look for it in the concrete class only. */
        Object writeReplace() {
            return super.writeReplace();
        }

        private long[] words;
        private int size;

        BitEnumSet(Class<E> elementType, E[] universe) {
            super(elementType, universe);
            words = new long[(universe.length + 63) >>> 6];
        }

        /** The ordinal of o when it is a constant of this set's type, else -1. */
        private int ordinalOf(Object o) {
            if (o == null) {
                return -1;
            }
            Class<?> type = o.getClass();
            if (type != elementType && type.getSuperclass() != elementType) {
                return -1;
            }
            return ((Enum<?>) o).ordinal();
        }

        private boolean has(int ordinal) {
            return (words[ordinal >>> 6] & (1L << ordinal)) != 0;
        }

        public int size() {
            return size;
        }

        public boolean contains(Object o) {
            int ordinal = ordinalOf(o);
            return ordinal >= 0 && has(ordinal);
        }

        public boolean add(E e) {
            if (e == null) {
                throw new NullPointerException();
            }
            int ordinal = ordinalOf(e);
            if (ordinal < 0) {
                throw new ClassCastException(e.getClass() + " != " + elementType);
            }
            if (has(ordinal)) {
                return false;
            }
            words[ordinal >>> 6] |= 1L << ordinal;
            size++;
            return true;
        }

        public boolean remove(Object o) {
            int ordinal = ordinalOf(o);
            if (ordinal < 0 || !has(ordinal)) {
                return false;
            }
            words[ordinal >>> 6] &= ~(1L << ordinal);
            size--;
            return true;
        }

        public void clear() {
            Arrays.fill(words, 0L);
            size = 0;
        }

        void addAllConstants() {
            if (universe.length > 0) {
                addRange(0, universe.length - 1);
            }
        }

        void addRange(int from, int to) {
            for (int i = from; i <= to; i++) {
                words[i >>> 6] |= 1L << i;
            }
            recount();
        }

        void complement() {
            for (int i = 0; i < words.length; i++) {
                words[i] = ~words[i];
            }
            int spare = universe.length & 63;
            if (spare != 0) {
                words[words.length - 1] &= (1L << spare) - 1;
            }
            recount();
        }

        private void recount() {
            int n = 0;
            for (int i = 0; i < words.length; i++) {
                n += Long.bitCount(words[i]);
            }
            size = n;
        }

        public EnumSet<E> clone() {
            BitEnumSet<E> copy = (BitEnumSet<E>) super.clone();
            copy.words = (long[]) words.clone();
            return copy;
        }

        public Iterator<E> iterator() {
            return new Iterator<E>() {
                private int next = find(0);
                private int last = -1;

                private int find(int from) {
                    while (from < universe.length && !has(from)) {
                        from++;
                    }
                    return from;
                }

                public boolean hasNext() {
                    next = find(next);
                    return next < universe.length;
                }

                public E next() {
                    if (!hasNext()) {
                        throw new NoSuchElementException();
                    }
                    last = next++;
                    return universe[last];
                }

                public void remove() {
                    if (last < 0) {
                        throw new IllegalStateException();
                    }
                    BitEnumSet.this.remove(universe[last]);
                    last = -1;
                }
            };
        }
    }
}
