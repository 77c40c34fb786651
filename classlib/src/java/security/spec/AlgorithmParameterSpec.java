/* A transparent description of an algorithm's parameters (a marker). */
package java.security.spec;

public interface AlgorithmParameterSpec {
}
