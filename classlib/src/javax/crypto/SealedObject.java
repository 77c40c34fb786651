/*
 * A serializable object sealed with a cipher: its serialized bytes encrypted, with the
 * cipher's transformation and (DER-encoded) parameters kept to open it again.
 */
package javax.crypto;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.security.AlgorithmParameters;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.NoSuchAlgorithmException;
import java.security.NoSuchProviderException;

public class SealedObject implements Serializable {
    static final long serialVersionUID = 4482838265551344752L;

    private byte[] encryptedContent;
    private String sealAlg;
    private String paramsAlg;
    protected byte[] encodedParams;

    public SealedObject(Serializable object, Cipher c) throws IOException, IllegalBlockSizeException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(object);
        out.close();
        try {
            encryptedContent = c.doFinal(bytes.toByteArray());
        } catch (BadPaddingException e) {
            throw new IllegalBlockSizeException(e.getMessage());
        }
        sealAlg = c.getAlgorithm();
        AlgorithmParameters params = c.getParameters();
        if (params != null) {
            encodedParams = params.getEncoded();
            paramsAlg = params.getAlgorithm();
        }
    }

    protected SealedObject(SealedObject so) {
        encryptedContent = so.encryptedContent == null ? null : (byte[]) so.encryptedContent.clone();
        encodedParams = so.encodedParams == null ? null : (byte[]) so.encodedParams.clone();
        sealAlg = so.sealAlg;
        paramsAlg = so.paramsAlg;
    }

    public final String getAlgorithm() {
        return sealAlg;
    }

    public final Object getObject(Key key)
            throws IOException, ClassNotFoundException, NoSuchAlgorithmException, InvalidKeyException {
        if (key == null) {
            throw new NullPointerException("key is null");
        }
        try {
            return open(key, null);
        } catch (NoSuchProviderException e) {
            throw new NoSuchAlgorithmException(e.getMessage());
        }
    }

    public final Object getObject(Cipher c)
            throws IOException, ClassNotFoundException, IllegalBlockSizeException, BadPaddingException {
        return unseal(c.doFinal(encryptedContent));
    }

    public final Object getObject(Key key, String provider) throws IOException, ClassNotFoundException,
            NoSuchAlgorithmException, NoSuchProviderException, InvalidKeyException {
        if (key == null) {
            throw new NullPointerException("key is null");
        }
        if (provider == null || provider.length() == 0) {
            throw new IllegalArgumentException("missing provider");
        }
        return open(key, provider);
    }

    private Object open(Key key, String provider) throws IOException, ClassNotFoundException,
            NoSuchAlgorithmException, NoSuchProviderException, InvalidKeyException {
        Cipher c;
        try {
            c = provider == null ? Cipher.getInstance(sealAlg) : Cipher.getInstance(sealAlg, provider);
        } catch (NoSuchPaddingException e) {
            throw new NoSuchAlgorithmException("Padding that was used in sealing operation not available");
        }
        try {
            if (encodedParams != null) {
                AlgorithmParameters params = provider == null ? AlgorithmParameters.getInstance(paramsAlg)
                        : AlgorithmParameters.getInstance(paramsAlg, provider);
                params.init(encodedParams);
                c.init(Cipher.DECRYPT_MODE, key, params);
            } else {
                c.init(Cipher.DECRYPT_MODE, key);
            }
        } catch (InvalidAlgorithmParameterException e) {
            throw new RuntimeException(e.getMessage());
        }
        try {
            return unseal(c.doFinal(encryptedContent));
        } catch (IllegalBlockSizeException e) {
            throw new InvalidKeyException(e.getMessage());
        } catch (BadPaddingException e) {
            throw new InvalidKeyException(e.getMessage());
        }
    }

    private static Object unseal(byte[] content) throws IOException, ClassNotFoundException {
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(content));
        try {
            return in.readObject();
        } finally {
            in.close();
        }
    }
}
