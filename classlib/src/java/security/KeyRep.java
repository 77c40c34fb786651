/*
 * The serialized form of a key: its kind, algorithm, encoding format and encoded bytes.
 * Reading one back makes the key again: a SECRET "RAW" key as a SecretKeySpec, a PUBLIC
 * "X.509" or PRIVATE "PKCS#8" key through the algorithm's KeyFactory.
 */
package java.security;

import java.io.NotSerializableException;
import java.io.ObjectStreamException;
import java.io.Serializable;
import java.security.spec.PKCS8EncodedKeySpec;
import java.security.spec.X509EncodedKeySpec;
import javax.crypto.spec.SecretKeySpec;

public class KeyRep implements Serializable {
    private static final long serialVersionUID = -4757683898830641853L;

    private static final String PKCS8 = "PKCS#8";
    private static final String X509 = "X.509";
    private static final String RAW = "RAW";

    public static enum Type {
        SECRET,
        PUBLIC,
        PRIVATE
    }

    private Type type;
    private String algorithm;
    private String format;
    private byte[] encoded;

    public KeyRep(Type type, String algorithm, String format, byte[] encoded) {
        if (type == null || algorithm == null || format == null || encoded == null) {
            throw new NullPointerException("invalid null input(s)");
        }
        this.type = type;
        this.algorithm = algorithm;
        this.format = format.toUpperCase();
        this.encoded = (byte[]) encoded.clone();
    }

    protected Object readResolve() throws ObjectStreamException {
        try {
            if (type == Type.SECRET && RAW.equals(format)) {
                return new SecretKeySpec(encoded, algorithm);
            } else if (type == Type.PUBLIC && X509.equals(format)) {
                return KeyFactory.getInstance(algorithm).generatePublic(new X509EncodedKeySpec(encoded));
            } else if (type == Type.PRIVATE && PKCS8.equals(format)) {
                return KeyFactory.getInstance(algorithm).generatePrivate(new PKCS8EncodedKeySpec(encoded));
            }
        } catch (Exception e) {
            NotSerializableException failed = new NotSerializableException("java.security.Key: [" + type + "] ["
                    + algorithm + "] [" + format + "]");
            failed.initCause(e);
            throw failed;
        }
        throw new NotSerializableException("unrecognized type/format combination: " + type + "/" + format);
    }
}
