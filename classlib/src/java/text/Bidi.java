package java.text;

import java.util.Iterator;
import java.util.Map;

/**
 * The Unicode bidirectional algorithm over one paragraph: explicit embeddings and overrides
 * (or given embedding levels), weak and neutral types resolved per level run, implicit levels,
 * and trailing white space reset to the paragraph level. Immutable once made.
 */
public final class Bidi {
    public static final int DIRECTION_LEFT_TO_RIGHT = 0;
    public static final int DIRECTION_RIGHT_TO_LEFT = 1;
    public static final int DIRECTION_DEFAULT_LEFT_TO_RIGHT = -2;
    public static final int DIRECTION_DEFAULT_RIGHT_TO_LEFT = -1;

    private static final int MAX_DEPTH = 125;

    private static final byte L = 0, R = 1, AL = 2, EN = 3, ES = 4, ET = 5, AN = 6, CS = 7, NSM = 8, BN = 9,
            B = 10, S = 11, WS = 12, ON = 13, LRE = 14, LRO = 15, RLE = 16, RLO = 17, PDF = 18;

    private final int length;
    private final int baseLevel;
    /** Original bidi class of each char. */
    private final byte[] classes;
    private final byte[] levels;
    /** Runs in logical order: starts, limits and levels. */
    private int[] runStarts;
    private int[] runLimits;
    private byte[] runLevels;

    public Bidi(String paragraph, int flags) {
        this(paragraph == null ? null : paragraph.toCharArray(), 0, null, 0,
                paragraph == null ? 0 : paragraph.length(), flags);
    }

    public Bidi(AttributedCharacterIterator paragraph) {
        this(textOf(paragraph), 0, embeddingsOf(paragraph), 0,
                paragraph.getEndIndex() - paragraph.getBeginIndex(), directionOf(paragraph));
    }

    public Bidi(char[] text, int textStart, byte[] embeddings, int embStart, int paragraphLength, int flags) {
        if (text == null) {
            throw new IllegalArgumentException("text is null");
        }
        if (paragraphLength < 0 || textStart < 0 || paragraphLength > text.length - textStart) {
            throw new IllegalArgumentException("bad range: " + textStart + " length: " + paragraphLength
                    + " for text of length: " + text.length);
        }
        if (embeddings != null && (embStart < 0 || paragraphLength > embeddings.length - embStart)) {
            throw new IllegalArgumentException("bad range: " + embStart + " length: " + paragraphLength
                    + " for embeddings of length: " + embeddings.length);
        }
        length = paragraphLength;
        classes = new byte[length];
        for (int i = 0; i < length; i++) {
            char c = text[textStart + i];
            if (Character.isHighSurrogate(c) && i + 1 < length && Character.isLowSurrogate(text[textStart + i + 1])) {
                byte d = Character.getDirectionality(Character.toCodePoint(c, text[textStart + i + 1]));
                classes[i] = d < 0 ? L : d;
                classes[i + 1] = classes[i];
                i++;
                continue;
            }
            byte d = Character.getDirectionality(c);
            classes[i] = d < 0 ? L : d;
        }
        int base;
        if (flags == DIRECTION_LEFT_TO_RIGHT || flags == DIRECTION_RIGHT_TO_LEFT) {
            base = flags;
        } else {
            base = flags == DIRECTION_DEFAULT_RIGHT_TO_LEFT ? 1 : 0;
            for (int i = 0; i < length; i++) {
                byte t = classes[i];
                if (t == L) {
                    base = 0;
                    break;
                }
                if (t == R || t == AL) {
                    base = 1;
                    break;
                }
            }
        }
        baseLevel = base;
        levels = new byte[length];
        byte[] types = new byte[length];
        explicitLevels(embeddings, embStart, types);
        // Level runs and their sos/eos come from the explicit levels, not the resolved ones.
        byte[] explicit = new byte[length];
        System.arraycopy(levels, 0, explicit, 0, length);
        int start = 0;
        while (start < length) {
            int limit = start + 1;
            while (limit < length && explicit[limit] == explicit[start]) {
                limit++;
            }
            resolveRun(types, explicit, start, limit);
            start = limit;
        }
        trailingWhitespace(0, length, levels);
        computeRuns();
    }

    private Bidi(Bidi para, int lineStart, int lineLimit) {
        length = lineLimit - lineStart;
        baseLevel = para.baseLevel;
        classes = new byte[length];
        levels = new byte[length];
        System.arraycopy(para.classes, lineStart, classes, 0, length);
        System.arraycopy(para.levels, lineStart, levels, 0, length);
        trailingWhitespace(0, length, levels);
        computeRuns();
    }

    private static char[] textOf(AttributedCharacterIterator p) {
        char[] out = new char[p.getEndIndex() - p.getBeginIndex()];
        int i = 0;
        for (char c = p.first(); c != CharacterIterator.DONE; c = p.next()) {
            out[i++] = c;
        }
        return out;
    }

    /** The attribute of the text-attribute family with this name, if the text carries one. */
    private static AttributedCharacterIterator.Attribute keyNamed(AttributedCharacterIterator p, String name) {
        Iterator<AttributedCharacterIterator.Attribute> it = p.getAllAttributeKeys().iterator();
        while (it.hasNext()) {
            AttributedCharacterIterator.Attribute key = it.next();
            if (key.toString().endsWith("(" + name + ")")) {
                return key;
            }
        }
        return null;
    }

    private static int directionOf(AttributedCharacterIterator p) {
        AttributedCharacterIterator.Attribute key = keyNamed(p, "run_direction");
        if (key != null) {
            p.first();
            Object value = p.getAttribute(key);
            if (Boolean.TRUE.equals(value)) {
                return DIRECTION_RIGHT_TO_LEFT;
            }
            if (Boolean.FALSE.equals(value)) {
                return DIRECTION_LEFT_TO_RIGHT;
            }
        }
        return DIRECTION_DEFAULT_LEFT_TO_RIGHT;
    }

    private static byte[] embeddingsOf(AttributedCharacterIterator p) {
        AttributedCharacterIterator.Attribute key = keyNamed(p, "bidi_embedding");
        if (key == null) {
            return null;
        }
        int begin = p.getBeginIndex();
        byte[] out = new byte[p.getEndIndex() - begin];
        for (char c = p.first(); c != CharacterIterator.DONE; c = p.next()) {
            Object value = p.getAttribute(key);
            if (value instanceof Integer) {
                int v = ((Integer) value).intValue();
                if (v >= -MAX_DEPTH && v <= MAX_DEPTH) {
                    out[p.getIndex() - begin] = (byte) v;
                }
            }
        }
        return out;
    }

    /** Levels from the explicit codes or the given embeddings; types receives the working classes. */
    private void explicitLevels(byte[] embeddings, int embStart, byte[] types) {
        int[] stackLevel = new int[MAX_DEPTH + 2];
        boolean[] stackOverride = new boolean[MAX_DEPTH + 2];
        int depth = 0;
        stackLevel[0] = baseLevel;
        int overflow = 0;
        for (int i = 0; i < length; i++) {
            byte t = classes[i];
            int level = stackLevel[depth];
            boolean override = stackOverride[depth];
            if (embeddings != null && embeddings[embStart + i] != 0) {
                int e = embeddings[embStart + i];
                int abs = e < 0 ? -e : e;
                level = Math.max(abs, baseLevel);
                override = e < 0;
            }
            switch (t) {
                case LRE: case LRO: case RLE: case RLO: {
                    boolean odd = t == RLE || t == RLO;
                    int next = odd ? (stackLevel[depth] + 1) | 1 : (stackLevel[depth] + 2) & ~1;
                    if (next <= MAX_DEPTH && overflow == 0) {
                        depth++;
                        stackLevel[depth] = next;
                        stackOverride[depth] = t == LRO || t == RLO;
                    } else {
                        overflow++;
                    }
                    levels[i] = (byte) stackLevel[depth];
                    types[i] = BN;
                    continue;
                }
                case PDF:
                    if (overflow > 0) {
                        overflow--;
                    } else if (depth > 0) {
                        depth--;
                    }
                    levels[i] = (byte) stackLevel[depth];
                    types[i] = BN;
                    continue;
                case B:
                    levels[i] = (byte) baseLevel;
                    types[i] = B;
                    continue;
                default:
                    break;
            }
            levels[i] = (byte) level;
            if (override && t != BN) {
                types[i] = (level & 1) != 0 ? R : L;
            } else {
                types[i] = t;
            }
        }
    }

    private static boolean isNeutral(byte t) {
        return t == B || t == S || t == WS || t == ON;
    }

    /** Resolves the weak and neutral types of the level run [start, limit), then its levels. */
    private void resolveRun(byte[] types, byte[] explicit, int start, int limit) {
        int level = explicit[start];
        int before = start > 0 ? explicit[start - 1] : baseLevel;
        int after = limit < length ? explicit[limit] : baseLevel;
        byte sos = (Math.max(before, level) & 1) != 0 ? R : L;
        byte eos = (Math.max(after, level) & 1) != 0 ? R : L;
        // The run's chars without the removed ones (BN and explicit codes).
        int[] idx = new int[limit - start];
        int n = 0;
        for (int i = start; i < limit; i++) {
            if (types[i] != BN) {
                idx[n++] = i;
            }
        }
        byte[] t = new byte[n];
        for (int k = 0; k < n; k++) {
            t[k] = types[idx[k]];
        }
        // W1-W3
        byte prev = sos;
        byte strong = sos;
        for (int k = 0; k < n; k++) {
            if (t[k] == NSM) {
                t[k] = prev;
            }
            if (t[k] == EN && strong == AL) {
                t[k] = AN;
            }
            if (t[k] == L || t[k] == R || t[k] == AL) {
                strong = t[k];
            }
            prev = t[k];
        }
        for (int k = 0; k < n; k++) {
            if (t[k] == AL) {
                t[k] = R;
            }
        }
        // W4
        for (int k = 1; k + 1 < n; k++) {
            if (t[k] == ES && t[k - 1] == EN && t[k + 1] == EN) {
                t[k] = EN;
            } else if (t[k] == CS && t[k - 1] == EN && t[k + 1] == EN) {
                t[k] = EN;
            } else if (t[k] == CS && t[k - 1] == AN && t[k + 1] == AN) {
                t[k] = AN;
            }
        }
        // W5
        for (int k = 0; k < n; k++) {
            if (t[k] != ET) {
                continue;
            }
            int e = k;
            while (e < n && t[e] == ET) {
                e++;
            }
            boolean touches = (k > 0 && t[k - 1] == EN) || (e < n && t[e] == EN);
            if (touches) {
                for (int m = k; m < e; m++) {
                    t[m] = EN;
                }
            }
            k = e - 1;
        }
        // W6, W7
        strong = sos;
        for (int k = 0; k < n; k++) {
            if (t[k] == ES || t[k] == ET || t[k] == CS) {
                t[k] = ON;
            }
            if (t[k] == L || t[k] == R) {
                strong = t[k];
            }
            if (t[k] == EN && strong == L) {
                t[k] = L;
            }
        }
        // N1, N2
        byte embedding = (level & 1) != 0 ? R : L;
        for (int k = 0; k < n; k++) {
            if (!isNeutral(t[k])) {
                continue;
            }
            int e = k;
            while (e < n && isNeutral(t[e])) {
                e++;
            }
            byte lead = k == 0 ? sos : strongOf(t[k - 1]);
            byte trail = e == n ? eos : strongOf(t[e]);
            byte resolved = lead == trail ? lead : embedding;
            for (int m = k; m < e; m++) {
                t[m] = resolved;
            }
            k = e - 1;
        }
        // I1, I2
        for (int k = 0; k < n; k++) {
            int i = idx[k];
            byte type = t[k];
            if ((level & 1) == 0) {
                if (type == R) {
                    levels[i] = (byte) (level + 1);
                } else if (type == AN || type == EN) {
                    levels[i] = (byte) (level + 2);
                }
            } else if (type == L || type == EN || type == AN) {
                levels[i] = (byte) (level + 1);
            }
        }
    }

    private static byte strongOf(byte t) {
        return t == L ? L : R;
    }

    /** Segment and paragraph separators, and white space before them or the end, to the base level. */
    private void trailingWhitespace(int start, int limit, byte[] lv) {
        boolean trailing = true;
        for (int i = limit - 1; i >= start; i--) {
            byte t = classes[i];
            if (t == S || t == B) {
                lv[i] = (byte) baseLevel;
                trailing = true;
            } else if (t == WS || t == BN || (t >= LRE && t <= PDF)) {
                if (trailing) {
                    lv[i] = (byte) baseLevel;
                }
            } else {
                trailing = false;
            }
        }
    }

    private void computeRuns() {
        int count = 0;
        for (int i = 0; i < length; i++) {
            if (i == 0 || levels[i] != levels[i - 1]) {
                count++;
            }
        }
        runStarts = new int[count];
        runLimits = new int[count];
        runLevels = new byte[count];
        int r = -1;
        for (int i = 0; i < length; i++) {
            if (i == 0 || levels[i] != levels[i - 1]) {
                r++;
                runStarts[r] = i;
                runLevels[r] = levels[i];
            }
            runLimits[r] = i + 1;
        }
    }

    public Bidi createLineBidi(int lineStart, int lineLimit) {
        if (lineStart < 0 || lineLimit > length || lineStart > lineLimit) {
            throw new IllegalArgumentException("Value " + lineStart + " is out of range 0 to " + lineLimit);
        }
        return new Bidi(this, lineStart, lineLimit);
    }

    public boolean isMixed() {
        return !isLeftToRight() && !isRightToLeft();
    }

    public boolean isLeftToRight() {
        if ((baseLevel & 1) != 0) {
            return false;
        }
        for (int i = 0; i < length; i++) {
            if ((levels[i] & 1) != 0) {
                return false;
            }
        }
        return true;
    }

    public boolean isRightToLeft() {
        if ((baseLevel & 1) == 0) {
            return false;
        }
        for (int i = 0; i < length; i++) {
            if ((levels[i] & 1) == 0) {
                return false;
            }
        }
        return true;
    }

    public int getLength() {
        return length;
    }

    public boolean baseIsLeftToRight() {
        return (baseLevel & 1) == 0;
    }

    public int getBaseLevel() {
        return baseLevel;
    }

    public int getLevelAt(int offset) {
        return offset < 0 || offset >= length ? baseLevel : levels[offset];
    }

    public int getRunCount() {
        return runStarts.length;
    }

    public int getRunLevel(int run) {
        return runLevels[run];
    }

    public int getRunStart(int run) {
        return runStarts[run];
    }

    public int getRunLimit(int run) {
        return runLimits[run];
    }

    public static boolean requiresBidi(char[] text, int start, int limit) {
        if (start < 0 || start > limit || limit > text.length) {
            throw new IllegalArgumentException("Value start " + start + " is out of range 0 to " + limit);
        }
        for (int i = start; i < limit; i++) {
            int cp = text[i];
            if (Character.isHighSurrogate(text[i]) && i + 1 < limit && Character.isLowSurrogate(text[i + 1])) {
                cp = Character.toCodePoint(text[i], text[i + 1]);
                i++;
            }
            byte d = Character.getDirectionality(cp);
            if (d == R || d == AL || d == AN || d == RLE || d == RLO) {
                return true;
            }
        }
        return false;
    }

    /** Puts objects[objectStart, +count) in visual order by the levels at levelStart. */
    public static void reorderVisually(byte[] levels, int levelStart, Object[] objects, int objectStart, int count) {
        if (count < 0 || levelStart < 0 || objectStart < 0 || levelStart > levels.length - count
                || objectStart > objects.length - count) {
            throw new IllegalArgumentException("Value count " + count + " is out of range");
        }
        int highest = 0;
        int lowestOdd = MAX_DEPTH + 2;
        for (int i = 0; i < count; i++) {
            int level = levels[levelStart + i];
            highest = Math.max(highest, level);
            if ((level & 1) != 0) {
                lowestOdd = Math.min(lowestOdd, level);
            }
        }
        Object[] work = new Object[count];
        System.arraycopy(objects, objectStart, work, 0, count);
        for (int level = highest; level >= lowestOdd; level--) {
            int i = 0;
            while (i < count) {
                if (levels[levelStart + i] < level) {
                    i++;
                    continue;
                }
                int e = i;
                while (e < count && levels[levelStart + e] >= level) {
                    e++;
                }
                for (int a = i, b = e - 1; a < b; a++, b--) {
                    Object tmp = work[a];
                    work[a] = work[b];
                    work[b] = tmp;
                }
                i = e;
            }
        }
        System.arraycopy(work, 0, objects, objectStart, count);
    }

    public String toString() {
        StringBuilder b = new StringBuilder(getClass().getName());
        b.append("[dir: ").append(isLeftToRight() ? "LTR" : isRightToLeft() ? "RTL" : "MIXED");
        b.append(" baselevel: ").append(baseLevel).append(" length: ").append(length);
        b.append(" runs: ").append(runStarts.length).append(']');
        return b.toString();
    }
}
