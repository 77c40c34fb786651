/* An elliptic-curve public key: the point W. */
package java.security.interfaces;

import java.security.PublicKey;
import java.security.spec.ECPoint;

public interface ECPublicKey extends PublicKey, ECKey {
    static final long serialVersionUID = -3314988629879632826L;

    ECPoint getW();
}
