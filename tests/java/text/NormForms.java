import java.text.Normalizer;

/** Each normalization form over a table of strings, and isNormalized. */
public class NormForms {
    static final String[] INPUTS = {
        "", "plain ASCII", "\u00e9", "e\u0301", "\u00c5", "\u212b", "A\u030a", "\u1e9b\u0323",
        "q\u0307\u0323", "q\u0323\u0307", "\u1e0b\u0323", "d\u0323\u0307", "\u00f4\u0323", "o\u0323\u0302",
        "\ufb01", "\u2460", "\u00bd", "x\u00b2", "\u3300", "\uff76", "\uff76\uff9e", "\u01c4", "\u2126",
        "\u0344", "\u0958", "\u2adc", "\u1100\u1161", "\u1100\u1161\u11a8", "\ud55c\uad6d\uc5b4",
        "\uac00\u11a8", "\u1112\u1161\u11ab", "\u0041\u0308\u0304", "\u01de", "a\u0328\u0301",
        "\u0061\u05ae\u0300\u0315b", "\ud834\udd5e", "\ud834\udd57\ud834\udd65", "\uf900", "\u0390",
        "\u1f80", "\u03d3", "\u0626\u0654", "\u00e0\u0316", "a\u0316\u0300", "\u0300a",
        "\u00c7\u0301", "\u1e08", "\u017f\u0307", "\u1e9b", "\ufdfa", "\u2005", "\u00a0x",
    };

    static String hex(String s) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            if (i > 0) {
                b.append(' ');
            }
            b.append(String.format("%04X", (int) s.charAt(i)));
        }
        return "[" + b + "]";
    }

    public static void main(String[] args) {
        Normalizer.Form[] forms = Normalizer.Form.values();
        for (String in : INPUTS) {
            StringBuilder line = new StringBuilder(hex(in));
            for (Normalizer.Form f : forms) {
                String out = Normalizer.normalize(in, f);
                line.append(' ').append(f).append('=').append(hex(out));
                line.append(Normalizer.isNormalized(in, f) ? "+" : "-");
                // Every form is stable.
                if (!Normalizer.normalize(out, f).equals(out) || !Normalizer.isNormalized(out, f)) {
                    line.append("(unstable)");
                }
            }
            System.out.println(line);
        }
        // A CharSequence other than String, and the forms' names.
        StringBuilder sb = new StringBuilder("Cafe\u0301 \u00c5ngstr\u00f6m");
        System.out.println(hex(Normalizer.normalize(sb, Normalizer.Form.NFC)) + " "
                + Normalizer.isNormalized(sb, Normalizer.Form.NFD));
        System.out.println(Normalizer.Form.valueOf("NFKC").ordinal() + " " + forms.length);
        try {
            Normalizer.normalize(null, Normalizer.Form.NFC);
        } catch (NullPointerException e) {
            System.out.println("null text: NullPointerException");
        }
        try {
            Normalizer.isNormalized("a", null);
        } catch (NullPointerException e) {
            System.out.println("null form: NullPointerException");
        }
    }
}
