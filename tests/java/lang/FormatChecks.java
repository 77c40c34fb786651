// Class files that break the format rules are refused when they are read, verified or not:
// malformed modified UTF-8 (a lead byte without its continuation bytes, a raw NUL, a four-byte
// form, a stray continuation byte), a field or method declared twice, malformed field and
// method descriptors, an array type of 256 dimensions, an interface listed twice; an interface
// as the superclass is an IncompatibleClassChangeError. The crafted classes come from
// fixtures/formats.jasm.
import java.net.URL;
import java.net.URLClassLoader;

public class FormatChecks {
    public static void main(String[] args) throws Exception {
        URL formats = new URL("file:" + System.getenv("QUIRN_TEST_BIN") + "/java_tests/lang-fixtures/formats/");
        String[] names = {"Good", "LeadWithoutContinuation", "ShortThreeByte", "RawNul", "FourByte",
            "StrayContinuation", "DuplicateField", "DuplicateMethod", "BadFieldDescriptor",
            "EmptyClassName", "DottedClassName", "TooManyDimensions", "BadMethodDescriptor",
            "InterfaceTwice", "InterfaceAsSuper"};
        for (int i = 0; i < names.length; i++) {
            // A loader of its own for each: a refused class is not asked for twice.
            ClassLoader loader = new URLClassLoader(new URL[] {formats});
            try {
                Class<?> c = Class.forName("fmt." + names[i], true, loader);
                Object text = c.getMethod("text").invoke(null);
                System.out.println(names[i] + ": loaded, text " + escaped((String) text));
            } catch (IncompatibleClassChangeError e) {
                System.out.println(names[i] + ": " + e.getClass().getName() + ": " + e.getMessage());
            } catch (LinkageError e) {
                System.out.println(names[i] + ": " + e.getClass().getName());
            }
        }
    }

    static String escaped(String text) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c >= 0x20 && c < 0x7F) {
                out.append(c);
            } else {
                String hex = Integer.toHexString(c);
                out.append("\\u").append("0000".substring(hex.length())).append(hex);
            }
        }
        return out.toString();
    }
}
