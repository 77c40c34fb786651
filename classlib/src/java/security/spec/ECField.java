/* The field an elliptic curve is defined over. */
package java.security.spec;

public interface ECField {
    int getFieldSize();
}
