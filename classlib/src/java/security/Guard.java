/* An object that guards access to another object. */
package java.security;

public interface Guard {
    void checkGuard(Object object) throws SecurityException;
}
