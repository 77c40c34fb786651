/*
 * The parameters of the CBC ciphers: an IV, encoded in DER as an OCTET STRING. The nested
 * classes are the registered implementations for AES (16-byte IVs), DES and DESede (8-byte IVs).
 */
package norq.security.provider;

import java.io.IOException;
import java.security.AlgorithmParametersSpi;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.InvalidParameterSpecException;
import javax.crypto.spec.IvParameterSpec;

public class IvParameters extends AlgorithmParametersSpi {
    private final int length;
    private byte[] iv;

    IvParameters(int length) {
        this.length = length;
    }

    protected void engineInit(AlgorithmParameterSpec paramSpec) throws InvalidParameterSpecException {
        if (!(paramSpec instanceof IvParameterSpec)) {
            throw new InvalidParameterSpecException("Inappropriate parameter specification");
        }
        byte[] given = ((IvParameterSpec) paramSpec).getIV();
        if (given.length != length) {
            throw new InvalidParameterSpecException("IV not " + length + " bytes long");
        }
        iv = given;
    }

    protected void engineInit(byte[] params) throws IOException {
        byte[] given = BlockCipherBase.decodeIv(params);
        if (given.length != length) {
            throw new IOException("IV not " + length + " bytes long");
        }
        iv = given;
    }

    protected void engineInit(byte[] params, String format) throws IOException {
        if (format != null && !format.equalsIgnoreCase("ASN.1")) {
            throw new IllegalArgumentException("Only support ASN.1 format");
        }
        engineInit(params);
    }

    protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> paramSpec)
            throws InvalidParameterSpecException {
        if (iv == null) {
            throw new InvalidParameterSpecException("not initialized");
        }
        if (!paramSpec.isAssignableFrom(IvParameterSpec.class)) {
            throw new InvalidParameterSpecException("Inappropriate parameter specification");
        }
        return paramSpec.cast(new IvParameterSpec(iv));
    }

    protected byte[] engineGetEncoded() throws IOException {
        if (iv == null) {
            throw new IOException("not initialized");
        }
        return BlockCipherBase.encodeIv(iv);
    }

    protected byte[] engineGetEncoded(String format) throws IOException {
        if (format != null && !format.equalsIgnoreCase("ASN.1")) {
            throw new IllegalArgumentException("Only support ASN.1 format");
        }
        return engineGetEncoded();
    }

    protected String engineToString() {
        if (iv == null) {
            return "";
        }
        StringBuilder b = new StringBuilder("\n    iv:\n[");
        for (int i = 0; i < iv.length; i++) {
            b.append(Character.forDigit((iv[i] >> 4) & 15, 16)).append(Character.forDigit(iv[i] & 15, 16));
        }
        return b.append("]\n").toString();
    }

    public static final class AES extends IvParameters {
        public AES() {
            super(16);
        }
    }

    public static final class DES extends IvParameters {
        public DES() {
            super(8);
        }
    }

    public static final class DESede extends IvParameters {
        public DESede() {
            super(8);
        }
    }
}
