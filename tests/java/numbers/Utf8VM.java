// expected: vm
// UTF-8 and the one-byte text conversion through this VM's own classes (norq.util.UTF,
// norq.io.TextEncodingConverter): modified UTF-8 lengths and bytes, standard UTF-8 decoding
// with surrogate pairs, encoded surrogates and C0 80, non-shortest forms decoding to U+FFFD,
// the complete-sequence prefix, narrowing with unpaired surrogates, and arrays, offsets and
// counts outside their arrays refused.
import java.io.IOException;

import norq.io.TextEncodingConverter;
import norq.util.UTF;

public class Utf8VM {
    static byte[] bytes(int[] values) {
        byte[] out = new byte[values.length];
        for (int i = 0; i < values.length; i++) out[i] = (byte) values[i];
        return out;
    }

    static String hex(byte[] b) {
        StringBuffer text = new StringBuffer();
        for (int i = 0; i < b.length; i++) {
            if (i > 0) text.append(' ');
            text.append(Integer.toHexString(b[i] & 0xFF));
        }
        return text.toString();
    }

    static String codes(String s) {
        StringBuffer text = new StringBuffer();
        for (int i = 0; i < s.length(); i++) {
            if (i > 0) text.append(' ');
            text.append(Integer.toHexString(s.charAt(i)));
        }
        return text.toString();
    }

    static void decode(String what, int[] values, int offset, int length) {
        try {
            System.out.println("decode " + what + ": " + codes(UTF.nativeDecodeString(bytes(values), offset, length)));
        } catch (Exception e) {
            System.out.println("decode " + what + ": " + e);
        }
    }

    static void decodedLength(String what, int[] values) {
        try {
            System.out.println("decodedLength " + what + ": " + UTF.getDecodedLength(bytes(values), 0, values.length));
        } catch (Exception e) {
            System.out.println("decodedLength " + what + ": " + e);
        }
    }

    static void complete(String what, int[] values, int count) {
        try {
            System.out.println("complete " + what + ": " + UTF.utf8InputDataLength(bytes(values), count));
        } catch (Exception e) {
            System.out.println("complete " + what + ": " + e);
        }
    }

    static void narrow(String what, char[] chars, int offset, int count, byte[] into) {
        try {
            int done = new TextEncodingConverter().convert(chars, offset, count, into, 0, into.length);
            System.out.println("narrow " + what + ": " + done + " -> " + hex(into));
        } catch (Exception e) {
            System.out.println("narrow " + what + ": " + e);
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println("encodedLength " + UTF.getEncodedLength(new char[] {0, 'a', '\u20ac'}, 0, 3) + " "
                + UTF.getEncodedLength(new char[] {'\ud83d', '\ude00'}, 0, 2) + " "
                + UTF.getEncodedLength("x\u07ff\u0800".toCharArray(), 1, 2));
        System.out.println("encode " + hex(UTF.encodeString("A\u0000\u00e9\u20ac\ud83d\ude00")));
        decodedLength("E2 82 AC 41", new int[] {0xe2, 0x82, 0xac, 0x41});
        decodedLength("F0 9F 98 80", new int[] {0xf0, 0x9f, 0x98, 0x80});
        decodedLength("C0 80 E0 80", new int[] {0xc0, 0x80, 0xe0, 0x80});
        decodedLength("80", new int[] {0x80});
        System.out.println("trailing " + UTF.getTrailingBytesForUTF8(0x41) + " " + UTF.getTrailingBytesForUTF8(0x80) + " "
                + UTF.getTrailingBytesForUTF8(0xc3) + " " + UTF.getTrailingBytesForUTF8(0xe2) + " "
                + UTF.getTrailingBytesForUTF8(0xf0) + " " + UTF.getTrailingBytesForUTF8(0xf8) + " "
                + UTF.getTrailingBytesForUTF8(0xfe));
        decode("F0 9F 98 80", new int[] {0xf0, 0x9f, 0x98, 0x80}, 0, -1);
        decode("41 C3 A9 E2 82 AC", new int[] {0x41, 0xc3, 0xa9, 0xe2, 0x82, 0xac}, 0, 6);
        decode("C0 80", new int[] {0xc0, 0x80}, 0, 2);
        decode("ED A0 BD ED B8 80", new int[] {0xed, 0xa0, 0xbd, 0xed, 0xb8, 0x80}, 0, 6);
        decode("C0 AF", new int[] {0xc0, 0xaf}, 0, 2);
        decode("E0 80 AF", new int[] {0xe0, 0x80, 0xaf}, 0, 3);
        decode("F0 80 80 AF", new int[] {0xf0, 0x80, 0x80, 0xaf}, 0, 4);
        decode("41 from 1", new int[] {0x30, 0x41, 0x42}, 1, 1);
        decode("whole from 1", new int[] {0x30, 0x41}, 1, -1);
        decode("past the end", new int[] {0x30, 0x41}, 1, 2);
        decode("negative offset", new int[] {0x30, 0x41}, -1, 1);
        try {
            UTF.nativeDecodeString(null, 0, 0);
        } catch (NullPointerException e) {
            System.out.println("decode null: " + e);
        }
        complete("41 E2 82", new int[] {0x41, 0xe2, 0x82}, 3);
        complete("41 C3 A9", new int[] {0x41, 0xc3, 0xa9}, 3);
        complete("E2 82 41", new int[] {0xe2, 0x82, 0x41}, 3);
        complete("C0 80", new int[] {0xc0, 0x80}, 2);
        complete("80 41", new int[] {0x80, 0x41}, 2);
        complete("count past the end", new int[] {0x41, 0x42}, 5);
        narrow("A E9 141", new char[] {'A', '\u00e9', '\u0141'}, 0, 3, new byte[3]);
        narrow("high then A", new char[] {'\ud800', 'A'}, 0, 2, new byte[2]);
        narrow("high last", new char[] {'B', '\ud800'}, 0, 2, new byte[2]);
        narrow("low first", new char[] {'\udc00', 'C'}, 0, 2, new byte[2]);
        narrow("low after A", new char[] {'A', '\udc00'}, 0, 2, new byte[2]);
        narrow("pair", new char[] {'\ud83d', '\ude00'}, 0, 2, new byte[2]);
        narrow("room for one", new char[] {'x', 'y'}, 0, 2, new byte[1]);
        narrow("chars past the end", new char[] {'x'}, 0, 5, new byte[5]);
        char[] wide = new char[4];
        System.out.println("widen " + new TextEncodingConverter().convert(bytes(new int[] {0x41, 0xe9, 0xff}), 0, wide, 1, 3)
                + " -> " + codes(new String(wide)));
        try {
            new TextEncodingConverter().convert(new byte[2], 0, new char[1], 0, 2);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("widen past the end: " + e);
        }
        try {
            UTF.getEncodedLength(new char[2], 1, 3);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("encodedLength past the end: " + e);
        }
    }
}
