// The serialVersionUID and serial fields of exception classes and URL, as the documented
// serialized forms give them: streams a JDK writes name these and must load here.
import java.io.ObjectStreamClass;
import java.io.ObjectStreamField;

public class SerialVersions {
    public static void main(String[] args) throws Exception {
        String[] names = {
            "java.security.DigestException",
            "java.security.GeneralSecurityException",
            "java.security.InvalidAlgorithmParameterException",
            "java.security.InvalidKeyException",
            "java.security.InvalidParameterException",
            "java.security.KeyException",
            "java.security.KeyManagementException",
            "java.security.KeyStoreException",
            "java.security.NoSuchAlgorithmException",
            "java.security.NoSuchProviderException",
            "java.security.PrivilegedActionException",
            "java.security.ProviderException",
            "java.security.SignatureException",
            "java.security.UnrecoverableEntryException",
            "java.security.UnrecoverableKeyException",
            "java.security.cert.CRLException",
            "java.security.cert.CertPathBuilderException",
            "java.security.cert.CertStoreException",
            "java.security.cert.CertificateEncodingException",
            "java.security.cert.CertificateException",
            "java.security.cert.CertificateExpiredException",
            "java.security.cert.CertificateNotYetValidException",
            "java.security.cert.CertificateParsingException",
            "java.security.spec.InvalidKeySpecException",
            "java.security.spec.InvalidParameterSpecException",
            "javax.crypto.BadPaddingException",
            "javax.crypto.ExemptionMechanismException",
            "javax.crypto.IllegalBlockSizeException",
            "javax.crypto.NoSuchPaddingException",
            "javax.crypto.ShortBufferException",
            "javax.security.auth.DestroyFailedException",
            "java.net.URL",
        };
        for (String name : names) {
            ObjectStreamClass form = ObjectStreamClass.lookup(Class.forName(name));
            StringBuilder line = new StringBuilder(name).append(' ').append(form.getSerialVersionUID());
            for (ObjectStreamField field : form.getFields()) {
                line.append(' ').append(field.getName()).append(':').append(field.getTypeCode());
            }
            System.out.println(line);
        }
    }
}
