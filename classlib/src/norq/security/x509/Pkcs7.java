/*
 * PKCS #7 SignedData as a bundle of certificates and CRLs ("degenerate" SignedData, no
 * signers): read from a ContentInfo, written with the certificates in the order given.
 */
package norq.security.x509;

import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;
import norq.security.der.ObjectIdentifier;

public final class Pkcs7 {
    public static final ObjectIdentifier DATA = ObjectIdentifier.of("1.2.840.113549.1.7.1");
    public static final ObjectIdentifier SIGNED_DATA = ObjectIdentifier.of("1.2.840.113549.1.7.2");

    /** The DER encodings of the certificates and of the CRLs, in the order of the bundle. */
    public final List<byte[]> certificates = new ArrayList<byte[]>();
    public final List<byte[]> crls = new ArrayList<byte[]>();

    /** Whether an element is a ContentInfo (a SEQUENCE that starts with an OID), not a certificate or CRL. */
    public static boolean isContentInfo(byte[] der) {
        try {
            DerValue v = new DerValue(der);
            return v.getTag() == DerValue.TAG_SEQUENCE && v.contents().peekTag() == DerValue.TAG_OID;
        } catch (IOException e) {
            return false;
        }
    }

    public static Pkcs7 parse(byte[] der) throws IOException {
        DerValue ci = new DerValue(der);
        ci.expect(DerValue.TAG_SEQUENCE);
        DerReader in = ci.contents();
        ObjectIdentifier type = in.read().getOID();
        if (!type.equals(SIGNED_DATA)) {
            throw new IOException("PKCS #7 content type " + type + " is not signed data");
        }
        DerValue content = in.read();
        if (!content.isContext(0) || !content.isConstructed()) {
            throw new IOException("PKCS #7 signed data without content");
        }
        in.expectEnd();
        DerValue sd = content.getExplicit();
        sd.expect(DerValue.TAG_SEQUENCE);
        DerReader s = sd.contents();
        s.read().getBigInteger();
        s.read().getSet();
        s.read().expect(DerValue.TAG_SEQUENCE);
        Pkcs7 p = new Pkcs7();
        if (s.peekTag() == (DerValue.CLASS_CONTEXT | DerValue.CONSTRUCTED)) {
            DerReader certs = s.read().contents();
            while (certs.hasMore()) {
                DerValue c = certs.read();
                c.expect(DerValue.TAG_SEQUENCE);
                p.certificates.add(c.getEncoded());
            }
        }
        if (s.peekTag() == (DerValue.CLASS_CONTEXT | DerValue.CONSTRUCTED | 1)) {
            DerReader crls = s.read().contents();
            while (crls.hasMore()) {
                DerValue c = crls.read();
                c.expect(DerValue.TAG_SEQUENCE);
                p.crls.add(c.getEncoded());
            }
        }
        s.read().getSet();
        s.expectEnd();
        return p;
    }

    /** A ContentInfo holding SignedData with the given certificates and no signers. */
    public static byte[] encode(List<byte[]> certificates) {
        DerWriter certs = new DerWriter();
        for (byte[] c : certificates) {
            certs.putRaw(c);
        }
        DerWriter sd = new DerWriter();
        sd.putInteger(1);
        sd.put(DerValue.TAG_SET, new byte[0]);
        sd.putSequence(new DerWriter().putOID(DATA));
        sd.putImplicit(0, true, certs.toByteArray());
        sd.put(DerValue.TAG_SET, new byte[0]);
        DerWriter ci = new DerWriter();
        ci.putOID(SIGNED_DATA);
        ci.putExplicit(0, new DerWriter().putSequence(sd));
        return new DerWriter().putSequence(ci).toByteArray();
    }
}
