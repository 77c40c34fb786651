/* A request a security service hands a CallbackHandler: for a name, a password, a choice, ... */
package javax.security.auth.callback;

public interface Callback {
}
