/*
 * A serialized copy of an object with a signature over the copy. Later changes to the original
 * object do not reach the copy; getObject deserializes a new one each time.
 */
package java.security;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;

public final class SignedObject implements Serializable {
    private static final long serialVersionUID = 720502720485447167L;

    private byte[] content;
    private byte[] signature;
    private String thealgorithm;

    public SignedObject(Serializable object, PrivateKey signingKey, Signature signingEngine)
            throws IOException, InvalidKeyException, SignatureException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(object);
        out.flush();
        out.close();
        content = bytes.toByteArray();
        signingEngine.initSign(signingKey);
        signingEngine.update(content);
        signature = signingEngine.sign();
        thealgorithm = signingEngine.getAlgorithm();
    }

    public Object getObject() throws IOException, ClassNotFoundException {
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(content));
        try {
            return in.readObject();
        } finally {
            in.close();
        }
    }

    public byte[] getSignature() {
        return (byte[]) signature.clone();
    }

    public String getAlgorithm() {
        return thealgorithm;
    }

    public boolean verify(PublicKey verificationKey, Signature verificationEngine)
            throws InvalidKeyException, SignatureException {
        verificationEngine.initVerify(verificationKey);
        verificationEngine.update(content);
        return verificationEngine.verify(signature);
    }

    /** The arrays read are private copies, so that the stream cannot change them afterwards. */
    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField fields = in.readFields();
        content = (byte[]) ((byte[]) fields.get("content", null)).clone();
        signature = (byte[]) ((byte[]) fields.get("signature", null)).clone();
        thealgorithm = (String) fields.get("thealgorithm", null);
    }
}
