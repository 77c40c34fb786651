/* A type variable of a class, method or constructor, with its bounds. */
package java.lang.reflect;

public interface TypeVariable<D extends GenericDeclaration> extends Type {
    /** The upper bounds; Object alone when none was declared. */
    Type[] getBounds();

    D getGenericDeclaration();

    String getName();
}
