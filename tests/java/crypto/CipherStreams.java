import java.io.*;
import java.security.*;
import javax.crypto.*;
import javax.crypto.spec.*;

// Cipher streams over AES/CBC, DESede and RC4 with reads and writes of every shape, their errors, and sealed objects.
public class CipherStreams {
    static byte[] counting(int from, int n) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) {
            b[i] = (byte) (from + 5 * i);
        }
        return b;
    }

    static Cipher cipher(String t, int mode) throws Exception {
        Cipher c = Cipher.getInstance(t);
        String alg = t.split("/")[0];
        SecretKey key = new SecretKeySpec(counting(3, alg.equals("AES") ? 16 : alg.equals("DESede") ? 24 : 16), alg);
        if (t.contains("CBC")) {
            c.init(mode, key, new IvParameterSpec(counting(9, alg.equals("AES") ? 16 : 8)));
        } else {
            c.init(mode, key);
        }
        return c;
    }

    public static void main(String[] args) throws Exception {
        String[] transformations = {"AES/CBC/PKCS5Padding", "DESede/ECB/PKCS5Padding", "RC4"};
        int[] lengths = {0, 1, 15, 16, 17, 600, 1500};
        for (String t : transformations) {
            StringBuilder line = new StringBuilder(t + ":");
            for (int n : lengths) {
                byte[] plain = counting(n, n);
                // write in uneven pieces, single bytes among them
                ByteArrayOutputStream sink = new ByteArrayOutputStream();
                CipherOutputStream out = new CipherOutputStream(sink, cipher(t, Cipher.ENCRYPT_MODE));
                int at = 0;
                for (int i = 0; at < n; i++) {
                    if (i % 3 == 0) {
                        out.write(plain[at++]);
                    } else {
                        int k = Math.min(n - at, 7 * i);
                        out.write(plain, at, k);
                        at += k;
                    }
                }
                out.flush();
                out.close();
                out.close();
                byte[] ct = sink.toByteArray();
                boolean sameAsCipher = java.util.Arrays.equals(ct, cipher(t, Cipher.ENCRYPT_MODE).doFinal(plain));
                // read back with single-byte reads and block reads mixed
                CipherInputStream in = new CipherInputStream(new ByteArrayInputStream(ct), cipher(t, Cipher.DECRYPT_MODE));
                ByteArrayOutputStream back = new ByteArrayOutputStream();
                byte[] buf = new byte[37];
                for (int i = 0;; i++) {
                    if (i % 2 == 0) {
                        int b = in.read();
                        if (b < 0) {
                            break;
                        }
                        back.write(b);
                    } else {
                        int k = in.read(buf, 1, 36);
                        if (k < 0) {
                            break;
                        }
                        back.write(buf, 1, k);
                    }
                }
                boolean ended = in.read() == -1 && in.read(buf) == -1;
                in.close();
                line.append(" ").append(n).append(":").append(ct.length)
                        .append(sameAsCipher && java.util.Arrays.equals(back.toByteArray(), plain) && ended ? "ok" : "BAD");
            }
            System.out.println(line);
        }

        // a tampered final block and a truncated stream are errors, never a short stream
        byte[] ct = cipher("AES/CBC/PKCS5Padding", Cipher.ENCRYPT_MODE).doFinal(counting(0, 40));
        byte[] tampered = (byte[]) ct.clone();
        tampered[tampered.length - 1] ^= 1;
        for (byte[] input : new byte[][] {tampered, java.util.Arrays.copyOf(ct, 40)}) {
            CipherInputStream in = new CipherInputStream(new ByteArrayInputStream(input),
                    cipher("AES/CBC/PKCS5Padding", Cipher.DECRYPT_MODE));
            int total = 0;
            try {
                byte[] buf = new byte[100];
                for (int k = in.read(buf); k >= 0; k = in.read(buf)) {
                    total += k;
                }
                System.out.println("bad stream of " + input.length + " read " + total + " bytes without error");
            } catch (IOException e) {
                System.out.println("bad stream of " + input.length + ": IOException after " + total + " bytes");
            }
        }
        CipherInputStream in = new CipherInputStream(new ByteArrayInputStream(ct),
                cipher("AES/CBC/PKCS5Padding", Cipher.DECRYPT_MODE));
        System.out.println("available at start " + in.available() + ", mark " + in.markSupported() + ", first byte "
                + in.read() + ", available then " + in.available() + ", skip 5: " + in.skip(5));
        in.close();

        SecretKey key = new SecretKeySpec(counting(1, 16), "AES");
        Cipher seal = Cipher.getInstance("AES/CBC/PKCS5Padding");
        // a fixed IV: a wrong key then fails the same way on every run (a random IV would let
        // one run in 256 see valid padding and fail while reading the object instead)
        seal.init(Cipher.ENCRYPT_MODE, key, new IvParameterSpec(counting(7, 16)));
        java.util.ArrayList<Object> value = new java.util.ArrayList<Object>();
        value.add("sealed text");
        value.add(Integer.valueOf(42));
        SealedObject sealed = new SealedObject(value, seal);
        Cipher open = Cipher.getInstance("AES/CBC/PKCS5Padding");
        open.init(Cipher.DECRYPT_MODE, key, seal.getParameters());
        System.out.println("sealed " + sealed.getAlgorithm() + " by key " + sealed.getObject(key) + " by cipher "
                + sealed.getObject(open));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream oos = new ObjectOutputStream(bytes);
        oos.writeObject(sealed);
        oos.close();
        SealedObject copy = (SealedObject) new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
        System.out.println("serialized and back " + copy.getObject(key));
        try {
            copy.getObject(new SecretKeySpec(counting(2, 16), "AES"));
            System.out.println("wrong key opened it");
        } catch (InvalidKeyException e) {
            System.out.println("wrong key: InvalidKeyException");
        } catch (IOException e) {
            System.out.println("wrong key: IOException");
        }
    }
}
