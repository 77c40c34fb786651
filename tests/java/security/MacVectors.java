import java.nio.ByteBuffer;
import java.security.*;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.*;
import javax.crypto.spec.SecretKeySpec;

// HMAC over the published vectors (RFC 2202, RFC 4231), keys around the block size, and the Mac object's life cycle and errors.
public class MacVectors {
    static final String[] ALGORITHMS = {"HmacMD5", "HmacSHA1", "HmacSHA256", "HmacSHA384", "HmacSHA512"};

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

    static byte[] filled(int n, int value) {
        byte[] b = new byte[n];
        java.util.Arrays.fill(b, (byte) value);
        return b;
    }

    static byte[] counting(int from, int n) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) {
            b[i] = (byte) (from + i);
        }
        return b;
    }

    static void attempt(String label, Runnable r) {
        try {
            r.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        // {key, data} pairs of the published test cases
        byte[][][] cases = {
            {filled(16, 0x0b), ascii("Hi There")},
            {filled(20, 0x0b), ascii("Hi There")},
            {ascii("Jefe"), ascii("what do ya want for nothing?")},
            {filled(16, 0xaa), filled(50, 0xdd)},
            {filled(20, 0xaa), filled(50, 0xdd)},
            {counting(1, 25), filled(50, 0xcd)},
            {filled(20, 0x0c), ascii("Test With Truncation")},
            {filled(80, 0xaa), ascii("Test Using Larger Than Block-Size Key - Hash Key First")},
            {filled(80, 0xaa), ascii("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data")},
            {filled(131, 0xaa), ascii("Test Using Larger Than Block-Size Key - Hash Key First")},
            {filled(131, 0xaa), ascii("This is a test using a larger than block-size key and a larger than block-size data."
                    + " The key needs to be hashed before being used by the HMAC algorithm.")},
        };
        for (String alg : ALGORITHMS) {
            Mac mac = Mac.getInstance(alg);
            System.out.println(alg + " length " + mac.getMacLength() + " " + mac.getAlgorithm());
            for (int i = 0; i < cases.length; i++) {
                mac.init(new SecretKeySpec(cases[i][0], alg));
                System.out.println("  case " + (i + 1) + ": " + hex(mac.doFinal(cases[i][1])));
            }
            // keys of every length around the block sizes, chained into one value
            MessageDigest chain = MessageDigest.getInstance("SHA-256");
            for (int n = 1; n <= 130; n++) {
                mac.init(new SecretKeySpec(counting(n, n), "Raw"));
                chain.update(mac.doFinal(counting(0, n)));
            }
            System.out.println("  keys 1..130: " + hex(chain.digest()));

            // doFinal resets to the key; pieces, buffers and clones agree with the whole
            byte[] data = counting(5, 200);
            mac.init(new SecretKeySpec(ascii("key"), alg));
            String whole = hex(mac.doFinal(data));
            String again = hex(mac.doFinal(data));
            mac.update(data[0]);
            mac.update(data, 1, 99);
            Mac copy = (Mac) mac.clone();
            mac.update(ByteBuffer.wrap(data, 100, 100));
            byte[] out = new byte[mac.getMacLength() + 2];
            mac.doFinal(out, 2);
            byte[] placed = new byte[mac.getMacLength()];
            System.arraycopy(out, 2, placed, 0, placed.length);
            copy.update(data, 100, 100);
            boolean cloneOk = whole.equals(hex(copy.doFinal()));
            mac.update(ascii("discarded"));
            mac.reset();
            System.out.println("  again " + whole.equals(again) + " pieces " + whole.equals(hex(placed)) + " clone "
                    + cloneOk + " reset " + whole.equals(hex(mac.doFinal(data))));
            try {
                mac.doFinal(new byte[mac.getMacLength()], 1);
                System.out.println("  short buffer accepted");
            } catch (ShortBufferException e) {
                System.out.println("  short buffer: ShortBufferException");
            }
        }

        final Mac fresh = Mac.getInstance("hmacsha256");
        attempt("update before init", new Runnable() {
            public void run() {
                fresh.update((byte) 1);
            }
        });
        attempt("doFinal before init", new Runnable() {
            public void run() {
                fresh.doFinal();
            }
        });
        try {
            fresh.init(null);
            System.out.println("null key accepted");
        } catch (InvalidKeyException e) {
            System.out.println("null key: InvalidKeyException");
        }
        try {
            fresh.init(new SecretKeySpec(ascii("k"), "HmacSHA256"), new AlgorithmParameterSpec() {
            });
            System.out.println("parameters accepted");
        } catch (InvalidAlgorithmParameterException e) {
            System.out.println("parameters: InvalidAlgorithmParameterException");
        }
        try {
            Mac.getInstance("HmacNothing");
        } catch (NoSuchAlgorithmException e) {
            System.out.println("unknown: " + e.getMessage());
        }
        final Mac ready = Mac.getInstance("HmacMD5");
        ready.init(new SecretKeySpec(ascii("k"), "HmacMD5"));
        attempt("update past end", new Runnable() {
            public void run() {
                ready.update(new byte[4], 3, 2);
            }
        });
        attempt("negative length", new Runnable() {
            public void run() {
                ready.update(new byte[4], 0, -1);
            }
        });
        for (String bad : new String[] {"missing key", "empty key", "bad range"}) {
            try {
                if (bad.equals("missing key")) {
                    new SecretKeySpec(null, "AES");
                } else if (bad.equals("empty key")) {
                    new SecretKeySpec(new byte[0], "AES");
                } else {
                    new SecretKeySpec(new byte[4], 2, 3, "AES");
                }
                System.out.println(bad + " accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(bad + ": " + e.getMessage());
            }
        }
        SecretKeySpec k = new SecretKeySpec(counting(0, 8), 2, 4, "DESede");
        System.out.println("key spec: " + k.getAlgorithm() + " " + k.getFormat() + " " + hex(k.getEncoded()) + " "
                + k.equals(new SecretKeySpec(counting(2, 4), "TripleDES")) + " "
                + k.equals(new SecretKeySpec(counting(2, 4), "AES")) + " "
                + (k.hashCode() == new SecretKeySpec(counting(2, 4), "desede").hashCode()));
    }
}
