// The JKS store that the VM wrote (tools/reference/JksWriteFixture.java), read with its store
// password: the expected output comes from the host reading the same file.
import java.io.FileInputStream;
import java.security.Key;
import java.security.KeyStore;
import java.security.UnrecoverableKeyException;
import java.security.cert.Certificate;
import java.security.cert.X509Certificate;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

public class JksVmStore {
    static KeyStore load(String name, String password) throws Exception {
        KeyStore ks = KeyStore.getInstance("JKS");
        FileInputStream in = new FileInputStream("certs/" + name);
        ks.load(in, password.toCharArray());
        in.close();
        return ks;
    }

    public static void main(String[] args) throws Exception {
        KeyStore vm = load("vm.jks", "vmstore52");
        KeyStore host = load("host.jks", "hoststore52");
        List<String> aliases = Collections.list(vm.aliases());
        Collections.sort(aliases);
        System.out.println("aliases " + aliases);
        String[][] keys = {{"signer", "vmkey52", "mykey", "hostkey52"}, {"dsa", "vmkey52b", "dsakey", "hoststore52"}};
        for (String[] k : keys) {
            Key key = vm.getKey(k[0], k[1].toCharArray());
            Key original = host.getKey(k[2], k[3].toCharArray());
            Certificate[] chain = vm.getCertificateChain(k[0]);
            System.out.println(k[0] + " " + key.getAlgorithm() + " " + key.getFormat() + " same as keytool's "
                    + Arrays.equals(key.getEncoded(), original.getEncoded()) + " chain " + chain.length + " "
                    + ((X509Certificate) chain[0]).getSubjectX500Principal() + " same chain "
                    + Arrays.equals(chain, host.getCertificateChain(k[2])));
            try {
                vm.getKey(k[0], k[3].toCharArray());
                System.out.println("  wrong key password accepted");
            } catch (UnrecoverableKeyException e) {
                System.out.println("  wrong key password: UnrecoverableKeyException");
            }
        }
        Certificate root = vm.getCertificate("root");
        System.out.println("root trusted " + vm.isCertificateEntry("root") + " same " + root.equals(host.getCertificate("root"))
                + " " + ((X509Certificate) root).getSerialNumber());
    }
}
