import java.text.CharacterIterator;
import java.text.StringCharacterIterator;

/** StringCharacterIterator over whole strings, ranges and the empty string, with its errors. */
public class IterString {
    static String walk(CharacterIterator it) {
        StringBuilder b = new StringBuilder("[");
        for (char c = it.first(); c != CharacterIterator.DONE; c = it.next()) {
            b.append(c);
        }
        b.append("] back [");
        for (char c = it.last(); c != CharacterIterator.DONE; c = it.previous()) {
            b.append(c);
        }
        return b.append("] index ").append(it.getIndex()).toString();
    }

    static String ch(char c) {
        return c == CharacterIterator.DONE ? "DONE" : String.valueOf(c);
    }

    public static void main(String[] args) {
        StringCharacterIterator whole = new StringCharacterIterator("hello");
        System.out.println(walk(whole) + " begin " + whole.getBeginIndex() + " end " + whole.getEndIndex());
        StringCharacterIterator range = new StringCharacterIterator("0123456789", 2, 6, 4);
        System.out.println("current " + ch(range.current()) + " index " + range.getIndex());
        System.out.println(walk(range));
        System.out.println("setIndex(6) " + ch(range.setIndex(6)) + " previous " + ch(range.previous())
                + " next " + ch(range.next()) + " next " + ch(range.next()) + " index " + range.getIndex());
        System.out.println("next at end again " + ch(range.next()) + " index " + range.getIndex());
        StringCharacterIterator empty = new StringCharacterIterator("");
        System.out.println("empty: first " + ch(empty.first()) + " last " + ch(empty.last()) + " index "
                + empty.getIndex() + " previous " + ch(empty.previous()) + " next " + ch(empty.next()));

        StringCharacterIterator a = new StringCharacterIterator("abc", 1);
        StringCharacterIterator b = (StringCharacterIterator) a.clone();
        System.out.println("clone equal " + a.equals(b) + " hash " + (a.hashCode() == b.hashCode()));
        b.next();
        System.out.println("after next equal " + a.equals(b) + " original index " + a.getIndex());
        b.setText("xyz");
        System.out.println("setText: " + walk(b) + " " + b.getBeginIndex() + ".." + b.getEndIndex());
        System.out.println("different range equal " + new StringCharacterIterator("abc", 0, 2, 0)
                .equals(new StringCharacterIterator("abc", 0, 3, 0)));

        Object[][] bad = {{"abc", 2, 1, 1}, {"abc", -1, 2, 0}, {"abc", 0, 4, 0}, {"abc", 1, 2, 3}, {"abc", 1, 2, 0}};
        for (Object[] c : bad) {
            try {
                new StringCharacterIterator((String) c[0], (Integer) c[1], (Integer) c[2], (Integer) c[3]);
                System.out.println("accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(c[1] + "," + c[2] + "," + c[3] + ": " + e);
            }
        }
        try {
            new StringCharacterIterator("abc", 4);
        } catch (IllegalArgumentException e) {
            System.out.println("pos 4: " + e);
        }
        for (int index : new int[] {-1, 4}) {
            try {
                new StringCharacterIterator("abc").setIndex(index);
            } catch (IllegalArgumentException e) {
                System.out.println("setIndex(" + index + "): " + e);
            }
        }
        try {
            new StringCharacterIterator(null);
        } catch (NullPointerException e) {
            System.out.println("null text: NullPointerException");
        }
    }
}
