// Permission collections in serialized form: the bytes of Permissions objects holding one kind
// each (BasicPermission, PropertyPermission, FilePermission, SocketPermission, AllPermission,
// unresolved and plain permissions) and of the collections themselves, each read back; then a
// Permissions of every kind written by the host's java and one written by this VM, both read
// and asked the same questions. A Permissions of several kinds keys its table by Class, whose
// hash differs from run to run, so those two streams were made once ("dump" prints them).
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.FilePermission;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.net.SocketPermission;
import java.security.AllPermission;
import java.security.BasicPermission;
import java.security.Permission;
import java.security.PermissionCollection;
import java.security.Permissions;
import java.security.Policy;
import java.security.SecurityPermission;
import java.security.UnresolvedPermission;
import java.security.cert.Certificate;
import java.security.cert.CertificateFactory;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;
import java.util.PropertyPermission;

public class PermissionsSerial {
    /** A permission that makes no collection of its own: Permissions keeps it in a plain one. */
    public static final class Token extends Permission {
        private static final long serialVersionUID = 1L;

        public Token(String name) {
            super(name);
        }

        public boolean implies(Permission p) {
            return p instanceof Token && (getName().equals("*") || getName().equals(p.getName()));
        }

        public boolean equals(Object o) {
            return o instanceof Token && getName().equals(((Token) o).getName());
        }

        public int hashCode() {
            return getName().hashCode();
        }

        public String getActions() {
            return "";
        }
    }

    /** Named by unresolved permissions: one resolved before writing, one only after reading. */
    public static final class Later extends BasicPermission {
        private static final long serialVersionUID = 1L;

        public Later(String name) {
            super(name);
        }
    }

    public static final class Again extends BasicPermission {
        private static final long serialVersionUID = 1L;

        public Again(String name) {
            super(name);
        }
    }

    static byte[] write(Object value) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(value);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] bytes) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(bytes)).readObject();
    }

    static String hex(byte[] bytes) {
        StringBuilder text = new StringBuilder();
        for (byte b : bytes) {
            text.append(Character.forDigit((b >> 4) & 15, 16)).append(Character.forDigit(b & 15, 16));
        }
        return text.toString();
    }

    static byte[] unhex(String text) {
        byte[] bytes = new byte[text.length() / 2];
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = (byte) Integer.parseInt(text.substring(2 * i, 2 * i + 2), 16);
        }
        return bytes;
    }

    static List<String> list(PermissionCollection c) {
        List<String> names = new ArrayList<String>();
        for (Enumeration<Permission> e = c.elements(); e.hasMoreElements();) {
            names.add(e.nextElement().toString());
        }
        Collections.sort(names);
        return names;
    }

    static Permissions of(Permission... permissions) {
        Permissions all = new Permissions();
        for (Permission p : permissions) {
            all.add(p);
        }
        return all;
    }

    static Permissions mixed() {
        Permissions all = of(new RuntimePermission("getClassLoader"), new RuntimePermission("accessClassInPackage.*"),
                new SecurityPermission("getPolicy"), new PropertyPermission("java.*", "read"),
                new PropertyPermission("user.home", "read,write"), new FilePermission("/tmp/-", "read,write"),
                new FilePermission("/etc/hosts", "read"), new SocketPermission("127.0.0.1:1024-", "connect,accept"),
                new Token("alpha"), new UnresolvedPermission(Later.class.getName(), "later.*", null, null),
                new UnresolvedPermission(Again.class.getName(), "again.one", null, null),
                new UnresolvedPermission("com.example.Missing", "name", "act", null));
        all.implies(new Later("later.first")); // resolves the Later ones before writing
        return all;
    }

    static final Permission[] QUESTIONS = {
        new RuntimePermission("getClassLoader"), new RuntimePermission("accessClassInPackage.sun.misc"),
        new RuntimePermission("setIO"), new SecurityPermission("getPolicy"), new SecurityPermission("setPolicy"),
        new PropertyPermission("java.version", "read"), new PropertyPermission("java.version", "write"),
        new PropertyPermission("user.home", "write"), new PropertyPermission("user.dir", "read"),
        new FilePermission("/tmp/a/b", "write"), new FilePermission("/etc/hosts", "read"),
        new FilePermission("/etc/hosts", "write"), new SocketPermission("127.0.0.1:2000", "connect"),
        new SocketPermission("127.0.0.1:80", "connect"), new Token("alpha"), new Token("beta"),
        new Later("later.x"), new Later("other"), new Again("again.one"), new Again("again.two"),
        new AllPermission(),
    };

    static void ask(String what, Permissions permissions) {
        StringBuilder answers = new StringBuilder();
        for (Permission question : QUESTIONS) {
            answers.append(permissions.implies(question) ? '+' : '-');
        }
        System.out.println(what + ": " + answers + " read-only " + permissions.isReadOnly());
        System.out.println("  " + list(permissions));
    }

    // Written by the host's java and by this VM with "dump".
    static final String HOST_MIXED =
            "aced0005737200196a6176612e73656375726974792e5065726d697373696f6e73436d4b4dd2c80f500300024c000d61"
            + "6c6c5065726d697373696f6e7400244c6a6176612f73656375726974792f5065726d697373696f6e436f6c6c65637469"
            + "6f6e3b4c00057065726d737400154c6a6176612f7574696c2f486173687461626c653b787200226a6176612e73656375"
            + "726974792e5065726d697373696f6e436f6c6c656374696f6ea2a4dad66a1809290200015a0008726561644f6e6c7978"
            + "700070737200136a6176612e7574696c2e486173687461626c6513bb0f25214ae4b803000246000a6c6f616446616374"
            + "6f724900097468726573686f6c6478703f4000000000000c77080000001000000008767200196a6176612e6e65742e53"
            + "6f636b65745065726d697373696f6e9c0550349e5309420300014c0007616374696f6e737400124c6a6176612f6c616e"
            + "672f537472696e673b787200186a6176612e73656375726974792e5065726d697373696f6eb1c6e13f2857517e020001"
            + "4c00046e616d6571007e00087870737200236a6176612e6e65742e536f636b65745065726d697373696f6e436f6c6c65"
            + "6374696f6e26ae13457f91ba1a0300014c000b7065726d697373696f6e737400124c6a6176612f7574696c2f56656374"
            + "6f723b7871007e000300737200106a6176612e7574696c2e566563746f72d9977d5b803baf0103000349001163617061"
            + "63697479496e6372656d656e7449000c656c656d656e74436f756e745b000b656c656d656e74446174617400135b4c6a"
            + "6176612f6c616e672f4f626a6563743b78700000000000000001757200135b4c6a6176612e6c616e672e4f626a656374"
            + "3b90ce589f1073296c0200007870000000017371007e000774000f3132372e302e302e313a313032342d740016636f6e"
            + "6e6563742c6163636570742c7265736f6c7665787878767200226a6176612e73656375726974792e556e7265736f6c76"
            + "65645065726d697373696f6ebd14e8ffd81af4b20300034c0007616374696f6e7371007e00084c00046e616d6571007e"
            + "00084c00047479706571007e00087871007e00097372002c6a6176612e73656375726974792e556e7265736f6c766564"
            + "5065726d697373696f6e436f6c6c656374696f6e9c692ecd5984b3900300014c000b7065726d697373696f6e7371007e"
            + "00027871007e0003007371007e00053f40000000000004770800000006000000037400175065726d697373696f6e7353"
            + "657269616c244c617465727371007e000e00000000000000017571007e0011000000017371007e001671007e001b7074"
            + "00076c617465722e2a71007e001b77040000000078787400175065726d697373696f6e7353657269616c24416761696e"
            + "7371007e000e00000000000000017571007e0011000000017371007e001671007e002070740009616761696e2e6f6e65"
            + "71007e00207704000000007878740013636f6d2e6578616d706c652e4d697373696e677371007e000e00000000000000"
            + "017571007e0011000000017371007e001671007e00257400036163747400046e616d6571007e00257704000000007878"
            + "78787672001b6a6176612e6c616e672e52756e74696d655065726d697373696f6e66af2f85d3b9d84f0200007872001d"
            + "6a6176612e73656375726974792e42617369635065726d697373696f6e57250bdccf4ea67a0200007871007e00097372"
            + "00276a6176612e73656375726974792e42617369635065726d697373696f6e436f6c6c656374696f6e0a4287048dede3"
            + "c70300035a000b616c6c5f616c6c6f7765644c00097065726d436c6173737400114c6a6176612f6c616e672f436c6173"
            + "733b4c000b7065726d697373696f6e7371007e00027871007e0003000071007e002d7371007e00053f40000000000003"
            + "77080000000400000002740016616363657373436c617373496e5061636b6167652e2a7371007e002b71007e00327400"
            + "0e676574436c6173734c6f616465727371007e002b71007e003478787672001c6a6176612e7574696c2e50726f706572"
            + "74795065726d697373696f6e0c49b5eba24d7ec30300014c0007616374696f6e7371007e00087871007e002c73720026"
            + "6a6176612e7574696c2e50726f70657274795065726d697373696f6e436f6c6c656374696f6e615b395a4e354ae70300"
            + "025a000b616c6c5f616c6c6f7765644c000b7065726d697373696f6e7371007e00027871007e000300007371007e0005"
            + "3f4000000000000377080000000400000002740009757365722e686f6d657371007e003671007e003b74000a72656164"
            + "2c7772697465787400066a6176612e2a7371007e003671007e003e74000472656164787878767200175065726d697373"
            + "696f6e7353657269616c244c6174657200000000000000010200007871007e002c7371007e002e000071007e00427371"
            + "007e00053f400000000000017708000000020000000171007e001f7371007e004171007e001f7878767200206a617661"
            + "2e73656375726974792e53656375726974795065726d697373696f6e48aa663eb1871d260200007871007e002c737100"
            + "7e002e000071007e00477371007e00053f4000000000000177080000000200000001740009676574506f6c6963797371"
            + "007e004671007e004a7878767200166a6176612e696f2e46696c655065726d697373696f6e6e0f9f93f4c0a9bb030001"
            + "4c0007616374696f6e7371007e00087871007e0009737200206a6176612e696f2e46696c655065726d697373696f6e43"
            + "6f6c6c656374696f6e1e92797dd48e55a90300014c000b7065726d697373696f6e7371007e000c7871007e0003007371"
            + "007e000e00000000000000027571007e0011000000027371007e004c7400062f746d702f2d74000a726561642c777269"
            + "7465787371007e004c74000a2f6574632f686f73747374000472656164787878767200175065726d697373696f6e7353"
            + "657269616c24546f6b656e00000000000000010200007871007e00097372001d6a6176612e73656375726974792e5065"
            + "726d697373696f6e73486173688a2665b4a63d5d400300014c00057065726d7371007e00027871007e0003007371007e"
            + "00053f40000000000001770800000002000000017371007e0058740005616c70686171007e005d78787878";
    static final String VM_MIXED =
            "aced0005737200196a6176612e73656375726974792e5065726d697373696f6e73436d4b4dd2c80f500300024c000d61"
            + "6c6c5065726d697373696f6e7400244c6a6176612f73656375726974792f5065726d697373696f6e436f6c6c65637469"
            + "6f6e3b4c00057065726d737400154c6a6176612f7574696c2f486173687461626c653b787200226a6176612e73656375"
            + "726974792e5065726d697373696f6e436f6c6c656374696f6ea2a4dad66a1809290200015a0008726561644f6e6c7978"
            + "700070737200136a6176612e7574696c2e486173687461626c6513bb0f25214ae4b803000246000a6c6f616446616374"
            + "6f724900097468726573686f6c6478703f4000000000000c77080000001000000008767200175065726d697373696f6e"
            + "7353657269616c24546f6b656e0000000000000001020000787200186a6176612e73656375726974792e5065726d6973"
            + "73696f6eb1c6e13f2857517e0200014c00046e616d657400124c6a6176612f6c616e672f537472696e673b7870737200"
            + "1d6a6176612e73656375726974792e5065726d697373696f6e73486173688a2665b4a63d5d400300014c00057065726d"
            + "7371007e00027871007e0003007371007e00053f40000000000001770800000002000000017371007e0007740005616c"
            + "70686171007e000e7878767200206a6176612e73656375726974792e53656375726974795065726d697373696f6e48aa"
            + "663eb1871d260200007872001d6a6176612e73656375726974792e42617369635065726d697373696f6e57250bdccf4e"
            + "a67a0200007871007e0008737200276a6176612e73656375726974792e42617369635065726d697373696f6e436f6c6c"
            + "656374696f6e0a4287048dede3c70300035a000b616c6c5f616c6c6f7765644c00097065726d436c6173737400114c6a"
            + "6176612f6c616e672f436c6173733b4c000b7065726d697373696f6e7371007e00027871007e0003000071007e001273"
            + "71007e00053f4000000000000177080000000200000001740009676574506f6c6963797371007e001071007e00177878"
            + "767200196a6176612e6e65742e536f636b65745065726d697373696f6e9c0550349e5309420300014c0007616374696f"
            + "6e7371007e00097871007e0008737200236a6176612e6e65742e536f636b65745065726d697373696f6e436f6c6c6563"
            + "74696f6e26ae13457f91ba1a0300014c000b7065726d697373696f6e737400124c6a6176612f7574696c2f566563746f"
            + "723b7871007e000300737200106a6176612e7574696c2e566563746f72d9977d5b803baf010300034900116361706163"
            + "697479496e6372656d656e7449000c656c656d656e74436f756e745b000b656c656d656e74446174617400135b4c6a61"
            + "76612f6c616e672f4f626a6563743b78700000000000000001757200135b4c6a6176612e6c616e672e4f626a6563743b"
            + "90ce589f1073296c0200007870000000017371007e001974000f3132372e302e302e313a313032342d740016636f6e6e"
            + "6563742c6163636570742c7265736f6c7665787878767200226a6176612e73656375726974792e556e7265736f6c7665"
            + "645065726d697373696f6ebd14e8ffd81af4b20300034c0007616374696f6e7371007e00094c00046e616d6571007e00"
            + "094c00047479706571007e00097871007e00087372002c6a6176612e73656375726974792e556e7265736f6c76656450"
            + "65726d697373696f6e436f6c6c656374696f6e9c692ecd5984b3900300014c000b7065726d697373696f6e7371007e00"
            + "027871007e0003007371007e00053f40000000000004770800000006000000037400175065726d697373696f6e735365"
            + "7269616c244c617465727371007e001e00000000000000017571007e0021000000017371007e002671007e002b707400"
            + "076c617465722e2a71007e002b77040000000078787400175065726d697373696f6e7353657269616c24416761696e73"
            + "71007e001e00000000000000017571007e0021000000017371007e002671007e003070740009616761696e2e6f6e6571"
            + "007e00307704000000007878740013636f6d2e6578616d706c652e4d697373696e677371007e001e0000000000000001"
            + "7571007e0021000000017371007e002671007e00357400036163747400046e616d6571007e0035770400000000787878"
            + "787672001c6a6176612e7574696c2e50726f70657274795065726d697373696f6e0c49b5eba24d7ec30300014c000761"
            + "6374696f6e7371007e00097871007e0011737200266a6176612e7574696c2e50726f70657274795065726d697373696f"
            + "6e436f6c6c656374696f6e615b395a4e354ae70300025a000b616c6c5f616c6c6f7765644c000b7065726d697373696f"
            + "6e7371007e00027871007e000300007371007e00053f40000000000003770800000004000000027400066a6176612e2a"
            + "7371007e003b71007e00407400047265616478740009757365722e686f6d657371007e003b71007e004374000a726561"
            + "642c77726974657878787672001b6a6176612e6c616e672e52756e74696d655065726d697373696f6e66af2f85d3b9d8"
            + "4f0200007871007e00117371007e0013000071007e00477371007e00053f400000000000037708000000040000000274"
            + "0016616363657373436c617373496e5061636b6167652e2a7371007e004671007e004a74000e676574436c6173734c6f"
            + "616465727371007e004671007e004c7878767200175065726d697373696f6e7353657269616c244c6174657200000000"
            + "000000010200007871007e00117371007e0013000071007e004f7371007e00053f400000000000017708000000020000"
            + "000171007e002f7371007e004e71007e002f7878767200166a6176612e696f2e46696c655065726d697373696f6e6e0f"
            + "9f93f4c0a9bb0300014c0007616374696f6e7371007e00097871007e0008737200206a6176612e696f2e46696c655065"
            + "726d697373696f6e436f6c6c656374696f6e1e92797dd48e55a90300014c000b7065726d697373696f6e7371007e001c"
            + "7871007e0003007371007e001e00000000000000027571007e0021000000027371007e00537400062f746d702f2d7400"
            + "0a726561642c7772697465787371007e005374000a2f6574632f686f737473740004726561647878787878";

    public static void main(String[] args) throws Exception {
        if (args.length > 0 && args[0].equals("dump")) {
            System.out.println(hex(write(mixed())));
            return;
        }
        Permissions readOnly = of(new RuntimePermission("setIO"));
        readOnly.setReadOnly();
        Object[] table = {
            of(new RuntimePermission("getClassLoader"), new RuntimePermission("accessClassInPackage.*"),
                    new RuntimePermission("queuePrintJob")),
            // names in distinct buckets: the host rewrites its table in another order where they share one
            of(new PropertyPermission("*", "read"), new PropertyPermission("line.separator", "read"),
                    new PropertyPermission("file.separator", "read,write"),
                    new PropertyPermission("line.separator", "write")),
            of(new FilePermission("/tmp/-", "read,write")),
            of(new SocketPermission("127.0.0.1:1024-", "connect,accept")),
            of(new AllPermission(), new AllPermission("x", "y")),
            of(new UnresolvedPermission("com.example.Missing", "name", "act", null),
                    new UnresolvedPermission("com.example.Missing", "other", null, null),
                    new UnresolvedPermission("com.example.Absent", null, null, null)),
            of(new Token("alpha"), new Token("beta")),
            new Permissions(),
            readOnly,
            new SecurityPermission("x").newPermissionCollection(),
            Policy.UNSUPPORTED_EMPTY_COLLECTION,
        };
        for (Object value : table) {
            PermissionCollection collection = (PermissionCollection) value;
            byte[] bytes = write(collection);
            PermissionCollection back = (PermissionCollection) read(bytes);
            System.out.println(back.getClass().getName() + " " + list(back) + " read-only " + back.isReadOnly());
            System.out.println("  " + hex(bytes));
            System.out.println("  again the same bytes " + hex(write(back)).equals(hex(bytes)));
        }

        // signer certificates follow the fields: the stream is compared by its hash, too long to print
        // of a chain given (leaf, its issuer) only the leaf is kept as a signer; the CA, self-signed,
        // signs on its own after it
        CertificateFactory x509 = CertificateFactory.getInstance("X.509");
        Certificate leaf = x509.generateCertificate(new FileInputStream("certs/pkix/leaf.pem"));
        Certificate inter = x509.generateCertificate(new FileInputStream("certs/pkix/inter.pem"));
        Certificate signer = x509.generateCertificate(new FileInputStream("certs/rsa-ca.der"));
        UnresolvedPermission signed = new UnresolvedPermission("com.example.Signed", "n", "a",
                new Certificate[] {leaf, inter, signer});
        byte[] signedBytes = write(signed);
        UnresolvedPermission signedBack = (UnresolvedPermission) read(signedBytes);
        System.out.println("signed: " + signedBytes.length + " bytes, hash " + Arrays.hashCode(signedBytes) + ", read "
                + signedBack + " equal " + signedBack.equals(signed) + " certificates "
                + signedBack.getUnresolvedCerts().length + " same " + signedBack.getUnresolvedCerts()[0].equals(leaf)
                + " " + signedBack.getUnresolvedCerts()[signedBack.getUnresolvedCerts().length - 1].equals(signer));

        ask("mixed", mixed());
        ask("mixed, read back here", (Permissions) read(write(mixed())));
        ask("mixed, written by the host", (Permissions) read(unhex(HOST_MIXED)));
        ask("mixed, written by the VM", (Permissions) read(unhex(VM_MIXED)));
        Permissions all = (Permissions) read(write(of(new AllPermission(), new Token("alpha"))));
        ask("with AllPermission", all);
        all.add(new Token("more"));
        System.out.println("added after reading: " + list(all).size());
    }
}
