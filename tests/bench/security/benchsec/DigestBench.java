package benchsec;

import java.security.MessageDigest;
import javax.crypto.Cipher;
import javax.crypto.Mac;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.SecretKeySpec;

// Digest, MAC and cipher throughput in standard Java only, run by quirn and by the host's
// java -Xint on the same class files (tools/bench_security.sh): each kernel hashes or encrypts
// the given number of KiB in 4 KiB updates. The result, the first bytes of the digest or of the
// last ciphertext block, is what both VMs must agree on.
public class DigestBench {
    static final String[] KERNELS = {"sha256", "md5", "sha1", "sha512", "hmacsha256", "aes128cbc"};

    static String hex(byte[] b, int n) {
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < n; i++) {
            s.append(Character.forDigit((b[i] >> 4) & 15, 16)).append(Character.forDigit(b[i] & 15, 16));
        }
        return s.toString();
    }

    static String run(String kernel, int kib) throws Exception {
        byte[] block = new byte[4096];
        for (int i = 0; i < block.length; i++) {
            block[i] = (byte) (i * 31 + 7);
        }
        int rounds = Math.max(1, kib / 4);
        if (kernel.equals("hmacsha256")) {
            Mac mac = Mac.getInstance("HmacSHA256");
            mac.init(new SecretKeySpec(block, 0, 32, "HmacSHA256"));
            for (int i = 0; i < rounds; i++) {
                mac.update(block);
            }
            return hex(mac.doFinal(), 8);
        }
        if (kernel.equals("aes128cbc")) {
            Cipher c = Cipher.getInstance("AES/CBC/NoPadding");
            c.init(Cipher.ENCRYPT_MODE, new SecretKeySpec(block, 0, 16, "AES"), new IvParameterSpec(block, 16, 16));
            byte[] out = new byte[block.length];
            for (int i = 0; i < rounds; i++) {
                c.update(block, 0, block.length, out, 0);
            }
            return hex(out, 8);
        }
        String name = kernel.equals("sha256") ? "SHA-256" : kernel.equals("md5") ? "MD5"
                : kernel.equals("sha1") ? "SHA-1" : "SHA-512";
        MessageDigest md = MessageDigest.getInstance(name);
        for (int i = 0; i < rounds; i++) {
            md.update(block);
        }
        return hex(md.digest(), 8);
    }

    public static void main(String[] args) throws Exception {
        int kib = args.length > 0 ? Integer.parseInt(args[0]) : 1024;
        // "all", one kernel's name, or "none" (the untimed pass only: start-up for counting)
        String which = args.length > 1 ? args[1] : "all";
        // one untimed pass over a little data loads and links every kernel's classes
        for (String kernel : KERNELS) {
            run(kernel, 4);
        }
        for (String kernel : KERNELS) {
            if (!which.equals("all") && !which.equals(kernel)) {
                continue;
            }
            long start = System.nanoTime();
            String result = run(kernel, kib);
            long ms = (System.nanoTime() - start) / 1000000;
            System.out.println(kernel + " " + ms + " " + result);
        }
    }
}
