/*
 * The superclass of every enum type. Each constant registers itself by its declaring class,
 * which is what valueOf searches; an enum class's constants exist once it is initialised.
 */
package java.lang;

import java.util.Hashtable;

public abstract class Enum<E extends Enum<E>> implements Comparable<E>, java.io.Serializable {
    private static final Hashtable<Class<?>, Hashtable<String, Enum<?>>> constants =
            new Hashtable<Class<?>, Hashtable<String, Enum<?>>>();

    private final String name;
    private final int ordinal;

    protected Enum(String name, int ordinal) {
        this.name = name;
        this.ordinal = ordinal;
        Class<?> type = getDeclaringClass();
        synchronized (constants) {
            Hashtable<String, Enum<?>> byName = constants.get(type);
            if (byName == null) {
                byName = new Hashtable<String, Enum<?>>();
                constants.put(type, byName);
            }
            byName.put(name, this);
        }
    }

    public final String name() {
        return name;
    }

    public final int ordinal() {
        return ordinal;
    }

    public String toString() {
        return name;
    }

    public final boolean equals(Object other) {
        return this == other;
    }

    public final int hashCode() {
        return super.hashCode();
    }

    protected final Object clone() throws CloneNotSupportedException {
        throw new CloneNotSupportedException();
    }

    public final int compareTo(E other) {
        if (other.getDeclaringClass() != getDeclaringClass()) {
            throw new ClassCastException();
        }
        return ordinal - ((Enum<?>) other).ordinal;
    }

    /** The enum type; a constant with a body of its own is an instance of a subclass of it. */
    public final Class<E> getDeclaringClass() {
        Class<?> type = getClass();
        Class<?> superclass = type.getSuperclass();
        return (Class<E>) (superclass == Enum.class ? type : superclass);
    }

    public static <T extends Enum<T>> T valueOf(Class<T> type, String name) {
        if (name == null) {
            throw new NullPointerException("Name is null");
        }
        Hashtable<String, Enum<?>> byName;
        synchronized (constants) {
            byName = constants.get(type);
        }
        if (byName == null) {
            try {
                Class.forName(type.getName(), true, type.getClassLoader());
            } catch (ClassNotFoundException gone) {
                throw new IllegalArgumentException(type.getName() + " is not an enum type");
            }
            synchronized (constants) {
                byName = constants.get(type);
            }
        }
        Enum<?> constant = byName == null ? null : byName.get(name);
        if (constant == null) {
            throw new IllegalArgumentException(
                    "No enum constant " + type.getName() + "." + name);
        }
        return type.cast(constant);
    }
}
