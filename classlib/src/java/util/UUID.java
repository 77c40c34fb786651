/*
 * A 128-bit universally unique identifier (RFC 4122): random ones (version 4) from the
 * system's /dev/urandom, name-based ones (version 3, MD5 of the name), and any value given.
 * The time-based fields are only defined for version 1 and throw otherwise.
 */
package java.util;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;

public final class UUID implements java.io.Serializable, Comparable<UUID> {
    private static final long serialVersionUID = -4856846361193249489L;

    /** The serial fields. */
    private final long mostSigBits;
    private final long leastSigBits;

    public UUID(long mostSigBits, long leastSigBits) {
        this.mostSigBits = mostSigBits;
        this.leastSigBits = leastSigBits;
    }

    private UUID(byte[] bytes) {
        long most = 0;
        long least = 0;
        for (int i = 0; i < 8; i++) {
            most = most << 8 | (bytes[i] & 0xff);
            least = least << 8 | (bytes[i + 8] & 0xff);
        }
        mostSigBits = most;
        leastSigBits = least;
    }

    private static Random fallback;

    public static UUID randomUUID() {
        byte[] bytes = new byte[16];
        if (!readRandom(bytes)) {
            synchronized (UUID.class) {
                if (fallback == null) {
                    fallback = new Random();
                }
                fallback.nextBytes(bytes);
            }
        }
        bytes[6] = (byte) (bytes[6] & 0x0f | 0x40);   // version 4
        bytes[8] = (byte) (bytes[8] & 0x3f | 0x80);   // the RFC 4122 variant
        return new UUID(bytes);
    }

    private static boolean readRandom(byte[] bytes) {
        try {
            InputStream in = new FileInputStream("/dev/urandom");
            try {
                int done = 0;
                while (done < bytes.length) {
                    int n = in.read(bytes, done, bytes.length - done);
                    if (n < 0) {
                        return false;
                    }
                    done += n;
                }
                return true;
            } finally {
                in.close();
            }
        } catch (IOException e) {
            return false;
        } catch (SecurityException e) {
            return false;
        }
    }

    public static UUID nameUUIDFromBytes(byte[] name) {
        byte[] digest = md5(name);
        digest[6] = (byte) (digest[6] & 0x0f | 0x30);   // version 3
        digest[8] = (byte) (digest[8] & 0x3f | 0x80);
        return new UUID(digest);
    }

    /** Five '-'-separated hexadecimal fields, each of one to as many digits as its width. */
    public static UUID fromString(String name) {
        String[] parts = name.split("-");
        if (parts.length != 5) {
            throw new IllegalArgumentException("Invalid UUID string: " + name);
        }
        long[] values = new long[5];
        for (int i = 0; i < 5; i++) {
            values[i] = Long.parseLong(parts[i], 16);
        }
        long most = (values[0] & 0xffffffffL) << 32 | (values[1] & 0xffff) << 16 | (values[2] & 0xffff);
        long least = (values[3] & 0xffff) << 48 | (values[4] & 0xffffffffffffL);
        return new UUID(most, least);
    }

    public long getLeastSignificantBits() {
        return leastSigBits;
    }

    public long getMostSignificantBits() {
        return mostSigBits;
    }

    public int version() {
        return (int) (mostSigBits >> 12) & 0x0f;
    }

    /** 0 (NCS), 2 (RFC 4122), 6 (Microsoft) or 7 (reserved), from the top bits of the clock sequence. */
    public int variant() {
        int top = (int) (leastSigBits >>> 61);
        if ((top & 4) == 0) {
            return 0;
        }
        if ((top & 2) == 0) {
            return 2;
        }
        return top;
    }

    private void checkTimeBased() {
        if (version() != 1) {
            throw new UnsupportedOperationException("Not a time-based UUID");
        }
    }

    public long timestamp() {
        checkTimeBased();
        return (mostSigBits & 0x0fffL) << 48 | ((mostSigBits >>> 16) & 0xffffL) << 32 | mostSigBits >>> 32;
    }

    public int clockSequence() {
        checkTimeBased();
        return (int) ((leastSigBits & 0x3fff000000000000L) >>> 48);
    }

    public long node() {
        checkTimeBased();
        return leastSigBits & 0x0000ffffffffffffL;
    }

    public String toString() {
        return digits(mostSigBits >> 32, 8) + "-" + digits(mostSigBits >> 16, 4) + "-" + digits(mostSigBits, 4) + "-"
                + digits(leastSigBits >> 48, 4) + "-" + digits(leastSigBits, 12);
    }

    private static String digits(long value, int count) {
        long high = 1L << (count * 4);
        return Long.toHexString(high | (value & (high - 1))).substring(1);
    }

    public int hashCode() {
        long both = mostSigBits ^ leastSigBits;
        return (int) (both >> 32) ^ (int) both;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof UUID)) {
            return false;
        }
        UUID other = (UUID) obj;
        return mostSigBits == other.mostSigBits && leastSigBits == other.leastSigBits;
    }

    /** Signed comparison of the most, then the least significant halves. */
    public int compareTo(UUID val) {
        if (mostSigBits != val.mostSigBits) {
            return mostSigBits < val.mostSigBits ? -1 : 1;
        }
        if (leastSigBits != val.leastSigBits) {
            return leastSigBits < val.leastSigBits ? -1 : 1;
        }
        return 0;
    }

    // ---- MD5 (RFC 1321) ----

    private static final int[] SHIFTS = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

    private static int[] sines;

    /** The table of RFC 1321: floor(abs(sin(i + 1)) * 2^32). */
    private static synchronized int[] sines() {
        if (sines == null) {
            int[] table = new int[64];
            for (int i = 0; i < 64; i++) {
                table[i] = (int) (long) Math.floor(Math.abs(StrictMath.sin(i + 1)) * 4294967296.0);
            }
            sines = table;
        }
        return sines;
    }

    static byte[] md5(byte[] message) {
        int[] k = sines();
        long bitLength = (long) message.length * 8;
        int padded = ((message.length + 8) / 64 + 1) * 64;
        byte[] data = new byte[padded];
        System.arraycopy(message, 0, data, 0, message.length);
        data[message.length] = (byte) 0x80;
        for (int i = 0; i < 8; i++) {
            data[padded - 8 + i] = (byte) (bitLength >>> (8 * i));
        }
        int a0 = 0x67452301;
        int b0 = 0xefcdab89;
        int c0 = 0x98badcfe;
        int d0 = 0x10325476;
        int[] words = new int[16];
        for (int chunk = 0; chunk < padded; chunk += 64) {
            for (int i = 0; i < 16; i++) {
                int at = chunk + i * 4;
                words[i] = (data[at] & 0xff) | (data[at + 1] & 0xff) << 8 | (data[at + 2] & 0xff) << 16
                        | (data[at + 3] & 0xff) << 24;
            }
            int a = a0;
            int b = b0;
            int c = c0;
            int d = d0;
            for (int i = 0; i < 64; i++) {
                int f;
                int g;
                if (i < 16) {
                    f = (b & c) | (~b & d);
                    g = i;
                } else if (i < 32) {
                    f = (d & b) | (~d & c);
                    g = (5 * i + 1) & 15;
                } else if (i < 48) {
                    f = b ^ c ^ d;
                    g = (3 * i + 5) & 15;
                } else {
                    f = c ^ (b | ~d);
                    g = (7 * i) & 15;
                }
                int rotated = a + f + k[i] + words[g];
                a = d;
                d = c;
                c = b;
                b = b + Integer.rotateLeft(rotated, SHIFTS[(i >> 4) * 4 + (i & 3)]);
            }
            a0 += a;
            b0 += b;
            c0 += c;
            d0 += d;
        }
        byte[] digest = new byte[16];
        int[] state = {a0, b0, c0, d0};
        for (int i = 0; i < 16; i++) {
            digest[i] = (byte) (state[i / 4] >>> (8 * (i % 4)));
        }
        return digest;
    }
}
