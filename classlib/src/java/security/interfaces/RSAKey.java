/* A public or private RSA key: the modulus. */
package java.security.interfaces;

import java.math.BigInteger;

public interface RSAKey {
    BigInteger getModulus();
}
