/*
 * One search of a Pattern over a text. groups holds start and end per group (-1 when the
 * group took no part); the search state of the pattern's nodes (pending group starts, loop
 * counts, the bounds in force) lives here too, so one Pattern serves any number of Matchers.
 * The region [from, to) limits the search; with anchoring bounds its ends count as the
 * input's ends, with transparent bounds look-around and \b see past them.
 */
package java.util.regex;

public final class Matcher implements MatchResult {
    private Pattern pattern;
    CharSequence text;
    int from;
    int to;
    int[] groups;
    int[] pending;
    int[] counts;
    int[] starts;
    int tailEnd;
    int behindTarget;
    boolean anchorEnd;
    boolean anchoringBounds = true;
    boolean transparentBounds;
    boolean hitEnd;
    boolean requireEnd;
    /** Where \G matches: the end of the last match, or where the search began. */
    int lastMatchEnd = -1;
    private boolean matched;
    private int first = -1;      // start of the last match, -1 when none
    private int last;            // end of the last match, where find goes on
    private int appendPosition;

    Matcher(Pattern pattern, CharSequence text) {
        this.pattern = pattern;
        this.text = text;
        allocate();
        reset();
    }

    private void allocate() {
        groups = new int[(pattern.groupCount + 1) * 2];
        pending = new int[pattern.groupCount + 1];
        counts = new int[pattern.loopCount];
        starts = new int[pattern.loopCount];
    }

    public Pattern pattern() {
        return pattern;
    }

    public Matcher usePattern(Pattern newPattern) {
        if (newPattern == null) {
            throw new IllegalArgumentException("Pattern cannot be null");
        }
        pattern = newPattern;
        allocate();
        clearGroups();
        matched = false;
        return this;
    }

    public Matcher reset() {
        from = 0;
        to = text.length();
        first = -1;
        last = 0;
        lastMatchEnd = -1;
        appendPosition = 0;
        matched = false;
        clearGroups();
        return this;
    }

    public Matcher reset(CharSequence input) {
        text = input;
        return reset();
    }

    private void clearGroups() {
        for (int i = 0; i < groups.length; i++) {
            groups[i] = -1;
        }
    }

    /** Tries a match starting exactly at start; anchored to the end when whole. */
    private boolean matchAt(int start, boolean whole) {
        clearGroups();
        anchorEnd = whole;
        groups[0] = start;
        boolean found = pattern.root.match(this, start, text);
        anchorEnd = false;
        if (!found) {
            groups[0] = -1;
            groups[1] = -1;
        }
        return found;
    }

    private boolean finish(boolean found) {
        matched = found;
        if (found) {
            first = groups[0];
            last = groups[1];
            lastMatchEnd = last;
        } else {
            first = -1;
            clearGroups();
        }
        return found;
    }

    private void begin(int start) {
        hitEnd = false;
        requireEnd = false;
        if (lastMatchEnd < 0) {
            lastMatchEnd = start;
        }
    }

    public boolean matches() {
        begin(from);
        return finish(matchAt(from, true));
    }

    public boolean lookingAt() {
        begin(from);
        return finish(matchAt(from, false));
    }

    public boolean find() {
        int start = last;
        if (start == first) {
            start++;   // after an empty match, look from the next char
        }
        if (start < from) {
            start = from;
        }
        if (start > to) {
            clearGroups();
            matched = false;
            first = -1;
            return false;
        }
        return search(start);
    }

    public boolean find(int start) {
        if (start < 0 || start > text.length()) {
            throw new IndexOutOfBoundsException("Illegal start index");
        }
        reset();
        return search(start);
    }

    private boolean search(int start) {
        begin(start);
        int first = pattern.firstChar;
        for (int i = start; i <= to; i++) {
            if (first >= 0 && i < to) {
                // Only where the first char stands can a match start; the end is tried as ever.
                int at = text instanceof String ? ((String) text).indexOf(first, i) : scan(first, i);
                i = at < 0 || at > to ? to : at;
            }
            if (matchAt(i, false)) {
                return finish(true);
            }
        }
        return finish(false);
    }

    private int scan(int c, int from) {
        for (int i = from; i < to; i++) {
            if (text.charAt(i) == c) {
                return i;
            }
        }
        return -1;
    }

    private void checkMatch() {
        if (!matched) {
            throw new IllegalStateException("No match available");
        }
    }

    public int start() {
        checkMatch();
        return groups[0];
    }

    public int start(int group) {
        checkMatch();
        checkGroup(group);
        return groups[group * 2];
    }

    public int end() {
        checkMatch();
        return groups[1];
    }

    public int end(int group) {
        checkMatch();
        checkGroup(group);
        return groups[group * 2 + 1];
    }

    private void checkGroup(int group) {
        if (group < 0 || group > pattern.groupCount) {
            throw new IndexOutOfBoundsException("No group " + group);
        }
    }

    public String group() {
        return group(0);
    }

    public String group(int group) {
        if (!matched) {
            throw new IllegalStateException("No match found");
        }
        checkGroup(group);
        int start = groups[group * 2];
        if (start < 0) {
            return null;
        }
        return text.subSequence(start, groups[group * 2 + 1]).toString();
    }

    public int groupCount() {
        return pattern.groupCount;
    }

    /** Whether the last search looked at the end of the input: more input might have changed it. */
    public boolean hitEnd() {
        return hitEnd;
    }

    /** Whether more input could turn the last match into no match. */
    public boolean requireEnd() {
        return requireEnd;
    }

    /**
     * A snapshot of the last match, unchanged by what this matcher does later. It keeps only the
     * stretch of text its groups cover, so that a match in a long text copies little.
     */
    public MatchResult toMatchResult() {
        final int[] snapshot = groups.clone();
        final boolean found = matched;
        int low = Integer.MAX_VALUE;
        int high = 0;
        for (int i = 0; found && i < snapshot.length; i += 2) {
            if (snapshot[i] >= 0) {
                low = Math.min(low, snapshot[i]);
                high = Math.max(high, snapshot[i + 1]);
            }
        }
        final int offset = found ? low : 0;
        final String input = found ? text.subSequence(low, high).toString() : null;
        final int count = pattern.groupCount;
        return new MatchResult() {
            private void check(int group, String noMatch) {
                if (!found) {
                    throw new IllegalStateException(noMatch);
                }
                if (group < 0 || group > count) {
                    throw new IndexOutOfBoundsException("No group " + group);
                }
            }

            public int start() {
                return start(0);
            }

            public int start(int group) {
                check(group, "No match available");
                return snapshot[group * 2];
            }

            public int end() {
                return end(0);
            }

            public int end(int group) {
                check(group, "No match available");
                return snapshot[group * 2 + 1];
            }

            public String group() {
                return group(0);
            }

            public String group(int group) {
                check(group, "No match found");
                int start = snapshot[group * 2];
                return start < 0 ? null : input.substring(start - offset, snapshot[group * 2 + 1] - offset);
            }

            public int groupCount() {
                return count;
            }
        };
    }

    public Matcher region(int start, int end) {
        if (start < 0 || start > text.length()) {
            throw new IndexOutOfBoundsException("start");
        }
        if (end < 0 || end > text.length()) {
            throw new IndexOutOfBoundsException("end");
        }
        if (start > end) {
            throw new IndexOutOfBoundsException("start > end");
        }
        reset();
        from = start;
        to = end;
        return this;
    }

    public int regionStart() {
        return from;
    }

    public int regionEnd() {
        return to;
    }

    public boolean hasTransparentBounds() {
        return transparentBounds;
    }

    public Matcher useTransparentBounds(boolean b) {
        transparentBounds = b;
        return this;
    }

    public boolean hasAnchoringBounds() {
        return anchoringBounds;
    }

    public Matcher useAnchoringBounds(boolean b) {
        anchoringBounds = b;
        return this;
    }

    /**
     * The replacement with $n replaced by group n (more digits taken while they still name a
     * group) and \x by x.
     */
    private void appendExpanded(StringBuffer out, String replacement) {
        int n = replacement.length();
        for (int i = 0; i < n; i++) {
            char c = replacement.charAt(i);
            if (c == '\\') {
                i++;
                if (i >= n) {
                    throw new IllegalArgumentException("character to be escaped is missing");
                }
                out.append(replacement.charAt(i));
            } else if (c == '$') {
                i++;
                if (i >= n) {
                    throw new IllegalArgumentException("Illegal group reference: group index is missing");
                }
                int group = replacement.charAt(i) - '0';
                if (group < 0 || group > 9) {
                    throw new IllegalArgumentException("Illegal group reference");
                }
                while (i + 1 < n) {
                    int d = replacement.charAt(i + 1) - '0';
                    if (d < 0 || d > 9 || group * 10 + d > pattern.groupCount) {
                        break;
                    }
                    group = group * 10 + d;
                    i++;
                }
                String value = group(group);
                if (value != null) {
                    out.append(value);
                }
            } else {
                out.append(c);
            }
        }
    }

    public Matcher appendReplacement(StringBuffer sb, String replacement) {
        checkMatch();
        StringBuffer expanded = new StringBuffer();
        appendExpanded(expanded, replacement);
        sb.append(text, appendPosition, groups[0]);
        sb.append(expanded);
        appendPosition = groups[1];
        return this;
    }

    public StringBuffer appendTail(StringBuffer sb) {
        sb.append(text, appendPosition, text.length());
        return sb;
    }

    public String replaceAll(String replacement) {
        if (replacement == null) {
            throw new NullPointerException("replacement");
        }
        reset();
        if (!find()) {
            return text.toString();
        }
        StringBuffer out = new StringBuffer();
        do {
            appendReplacement(out, replacement);
        } while (find());
        return appendTail(out).toString();
    }

    public String replaceFirst(String replacement) {
        if (replacement == null) {
            throw new NullPointerException("replacement");
        }
        reset();
        if (!find()) {
            return text.toString();
        }
        StringBuffer out = new StringBuffer();
        appendReplacement(out, replacement);
        return appendTail(out).toString();
    }

    /** The text as a replacement that stands for itself. */
    public static String quoteReplacement(String s) {
        if (s.indexOf('\\') < 0 && s.indexOf('$') < 0) {
            return s;
        }
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == '\\' || c == '$') {
                out.append('\\');
            }
            out.append(c);
        }
        return out.toString();
    }

    public String toString() {
        return "java.util.regex.Matcher[pattern=" + pattern.pattern() + " region=" + from + "," + to
                + " lastmatch=" + (matched && first >= 0 ? group() : "") + "]";
    }
}
