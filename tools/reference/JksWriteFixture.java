// Writes the JKS store that tests/java/security/JksVmStore reads: run by the VM from
// gen_security_certs.sh in tests/java/security/certs, with the keys of the keytool store there.
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.security.KeyStore;
import java.security.PrivateKey;

public class JksWriteFixture {
    public static void main(String[] args) throws Exception {
        KeyStore source = KeyStore.getInstance("JKS");
        FileInputStream in = new FileInputStream("host.jks");
        source.load(in, "hoststore52".toCharArray());
        in.close();
        KeyStore ks = KeyStore.getInstance("JKS");
        ks.load(null, null);
        ks.setKeyEntry("signer", (PrivateKey) source.getKey("mykey", "hostkey52".toCharArray()), "vmkey52".toCharArray(),
                source.getCertificateChain("mykey"));
        ks.setKeyEntry("dsa", (PrivateKey) source.getKey("dsakey", "hoststore52".toCharArray()),
                "vmkey52b".toCharArray(), source.getCertificateChain("dsakey"));
        ks.setCertificateEntry("root", source.getCertificate("root"));
        FileOutputStream out = new FileOutputStream(args[0]);
        ks.store(out, "vmstore52".toCharArray());
        out.close();
    }
}
