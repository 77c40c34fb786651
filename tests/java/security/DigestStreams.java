import java.io.*;
import java.security.*;

// Digest streams: every byte read or written while on reaches the digest, none while off, and the data passes through unchanged.
public class DigestStreams {
    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < b.length; i++) {
            s.append(Character.forDigit((b[i] >> 4) & 15, 16)).append(Character.forDigit(b[i] & 15, 16));
        }
        return s.toString();
    }

    public static void main(String[] args) throws Exception {
        byte[] data = new byte[300];
        for (int i = 0; i < data.length; i++) {
            data[i] = (byte) (i * 11);
        }
        String expected = hex(MessageDigest.getInstance("SHA-256").digest(data));

        DigestInputStream in = new DigestInputStream(new ByteArrayInputStream(data), MessageDigest.getInstance("SHA-256"));
        ByteArrayOutputStream copy = new ByteArrayOutputStream();
        byte[] buf = new byte[41];
        for (int i = 0;; i++) {
            if (i % 2 == 0) {
                int b = in.read();
                if (b < 0) {
                    break;
                }
                copy.write(b);
            } else {
                int n = in.read(buf, 3, 38);
                if (n < 0) {
                    break;
                }
                copy.write(buf, 3, n);
            }
        }
        System.out.println("read through: " + java.util.Arrays.equals(copy.toByteArray(), data) + ", digest "
                + expected.equals(hex(in.getMessageDigest().digest())));

        // off for the middle third: the digest covers only the rest
        in = new DigestInputStream(new ByteArrayInputStream(data), MessageDigest.getInstance("MD5"));
        in.read(buf, 0, 41);
        in.on(false);
        in.read(buf, 0, 41);
        in.read();
        in.on(true);
        while (in.read(buf) > 0) {
        }
        MessageDigest partial = MessageDigest.getInstance("MD5");
        partial.update(data, 0, 41);
        partial.update(data, 83, 300 - 83);
        System.out.println("off in the middle: " + hex(partial.digest()).equals(hex(in.getMessageDigest().digest())));

        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        DigestOutputStream out = new DigestOutputStream(sink, MessageDigest.getInstance("SHA-1"));
        out.write(data, 0, 100);
        out.write(data[100]);
        out.on(false);
        out.write(data, 101, 50);
        out.on(true);
        out.write(data, 151, 149);
        out.close();
        MessageDigest sha = MessageDigest.getInstance("SHA-1");
        sha.update(data, 0, 101);
        sha.update(data, 151, 149);
        System.out.println("written through: " + java.util.Arrays.equals(sink.toByteArray(), data) + ", digest "
                + hex(sha.digest()).equals(hex(out.getMessageDigest().digest())));
        out.setMessageDigest(MessageDigest.getInstance("SHA-512"));
        System.out.println("replaced: " + out.getMessageDigest().getAlgorithm() + " " + in.toString().startsWith("[Digest Input Stream] MD5"));
    }
}
