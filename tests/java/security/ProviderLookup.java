import java.security.*;
import java.util.*;

// Provider registration and engine lookup: positions, names, filters and the errors of a failed lookup.
public class ProviderLookup {
    static void lookup(String label, String alg, Object provider) {
        lookup(label, alg, provider, provider == null ? 0 : provider instanceof String ? 1 : 2);
    }

    // mode 0: installed providers, 1: provider by name, 2: provider object
    static void lookup(String label, String alg, Object provider, int mode) {
        try {
            MessageDigest md;
            if (mode == 1) {
                md = MessageDigest.getInstance(alg, (String) provider);
            } else if (mode == 2) {
                md = MessageDigest.getInstance(alg, (Provider) provider);
            } else {
                md = MessageDigest.getInstance(alg);
            }
            System.out.println(label + ": " + md.getAlgorithm() + " " + md.getDigestLength());
        } catch (Exception e) {
            System.out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static class Toy extends Provider {
        Toy(String name) {
            super(name, 2.5, "toy provider");
            put("MessageDigest.Toy", "NoSuchClass");
            put("MessageDigest.Wrong", "java.lang.String");
            put("Alg.Alias.MessageDigest.Plaything", "Toy");
            put("MessageDigest.Toy KeySize", "128");
        }
    }

    public static void main(String[] args) throws Exception {
        Provider first = Security.getProviders()[0];
        String name = first.getName();
        System.out.println("first provider found by name: " + (Security.getProvider(name) == first));
        System.out.println("unknown provider: " + Security.getProvider("NoSuchProvider"));

        String[][] cases = {
            {"md5 lower case", "md5"}, {"SHA alias", "SHA"}, {"SHA1 alias", "SHA1"}, {"SHA-256", "SHA-256"},
            {"OID alias", "2.16.840.1.101.3.4.2.3"}, {"unknown", "FOO"}, {"empty", ""},
        };
        for (String[] c : cases) {
            lookup(c[0], c[1], null);
        }
        lookup("by provider name", "SHA-384", name);
        lookup("unknown provider name", "MD5", "NoSuchProvider");
        lookup("empty provider name", "MD5", "");
        lookup("null provider name", "MD5", null, 1);
        lookup("null provider object", "MD5", null, 2);
        lookup("null algorithm", null, null);

        Toy toy = new Toy("Toy");
        System.out.println("toy: " + toy + " " + toy.getInfo() + " " + toy.getVersion());
        lookup("missing class", "Toy", toy);
        lookup("missing class via alias", "plaything", toy);
        lookup("wrong class", "Wrong", toy);
        lookup("algorithm the provider lacks", "MD5", toy);
        Provider.Service s = toy.getService("MessageDigest", "PLAYTHING");
        System.out.println("service: " + s.getType() + " " + s.getAlgorithm() + " " + s.getClassName() + " "
                + s.getAttribute("keysize") + " " + (s.getProvider() == toy));
        System.out.println("absent service: " + toy.getService("MessageDigest", "MD5"));

        int at = Security.addProvider(toy);
        System.out.println("added last: " + (at == Security.getProviders().length) + ", again: "
                + Security.addProvider(toy));
        lookup("installed toy by name", "Toy", "Toy");
        lookup("MD5 with toy installed", "MD5", null);
        Provider[] toys = Security.getProviders("MessageDigest.Toy");
        System.out.println("filter Toy: " + toys.length + " " + toys[0].getName());
        System.out.println("filter KeySize:100: " + Security.getProviders("MessageDigest.Toy KeySize:100").length);
        System.out.println("filter KeySize:256: " + Security.getProviders("MessageDigest.Toy KeySize:256"));
        System.out.println("filter absent: " + Security.getProviders("MessageDigest.Nothing"));
        try {
            Security.getProviders("NoDot");
            System.out.println("bad filter accepted");
        } catch (InvalidParameterException e) {
            System.out.println("bad filter: InvalidParameterException");
        }
        Set<String> digests = Security.getAlgorithms("messagedigest");
        System.out.println("digest algorithms include SHA-512, TOY: " + digests.contains("SHA-512") + " "
                + digests.contains("TOY") + ", alias absent: " + !digests.contains("PLAYTHING"));
        System.out.println("unknown service: " + Security.getAlgorithms("NoSuchEngine"));
        Security.removeProvider("Toy");
        System.out.println("after remove: " + Security.getProvider("Toy") + " " + (Security.getProviders().length == at - 1));
        Toy front = new Toy("Front");
        System.out.println("inserted at " + Security.insertProviderAt(front, 1) + ": "
                + Security.getProviders()[0].getName() + ", next " + Security.getProviders()[1].getName().equals(name));
        lookup("MD5 behind Front", "MD5", null);
        Security.removeProvider("Front");

        Security.setProperty("my.test.property", "value");
        System.out.println("property: " + Security.getProperty("my.test.property") + " "
                + Security.getProperty("no.such.property"));
    }
}
