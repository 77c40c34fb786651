/* Turns the bytes of an unwrapped key back into a key of the given type. */
package norq.security.provider;

import java.security.InvalidKeyException;
import java.security.Key;
import java.security.KeyFactory;
import java.security.NoSuchAlgorithmException;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;
import javax.crypto.Cipher;
import javax.crypto.spec.SecretKeySpec;

final class KeyWrapping {
    private KeyWrapping() {
    }

    static Key fromEncoding(byte[] encoded, String algorithm, int type)
            throws InvalidKeyException, NoSuchAlgorithmException {
        if (type == Cipher.SECRET_KEY) {
            return new SecretKeySpec(encoded, algorithm);
        }
        KeyFactory factory = KeyFactory.getInstance(algorithm);
        try {
            if (type == Cipher.PUBLIC_KEY) {
                return factory.generatePublic(new X509EncodedKeySpec(encoded));
            }
            return factory.generatePrivate(new PKCS8EncodedKeySpec(encoded));
        } catch (InvalidKeySpecException e) {
            throw new InvalidKeyException("Cannot construct the unwrapped key", e);
        }
    }
}
