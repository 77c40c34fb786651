/* MD5 (RFC 1321): 64-byte blocks, four rounds of sixteen steps, little-endian words. */
package norq.security.provider;

public final class MD5 extends BlockDigest {
    // floor(abs(sin(i + 1)) * 2^32)
    private static final int[] T = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee,
        0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be,
        0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa,
        0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
        0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c,
        0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05,
        0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039,
        0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1,
        0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391
    };

    private int[] state = new int[4];
    private int[] x = new int[16];

    public MD5() {
        super(64, 16, 8, false);
        initState();
    }

    void initState() {
        state[0] = 0x67452301;
        state[1] = 0xefcdab89;
        state[2] = 0x98badcfe;
        state[3] = 0x10325476;
    }

    void copyStateTo(BlockDigest copy) {
        MD5 c = (MD5) copy;
        c.state = (int[]) state.clone();
        c.x = new int[16];
    }

    void processBlock(byte[] b, int off) {
        int[] w = x;
        for (int i = 0; i < 16; i++) {
            w[i] = readIntLE(b, off + 4 * i);
        }
        int a = state[0];
        int bb = state[1];
        int c = state[2];
        int d = state[3];
        int t;
        for (int i = 0; i < 16; i++) {
            t = a + ((bb & c) | (~bb & d)) + T[i] + w[i];
            int s = (i & 3) == 0 ? 7 : (i & 3) == 1 ? 12 : (i & 3) == 2 ? 17 : 22;
            a = d;
            d = c;
            c = bb;
            bb += (t << s) | (t >>> (32 - s));
        }
        for (int i = 16; i < 32; i++) {
            t = a + ((bb & d) | (c & ~d)) + T[i] + w[(5 * i + 1) & 15];
            int s = (i & 3) == 0 ? 5 : (i & 3) == 1 ? 9 : (i & 3) == 2 ? 14 : 20;
            a = d;
            d = c;
            c = bb;
            bb += (t << s) | (t >>> (32 - s));
        }
        for (int i = 32; i < 48; i++) {
            t = a + (bb ^ c ^ d) + T[i] + w[(3 * i + 5) & 15];
            int s = (i & 3) == 0 ? 4 : (i & 3) == 1 ? 11 : (i & 3) == 2 ? 16 : 23;
            a = d;
            d = c;
            c = bb;
            bb += (t << s) | (t >>> (32 - s));
        }
        for (int i = 48; i < 64; i++) {
            t = a + (c ^ (bb | ~d)) + T[i] + w[(7 * i) & 15];
            int s = (i & 3) == 0 ? 6 : (i & 3) == 1 ? 10 : (i & 3) == 2 ? 15 : 21;
            a = d;
            d = c;
            c = bb;
            bb += (t << s) | (t >>> (32 - s));
        }
        state[0] += a;
        state[1] += bb;
        state[2] += c;
        state[3] += d;
    }

    void writeState(byte[] out, int off) {
        for (int i = 0; i < 4; i++) {
            writeIntLE(state[i], out, off + 4 * i);
        }
    }
}
