/*
 * AES (FIPS 197): 128-bit blocks, 10/12/14 rounds for 16/24/32-byte keys. The S-box and the
 * round tables (SubBytes, ShiftRows and MixColumns as one lookup per byte) are computed once
 * from the field arithmetic; decryption uses the equivalent inverse cipher.
 */
package norq.security.provider;

import java.security.InvalidKeyException;

final class AESEngine {
    private static final byte[] SBOX = new byte[256];
    private static final byte[] INV_SBOX = new byte[256];
    private static final int[] TE0 = new int[256];
    private static final int[] TE1 = new int[256];
    private static final int[] TE2 = new int[256];
    private static final int[] TE3 = new int[256];
    private static final int[] TD0 = new int[256];
    private static final int[] TD1 = new int[256];
    private static final int[] TD2 = new int[256];
    private static final int[] TD3 = new int[256];

    static {
        // powers of the generator 3 in GF(2^8) mod x^8 + x^4 + x^3 + x + 1, and their logarithms
        int[] exp = new int[256];
        int[] log = new int[256];
        int v = 1;
        for (int i = 0; i < 255; i++) {
            exp[i] = v;
            log[v] = i;
            v ^= xtime(v);
        }
        for (int x = 0; x < 256; x++) {
            int inv = x == 0 ? 0 : exp[(255 - log[x]) % 255];
            int s = inv;
            for (int k = 1; k <= 4; k++) {
                s ^= ((inv << k) | (inv >>> (8 - k))) & 0xff;
            }
            s ^= 0x63;
            SBOX[x] = (byte) s;
            INV_SBOX[s] = (byte) x;
        }
        for (int x = 0; x < 256; x++) {
            int s = SBOX[x] & 0xff;
            int s2 = xtime(s);
            int s3 = s2 ^ s;
            int te = (s2 << 24) | (s << 16) | (s << 8) | s3;
            TE0[x] = te;
            TE1[x] = (te >>> 8) | (te << 24);
            TE2[x] = (te >>> 16) | (te << 16);
            TE3[x] = (te >>> 24) | (te << 8);
            int si = INV_SBOX[x] & 0xff;
            int td = (mul(si, 14) << 24) | (mul(si, 9) << 16) | (mul(si, 13) << 8) | mul(si, 11);
            TD0[x] = td;
            TD1[x] = (td >>> 8) | (td << 24);
            TD2[x] = (td >>> 16) | (td << 16);
            TD3[x] = (td >>> 24) | (td << 8);
        }
    }

    private static int xtime(int b) {
        b <<= 1;
        return (b & 0x100) != 0 ? (b ^ 0x11b) : b;
    }

    private static int mul(int a, int b) {
        int r = 0;
        while (b != 0) {
            if ((b & 1) != 0) {
                r ^= a;
            }
            a = xtime(a);
            b >>>= 1;
        }
        return r;
    }

    private int[] keys;     // (rounds + 1) * 4 words, in the order this direction uses them
    private int rounds;
    private boolean encrypting;

    void init(boolean encrypt, byte[] key) throws InvalidKeyException {
        int nk = key.length / 4;
        if (key.length != 16 && key.length != 24 && key.length != 32) {
            throw new InvalidKeyException("Invalid AES key length: " + key.length + " bytes");
        }
        rounds = nk + 6;
        int total = 4 * (rounds + 1);
        int[] w = new int[total];
        for (int i = 0; i < nk; i++) {
            w[i] = BlockDigest.readIntBE(key, 4 * i);
        }
        int rcon = 1;
        for (int i = nk; i < total; i++) {
            int t = w[i - 1];
            if (i % nk == 0) {
                t = subWord((t << 8) | (t >>> 24)) ^ (rcon << 24);
                rcon = xtime(rcon);
            } else if (nk > 6 && i % nk == 4) {
                t = subWord(t);
            }
            w[i] = w[i - nk] ^ t;
        }
        encrypting = encrypt;
        if (encrypt) {
            keys = w;
            return;
        }
        // the equivalent inverse cipher: round keys in reverse, inner ones through InvMixColumns
        keys = new int[total];
        for (int r = 0; r <= rounds; r++) {
            for (int c = 0; c < 4; c++) {
                int k = w[4 * (rounds - r) + c];
                if (r > 0 && r < rounds) {
                    k = TD0[SBOX[k >>> 24] & 0xff] ^ TD1[SBOX[(k >>> 16) & 0xff] & 0xff]
                            ^ TD2[SBOX[(k >>> 8) & 0xff] & 0xff] ^ TD3[SBOX[k & 0xff] & 0xff];
                }
                keys[4 * r + c] = k;
            }
        }
    }

    private static int subWord(int t) {
        return ((SBOX[t >>> 24] & 0xff) << 24) | ((SBOX[(t >>> 16) & 0xff] & 0xff) << 16)
                | ((SBOX[(t >>> 8) & 0xff] & 0xff) << 8) | (SBOX[t & 0xff] & 0xff);
    }

    void processBlock(byte[] in, int inOff, byte[] out, int outOff) {
        if (encrypting) {
            encrypt(in, inOff, out, outOff);
        } else {
            decrypt(in, inOff, out, outOff);
        }
    }

    private void encrypt(byte[] in, int inOff, byte[] out, int outOff) {
        int[] k = keys;
        int[] te0 = TE0, te1 = TE1, te2 = TE2, te3 = TE3;  // locals: each use is one load
        int s0 = BlockDigest.readIntBE(in, inOff) ^ k[0];
        int s1 = BlockDigest.readIntBE(in, inOff + 4) ^ k[1];
        int s2 = BlockDigest.readIntBE(in, inOff + 8) ^ k[2];
        int s3 = BlockDigest.readIntBE(in, inOff + 12) ^ k[3];
        int at = 4;
        for (int r = 1; r < rounds; r++) {
            int t0 = te0[s0 >>> 24] ^ te1[(s1 >>> 16) & 0xff] ^ te2[(s2 >>> 8) & 0xff] ^ te3[s3 & 0xff] ^ k[at];
            int t1 = te0[s1 >>> 24] ^ te1[(s2 >>> 16) & 0xff] ^ te2[(s3 >>> 8) & 0xff] ^ te3[s0 & 0xff] ^ k[at + 1];
            int t2 = te0[s2 >>> 24] ^ te1[(s3 >>> 16) & 0xff] ^ te2[(s0 >>> 8) & 0xff] ^ te3[s1 & 0xff] ^ k[at + 2];
            int t3 = te0[s3 >>> 24] ^ te1[(s0 >>> 16) & 0xff] ^ te2[(s1 >>> 8) & 0xff] ^ te3[s2 & 0xff] ^ k[at + 3];
            s0 = t0;
            s1 = t1;
            s2 = t2;
            s3 = t3;
            at += 4;
        }
        BlockDigest.writeIntBE(last(SBOX, s0, s1, s2, s3) ^ k[at], out, outOff);
        BlockDigest.writeIntBE(last(SBOX, s1, s2, s3, s0) ^ k[at + 1], out, outOff + 4);
        BlockDigest.writeIntBE(last(SBOX, s2, s3, s0, s1) ^ k[at + 2], out, outOff + 8);
        BlockDigest.writeIntBE(last(SBOX, s3, s0, s1, s2) ^ k[at + 3], out, outOff + 12);
    }

    private void decrypt(byte[] in, int inOff, byte[] out, int outOff) {
        int[] k = keys;
        int[] td0 = TD0, td1 = TD1, td2 = TD2, td3 = TD3;
        int s0 = BlockDigest.readIntBE(in, inOff) ^ k[0];
        int s1 = BlockDigest.readIntBE(in, inOff + 4) ^ k[1];
        int s2 = BlockDigest.readIntBE(in, inOff + 8) ^ k[2];
        int s3 = BlockDigest.readIntBE(in, inOff + 12) ^ k[3];
        int at = 4;
        for (int r = 1; r < rounds; r++) {
            int t0 = td0[s0 >>> 24] ^ td1[(s3 >>> 16) & 0xff] ^ td2[(s2 >>> 8) & 0xff] ^ td3[s1 & 0xff] ^ k[at];
            int t1 = td0[s1 >>> 24] ^ td1[(s0 >>> 16) & 0xff] ^ td2[(s3 >>> 8) & 0xff] ^ td3[s2 & 0xff] ^ k[at + 1];
            int t2 = td0[s2 >>> 24] ^ td1[(s1 >>> 16) & 0xff] ^ td2[(s0 >>> 8) & 0xff] ^ td3[s3 & 0xff] ^ k[at + 2];
            int t3 = td0[s3 >>> 24] ^ td1[(s2 >>> 16) & 0xff] ^ td2[(s1 >>> 8) & 0xff] ^ td3[s0 & 0xff] ^ k[at + 3];
            s0 = t0;
            s1 = t1;
            s2 = t2;
            s3 = t3;
            at += 4;
        }
        BlockDigest.writeIntBE(last(INV_SBOX, s0, s3, s2, s1) ^ k[at], out, outOff);
        BlockDigest.writeIntBE(last(INV_SBOX, s1, s0, s3, s2) ^ k[at + 1], out, outOff + 4);
        BlockDigest.writeIntBE(last(INV_SBOX, s2, s1, s0, s3) ^ k[at + 2], out, outOff + 8);
        BlockDigest.writeIntBE(last(INV_SBOX, s3, s2, s1, s0) ^ k[at + 3], out, outOff + 12);
    }

    /** The last round's column: one S-box byte from each of a, b, c, d (top byte to bottom). */
    private static int last(byte[] box, int a, int b, int c, int d) {
        return ((box[a >>> 24] & 0xff) << 24) | ((box[(b >>> 16) & 0xff] & 0xff) << 16)
                | ((box[(c >>> 8) & 0xff] & 0xff) << 8) | (box[d & 0xff] & 0xff);
    }
}
