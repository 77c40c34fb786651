/*
 * RSA key factory: keys from RSAPublicKeySpec, RSAPrivateCrtKeySpec, RSAPrivateKeySpec and the
 * X.509 and PKCS #8 encodings, the KeySpec objects back from keys, and keys of other providers
 * translated into this provider's.
 */
package norq.security.provider;

import java.security.InvalidKeyException;
import java.security.Key;
import java.security.KeyFactorySpi;
import java.security.PrivateKey;
import java.security.PublicKey;
import java.security.interfaces.RSAPrivateCrtKey;
import java.security.interfaces.RSAPrivateKey;
import java.security.interfaces.RSAPublicKey;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.KeySpec;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.RSAPrivateCrtKeySpec;
import java.security.spec.RSAPrivateKeySpec;
import java.security.spec.RSAPublicKeySpec;
import java.security.spec.X509EncodedKeySpec;

public final class RSAKeyFactory extends KeyFactorySpi {
    public RSAKeyFactory() {
    }

    protected PublicKey engineGeneratePublic(KeySpec keySpec) throws InvalidKeySpecException {
        try {
            if (keySpec instanceof X509EncodedKeySpec) {
                return RSAPublicKeyImpl.decode(((X509EncodedKeySpec) keySpec).getEncoded());
            }
            if (keySpec instanceof RSAPublicKeySpec) {
                RSAPublicKeySpec s = (RSAPublicKeySpec) keySpec;
                return new RSAPublicKeyImpl(s.getModulus(), s.getPublicExponent());
            }
        } catch (InvalidKeyException e) {
            throw spec(e);
        }
        throw new InvalidKeySpecException("Only RSAPublicKeySpec and X509EncodedKeySpec supported for RSA public keys");
    }

    protected PrivateKey engineGeneratePrivate(KeySpec keySpec) throws InvalidKeySpecException {
        try {
            if (keySpec instanceof PKCS8EncodedKeySpec) {
                return RSAPrivateCrtKeyImpl.decode(((PKCS8EncodedKeySpec) keySpec).getEncoded());
            }
            if (keySpec instanceof RSAPrivateCrtKeySpec) {
                RSAPrivateCrtKeySpec s = (RSAPrivateCrtKeySpec) keySpec;
                return new RSAPrivateCrtKeyImpl(s.getModulus(), s.getPublicExponent(), s.getPrivateExponent(),
                        s.getPrimeP(), s.getPrimeQ(), s.getPrimeExponentP(), s.getPrimeExponentQ(),
                        s.getCrtCoefficient());
            }
            if (keySpec instanceof RSAPrivateKeySpec) {
                RSAPrivateKeySpec s = (RSAPrivateKeySpec) keySpec;
                return new RSAPrivateKeyImpl(s.getModulus(), s.getPrivateExponent());
            }
        } catch (InvalidKeyException e) {
            throw spec(e);
        }
        throw new InvalidKeySpecException("Only RSAPrivate(Crt)KeySpec and PKCS8EncodedKeySpec supported for RSA "
                + "private keys");
    }

    static InvalidKeySpecException spec(InvalidKeyException e) {
        InvalidKeySpecException s = new InvalidKeySpecException(e.getMessage());
        s.initCause(e);
        return s;
    }

    protected <T extends KeySpec> T engineGetKeySpec(Key key, Class<T> keySpec) throws InvalidKeySpecException {
        Key k;
        try {
            k = engineTranslateKey(key);
        } catch (InvalidKeyException e) {
            throw spec(e);
        }
        if (k instanceof RSAPublicKey) {
            RSAPublicKey pub = (RSAPublicKey) k;
            if (keySpec.isAssignableFrom(RSAPublicKeySpec.class)) {
                return keySpec.cast(new RSAPublicKeySpec(pub.getModulus(), pub.getPublicExponent()));
            }
            if (keySpec.isAssignableFrom(X509EncodedKeySpec.class)) {
                return keySpec.cast(new X509EncodedKeySpec(pub.getEncoded()));
            }
            throw new InvalidKeySpecException("KeySpec must be RSAPublicKeySpec or X509EncodedKeySpec for RSA public "
                    + "keys");
        }
        if (keySpec.isAssignableFrom(PKCS8EncodedKeySpec.class)) {
            return keySpec.cast(new PKCS8EncodedKeySpec(k.getEncoded()));
        }
        if (k instanceof RSAPrivateCrtKey && keySpec.isAssignableFrom(RSAPrivateCrtKeySpec.class)) {
            RSAPrivateCrtKey c = (RSAPrivateCrtKey) k;
            return keySpec.cast(new RSAPrivateCrtKeySpec(c.getModulus(), c.getPublicExponent(),
                    c.getPrivateExponent(), c.getPrimeP(), c.getPrimeQ(), c.getPrimeExponentP(),
                    c.getPrimeExponentQ(), c.getCrtCoefficient()));
        }
        if (keySpec.isAssignableFrom(RSAPrivateKeySpec.class)) {
            RSAPrivateKey p = (RSAPrivateKey) k;
            return keySpec.cast(new RSAPrivateKeySpec(p.getModulus(), p.getPrivateExponent()));
        }
        throw new InvalidKeySpecException("KeySpec must be RSAPrivate(Crt)KeySpec or PKCS8EncodedKeySpec for RSA "
                + "private keys");
    }

    protected Key engineTranslateKey(Key key) throws InvalidKeyException {
        if (key == null) {
            throw new InvalidKeyException("Key must not be null");
        }
        if (key instanceof RSAPublicKeyImpl || key instanceof RSAPrivateCrtKeyImpl
                || key instanceof RSAPrivateKeyImpl) {
            return key;
        }
        if (!"RSA".equals(key.getAlgorithm())) {
            throw new InvalidKeyException("Not an RSA key: " + key.getAlgorithm());
        }
        if (key instanceof RSAPublicKey) {
            RSAPublicKey k = (RSAPublicKey) key;
            return new RSAPublicKeyImpl(k.getModulus(), k.getPublicExponent());
        }
        if (key instanceof RSAPrivateCrtKey) {
            RSAPrivateCrtKey k = (RSAPrivateCrtKey) key;
            return new RSAPrivateCrtKeyImpl(k.getModulus(), k.getPublicExponent(), k.getPrivateExponent(),
                    k.getPrimeP(), k.getPrimeQ(), k.getPrimeExponentP(), k.getPrimeExponentQ(), k.getCrtCoefficient());
        }
        if (key instanceof RSAPrivateKey) {
            RSAPrivateKey k = (RSAPrivateKey) key;
            return new RSAPrivateKeyImpl(k.getModulus(), k.getPrivateExponent());
        }
        if (key instanceof PublicKey && "X.509".equals(key.getFormat())) {
            return RSAPublicKeyImpl.decode(key.getEncoded());
        }
        if (key instanceof PrivateKey && "PKCS#8".equals(key.getFormat())) {
            return RSAPrivateCrtKeyImpl.decode(key.getEncoded());
        }
        throw new InvalidKeyException("Public keys must be instance of RSAPublicKey, private keys must be instance "
                + "of RSAPrivateKey");
    }
}
