/* A DSA public key: y = g^x mod p. */
package java.security.interfaces;

import java.math.BigInteger;
import java.security.PublicKey;

public interface DSAPublicKey extends DSAKey, PublicKey {
    long serialVersionUID = 1234526332779022332L;

    BigInteger getY();
}
