/*
 * DSA key factory: keys from DSAPublicKeySpec, DSAPrivateKeySpec and the X.509 and PKCS #8
 * encodings, the KeySpec objects back from keys, and keys of other providers translated.
 */
package norq.security.provider;

import java.security.InvalidKeyException;
import java.security.Key;
import java.security.KeyFactorySpi;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.interfaces.DSAParams;
import java.security.interfaces.DSAPrivateKey;
import java.security.interfaces.DSAPublicKey;
import java.security.spec.DSAParameterSpec;
import java.security.spec.DSAPrivateKeySpec;
import java.security.spec.DSAPublicKeySpec;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;

public final class DSAKeyFactory extends KeyFactorySpi {
    public DSAKeyFactory() {
    }

    protected PublicKey engineGeneratePublic(KeySpec keySpec) throws InvalidKeySpecException {
        try {
            if (keySpec instanceof X509EncodedKeySpec) {
                return DSAKeys.Public.decode(((X509EncodedKeySpec) keySpec).getEncoded());
            }
            if (keySpec instanceof DSAPublicKeySpec) {
                DSAPublicKeySpec s = (DSAPublicKeySpec) keySpec;
                return new DSAKeys.Public(s.getY(), DSAKeys.checked(s.getP(), s.getQ(), s.getG()));
            }
        } catch (InvalidKeyException e) {
            throw RSAKeyFactory.spec(e);
        }
        throw new InvalidKeySpecException("Inappropriate key specification");
    }

    protected PrivateKey engineGeneratePrivate(KeySpec keySpec) throws InvalidKeySpecException {
        try {
            if (keySpec instanceof PKCS8EncodedKeySpec) {
                return DSAKeys.Private.decode(((PKCS8EncodedKeySpec) keySpec).getEncoded());
            }
            if (keySpec instanceof DSAPrivateKeySpec) {
                DSAPrivateKeySpec s = (DSAPrivateKeySpec) keySpec;
                return new DSAKeys.Private(s.getX(), DSAKeys.checked(s.getP(), s.getQ(), s.getG()));
            }
        } catch (InvalidKeyException e) {
            throw RSAKeyFactory.spec(e);
        }
        throw new InvalidKeySpecException("Inappropriate key specification");
    }

    protected <T extends KeySpec> T engineGetKeySpec(Key key, Class<T> keySpec) throws InvalidKeySpecException {
        Key k;
        try {
            k = engineTranslateKey(key);
        } catch (InvalidKeyException e) {
            throw RSAKeyFactory.spec(e);
        }
        if (k instanceof DSAPublicKey) {
            DSAPublicKey pub = (DSAPublicKey) k;
            DSAParams p = pub.getParams();
            if (keySpec.isAssignableFrom(DSAPublicKeySpec.class)) {
                return keySpec.cast(new DSAPublicKeySpec(pub.getY(), p.getP(), p.getQ(), p.getG()));
            }
            if (keySpec.isAssignableFrom(X509EncodedKeySpec.class)) {
                return keySpec.cast(new X509EncodedKeySpec(pub.getEncoded()));
            }
            throw new InvalidKeySpecException("Inappropriate key specification");
        }
        DSAPrivateKey priv = (DSAPrivateKey) k;
        DSAParams p = priv.getParams();
        if (keySpec.isAssignableFrom(DSAPrivateKeySpec.class)) {
            return keySpec.cast(new DSAPrivateKeySpec(priv.getX(), p.getP(), p.getQ(), p.getG()));
        }
        if (keySpec.isAssignableFrom(PKCS8EncodedKeySpec.class)) {
            return keySpec.cast(new PKCS8EncodedKeySpec(priv.getEncoded()));
        }
        throw new InvalidKeySpecException("Inappropriate key specification");
    }

    protected Key engineTranslateKey(Key key) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("Key must not be null");
        }
        if (key instanceof DSAKeys.Public || key instanceof DSAKeys.Private) {
            return key;
        }
        if (!"DSA".equals(key.getAlgorithm())) {
            throw new InvalidKeyException("Not a DSA key: " + key.getAlgorithm());
        }
        if (key instanceof DSAPublicKey) {
            DSAPublicKey k = (DSAPublicKey) key;
            return new DSAKeys.Public(k.getY(), params(k.getParams()));
        }
        if (key instanceof DSAPrivateKey) {
            DSAPrivateKey k = (DSAPrivateKey) key;
            return new DSAKeys.Private(k.getX(), params(k.getParams()));
        }
        if (key instanceof PublicKey && "X.509".equals(key.getFormat())) {
            return DSAKeys.Public.decode(key.getEncoded());
        }
        if (key instanceof PrivateKey && "PKCS#8".equals(key.getFormat())) {
            return DSAKeys.Private.decode(key.getEncoded());
        }
        throw new InvalidKeyException("Unsupported key type");
    }

    private static DSAParams params(DSAParams p) throws InvalidKeyException {
        if (p == null) {
            throw new InvalidKeyException("DSA key without domain parameters");
        }
        return new DSAParameterSpec(p.getP(), p.getQ(), p.getG());
    }
}
