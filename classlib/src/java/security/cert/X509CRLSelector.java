/*
 * Matches X.509 CRLs by issuer, CRL number range and the date the CRL must be current at.
 * Issuer names are kept both as principals and in the form they were given (String or DER).
 */
package java.security.cert;

import java.io.IOException;
import java.math.BigInteger;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Date;
import java.util.HashSet;
import java.util.Iterator;
import java.util.LinkedHashSet;
import javax.security.auth.x500.X500Principal;
import norq.security.der.DerValue;

public class X509CRLSelector implements CRLSelector {
    private static final String CRL_NUMBER = "2.5.29.20";

    private HashSet<X500Principal> issuers;     // null: any issuer
    private ArrayList<Object> issuerNames;      // as given: String or byte[]
    private BigInteger minCRL;
    private BigInteger maxCRL;
    private Date dateAndTime;
    private X509Certificate certChecking;

    public X509CRLSelector() {
    }

    public void setIssuers(Collection<X500Principal> issuers) {
        if (issuers == null || issuers.isEmpty()) {
            this.issuers = null;
            this.issuerNames = null;
            return;
        }
        this.issuers = new HashSet<X500Principal>();
        this.issuerNames = new ArrayList<Object>();
        for (X500Principal p : issuers) {
            addIssuer(p);
        }
    }

    public void setIssuerNames(Collection<?> names) throws IOException {
        if (names == null || names.isEmpty()) {
            this.issuers = null;
            this.issuerNames = null;
            return;
        }
        HashSet<X500Principal> ps = new HashSet<X500Principal>();
        ArrayList<Object> given = new ArrayList<Object>();
        for (Object n : names) {
            ps.add(principal(n));
            given.add(n instanceof byte[] ? ((byte[]) n).clone() : n);
        }
        this.issuers = ps;
        this.issuerNames = given;
    }

    public void addIssuer(X500Principal issuer) {
        add(issuer, issuer.getName());
    }

    public void addIssuerName(String name) throws IOException {
        add(principal(name), name);
    }

    public void addIssuerName(byte[] name) throws IOException {
        add(principal(name), name.clone());
    }

    private void add(X500Principal p, Object given) {
        if (issuers == null) {
            issuers = new HashSet<X500Principal>();
            issuerNames = new ArrayList<Object>();
        }
        if (issuers.add(p)) {
            issuerNames.add(given);
        }
    }

    private static X500Principal principal(Object name) throws IOException {
        try {
            if (name instanceof String) {
                return new X500Principal((String) name);
            }
            if (name instanceof byte[]) {
                return new X500Principal((byte[]) name);
            }
        } catch (IllegalArgumentException e) {
            IOException io = new IOException("Invalid name: " + e.getMessage());
            io.initCause(e);
            throw io;
        }
        throw new IOException("name not String or byte array");
    }

    public void setMinCRLNumber(BigInteger minCRL) {
        this.minCRL = minCRL;
    }

    public void setMaxCRLNumber(BigInteger maxCRL) {
        this.maxCRL = maxCRL;
    }

    public void setDateAndTime(Date dateAndTime) {
        this.dateAndTime = dateAndTime == null ? null : (Date) dateAndTime.clone();
    }

    public void setCertificateChecking(X509Certificate cert) {
        this.certChecking = cert;
    }

    public Collection<X500Principal> getIssuers() {
        return issuers == null ? null : Collections.unmodifiableCollection(new LinkedHashSet<X500Principal>(issuers));
    }

    public Collection<Object> getIssuerNames() {
        if (issuerNames == null) {
            return null;
        }
        ArrayList<Object> copy = new ArrayList<Object>();
        for (Object n : issuerNames) {
            copy.add(n instanceof byte[] ? ((byte[]) n).clone() : n);
        }
        return copy;
    }

    public BigInteger getMinCRL() {
        return minCRL;
    }

    public BigInteger getMaxCRL() {
        return maxCRL;
    }

    public Date getDateAndTime() {
        return dateAndTime == null ? null : (Date) dateAndTime.clone();
    }

    public X509Certificate getCertificateChecking() {
        return certChecking;
    }

    public String toString() {
        StringBuilder b = new StringBuilder("X509CRLSelector: [\n");
        if (issuerNames != null) {
            b.append("  IssuerNames:\n");
            for (Iterator<X500Principal> i = issuers.iterator(); i.hasNext();) {
                b.append("    ").append(i.next()).append('\n');
            }
        }
        if (minCRL != null) {
            b.append("  minCRLNumber: ").append(minCRL).append('\n');
        }
        if (maxCRL != null) {
            b.append("  maxCRLNumber: ").append(maxCRL).append('\n');
        }
        if (dateAndTime != null) {
            b.append("  dateAndTime: ").append(dateAndTime).append('\n');
        }
        if (certChecking != null) {
            b.append("  Certificate being checked: ").append(certChecking).append('\n');
        }
        b.append("]");
        return b.toString();
    }

    public boolean match(CRL crl) {
        if (!(crl instanceof X509CRL)) {
            return false;
        }
        X509CRL x = (X509CRL) crl;
        if (issuers != null && !issuers.contains(x.getIssuerX500Principal())) {
            return false;
        }
        if (minCRL != null || maxCRL != null) {
            BigInteger number = crlNumber(x);
            if (number == null) {
                return false;
            }
            if (minCRL != null && number.compareTo(minCRL) < 0) {
                return false;
            }
            if (maxCRL != null && number.compareTo(maxCRL) > 0) {
                return false;
            }
        }
        if (dateAndTime != null) {
            Date next = x.getNextUpdate();
            if (x.getThisUpdate().after(dateAndTime) || next == null || next.before(dateAndTime)) {
                return false;
            }
        }
        return true;
    }

    private static BigInteger crlNumber(X509CRL crl) {
        byte[] ext = crl.getExtensionValue(CRL_NUMBER);
        if (ext == null) {
            return null;
        }
        try {
            return new DerValue(new DerValue(ext).getOctetString()).getBigInteger();
        } catch (IOException e) {
            return null;
        }
    }

    public Object clone() {
        try {
            X509CRLSelector copy = (X509CRLSelector) super.clone();
            if (issuers != null) {
                copy.issuers = new HashSet<X500Principal>(issuers);
                copy.issuerNames = new ArrayList<Object>(issuerNames);
            }
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }
}
