/*
 * UTF-8 helpers of the class library's encoders and data streams: modified UTF-8 lengths and
 * encoding, the trailing-byte table of lead bytes, standard UTF-8 decoding and the prefix of a
 * byte run that holds only complete sequences. All are built-in natives.
 */
package norq.util;

import java.io.UTFDataFormatException;

public final class UTF {
    private UTF() {
    }

    /** 1 + the modified UTF-8 length of the chars (room for a terminating NUL). */
    public static native int getEncodedLength(char[] chars, int offset, int count);

    /** The chars that the modified UTF-8 bytes decode to. */
    public static native int getDecodedLength(byte[] bytes, int offset, int count) throws UTFDataFormatException;

    /** The text's modified UTF-8 bytes. */
    public static native byte[] encodeString(String text);

    /** The number of continuation bytes the lead byte announces (0 to 5). */
    public static native byte getTrailingBytesForUTF8(int lead);

    /** A String from standard UTF-8 bytes; a negative length means the whole array. */
    public static native String nativeDecodeString(byte[] bytes, int offset, int length) throws UTFDataFormatException;

    /** How many of the first count bytes form complete sequences. */
    public static native int utf8InputDataLength(byte[] bytes, int count) throws UTFDataFormatException;

    public static String decodeString(byte[] bytes) throws UTFDataFormatException {
        return nativeDecodeString(bytes, 0, bytes.length);
    }
}
