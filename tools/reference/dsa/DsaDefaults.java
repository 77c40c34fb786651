package norq.security.provider;

import java.math.BigInteger;
import java.security.SecureRandom;
import java.security.spec.DSAParameterSpec;

// Writes DSADefaults.java: the fixed DSA parameters of 512, 768 and 1024 bits, made by the
// provider's own FIPS 186-2 generator (compiled from classlib/src with the host's javac) from
// the host's SHA1PRNG seeded with a fixed text, so that a rerun gives the same numbers.
// Usage: tools/reference/dsa/make_defaults.sh
public class DsaDefaults {
    public static void main(String[] args) throws Exception {
        int[] sizes = {512, 768, 1024};
        StringBuilder out = new StringBuilder();
        out.append("/*\n * The fixed DSA domain parameters of the key pair generator, made once by its own FIPS 186-2\n"
                + " * generator (tools/reference/dsa/make_defaults.sh writes this file).\n */\n"
                + "package norq.security.provider;\n\nimport java.math.BigInteger;\n"
                + "import java.security.spec.DSAParameterSpec;\n\nfinal class DSADefaults {\n"
                + "    private DSADefaults() {\n    }\n\n"
                + "    /** The parameters with a p of the given size, or null when there are none. */\n"
                + "    static DSAParameterSpec get(int size) {\n        switch (size) {\n");
        for (int size : sizes) {
            out.append("            case " + size + ": return P" + size + ";\n");
        }
        out.append("            default: return null;\n        }\n    }\n");
        for (int size : sizes) {
            SecureRandom random = SecureRandom.getInstance("SHA1PRNG");
            random.setSeed(("norq DSA defaults " + size).getBytes("UTF-8"));
            DSAParameterSpec spec = DSAParameterGenerator.generate(size, random);
            out.append("\n    private static final DSAParameterSpec P" + size + " = new DSAParameterSpec(\n");
            out.append(hex(spec.getP()) + ",\n" + hex(spec.getQ()) + ",\n" + hex(spec.getG()) + ");\n");
        }
        out.append("}\n");
        System.out.print(out);
    }

    static String hex(BigInteger v) {
        String h = v.toString(16);
        StringBuilder b = new StringBuilder("        new BigInteger(");
        for (int i = 0; i < h.length(); i += 64) {
            b.append(i == 0 ? "" : "\n            + ").append('"').append(h, i, Math.min(h.length(), i + 64)).append('"');
        }
        return b.append(", 16)").toString();
    }
}
