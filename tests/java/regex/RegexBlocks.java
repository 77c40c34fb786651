// Unicode blocks in patterns (\p{InName}, \P{InName}, inside classes, every spelling of a block
// name that Character.UnicodeBlock.forName takes), unknown blocks as syntax errors, and the
// java.lang.Character properties and categories on supplementary code points. (Only blocks of
// Unicode 4.0 are named: later versions add blocks that older libraries reject.)
import java.util.regex.*;

public class RegexBlocks {
    static final String TEXT = "a\u00e9\u03b1\u03a9\u0416\u05d0\u4e00\uac00" + cp(0x1D7CE) + cp(0x10400) + cp(0x20000)
            + cp(0x1D173) + cp(0x1D6DB) + cp(0xE0041) + "7";

    static String cp(int c) {
        return new String(Character.toChars(c));
    }

    static void run(String regex) {
        Matcher m;
        try {
            m = Pattern.compile(regex).matcher(TEXT);
        } catch (PatternSyntaxException e) {
            System.out.println(regex + " ! " + e.getDescription() + " @" + e.getIndex());
            return;
        }
        StringBuilder out = new StringBuilder(regex).append(" :");
        while (m.find()) {
            out.append(' ').append(Integer.toHexString(m.group().codePointAt(0)));
            if (m.group().codePointCount(0, m.group().length()) > 1) {
                out.append("..").append(Integer.toHexString(m.group().codePointBefore(m.group().length())));
            }
        }
        System.out.println(out);
    }

    public static void main(String[] args) {
        String[] regexes = {
            // Blocks and the spellings of their names.
            "\\p{InGreek}", "\\p{InGreek and Coptic}", "\\p{InGreekandCoptic}", "\\p{Ingreek}", "\\p{InGREEK}",
            "\\p{InBasicLatin}", "\\p{InBASIC_LATIN}", "\\p{InBasic Latin}", "\\p{InLatin-1 Supplement}",
            "\\p{InLATIN_1_SUPPLEMENT}", "\\p{InCyrillic}+", "\\p{InHebrew}", "\\p{InCJKUnifiedIdeographs}",
            "\\p{InHangul Syllables}", "\\p{InMathematicalAlphanumericSymbols}", "\\p{InDeseret}",
            "\\p{InCJK_UNIFIED_IDEOGRAPHS_EXTENSION_B}", "\\p{InMusicalSymbols}", "\\p{InTags}",
            // Negated, in classes, intersected.
            "\\P{InBasicLatin}", "\\P{InBasicLatin}+", "[\\p{InGreek}\\p{InCyrillic}]+", "[^\\p{InBasicLatin}\\p{InGreek}]",
            "[\\p{L}&&\\p{InGreek}]", "[\\p{L}&&[^\\p{InGreek}]]", "[\\P{InGreek}&&\\p{InBasicLatin}]",
            // Unknown blocks and malformed names.
            "\\p{InNoSuchBlock}", "\\p{In}", "\\p{InGreek", "[\\p{InNoSuch}]", "\\P{InNoSuch}", "\\p{In Greek}",
            // Character properties and categories above the basic plane.
            "\\p{javaDigit}", "\\p{javaLetter}", "\\p{javaLetterOrDigit}", "\\p{javaUpperCase}", "\\p{javaLowerCase}",
            "\\p{javaJavaIdentifierStart}", "\\p{javaJavaIdentifierPart}", "\\p{javaUnicodeIdentifierPart}",
            "\\p{javaIdentifierIgnorable}", "\\p{javaMirrored}", "\\p{javaDefined}", "\\p{Nd}", "\\p{Lu}", "\\p{Lo}",
            "\\p{Cf}", "\\p{Sm}", "\\p{L}",
        };
        for (String regex : regexes) {
            run(regex);
        }
    }
}
