import java.nio.ByteBuffer;
import java.security.*;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.*;
import javax.crypto.spec.*;

// AES, DESede and RC4: published known answers, round trips of every mode and padding around the block size, every update/doFinal form, and the errors.
public class CipherVectors {
    static final String[] TRANSFORMATIONS = {
        "AES/ECB/PKCS5Padding", "AES/ECB/NoPadding", "AES/CBC/PKCS5Padding", "AES/CBC/NoPadding",
        "DESede/ECB/PKCS5Padding", "DESede/ECB/NoPadding", "DESede/CBC/PKCS5Padding", "DESede/CBC/NoPadding", "RC4",
    };

    static String hex(byte[] b) {
        if (b == null) {
            return "null";
        }
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < b.length; i++) {
            s.append(Character.forDigit((b[i] >> 4) & 15, 16)).append(Character.forDigit(b[i] & 15, 16));
        }
        return s.toString();
    }

    static byte[] unhex(String s) {
        byte[] b = new byte[s.length() / 2];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) Integer.parseInt(s.substring(2 * i, 2 * i + 2), 16);
        }
        return b;
    }

    static byte[] counting(int from, int n) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) {
            b[i] = (byte) (from + 3 * i);
        }
        return b;
    }

    static SecretKey keyFor(String transformation) {
        String alg = transformation.split("/")[0];
        return new SecretKeySpec(counting(1, alg.equals("AES") ? 16 : alg.equals("DESede") ? 24 : 13), alg);
    }

    static IvParameterSpec ivFor(String transformation) {
        if (!transformation.contains("CBC")) {
            return null;
        }
        return new IvParameterSpec(counting(100, transformation.startsWith("AES") ? 16 : 8));
    }

    static Cipher ready(String transformation, int mode) throws Exception {
        Cipher c = Cipher.getInstance(transformation);
        IvParameterSpec iv = ivFor(transformation);
        if (iv == null) {
            c.init(mode, keyFor(transformation));
        } else {
            c.init(mode, keyFor(transformation), iv);
        }
        return c;
    }

    static String attempt(Callable call) {
        try {
            Object r = call.call();
            return "ok " + (r instanceof byte[] ? hex((byte[]) r) : String.valueOf(r));
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    interface Callable {
        Object call() throws Exception;
    }

    public static void main(String[] args) throws Exception {
        knownAnswers();
        roundTrips();
        pieces();
        errors();
        lookups();
    }

    static void knownAnswers() throws Exception {
        byte[] plain = unhex("00112233445566778899aabbccddeeff");
        for (int bits : new int[] {128, 192, 256}) {
            Cipher c = Cipher.getInstance("AES/ECB/NoPadding");
            byte[] k = new byte[bits / 8];
            for (int i = 0; i < k.length; i++) {
                k[i] = (byte) i;
            }
            SecretKeySpec key = new SecretKeySpec(k, "AES");
            c.init(Cipher.ENCRYPT_MODE, key);
            byte[] encrypted = c.doFinal(plain);
            c.init(Cipher.DECRYPT_MODE, key);
            System.out.println("AES-" + bits + " " + hex(encrypted) + " back " + hex(c.doFinal(encrypted)));
        }
        SecretKey des3 = new SecretKeySpec(unhex("0123456789abcdef23456789abcdef01456789abcdef0123"), "DESede");
        Cipher c = Cipher.getInstance("DESede/ECB/NoPadding");
        c.init(Cipher.ENCRYPT_MODE, des3);
        byte[] fox = "The qufck brown fox jump".getBytes("US-ASCII");
        byte[] encrypted = c.doFinal(fox);
        c.init(Cipher.DECRYPT_MODE, des3);
        System.out.println("DESede " + hex(encrypted) + " back " + new String(c.doFinal(encrypted), "US-ASCII"));
        c = Cipher.getInstance("RC4");
        c.init(Cipher.ENCRYPT_MODE, new SecretKeySpec("Secret".getBytes("US-ASCII"), "RC4"));
        System.out.println("RC4 " + hex(c.doFinal("Attack at dawn".getBytes("US-ASCII"))) + " again "
                + hex(c.doFinal("Attack at dawn".getBytes("US-ASCII"))));
    }

    static void roundTrips() throws Exception {
        int[] lengths = {0, 1, 7, 8, 9, 15, 16, 17, 23, 24, 31, 32, 33, 100};
        for (String t : TRANSFORMATIONS) {
            Cipher enc = ready(t, Cipher.ENCRYPT_MODE);
            Cipher dec = ready(t, Cipher.DECRYPT_MODE);
            MessageDigest all = MessageDigest.getInstance("SHA-256");
            StringBuilder line = new StringBuilder(t + " block " + enc.getBlockSize() + ":");
            for (int n : lengths) {
                byte[] plain = counting(n, n);
                try {
                    byte[] ct = enc.doFinal(plain);
                    all.update(ct);
                    byte[] back = dec.doFinal(ct);
                    line.append(" ").append(n).append(java.util.Arrays.equals(back, plain) ? "=" : "!").append(ct.length);
                } catch (IllegalBlockSizeException e) {
                    line.append(" ").append(n).append(":IBS");
                }
            }
            System.out.println(line);
            System.out.println("  ciphertexts " + hex(all.digest()) + ", of 32 bytes: " + hex(enc.doFinal(counting(32, 32))));
        }
    }

    /** Every update/doFinal form over one message agrees with one doFinal. */
    static void pieces() throws Exception {
        byte[] plain = counting(7, 77);
        for (String t : TRANSFORMATIONS) {
            boolean padded = !t.contains("NoPadding");
            byte[] message = padded ? plain : counting(7, 80);
            Cipher c = ready(t, Cipher.ENCRYPT_MODE);
            byte[] whole = c.doFinal(message);
            // byte-array updates of uneven sizes
            java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
            int at = 0;
            int[] sizes = {1, 5, 16, 0, 3, 33};
            for (int i = 0; at < message.length; i++) {
                int n = Math.min(sizes[i % sizes.length], message.length - at);
                byte[] part = c.update(message, at, n);
                if (part != null) {
                    out.write(part);
                }
                at += n;
            }
            out.write(c.doFinal());
            boolean updates = java.util.Arrays.equals(whole, out.toByteArray());
            // into an array at offsets, then doFinal into the same array
            byte[] buf = new byte[whole.length + 10];
            int n1 = c.update(message, 0, 20, buf, 3);
            int n2 = c.doFinal(message, 20, message.length - 20, buf, 3 + n1);
            boolean arrays = n1 + n2 == whole.length && hex(buf).substring(6, 6 + 2 * whole.length).equals(hex(whole));
            // doFinal(output, offset) after updates
            byte[] buf2 = new byte[whole.length];
            int m1 = c.update(message, 0, message.length, buf2);
            int m2 = c.doFinal(buf2, m1);
            boolean tail = m1 + m2 == whole.length && java.util.Arrays.equals(buf2, whole);
            // heap and direct byte buffers
            ByteBuffer in = ByteBuffer.wrap(message);
            ByteBuffer direct = ByteBuffer.allocateDirect(whole.length + 16);
            c.update((ByteBuffer) in.limit(30), direct);
            in.limit(message.length);
            c.doFinal(in, direct);
            direct.flip();
            byte[] fromDirect = new byte[direct.remaining()];
            direct.get(fromDirect);
            boolean buffers = java.util.Arrays.equals(fromDirect, whole) && in.remaining() == 0;
            // in place, the input and output being one array
            byte[] inPlace = new byte[whole.length];
            System.arraycopy(message, 0, inPlace, 0, message.length);
            int k = c.doFinal(inPlace, 0, message.length, inPlace, 0);
            boolean sameArray = k == whole.length && java.util.Arrays.equals(inPlace, whole);
            // a short output buffer fails without losing the state; the retry succeeds
            String shortUpdate = attempt(new ShortCall(c, message, true));
            String shortFinal = attempt(new ShortCall(c, message, false));
            boolean retry = java.util.Arrays.equals(c.doFinal(message), whole);
            // decrypting in pieces too
            Cipher d = ready(t, Cipher.DECRYPT_MODE);
            java.io.ByteArrayOutputStream back = new java.io.ByteArrayOutputStream();
            StringBuilder partLengths = new StringBuilder();
            for (int i = 0; i < whole.length; i += 13) {
                byte[] part = d.update(whole, i, Math.min(13, whole.length - i));
                partLengths.append(part == null ? "-" : String.valueOf(part.length)).append(",");
                if (part != null) {
                    back.write(part);
                }
            }
            back.write(d.doFinal());
            System.out.println(t + " updates " + updates + " arrays " + arrays + " tail " + tail + " buffers " + buffers
                    + " in place " + sameArray + " short update " + shortUpdate + " short final " + shortFinal
                    + " retry " + retry + " decrypt pieces " + partLengths + java.util.Arrays.equals(back.toByteArray(), message)
                    + " output size " + c.getOutputSize(0) + "," + c.getOutputSize(20) + " decrypting " + d.getOutputSize(32));
        }
    }

    static class ShortCall implements Callable {
        final Cipher c;
        final byte[] message;
        final boolean update;

        ShortCall(Cipher c, byte[] message, boolean update) {
            this.c = c;
            this.message = message;
            this.update = update;
        }

        public Object call() throws Exception {
            byte[] tiny = new byte[7];
            return update ? c.update(message, 0, 40, tiny) : c.doFinal(message, 0, message.length, tiny);
        }
    }

    static void errors() throws Exception {
        final SecretKey aes = new SecretKeySpec(counting(0, 16), "AES");
        final Cipher cbc = Cipher.getInstance("AES/CBC/PKCS5Padding");
        System.out.println("update before init: " + attempt(new Callable() {
            public Object call() throws Exception {
                return cbc.update(new byte[16]);
            }
        }));
        System.out.println("output size before init: " + attempt(new Callable() {
            public Object call() throws Exception {
                return cbc.getOutputSize(16);
            }
        }));
        System.out.println("IV before init: " + hex(cbc.getIV()));
        cbc.init(Cipher.ENCRYPT_MODE, aes);
        byte[] iv = cbc.getIV();
        AlgorithmParameters params = cbc.getParameters();
        IvParameterSpec spec = params.getParameterSpec(IvParameterSpec.class);
        byte[] ct = cbc.doFinal(counting(0, 40));
        final Cipher dec = Cipher.getInstance("AES/CBC/PKCS5Padding");
        dec.init(Cipher.DECRYPT_MODE, aes, params);
        System.out.println("random IV " + iv.length + " parameters " + params.getAlgorithm() + " same IV "
                + java.util.Arrays.equals(iv, spec.getIV()) + " encoded " + hex(params.getEncoded()).substring(0, 4)
                + " decrypts " + java.util.Arrays.equals(dec.doFinal(ct), counting(0, 40)));
        AlgorithmParameters decoded = AlgorithmParameters.getInstance("AES");
        decoded.init(params.getEncoded());
        System.out.println("decoded IV equal " + java.util.Arrays.equals(iv, decoded.getParameterSpec(IvParameterSpec.class).getIV()));

        final byte[] tampered = (byte[]) ct.clone();
        // a byte of the next-to-last block flips the same byte of the padding, whatever the IV
        tampered[tampered.length - 17] ^= 0x55;
        System.out.println("tampered padding: " + attempt(new Callable() {
            public Object call() throws Exception {
                return dec.doFinal(tampered);
            }
        }) + ", then " + attempt(new Callable() {
            public Object call() throws Exception {
                return dec.doFinal(new byte[0]).length;
            }
        }));
        final byte[] ctCopy = ct;
        System.out.println("partial block: " + attempt(new Callable() {
            public Object call() throws Exception {
                return dec.doFinal(ctCopy, 0, 20);
            }
        }));

        Object[][] inits = {
            {"AES/CBC/PKCS5Padding", Integer.valueOf(Cipher.DECRYPT_MODE), aes, null},
            {"AES/ECB/PKCS5Padding", Integer.valueOf(Cipher.ENCRYPT_MODE), aes, new IvParameterSpec(new byte[16])},
            {"AES/CBC/PKCS5Padding", Integer.valueOf(Cipher.ENCRYPT_MODE), aes, new IvParameterSpec(new byte[8])},
            {"AES/CBC/PKCS5Padding", Integer.valueOf(Cipher.ENCRYPT_MODE), aes, new PBEParameterSpec(new byte[8], 5)},
            {"AES", Integer.valueOf(Cipher.ENCRYPT_MODE), new SecretKeySpec(new byte[15], "AES"), null},
            {"AES", Integer.valueOf(Cipher.ENCRYPT_MODE), new SecretKeySpec(new byte[33], "AES"), null},
            {"DESede", Integer.valueOf(Cipher.ENCRYPT_MODE), new SecretKeySpec(new byte[16], "DESede"), null},
            {"DESede/CBC/NoPadding", Integer.valueOf(Cipher.ENCRYPT_MODE), new SecretKeySpec(new byte[24], "DESede"),
                new IvParameterSpec(new byte[16])},
            {"RC4", Integer.valueOf(Cipher.ENCRYPT_MODE), new SecretKeySpec(new byte[4], "RC4"), null},
            {"RC4", Integer.valueOf(Cipher.ENCRYPT_MODE), new SecretKeySpec(new byte[129], "RC4"), null},
            {"AES", Integer.valueOf(Cipher.ENCRYPT_MODE), null, null},
            {"AES", Integer.valueOf(7), aes, null},
        };
        for (Object[] row : inits) {
            final Cipher c = Cipher.getInstance((String) row[0]);
            final int mode = ((Integer) row[1]).intValue();
            final Key key = (Key) row[2];
            final AlgorithmParameterSpec p = (AlgorithmParameterSpec) row[3];
            System.out.println("init " + row[0] + " mode " + mode + " key " + (key == null ? "null" : key.getEncoded().length)
                    + (p == null ? "" : " " + p.getClass().getName()) + ": " + attempt(new Callable() {
                public Object call() throws Exception {
                    if (p == null) {
                        c.init(mode, key);
                    } else {
                        c.init(mode, key, p);
                    }
                    return c.getIV() == null ? "no IV" : "IV " + c.getIV().length;
                }
            }));
        }
        final Cipher ecb = Cipher.getInstance("AES/ECB/NoPadding");
        ecb.init(Cipher.ENCRYPT_MODE, aes);
        System.out.println("no padding, 17 bytes: " + attempt(new Callable() {
            public Object call() throws Exception {
                return ecb.doFinal(new byte[17]);
            }
        }) + ", then " + attempt(new Callable() {
            public Object call() throws Exception {
                return ecb.doFinal(new byte[16]).length;
            }
        }));
        System.out.println("ECB IV " + hex(ecb.getIV()) + " parameters " + ecb.getParameters());

        // keys wrapped and unwrapped
        Cipher wrap = Cipher.getInstance("AES/ECB/PKCS5Padding");
        wrap.init(Cipher.WRAP_MODE, aes);
        SecretKey inner = new SecretKeySpec(counting(9, 24), "DESede");
        byte[] wrapped = wrap.wrap(inner);
        wrap.init(Cipher.UNWRAP_MODE, aes);
        Key unwrapped = wrap.unwrap(wrapped, "DESede", Cipher.SECRET_KEY);
        System.out.println("wrapped " + wrapped.length + " " + unwrapped.getAlgorithm() + " "
                + java.util.Arrays.equals(unwrapped.getEncoded(), inner.getEncoded()));
        final Cipher wrapping = wrap;
        System.out.println("update while unwrapping: " + attempt(new Callable() {
            public Object call() throws Exception {
                return wrapping.update(new byte[16]);
            }
        }));

        NullCipher none = new NullCipher();
        System.out.println("NullCipher " + hex(none.update(counting(1, 4))) + " " + hex(none.doFinal(counting(2, 3)))
                + " block " + none.getBlockSize() + " IV " + hex(none.getIV()));
    }

    static void lookups() throws Exception {
        String[] names = {
            "AES", "aes/cbc/pkcs5padding", "TripleDES", "DESede/CBC/NoPadding", "ARCFOUR",
            "RC4/ECB/NoPadding", "RC4/CBC/NoPadding", "AES/Nope/NoPadding", "AES/CBC/Nope", "AES/CBC", "AES//NoPadding",
            "/CBC/NoPadding", "Nope", "",
        };
        for (String t : names) {
            try {
                Cipher c = Cipher.getInstance(t);
                System.out.println("\"" + t + "\" " + c.getAlgorithm() + " block " + c.getBlockSize());
            } catch (GeneralSecurityException e) {
                System.out.println("\"" + t + "\" " + e);
            }
        }
        try {
            Cipher.getInstance(null);
        } catch (NoSuchAlgorithmException e) {
            System.out.println("null: " + e.getMessage());
        }
        // KeyGenerator sizes and key shapes
        String[] generators = {"AES", "DESede", "RC4", "HmacMD5", "HmacSHA1", "HmacSHA256", "HmacSHA384", "HmacSHA512"};
        for (String g : generators) {
            KeyGenerator kg = KeyGenerator.getInstance(g);
            SecretKey k = kg.generateKey();
            StringBuilder line = new StringBuilder(g + " " + k.getAlgorithm() + " " + k.getFormat() + " "
                    + k.getEncoded().length + ":");
            for (int size : new int[] {40, 112, 128, 168, 192, 256, 1024, 1032}) {
                try {
                    kg.init(size);
                    line.append(" ").append(size).append("=").append(kg.generateKey().getEncoded().length);
                } catch (InvalidParameterException e) {
                    line.append(" ").append(size).append("=no");
                }
            }
            boolean differ = !java.util.Arrays.equals(kg.generateKey().getEncoded(), kg.generateKey().getEncoded());
            System.out.println(line + " distinct " + differ);
        }
        KeyGenerator des = KeyGenerator.getInstance("DESede");
        des.init(112);
        byte[] two = des.generateKey().getEncoded();
        System.out.println("DESede 112: parity " + DESedeKeySpec.isParityAdjusted(two, 0) + " third is first "
                + hex(two).substring(0, 16).equals(hex(two).substring(32)));
        SecretKeyFactory f = SecretKeyFactory.getInstance("DESede");
        SecretKey k = f.generateSecret(new DESedeKeySpec(counting(5, 30), 3));
        DESedeKeySpec back = (DESedeKeySpec) f.getKeySpec(k, DESedeKeySpec.class);
        System.out.println("factory " + k.getAlgorithm() + " " + k.getFormat() + " " + hex(k.getEncoded()) + " spec "
                + hex(back.getKey()) + " translated " + hex(f.translateKey(new SecretKeySpec(counting(1, 24), "DESede")).getEncoded()));
        try {
            f.generateSecret(new PBEKeySpec("pw".toCharArray()));
        } catch (java.security.spec.InvalidKeySpecException e) {
            System.out.println("wrong spec: InvalidKeySpecException");
        }
        try {
            new DESedeKeySpec(new byte[23]);
        } catch (InvalidKeyException e) {
            System.out.println("short DESede key: InvalidKeyException");
        }
        System.out.println("weak " + DESKeySpec.isWeak(unhex("0101010101010101"), 0) + " "
                + DESKeySpec.isWeak(unhex("01fe01fe01fe01fe"), 0) + " " + DESKeySpec.isWeak(counting(1, 8), 0)
                + " parity " + DESKeySpec.isParityAdjusted(unhex("0101010101010101"), 0) + " "
                + DESKeySpec.isParityAdjusted(unhex("0001010101010101"), 0));
        PBEKeySpec pbe = new PBEKeySpec("secret".toCharArray(), counting(1, 8), 1000, 128);
        char[] pw = pbe.getPassword();
        pbe.clearPassword();
        String cleared;
        try {
            pbe.getPassword();
            cleared = "still there";
        } catch (IllegalStateException e) {
            cleared = "IllegalStateException";
        }
        System.out.println("PBE " + new String(pw) + " " + pbe.getIterationCount() + " " + pbe.getKeyLength() + " "
                + hex(pbe.getSalt()) + " after clear " + cleared);
        IvParameterSpec part = new IvParameterSpec(counting(0, 20), 4, 8);
        System.out.println("IV part " + hex(part.getIV()));
        try {
            new IvParameterSpec(new byte[4], 2, 3);
        } catch (IllegalArgumentException e) {
            System.out.println("IV range: " + e.getMessage());
        }
    }
}
