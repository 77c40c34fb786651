/* A public or private DSA key: its domain parameters. */
package java.security.interfaces;

public interface DSAKey {
    DSAParams getParams();
}
