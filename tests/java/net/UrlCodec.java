import java.io.UnsupportedEncodingException;
import java.net.URLDecoder;
import java.net.URLEncoder;

// URLEncoder and URLDecoder: kept, reserved and non-ASCII characters in UTF-8 and ISO-8859-1
// (a run of escaped characters is encoded as one piece), '+' and spaces, bad escapes and charsets.
public class UrlCodec {
    static String visible(String s) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c >= 32 && c < 127) {
                out.append(c);
            } else {
                String hex = Integer.toHexString(c);
                out.append("\\u").append("0000".substring(hex.length())).append(hex);
            }
        }
        return out.toString();
    }

    public static void main(String[] args) throws Exception {
        String[] plain = {"", "abcXYZ019", ".-*_", " ", "a b+c", "~!'()", "&=?/#%:;@,$[]{}|\\^`\"<>",
            "\u00e9\u00fc x", "\u20ac1", "\ud83d\ude00", "\u0000\u007f\n"};
        String[] charsets = {"UTF-8", "ISO-8859-1", "UTF-16"};
        for (int i = 0; i < plain.length; i++) {
            StringBuilder line = new StringBuilder("encode [" + visible(plain[i]) + "]");
            for (int k = 0; k < charsets.length; k++) {
                line.append(' ').append(URLEncoder.encode(plain[i], charsets[k]));
            }
            System.out.println(line);
        }
        System.out.println("default " + URLEncoder.encode("a b\u00e9") + " " + visible(URLDecoder.decode("a+b%C3%A9")));

        String[] coded = {"", "abc", "a+b", "%41%42", "%e2%82%ac", "%C3%A9x", "%E9", "%C3", "+%20+",
            "\u00e9%41", "a%2", "%", "100%", "%zz", "%4g", "%%41", "%-1", "%41%g1"};
        for (int i = 0; i < coded.length; i++) {
            StringBuilder line = new StringBuilder("decode [" + visible(coded[i]) + "]");
            for (int k = 0; k < 2; k++) {
                try {
                    String decoded = URLDecoder.decode(coded[i], charsets[k]);
                    line.append(" [").append(visible(decoded)).append(']');
                } catch (IllegalArgumentException e) {
                    String message = e.getMessage();
                    // Only the trailing-escape message is the same in every release.
                    line.append(' ').append(message.indexOf("Incomplete") >= 0 ? e.toString() : e.getClass().getName());
                }
            }
            System.out.println(line);
        }

        String[][] badCharsets = {{"a b", "no-such-charset"}, {"%41", "no-such-charset"}, {"a", ""}, {"%41", ""}};
        for (int i = 0; i < badCharsets.length; i++) {
            try {
                System.out.println("encode " + URLEncoder.encode(badCharsets[i][0], badCharsets[i][1]));
            } catch (UnsupportedEncodingException e) {
                System.out.println("encode " + e);
            }
            if (badCharsets[i][0].indexOf('%') >= 0) {
                try {
                    System.out.println("decode " + URLDecoder.decode(badCharsets[i][0], badCharsets[i][1]));
                } catch (UnsupportedEncodingException e) {
                    System.out.println("decode " + e);
                }
            }
        }
        try {
            URLEncoder.encode("a", (String) null);
        } catch (NullPointerException e) {
            System.out.println("encode null charset: NullPointerException");
        }
        String round = "k\u00e4se & br\u00f6tchen = 5\u20ac/st\u00fcck?";
        for (int k = 0; k < charsets.length; k++) {
            String encoded = URLEncoder.encode(round, charsets[k]);
            System.out.println(charsets[k] + " round trip " + visible(URLDecoder.decode(encoded, charsets[k])));
        }
    }
}
