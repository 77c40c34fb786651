/*
 * The one-byte-per-char encoding of the class library's readers and writers (ISO 8859-1):
 * both directions are built-in natives.
 */
package norq.io;

import java.io.IOException;

public class TextEncodingConverter {
    public TextEncodingConverter() {
    }

    /**
     * Narrows chars to bytes while chars and room remain; returns the chars converted. A
     * surrogate without its partner inside the call throws IOException.
     */
    public native int convert(char[] chars, int charOffset, int charCount, byte[] bytes, int byteOffset, int byteCount)
            throws IOException;

    /** Widens count bytes (unsigned) to chars; returns count. */
    public native int convert(byte[] bytes, int byteOffset, char[] chars, int charOffset, int count);
}
