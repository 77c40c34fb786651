package java.security.cert;

public class CertificateExpiredException extends CertificateException {
    private static final long serialVersionUID = 1L;

    public CertificateExpiredException() {
    }

    public CertificateExpiredException(String message) {
        super(message);
    }
}
