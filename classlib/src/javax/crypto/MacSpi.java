/* The operations a MAC implementation provides. */
package javax.crypto;

import java.nio.ByteBuffer;
import java.security.InvalidAlgorithmParameterException;
import java.security.InvalidKeyException;
import java.security.Key;
import java.security.spec.AlgorithmParameterSpec;

public abstract class MacSpi {
    public MacSpi() {
    }

    protected abstract int engineGetMacLength();

    protected abstract void engineInit(Key key, AlgorithmParameterSpec params)
            throws InvalidKeyException, InvalidAlgorithmParameterException;

    protected abstract void engineUpdate(byte input);

    protected abstract void engineUpdate(byte[] input, int offset, int len);

    /** Feeds the buffer's remaining bytes; its position ends at its limit. */
    protected void engineUpdate(ByteBuffer input) {
        int n = input.remaining();
        if (input.hasArray()) {
            engineUpdate(input.array(), input.arrayOffset() + input.position(), n);
            input.position(input.limit());
            return;
        }
        byte[] chunk = new byte[Math.min(Math.max(n, 1), 4096)];
        while (n > 0) {
            int k = Math.min(n, chunk.length);
            input.get(chunk, 0, k);
            engineUpdate(chunk, 0, k);
            n -= k;
        }
    }

    protected abstract byte[] engineDoFinal();

    protected abstract void engineReset();

    public Object clone() throws CloneNotSupportedException {
        if (this instanceof Cloneable) {
            return super.clone();
        }
        throw new CloneNotSupportedException();
    }
}
