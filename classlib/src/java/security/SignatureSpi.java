/*
 * The service provider interface of Signature: what an implementation of one signature
 * algorithm supplies.
 */
package java.security;

import java.nio.ByteBuffer;
import java.security.spec.AlgorithmParameterSpec;

public abstract class SignatureSpi {
    protected SecureRandom appRandom = null;

    public SignatureSpi() {
    }

    protected abstract void engineInitVerify(PublicKey publicKey) throws InvalidKeyException;

    protected abstract void engineInitSign(PrivateKey privateKey) throws InvalidKeyException;

    protected void engineInitSign(PrivateKey privateKey, SecureRandom random) throws InvalidKeyException {
        this.appRandom = random;
        engineInitSign(privateKey);
    }

    protected abstract void engineUpdate(byte b) throws SignatureException;

    protected abstract void engineUpdate(byte[] b, int off, int len) throws SignatureException;

    protected void engineUpdate(ByteBuffer input) {
        if (!input.hasRemaining()) {
            return;
        }
        try {
            if (input.hasArray()) {
                int position = input.position();
                engineUpdate(input.array(), input.arrayOffset() + position, input.limit() - position);
                input.position(input.limit());
            } else {
                byte[] chunk = new byte[Math.min(4096, input.remaining())];
                while (input.hasRemaining()) {
                    int n = Math.min(chunk.length, input.remaining());
                    input.get(chunk, 0, n);
                    engineUpdate(chunk, 0, n);
                }
            }
        } catch (SignatureException e) {
            throw new ProviderException("update() failed", e);
        }
    }

    protected abstract byte[] engineSign() throws SignatureException;

    protected int engineSign(byte[] outbuf, int offset, int len) throws SignatureException {
        byte[] signature = engineSign();
        if (len < signature.length) {
            throw new SignatureException("partial signatures not returned");
        }
        if (outbuf.length - offset < signature.length) {
            throw new SignatureException("insufficient space in the output buffer to store the signature");
        }
        System.arraycopy(signature, 0, outbuf, offset, signature.length);
        return signature.length;
    }

    protected abstract boolean engineVerify(byte[] sigBytes) throws SignatureException;

    protected boolean engineVerify(byte[] sigBytes, int offset, int length) throws SignatureException {
        byte[] copy = new byte[length];
        System.arraycopy(sigBytes, offset, copy, 0, length);
        return engineVerify(copy);
    }

    /** @deprecated */
    protected abstract void engineSetParameter(String param, Object value) throws InvalidParameterException;

    protected void engineSetParameter(AlgorithmParameterSpec params) throws InvalidAlgorithmParameterException {
        throw new UnsupportedOperationException();
    }

    protected AlgorithmParameters engineGetParameters() {
        throw new UnsupportedOperationException();
    }

    /** @deprecated */
    protected abstract Object engineGetParameter(String param) throws InvalidParameterException;

    public Object clone() throws CloneNotSupportedException {
        if (this instanceof Cloneable) {
            return super.clone();
        }
        throw new CloneNotSupportedException();
    }
}
