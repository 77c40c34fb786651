/*
 * An OBJECT IDENTIFIER, kept as its DER content octets; equality is on those octets.
 * Components of any size are accepted (UUID arcs exceed 64 bits).
 */
package norq.security.der;

import java.io.IOException;
import java.math.BigInteger;

public final class ObjectIdentifier {
    private final byte[] content;
    private String dotted;   // built on first use

    ObjectIdentifier(byte[] data, int from, int to) throws IOException {
        if (to <= from) {
            throw new IOException("Empty DER OBJECT IDENTIFIER");
        }
        if ((data[to - 1] & 0x80) != 0) {
            throw new IOException("Truncated DER OBJECT IDENTIFIER");
        }
        for (int i = from; i < to; i++) {
            // a component may not start with a 0x80 padding octet
            if ((data[i] & 0xff) == 0x80 && (i == from || (data[i - 1] & 0x80) == 0)) {
                throw new IOException("Bad DER OBJECT IDENTIFIER component");
            }
        }
        content = new byte[to - from];
        System.arraycopy(data, from, content, 0, content.length);
    }

    /** From the dotted form "1.2.840.113549"; IOException for a malformed string. */
    public ObjectIdentifier(String dotted) throws IOException {
        String[] parts = split(dotted);
        if (parts.length < 2) {
            throw new IOException("Bad OBJECT IDENTIFIER: " + dotted);
        }
        BigInteger[] arcs = new BigInteger[parts.length];
        for (int i = 0; i < parts.length; i++) {
            String p = parts[i];
            if (p.length() == 0 || (p.length() > 1 && p.charAt(0) == '0')) {
                throw new IOException("Bad OBJECT IDENTIFIER: " + dotted);
            }
            for (int k = 0; k < p.length(); k++) {
                if (p.charAt(k) < '0' || p.charAt(k) > '9') {
                    throw new IOException("Bad OBJECT IDENTIFIER: " + dotted);
                }
            }
            arcs[i] = new BigInteger(p);
        }
        int first = arcs[0].intValue();
        if (arcs[0].bitLength() > 2 || first > 2 || (first < 2 && arcs[1].compareTo(BigInteger.valueOf(39)) > 0)) {
            throw new IOException("Bad OBJECT IDENTIFIER: " + dotted);
        }
        java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
        writeArc(out, arcs[1].add(BigInteger.valueOf(40L * first)));
        for (int i = 2; i < arcs.length; i++) {
            writeArc(out, arcs[i]);
        }
        content = out.toByteArray();
        this.dotted = dotted;
    }

    private static String[] split(String s) {
        java.util.ArrayList<String> parts = new java.util.ArrayList<String>();
        int from = 0;
        for (int i = 0; i <= s.length(); i++) {
            if (i == s.length() || s.charAt(i) == '.') {
                parts.add(s.substring(from, i));
                from = i + 1;
            }
        }
        return parts.toArray(new String[parts.size()]);
    }

    private static void writeArc(java.io.ByteArrayOutputStream out, BigInteger v) {
        int groups = Math.max(1, (v.bitLength() + 6) / 7);
        for (int g = groups - 1; g >= 0; g--) {
            int bits = v.shiftRight(7 * g).intValue() & 0x7f;
            out.write(g == 0 ? bits : bits | 0x80);
        }
    }

    /** The DER content octets (a copy). */
    public byte[] getContent() {
        return content.clone();
    }

    public String toString() {
        if (dotted == null) {
            StringBuilder b = new StringBuilder();
            int i = 0;
            boolean firstArc = true;
            while (i < content.length) {
                long small = 0;
                BigInteger big = null;
                int b0;
                do {
                    b0 = content[i++] & 0xff;
                    if (big == null && small >= (1L << 56)) {
                        big = BigInteger.valueOf(small);
                    }
                    if (big != null) {
                        big = big.shiftLeft(7).or(BigInteger.valueOf(b0 & 0x7f));
                    } else {
                        small = (small << 7) | (b0 & 0x7f);
                    }
                } while ((b0 & 0x80) != 0);
                if (firstArc) {
                    int top = big != null || small >= 80 ? 2 : (int) (small / 40);
                    b.append(top).append('.');
                    if (big != null) {
                        b.append(big.subtract(BigInteger.valueOf(80)));
                    } else {
                        b.append(small - 40L * top);
                    }
                    firstArc = false;
                } else {
                    b.append('.').append(big != null ? big.toString() : Long.toString(small));
                }
            }
            dotted = b.toString();
        }
        return dotted;
    }

    public boolean equals(Object o) {
        return o instanceof ObjectIdentifier && java.util.Arrays.equals(content, ((ObjectIdentifier) o).content);
    }

    public int hashCode() {
        return java.util.Arrays.hashCode(content);
    }

    /** An OID constant known to be well formed. */
    public static ObjectIdentifier of(String dotted) {
        try {
            return new ObjectIdentifier(dotted);
        } catch (IOException e) {
            throw new IllegalArgumentException(e.getMessage());
        }
    }
}
