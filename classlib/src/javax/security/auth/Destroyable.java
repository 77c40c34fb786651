package javax.security.auth;

/** An object whose sensitive contents can be cleared. */
public interface Destroyable {
    void destroy() throws DestroyFailedException;

    boolean isDestroyed();
}
