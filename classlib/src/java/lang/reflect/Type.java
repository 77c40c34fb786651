/* A type of the language: a class, a parameterized type, an array type, a type variable or a wildcard. */
package java.lang.reflect;

public interface Type {
}
