/* A generic class or interface with its type arguments, such as List<String>. */
package java.lang.reflect;

public interface ParameterizedType extends Type {
    Type[] getActualTypeArguments();

    Type getRawType();

    /** The type this one is a member of, or null for a top-level type. */
    Type getOwnerType();
}
