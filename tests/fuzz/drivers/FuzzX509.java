// Driver of the x509 fuzz target: the input as the stream of every reader of the X.509 factory
// (one certificate, certificates, one CRL, CRLs, a certification path as PkiPath and as PKCS #7),
// and each object read taken apart through its getters. A reader refuses malformed input with
// its checked exception; anything else that escapes is a finding.
import java.io.ByteArrayInputStream;
import java.security.GeneralSecurityException;
import java.security.cert.CRL;
import java.security.cert.CertPath;
import java.security.cert.Certificate;
import java.security.cert.CertificateFactory;
import java.security.cert.X509CRL;
import java.security.cert.X509CRLEntry;
import java.security.cert.X509Certificate;
import java.util.Collection;
import java.util.Iterator;
import java.util.Set;

public class FuzzX509 {
    private static CertificateFactory factory;

    public static void fuzz(byte[] data) throws Exception {
        if (factory == null) {
            factory = CertificateFactory.getInstance("X.509");
        }
        for (int reader = 0; reader < 6; reader++) {
            ByteArrayInputStream in = new ByteArrayInputStream(data);
            try {
                read(reader, in);
            } catch (GeneralSecurityException e) {
                // CertificateException and CRLException: the input is refused
            }
        }
    }

    private static void read(int reader, ByteArrayInputStream in) throws Exception {
        switch (reader) {
            case 0:
                certificate(factory.generateCertificate(in));
                break;
            case 1:
                for (Certificate c : factory.generateCertificates(in)) {
                    certificate(c);
                }
                break;
            case 2:
                crl(factory.generateCRL(in));
                break;
            case 3:
                for (CRL c : factory.generateCRLs(in)) {
                    crl(c);
                }
                break;
            case 4:
                path(factory.generateCertPath(in));
                break;
            default:
                path(factory.generateCertPath(in, "PKCS7"));
                break;
        }
    }

    private static void path(CertPath path) throws Exception {
        for (Certificate c : path.getCertificates()) {
            certificate(c);
        }
        path.getEncoded();
        path.getEncoded("PKCS7");
    }

    private static void certificate(Certificate c) throws Exception {
        if (c == null) {
            return;
        }
        c.getEncoded();
        c.toString();
        c.hashCode();
        c.getPublicKey();
        if (!(c instanceof X509Certificate)) {
            return;
        }
        X509Certificate x = (X509Certificate) c;
        x.getVersion();
        x.getSerialNumber();
        x.getSubjectX500Principal().getName();
        x.getIssuerX500Principal().getName("RFC1779");
        x.getSubjectDN().getName();
        x.getNotBefore();
        x.getNotAfter();
        x.getSigAlgName();
        x.getSigAlgOID();
        x.getSigAlgParams();
        x.getSignature();
        x.getTBSCertificate();
        x.getKeyUsage();
        x.getBasicConstraints();
        x.getIssuerUniqueID();
        x.getSubjectUniqueID();
        x.hasUnsupportedCriticalExtension();
        extensions(x.getCriticalExtensionOIDs(), x);
        extensions(x.getNonCriticalExtensionOIDs(), x);
        x.getExtendedKeyUsage();
        names(x.getSubjectAlternativeNames());
        names(x.getIssuerAlternativeNames());
        try {
            x.checkValidity();
        } catch (GeneralSecurityException e) {
            // expired or not yet valid
        }
        try {
            x.verify(x.getPublicKey());
        } catch (GeneralSecurityException e) {
            // not self-signed, or a key or an algorithm this library lacks
        }
    }

    private static void extensions(Set<String> oids, java.security.cert.X509Extension x) {
        if (oids == null) {
            return;
        }
        for (String oid : oids) {
            x.getExtensionValue(oid);
        }
    }

    private static void names(Collection<java.util.List<?>> names) {
        if (names == null) {
            return;
        }
        for (java.util.List<?> name : names) {
            name.toString();
        }
    }

    private static void crl(CRL c) throws Exception {
        if (c == null) {
            return;
        }
        c.toString();
        if (!(c instanceof X509CRL)) {
            return;
        }
        X509CRL x = (X509CRL) c;
        x.getEncoded();
        x.getVersion();
        x.getIssuerX500Principal().getName();
        x.getThisUpdate();
        x.getNextUpdate();
        x.getSigAlgName();
        x.getSignature();
        x.getTBSCertList();
        x.hashCode();
        extensions(x.getCriticalExtensionOIDs(), x);
        extensions(x.getNonCriticalExtensionOIDs(), x);
        Set<? extends X509CRLEntry> entries = x.getRevokedCertificates();
        if (entries == null) {
            return;
        }
        Iterator<? extends X509CRLEntry> it = entries.iterator();
        while (it.hasNext()) {
            X509CRLEntry entry = it.next();
            entry.getSerialNumber();
            entry.getRevocationDate();
            entry.hasExtensions();
            entry.getEncoded();
            entry.toString();
            extensions(entry.getCriticalExtensionOIDs(), entry);
            extensions(entry.getNonCriticalExtensionOIDs(), entry);
            x.getRevokedCertificate(entry.getSerialNumber());
        }
    }
}
