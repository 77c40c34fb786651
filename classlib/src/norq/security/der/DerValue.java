/*
 * One DER element: a tag and its content, viewed in place in the buffer it was read from.
 * Every accessor checks the tag and the content's form and throws IOException for a bad one;
 * nothing is sized from a length field that was not first checked against the bytes present.
 */
package norq.security.der;

import java.io.IOException;
import java.math.BigInteger;
import java.util.Date;

public final class DerValue {
    public static final int TAG_BOOLEAN = 0x01;
    public static final int TAG_INTEGER = 0x02;
    public static final int TAG_BIT_STRING = 0x03;
    public static final int TAG_OCTET_STRING = 0x04;
    public static final int TAG_NULL = 0x05;
    public static final int TAG_OID = 0x06;
    public static final int TAG_ENUMERATED = 0x0a;
    public static final int TAG_UTF8_STRING = 0x0c;
    public static final int TAG_NUMERIC_STRING = 0x12;
    public static final int TAG_PRINTABLE_STRING = 0x13;
    public static final int TAG_T61_STRING = 0x14;
    public static final int TAG_IA5_STRING = 0x16;
    public static final int TAG_UTC_TIME = 0x17;
    public static final int TAG_GENERALIZED_TIME = 0x18;
    public static final int TAG_VISIBLE_STRING = 0x1a;
    public static final int TAG_GENERAL_STRING = 0x1b;
    public static final int TAG_UNIVERSAL_STRING = 0x1c;
    public static final int TAG_BMP_STRING = 0x1e;
    public static final int TAG_SEQUENCE = 0x30;
    public static final int TAG_SET = 0x31;

    public static final int CLASS_UNIVERSAL = 0x00;
    public static final int CLASS_APPLICATION = 0x40;
    public static final int CLASS_CONTEXT = 0x80;
    public static final int CLASS_PRIVATE = 0xc0;
    public static final int CONSTRUCTED = 0x20;

    private final int tag;          // identifier octet; tag numbers above 30 are rejected on reading
    private final byte[] data;      // shared buffer, never written
    private final int start;        // index of the identifier octet
    private final int contentStart;
    private final int end;          // one past the last content byte
    private final boolean strict;   // read by a strict reader: nested reads and INTEGERs are DER only

    DerValue(int tag, byte[] data, int start, int contentStart, int end, boolean strict) {
        this.tag = tag;
        this.data = data;
        this.start = start;
        this.contentStart = contentStart;
        this.end = end;
        this.strict = strict;
    }

    /** Parses exactly one element covering all of encoded. */
    public DerValue(byte[] encoded) throws IOException {
        DerReader in = new DerReader(encoded);
        DerValue v = in.read();
        if (in.hasMore()) {
            throw new IOException("Extra data after DER element");
        }
        this.tag = v.tag;
        this.data = v.data;
        this.start = v.start;
        this.contentStart = v.contentStart;
        this.end = v.end;
        this.strict = false;
    }

    public int getTag() { return tag; }
    public int getTagClass() { return tag & 0xc0; }
    public int getTagNumber() { return tag & 0x1f; }
    public boolean isConstructed() { return (tag & CONSTRUCTED) != 0; }
    public boolean isContext(int number) { return (tag & 0xc0) == CLASS_CONTEXT && (tag & 0x1f) == number; }
    public int length() { return end - contentStart; }

    public byte[] getContent() { return copy(contentStart, end); }
    public byte[] getEncoded() { return copy(start, end); }

    private byte[] copy(int from, int to) {
        byte[] out = new byte[to - from];
        System.arraycopy(data, from, out, 0, out.length);
        return out;
    }

    /** A reader over the content: the elements of a SEQUENCE, SET or explicit tag. */
    public DerReader contents() throws IOException {
        if (!isConstructed()) {
            throw new IOException("DER element with tag 0x" + Integer.toHexString(tag) + " is not constructed");
        }
        return new DerReader(data, contentStart, end, strict);
    }

    /** The elements of a SEQUENCE (or SET with setTag) as an array. */
    public DerValue[] getSequence() throws IOException {
        expect(TAG_SEQUENCE);
        return contents().readAll();
    }

    public DerValue[] getSet() throws IOException {
        expect(TAG_SET);
        return contents().readAll();
    }

    /** The one element inside an explicit context tag. */
    public DerValue getExplicit() throws IOException {
        DerReader in = contents();
        DerValue inner = in.read();
        if (in.hasMore()) {
            throw new IOException("Extra data in explicitly tagged DER element");
        }
        return inner;
    }

    /** This element's content read as if its tag were newTag (implicit tagging). */
    public DerValue withTag(int newTag) {
        return new DerValue(newTag, data, start, contentStart, end, strict);
    }

    public void expect(int expected) throws IOException {
        if (tag != expected) {
            throw new IOException("DER element has tag 0x" + Integer.toHexString(tag) + ", expected 0x"
                    + Integer.toHexString(expected));
        }
    }

    public boolean getBoolean() throws IOException {
        expect(TAG_BOOLEAN);
        if (length() != 1) {
            throw new IOException("Bad DER BOOLEAN length " + length());
        }
        return data[contentStart] != 0;
    }

    public void getNull() throws IOException {
        expect(TAG_NULL);
        if (length() != 0) {
            throw new IOException("Bad DER NULL length " + length());
        }
    }

    public BigInteger getBigInteger() throws IOException {
        if (tag != TAG_INTEGER && tag != TAG_ENUMERATED) {
            expect(TAG_INTEGER);
        }
        return integerContent();
    }

    /** The content as a two's-complement integer, whatever the tag (for implicit tags). */
    public BigInteger integerContent() throws IOException {
        if (length() == 0) {
            throw new IOException("Empty DER INTEGER");
        }
        if (strict && length() > 1) {
            int first = data[contentStart];
            int sign = data[contentStart + 1] >> 7;  // 0 or -1
            if ((first == 0 && sign == 0) || (first == -1 && sign == -1)) {
                throw new IOException("Redundant leading byte in DER INTEGER");
            }
        }
        return new BigInteger(getContent());
    }

    public int getInteger() throws IOException {
        BigInteger v = getBigInteger();
        if (v.bitLength() > 31) {
            throw new IOException("DER INTEGER too large: " + v);
        }
        return v.intValue();
    }

    public ObjectIdentifier getOID() throws IOException {
        expect(TAG_OID);
        return new ObjectIdentifier(data, contentStart, end);
    }

    /** BIT STRING bytes; unused trailing bits are cleared. */
    public byte[] getBitString() throws IOException {
        expect(TAG_BIT_STRING);
        return bitStringContent();
    }

    public byte[] bitStringContent() throws IOException {
        int unused = getUnusedBits();
        byte[] out = copy(contentStart + 1, end);
        if (out.length > 0) {
            out[out.length - 1] &= (byte) (0xff << unused);
        }
        return out;
    }

    /** The number of unused bits of a BIT STRING (0..7). */
    public int getUnusedBits() throws IOException {
        if (length() == 0) {
            throw new IOException("Empty DER BIT STRING");
        }
        int unused = data[contentStart] & 0xff;
        if (unused > 7 || (unused != 0 && length() == 1)) {
            throw new IOException("Bad DER BIT STRING unused bits " + unused);
        }
        return unused;
    }

    /** A BIT STRING as booleans, one per bit, most significant bit of the first byte first. */
    public boolean[] getBits() throws IOException {
        expect(TAG_BIT_STRING);
        return bitsContent();
    }

    public boolean[] bitsContent() throws IOException {
        int unused = getUnusedBits();
        int n = (length() - 1) * 8 - unused;
        boolean[] bits = new boolean[n];
        for (int i = 0; i < n; i++) {
            bits[i] = (data[contentStart + 1 + i / 8] & (0x80 >> (i % 8))) != 0;
        }
        return bits;
    }

    public byte[] getOctetString() throws IOException {
        expect(TAG_OCTET_STRING);
        return getContent();
    }

    public boolean isString() {
        switch (tag) {
        case TAG_UTF8_STRING: case TAG_NUMERIC_STRING: case TAG_PRINTABLE_STRING: case TAG_T61_STRING:
        case TAG_IA5_STRING: case TAG_VISIBLE_STRING: case TAG_GENERAL_STRING: case TAG_UNIVERSAL_STRING:
        case TAG_BMP_STRING:
            return true;
        default:
            return false;
        }
    }

    /** Any of the character string types as a String. */
    public String getString() throws IOException {
        switch (tag) {
        case TAG_UTF8_STRING:
            return utf8(data, contentStart, end);
        case TAG_BMP_STRING: {
            if (length() % 2 != 0) {
                throw new IOException("Bad DER BMPString length " + length());
            }
            char[] chars = new char[length() / 2];
            for (int i = 0; i < chars.length; i++) {
                chars[i] = (char) (((data[contentStart + 2 * i] & 0xff) << 8) | (data[contentStart + 2 * i + 1] & 0xff));
            }
            return new String(chars);
        }
        case TAG_UNIVERSAL_STRING: {
            if (length() % 4 != 0) {
                throw new IOException("Bad DER UniversalString length " + length());
            }
            StringBuilder b = new StringBuilder();
            for (int i = contentStart; i < end; i += 4) {
                int cp = ((data[i] & 0xff) << 24) | ((data[i + 1] & 0xff) << 16) | ((data[i + 2] & 0xff) << 8)
                        | (data[i + 3] & 0xff);
                if (cp < 0 || cp > 0x10ffff) {
                    throw new IOException("Bad DER UniversalString character");
                }
                b.appendCodePoint(cp);
            }
            return b.toString();
        }
        case TAG_NUMERIC_STRING: case TAG_PRINTABLE_STRING: case TAG_T61_STRING: case TAG_IA5_STRING:
        case TAG_VISIBLE_STRING: case TAG_GENERAL_STRING: {
            char[] chars = new char[length()];
            for (int i = 0; i < chars.length; i++) {
                chars[i] = (char) (data[contentStart + i] & 0xff);
            }
            return new String(chars);
        }
        default:
            throw new IOException("DER element with tag 0x" + Integer.toHexString(tag) + " is not a string");
        }
    }

    /** Strict UTF-8 decoding: malformed input is an IOException, not a replacement character. */
    static String utf8(byte[] b, int from, int to) throws IOException {
        StringBuilder out = new StringBuilder(to - from);
        int i = from;
        while (i < to) {
            int c = b[i++] & 0xff;
            int need;
            int cp;
            if (c < 0x80) {
                out.append((char) c);
                continue;
            } else if (c >= 0xc2 && c < 0xe0) {
                need = 1;
                cp = c & 0x1f;
            } else if (c >= 0xe0 && c < 0xf0) {
                need = 2;
                cp = c & 0x0f;
            } else if (c >= 0xf0 && c < 0xf5) {
                need = 3;
                cp = c & 0x07;
            } else {
                throw new IOException("Bad DER UTF8String");
            }
            if (to - i < need) {
                throw new IOException("Bad DER UTF8String");
            }
            for (int k = 0; k < need; k++) {
                int d = b[i++] & 0xff;
                if ((d & 0xc0) != 0x80) {
                    throw new IOException("Bad DER UTF8String");
                }
                cp = (cp << 6) | (d & 0x3f);
            }
            if ((need == 2 && (cp < 0x800 || (cp >= 0xd800 && cp < 0xe000))) || (need == 3 && (cp < 0x10000 || cp > 0x10ffff))) {
                throw new IOException("Bad DER UTF8String");
            }
            out.appendCodePoint(cp);
        }
        return out.toString();
    }

    /** UTCTime or GeneralizedTime as a Date. */
    public Date getTime() throws IOException {
        if (tag == TAG_UTC_TIME) {
            return DerTime.parse(data, contentStart, end, false);
        }
        if (tag == TAG_GENERALIZED_TIME) {
            return DerTime.parse(data, contentStart, end, true);
        }
        throw new IOException("DER element with tag 0x" + Integer.toHexString(tag) + " is not a time");
    }

    public boolean equals(Object o) {
        if (!(o instanceof DerValue)) {
            return false;
        }
        DerValue v = (DerValue) o;
        if (v.end - v.start != end - start) {
            return false;
        }
        for (int i = 0; i < end - start; i++) {
            if (data[start + i] != v.data[v.start + i]) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int h = 1;
        for (int i = start; i < end; i++) {
            h = 31 * h + data[i];
        }
        return h;
    }

    public String toString() {
        return "DerValue[tag=0x" + Integer.toHexString(tag) + ", length=" + length() + "]";
    }
}
