package java.security.cert;

public class CertificateNotYetValidException extends CertificateException {
    private static final long serialVersionUID = 1L;

    public CertificateNotYetValidException() {
    }

    public CertificateNotYetValidException(String message) {
        super(message);
    }
}
