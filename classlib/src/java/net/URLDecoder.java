/*
 * Decoding of HTML form text: '+' becomes a space and each run of %XX escapes is one byte
 * sequence decoded in the charset; other characters pass unchanged. A '%' not followed by two
 * hex digits is an IllegalArgumentException.
 */
package java.net;

import java.io.UnsupportedEncodingException;

public class URLDecoder {
    public URLDecoder() {
    }

    /** @deprecated the platform's default charset decides the characters; name one instead. */
    public static String decode(String s) {
        try {
            return decode(s, System.getProperty("file.encoding", "UTF-8"));
        } catch (UnsupportedEncodingException e) {
            try {
                return decode(s, "UTF-8");
            } catch (UnsupportedEncodingException impossible) {
                throw new InternalError(impossible.toString());
            }
        }
    }

    /** The charset is consulted only when s holds an escape. */
    public static String decode(String s, String charsetName) throws UnsupportedEncodingException {
        if (charsetName.length() == 0) {
            throw new UnsupportedEncodingException("URLDecoder: empty string enc parameter");
        }
        int length = s.length();
        StringBuilder out = null;
        byte[] bytes = null;
        int i = 0;
        while (i < length) {
            char c = s.charAt(i);
            if (c != '+' && c != '%') {
                if (out != null) {
                    out.append(c);
                }
                i++;
                continue;
            }
            if (out == null) {
                out = new StringBuilder(length).append(s, 0, i);
            }
            if (c == '+') {
                out.append(' ');
                i++;
                continue;
            }
            if (bytes == null) {
                bytes = new byte[(length - i) / 3];
            }
            int count = 0;
            while (i < length && s.charAt(i) == '%') {
                if (i + 2 >= length) {
                    throw new IllegalArgumentException("URLDecoder: Incomplete trailing escape (%) pattern");
                }
                int high = Character.digit(s.charAt(i + 1), 16);
                int low = Character.digit(s.charAt(i + 2), 16);
                if (high < 0 || low < 0) {
                    throw new IllegalArgumentException("URLDecoder: Illegal hex characters in escape (%) pattern - "
                            + s.substring(i + 1, i + 3));
                }
                bytes[count++] = (byte) (high * 16 + low);
                i += 3;
            }
            out.append(new String(bytes, 0, count, charsetName));
        }
        return out == null ? s : out.toString();
    }
}
