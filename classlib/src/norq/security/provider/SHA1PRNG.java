/*
 * The "SHA1PRNG" generator, giving the standard output for a given seed. State V is 20 bytes:
 * seeding sets V = SHA-1(V || seed) (V empty at first) and drops the bytes left over from the
 * last block; each output block is B = SHA-1(V), after which V = V + B + 1, added byte by byte
 * from byte 0 with each byte and the carry taken as signed values (the carry is the sum shifted
 * arithmetically). Left-over bytes of a block serve the next call, so the output stream does
 * not depend on how it is requested. Without a seed given before the first output, V comes
 * from /dev/urandom.
 */
package norq.security.provider;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.security.ProviderException;
import java.security.SecureRandomSpi;
import norq.security.SHA1;

public final class SHA1PRNG extends SecureRandomSpi {
    private static final long serialVersionUID = 1L;
    private static final String SOURCE = "/dev/urandom";
    private static final int SELF_SEED_BYTES = 32;

    private byte[] state;       // V; null until seeded
    private final byte[] block = new byte[20];
    private int used = 20;      // bytes of block already handed out

    private transient SHA1 sha;     // made on first use (and again after deserialization)

    public SHA1PRNG() {
    }

    protected synchronized void engineSetSeed(byte[] seed) {
        if (sha == null) {
            sha = new SHA1();
        }
        if (state != null) {
            sha.update(state);
        }
        sha.update(seed);
        state = sha.digest();
        for (int i = used; i < 20; i++) {
            block[i] = 0;
        }
        used = 20;
    }

    protected synchronized void engineNextBytes(byte[] bytes) {
        if (state == null) {
            engineSetSeed(readSource(SELF_SEED_BYTES));
        }
        if (sha == null) {
            sha = new SHA1();
        }
        int at = 0;
        while (at < bytes.length) {
            if (used == 20) {
                sha.update(state);
                System.arraycopy(sha.digest(), 0, block, 0, 20);
                advance(state, block);
                used = 0;
            }
            int n = Math.min(20 - used, bytes.length - at);
            System.arraycopy(block, used, bytes, at, n);
            // a byte handed out is not kept
            for (int i = used; i < used + n; i++) {
                block[i] = 0;
            }
            used += n;
            at += n;
        }
    }

    /** v = v + b + 1 over 20 bytes, byte 0 first, in signed byte arithmetic. */
    private static void advance(byte[] v, byte[] b) {
        int carry = 1;
        for (int i = 0; i < 20; i++) {
            int sum = v[i] + b[i] + carry;
            v[i] = (byte) sum;
            carry = sum >> 8;
        }
    }

    protected byte[] engineGenerateSeed(int numBytes) {
        return readSource(numBytes);
    }

    /** numBytes from the kernel's random source; failing to read it is an error, never a weak seed. */
    static byte[] readSource(int numBytes) {
        byte[] b = new byte[numBytes];
        try {
            InputStream in = new FileInputStream(SOURCE);
            try {
                int done = 0;
                while (done < numBytes) {
                    int n = in.read(b, done, numBytes - done);
                    if (n < 0) {
                        throw new IOException("end of " + SOURCE);
                    }
                    done += n;
                }
            } finally {
                in.close();
            }
        } catch (IOException e) {
            throw new ProviderException("cannot read the random source " + SOURCE, e);
        }
        return b;
    }
}
