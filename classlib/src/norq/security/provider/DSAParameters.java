/*
 * DSA algorithm parameters: p, q and g, from a DSAParameterSpec or the DER Dss-Parms
 * SEQUENCE { p, q, g } and back.
 */
package norq.security.provider;

import java.io.IOException;
import java.math.BigInteger;
import java.security.AlgorithmParametersSpi;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.DSAParameterSpec;
import java.security.spec.InvalidParameterSpecException;

public final class DSAParameters extends AlgorithmParametersSpi {
    private BigInteger p;
    private BigInteger q;
    private BigInteger g;

    public DSAParameters() {
    }

    protected void engineInit(AlgorithmParameterSpec paramSpec) throws InvalidParameterSpecException {
        if (!(paramSpec instanceof DSAParameterSpec)) {
            throw new InvalidParameterSpecException("Inappropriate parameter specification");
        }
        DSAParameterSpec spec = (DSAParameterSpec) paramSpec;
        p = spec.getP();
        q = spec.getQ();
        g = spec.getG();
    }

    protected void engineInit(byte[] params) throws IOException {
        BigInteger[] pqg = KeyEncoding.integers(params, 3);
        for (int i = 0; i < 3; i++) {
            if (pqg[i].signum() <= 0) {
                throw new IOException("DSA parameters must be positive");
            }
        }
        p = pqg[0];
        q = pqg[1];
        g = pqg[2];
    }

    protected void engineInit(byte[] params, String format) throws IOException {
        checkFormat(format);
        engineInit(params);
    }

    private static void checkFormat(String format) throws IOException {
        if (format != null && !format.equalsIgnoreCase("ASN.1")) {
            throw new IOException("Only support ASN.1 format");
        }
    }

    protected <T extends AlgorithmParameterSpec> T engineGetParameterSpec(Class<T> paramSpec)
            throws InvalidParameterSpecException {
        if (paramSpec.isAssignableFrom(DSAParameterSpec.class)) {
            return paramSpec.cast(new DSAParameterSpec(p, q, g));
        }
        throw new InvalidParameterSpecException("Inappropriate parameter specification");
    }

    protected byte[] engineGetEncoded() throws IOException {
        return KeyEncoding.sequenceOf(new BigInteger[] {p, q, g});
    }

    protected byte[] engineGetEncoded(String format) throws IOException {
        checkFormat(format);
        return engineGetEncoded();
    }

    protected String engineToString() {
        return "\n\tp: " + p.toString(16) + "\n\tq: " + q.toString(16) + "\n\tg: " + g.toString(16) + "\n";
    }
}
