/*
 * A signature time stamp: when it was made and the time-stamping authority's certificate path.
 */
package java.security;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.Serializable;
import java.security.cert.CertPath;
import java.util.Date;

public final class Timestamp implements Serializable {
    private static final long serialVersionUID = -5502683707821851294L;

    private Date timestamp;
    private CertPath signerCertPath;

    public Timestamp(Date timestamp, CertPath signerCertPath) {
        if (timestamp == null || signerCertPath == null) {
            throw new NullPointerException();
        }
        this.timestamp = new Date(timestamp.getTime());
        this.signerCertPath = signerCertPath;
    }

    public Date getTimestamp() {
        return new Date(timestamp.getTime());
    }

    public CertPath getSignerCertPath() {
        return signerCertPath;
    }

    public int hashCode() {
        return timestamp.hashCode() + signerCertPath.hashCode();
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof Timestamp)) {
            return false;
        }
        Timestamp other = (Timestamp) obj;
        return timestamp.equals(other.timestamp) && signerCertPath.equals(other.signerCertPath);
    }

    public String toString() {
        StringBuilder text = new StringBuilder("(timestamp: ").append(timestamp);
        if (!signerCertPath.getCertificates().isEmpty()) {
            text.append("TSA: ").append(signerCertPath.getCertificates().get(0));
        } else {
            text.append("TSA: <empty>");
        }
        return text.append(')').toString();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (timestamp == null || signerCertPath == null) {
            throw new InvalidObjectException("Timestamp without a time or a certificate path");
        }
        timestamp = new Date(timestamp.getTime());
    }
}
