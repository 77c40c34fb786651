/* A Diffie-Hellman public key: the public value y. */
package javax.crypto.interfaces;

import java.math.BigInteger;

public interface DHPublicKey extends DHKey, java.security.PublicKey {
    long serialVersionUID = -6628103563352519193L;

    BigInteger getY();
}
