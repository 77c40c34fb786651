package java.text;

/**
 * The break iterators of plain text. Setting the text copies it and finds every boundary at
 * once; navigation then walks the sorted boundary list. Boundaries are indices of the given
 * CharacterIterator (its begin index and above).
 */
final class SimpleBreakIterator extends BreakIterator {
    static final int CHARACTER = 0, WORD = 1, LINE = 2, SENTENCE = 3;

    private final int kind;
    private CharacterIterator text;
    private int begin;
    /** Boundaries relative to begin, ascending; never empty. */
    private int[] bounds;
    private int count;
    /** Index into bounds of the current boundary. */
    private int current;

    SimpleBreakIterator(int kind) {
        this.kind = kind;
        setText(new StringCharacterIterator(""));
    }

    public Object clone() {
        SimpleBreakIterator copy = (SimpleBreakIterator) super.clone();
        copy.text = (CharacterIterator) text.clone();
        return copy;
    }

    public void setText(CharacterIterator newText) {
        if (newText == null) {
            throw new NullPointerException();
        }
        text = newText;
        begin = newText.getBeginIndex();
        StringBuilder b = new StringBuilder(newText.getEndIndex() - begin);
        for (char c = newText.first(); c != CharacterIterator.DONE; c = newText.next()) {
            b.append(c);
        }
        String s = b.toString();
        bounds = new int[s.length() + 1];
        count = 0;
        add(0);
        switch (kind) {
            case CHARACTER: characters(s); break;
            case WORD: words(s); break;
            case LINE: lines(s); break;
            default: sentences(s); break;
        }
        if (bounds[count - 1] != s.length()) {
            add(s.length());
        }
        current = 0;
        newText.first();
    }

    private void add(int boundary) {
        if (count == 0 || bounds[count - 1] < boundary) {
            bounds[count++] = boundary;
        }
    }

    public CharacterIterator getText() {
        text.setIndex(begin + bounds[current]);
        return text;
    }

    public int first() {
        current = 0;
        return begin;
    }

    public int last() {
        current = count - 1;
        return begin + bounds[current];
    }

    public int current() {
        return begin + bounds[current];
    }

    public int next() {
        if (current >= count - 1) {
            current = count - 1;
            return DONE;
        }
        return begin + bounds[++current];
    }

    public int previous() {
        if (current <= 0) {
            current = 0;
            return DONE;
        }
        return begin + bounds[--current];
    }

    public int next(int n) {
        int target = current + n;
        if (target < 0) {
            current = 0;
            return DONE;
        }
        if (target >= count) {
            current = count - 1;
            return DONE;
        }
        current = target;
        return begin + bounds[current];
    }

    private int check(int offset) {
        int rel = offset - begin;
        if (rel < 0 || rel > bounds[count - 1]) {
            throw new IllegalArgumentException("offset out of bounds");
        }
        return rel;
    }

    public int following(int offset) {
        int rel = check(offset);
        for (int i = 0; i < count; i++) {
            if (bounds[i] > rel) {
                current = i;
                return begin + bounds[i];
            }
        }
        current = count - 1;
        return DONE;
    }

    public int preceding(int offset) {
        int rel = check(offset);
        for (int i = count - 1; i >= 0; i--) {
            if (bounds[i] < rel) {
                current = i;
                return begin + bounds[i];
            }
        }
        current = 0;
        return DONE;
    }

    public boolean isBoundary(int offset) {
        int rel = check(offset);
        if (rel == 0) {
            return true;
        }
        return following(offset - 1) == offset;
    }

    // ---- character classes ----

    private static boolean isExtend(int cp) {
        int t = Character.getType(cp);
        return t == Character.NON_SPACING_MARK || t == Character.ENCLOSING_MARK
                || t == Character.COMBINING_SPACING_MARK;
    }

    private static boolean isNewline(int c) {
        return c == '\n' || c == '\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
    }

    private static boolean isSpace(int c) {
        return !isNewline(c) && (c == '\t' || Character.getType(c) == Character.SPACE_SEPARATOR)
                && c != 0xA0 && c != 0x2007 && c != 0x202F;
    }

    private static boolean isIdeograph(int c) {
        return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF)
                || (c >= 0x20000 && c <= 0x2FFFF) || c == 0x3005 || c == 0x3007;
    }

    private static boolean isHiragana(int c) {
        return c >= 0x3041 && c <= 0x309F;
    }

    private static boolean isKatakana(int c) {
        return (c >= 0x30A1 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
    }

    private static boolean isWordLetter(int c) {
        return (Character.isLetter(c) && !isIdeograph(c) && !isHiragana(c) && !isKatakana(c)) || c == '_'
                || Character.getType(c) == Character.CONNECTOR_PUNCTUATION;
    }

    private static int at(String s, int i) {
        return i < s.length() ? s.codePointAt(i) : -1;
    }

    private static int before(String s, int i) {
        return i > 0 ? s.codePointBefore(i) : -1;
    }

    /** The end of the code point at i and the marks that follow it. */
    private static int skipMarks(String s, int i) {
        while (i < s.length()) {
            int c = s.codePointAt(i);
            if (!isExtend(c)) {
                break;
            }
            i += Character.charCount(c);
        }
        return i;
    }

    // ---- characters ----

    private static final int H_L = 1, H_V = 2, H_T = 3, H_LV = 4, H_LVT = 5;

    private static int hangul(int c) {
        if (c >= 0x1100 && c <= 0x115F) {
            return H_L;
        }
        if (c >= 0x1160 && c <= 0x11A7) {
            return H_V;
        }
        if (c >= 0x11A8 && c <= 0x11FF) {
            return H_T;
        }
        if (c >= 0xAC00 && c <= 0xD7A3) {
            return (c - 0xAC00) % 28 == 0 ? H_LV : H_LVT;
        }
        return 0;
    }

    private void characters(String s) {
        int n = s.length();
        int i = 0;
        while (i < n) {
            int c = s.codePointAt(i);
            i += Character.charCount(c);
            if (c == '\r' && i < n && s.charAt(i) == '\n') {
                i++;
            } else if (!isNewline(c)) {
                int h = hangul(c);
                while (h != 0 && i < n) {
                    int next = hangul(s.charAt(i));
                    boolean joins = (h == H_L && next != H_T && next != 0)
                            || ((h == H_LV || h == H_V) && (next == H_V || next == H_T))
                            || ((h == H_LVT || h == H_T) && next == H_T);
                    if (!joins) {
                        break;
                    }
                    h = next;
                    i++;
                }
                i = skipMarks(s, i);
            }
            add(i);
        }
    }

    // ---- words ----

    private void words(String s) {
        int n = s.length();
        int i = 0;
        while (i < n) {
            int c = s.codePointAt(i);
            int j = i + Character.charCount(c);
            if (isSpace(c) || isNewline(c)) {
                j = i;
                while (j < n && isSpace(s.charAt(j))) {
                    j++;
                }
                if (j < n && isNewline(s.charAt(j))) {
                    j += s.charAt(j) == '\r' && j + 1 < n && s.charAt(j + 1) == '\n' ? 2 : 1;
                }
            } else if (isWordLetter(c) || Character.isDigit(c)
                    || (Character.getType(c) == Character.CURRENCY_SYMBOL && Character.isDigit(at(s, j)))
                    || (c == '.' && Character.isDigit(at(s, j)))) {
                j = wordEnd(s, i);
            } else if (isIdeograph(c) || isHiragana(c) || isKatakana(c)) {
                j = skipMarks(s, j);
                while (j < n) {
                    int d = s.codePointAt(j);
                    boolean same = isIdeograph(c) ? isIdeograph(d)
                            : isHiragana(c) ? isHiragana(d) || d == 0x30FC : isKatakana(d);
                    if (!same) {
                        break;
                    }
                    j = skipMarks(s, j + Character.charCount(d));
                }
            } else {
                j = skipMarks(s, j);
            }
            add(j);
            i = j;
        }
    }

    /** The end of the word of letters and digits starting at i. */
    private static int wordEnd(String s, int i) {
        int n = s.length();
        int c = s.codePointAt(i);
        int j = i + Character.charCount(c);
        int last = c;
        j = skipMarks(s, j);
        while (j < n) {
            int d = s.codePointAt(j);
            int k = j + Character.charCount(d);
            if (isWordLetter(d) || Character.isDigit(d)) {
                last = d;
                j = skipMarks(s, k);
                continue;
            }
            int e = at(s, k);
            boolean letterJoin = isWordLetter(last) && isWordLetter(e)
                    && (d == '\'' || d == '.' || d == '-' || (d >= 0x2010 && d <= 0x2014));
            boolean numberJoin = Character.isDigit(last) && Character.isDigit(e) && (d == '.' || d == ',');
            if (!letterJoin && !numberJoin) {
                break;
            }
            last = e;
            j = skipMarks(s, k + Character.charCount(e));
        }
        return j;
    }

    // ---- lines ----

    private static boolean isHyphen(int c) {
        return c == '-' || c == 0x2010 || c == 0x2012 || c == 0x2013 || c == 0x2014 || c == 0x00AD;
    }

    private static boolean isOpen(int c) {
        int t = Character.getType(c);
        return t == Character.START_PUNCTUATION || t == Character.INITIAL_QUOTE_PUNCTUATION
                || (t == Character.CURRENCY_SYMBOL && c != 0x20AC);
    }

    private static boolean isClose(int c) {
        int t = Character.getType(c);
        return t == Character.END_PUNCTUATION || t == Character.FINAL_QUOTE_PUNCTUATION
                || c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '?' || c == '%'
                || c == 0x3001 || c == 0x3002 || c == 0xFF0C || c == 0xFF0E;
    }

    private static boolean isQuote(int c) {
        return c == '"';
    }

    private static boolean isGlue(int c) {
        return c == 0xA0 || c == 0x2007 || c == 0x202F || c == 0x2060 || c == 0xFEFF;
    }

    private void lines(String s) {
        int n = s.length();
        int i = 0;
        while (i < n) {
            int prev = s.codePointAt(i);
            int j = skipMarks(s, i + Character.charCount(prev));
            if (j >= n) {
                break;
            }
            int next = s.codePointAt(j);
            if (breakBetween(s, i, prev, next)) {
                add(j);
            }
            i = j;
        }
    }

    /** Whether a line may break between prev (at i) and next. */
    private static boolean breakBetween(String s, int i, int prev, int next) {
        if (isNewline(prev)) {
            return !(prev == '\r' && next == '\n');
        }
        if (isSpace(next) || isNewline(next) || isGlue(next) || isGlue(prev)) {
            return false;
        }
        if (isSpace(prev)) {
            return true;
        }
        if (isOpen(prev)) {
            return false;
        }
        if (isQuote(prev)) {
            int p = before(s, i);
            // An opening quote keeps to what follows; a closing one lets the text go on after it.
            return !(p < 0 || isSpace(p) || isNewline(p) || isOpen(p)) && Character.isLetterOrDigit(next);
        }
        if (isHyphen(prev)) {
            if (isHyphen(next)) {
                return false;
            }
            int p = before(s, i);
            boolean leading = p < 0 || isSpace(p) || isNewline(p) || isOpen(p);
            return !(leading && Character.isDigit(next));
        }
        if (isClose(next) || isQuote(next)) {
            return false;
        }
        if (isIdeograph(prev) || isIdeograph(next) || isHiragana(prev) || isHiragana(next)
                || isKatakana(prev) || isKatakana(next)) {
            return true;
        }
        if (prev == '.' || prev == ',') {
            return !Character.isDigit(next);
        }
        if (isClose(prev)) {
            return Character.isLetterOrDigit(next);
        }
        return false;
    }

    // ---- sentences ----

    private static boolean isTerminator(int c) {
        return c == '.' || c == '?' || c == '!' || c == 0x3002 || c == 0xFF01 || c == 0xFF1F || c == 0xFF0E;
    }

    private static boolean isCloser(int c) {
        int t = Character.getType(c);
        return c == '"' || c == '\'' || t == Character.END_PUNCTUATION || t == Character.FINAL_QUOTE_PUNCTUATION;
    }

    private void sentences(String s) {
        int n = s.length();
        int i = 0;
        while (i < n) {
            int c = s.codePointAt(i);
            int j = i + Character.charCount(c);
            if (c == 0x2029) {
                add(j);
                i = j;
                continue;
            }
            if (!isTerminator(c)) {
                i = j;
                continue;
            }
            boolean strong = c != '.' && c != 0xFF0E;
            while (j < n && isTerminator(s.charAt(j))) {
                strong |= s.charAt(j) != '.';
                j++;
            }
            int afterTerminators = j;
            while (j < n && isCloser(s.charAt(j))) {
                j++;
            }
            boolean newline = false;
            while (j < n && (isSpace(s.charAt(j)) || isNewline(s.charAt(j)))) {
                newline |= isNewline(s.charAt(j));
                j++;
            }
            boolean brk;
            if (j >= n) {
                brk = true;
            } else if (strong || newline) {
                brk = j > afterTerminators;
            } else if (j == afterTerminators) {
                brk = false;
            } else {
                int k = j;
                while (k < n && (isOpen(s.charAt(k)) || s.charAt(k) == '"' || s.charAt(k) == '\'')) {
                    k++;
                }
                brk = k < n && Character.isUpperCase(s.codePointAt(k));
            }
            if (brk) {
                add(j);
            }
            i = j;
        }
    }
}
