/*
 * HTML form encoding (application/x-www-form-urlencoded): letters, digits and ".-*_" stay,
 * a space becomes '+', and every run of other characters is encoded in the charset as a
 * whole (a surrogate pair is never split) and written as %XX per byte, upper-case hex.
 */
package java.net;

import java.io.UnsupportedEncodingException;

public class URLEncoder {
    private static final char[] HEX = "0123456789ABCDEF".toCharArray();

    private URLEncoder() {
    }

    /** @deprecated the platform's default charset decides the bytes; name one instead. */
    public static String encode(String s) {
        try {
            return encode(s, System.getProperty("file.encoding", "UTF-8"));
        } catch (UnsupportedEncodingException e) {
            try {
                return encode(s, "UTF-8");
            } catch (UnsupportedEncodingException impossible) {
                throw new InternalError(impossible.toString());
            }
        }
    }

    public static String encode(String s, String charsetName) throws UnsupportedEncodingException {
        if (charsetName == null) {
            throw new NullPointerException("charsetName");
        }
        int length = s.length();
        boolean supported;
        try {
            supported = java.nio.charset.Charset.isSupported(charsetName);
        } catch (IllegalArgumentException e) {
            supported = false;  // an illegal name
        }
        if (!supported) {
            throw new UnsupportedEncodingException(charsetName);
        }
        StringBuilder out = null;
        int i = 0;
        while (i < length) {
            char c = s.charAt(i);
            if (isKept(c)) {
                if (out != null) {
                    out.append(c);
                }
                i++;
                continue;
            }
            if (out == null) {
                out = new StringBuilder(length + 16).append(s, 0, i);
            }
            if (c == ' ') {
                out.append('+');
                i++;
                continue;
            }
            int start = i;
            while (i < length && !isKept(s.charAt(i)) && s.charAt(i) != ' ') {
                i++;
            }
            byte[] bytes = s.substring(start, i).getBytes(charsetName);
            for (int k = 0; k < bytes.length; k++) {
                out.append('%').append(HEX[(bytes[k] >> 4) & 0xF]).append(HEX[bytes[k] & 0xF]);
            }
        }
        return out == null ? s : out.toString();
    }

    private static boolean isKept(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                || c == '.' || c == '-' || c == '*' || c == '_';
    }
}
