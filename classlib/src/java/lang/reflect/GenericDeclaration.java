/* A class, method or constructor that may declare type variables. */
package java.lang.reflect;

public interface GenericDeclaration {
    TypeVariable<?>[] getTypeParameters();
}
