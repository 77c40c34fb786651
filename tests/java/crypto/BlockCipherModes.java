import java.security.*;
import java.security.spec.AlgorithmParameterSpec;
import javax.crypto.*;
import javax.crypto.spec.*;

// DES, DESede and AES under every name the provider takes (bare, ECB/CBC with NoPadding/PKCS5Padding, any
// case): published known answers, pieces against one doFinal, IV, sizes, re-init, and the errors of each.
public class BlockCipherModes {
    static final String[] ALGORITHMS = {"DES", "DESede", "AES"};
    static final String[] SUFFIXES = {"", "/ECB/NoPadding", "/ECB/PKCS5Padding", "/CBC/NoPadding", "/CBC/PKCS5Padding"};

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
            b[i] = (byte) (from + 7 * i);
        }
        return b;
    }

    static int keyLength(String alg) {
        return alg.equals("DES") ? 8 : alg.equals("DESede") ? 24 : 16;
    }

    static int blockLength(String alg) {
        return alg.equals("AES") ? 16 : 8;
    }

    /** Alternates the case of the letters, so that lookups must ignore case. */
    static String mixedCase(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            b.append(i % 2 == 0 ? Character.toLowerCase(c) : Character.toUpperCase(c));
        }
        return b.toString();
    }

    interface Call {
        Object call() throws Exception;
    }

    static String attempt(Call call) {
        try {
            Object r = call.call();
            return "ok " + (r instanceof byte[] ? hex((byte[]) r) : String.valueOf(r));
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    public static void main(String[] args) throws Exception {
        knownAnswers();
        everyTransformation();
        errors();
        keys();
    }

    /** Encrypts with the named cipher and checks the published ciphertext, then decrypts it back. */
    static void vector(String label, String transformation, String key, String iv, String plain, String expected)
            throws Exception {
        String alg = transformation.substring(0, transformation.indexOf('/'));
        SecretKeySpec k = new SecretKeySpec(unhex(key), alg);
        Cipher c = Cipher.getInstance(transformation);
        if (iv == null) {
            c.init(Cipher.ENCRYPT_MODE, k);
        } else {
            c.init(Cipher.ENCRYPT_MODE, k, new IvParameterSpec(unhex(iv)));
        }
        byte[] ct = c.doFinal(unhex(plain));
        if (iv == null) {
            c.init(Cipher.DECRYPT_MODE, k);
        } else {
            c.init(Cipher.DECRYPT_MODE, k, new IvParameterSpec(unhex(iv)));
        }
        String back = hex(c.doFinal(unhex(expected)));
        System.out.println(label + " " + hex(ct) + (hex(ct).equals(expected) ? " published" : " DIFFERS")
                + (back.equals(plain) ? ", decrypts back" : ", decrypts to " + back));
    }

    static void knownAnswers() throws Exception {
        // FIPS 81, appendix B: "Now is the time for all "
        String fips81 = "4e6f77206973207468652074696d6520666f7220616c6c20";
        vector("DES ECB (FIPS 81)", "DES/ECB/NoPadding", "0123456789abcdef", null, fips81,
                "3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53");
        vector("DES CBC (FIPS 81)", "DES/CBC/NoPadding", "0123456789abcdef", "1234567890abcdef", fips81,
                "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
        // variable plaintext and variable key known answers (first rows of the DES tables of SP 800-17)
        vector("DES variable plaintext", "DES/ECB/NoPadding", "0101010101010101", null, "8000000000000000",
                "95f8a5e5dd31d900");
        vector("DES variable key", "DES/ECB/NoPadding", "8001010101010101", null, "0000000000000000",
                "95a8d72813daa94d");
        // SP 800-67, the TDEA example: three distinct keys
        vector("DESede ECB (SP 800-67)", "DESede/ECB/NoPadding", "0123456789abcdef23456789abcdef01456789abcdef0123",
                null, "54686520717566636b2062726f776e20666f78206a756d70", "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900");
        // with three equal keys TDEA is DES: the FIPS 81 CBC answer again
        vector("DESede CBC (one key thrice)", "DESede/CBC/NoPadding", "0123456789abcdef0123456789abcdef0123456789abcdef",
                "1234567890abcdef", fips81, "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
        // FIPS 197, appendix C
        vector("AES-128 (FIPS 197)", "AES/ECB/NoPadding", "000102030405060708090a0b0c0d0e0f", null,
                "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a");
        // SP 800-38A, F.1 and F.2: four blocks in ECB and CBC for each key size
        String plain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                + "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
        String iv = "000102030405060708090a0b0c0d0e0f";
        String[][] aes = {
            {"128", "2b7e151628aed2a6abf7158809cf4f3c",
                "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                    + "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4",
                "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                    + "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
            {"192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
                "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
                    + "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e",
                "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
                    + "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
            {"256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
                    + "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7",
                "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                    + "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
        };
        for (String[] row : aes) {
            vector("AES-" + row[0] + " ECB (SP 800-38A)", "AES/ECB/NoPadding", row[1], null, plain, row[2]);
            vector("AES-" + row[0] + " CBC (SP 800-38A)", "AES/CBC/NoPadding", row[1], iv, plain, row[3]);
        }
    }

    /**
     * Each name in three spellings; one cipher per name encrypts a message whole and in pieces,
     * re-init drops a half-done message, and decryption in pieces gives the message back.
     */
    static void everyTransformation() throws Exception {
        for (String alg : ALGORITHMS) {
            int bs = blockLength(alg);
            SecretKeySpec key = new SecretKeySpec(counting(1, keyLength(alg)), alg);
            IvParameterSpec iv = new IvParameterSpec(counting(50, bs));
            for (String suffix : SUFFIXES) {
                String name = alg + suffix;
                boolean cbc = suffix.startsWith("/CBC");
                boolean padded = !suffix.endsWith("NoPadding");
                String lower = attempt(new Lookup(name.toLowerCase()));
                String upper = attempt(new Lookup(name.toUpperCase()));
                Cipher c = Cipher.getInstance(mixedCase(name));
                if (cbc) {
                    c.init(Cipher.ENCRYPT_MODE, key, iv);
                } else {
                    c.init(Cipher.ENCRYPT_MODE, key);
                }
                byte[] message = counting(3, padded ? 2 * bs + 5 : 2 * bs);
                byte[] whole = c.doFinal(message);
                // a half-done message is dropped by init
                c.update(message, 0, bs + 3);
                if (cbc) {
                    c.init(Cipher.ENCRYPT_MODE, key, iv);
                } else {
                    c.init(Cipher.ENCRYPT_MODE, key);
                }
                StringBuilder sizes = new StringBuilder();
                sizes.append(c.getOutputSize(0)).append(',').append(c.getOutputSize(bs - 1)).append(',')
                        .append(c.getOutputSize(bs));
                java.io.ByteArrayOutputStream pieces = new java.io.ByteArrayOutputStream();
                StringBuilder partLengths = new StringBuilder();
                for (int at = 0; at < message.length; at += 3) {
                    byte[] part = c.update(message, at, Math.min(3, message.length - at));
                    partLengths.append(part == null ? 0 : part.length);
                    if (part != null) {
                        pieces.write(part);
                    }
                    if (at == 3) {
                        sizes.append(" after 6 bytes ").append(c.getOutputSize(0)).append(',')
                                .append(c.getOutputSize(bs));
                    }
                }
                pieces.write(c.doFinal());
                boolean same = java.util.Arrays.equals(pieces.toByteArray(), whole);
                // decryption, fed in uneven pieces
                if (cbc) {
                    c.init(Cipher.DECRYPT_MODE, key, iv);
                } else {
                    c.init(Cipher.DECRYPT_MODE, key);
                }
                java.io.ByteArrayOutputStream back = new java.io.ByteArrayOutputStream();
                int[] cuts = {1, bs, bs + 1, whole.length};
                int from = 0;
                StringBuilder decryptParts = new StringBuilder();
                for (int cut : cuts) {
                    cut = Math.min(cut, whole.length);
                    byte[] part = cut == whole.length ? c.doFinal(whole, from, cut - from)
                            : c.update(whole, from, cut - from);
                    decryptParts.append(part == null ? 0 : part.length).append(cut == whole.length ? "" : ",");
                    if (part != null) {
                        back.write(part);
                    }
                    from = cut;
                }
                System.out.println(name + ": lower " + lower + ", upper " + upper + ", block " + c.getBlockSize()
                        + ", IV " + hex(c.getIV()) + ", sizes " + sizes + ", encrypted " + hex(whole) + ", pieces "
                        + partLengths + (same ? " same" : " DIFFER") + ", decrypted " + decryptParts + " "
                        + (java.util.Arrays.equals(back.toByteArray(), message) ? "back" : "WRONG"));
            }
        }
    }

    static class Lookup implements Call {
        final String name;

        Lookup(String name) {
            this.name = name;
        }

        public Object call() throws Exception {
            return Integer.valueOf(Cipher.getInstance(name).getBlockSize());
        }
    }

    static void errors() throws Exception {
        for (final String alg : ALGORITHMS) {
            final int bs = blockLength(alg);
            final SecretKeySpec key = new SecretKeySpec(counting(9, keyLength(alg)), alg);
            int[] badLengths = alg.equals("DES") ? new int[] {7, 9, 16} : alg.equals("DESede") ? new int[] {8, 16, 32}
                    : new int[] {8, 15, 20, 33};
            StringBuilder keyErrors = new StringBuilder();
            for (final int n : badLengths) {
                keyErrors.append(" ").append(n).append(":").append(attempt(new Call() {
                    public Object call() throws Exception {
                        Cipher c = Cipher.getInstance(alg);
                        c.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(counting(9, n), alg));
                        return "accepted";
                    }
                }));
            }
            System.out.println(alg + " key lengths" + keyErrors);
            String other = alg.equals("AES") ? "DES" : "AES";
            final SecretKeySpec wrongAlgorithm = new SecretKeySpec(counting(9, keyLength(alg)), other);
            System.out.println(alg + " key named " + other + ": " + attempt(new Call() {
                public Object call() throws Exception {
                    Cipher.getInstance(alg).init(Cipher.ENCRYPT_MODE, wrongAlgorithm);
                    return "accepted";
                }
            }));

            final Cipher noPad = Cipher.getInstance(alg + "/CBC/NoPadding");
            final IvParameterSpec iv = new IvParameterSpec(counting(0, bs));
            noPad.init(Cipher.ENCRYPT_MODE, key, iv);
            String encryptOdd = attempt(new Call() {
                public Object call() throws Exception {
                    return noPad.doFinal(new byte[bs + 1]);
                }
            });
            // the failed doFinal leaves the cipher at the IV again
            byte[] zeros = noPad.doFinal(new byte[bs]);
            noPad.init(Cipher.DECRYPT_MODE, key, iv);
            String decryptOdd = attempt(new Call() {
                public Object call() throws Exception {
                    noPad.update(new byte[bs - 1]);
                    return noPad.doFinal();
                }
            });
            System.out.println(alg + " NoPadding, one byte over: encrypt " + encryptOdd + ", then " + hex(zeros)
                    + ", decrypt " + decryptOdd);

            // a block whose last plaintext byte is 0 can never carry PKCS#5 padding
            final Cipher raw = Cipher.getInstance(alg + "/ECB/NoPadding");
            raw.init(Cipher.ENCRYPT_MODE, key);
            final byte[] unpadded = raw.doFinal(counting(200, 2 * bs));
            final byte[] zeroEnd = raw.doFinal(new byte[bs]);
            final Cipher padded = Cipher.getInstance(alg + "/ECB/PKCS5Padding");
            padded.init(Cipher.DECRYPT_MODE, key);
            System.out.println(alg + " bad padding: " + attempt(new Call() {
                public Object call() throws Exception {
                    return padded.doFinal(zeroEnd);
                }
            }) + ", partial block " + attempt(new Call() {
                public Object call() throws Exception {
                    return padded.doFinal(unpadded, 0, bs + 1);
                }
            }) + ", then empty " + attempt(new Call() {
                public Object call() throws Exception {
                    return padded.doFinal();
                }
            }));

            Object[][] inits = {
                {"decrypt, key only", Integer.valueOf(Cipher.DECRYPT_MODE), null, "key"},
                {"unwrap, key only", Integer.valueOf(Cipher.UNWRAP_MODE), null, "key"},
                {"decrypt, null IV", Integer.valueOf(Cipher.DECRYPT_MODE), null, "iv"},
                {"decrypt, null parameters", Integer.valueOf(Cipher.DECRYPT_MODE), null, "parameters"},
                {"encrypt, null IV", Integer.valueOf(Cipher.ENCRYPT_MODE), null, "iv"},
                {"IV one byte long", Integer.valueOf(Cipher.ENCRYPT_MODE), new IvParameterSpec(new byte[bs + 1]), "iv"},
            };
            StringBuilder line = new StringBuilder(alg + " CBC init:");
            for (Object[] row : inits) {
                final int mode = ((Integer) row[1]).intValue();
                final AlgorithmParameterSpec ivSpec = (AlgorithmParameterSpec) row[2];
                final String form = (String) row[3];
                line.append(" ").append(row[0]).append(" ").append(attempt(new Call() {
                    public Object call() throws Exception {
                        Cipher cbc = Cipher.getInstance(alg + "/CBC/PKCS5Padding");
                        if (form.equals("key")) {
                            cbc.init(mode, key);
                        } else if (form.equals("iv")) {
                            cbc.init(mode, key, ivSpec);
                        } else {
                            cbc.init(mode, key, (AlgorithmParameters) null);
                        }
                        return "IV " + cbc.getIV().length;
                    }
                })).append(";");
            }
            System.out.println(line);

            // getIV hands out copies; the parameters hold the IV
            Cipher cbc = Cipher.getInstance(alg + "/CBC/PKCS5Padding");
            cbc.init(Cipher.ENCRYPT_MODE, key, iv);
            cbc.getIV()[0] ^= 1;
            cbc.update(new byte[3 * bs]);
            AlgorithmParameters params = cbc.getParameters();
            Cipher ecb = Cipher.getInstance(alg);
            ecb.init(Cipher.ENCRYPT_MODE, key);
            System.out.println(alg + " IV after updates " + hex(cbc.getIV()) + ", parameters " + params.getAlgorithm()
                    + " " + hex(params.getEncoded()) + ", ECB IV " + hex(ecb.getIV()) + " parameters "
                    + ecb.getParameters() + ", ECB with IV " + attempt(new Call() {
                public Object call() throws Exception {
                    Cipher.getInstance(alg + "/ECB/NoPadding").init(Cipher.ENCRYPT_MODE, key, iv);
                    return "accepted";
                }
            }));
        }
        String[] unknown = {"DES/OFB7/NoPadding", "DES/ECB/ISO10126Paddin", "DESede/CBC", "DES/ECB/NoPadding/X"};
        for (String name : unknown) {
            System.out.println("\"" + name + "\": " + attempt(new Lookup(name)));
        }
    }

    /** DES keys from the generator and the factory (8 bytes, odd parity) and the CBC parameters. */
    static void keys() throws Exception {
        KeyGenerator kg = KeyGenerator.getInstance("DES");
        SecretKey k = kg.generateKey();
        SecretKey k2 = kg.generateKey();
        String sizes = "";
        for (int bits : new int[] {56, 64, 128}) {
            try {
                kg.init(bits);
                sizes += " " + bits + "=" + kg.generateKey().getEncoded().length;
            } catch (InvalidParameterException e) {
                sizes += " " + bits + "=no";
            }
        }
        System.out.println("DES key generator: " + k.getAlgorithm() + " " + k.getFormat() + " " + k.getEncoded().length
                + " parity " + DESKeySpec.isParityAdjusted(k.getEncoded(), 0) + " distinct "
                + !java.util.Arrays.equals(k.getEncoded(), k2.getEncoded()) + " sizes" + sizes);
        Cipher c = Cipher.getInstance("DES/CBC/PKCS5Padding");
        c.init(Cipher.ENCRYPT_MODE, k);
        byte[] ct = c.doFinal(counting(1, 20));
        AlgorithmParameters p = AlgorithmParameters.getInstance("DES");
        p.init(c.getParameters().getEncoded());
        c.init(Cipher.DECRYPT_MODE, k, p);
        System.out.println("random IV " + c.getIV().length + ", round trip "
                + java.util.Arrays.equals(c.doFinal(ct), counting(1, 20)));
        final SecretKeyFactory f = SecretKeyFactory.getInstance("DES");
        SecretKey made = f.generateSecret(new DESKeySpec(counting(1, 12), 3));
        DESKeySpec back = (DESKeySpec) f.getKeySpec(made, DESKeySpec.class);
        System.out.println("DES key factory: " + made.getAlgorithm() + " " + made.getFormat() + " " + hex(made.getEncoded())
                + " DESKeySpec " + hex(back.getKey()) + " translated "
                + hex(f.translateKey(new SecretKeySpec(counting(2, 8), "DES")).getEncoded()) + ", short key "
                + attempt(new Call() {
                    public Object call() throws Exception {
                        return f.generateSecret(new SecretKeySpec(counting(2, 7), "DES"));
                    }
                }) + ", PBE KeySpec " + attempt(new Call() {
                    public Object call() throws Exception {
                        return f.generateSecret(new PBEKeySpec("pw".toCharArray()));
                    }
                }));
    }
}
