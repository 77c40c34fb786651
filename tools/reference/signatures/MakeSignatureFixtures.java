import java.io.FileOutputStream;
import java.security.KeyPair;
import java.security.KeyPairGenerator;
import java.security.PrivateKey;
import java.security.Signature;

// Writes the RSA and DSA signature fixtures of tests/java/security (Rsa*, Dsa* programs) into
// the directory given: fresh key pairs made by the host's java (rsa.x509 / rsa.pk8, dsa.x509 /
// dsa.pk8), the message they sign (message.bin) and the host's signatures of it, one file per
// algorithm (<algorithm>.sig).
// Usage: tools/reference/signatures/make_fixtures.sh
public class MakeSignatureFixtures {
    static final String[] RSA = {"MD5withRSA", "SHA1withRSA", "SHA256withRSA", "SHA384withRSA", "SHA512withRSA"};

    public static void main(String[] args) throws Exception {
        String dir = args[0];
        byte[] message = new byte[300];
        for (int i = 0; i < message.length; i++) {
            message[i] = (byte) (i * 7 + 3);
        }
        write(dir + "/message.bin", message);

        KeyPairGenerator rsa = KeyPairGenerator.getInstance("RSA");
        rsa.initialize(1024);
        KeyPair r = rsa.generateKeyPair();
        write(dir + "/rsa.x509", r.getPublic().getEncoded());
        write(dir + "/rsa.pk8", r.getPrivate().getEncoded());
        for (String algorithm : RSA) {
            write(dir + "/" + algorithm + ".sig", sign(algorithm, r.getPrivate(), message));
        }

        KeyPairGenerator dsa = KeyPairGenerator.getInstance("DSA");
        dsa.initialize(1024);
        KeyPair d = dsa.generateKeyPair();
        write(dir + "/dsa.x509", d.getPublic().getEncoded());
        write(dir + "/dsa.pk8", d.getPrivate().getEncoded());
        write(dir + "/SHA1withDSA.sig", sign("SHA1withDSA", d.getPrivate(), message));
    }

    static byte[] sign(String algorithm, PrivateKey key, byte[] message) throws Exception {
        Signature s = Signature.getInstance(algorithm);
        s.initSign(key);
        s.update(message);
        return s.sign();
    }

    static void write(String path, byte[] data) throws Exception {
        FileOutputStream out = new FileOutputStream(path);
        out.write(data);
        out.close();
    }
}
