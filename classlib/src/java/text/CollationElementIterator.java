package java.text;

/**
 * Walks the collation elements of a text under a RuleBasedCollator, both ways. The elements are
 * made when the text is set; offsets are indices into the text as given (or into its
 * decomposition when the collator decomposes).
 */
public final class CollationElementIterator {
    public static final int NULLORDER = 0xffffffff;

    private final RuleBasedCollator owner;
    private int[] elements;
    private int[] starts;
    private int[] ends;
    private int length;
    private int position;
    private int offset;

    CollationElementIterator(String source, RuleBasedCollator owner) {
        this.owner = owner;
        setText(source);
    }

    CollationElementIterator(CharacterIterator source, RuleBasedCollator owner) {
        this.owner = owner;
        setText(source);
    }

    public void reset() {
        position = 0;
        offset = 0;
    }

    private int masked(int e) {
        switch (owner.getStrength()) {
            case Collator.PRIMARY: return e & 0xFFFF0000;
            case Collator.SECONDARY: return e & 0xFFFFFF00;
            default: return e;
        }
    }

    public int next() {
        if (position >= elements.length) {
            offset = length;
            return NULLORDER;
        }
        offset = ends[position];
        return masked(elements[position++]);
    }

    public int previous() {
        if (position <= 0) {
            offset = 0;
            return NULLORDER;
        }
        position--;
        offset = starts[position];
        return masked(elements[position]);
    }

    public static final int primaryOrder(int order) {
        return order >>> 16;
    }

    public static final short secondaryOrder(int order) {
        return (short) ((order >> 8) & 0xFF);
    }

    public static final short tertiaryOrder(int order) {
        return (short) (order & 0xFF);
    }

    /** Moves to the element that covers newOffset (the start of a contraction or expansion). */
    public void setOffset(int newOffset) {
        if (newOffset < 0 || newOffset > length) {
            throw new IllegalArgumentException("Invalid offset: " + newOffset);
        }
        int i = 0;
        while (i < elements.length && ends[i] <= newOffset) {
            i++;
        }
        position = i;
        offset = i < elements.length ? Math.min(starts[i], newOffset) : newOffset;
    }

    public int getOffset() {
        return offset;
    }

    public int getMaxExpansion(int order) {
        return owner.table().maxExpansion(order);
    }

    public void setText(String source) {
        if (source == null) {
            throw new NullPointerException();
        }
        String text = owner.prepare(source);
        int[][] ranges = new int[2][];
        elements = owner.elements(text, ranges);
        starts = ranges[0];
        ends = ranges[1];
        length = text.length();
        position = 0;
        offset = 0;
    }

    public void setText(CharacterIterator source) {
        StringBuilder b = new StringBuilder(source.getEndIndex() - source.getBeginIndex());
        for (char c = source.first(); c != CharacterIterator.DONE; c = source.next()) {
            b.append(c);
        }
        setText(b.toString());
    }
}
