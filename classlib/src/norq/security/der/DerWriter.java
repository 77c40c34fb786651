/*
 * Builds DER encodings. Each put appends one complete element; nested SEQUENCE, SET and
 * context tags take the encoding of another writer (or raw bytes) as their content.
 */
package norq.security.der;

import java.io.ByteArrayOutputStream;
import java.math.BigInteger;
import java.util.Arrays;
import java.util.Date;

public final class DerWriter {
    private final ByteArrayOutputStream out = new ByteArrayOutputStream();

    public byte[] toByteArray() {
        return out.toByteArray();
    }

    public int size() {
        return out.size();
    }

    /** Appends one element with the given identifier octet and content. */
    public DerWriter put(int tag, byte[] content) {
        out.write(tag);
        writeLength(content.length);
        out.write(content, 0, content.length);
        return this;
    }

    /** Appends bytes that are already DER (an element read elsewhere, for example). */
    public DerWriter putRaw(byte[] encoded) {
        out.write(encoded, 0, encoded.length);
        return this;
    }

    private void writeLength(int length) {
        if (length < 0x80) {
            out.write(length);
            return;
        }
        int count = length > 0xffffff ? 4 : length > 0xffff ? 3 : length > 0xff ? 2 : 1;
        out.write(0x80 | count);
        for (int i = count - 1; i >= 0; i--) {
            out.write(length >>> (8 * i));
        }
    }

    public DerWriter putBoolean(boolean v) {
        return put(DerValue.TAG_BOOLEAN, new byte[] {(byte) (v ? 0xff : 0)});
    }

    public DerWriter putNull() {
        return put(DerValue.TAG_NULL, new byte[0]);
    }

    public DerWriter putInteger(BigInteger v) {
        return put(DerValue.TAG_INTEGER, v.toByteArray());
    }

    public DerWriter putInteger(long v) {
        return putInteger(BigInteger.valueOf(v));
    }

    public DerWriter putEnumerated(int v) {
        return put(DerValue.TAG_ENUMERATED, BigInteger.valueOf(v).toByteArray());
    }

    public DerWriter putOID(ObjectIdentifier oid) {
        return put(DerValue.TAG_OID, oid.getContent());
    }

    /** A BIT STRING of whole bytes (no unused bits). */
    public DerWriter putBitString(byte[] bits) {
        byte[] c = new byte[bits.length + 1];
        System.arraycopy(bits, 0, c, 1, bits.length);
        return put(DerValue.TAG_BIT_STRING, c);
    }

    /** A named-bit BIT STRING: trailing false bits are dropped, as DER requires. */
    public DerWriter putBits(boolean[] bits) {
        int n = bits.length;
        while (n > 0 && !bits[n - 1]) {
            n--;
        }
        byte[] c = new byte[1 + (n + 7) / 8];
        c[0] = (byte) ((8 - n % 8) % 8);
        for (int i = 0; i < n; i++) {
            if (bits[i]) {
                c[1 + i / 8] |= (byte) (0x80 >> (i % 8));
            }
        }
        return put(DerValue.TAG_BIT_STRING, c);
    }

    public DerWriter putOctetString(byte[] v) {
        return put(DerValue.TAG_OCTET_STRING, v);
    }

    public DerWriter putUTF8String(String s) {
        return put(DerValue.TAG_UTF8_STRING, utf8(s));
    }

    public DerWriter putPrintableString(String s) {
        return put(DerValue.TAG_PRINTABLE_STRING, latin1(s));
    }

    public DerWriter putIA5String(String s) {
        return put(DerValue.TAG_IA5_STRING, latin1(s));
    }

    public DerWriter putBMPString(String s) {
        byte[] c = new byte[s.length() * 2];
        for (int i = 0; i < s.length(); i++) {
            c[2 * i] = (byte) (s.charAt(i) >> 8);
            c[2 * i + 1] = (byte) s.charAt(i);
        }
        return put(DerValue.TAG_BMP_STRING, c);
    }

    /** A string of the given string tag, encoded as that type requires. */
    public DerWriter putString(int tag, String s) {
        switch (tag) {
        case DerValue.TAG_UTF8_STRING:
            return putUTF8String(s);
        case DerValue.TAG_BMP_STRING:
            return putBMPString(s);
        default:
            return put(tag, latin1(s));
        }
    }

    public DerWriter putUTCTime(Date d) {
        return put(DerValue.TAG_UTC_TIME, DerTime.format(d.getTime(), false));
    }

    public DerWriter putGeneralizedTime(Date d) {
        return put(DerValue.TAG_GENERALIZED_TIME, DerTime.format(d.getTime(), true));
    }

    /** UTCTime for the years 1950..2049, GeneralizedTime otherwise (the certificate rule). */
    public DerWriter putTime(Date d) {
        int year = DerTime.fields(d.getTime())[0];
        return year >= 1950 && year < 2050 ? putUTCTime(d) : putGeneralizedTime(d);
    }

    public DerWriter putSequence(DerWriter content) {
        return put(DerValue.TAG_SEQUENCE, content.toByteArray());
    }

    /** A SET OF: the elements are sorted by their encodings, as DER requires. */
    public DerWriter putSetOf(byte[][] elements) {
        byte[][] sorted = elements.clone();
        Arrays.sort(sorted, new java.util.Comparator<byte[]>() {
            public int compare(byte[] a, byte[] b) {
                int n = Math.min(a.length, b.length);
                for (int i = 0; i < n; i++) {
                    int d = (a[i] & 0xff) - (b[i] & 0xff);
                    if (d != 0) {
                        return d;
                    }
                }
                return a.length - b.length;
            }
        });
        DerWriter w = new DerWriter();
        for (byte[] e : sorted) {
            w.putRaw(e);
        }
        return put(DerValue.TAG_SET, w.toByteArray());
    }

    /** [number] EXPLICIT: a constructed context tag around complete elements. */
    public DerWriter putExplicit(int number, DerWriter content) {
        return put(DerValue.CLASS_CONTEXT | DerValue.CONSTRUCTED | number, content.toByteArray());
    }

    /** [number] IMPLICIT: the content of one element under a context tag. */
    public DerWriter putImplicit(int number, boolean constructed, byte[] content) {
        return put(DerValue.CLASS_CONTEXT | (constructed ? DerValue.CONSTRUCTED : 0) | number, content);
    }

    static byte[] utf8(String s) {
        ByteArrayOutputStream b = new ByteArrayOutputStream(s.length());
        for (int i = 0; i < s.length(); i++) {
            int c = s.codePointAt(i);
            if (c >= 0x10000) {
                i++;
            }
            if (c < 0x80) {
                b.write(c);
            } else if (c < 0x800) {
                b.write(0xc0 | (c >> 6));
                b.write(0x80 | (c & 0x3f));
            } else if (c < 0x10000) {
                b.write(0xe0 | (c >> 12));
                b.write(0x80 | ((c >> 6) & 0x3f));
                b.write(0x80 | (c & 0x3f));
            } else {
                b.write(0xf0 | (c >> 18));
                b.write(0x80 | ((c >> 12) & 0x3f));
                b.write(0x80 | ((c >> 6) & 0x3f));
                b.write(0x80 | (c & 0x3f));
            }
        }
        return b.toByteArray();
    }

    private static byte[] latin1(String s) {
        byte[] c = new byte[s.length()];
        for (int i = 0; i < c.length; i++) {
            c[i] = (byte) s.charAt(i);
        }
        return c;
    }
}
