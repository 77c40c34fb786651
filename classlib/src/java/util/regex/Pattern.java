/*
 * A compiled regular expression. The text is parsed into a tree of terms, then built into a
 * graph of nodes, each of which knows the node after it; matching walks the graph by
 * backtracking (a node succeeds only if the rest of the graph does). Capture positions and
 * loop counters live in the Matcher, and every node that changes them restores them when the
 * rest fails. Text is matched by code point: a surrogate pair is one character.
 *
 * The parser's cursor works on the pattern's code points followed by two zeros; an error
 * names the index just before the cursor, which is where the parser stood when it saw the fault.
 */
package java.util.regex;

public final class Pattern implements java.io.Serializable {
    private static final long serialVersionUID = 5073258162644648461L;

    public static final int UNIX_LINES = 0x01;
    public static final int CASE_INSENSITIVE = 0x02;
    public static final int COMMENTS = 0x04;
    public static final int MULTILINE = 0x08;
    public static final int LITERAL = 0x10;
    public static final int DOTALL = 0x20;
    public static final int UNICODE_CASE = 0x40;
    public static final int CANON_EQ = 0x80;

    /** The serialized form: the text and the flags; the rest is compiled again when read. */
    private String pattern;
    private int flags;

    transient Node root;       // graph of a match attempt at one position
    transient int groupCount;  // capturing groups
    transient int loopCount;   // loops that keep a count in the Matcher
    transient int firstChar;   // a char every match starts with (a literal), -1 when none is known

    private Pattern(String regex, int flags) {
        this.pattern = regex;
        this.flags = flags;
        compile();
    }

    private void compile() {
        Parser parser = new Parser(pattern, flags);
        Term term = parser.parseAll();
        groupCount = parser.groups;
        Builder builder = new Builder();
        root = builder.build(term, new Accept());
        loopCount = builder.loops;
        firstChar = -1;
        if (root instanceof CharNode && ((CharNode) root).set instanceof Single) {
            int c = ((Single) ((CharNode) root).set).c;
            if (c < 0xD800 || (c > 0xDFFF && c < 0x10000)) {
                firstChar = c;
            }
        }
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        compile();
    }

    public static Pattern compile(String regex) {
        return new Pattern(regex, 0);
    }

    public static Pattern compile(String regex, int flags) {
        return new Pattern(regex, flags);
    }

    public String pattern() {
        return pattern;
    }

    public String toString() {
        return pattern;
    }

    public int flags() {
        return flags;
    }

    public Matcher matcher(CharSequence input) {
        return new Matcher(this, input);
    }

    public static boolean matches(String regex, CharSequence input) {
        return compile(regex).matcher(input).matches();
    }

    /** The text as a pattern that matches it literally. */
    public static String quote(String s) {
        if (s.indexOf("\\E") < 0) {
            return "\\Q" + s + "\\E";
        }
        StringBuilder out = new StringBuilder("\\Q");
        int start = 0;
        int at;
        while ((at = s.indexOf("\\E", start)) >= 0) {
            out.append(s, start, at).append("\\E\\\\E\\Q");
            start = at + 2;
        }
        return out.append(s, start, s.length()).append("\\E").toString();
    }

    public String[] split(CharSequence input) {
        return split(input, 0);
    }

    /**
     * The pieces between matches. A limit above zero caps the count (the last piece holds the
     * rest); zero drops trailing empty pieces. As in Java 6, a match at index 0 leaves an empty
     * first piece, whatever its width.
     */
    public String[] split(CharSequence input, int limit) {
        Matcher m = matcher(input);
        String text = input.toString();
        java.util.ArrayList<String> pieces = new java.util.ArrayList<String>();
        int index = 0;
        boolean limited = limit > 0;
        while (m.find()) {
            if (limited && pieces.size() >= limit - 1) {
                break;
            }
            pieces.add(text.substring(index, m.start()));
            index = m.end();
        }
        if (index == 0) {
            return new String[] {text};
        }
        pieces.add(text.substring(index));
        int size = pieces.size();
        if (limit == 0) {
            while (size > 0 && pieces.get(size - 1).length() == 0) {
                size--;
            }
        }
        return pieces.subList(0, size).toArray(new String[size]);
    }

    // ---- the parse tree ----

    static final int T_SEQ = 0;
    static final int T_ALT = 1;
    static final int T_CHAR = 2;
    static final int T_GROUP = 3;
    static final int T_LOOP = 4;
    static final int T_ASSERT = 5;
    static final int T_BACKREF = 6;
    static final int T_LOOK = 7;
    static final int T_BEHIND = 8;

    static final int A_BEGIN_LINE = 0;   // ^ with MULTILINE
    static final int A_BEGIN_INPUT = 1;  // ^ and \A
    static final int A_END_LINE = 2;     // $ with MULTILINE
    static final int A_END_INPUT = 3;    // $ and \Z: the end, or before a final line terminator
    static final int A_END_ABSOLUTE = 4; // \z
    static final int A_WORD = 5;
    static final int A_NOT_WORD = 6;
    static final int A_LAST_MATCH = 7;   // \G

    static final class Term {
        final int kind;
        Term[] parts = new Term[0];
        int count;
        CharSet set;
        int number;       // group number (-1 for none), assertion kind, back reference
        int min;
        int max;
        int mode;         // loops: 0 greedy, 1 reluctant, 2 possessive; look-around: 1 negative
        int flags;        // the flags in force where the term was read

        Term(int kind) {
            this.kind = kind;
        }

        void add(Term t) {
            if (count == parts.length) {
                Term[] larger = new Term[count * 2 + 4];
                System.arraycopy(parts, 0, larger, 0, count);
                parts = larger;
            }
            parts[count++] = t;
        }

        /** The fewest chars the term matches. */
        int minLength() {
            switch (kind) {
                case T_SEQ: {
                    int sum = 0;
                    for (int i = 0; i < count; i++) {
                        sum += parts[i].minLength();
                    }
                    return sum;
                }
                case T_ALT: {
                    int least = Integer.MAX_VALUE;
                    for (int i = 0; i < count; i++) {
                        least = Math.min(least, parts[i].minLength());
                    }
                    return count == 0 ? 0 : least;
                }
                case T_CHAR:
                    return set.minChars();
                case T_GROUP:
                    return parts[0].minLength();
                case T_LOOP:
                    return (int) Math.min(Integer.MAX_VALUE, (long) min * parts[0].minLength());
                default:
                    return 0;
            }
        }

        /** The most chars the term matches, -1 when unbounded. */
        int maxLength() {
            switch (kind) {
                case T_SEQ: {
                    long sum = 0;
                    for (int i = 0; i < count; i++) {
                        int n = parts[i].maxLength();
                        if (n < 0) {
                            return -1;
                        }
                        sum += n;
                    }
                    return sum > Integer.MAX_VALUE ? -1 : (int) sum;
                }
                case T_ALT: {
                    int most = 0;
                    for (int i = 0; i < count; i++) {
                        int n = parts[i].maxLength();
                        if (n < 0) {
                            return -1;
                        }
                        most = Math.max(most, n);
                    }
                    return most;
                }
                case T_CHAR:
                    return set.maxChars();
                case T_GROUP:
                    return parts[0].maxLength();
                case T_LOOP: {
                    int n = parts[0].maxLength();
                    if (n < 0 || (max == Integer.MAX_VALUE && n > 0)) {
                        return -1;
                    }
                    long total = (long) max * n;
                    return total > Integer.MAX_VALUE ? -1 : (int) total;
                }
                case T_BACKREF:
                    return -1;
                default:
                    return 0;
            }
        }
    }

    // ---- character sets (of code points) ----

    abstract static class CharSet {
        abstract boolean has(int c);

        /** Chars a member takes in the text: 1, 2 for supplementary code points, or either. */
        int minChars() {
            return 1;
        }

        int maxChars() {
            return 2;
        }
    }

    static final class Single extends CharSet {
        final int c;

        Single(int c) {
            this.c = c;
        }

        boolean has(int ch) {
            return ch == c;
        }

        int minChars() {
            return Character.charCount(c);
        }

        int maxChars() {
            return Character.charCount(c);
        }
    }

    static final class Range extends CharSet {
        final int low;
        final int high;

        Range(int low, int high) {
            this.low = low;
            this.high = high;
        }

        boolean has(int ch) {
            return ch >= low && ch <= high;
        }
    }

    static final class Union extends CharSet {
        CharSet[] members = new CharSet[4];
        int count;

        void add(CharSet s) {
            if (count == members.length) {
                CharSet[] larger = new CharSet[count * 2];
                System.arraycopy(members, 0, larger, 0, count);
                members = larger;
            }
            members[count++] = s;
        }

        boolean has(int ch) {
            for (int i = 0; i < count; i++) {
                if (members[i].has(ch)) {
                    return true;
                }
            }
            return false;
        }
    }

    static final class Both extends CharSet {
        final CharSet a;
        final CharSet b;

        Both(CharSet a, CharSet b) {
            this.a = a;
            this.b = b;
        }

        boolean has(int ch) {
            return a.has(ch) && b.has(ch);
        }
    }

    static final class Not extends CharSet {
        final CharSet inner;

        Not(CharSet inner) {
            this.inner = inner;
        }

        boolean has(int ch) {
            return !inner.has(ch);
        }
    }

    static boolean asciiLetter(int c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    static int asciiLower(int c) {
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    }

    static int asciiUpper(int c) {
        return c >= 'a' && c <= 'z' ? c - 32 : c;
    }

    /**
     * A char or range matched without regard to case: for ASCII letters only, or with Unicode
     * case for every char whose upper or lower case form is in the set.
     */
    static final class AnyCase extends CharSet {
        final CharSet inner;
        final boolean unicode;

        AnyCase(CharSet inner, boolean unicode) {
            this.inner = inner;
            this.unicode = unicode;
        }

        boolean has(int ch) {
            if (inner.has(ch)) {
                return true;
            }
            if (unicode) {
                int upper = Character.toUpperCase(ch);
                return inner.has(upper) || inner.has(Character.toLowerCase(ch))
                        || inner.has(Character.toLowerCase(upper));
            }
            return ch < 0x80 && asciiLetter(ch) && (inner.has(asciiLower(ch)) || inner.has(asciiUpper(ch)));
        }

        int minChars() {
            return inner.minChars();
        }

        int maxChars() {
            return inner.maxChars();
        }
    }

    static final int P_DIGIT = 0;
    static final int P_WORD = 1;
    static final int P_SPACE = 2;
    static final int P_DOT = 3;
    static final int P_DOT_ALL = 4;
    static final int P_DOT_UNIX = 5;
    static final int P_LOWER = 6;
    static final int P_UPPER = 7;
    static final int P_ALPHA = 8;
    static final int P_ALNUM = 9;
    static final int P_PUNCT = 10;
    static final int P_XDIGIT = 11;
    static final int P_ASCII = 12;
    static final int P_GRAPH = 13;
    static final int P_PRINT = 14;
    static final int P_BLANK = 15;
    static final int P_CNTRL = 16;
    static final int P_ALL = 17;
    static final int P_LATIN1 = 18;
    static final int P_JAVA_LOWER = 19;
    static final int P_JAVA_UPPER = 20;
    static final int P_JAVA_TITLE = 21;
    static final int P_JAVA_DIGIT = 22;
    static final int P_JAVA_DEFINED = 23;
    static final int P_JAVA_LETTER = 24;
    static final int P_JAVA_LETTER_OR_DIGIT = 25;
    static final int P_JAVA_ID_START = 26;
    static final int P_JAVA_ID_PART = 27;
    static final int P_UNICODE_ID_START = 28;
    static final int P_UNICODE_ID_PART = 29;
    static final int P_ID_IGNORABLE = 30;
    static final int P_SPACE_CHAR = 31;
    static final int P_WHITESPACE = 32;
    static final int P_ISO_CONTROL = 33;
    static final int P_MIRRORED = 34;

    /** The POSIX and java.lang.Character properties \p{...} names, in the order of the P_ codes from P_LOWER. */
    static final String[] PROPERTY_NAMES = {"Lower", "Upper", "Alpha", "Alnum", "Punct", "XDigit", "ASCII", "Graph",
        "Print", "Blank", "Cntrl", "all", "L1", "javaLowerCase", "javaUpperCase", "javaTitleCase", "javaDigit",
        "javaDefined", "javaLetter", "javaLetterOrDigit", "javaJavaIdentifierStart", "javaJavaIdentifierPart",
        "javaUnicodeIdentifierStart", "javaUnicodeIdentifierPart", "javaIdentifierIgnorable", "javaSpaceChar",
        "javaWhitespace", "javaISOControl", "javaMirrored"};

    static final class Predefined extends CharSet {
        final int type;

        Predefined(int type) {
            this.type = type;
        }

        int maxChars() {
            return type <= P_DOT_UNIX || (type >= P_LOWER && type <= P_CNTRL) || type == P_LATIN1 ? 1 : 2;
        }

        boolean has(int c) {
            switch (type) {
                case P_DIGIT:
                    return c >= '0' && c <= '9';
                case P_WORD:
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
                case P_SPACE:
                    return c == ' ' || c == '\t' || c == '\n' || c == 0x0B || c == '\f' || c == '\r';
                case P_DOT:
                    return c != '\n' && c != '\r' && c != 0x85 && c != 0x2028 && c != 0x2029;
                case P_DOT_UNIX:
                    return c != '\n';
                case P_DOT_ALL:
                case P_ALL:
                    return true;
                case P_LOWER:
                    return c >= 'a' && c <= 'z';
                case P_UPPER:
                    return c >= 'A' && c <= 'Z';
                case P_ALPHA:
                    return asciiLetter(c);
                case P_ALNUM:
                    return asciiLetter(c) || (c >= '0' && c <= '9');
                case P_PUNCT:
                    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60)
                            || (c >= 0x7B && c <= 0x7E);
                case P_XDIGIT:
                    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
                case P_ASCII:
                    return c < 0x80;
                case P_GRAPH:
                    return c > 0x20 && c < 0x7F;
                case P_PRINT:
                    return c >= 0x20 && c < 0x7F;
                case P_BLANK:
                    return c == ' ' || c == '\t';
                case P_CNTRL:
                    return c < 0x20 || c == 0x7F;
                case P_LATIN1:
                    return c <= 0xFF;
                case P_JAVA_LOWER:
                    return Character.isLowerCase(c);
                case P_JAVA_UPPER:
                    return Character.isUpperCase(c);
                case P_JAVA_TITLE:
                    return Character.isTitleCase(c);
                case P_JAVA_DIGIT:
                    return Character.isDigit(c);
                case P_JAVA_DEFINED:
                    return Character.isDefined(c);
                case P_JAVA_LETTER:
                    return Character.isLetter(c);
                case P_JAVA_LETTER_OR_DIGIT:
                    return Character.isLetterOrDigit(c);
                case P_JAVA_ID_START:
                    return Character.isJavaIdentifierStart(c);
                case P_JAVA_ID_PART:
                    return Character.isJavaIdentifierPart(c);
                case P_UNICODE_ID_START:
                    return Character.isUnicodeIdentifierStart(c);
                case P_UNICODE_ID_PART:
                    return Character.isUnicodeIdentifierPart(c);
                case P_ID_IGNORABLE:
                    return Character.isIdentifierIgnorable(c);
                case P_SPACE_CHAR:
                    return Character.isSpaceChar(c);
                case P_WHITESPACE:
                    return Character.isWhitespace(c);
                case P_ISO_CONTROL:
                    return Character.isISOControl(c);
                case P_MIRRORED:
                    return Character.isMirrored(c);
                default:
                    return false;
            }
        }
    }

    /** General categories: a bit per java.lang.Character type value. */
    static final class Category extends CharSet {
        final int mask;

        Category(int mask) {
            this.mask = mask;
        }

        boolean has(int c) {
            return (mask & (1 << Character.getType(c))) != 0;
        }
    }

    /** A Unicode block, \\p{InName}: a name Character.UnicodeBlock.forName knows. */
    static final class Block extends CharSet {
        final Character.UnicodeBlock block;

        Block(Character.UnicodeBlock block) {
            this.block = block;
        }

        boolean has(int c) {
            return Character.UnicodeBlock.of(c) == block;
        }
    }

    static final String[] CATEGORY_NAMES = {"Cn", "Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Me", "Mc", "Nd", "Nl", "No",
        "Zs", "Zl", "Zp", "Cc", "Cf", null, "Co", "Cs", "Pd", "Ps", "Pe", "Pc", "Po", "Sm", "Sc", "Sk", "So", "Pi",
        "Pf"};

    /** The mask of a category name (one or two letters, or LC, LD), 0 when it is none. */
    static int categoryMask(String name) {
        for (int i = 0; i < CATEGORY_NAMES.length; i++) {
            if (name.equals(CATEGORY_NAMES[i])) {
                return 1 << i;
            }
        }
        if (name.equals("LC")) {
            return (1 << Character.UPPERCASE_LETTER) | (1 << Character.LOWERCASE_LETTER)
                    | (1 << Character.TITLECASE_LETTER);
        }
        if (name.equals("LD")) {
            return categoryMask("L") | (1 << Character.DECIMAL_DIGIT_NUMBER);
        }
        if (name.length() == 1) {
            int mask = 0;
            for (int i = 0; i < CATEGORY_NAMES.length; i++) {
                if (CATEGORY_NAMES[i] != null && CATEGORY_NAMES[i].charAt(0) == name.charAt(0)) {
                    mask |= 1 << i;
                }
            }
            return mask;
        }
        return 0;
    }

    // ---- the parser ----

    static final class Parser {
        final String regex;
        int[] temp;      // code points, then two zeros
        int length;      // code points before the zeros
        int cursor;
        int flags;
        int groups;

        Parser(String regex, int flags) {
            this.regex = regex;
            this.flags = flags;
            int n = regex.codePointCount(0, regex.length());
            temp = new int[n + 2];
            int at = 0;
            for (int i = 0; i < regex.length(); i += Character.charCount(temp[at++])) {
                temp[at] = regex.codePointAt(i);
            }
            length = n;
        }

        PatternSyntaxException error(String description) {
            return new PatternSyntaxException(description, regex, cursor - 1);
        }

        boolean has(int flag) {
            return (flags & flag) != 0;
        }

        /** The next code point, past blanks and comments in comments mode. */
        int peek() {
            if (has(COMMENTS)) {
                skipBlanks();
            }
            return temp[cursor];
        }

        int read() {
            int ch = peek();
            cursor++;
            return ch;
        }

        /** The next code point as it stands, comments mode or not. */
        int readRaw() {
            return temp[cursor++];
        }

        boolean atEnd() {
            return cursor >= length;
        }

        private boolean lineEnd(int c) {
            return has(UNIX_LINES) ? c == '\n' : c == '\n' || c == '\r' || c == 0x85 || (c | 1) == 0x2029;
        }

        private void skipBlanks() {
            for (;;) {
                int c = temp[cursor];
                if (c == ' ' || c == '\t' || c == '\n' || c == 0x0B || c == '\f' || c == '\r') {
                    cursor++;
                } else if (c == '#' && cursor < length) {
                    while (cursor < length && !lineEnd(temp[cursor])) {
                        cursor++;
                    }
                    if (cursor < length) {
                        cursor++;
                    }
                } else {
                    return;
                }
            }
        }

        /** \Q...\E written out as escaped chars, so that a quantifier after it takes its last char. */
        void removeQuoting() {
            int at = 0;
            while (at < length - 1 && !(temp[at] == '\\' && temp[at + 1] == 'Q')) {
                at += temp[at] == '\\' ? 2 : 1;
            }
            if (at >= length - 1) {
                return;
            }
            int[] out = new int[length * 3 + 2];
            System.arraycopy(temp, 0, out, 0, at);
            int o = at;
            int i = at;
            boolean quoting = false;
            boolean escaped = false;
            while (i < length) {
                int c = temp[i++];
                if (quoting) {
                    if (c == '\\' && i < length && temp[i] == 'E') {
                        i++;
                        quoting = false;
                    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
                        out[o++] = c;
                    } else {
                        out[o++] = '\\';
                        out[o++] = c;
                    }
                } else if (escaped) {
                    out[o++] = c;
                    escaped = false;
                } else if (c == '\\') {
                    if (i < length && temp[i] == 'Q') {
                        i++;
                        quoting = true;
                    } else {
                        out[o++] = c;
                        escaped = true;
                    }
                } else {
                    out[o++] = c;
                }
            }
            temp = new int[o + 2];
            System.arraycopy(out, 0, temp, 0, o);
            length = o;
        }

        Term parseAll() {
            if (has(LITERAL)) {
                Term seq = new Term(T_SEQ);
                for (int i = 0; i < length; i++) {
                    seq.add(charTerm(new Single(temp[i])));
                }
                return seq;
            }
            removeQuoting();
            Term t = expression();
            if (cursor != length) {
                if (peek() == ')') {
                    throw error("Unmatched closing ')'");
                }
                throw error("Unexpected internal error");
            }
            return t;
        }

        Term expression() {
            Term first = sequence();
            if (peek() != '|') {
                return first;
            }
            Term alt = new Term(T_ALT);
            alt.add(first);
            while (peek() == '|') {
                cursor++;
                alt.add(sequence());
            }
            return alt;
        }

        Term sequence() {
            Term seq = new Term(T_SEQ);
            for (;;) {
                int ch = peek();
                Term atom;
                switch (ch) {
                    case '(':
                        atom = group();
                        if (atom == null) {
                            continue;  // flags only
                        }
                        break;
                    case '[':
                        cursor++;
                        atom = plainTerm(charClass());
                        break;
                    case '\\':
                        atom = escapeTerm();
                        break;
                    case '^': {
                        cursor++;
                        atom = assertion(has(MULTILINE) ? A_BEGIN_LINE : A_BEGIN_INPUT);
                        break;
                    }
                    case '$': {
                        cursor++;
                        atom = assertion(has(MULTILINE) ? A_END_LINE : A_END_INPUT);
                        break;
                    }
                    case '.':
                        cursor++;
                        atom = plainTerm(new Predefined(has(DOTALL) ? P_DOT_ALL : has(UNIX_LINES) ? P_DOT_UNIX : P_DOT));
                        break;
                    case '|':
                    case ')':
                        return seq;
                    case '*':
                    case '+':
                    case '?':
                        cursor++;
                        throw error("Dangling meta character '" + (char) ch + "'");
                    case '{': {
                        int at = cursor;
                        cursor = at + 2;
                        throw error("Illegal repetition");
                    }
                    case 0:
                        if (atEnd()) {
                            return seq;
                        }
                        cursor++;
                        atom = charTerm(new Single(0));
                        break;
                    default:
                        cursor++;
                        atom = charTerm(new Single(ch));
                        break;
                }
                seq.add(closure(atom));
            }
        }

        Term assertion(int kind) {
            Term t = new Term(T_ASSERT);
            t.number = kind;
            t.flags = flags;
            return t;
        }

        /** A literal char or range, matched without regard to case under the case flags. */
        Term charTerm(CharSet set) {
            return plainTerm(caseFree(set));
        }

        /** Classes and properties: the case flags do not change them. */
        Term plainTerm(CharSet set) {
            Term t = new Term(T_CHAR);
            t.set = set;
            return t;
        }

        Term closure(Term atom) {
            int ch = peek();
            int min;
            int max;
            switch (ch) {
                case '?':
                    min = 0;
                    max = 1;
                    cursor++;
                    break;
                case '*':
                    min = 0;
                    max = Integer.MAX_VALUE;
                    cursor++;
                    break;
                case '+':
                    min = 1;
                    max = Integer.MAX_VALUE;
                    cursor++;
                    break;
                case '{': {
                    int open = cursor;
                    int first = temp[cursor + 1];
                    if (first < '0' || first > '9') {
                        cursor = open + 2;
                        throw error("Illegal repetition");
                    }
                    cursor++;
                    min = number();
                    max = min;
                    if (peek() == ',') {
                        cursor++;
                        max = Integer.MAX_VALUE;
                        if (peek() != '}') {
                            max = number();
                        }
                    }
                    if (read() != '}') {
                        throw error("Unclosed counted closure");
                    }
                    if (max < min) {
                        throw error("Illegal repetition range");
                    }
                    break;
                }
                default:
                    return atom;
            }
            Term loop = new Term(T_LOOP);
            loop.add(atom);
            loop.min = min;
            loop.max = max;
            int next = peek();
            if (next == '?') {
                cursor++;
                loop.mode = 1;
            } else if (next == '+') {
                cursor++;
                loop.mode = 2;
            }
            return loop;
        }

        /** Decimal digits; past 2^31 - 1 is an illegal range. */
        int number() {
            long value = 0;
            for (;;) {
                int c = peek();
                if (c < '0' || c > '9') {
                    return (int) value;
                }
                cursor++;
                value = value * 10 + (c - '0');
                if (value > Integer.MAX_VALUE) {
                    throw error("Illegal repetition range");
                }
            }
        }

        /** A group after its '(' is next; null for a group of flags alone. */
        Term group() {
            int savedFlags = flags;
            cursor++;
            Term group;
            int ch = read();
            if (ch == '?') {
                ch = readRaw();
                switch (ch) {
                    case ':':
                        group = new Term(T_GROUP);
                        group.number = -1;
                        break;
                    case '=':
                    case '!':
                        group = new Term(T_LOOK);
                        group.mode = ch == '!' ? 1 : 0;
                        break;
                    case '>':
                        group = new Term(T_LOOP);
                        group.min = 1;
                        group.max = 1;
                        group.mode = 2;
                        break;
                    case '<':
                        ch = readRaw();
                        if (ch != '=' && ch != '!') {
                            throw error("Unknown look-behind group");
                        }
                        group = new Term(T_BEHIND);
                        group.mode = ch == '!' ? 1 : 0;
                        break;
                    case '$':
                    case '@':
                        throw error("Unknown group type");
                    default:
                        cursor--;
                        addFlags();
                        ch = read();
                        if (ch == ')') {
                            return null;  // the flags hold to the end of the enclosing group
                        }
                        if (ch != ':') {
                            throw error("Unknown inline modifier");
                        }
                        group = new Term(T_GROUP);
                        group.number = -1;
                        break;
                }
            } else {
                cursor--;
                group = new Term(T_GROUP);
                group.number = ++groups;
            }
            group.add(expression());
            if (read() != ')') {
                throw error("Unclosed group");
            }
            flags = savedFlags;
            if (group.kind == T_BEHIND) {
                Term body = group.parts[0];
                group.min = body.minLength();
                group.max = body.maxLength();
                if (group.max < 0) {
                    throw error("Look-behind group does not have an obvious maximum length");
                }
            }
            return group;
        }

        /** Reads flag letters, '-' turning the rest off. */
        void addFlags() {
            boolean on = true;
            for (;;) {
                int ch = peek();
                int bit;
                switch (ch) {
                    case 'i':
                        bit = CASE_INSENSITIVE;
                        break;
                    case 'm':
                        bit = MULTILINE;
                        break;
                    case 's':
                        bit = DOTALL;
                        break;
                    case 'd':
                        bit = UNIX_LINES;
                        break;
                    case 'u':
                        bit = UNICODE_CASE;
                        break;
                    case 'c':
                        bit = CANON_EQ;
                        break;
                    case 'x':
                        bit = COMMENTS;
                        break;
                    case '-':
                        if (!on) {
                            return;
                        }
                        on = false;
                        cursor++;
                        continue;
                    default:
                        return;
                }
                flags = on ? flags | bit : flags & ~bit;
                cursor++;
            }
        }

        /** An escape outside a class, with the cursor at its backslash. */
        Term escapeTerm() {
            cursor++;
            int ch = readRaw();
            switch (ch) {
                case 'A':
                    return assertion(A_BEGIN_INPUT);
                case 'Z':
                    return assertion(A_END_INPUT);
                case 'z':
                    return assertion(A_END_ABSOLUTE);
                case 'b':
                    return assertion(A_WORD);
                case 'B':
                    return assertion(A_NOT_WORD);
                case 'G':
                    return assertion(A_LAST_MATCH);
                default:
                    break;
            }
            if (ch >= '1' && ch <= '9') {
                int n = ch - '0';
                for (;;) {
                    int d = peek();
                    if (d < '0' || d > '9' || n * 10 + (d - '0') > groups) {
                        break;
                    }
                    n = n * 10 + (d - '0');
                    cursor++;
                }
                Term t = new Term(T_BACKREF);
                t.number = n;
                t.flags = flags;
                return t;
            }
            CharSet set = escapedSet(ch);
            if (set != null) {
                return plainTerm(set);
            }
            return charTerm(new Single(escapedChar(ch)));
        }

        /** The class an escape letter stands for (\d \w \s \p and their negations), or null. */
        CharSet escapedSet(int ch) {
            switch (ch) {
                case 'd':
                    return new Predefined(P_DIGIT);
                case 'D':
                    return new Not(new Predefined(P_DIGIT));
                case 'w':
                    return new Predefined(P_WORD);
                case 'W':
                    return new Not(new Predefined(P_WORD));
                case 's':
                    return new Predefined(P_SPACE);
                case 'S':
                    return new Not(new Predefined(P_SPACE));
                case 'p':
                case 'P': {
                    CharSet set = property();
                    return ch == 'P' ? new Not(set) : set;
                }
                default:
                    return null;
            }
        }

        /** The code point of an escape whose letter has been read. */
        int escapedChar(int ch) {
            switch (ch) {
                case 't':
                    return '\t';
                case 'n':
                    return '\n';
                case 'r':
                    return '\r';
                case 'f':
                    return '\f';
                case 'a':
                    return 7;
                case 'e':
                    return 27;
                case '0':
                    return octal();
                case 'x':
                    return hex(2, "Illegal hexadecimal escape sequence");
                case 'u':
                    return hex(4, "Illegal Unicode escape sequence");
                case 'c':
                    if (cursor < length) {
                        return readRaw() ^ 64;
                    }
                    throw error("Illegal control escape sequence");
                case 0:
                    if (cursor > length) {
                        throw error("Unexpected internal error");
                    }
                    return 0;
                default:
                    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
                        throw error("Illegal/unsupported escape sequence");
                    }
                    return ch;
            }
        }

        /** One to three octal digits after \0 (three only up to 0377). */
        int octal() {
            int n = readRaw();
            if (n < '0' || n > '7') {
                throw error("Illegal octal escape sequence");
            }
            int value = n - '0';
            int m = temp[cursor];
            if (m >= '0' && m <= '7') {
                cursor++;
                value = value * 8 + (m - '0');
                int o = temp[cursor];
                if (o >= '0' && o <= '7' && n <= '3') {
                    cursor++;
                    value = value * 8 + (o - '0');
                }
            }
            return value;
        }

        int hex(int digits, String message) {
            int value = 0;
            for (int i = 0; i < digits; i++) {
                int d = readRaw();
                int v = d < 0x80 ? Character.digit((char) d, 16) : -1;
                if (v < 0) {
                    throw error(message);
                }
                value = value * 16 + v;
            }
            return value;
        }

        /** \p or \P has been read: a one-letter name or one in braces. */
        CharSet property() {
            String name;
            int ch = readRaw();
            if (ch != '{') {
                name = new String(Character.toChars(ch));
            } else {
                int start = cursor;
                for (;;) {
                    ch = readRaw();
                    if (ch == '}') {
                        break;
                    }
                    if (cursor > length) {
                        throw error("Unclosed character family");
                    }
                }
                name = new String(temp, start, cursor - 1 - start);
            }
            CharSet set = propertyNamed(name);
            if (set == null) {
                throw error("Unknown character property name {" + name + "}");
            }
            return set;
        }

        static CharSet propertyNamed(String name) {
            if (name.startsWith("In")) {
                try {
                    return new Block(Character.UnicodeBlock.forName(name.substring(2)));
                } catch (IllegalArgumentException e) {
                    return null;
                }
            }
            if (name.startsWith("Is")) {
                name = name.substring(2);
            }
            for (int i = 0; i < PROPERTY_NAMES.length; i++) {
                if (PROPERTY_NAMES[i].equals(name)) {
                    return new Predefined(P_LOWER + i);
                }
            }
            if (name.equals("Digit")) {
                return new Predefined(P_DIGIT);
            }
            if (name.equals("Space")) {
                return new Predefined(P_SPACE);
            }
            int mask = categoryMask(name);
            return mask == 0 ? null : new Category(mask);
        }

        /** A bracketed class, the cursor just after its '['; it ends after the ']'. */
        CharSet charClass() {
            boolean negate = false;
            if (peek() == '^') {
                cursor++;
                negate = true;
            }
            CharSet result = null;     // what the && operators have made so far
            Union current = new Union();
            boolean first = true;
            for (;;) {
                int ch = peek();
                if (ch == 0 && atEnd()) {
                    throw error("Unclosed character class");
                }
                if (ch == ']' && !first) {
                    cursor++;
                    break;
                }
                first = false;
                if (ch == '[') {
                    cursor++;
                    current.add(charClass());
                    continue;
                }
                if (ch == '&' && temp[cursor + 1] == '&') {
                    cursor += 2;
                    if (current.count > 0) {
                        result = result == null ? current : new Both(result, current);
                    }
                    current = new Union();
                    continue;
                }
                current.add(range());
            }
            CharSet set;
            if (current.count > 0) {
                set = result == null ? current : new Both(result, current);
            } else {
                set = result == null ? current : result;
            }
            return negate ? new Not(set) : set;
        }

        /** One member of a class: a char, a range, or an escaped class. */
        CharSet range() {
            int low;
            int ch = peek();
            if (ch == '\\') {
                cursor++;
                ch = readRaw();
                CharSet set = escapedSet(ch);
                if (set != null) {
                    return set;
                }
                low = classEscape(ch);
            } else {
                cursor++;
                low = ch;
            }
            if (peek() == '-') {
                int end = temp[cursor + 1];
                if (end == '[') {
                    return single(low);
                }
                if (end != ']') {
                    cursor++;
                    int high;
                    int h = peek();
                    if (h == '\\') {
                        cursor++;
                        h = readRaw();
                        if (escapedSet(h) != null) {
                            throw error("Illegal character range");
                        }
                        high = classEscape(h);
                    } else {
                        cursor++;
                        high = h;
                    }
                    if (high < low) {
                        throw error("Illegal character range");
                    }
                    return caseFree(new Range(low, high));
                }
            }
            return single(low);
        }

        /** An escaped char inside a class: anchors and references are no chars. */
        int classEscape(int ch) {
            if ((ch >= '1' && ch <= '9') || ch == 'A' || ch == 'Z' || ch == 'z' || ch == 'b' || ch == 'B'
                    || ch == 'G') {
                throw error("Illegal/unsupported escape sequence");
            }
            return escapedChar(ch);
        }

        CharSet single(int c) {
            return caseFree(new Single(c));
        }

        /** Under the case flags a char or range also takes the other cases of its chars. */
        CharSet caseFree(CharSet set) {
            return has(CASE_INSENSITIVE) ? new AnyCase(set, has(UNICODE_CASE)) : set;
        }
    }

    // ---- the node graph ----

    abstract static class Node {
        Node next;

        /** True when the text from i on matches this node and everything after it. */
        abstract boolean match(Matcher m, int i, CharSequence s);
    }

    /** The end of the whole pattern: a match must end at the region's end when m.anchorEnd. */
    static final class Accept extends Node {
        boolean match(Matcher m, int i, CharSequence s) {
            if (m.anchorEnd && i != m.to) {
                return false;
            }
            m.groups[1] = i;
            return true;
        }
    }

    /** The end of a lookahead's content: success, whatever follows. */
    static final class LookEnd extends Node {
        boolean match(Matcher m, int i, CharSequence s) {
            return true;
        }
    }

    /** The end of a look-behind's content: it must end where the look-behind stands. */
    static final class BehindEnd extends Node {
        boolean match(Matcher m, int i, CharSequence s) {
            return i == m.behindTarget;
        }
    }

    /** The code point at i, below the limit; a high surrogate at the limit stands alone. */
    static int codePointAt(CharSequence s, int i, int limit) {
        char c = s.charAt(i);
        if (c >= '\uD800' && c <= '\uDBFF' && i + 1 < limit) {
            char low = s.charAt(i + 1);
            if (low >= '\uDC00' && low <= '\uDFFF') {
                return ((c - 0xD800) << 10) + (low - 0xDC00) + 0x10000;
            }
        }
        return c;
    }

    /** The position one code point before p, not before floor. */
    static int stepBack(CharSequence s, int p, int floor) {
        p--;
        if (p > floor && s.charAt(p) >= '\uDC00' && s.charAt(p) <= '\uDFFF' && s.charAt(p - 1) >= '\uD800'
                && s.charAt(p - 1) <= '\uDBFF') {
            p--;
        }
        return p;
    }

    static final class CharNode extends Node {
        final CharSet set;

        CharNode(CharSet set) {
            this.set = set;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            if (i >= m.to) {
                m.hitEnd = true;
                return false;
            }
            int c = codePointAt(s, i, m.to);
            return set.has(c) && next.match(m, i + (c >= 0x10000 ? 2 : 1), s);
        }
    }

    /** A quantified single char: the run is measured once, then tried longest or shortest first. */
    static final class CharLoop extends Node {
        final CharSet set;
        final int min;
        final int max;
        final int mode;

        CharLoop(CharSet set, int min, int max, int mode) {
            this.set = set;
            this.min = min;
            this.max = max;
            this.mode = mode;
        }

        /** The end of one more char from p, or -1. */
        private int step(Matcher m, int p, CharSequence s) {
            if (p >= m.to) {
                m.hitEnd = true;
                return -1;
            }
            int c = codePointAt(s, p, m.to);
            return set.has(c) ? p + (c >= 0x10000 ? 2 : 1) : -1;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            int p = i;
            int n = 0;
            while (n < min) {
                p = step(m, p, s);
                if (p < 0) {
                    return false;
                }
                n++;
            }
            if (mode == 1) {
                for (;;) {
                    if (next.match(m, p, s)) {
                        return true;
                    }
                    if (n >= max) {
                        return false;
                    }
                    p = step(m, p, s);
                    if (p < 0) {
                        return false;
                    }
                    n++;
                }
            }
            int floor = p;
            while (n < max) {
                int q = step(m, p, s);
                if (q < 0) {
                    break;
                }
                p = q;
                n++;
            }
            if (mode == 2) {
                return next.match(m, p, s);
            }
            for (;;) {
                if (next.match(m, p, s)) {
                    return true;
                }
                if (p <= floor) {
                    return false;
                }
                p = stepBack(s, p, floor);
            }
        }
    }

    static final class GroupHead extends Node {
        final int slot;

        GroupHead(int group) {
            this.slot = group * 2;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            int[] g = m.groups;
            int savedStart = g[slot];
            int savedEnd = g[slot + 1];
            int savedPending = m.pending[slot / 2];
            m.pending[slot / 2] = i;
            if (next.match(m, i, s)) {
                return true;
            }
            m.pending[slot / 2] = savedPending;
            g[slot] = savedStart;
            g[slot + 1] = savedEnd;
            return false;
        }
    }

    static final class GroupTail extends Node {
        final int slot;

        GroupTail(int group) {
            this.slot = group * 2;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            int[] g = m.groups;
            int savedStart = g[slot];
            int savedEnd = g[slot + 1];
            g[slot] = m.pending[slot / 2];
            g[slot + 1] = i;
            if (next.match(m, i, s)) {
                return true;
            }
            g[slot] = savedStart;
            g[slot + 1] = savedEnd;
            return false;
        }
    }

    static final class Branch extends Node {
        final Node[] alternatives;

        Branch(Node[] alternatives) {
            this.alternatives = alternatives;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            for (int k = 0; k < alternatives.length; k++) {
                if (alternatives[k].match(m, i, s)) {
                    return true;
                }
            }
            return false;
        }
    }

    static final class Assertion extends Node {
        final int type;
        final boolean unixLines;

        Assertion(int type, int flags) {
            this.type = type;
            this.unixLines = (flags & UNIX_LINES) != 0;
        }

        private boolean terminator(char c) {
            return unixLines ? c == '\n' : c == '\n' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
        }

        private static boolean isWord(CharSequence s, int i, int limit) {
            int c = codePointAt(s, i, limit);
            return c == '_' || Character.isLetterOrDigit(c);
        }

        /** The start of a word char before i: a low surrogate goes with its high one. */
        private static boolean wordBefore(CharSequence s, int i, int floor) {
            int p = stepBack(s, i, floor);
            return isWord(s, p, i);
        }

        boolean holds(Matcher m, int i, CharSequence s) {
            int from = m.anchoringBounds ? m.from : 0;
            int to = m.anchoringBounds ? m.to : m.text.length();
            switch (type) {
                case A_BEGIN_INPUT:
                    return i == from;
                case A_BEGIN_LINE: {
                    if (i == from) {
                        return true;
                    }
                    if (i >= to) {
                        m.hitEnd = true;
                        return false;  // no line starts at the very end
                    }
                    char before = s.charAt(i - 1);
                    return terminator(before) && !(before == '\r' && s.charAt(i) == '\n' && !unixLines);
                }
                case A_END_ABSOLUTE:
                    if (i == to) {
                        m.hitEnd = true;
                        return true;
                    }
                    return false;
                case A_END_INPUT: {
                    boolean at = i == to
                            || (i == to - 1 && terminator(s.charAt(i))
                                && !(!unixLines && s.charAt(i) == '\n' && i > 0 && s.charAt(i - 1) == '\r'))
                            || (!unixLines && i == to - 2 && s.charAt(i) == '\r' && s.charAt(i + 1) == '\n');
                    if (at) {
                        m.hitEnd = true;
                        m.requireEnd = true;
                    }
                    return at;
                }
                case A_END_LINE: {
                    if (i >= to) {
                        m.hitEnd = true;
                        m.requireEnd = true;
                        return true;
                    }
                    char c = s.charAt(i);
                    return terminator(c) && !(!unixLines && c == '\n' && i > 0 && s.charAt(i - 1) == '\r');
                }
                case A_LAST_MATCH:
                    return i == m.lastMatchEnd;
                case A_WORD:
                case A_NOT_WORD: {
                    int left = m.transparentBounds ? 0 : m.from;
                    int right = m.transparentBounds ? m.text.length() : m.to;
                    boolean before = i > left && wordBefore(s, i, left);
                    boolean after = false;
                    if (i < right) {
                        after = isWord(s, i, right);
                    } else {
                        m.hitEnd = true;
                        m.requireEnd = true;
                    }
                    return (before != after) == (type == A_WORD);
                }
                default:
                    return false;
            }
        }

        boolean match(Matcher m, int i, CharSequence s) {
            return holds(m, i, s) && next.match(m, i, s);
        }
    }

    static final class BackRef extends Node {
        final int group;
        final boolean ignoreCase;
        final boolean unicode;

        BackRef(int group, int flags) {
            this.group = group;
            this.ignoreCase = (flags & CASE_INSENSITIVE) != 0;
            this.unicode = (flags & UNICODE_CASE) != 0;
        }

        private boolean same(int a, int b) {
            if (a == b) {
                return true;
            }
            if (!ignoreCase) {
                return false;
            }
            if (unicode) {
                int ua = Character.toUpperCase(a);
                int ub = Character.toUpperCase(b);
                return ua == ub || Character.toLowerCase(ua) == Character.toLowerCase(ub);
            }
            return a < 0x80 && b < 0x80 && asciiLower(a) == asciiLower(b);
        }

        boolean match(Matcher m, int i, CharSequence s) {
            if (group * 2 >= m.groups.length) {
                return false;
            }
            int start = m.groups[group * 2];
            int end = m.groups[group * 2 + 1];
            if (start < 0) {
                return false;
            }
            int n = end - start;
            if (i + n > m.to) {
                m.hitEnd = true;
                return false;
            }
            for (int k = 0; k < n; k++) {
                if (!same(s.charAt(start + k), s.charAt(i + k))) {
                    return false;
                }
            }
            return next.match(m, i + n, s);
        }
    }

    /** (?=X) and (?!X): X tried where we stand, seeing past the region with transparent bounds. */
    static final class Look extends Node {
        final Node body;
        final boolean negative;

        Look(Node body, boolean negative) {
            this.body = body;
            this.negative = negative;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            boolean savedAnchor = m.anchorEnd;
            int savedTo = m.to;
            m.anchorEnd = false;
            if (m.transparentBounds) {
                m.to = m.text.length();
            }
            if (negative && i >= m.to) {
                m.requireEnd = true;
            }
            boolean found;
            try {
                found = body.match(m, i, s);
            } finally {
                m.anchorEnd = savedAnchor;
                m.to = savedTo;
            }
            return found != negative && next.match(m, i, s);
        }
    }

    /**
     * (?<=X) and (?<!X): X tried from each start between its shortest and longest length back,
     * the shortest first, and it must end where we stand.
     */
    static final class Behind extends Node {
        final Node body;
        final boolean negative;
        final int min;
        final int max;

        Behind(Node body, boolean negative, int min, int max) {
            this.body = body;
            this.negative = negative;
            this.min = min;
            this.max = max;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            int savedFrom = m.from;
            int savedTarget = m.behindTarget;
            boolean savedAnchor = m.anchorEnd;
            int floor = Math.max(i - max, m.transparentBounds ? 0 : m.from);
            boolean found = false;
            m.anchorEnd = false;
            m.behindTarget = i;
            if (m.transparentBounds) {
                m.from = 0;
            }
            try {
                for (int j = i - min; !found && j >= floor; j--) {
                    found = body.match(m, j, s);
                }
            } finally {
                m.from = savedFrom;
                m.behindTarget = savedTarget;
                m.anchorEnd = savedAnchor;
            }
            return found != negative && next.match(m, i, s);
        }
    }

    /**
     * A quantified sub-pattern. The body ends in a LoopTail that comes back here; the count
     * and the start of the current iteration live in the Matcher, saved around each entry.
     * An iteration that matched nothing after the minimum ends the loop (no endless loops).
     */
    static final class Loop extends Node {
        Node body;
        final int min;
        final int max;
        final int mode;
        final int slot;

        Loop(int min, int max, int mode, int slot) {
            this.min = min;
            this.max = max;
            this.mode = mode;
            this.slot = slot;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            if (mode == 2) {
                return possessive(m, i, s);
            }
            int savedCount = m.counts[slot];
            int savedStart = m.starts[slot];
            m.counts[slot] = 0;
            boolean r = step(m, i, s);
            m.counts[slot] = savedCount;
            m.starts[slot] = savedStart;
            return r;
        }

        boolean step(Matcher m, int i, CharSequence s) {
            int c = m.counts[slot];
            int savedStart = m.starts[slot];
            if (c < min) {
                m.counts[slot] = c + 1;
                m.starts[slot] = i;
                boolean r = body.match(m, i, s);
                m.counts[slot] = c;
                m.starts[slot] = savedStart;
                return r;
            }
            if (mode == 0) {
                if (c < max) {
                    m.counts[slot] = c + 1;
                    m.starts[slot] = i;
                    if (body.match(m, i, s)) {
                        return true;
                    }
                    m.counts[slot] = c;
                    m.starts[slot] = savedStart;
                }
                return next.match(m, i, s);
            }
            if (next.match(m, i, s)) {
                return true;
            }
            if (c < max) {
                m.counts[slot] = c + 1;
                m.starts[slot] = i;
                if (body.match(m, i, s)) {
                    return true;
                }
                m.counts[slot] = c;
                m.starts[slot] = savedStart;
            }
            return false;
        }

        /** Iterations taken as far as they go, one way each, never given back. */
        boolean possessive(Matcher m, int i, CharSequence s) {
            boolean saved = m.anchorEnd;
            m.anchorEnd = false;
            int n = 0;
            int at = i;
            while (n < max) {
                m.tailEnd = -1;
                if (!body.match(m, at, s)) {
                    break;
                }
                int end = m.tailEnd;
                n++;
                if (end == at && n >= min) {
                    break;
                }
                at = end;
            }
            m.anchorEnd = saved;
            return n >= min && next.match(m, at, s);
        }
    }

    static final class LoopTail extends Node {
        final Loop loop;

        LoopTail(Loop loop) {
            this.loop = loop;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            if (loop.mode == 2) {
                m.tailEnd = i;   // one iteration of a possessive loop ends here
                return true;
            }
            int slot = loop.slot;
            if (i == m.starts[slot] && m.counts[slot] > loop.min) {
                return false;
            }
            return loop.step(m, i, s);
        }
    }

    static final class Builder {
        int loops;

        Node build(Term t, Node next) {
            switch (t.kind) {
                case T_SEQ: {
                    Node n = next;
                    for (int k = t.count - 1; k >= 0; k--) {
                        n = build(t.parts[k], n);
                    }
                    return n;
                }
                case T_ALT: {
                    Node[] alternatives = new Node[t.count];
                    for (int k = 0; k < t.count; k++) {
                        alternatives[k] = build(t.parts[k], next);
                    }
                    Branch b = new Branch(alternatives);
                    b.next = next;
                    return b;
                }
                case T_CHAR: {
                    CharNode n = new CharNode(t.set);
                    n.next = next;
                    return n;
                }
                case T_GROUP: {
                    if (t.number < 0) {
                        return build(t.parts[0], next);
                    }
                    GroupTail tail = new GroupTail(t.number);
                    tail.next = next;
                    GroupHead head = new GroupHead(t.number);
                    head.next = build(t.parts[0], tail);
                    return head;
                }
                case T_LOOP: {
                    Term body = t.parts[0];
                    if (body.kind == T_CHAR) {
                        CharLoop n = new CharLoop(body.set, t.min, t.max, t.mode);
                        n.next = next;
                        return n;
                    }
                    Loop loop = new Loop(t.min, t.max, t.mode, loops++);
                    loop.next = next;
                    loop.body = build(body, new LoopTail(loop));
                    return loop;
                }
                case T_ASSERT: {
                    Assertion a = new Assertion(t.number, t.flags);
                    a.next = next;
                    return a;
                }
                case T_BACKREF: {
                    BackRef b = new BackRef(t.number, t.flags);
                    b.next = next;
                    return b;
                }
                case T_LOOK: {
                    Look look = new Look(build(t.parts[0], new LookEnd()), t.mode == 1);
                    look.next = next;
                    return look;
                }
                case T_BEHIND: {
                    Behind behind = new Behind(build(t.parts[0], new BehindEnd()), t.mode == 1, t.min, t.max);
                    behind.next = next;
                    return behind;
                }
                default:
                    throw new IllegalStateException();
            }
        }
    }
}
