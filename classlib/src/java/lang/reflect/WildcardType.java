/* A wildcard type argument: ?, ? extends T or ? super T. */
package java.lang.reflect;

public interface WildcardType extends Type {
    /** Object alone when no upper bound was given. */
    Type[] getUpperBounds();

    /** Empty when no lower bound was given. */
    Type[] getLowerBounds();
}
