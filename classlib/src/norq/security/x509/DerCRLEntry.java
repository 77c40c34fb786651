/*
 * One revokedCertificates entry of an X.509 CRL: serial, revocation date and entry
 * extensions. In an indirect CRL the certificate issuer carries over from entry to entry
 * until another certificateIssuer extension names a new one.
 */
package norq.security.x509;

import java.io.IOException;
import java.math.BigInteger;
import java.security.cert.CRLException;
import java.security.cert.X509CRLEntry;
import java.util.Date;
import java.util.List;
import java.util.Map;
import java.util.Set;
import javax.security.auth.x500.X500Principal;
import norq.security.der.DerReader;
import norq.security.der.DerValue;

public final class DerCRLEntry extends X509CRLEntry {
    static final String REASON_CODE = "2.5.29.21";
    static final String INVALIDITY_DATE = "2.5.29.24";
    static final String CERTIFICATE_ISSUER = "2.5.29.29";

    private static final String[] SUPPORTED = {REASON_CODE, INVALIDITY_DATE, CERTIFICATE_ISSUER};
    private static final String[] REASONS = {"UNSPECIFIED", "KEY_COMPROMISE", "CA_COMPROMISE",
        "AFFILIATION_CHANGED", "SUPERSEDED", "CESSATION_OF_OPERATION", "CERTIFICATE_HOLD", "UNUSED",
        "REMOVE_FROM_CRL", "PRIVILEGE_WITHDRAWN", "AA_COMPROMISE"};

    private final byte[] encoded;
    private final BigInteger serial;
    private final long revocationDate;
    private ExtensionMap extensions;            // null without entry extensions
    private X500Principal issuerInEffect;       // the certificate issuer, inherited or from the extension
    private X500Principal certificateIssuer;    // null when it is the CRL's issuer
    private int reason = -1;

    DerCRLEntry(DerValue v, int crlVersion, X500Principal previousIssuer) throws IOException {
        v.expect(DerValue.TAG_SEQUENCE);
        encoded = v.getEncoded();
        DerReader in = v.contents();
        serial = in.read().getBigInteger();
        revocationDate = in.read().getTime().getTime();
        issuerInEffect = previousIssuer;
        if (in.hasMore()) {
            if (crlVersion < 2) {
                throw new IOException("Version 1 CRL entry with extensions");
            }
            extensions = new ExtensionMap(in.read());
            byte[] r = extensions.content(REASON_CODE);
            if (r != null) {
                DerValue e = new DerValue(r);
                e.expect(DerValue.TAG_ENUMERATED);
                reason = e.getInteger();
            }
            byte[] d = extensions.content(INVALIDITY_DATE);
            if (d != null) {
                new DerValue(d).getTime();
            }
            byte[] ci = extensions.content(CERTIFICATE_ISSUER);
            if (ci != null) {
                issuerInEffect = null;
                for (List<?> n : GeneralNames.parse(ci)) {
                    if (((Integer) n.get(0)).intValue() == 4) {
                        issuerInEffect = new X500Principal((String) n.get(1));
                        break;
                    }
                }
                if (issuerInEffect == null) {
                    throw new IOException("Certificate issuer extension without a directory name");
                }
            }
        }
        in.expectEnd();
    }

    X500Principal issuerInEffect() {
        return issuerInEffect;
    }

    /** Called once the CRL's issuer is known: an entry without another issuer is the CRL issuer's. */
    void resolveIssuer(X500Principal crlIssuer) {
        if (issuerInEffect == null || issuerInEffect.equals(crlIssuer)) {
            issuerInEffect = crlIssuer;
            certificateIssuer = null;
        } else {
            certificateIssuer = issuerInEffect;
        }
    }

    public byte[] getEncoded() throws CRLException {
        return encoded.clone();
    }

    public BigInteger getSerialNumber() {
        return serial;
    }

    public X500Principal getCertificateIssuer() {
        return certificateIssuer;
    }

    public Date getRevocationDate() {
        return new Date(revocationDate);
    }

    public boolean hasExtensions() {
        return extensions != null;
    }

    /** The reason code (0..10), or -1 when the entry gives none. */
    public int getReasonCode() {
        return reason;
    }

    /** The name of a reason code: KEY_COMPROMISE, CESSATION_OF_OPERATION, ... */
    public static String reasonName(int code) {
        return code >= 0 && code < REASONS.length ? REASONS[code] : "UNKNOWN(" + code + ")";
    }

    public boolean hasUnsupportedCriticalExtension() {
        return extensions != null && extensions.hasCriticalOutside(SUPPORTED);
    }

    public Set<String> getCriticalExtensionOIDs() {
        return extensions == null ? null : extensions.oids(true);
    }

    public Set<String> getNonCriticalExtensionOIDs() {
        return extensions == null ? null : extensions.oids(false);
    }

    public byte[] getExtensionValue(String oid) {
        return extensions == null ? null : extensions.wrapped(oid);
    }

    public String toString() {
        StringBuilder b = new StringBuilder();
        b.append("SerialNumber: ");
        String hex = serial.toString(16);
        if (hex.length() % 2 != 0) {
            hex = "0" + hex;
        }
        for (int i = 0; i < hex.length(); i += 2) {
            if (i > 0) {
                b.append(':');
            }
            b.append(hex, i, i + 2);
        }
        b.append("  On: ").append(getRevocationDate());
        if (certificateIssuer != null) {
            b.append("\n    Certificate issuer: ").append(certificateIssuer);
        }
        if (extensions != null) {
            b.append("\n    CRL Entry Extensions: ").append(extensions.size());
            int i = 1;
            for (Map.Entry<String, TbsCertificate.Extension> e : extensions.entries()) {
                b.append("\n    [").append(i++).append("]: ObjectId: ").append(e.getKey()).append(" Criticality=")
                        .append(e.getValue().critical).append('\n');
                DerCRL.describe(b, e.getKey(), e.getValue().value, "    ");
                b.append('\n');
            }
        } else {
            b.append('\n');
        }
        return b.toString();
    }
}
