/*
 * Base64 of RFC 4648 for PEM: decoding skips white space and rejects anything else that is not
 * of the alphabet; encoding breaks lines at a given width.
 */
package norq.security.der;

import java.io.ByteArrayOutputStream;
import java.io.IOException;

public final class Base64 {
    private static final String ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    private Base64() {
    }

    public static byte[] decode(String text) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream(text.length() * 3 / 4);
        int bits = 0;
        int count = 0;
        int padding = 0;
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                continue;
            }
            if (c == '=') {
                padding++;
                count++;
                bits <<= 6;
            } else {
                int v = c < 128 ? ALPHABET.indexOf(c) : -1;
                if (v < 0 || padding > 0) {
                    throw new IOException("Bad base64 character '" + c + "'");
                }
                bits = (bits << 6) | v;
                count++;
            }
            if (count == 4) {
                if (padding > 2) {
                    throw new IOException("Bad base64 padding");
                }
                out.write(bits >> 16);
                if (padding < 2) {
                    out.write(bits >> 8);
                }
                if (padding < 1) {
                    out.write(bits);
                }
                bits = 0;
                count = 0;
                if (padding > 0) {
                    padding = 3;     // nothing may follow padding
                }
            }
        }
        if (count != 0) {
            throw new IOException("Truncated base64 data");
        }
        return out.toByteArray();
    }

    /** The encoding with a line break ("\n", or lineEnd) after every lineWidth characters; 0: one line. */
    public static String encode(byte[] data, int lineWidth, String lineEnd) {
        StringBuilder b = new StringBuilder();
        int column = 0;
        for (int i = 0; i < data.length; i += 3) {
            int n = Math.min(3, data.length - i);
            int v = (data[i] & 0xff) << 16;
            if (n > 1) {
                v |= (data[i + 1] & 0xff) << 8;
            }
            if (n > 2) {
                v |= data[i + 2] & 0xff;
            }
            for (int k = 0; k < 4; k++) {
                if (lineWidth > 0 && column == lineWidth) {
                    b.append(lineEnd);
                    column = 0;
                }
                b.append(k <= n ? ALPHABET.charAt((v >> (18 - 6 * k)) & 63) : '=');
                column++;
            }
        }
        return b.toString();
    }
}
