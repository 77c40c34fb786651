/*
 * A compiled regular expression: the text is parsed into a tree of terms, then built into a
 * graph of nodes, each of which knows the node after it; matching walks the graph by
 * backtracking (a node succeeds only if the rest of the graph does). Capture positions and
 * loop counters live in the Matcher, and every node that changes them restores them when the
 * rest fails. Supported: literals and escapes, classes with ranges, negation, nesting and
 * intersection, the predefined classes, . ^ $ \b \B \A \z \Z, greedy, reluctant and possessive
 * quantifiers, capturing and non-capturing groups, lookahead, back references, alternation and
 * the flags i, m, s (as constants or inline).
 */
package java.util.regex;

public final class Pattern implements java.io.Serializable {
    public static final int UNIX_LINES = 0x01;
    public static final int CASE_INSENSITIVE = 0x02;
    public static final int COMMENTS = 0x04;
    public static final int MULTILINE = 0x08;
    public static final int LITERAL = 0x10;
    public static final int DOTALL = 0x20;
    public static final int UNICODE_CASE = 0x40;
    public static final int CANON_EQ = 0x80;

    private final String pattern;
    private final int flags;
    final Node root;           // graph of a search from one position
    final int groupCount;
    final int loopCount;

    private Pattern(String regex, int flags) {
        this.pattern = regex;
        this.flags = flags;
        Parser parser = new Parser(regex, flags);
        Term term = parser.parseAll();
        this.groupCount = parser.groups;
        Builder builder = new Builder();
        this.root = builder.build(term, new Accept());
        this.loopCount = builder.loops;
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
        String[] pieces = new String[8];
        int size = 0;
        int index = 0;
        boolean limited = limit > 0;
        while (m.find()) {
            if (limited && size >= limit - 1) {
                break;
            }
            if (size == pieces.length) {
                pieces = grow(pieces);
            }
            pieces[size++] = text.substring(index, m.start());
            index = m.end();
        }
        if (index == 0) {
            return new String[] {text};
        }
        if (size == pieces.length) {
            pieces = grow(pieces);
        }
        pieces[size++] = text.substring(index);
        if (limit == 0) {
            while (size > 0 && pieces[size - 1].length() == 0) {
                size--;
            }
        }
        String[] result = new String[size];
        System.arraycopy(pieces, 0, result, 0, size);
        return result;
    }

    private static String[] grow(String[] pieces) {
        String[] larger = new String[pieces.length * 2];
        System.arraycopy(pieces, 0, larger, 0, pieces.length);
        return larger;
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

    static final int A_BEGIN_LINE = 0;   // ^ with MULTILINE
    static final int A_BEGIN_INPUT = 1;  // ^ and \A
    static final int A_END_LINE = 2;     // $ with MULTILINE
    static final int A_END_INPUT = 3;    // $ and \Z: the end, or before a final line terminator
    static final int A_END_ABSOLUTE = 4; // \z
    static final int A_WORD = 5;
    static final int A_NOT_WORD = 6;

    static final class Term {
        final int kind;
        Term[] parts = new Term[0];
        int count;
        CharSet set;
        int number;       // group number (-1 for none), assertion kind, back reference
        int min;
        int max;
        int mode;         // loops: 0 greedy, 1 reluctant, 2 possessive; lookahead: 1 negative
        boolean ignoreCase;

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
    }

    // ---- character sets ----

    abstract static class CharSet {
        abstract boolean has(int c);
    }

    static final class Single extends CharSet {
        final int c;

        Single(int c) {
            this.c = c;
        }

        boolean has(int ch) {
            return ch == c;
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

    /** Either case of a char matches (case-insensitive sets). */
    static final class AnyCase extends CharSet {
        final CharSet inner;

        AnyCase(CharSet inner) {
            this.inner = inner;
        }

        boolean has(int ch) {
            return inner.has(ch) || inner.has(Character.toLowerCase((char) ch))
                    || inner.has(Character.toUpperCase((char) ch));
        }
    }

    static final int P_DIGIT = 0;
    static final int P_WORD = 1;
    static final int P_SPACE = 2;
    static final int P_DOT = 3;
    static final int P_DOT_ALL = 4;
    static final int P_LOWER = 5;
    static final int P_UPPER = 6;
    static final int P_ALPHA = 7;
    static final int P_ALNUM = 8;
    static final int P_PUNCT = 9;
    static final int P_XDIGIT = 10;
    static final int P_LETTER = 11;
    static final int P_UNI_UPPER = 12;
    static final int P_UNI_LOWER = 13;
    static final int P_UNI_DIGIT = 14;
    static final int P_ASCII = 15;
    static final int P_GRAPH = 16;
    static final int P_PRINT = 17;
    static final int P_BLANK = 18;
    static final int P_CNTRL = 19;
    static final int P_DOT_UNIX = 20;

    static final class Predefined extends CharSet {
        final int type;

        Predefined(int type) {
            this.type = type;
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
                    return true;
                case P_LOWER:
                    return c >= 'a' && c <= 'z';
                case P_UPPER:
                    return c >= 'A' && c <= 'Z';
                case P_ALPHA:
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                case P_ALNUM:
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                case P_PUNCT:
                    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60)
                            || (c >= 0x7B && c <= 0x7E);
                case P_XDIGIT:
                    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
                case P_LETTER:
                    return c < 0x10000 && Character.isLetter((char) c);
                case P_UNI_UPPER:
                    return c < 0x10000 && Character.isUpperCase((char) c);
                case P_UNI_LOWER:
                    return c < 0x10000 && Character.isLowerCase((char) c);
                case P_UNI_DIGIT:
                    return c < 0x10000 && Character.isDigit((char) c);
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
                default:
                    return false;
            }
        }
    }

    // ---- the parser ----

    static final class Parser {
        final String text;
        final int length;
        int pos;
        int flags;
        int groups;

        Parser(String regex, int flags) {
            this.flags = flags;
            if ((flags & LITERAL) != 0) {
                regex = quote(regex);
            }
            this.text = regex;
            this.length = regex.length();
        }

        PatternSyntaxException error(String description) {
            return new PatternSyntaxException(description, text, pos);
        }

        Term parseAll() {
            Term t = parseAlternation();
            if (pos < length) {
                throw error(text.charAt(pos) == ')' ? "Unmatched closing ')'" : "Unexpected character");
            }
            return t;
        }

        Term parseAlternation() {
            int savedFlags = flags;
            Term first = parseSequence();
            if (pos >= length || text.charAt(pos) != '|') {
                return first;
            }
            Term alt = new Term(T_ALT);
            alt.add(first);
            while (pos < length && text.charAt(pos) == '|') {
                pos++;
                alt.add(parseSequence());
            }
            return alt;
        }

        Term parseSequence() {
            Term seq = new Term(T_SEQ);
            while (pos < length) {
                char c = text.charAt(pos);
                if (c == '|' || c == ')') {
                    break;
                }
                Term atom = parseAtom();
                if (atom == null) {
                    continue;   // a flag group or quoting that matches nothing itself
                }
                seq.add(parseQuantifier(atom));
            }
            return seq;
        }

        Term parseQuantifier(Term atom) {
            if (pos >= length) {
                return atom;
            }
            char c = text.charAt(pos);
            int min;
            int max;
            if (c == '*') {
                min = 0;
                max = Integer.MAX_VALUE;
                pos++;
            } else if (c == '+') {
                min = 1;
                max = Integer.MAX_VALUE;
                pos++;
            } else if (c == '?') {
                min = 0;
                max = 1;
                pos++;
            } else if (c == '{') {
                int start = pos;
                pos++;
                min = parseNumber();
                if (min < 0) {
                    pos = start;
                    throw error("Illegal repetition");
                }
                max = min;
                if (pos < length && text.charAt(pos) == ',') {
                    pos++;
                    max = pos < length && text.charAt(pos) == '}' ? Integer.MAX_VALUE : parseNumber();
                    if (max < 0) {
                        throw error("Unclosed counted closure");
                    }
                }
                if (pos >= length || text.charAt(pos) != '}') {
                    throw error("Unclosed counted closure");
                }
                pos++;
                if (max < min) {
                    throw error("Illegal repetition range");
                }
            } else {
                return atom;
            }
            if (atom.kind == T_ASSERT || atom.kind == T_LOOK) {
                // a repeated assertion is the assertion itself (or nothing when optional)
            }
            Term loop = new Term(T_LOOP);
            loop.add(atom);
            loop.min = min;
            loop.max = max;
            if (pos < length && text.charAt(pos) == '?') {
                loop.mode = 1;
                pos++;
            } else if (pos < length && text.charAt(pos) == '+') {
                loop.mode = 2;
                pos++;
            }
            if (pos < length) {
                char next = text.charAt(pos);
                if (next == '*' || next == '+' || next == '?' || next == '{') {
                    throw error("Dangling meta character '" + next + "'");
                }
            }
            return loop;
        }

        int parseNumber() {
            int start = pos;
            int value = 0;
            while (pos < length && text.charAt(pos) >= '0' && text.charAt(pos) <= '9') {
                value = value * 10 + (text.charAt(pos) - '0');
                if (value < 0) {
                    throw error("Illegal repetition range");
                }
                pos++;
            }
            return pos == start ? -1 : value;
        }

        Term charTerm(CharSet set) {
            Term t = new Term(T_CHAR);
            t.set = (flags & CASE_INSENSITIVE) != 0 ? new AnyCase(set) : set;
            return t;
        }

        Term parseAtom() {
            char c = text.charAt(pos);
            switch (c) {
                case '(':
                    return parseGroup();
                case '[':
                    pos++;
                    return charTerm(parseClass());
                case '.':
                    pos++;
                    return charTerm(new Predefined((flags & DOTALL) != 0 ? P_DOT_ALL
                            : (flags & UNIX_LINES) != 0 ? P_DOT_UNIX : P_DOT));
                case '^': {
                    pos++;
                    Term t = new Term(T_ASSERT);
                    t.number = (flags & MULTILINE) != 0 ? A_BEGIN_LINE : A_BEGIN_INPUT;
                    return t;
                }
                case '$': {
                    pos++;
                    Term t = new Term(T_ASSERT);
                    t.number = (flags & MULTILINE) != 0 ? A_END_LINE : A_END_INPUT;
                    return t;
                }
                case '*':
                case '+':
                case '?':
                    throw error("Dangling meta character '" + c + "'");
                case '{':
                    throw error("Illegal repetition");
                case '\\':
                    return parseEscape();
                default:
                    pos++;
                    if (Character.isHighSurrogate(c) && pos < length && Character.isLowSurrogate(text.charAt(pos))) {
                        // a pair is two chars in a row
                        Term seq = new Term(T_SEQ);
                        seq.add(charTerm(new Single(c)));
                        seq.add(charTerm(new Single(text.charAt(pos++))));
                        Term group = new Term(T_GROUP);
                        group.number = -1;
                        group.add(seq);
                        return group;
                    }
                    return charTerm(new Single(c));
            }
        }

        Term parseGroup() {
            int open = pos;
            pos++;
            int savedFlags = flags;
            Term group;
            if (pos < length && text.charAt(pos) == '?') {
                pos++;
                char kind = pos < length ? text.charAt(pos) : 0;
                if (kind == ':') {
                    pos++;
                    group = new Term(T_GROUP);
                    group.number = -1;
                } else if (kind == '=' || kind == '!') {
                    pos++;
                    group = new Term(T_LOOK);
                    group.mode = kind == '!' ? 1 : 0;
                } else if (kind == '>') {
                    pos++;
                    // an independent group: its content matched once, never re-entered
                    group = new Term(T_LOOP);
                    group.min = 1;
                    group.max = 1;
                    group.mode = 2;
                } else {
                    // inline flags: (?ims-ims) or (?ims-ims:X)
                    boolean on = true;
                    while (pos < length) {
                        char f = text.charAt(pos);
                        int bit;
                        if (f == '-') {
                            on = false;
                            pos++;
                            continue;
                        } else if (f == 'i') {
                            bit = CASE_INSENSITIVE;
                        } else if (f == 'm') {
                            bit = MULTILINE;
                        } else if (f == 's') {
                            bit = DOTALL;
                        } else if (f == 'd') {
                            bit = UNIX_LINES;
                        } else if (f == 'u') {
                            bit = UNICODE_CASE;
                        } else if (f == 'x') {
                            bit = COMMENTS;
                        } else {
                            break;
                        }
                        flags = on ? flags | bit : flags & ~bit;
                        pos++;
                    }
                    if (pos < length && text.charAt(pos) == ')') {
                        pos++;
                        return null;   // the flags hold to the end of the enclosing group
                    }
                    if (pos < length && text.charAt(pos) == ':') {
                        pos++;
                        group = new Term(T_GROUP);
                        group.number = -1;
                    } else {
                        throw error("Unknown inline modifier");
                    }
                }
            } else {
                group = new Term(T_GROUP);
                group.number = ++groups;
            }
            group.add(parseAlternation());
            if (pos >= length || text.charAt(pos) != ')') {
                pos = length;
                throw error("Unclosed group");
            }
            pos++;
            flags = savedFlags;
            return group;
        }

        Term parseEscape() {
            pos++;
            if (pos >= length) {
                throw error("Unexpected internal error");
            }
            char c = text.charAt(pos);
            if (c >= '1' && c <= '9') {
                int n = c - '0';
                pos++;
                while (pos < length && text.charAt(pos) >= '0' && text.charAt(pos) <= '9'
                        && n * 10 + (text.charAt(pos) - '0') <= groups) {
                    n = n * 10 + (text.charAt(pos) - '0');
                    pos++;
                }
                Term t = new Term(T_BACKREF);
                t.number = n;
                t.ignoreCase = (flags & CASE_INSENSITIVE) != 0;
                return t;
            }
            int assertion = -1;
            switch (c) {
                case 'b':
                    assertion = A_WORD;
                    break;
                case 'B':
                    assertion = A_NOT_WORD;
                    break;
                case 'A':
                    assertion = A_BEGIN_INPUT;
                    break;
                case 'z':
                    assertion = A_END_ABSOLUTE;
                    break;
                case 'Z':
                    assertion = A_END_INPUT;
                    break;
                default:
                    break;
            }
            if (assertion >= 0) {
                pos++;
                Term t = new Term(T_ASSERT);
                t.number = assertion;
                return t;
            }
            if (c == 'Q') {
                pos++;
                int end = text.indexOf("\\E", pos);
                if (end < 0) {
                    end = length;
                }
                Term seq = new Term(T_SEQ);
                for (int i = pos; i < end; i++) {
                    seq.add(charTerm(new Single(text.charAt(i))));
                }
                pos = end == length ? length : end + 2;
                Term group = new Term(T_GROUP);
                group.number = -1;
                group.add(seq);
                return group;
            }
            pos--;
            return charTerm(parseEscapedSet());
        }

        /** An escape that stands for chars, with pos at the backslash; pos ends after it. */
        CharSet parseEscapedSet() {
            pos++;
            char c = text.charAt(pos++);
            switch (c) {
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
                    CharSet set = parseProperty();
                    return c == 'P' ? new Not(set) : set;
                }
                default:
                    return new Single(escapedChar(c));
            }
        }

        int escapedChar(char c) {
            switch (c) {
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
                case '0': {
                    int value = 0;
                    int digits = 0;
                    while (pos < length && digits < 3 && text.charAt(pos) >= '0' && text.charAt(pos) <= '7'
                            && value * 8 + (text.charAt(pos) - '0') <= 0377) {
                        value = value * 8 + (text.charAt(pos++) - '0');
                        digits++;
                    }
                    if (digits == 0) {
                        throw error("Illegal octal escape sequence");
                    }
                    return value;
                }
                case 'x':
                    return hex(2);
                case 'u':
                    return hex(4);
                case 'c':
                    if (pos >= length) {
                        throw error("Illegal control escape sequence");
                    }
                    return text.charAt(pos++) ^ 64;
                default:
                    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                        pos--;
                        throw error("Illegal/unsupported escape sequence");
                    }
                    return c;
            }
        }

        int hex(int digits) {
            int value = 0;
            for (int i = 0; i < digits; i++) {
                int d = pos < length ? Character.digit(text.charAt(pos), 16) : -1;
                if (d < 0) {
                    throw error("Illegal hexadecimal escape sequence");
                }
                value = value * 16 + d;
                pos++;
            }
            return value;
        }

        CharSet parseProperty() {
            String name;
            if (pos < length && text.charAt(pos) == '{') {
                int end = text.indexOf('}', pos);
                if (end < 0) {
                    throw error("Unclosed character family");
                }
                name = text.substring(pos + 1, end);
                pos = end + 1;
            } else if (pos < length) {
                name = text.substring(pos, pos + 1);
                pos++;
            } else {
                throw error("Illegal character family");
            }
            if (name.startsWith("Is")) {
                name = name.substring(2);
            }
            int type;
            if (name.equals("Lower")) {
                type = P_LOWER;
            } else if (name.equals("Upper")) {
                type = P_UPPER;
            } else if (name.equals("Alpha")) {
                type = P_ALPHA;
            } else if (name.equals("Digit")) {
                type = P_DIGIT;
            } else if (name.equals("Alnum")) {
                type = P_ALNUM;
            } else if (name.equals("Punct")) {
                type = P_PUNCT;
            } else if (name.equals("XDigit")) {
                type = P_XDIGIT;
            } else if (name.equals("Space")) {
                type = P_SPACE;
            } else if (name.equals("ASCII")) {
                type = P_ASCII;
            } else if (name.equals("Graph")) {
                type = P_GRAPH;
            } else if (name.equals("Print")) {
                type = P_PRINT;
            } else if (name.equals("Blank")) {
                type = P_BLANK;
            } else if (name.equals("Cntrl")) {
                type = P_CNTRL;
            } else if (name.equals("L") || name.equals("Letter") || name.equals("Alphabetic")) {
                type = P_LETTER;
            } else if (name.equals("Lu") || name.equals("javaUpperCase")) {
                type = P_UNI_UPPER;
            } else if (name.equals("Ll") || name.equals("javaLowerCase")) {
                type = P_UNI_LOWER;
            } else if (name.equals("Nd") || name.equals("N") || name.equals("javaDigit")) {
                type = P_UNI_DIGIT;
            } else {
                throw error("Unknown character property name {" + name + "}");
            }
            return new Predefined(type);
        }

        /** A bracketed class, pos just after its '['; pos ends after the ']'. */
        CharSet parseClass() {
            boolean negate = false;
            if (pos < length && text.charAt(pos) == '^') {
                negate = true;
                pos++;
            }
            Union union = new Union();
            CharSet result = null;   // set once an && intersection has been read
            boolean first = true;
            while (true) {
                if (pos >= length) {
                    throw error("Unclosed character class");
                }
                char c = text.charAt(pos);
                if (c == ']' && !first) {
                    pos++;
                    break;
                }
                first = false;
                if (c == '[') {
                    pos++;
                    union.add(parseClass());
                    continue;
                }
                if (c == '&' && pos + 1 < length && text.charAt(pos + 1) == '&') {
                    pos += 2;
                    CharSet left = result == null ? union : new Both(result, union);
                    result = left;
                    union = new Union();
                    first = false;
                    continue;
                }
                int low;
                if (c == '\\') {
                    char e = pos + 1 < length ? text.charAt(pos + 1) : 0;
                    if (e == 'd' || e == 'D' || e == 'w' || e == 'W' || e == 's' || e == 'S' || e == 'p' || e == 'P') {
                        union.add(parseEscapedSet());
                        continue;
                    }
                    if (e == 'Q') {
                        int end = text.indexOf("\\E", pos + 2);
                        if (end < 0) {
                            end = length;
                        }
                        for (int i = pos + 2; i < end; i++) {
                            union.add(new Single(text.charAt(i)));
                        }
                        pos = end == length ? length : end + 2;
                        continue;
                    }
                    pos += 2;
                    if (pos - 1 >= length) {
                        throw error("Unclosed character class");
                    }
                    low = escapedChar(e);
                } else {
                    pos++;
                    low = c;
                }
                if (pos + 1 < length && text.charAt(pos) == '-' && text.charAt(pos + 1) != ']') {
                    pos++;
                    int high;
                    char h = text.charAt(pos);
                    if (h == '[') {
                        throw error("Illegal character range");
                    }
                    if (h == '\\') {
                        pos += 2;
                        if (pos - 1 >= length) {
                            throw error("Unclosed character class");
                        }
                        high = escapedChar(text.charAt(pos - 1));
                    } else {
                        pos++;
                        high = h;
                    }
                    if (high < low) {
                        throw error("Illegal character range");
                    }
                    union.add(new Range(low, high));
                } else {
                    union.add(new Single(low));
                }
            }
            CharSet set = result == null ? union : new Both(result, union);
            return negate ? new Not(set) : set;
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

    static final class Empty extends Node {
        boolean match(Matcher m, int i, CharSequence s) {
            return next.match(m, i, s);
        }
    }

    static final class CharNode extends Node {
        final CharSet set;

        CharNode(CharSet set) {
            this.set = set;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            return i < m.to && set.has(s.charAt(i)) && next.match(m, i + 1, s);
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

        boolean match(Matcher m, int i, CharSequence s) {
            int to = m.to;
            if (mode == 1) {
                int n = 0;
                while (n < min) {
                    if (i + n >= to || !set.has(s.charAt(i + n))) {
                        return false;
                    }
                    n++;
                }
                while (true) {
                    if (next.match(m, i + n, s)) {
                        return true;
                    }
                    if (n >= max || i + n >= to || !set.has(s.charAt(i + n))) {
                        return false;
                    }
                    n++;
                }
            }
            int n = 0;
            while (n < max && i + n < to && set.has(s.charAt(i + n))) {
                n++;
            }
            if (n < min) {
                return false;
            }
            if (mode == 2) {
                return next.match(m, i + n, s);
            }
            for (; n >= min; n--) {
                if (next.match(m, i + n, s)) {
                    return true;
                }
            }
            return false;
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

        Assertion(int type) {
            this.type = type;
        }

        static boolean isTerminator(char c) {
            return c == '\n' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
        }

        static boolean isWord(CharSequence s, int i) {
            char c = s.charAt(i);
            return c == '_' || Character.isLetterOrDigit(c);
        }

        boolean holds(Matcher m, int i, CharSequence s) {
            int from = m.from;
            int to = m.to;
            switch (type) {
                case A_BEGIN_INPUT:
                    return i == from;
                case A_BEGIN_LINE:
                    if (i == from) {
                        return true;
                    }
                    if (i >= to) {
                        return false;
                    }
                    char before = s.charAt(i - 1);
                    return isTerminator(before) && !(before == '\r' && s.charAt(i) == '\n');
                case A_END_ABSOLUTE:
                    return i == to;
                case A_END_INPUT:
                    if (i == to) {
                        return true;
                    }
                    if (i == to - 1) {
                        return isTerminator(s.charAt(i)) && !(s.charAt(i) == '\n' && i > from && s.charAt(i - 1) == '\r');
                    }
                    return i == to - 2 && s.charAt(i) == '\r' && s.charAt(i + 1) == '\n';
                case A_END_LINE:
                    if (i == to) {
                        return true;
                    }
                    char c = s.charAt(i);
                    return isTerminator(c) && !(c == '\n' && i > from && s.charAt(i - 1) == '\r');
                case A_WORD:
                case A_NOT_WORD: {
                    boolean left = i > from && isWord(s, i - 1);
                    boolean right = i < to && isWord(s, i);
                    return (left != right) == (type == A_WORD);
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

        BackRef(int group, boolean ignoreCase) {
            this.group = group;
            this.ignoreCase = ignoreCase;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            int start = m.groups[group * 2];
            int end = m.groups[group * 2 + 1];
            if (start < 0) {
                return false;
            }
            int n = end - start;
            if (i + n > m.to) {
                return false;
            }
            for (int k = 0; k < n; k++) {
                char a = s.charAt(start + k);
                char b = s.charAt(i + k);
                if (a != b && !(ignoreCase && (Character.toLowerCase(a) == Character.toLowerCase(b)
                        || Character.toUpperCase(a) == Character.toUpperCase(b)))) {
                    return false;
                }
            }
            return next.match(m, i + n, s);
        }
    }

    static final class Look extends Node {
        final Node body;
        final boolean negative;

        Look(Node body, boolean negative) {
            this.body = body;
            this.negative = negative;
        }

        boolean match(Matcher m, int i, CharSequence s) {
            boolean saved = m.anchorEnd;
            m.anchorEnd = false;
            boolean found = body.match(m, i, s);
            m.anchorEnd = saved;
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
                    Assertion a = new Assertion(t.number);
                    a.next = next;
                    return a;
                }
                case T_BACKREF: {
                    BackRef b = new BackRef(t.number, t.ignoreCase);
                    b.next = next;
                    return b;
                }
                case T_LOOK: {
                    Look look = new Look(build(t.parts[0], new LookEnd()), t.mode == 1);
                    look.next = next;
                    return look;
                }
                default:
                    throw new IllegalStateException();
            }
        }
    }
}
