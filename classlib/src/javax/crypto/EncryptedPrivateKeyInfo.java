/*
 * An encrypted PKCS #8 private key: SEQUENCE { AlgorithmIdentifier, OCTET STRING }. Decrypting
 * it gives a PKCS8EncodedKeySpec, checked to have the shape of a PrivateKeyInfo.
 */
package javax.crypto;

import java.io.IOException;
import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;
import java.security.Provider;
import java.security.spec.InvalidKeySpecException;
import java.security.spec.PKCS8EncodedKeySpec;
import norq.security.der.AlgorithmId;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;
import norq.security.der.ObjectIdentifier;

public class EncryptedPrivateKeyInfo {
    private final AlgorithmId algorithm;
    private final AlgorithmParameters params;   // null when absent or not understood
    private final byte[] encryptedData;

    public EncryptedPrivateKeyInfo(byte[] encoded) throws IOException {
        if (encoded == null) {
            throw new NullPointerException("the encoded parameter must be non-null");
        }
        DerValue top = new DerValue((byte[]) encoded.clone());
        top.expect(DerValue.TAG_SEQUENCE);
        DerReader in = top.contents();
        AlgorithmId id = AlgorithmId.parse(in.read());
        byte[] data = in.read().getOctetString();
        in.expectEnd();
        if (data.length == 0) {
            throw new IOException("encrypted data is empty");
        }
        algorithm = id;
        encryptedData = data;
        params = parameters(id);
    }

    public EncryptedPrivateKeyInfo(String algName, byte[] encryptedData) throws NoSuchAlgorithmException {
        if (algName == null) {
            throw new NullPointerException("the algName parameter must be non-null");
        }
        ObjectIdentifier oid = AlgorithmId.oidOf(algName);
        if (oid == null) {
            throw new NoSuchAlgorithmException("unrecognized algorithm name: " + algName);
        }
        // no parameters are written as NULL, as key stores and peers expect
        algorithm = new AlgorithmId(oid, new byte[] {DerValue.TAG_NULL, 0});
        this.encryptedData = checkData(encryptedData);
        params = null;
    }

    public EncryptedPrivateKeyInfo(AlgorithmParameters algParams, byte[] encryptedData)
            throws NoSuchAlgorithmException {
        if (algParams == null) {
            throw new NullPointerException("algParams must be non-null");
        }
        ObjectIdentifier oid = AlgorithmId.oidOf(algParams.getAlgorithm());
        if (oid == null) {
            throw new NoSuchAlgorithmException("unrecognized algorithm name: " + algParams.getAlgorithm());
        }
        byte[] encodedParams;
        try {
            encodedParams = algParams.getEncoded();
        } catch (IOException e) {
            throw new NoSuchAlgorithmException("cannot encode the parameters: " + e.getMessage());
        }
        algorithm = new AlgorithmId(oid, encodedParams);
        this.encryptedData = checkData(encryptedData);
        params = algParams;
    }

    private static byte[] checkData(byte[] data) {
        if (data == null) {
            throw new NullPointerException("the encryptedData parameter must be non-null");
        }
        if (data.length == 0) {
            throw new IllegalArgumentException("the encryptedData parameter must be non-empty");
        }
        return (byte[]) data.clone();
    }

    /** The parameters of the identifier, when present and a provider can read them. */
    private static AlgorithmParameters parameters(AlgorithmId id) {
        byte[] encoded = id.getEncodedParams();
        if (encoded == null || (encoded.length == 2 && encoded[0] == DerValue.TAG_NULL)) {
            return null;
        }
        try {
            AlgorithmParameters p = AlgorithmParameters.getInstance(id.getName());
            p.init(encoded);
            return p;
        } catch (Exception e) {
            return null;
        }
    }

    public String getAlgName() {
        return algorithm.getName();
    }

    public AlgorithmParameters getAlgParameters() {
        return params;
    }

    public byte[] getEncryptedData() {
        return (byte[]) encryptedData.clone();
    }

    public PKCS8EncodedKeySpec getKeySpec(Cipher cipher) throws InvalidKeySpecException {
        if (cipher == null) {
            throw new NullPointerException("cipher is null");
        }
        byte[] plain;
        try {
            plain = cipher.doFinal(encryptedData);
        } catch (java.security.GeneralSecurityException e) {
            throw new InvalidKeySpecException("Cannot retrieve the PKCS8EncodedKeySpec", e);
        } catch (IllegalStateException e) {
            throw new InvalidKeySpecException("Cannot retrieve the PKCS8EncodedKeySpec", e);
        }
        return checked(plain);
    }

    public PKCS8EncodedKeySpec getKeySpec(Key decryptKey) throws NoSuchAlgorithmException, InvalidKeyException {
        try {
            return decrypt(decryptKey, Cipher.getInstance(getAlgName()));
        } catch (NoSuchPaddingException e) {
            throw new NoSuchAlgorithmException("no cipher for " + getAlgName());
        }
    }

    public PKCS8EncodedKeySpec getKeySpec(Key decryptKey, String providerName)
            throws NoSuchProviderException, NoSuchAlgorithmException, InvalidKeyException {
        if (providerName == null) {
            throw new NullPointerException("provider is null");
        }
        try {
            return decrypt(decryptKey, Cipher.getInstance(getAlgName(), providerName));
        } catch (NoSuchPaddingException e) {
            throw new NoSuchAlgorithmException("no cipher for " + getAlgName());
        }
    }

    public PKCS8EncodedKeySpec getKeySpec(Key decryptKey, Provider provider)
            throws NoSuchAlgorithmException, InvalidKeyException {
        if (provider == null) {
            throw new NullPointerException("provider is null");
        }
        try {
            return decrypt(decryptKey, Cipher.getInstance(getAlgName(), provider));
        } catch (NoSuchPaddingException e) {
            throw new NoSuchAlgorithmException("no cipher for " + getAlgName());
        }
    }

    private PKCS8EncodedKeySpec decrypt(Key key, Cipher c) throws InvalidKeyException {
        if (key == null) {
            throw new NullPointerException("decryptKey is null");
        }
        try {
            if (params == null) {
                c.init(Cipher.DECRYPT_MODE, key);
            } else {
                c.init(Cipher.DECRYPT_MODE, key, params);
            }
            return checked(c.doFinal(encryptedData));
        } catch (InvalidAlgorithmParameterException e) {
            throw new InvalidKeyException("Cannot use the parameters", e);
        } catch (IllegalBlockSizeException e) {
            throw new InvalidKeyException("Cannot decrypt the key", e);
        } catch (BadPaddingException e) {
            throw new InvalidKeyException("Cannot decrypt the key", e);
        } catch (InvalidKeySpecException e) {
            throw new InvalidKeyException("Decrypted data is not a PKCS #8 private key", e);
        }
    }

    /** The decrypted bytes as a key spec, if they have the shape of a PrivateKeyInfo. */
    private static PKCS8EncodedKeySpec checked(byte[] plain) throws InvalidKeySpecException {
        try {
            DerValue top = new DerValue(plain);
            top.expect(DerValue.TAG_SEQUENCE);
            DerReader in = top.contents();
            in.read().getBigInteger();
            AlgorithmId.parse(in.read());
            in.read().getOctetString();
        } catch (IOException e) {
            throw new InvalidKeySpecException("Decrypted data is not a PKCS #8 private key", e);
        }
        return new PKCS8EncodedKeySpec(plain);
    }

    public byte[] getEncoded() throws IOException {
        DerWriter seq = new DerWriter();
        algorithm.encode(seq);
        seq.putOctetString(encryptedData);
        DerWriter out = new DerWriter();
        out.putSequence(seq);
        return out.toByteArray();
    }
}
