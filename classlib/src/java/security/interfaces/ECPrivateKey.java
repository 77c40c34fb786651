/* An elliptic-curve private key: the scalar S. */
package java.security.interfaces;

import java.math.BigInteger;
import java.security.PrivateKey;

public interface ECPrivateKey extends PrivateKey, ECKey {
    static final long serialVersionUID = -7896394956925609184L;

    BigInteger getS();
}
