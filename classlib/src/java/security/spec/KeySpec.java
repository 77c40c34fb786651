/* A transparent description of a key's material (a marker). */
package java.security.spec;

public interface KeySpec {
}
