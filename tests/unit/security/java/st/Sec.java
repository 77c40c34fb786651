package st;

import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import norq.net.ssl.SSLSessionImpl;
import norq.net.ssl.TinySSL;
import norq.security.SHA1;
import norq.security.crypto.engines.RC4Engine;

/* Drivers for the digest, cipher and MAC natives; results as hex text. */
public class Sec {
    static String hex(byte[] bytes) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < bytes.length; i++) {
            out.append("0123456789abcdef".charAt((bytes[i] >> 4) & 15));
            out.append("0123456789abcdef".charAt(bytes[i] & 15));
        }
        return out.toString();
    }

    static byte[] ascii(String text) {
        byte[] bytes = new byte[text.length()];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) text.charAt(i);
        }
        return bytes;
    }

    static byte[] unhex(String text) {
        byte[] bytes = new byte[text.length() / 2];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) Integer.parseInt(text.substring(2 * i, 2 * i + 2), 16);
        }
        return bytes;
    }

    static byte[] pattern(int n) {
        byte[] bytes = new byte[n];
        for (int i = 0; i < n; i++) {
            bytes[i] = (byte) (i * 7 + 3);
        }
        return bytes;
    }

    static String kind(Throwable t) {
        String message = t.getMessage();
        return t.getClass().getName() + (message == null ? "" : ": " + message);
    }

    public static String sha(String algorithm, String text) throws Exception {
        return hex(MessageDigest.getInstance(algorithm).digest(ascii(text)));
    }

    public static String shaRepeated(String text, int times) throws Exception {
        MessageDigest md = MessageDigest.getInstance("SHA-1");
        byte[] bytes = ascii(text);
        for (int i = 0; i < times; i++) {
            md.update(bytes);
        }
        return hex(md.digest());
    }

    public static String shaPattern(int n) throws Exception {
        return hex(MessageDigest.getInstance("SHA-1").digest(pattern(n)));
    }

    /* The digest of pattern(n) fed in one call, byte by byte, and split at every point in
       chunks of step; "" when all agree, else which way differs. */
    public static String splits(int n, int step) throws Exception {
        byte[] data = pattern(n);
        MessageDigest md = MessageDigest.getInstance("SHA-1");
        String whole = hex(md.digest(data));
        for (int i = 0; i < n; i++) {
            md.update(data[i]);
        }
        if (!hex(md.digest()).equals(whole)) {
            return "byte by byte";
        }
        for (int split = 0; split <= n; split++) {
            int at = 0;
            md.update(data, 0, split);
            at = split;
            while (at < n) {
                int len = Math.min(step, n - at);
                md.update(data, at, len);
                md.update(data, at, 0);
                at += len;
            }
            if (!hex(md.digest()).equals(whole)) {
                return "split " + split;
            }
        }
        return "";
    }

    /* A clone taken mid-message and the original, given the same further input. */
    public static String cloneMid() throws Exception {
        MessageDigest md = MessageDigest.getInstance("SHA-1");
        byte[] data = pattern(300);
        md.update(data, 0, 100);
        MessageDigest copy = (MessageDigest) md.clone();
        md.update(data, 100, 200);
        copy.update(data, 100, 200);
        String a = hex(md.digest());
        String b = hex(copy.digest());
        String whole = hex(MessageDigest.getInstance("SHA-1").digest(data));
        return a.equals(b) && a.equals(whole) ? a : a + " " + b + " " + whole;
    }

    public static String unknown(String algorithm) {
        try {
            MessageDigest.getInstance(algorithm);
            return "found";
        } catch (NoSuchAlgorithmException e) {
            return kind(e);
        }
    }

    /* SHA_final into 19 bytes, then into 32: the first throws and leaves the message open. */
    public static String finalShort() {
        int handle = SHA1.SHA_create();
        SHA1.SHA_init(handle);
        SHA1.SHA_update(handle, ascii("abc"), 0, 3);
        String result;
        try {
            SHA1.SHA_final(handle, new byte[19]);
            result = "no throw";
        } catch (ArrayIndexOutOfBoundsException e) {
            result = kind(e);
        }
        byte[] digest = new byte[32];
        for (int i = 0; i < 32; i++) {
            digest[i] = (byte) 0xEE;
        }
        SHA1.SHA_final(handle, digest);
        SHA1.SHA_delete(handle);
        return result + " " + hex(digest);
    }

    /* Argument checks of SHA_update: the code of what was thrown, the context unchanged. */
    public static String updateChecks() {
        int handle = SHA1.SHA_create();
        SHA1.SHA_init(handle);
        byte[] data = new byte[8];
        int[][] cases = {{-1, 1}, {0, -1}, {1, 8}, {0x7FFFFFFF, 2}, {9, 0}, {8, 0}, {0, 8}};
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < cases.length; i++) {
            try {
                SHA1.SHA_update(handle, data, cases[i][0], cases[i][1]);
                out.append("ok ");
            } catch (ArrayIndexOutOfBoundsException e) {
                out.append(e.getMessage() == null ? "AIOOBE " : "AIOOBE+message ");
            }
        }
        try {
            SHA1.SHA_update(handle, null, 0, 0);
            out.append("ok ");
        } catch (NullPointerException e) {
            out.append("NPE ");
        }
        try {
            SHA1.SHA_final(handle, null);
            out.append("ok ");
        } catch (NullPointerException e) {
            out.append("NPE ");
        }
        byte[] digest = new byte[20];
        SHA1.SHA_final(handle, digest);
        SHA1.SHA_delete(handle);
        return out + hex(digest);
    }

    /* The handle 0 makes every operation do nothing, even with bad arguments. */
    public static String zeroHandle() {
        SHA1.SHA_init(0);
        SHA1.SHA_update(0, null, -1, -1);
        byte[] digest = new byte[1];
        SHA1.SHA_final(0, digest);
        SHA1.SHA_final(0, null);
        SHA1.SHA_delete(0);
        return SHA1.SHA_clone(0) + " " + digest[0];
    }

    static RC4Engine rc4(String keyHex) {
        RC4Engine engine = new RC4Engine();
        engine.init(unhex(keyHex));
        return engine;
    }

    /* length keystream bytes from offset on. */
    public static String keystream(String keyHex, int offset, int length) {
        RC4Engine engine = rc4(keyHex);
        byte[] skip = new byte[offset];
        engine.processBytes(skip, 0, offset, skip, 0);
        byte[] out = new byte[length];
        engine.processBytes(new byte[length], 0, length, out, 0);
        return hex(out);
    }

    public static String rc4Text(String key, String text) {
        RC4Engine engine = new RC4Engine();
        engine.init(ascii(key));
        byte[] data = ascii(text);
        byte[] out = new byte[data.length];
        engine.processBytes(data, 0, data.length, out, 0);
        return hex(out);
    }

    /* 10 + 0 + 20 bytes against 30 in one call; then decryption with a reset engine. */
    public static String rc4Split() {
        byte[] data = pattern(30);
        RC4Engine one = rc4("0102030405");
        byte[] whole = new byte[30];
        one.processBytes(data, 0, 30, whole, 0);
        RC4Engine two = rc4("0102030405");
        byte[] parts = new byte[34];
        two.processBytes(data, 0, 10, parts, 2);
        two.processBytes(data, 10, 0, parts, 12);
        two.processBytes(data, 10, 20, parts, 12);
        for (int i = 0; i < 30; i++) {
            if (parts[i + 2] != whole[i]) {
                return "differs at " + i;
            }
        }
        one.reset();
        byte[] back = new byte[30];
        one.processBytes(whole, 0, 30, back, 0);
        return hex(back).equals(hex(data)) ? "same" : "no round trip";
    }

    static class Probe extends RC4Engine {
        void state(byte[] state) {
            engineState = state;
        }
    }

    /* One bad argument to the native: what it throws; "ok" when nothing. */
    public static String rc4Check(int which) {
        Probe engine = new Probe();
        engine.init(unhex("0102030405"));
        byte[] in = new byte[8];
        byte[] out = new byte[8];
        try {
            switch (which) {
                case 0: RC4Engine.nat_processBytes(null, 0, 0, out, 0, engine); break;
                case 1: RC4Engine.nat_processBytes(in, 0, 0, null, 0, engine); break;
                case 2: RC4Engine.nat_processBytes(in, -1, 1, out, 0, engine); break;
                case 3: RC4Engine.nat_processBytes(in, 4, 5, out, 0, engine); break;
                case 4: RC4Engine.nat_processBytes(in, 0, 8, out, 1, engine); break;
                case 5: RC4Engine.nat_processBytes(in, 0, -1, out, 0, engine); break;
                case 6: RC4Engine.nat_processBytes(in, 0x7FFFFFFF, 2, out, 0, engine); break;
                case 7: RC4Engine.nat_processBytes(in, 0, 8, out, 0, null); break;
                case 8: engine.state(new byte[255]); RC4Engine.nat_processBytes(in, 0, 8, out, 0, engine); break;
                case 9: engine.state(new byte[257]); RC4Engine.nat_processBytes(in, 0, 8, out, 0, engine); break;
                case 10: engine.state(null); RC4Engine.nat_processBytes(in, 0, 8, out, 0, engine); break;
                default: RC4Engine.nat_processBytes(in, 8, 0, out, 8, engine); break;
            }
            return "ok";
        } catch (Throwable t) {
            return kind(t);
        }
    }

    public static String sslSha(int type, String dataHex, int offset, int length, String secretHex, long seq) {
        return hex(SSLSessionImpl.nat_computeSHAMAC((byte) type, unhex(dataHex), offset, length, unhex(secretHex), seq));
    }

    public static String sslMd5(int type, String dataHex, int offset, int length, String secretHex, long seq) {
        String a = hex(SSLSessionImpl.nat_computeMAC((byte) type, unhex(dataHex), offset, length, unhex(secretHex), seq));
        String b = hex(TinySSL.nat_computeMAC((byte) type, unhex(dataHex), offset, length, unhex(secretHex), seq));
        return a.equals(b) ? a : a + " TinySSL " + b;
    }

    public static String tls(int type, String dataHex, int offset, int length, String secretHex, long seq, int minor) {
        return hex(SSLSessionImpl.nat_computeTLSHMAC((byte) type, unhex(dataHex), offset, length, unhex(secretHex), seq,
                minor));
    }

    /* A MAC with bad arguments: what it throws. */
    public static String macCheck(int which) {
        byte[] data = new byte[8];
        byte[] secret = new byte[16];
        try {
            switch (which) {
                case 0: SSLSessionImpl.nat_computeSHAMAC((byte) 23, null, 0, 0, secret, 0); break;
                case 1: SSLSessionImpl.nat_computeMAC((byte) 23, data, 0, 8, null, 0); break;
                case 2: SSLSessionImpl.nat_computeTLSHMAC((byte) 23, data, 4, 5, secret, 0, 1); break;
                case 3: SSLSessionImpl.nat_computeSHAMAC((byte) 23, data, -1, 2, secret, 0); break;
                case 4: TinySSL.nat_computeMAC((byte) 23, data, 0, -1, secret, 0); break;
                default: SSLSessionImpl.nat_computeTLSHMAC((byte) 23, data, 8, 0, secret, 0, 1); break;
            }
            return "ok";
        } catch (Throwable t) {
            return kind(t);
        }
    }
}
