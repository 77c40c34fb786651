import java.nio.ByteBuffer;
import java.security.*;

// Every digest over the published vectors, lengths around the block sizes, and the ways of feeding and finishing one.
public class DigestVectors {
    static final String[] ALGORITHMS = {"MD2", "MD5", "SHA-1", "SHA-256", "SHA-384", "SHA-512"};

    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < b.length; i++) {
            s.append(Character.forDigit((b[i] >> 4) & 15, 16)).append(Character.forDigit(b[i] & 15, 16));
        }
        return s.toString();
    }

    static byte[] ascii(String s) {
        byte[] b = new byte[s.length()];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) s.charAt(i);
        }
        return b;
    }

    static byte[] pattern(int n) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) {
            b[i] = (byte) (i * 7 + 3);
        }
        return b;
    }

    public static void main(String[] args) throws Exception {
        String[] vectors = {
            "", "a", "abc", "message digest", "abcdefghijklmnopqrstuvwxyz",
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
            "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
            "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
        };
        int[] boundaries = {15, 16, 17, 55, 56, 57, 63, 64, 65, 111, 112, 113, 127, 128, 129, 1000};
        for (String alg : ALGORITHMS) {
            MessageDigest md = MessageDigest.getInstance(alg);
            System.out.println(alg + " length " + md.getDigestLength() + " " + md.getAlgorithm());
            for (String v : vectors) {
                System.out.println("  \"" + (v.length() > 20 ? v.substring(0, 20) + "..." : v) + "\" "
                        + hex(md.digest(ascii(v))));
            }
            // every length 0..130 chained into one value, and the boundary lengths one by one
            MessageDigest chain = MessageDigest.getInstance("SHA-256");
            for (int n = 0; n <= 130; n++) {
                chain.update(md.digest(pattern(n)));
            }
            System.out.println("  lengths 0..130: " + hex(chain.digest()));
            for (int n : boundaries) {
                System.out.println("  length " + n + ": " + hex(md.digest(pattern(n))));
            }
        }

        // one million 'a' in uneven chunks (the published long vector), for the cheaper digests
        byte[] chunk = new byte[9973];
        java.util.Arrays.fill(chunk, (byte) 'a');
        for (String alg : new String[] {"MD5", "SHA-1"}) {
            MessageDigest md = MessageDigest.getInstance(alg);
            int left = 1000000;
            while (left > 0) {
                int n = Math.min(left, chunk.length);
                md.update(chunk, 0, n);
                left -= n;
            }
            System.out.println(alg + " million a: " + hex(md.digest()));
        }

        // one message fed in several ways gives one digest; clones continue independently
        byte[] data = pattern(300);
        for (String alg : ALGORITHMS) {
            MessageDigest md = MessageDigest.getInstance(alg);
            String whole = hex(md.digest(data));
            for (int i = 0; i < data.length; i++) {
                md.update(data[i]);
            }
            boolean bytewise = whole.equals(hex(md.digest()));
            md.update(data, 0, 7);
            md.update(data, 7, 0);
            md.update(ByteBuffer.wrap(data, 7, 150));
            ByteBuffer direct = ByteBuffer.allocateDirect(143);
            direct.put(data, 157, 143).flip();
            md.update(direct);
            boolean mixed = whole.equals(hex(md.digest())) && direct.remaining() == 0;
            md.update(data, 0, 100);
            MessageDigest copy = (MessageDigest) md.clone();
            md.update(data, 100, 200);
            copy.update(ascii("other"));
            boolean cloned = whole.equals(hex(md.digest()));
            copy.reset();
            boolean reset = whole.equals(hex(copy.digest(data)));
            byte[] out = new byte[md.getDigestLength() + 4];
            md.update(data);
            int n = md.digest(out, 3, md.getDigestLength());
            byte[] placed = new byte[n];
            System.arraycopy(out, 3, placed, 0, n);
            boolean intoBuffer = whole.equals(hex(placed)) && out[2] == 0 && out[out.length - 1] == 0;
            System.out.println(alg + " bytewise " + bytewise + " mixed " + mixed + " clone " + cloned + " reset "
                    + reset + " into buffer " + intoBuffer + " toString "
                    + (md.toString().startsWith(alg + " Message Digest from ") && md.toString().contains("<initialized>")));
            try {
                md.digest(out, 0, md.getDigestLength() - 1);
                System.out.println("  short length accepted");
            } catch (DigestException e) {
                System.out.println("  short length: DigestException");
            }
            int len = md.getDigestLength();
            for (int[] bad : new int[][] {{-1, len}, {out.length - len + 1, len}, {0, out.length + 1}}) {
                try {
                    md.digest(out, bad[0], bad[1]);
                    System.out.println("  accepted " + bad[0] + "," + bad[1]);
                } catch (Exception e) {
                    System.out.println("  " + bad[0] + "," + bad[1] + ": " + e.getClass().getName());
                }
            }
            try {
                md.update(data, 299, 2);
                System.out.println("  update past end accepted");
            } catch (IllegalArgumentException e) {
                System.out.println("  update past end: IllegalArgumentException");
            }
        }

        byte[] a = {1, 2, 3};
        System.out.println("isEqual: " + MessageDigest.isEqual(a, new byte[] {1, 2, 3}) + " "
                + MessageDigest.isEqual(a, new byte[] {1, 2, 4}) + " " + MessageDigest.isEqual(a, new byte[] {1, 2})
                + " " + MessageDigest.isEqual(new byte[0], new byte[0]));
    }
}
