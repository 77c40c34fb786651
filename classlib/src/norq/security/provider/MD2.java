/*
 * MD2 (RFC 1319): 16-byte blocks, a running checksum appended after the padding, and 18
 * rounds over a 48-byte state through a permutation derived from the digits of pi.
 */
package norq.security.provider;

import java.security.MessageDigestSpi;

public final class MD2 extends MessageDigestSpi implements Cloneable {
    private static final byte[] S = bytes(new int[] {
        41, 46, 67, 201, 162, 216, 124, 1, 61, 54, 84, 161, 236, 240, 6, 19,
        98, 167, 5, 243, 192, 199, 115, 140, 152, 147, 43, 217, 188, 76, 130, 202,
        30, 155, 87, 60, 253, 212, 224, 22, 103, 66, 111, 24, 138, 23, 229, 18,
        190, 78, 196, 214, 218, 158, 222, 73, 160, 251, 245, 142, 187, 47, 238, 122,
        169, 104, 121, 145, 21, 178, 7, 63, 148, 194, 16, 137, 11, 34, 95, 33,
        128, 127, 93, 154, 90, 144, 50, 39, 53, 62, 204, 231, 191, 247, 151, 3,
        255, 25, 48, 179, 72, 165, 181, 209, 215, 94, 146, 42, 172, 86, 170, 198,
        79, 184, 56, 210, 150, 164, 125, 182, 118, 252, 107, 226, 156, 116, 4, 241,
        69, 157, 112, 89, 100, 113, 135, 32, 134, 91, 207, 101, 230, 45, 168, 2,
        27, 96, 37, 173, 174, 176, 185, 246, 28, 70, 97, 105, 52, 64, 126, 15,
        85, 71, 163, 35, 221, 81, 175, 58, 195, 92, 249, 206, 186, 197, 234, 38,
        44, 83, 13, 110, 133, 40, 132, 9, 211, 223, 205, 244, 65, 129, 77, 82,
        106, 220, 55, 200, 108, 193, 171, 250, 36, 225, 123, 8, 12, 189, 177, 74,
        120, 136, 149, 139, 227, 99, 232, 109, 233, 203, 213, 254, 59, 0, 29, 57,
        242, 239, 183, 14, 102, 88, 208, 228, 166, 119, 114, 248, 235, 117, 75, 10,
        49, 68, 80, 180, 143, 237, 31, 26, 219, 153, 141, 51, 159, 17, 131, 20,
    });

    private byte[] x = new byte[48];
    private byte[] checksum = new byte[16];
    private byte[] buffer = new byte[16];
    private int buffered;

    private static byte[] bytes(int[] values) {
        byte[] b = new byte[values.length];
        for (int i = 0; i < values.length; i++) {
            b[i] = (byte) values[i];
        }
        return b;
    }

    protected int engineGetDigestLength() {
        return 16;
    }

    protected void engineUpdate(byte input) {
        buffer[buffered++] = input;
        if (buffered == 16) {
            processBlock(buffer, 0);
            buffered = 0;
        }
    }

    protected void engineUpdate(byte[] input, int offset, int len) {
        while (len > 0 && buffered > 0) {
            engineUpdate(input[offset++]);
            len--;
        }
        while (len >= 16) {
            processBlock(input, offset);
            offset += 16;
            len -= 16;
        }
        while (len > 0) {
            engineUpdate(input[offset++]);
            len--;
        }
    }

    private void processBlock(byte[] b, int off) {
        int last = checksum[15] & 0xff;
        for (int j = 0; j < 16; j++) {
            int m = b[off + j];
            x[16 + j] = (byte) m;
            x[32 + j] = (byte) (m ^ x[j]);
            last = (checksum[j] ^= S[(m ^ last) & 0xff]) & 0xff;
        }
        int t = 0;
        for (int j = 0; j < 18; j++) {
            for (int k = 0; k < 48; k++) {
                t = (x[k] ^= S[t]) & 0xff;
            }
            t = (t + j) & 0xff;
        }
    }

    protected byte[] engineDigest() {
        int pad = 16 - buffered;
        for (int i = buffered; i < 16; i++) {
            buffer[i] = (byte) pad;
        }
        processBlock(buffer, 0);
        byte[] sum = (byte[]) checksum.clone();
        processBlock(sum, 0);
        byte[] out = new byte[16];
        System.arraycopy(x, 0, out, 0, 16);
        engineReset();
        return out;
    }

    protected void engineReset() {
        for (int i = 0; i < 48; i++) {
            x[i] = 0;
        }
        for (int i = 0; i < 16; i++) {
            checksum[i] = 0;
            buffer[i] = 0;
        }
        buffered = 0;
    }

    public Object clone() throws CloneNotSupportedException {
        MD2 copy = (MD2) super.clone();
        copy.x = (byte[]) x.clone();
        copy.checksum = (byte[]) checksum.clone();
        copy.buffer = (byte[]) buffer.clone();
        return copy;
    }
}
