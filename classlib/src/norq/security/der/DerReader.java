/*
 * Reads DER elements from a byte range or from a stream. Only the definite form is accepted;
 * a length is checked against the bytes present before anything is sized from it. A strict
 * reader (and every value and nested reader it gives) also refuses the encodings that BER
 * allows and DER does not: lengths not in their shortest form and INTEGERs with redundant
 * leading bytes. Signature values are read strictly; certificates, CRLs and the inside of keys
 * keep the lenient reading that other implementations accept.
 */
package norq.security.der;

import java.io.ByteArrayOutputStream;
import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.util.ArrayList;

public final class DerReader {
    private final byte[] data;
    private int pos;
    private final int end;
    private final boolean strict;   // DER only: shortest lengths, minimal INTEGERs

    public DerReader(byte[] data) {
        this(data, 0, data.length, false);
    }

    public DerReader(byte[] data, int from, int to) {
        this(data, from, to, false);
    }

    DerReader(byte[] data, int from, int to, boolean strict) {
        if (from < 0 || to > data.length || from > to) {
            throw new IndexOutOfBoundsException();
        }
        this.data = data;
        this.pos = from;
        this.end = to;
        this.strict = strict;
    }

    /** A reader that accepts DER only, in the elements it reads and in everything nested in them. */
    public static DerReader strict(byte[] data) {
        return new DerReader(data, 0, data.length, true);
    }

    /** Fails unless the length of the element that starts data is in its shortest form. */
    public static void checkShortestLength(byte[] data) throws IOException {
        new DerReader(data, 0, data.length, true).read();
    }

    public boolean hasMore() {
        return pos < end;
    }

    /** The tag of the next element, or -1 at the end. */
    public int peekTag() {
        return pos < end ? data[pos] & 0xff : -1;
    }

    public DerValue read() throws IOException {
        if (pos >= end) {
            throw new IOException("DER data ends where an element was expected");
        }
        int start = pos;
        int tag = data[pos++] & 0xff;
        if ((tag & 0x1f) == 0x1f) {
            throw new IOException("Unsupported DER tag number form");
        }
        if (pos >= end) {
            throw new IOException("Truncated DER length");
        }
        int first = data[pos++] & 0xff;
        int length;
        if (first < 0x80) {
            length = first;
        } else {
            int count = first & 0x7f;
            if (count == 0) {
                throw new IOException("Indefinite DER length");
            }
            if (count > 4) {
                throw new IOException("DER length too large");
            }
            if (end - pos < count) {
                throw new IOException("Truncated DER length");
            }
            if (strict && data[pos] == 0) {
                throw new IOException("Redundant leading zero in DER length");
            }
            long l = 0;
            for (int i = 0; i < count; i++) {
                l = (l << 8) | (data[pos++] & 0xff);
            }
            if (l > Integer.MAX_VALUE) {
                throw new IOException("DER length too large");
            }
            length = (int) l;
            if (strict && length < 0x80) {
                throw new IOException("DER length " + length + " not in the short form");
            }
        }
        if (length > end - pos) {
            throw new IOException("DER length " + length + " exceeds the " + (end - pos) + " bytes present");
        }
        int contentStart = pos;
        pos += length;
        return new DerValue(tag, data, start, contentStart, pos, strict);
    }

    /** Reads the next element if it has the given tag, else returns null and reads nothing. */
    public DerValue readOptional(int tag) throws IOException {
        return peekTag() == tag ? read() : null;
    }

    public DerValue[] readAll() throws IOException {
        ArrayList<DerValue> list = new ArrayList<DerValue>();
        while (hasMore()) {
            list.add(read());
        }
        return list.toArray(new DerValue[list.size()]);
    }

    /** Fails unless every byte was read. */
    public void expectEnd() throws IOException {
        if (hasMore()) {
            throw new IOException("Extra data at the end of a DER element");
        }
    }

    /**
     * Reads one whole element from a stream; returns null at a clean end of stream. The
     * buffer grows with the bytes actually read, so an absurd length ends in EOFException.
     * firstByte is the identifier octet when the caller already read it, else -1.
     */
    public static byte[] readElement(InputStream in, int firstByte) throws IOException {
        int tag = firstByte >= 0 ? firstByte : in.read();
        if (tag < 0) {
            return null;
        }
        if ((tag & 0x1f) == 0x1f) {
            throw new IOException("Unsupported DER tag number form");
        }
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        out.write(tag);
        int first = in.read();
        if (first < 0) {
            throw new EOFException("Truncated DER length");
        }
        out.write(first);
        long length;
        if (first < 0x80) {
            length = first;
        } else {
            int count = first & 0x7f;
            if (count == 0) {
                throw new IOException("Indefinite DER length");
            }
            if (count > 4) {
                throw new IOException("DER length too large");
            }
            length = 0;
            for (int i = 0; i < count; i++) {
                int b = in.read();
                if (b < 0) {
                    throw new EOFException("Truncated DER length");
                }
                out.write(b);
                length = (length << 8) | b;
            }
            if (length > Integer.MAX_VALUE - 16) {
                throw new IOException("DER length too large");
            }
        }
        byte[] chunk = new byte[(int) Math.min(length, 8192)];
        long left = length;
        while (left > 0) {
            int n = in.read(chunk, 0, (int) Math.min(left, chunk.length));
            if (n < 0) {
                throw new EOFException("DER data ends " + left + " bytes before its length");
            }
            out.write(chunk, 0, n);
            left -= n;
        }
        return out.toByteArray();
    }
}
