/*
 * A validation failure: the path and the index of the certificate that failed (-1 when no
 * one certificate is to blame).
 */
package java.security.cert;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.security.GeneralSecurityException;

public class CertPathValidatorException extends GeneralSecurityException {
    private static final long serialVersionUID = -3083180014971893139L;

    private int index = -1;
    private CertPath certPath;

    public CertPathValidatorException() {
    }

    public CertPathValidatorException(String msg) {
        super(msg);
    }

    public CertPathValidatorException(Throwable cause) {
        super(cause == null ? null : cause.toString(), cause);
    }

    public CertPathValidatorException(String msg, Throwable cause) {
        super(msg, cause);
    }

    public CertPathValidatorException(String msg, Throwable cause, CertPath certPath, int index) {
        super(msg, cause);
        if (certPath == null && index != -1) {
            throw new IllegalArgumentException("index must be -1 without a certification path");
        }
        if (index < -1 || (certPath != null && index >= certPath.getCertificates().size())) {
            throw new IndexOutOfBoundsException("index " + index);
        }
        this.certPath = certPath;
        this.index = index;
    }

    public CertPath getCertPath() {
        return certPath;
    }

    public int getIndex() {
        return index;
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (certPath == null && index != -1) {
            throw new InvalidObjectException("certpath is null and index != -1");
        }
        if (index < -1 || (certPath != null && index >= certPath.getCertificates().size())) {
            throw new InvalidObjectException("index out of range");
        }
    }
}
