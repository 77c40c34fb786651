/*
 * A code signer: its certificate path and, when the signature was time-stamped, the time stamp.
 */
package java.security;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.Serializable;
import java.security.cert.CertPath;

public final class CodeSigner implements Serializable {
    private static final long serialVersionUID = 6819288105193937581L;

    private CertPath signerCertPath;
    private Timestamp timestamp;

    public CodeSigner(CertPath signerCertPath, Timestamp timestamp) {
        if (signerCertPath == null) {
            throw new NullPointerException();
        }
        this.signerCertPath = signerCertPath;
        this.timestamp = timestamp;
    }

    public CertPath getSignerCertPath() {
        return signerCertPath;
    }

    public Timestamp getTimestamp() {
        return timestamp;
    }

    public int hashCode() {
        return timestamp == null ? signerCertPath.hashCode() : signerCertPath.hashCode() ^ timestamp.hashCode();
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof CodeSigner)) {
            return false;
        }
        CodeSigner other = (CodeSigner) obj;
        return signerCertPath.equals(other.signerCertPath)
                && (timestamp == null ? other.timestamp == null : timestamp.equals(other.timestamp));
    }

    public String toString() {
        StringBuilder text = new StringBuilder("(Signer: ");
        text.append(signerCertPath.getCertificates().isEmpty() ? "<empty>" : signerCertPath.getCertificates().get(0));
        if (timestamp != null) {
            text.append("timestamp: ").append(timestamp);
        }
        return text.append(')').toString();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (signerCertPath == null) {
            throw new InvalidObjectException("CodeSigner without a certificate path");
        }
    }
}
