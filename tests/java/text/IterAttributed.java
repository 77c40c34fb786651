import java.text.Annotation;
import java.text.AttributedCharacterIterator;
import java.text.AttributedCharacterIterator.Attribute;
import java.text.AttributedString;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;

/** AttributedString: runs, sub-range iterators, annotations, filters and the argument checks. */
public class IterAttributed {
    static final Attribute LANGUAGE = Attribute.LANGUAGE;
    static final Attribute READING = Attribute.READING;
    static final Attribute SEGMENT = Attribute.INPUT_METHOD_SEGMENT;

    /** Keys sort by name: identity hash codes would make map order differ between VMs. */
    static String attrs(Map<Attribute, Object> map) {
        List<String> parts = new ArrayList<String>();
        for (Map.Entry<Attribute, Object> e : map.entrySet()) {
            parts.add(e.getKey() + "=" + e.getValue());
        }
        Collections.sort(parts);
        return parts.toString();
    }

    static String keys(Set<Attribute> set) {
        List<String> parts = new ArrayList<String>();
        for (Attribute a : set) {
            parts.add(a.toString());
        }
        Collections.sort(parts);
        return parts.toString();
    }

    /** Every run of the iterator: its text, bounds and attributes. */
    static void runs(String title, AttributedCharacterIterator it) {
        StringBuilder b = new StringBuilder(title + " keys " + keys(it.getAllAttributeKeys()) + ":");
        for (char c = it.first(); c != AttributedCharacterIterator.DONE; ) {
            int start = it.getRunStart();
            int limit = it.getRunLimit();
            StringBuilder text = new StringBuilder();
            for (int i = it.getIndex(); i < limit; i++) {
                text.append(it.setIndex(i));
            }
            b.append("\n  ").append(start).append("-").append(limit).append(" '").append(text).append("' ")
                    .append(attrs(it.getAttributes()));
            c = it.setIndex(limit);
        }
        System.out.println(b);
    }

    public static void main(String[] args) {
        AttributedString s = new AttributedString("hello brave new world");
        s.addAttribute(LANGUAGE, "en");
        s.addAttribute(READING, "r1", 0, 11);
        s.addAttribute(SEGMENT, new Annotation("seg"), 6, 15);
        Map<Attribute, Object> two = new HashMap<Attribute, Object>();
        two.put(LANGUAGE, "fr");
        two.put(READING, null);
        s.addAttributes(two, 12, 15);
        runs("all", s.getIterator());
        runs("range 8-18 (annotation cut)", s.getIterator(null, 8, 18));
        runs("range 6-15 (annotation whole)", s.getIterator(null, 6, 15));

        // Run bounds by key and by key set, from the middle of a run.
        AttributedCharacterIterator it = s.getIterator();
        it.setIndex(13);
        Set<Attribute> langAndSeg = new java.util.HashSet<Attribute>();
        langAndSeg.add(LANGUAGE);
        langAndSeg.add(SEGMENT);
        System.out.println("at 13: reading " + it.getAttribute(READING) + " segment " + it.getAttribute(SEGMENT)
                + " language run " + it.getRunStart(LANGUAGE) + "-" + it.getRunLimit(LANGUAGE)
                + " reading run " + it.getRunStart(READING) + "-" + it.getRunLimit(READING)
                + " set run " + it.getRunStart(langAndSeg) + "-" + it.getRunLimit(langAndSeg));
        it.setIndex(it.getEndIndex());
        System.out.println("at end: " + attrs(it.getAttributes()) + " run " + it.getRunStart() + "-" + it.getRunLimit()
                + " current " + (int) it.current());
        AttributedCharacterIterator copy = (AttributedCharacterIterator) it.clone();
        it.first();
        System.out.println("clone keeps its index: " + copy.getIndex() + " " + it.getIndex());

        // Copies from an iterator: whole, a range (cut annotations dropped), selected keys.
        runs("copy", new AttributedString(s.getIterator()).getIterator());
        runs("copy 8-18", new AttributedString(s.getIterator(), 8, 18).getIterator());
        runs("copy reading", new AttributedString(s.getIterator(), 0, 21, new Attribute[] {READING}).getIterator());
        Map<Attribute, Object> initial = new HashMap<Attribute, Object>();
        initial.put(LANGUAGE, "de");
        runs("from map", new AttributedString("abc", initial).getIterator());
        runs("empty", new AttributedString("").getIterator());
        System.out.println(new Annotation("x") + " " + new Annotation(null).getValue());

        // Argument checks.
        Object[][] bad = {{0, 0}, {-1, 2}, {2, 1}, {0, 22}};
        for (Object[] r : bad) {
            try {
                s.addAttribute(LANGUAGE, "x", (Integer) r[0], (Integer) r[1]);
                System.out.println("accepted");
            } catch (IllegalArgumentException e) {
                System.out.println("addAttribute " + r[0] + "," + r[1] + ": " + e.getMessage());
            }
        }
        try {
            new AttributedString("").addAttribute(LANGUAGE, "x");
        } catch (IllegalArgumentException e) {
            System.out.println("empty text: " + e.getMessage());
        }
        try {
            s.addAttribute(null, "x", 1, 3);
        } catch (NullPointerException e) {
            System.out.println("null key: NullPointerException");
        }
        s.addAttributes(new HashMap<Attribute, Object>(), 3, 3);
        System.out.println("empty map on empty range accepted");
        try {
            s.addAttributes(initial, 3, 3);
        } catch (IllegalArgumentException e) {
            System.out.println("map on empty range: " + e.getMessage());
        }
        try {
            s.getIterator(null, 5, 3);
        } catch (IllegalArgumentException e) {
            System.out.println("getIterator 5,3: " + e.getMessage());
        }
        try {
            new AttributedString("", initial);
        } catch (IllegalArgumentException e) {
            System.out.println("map on empty text: " + e.getMessage());
        }
        try {
            s.getIterator().setIndex(22);
        } catch (IllegalArgumentException e) {
            System.out.println("setIndex 22: " + e.getMessage());
        }
    }
}
