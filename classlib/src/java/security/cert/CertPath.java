/*
 * An immutable sequence of certificates of one type, first the target. Equal when type and
 * certificate list are equal; a serialized path travels as its type and its default encoding
 * (CertPathRep), read back through CertificateFactory.
 */
package java.security.cert;

import java.io.ByteArrayInputStream;
import java.io.NotSerializableException;
import java.io.ObjectStreamException;
import java.io.Serializable;
import java.util.Iterator;
import java.util.List;

public abstract class CertPath implements Serializable {
    private static final long serialVersionUID = 6068470306649138683L;

    private final String type;

    protected CertPath(String type) {
        this.type = type;
    }

    public String getType() {
        return type;
    }

    public abstract Iterator<String> getEncodings();

    public boolean equals(Object other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof CertPath)) {
            return false;
        }
        CertPath p = (CertPath) other;
        return p.getType().equals(type) && getCertificates().equals(p.getCertificates());
    }

    public int hashCode() {
        return 31 * type.hashCode() + getCertificates().hashCode();
    }

    public String toString() {
        StringBuilder b = new StringBuilder();
        List<? extends Certificate> certs = getCertificates();
        b.append('\n').append(type).append(" Cert Path: length = ").append(certs.size()).append(".\n");
        b.append("[\n");
        int i = 1;
        for (Certificate c : certs) {
            b.append("=========================================================Certificate ").append(i)
                    .append(" start.\n");
            b.append(c.toString());
            b.append("\n=========================================================Certificate ").append(i)
                    .append(" end.\n\n\n");
            i++;
        }
        b.append("\n]");
        return b.toString();
    }

    public abstract byte[] getEncoded() throws CertificateEncodingException;

    public abstract byte[] getEncoded(String encoding) throws CertificateEncodingException;

    public abstract List<? extends Certificate> getCertificates();

    protected Object writeReplace() throws ObjectStreamException {
        try {
            return new CertPathRep(type, getEncoded());
        } catch (CertificateException e) {
            NotSerializableException n = new NotSerializableException("java.security.cert.CertPath: " + type);
            n.initCause(e);
            throw n;
        }
    }

    /** The serialized form of a path: its type and its default encoding. */
    protected static class CertPathRep implements Serializable {
        private static final long serialVersionUID = 3015633072427920915L;

        private final String type;
        private final byte[] data;

        protected CertPathRep(String type, byte[] data) {
            this.type = type;
            this.data = data;
        }

        protected Object readResolve() throws ObjectStreamException {
            try {
                return CertificateFactory.getInstance(type).generateCertPath(new ByteArrayInputStream(data));
            } catch (CertificateException e) {
                NotSerializableException n = new NotSerializableException("java.security.cert.CertPath: " + type);
                n.initCause(e);
                throw n;
            }
        }
    }
}
