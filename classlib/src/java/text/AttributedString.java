package java.text;

import java.util.HashMap;
import java.util.HashSet;
import java.util.Iterator;
import java.util.Map;
import java.util.Set;

/**
 * Text with attributes on ranges of it. The attributes are kept as runs: a start offset and a
 * map per run (null when the run has none); adding an attribute splits runs at its ends, and
 * equal neighbours are merged only when an iterator asks for run bounds.
 */
public class AttributedString {
    private final String text;
    private int[] runStarts = new int[4];
    private HashMap<AttributedCharacterIterator.Attribute, Object>[] runMaps = newMaps(4);
    private int runCount;

    @SuppressWarnings("unchecked")
    private static HashMap<AttributedCharacterIterator.Attribute, Object>[] newMaps(int n) {
        return new HashMap[n];
    }

    public AttributedString(String text) {
        if (text == null) {
            throw new NullPointerException();
        }
        this.text = text;
        runStarts[0] = 0;
        runCount = text.length() > 0 ? 1 : 0;
    }

    public AttributedString(String text, Map<? extends AttributedCharacterIterator.Attribute, ?> attributes) {
        this(text);
        if (attributes == null) {
            throw new NullPointerException();
        }
        if (text.length() == 0) {
            if (!attributes.isEmpty()) {
                throw new IllegalArgumentException("Can't add attribute to 0-length text");
            }
            return;
        }
        addAttributes(attributes, 0, text.length());
    }

    public AttributedString(AttributedCharacterIterator text) {
        this(text, text.getBeginIndex(), text.getEndIndex(), null);
    }

    public AttributedString(AttributedCharacterIterator text, int beginIndex, int endIndex) {
        this(text, beginIndex, endIndex, null);
    }

    public AttributedString(AttributedCharacterIterator text, int beginIndex, int endIndex,
            AttributedCharacterIterator.Attribute[] attributes) {
        this(textOf(text, beginIndex, endIndex));
        Set<AttributedCharacterIterator.Attribute> wanted = null;
        if (attributes != null) {
            wanted = new HashSet<AttributedCharacterIterator.Attribute>();
            for (int i = 0; i < attributes.length; i++) {
                wanted.add(attributes[i]);
            }
        }
        int p = beginIndex;
        while (p < endIndex) {
            text.setIndex(p);
            int limit = Math.min(text.getRunLimit(), endIndex);
            Map<AttributedCharacterIterator.Attribute, Object> map = text.getAttributes();
            for (Map.Entry<AttributedCharacterIterator.Attribute, Object> e : map.entrySet()) {
                AttributedCharacterIterator.Attribute key = e.getKey();
                if (wanted != null && !wanted.contains(key)) {
                    continue;
                }
                Object value = e.getValue();
                if (value == null) {
                    continue;
                }
                if (value instanceof Annotation
                        && (text.getRunStart(key) < beginIndex || text.getRunLimit(key) > endIndex)) {
                    continue;
                }
                addRun(key, value, p - beginIndex, limit - beginIndex);
            }
            p = limit;
        }
    }

    private static String textOf(AttributedCharacterIterator text, int beginIndex, int endIndex) {
        if (beginIndex < text.getBeginIndex() || endIndex > text.getEndIndex() || beginIndex > endIndex) {
            throw new IllegalArgumentException("Invalid substring range");
        }
        StringBuilder b = new StringBuilder(endIndex - beginIndex);
        for (int i = beginIndex; i < endIndex; i++) {
            b.append(text.setIndex(i));
        }
        return b.toString();
    }

    public void addAttribute(AttributedCharacterIterator.Attribute attribute, Object value) {
        if (attribute == null) {
            throw new NullPointerException();
        }
        if (text.length() == 0) {
            throw new IllegalArgumentException("Can't add attribute to 0-length text");
        }
        addRun(attribute, value, 0, text.length());
    }

    public void addAttribute(AttributedCharacterIterator.Attribute attribute, Object value, int beginIndex,
            int endIndex) {
        if (attribute == null) {
            throw new NullPointerException();
        }
        if (beginIndex < 0 || endIndex > text.length() || beginIndex >= endIndex) {
            throw new IllegalArgumentException("Invalid substring range");
        }
        addRun(attribute, value, beginIndex, endIndex);
    }

    public void addAttributes(Map<? extends AttributedCharacterIterator.Attribute, ?> attributes, int beginIndex,
            int endIndex) {
        if (attributes == null) {
            throw new NullPointerException();
        }
        if (beginIndex < 0 || endIndex > text.length() || beginIndex > endIndex) {
            throw new IllegalArgumentException("Invalid substring range");
        }
        if (beginIndex == endIndex) {
            if (!attributes.isEmpty()) {
                throw new IllegalArgumentException("Can't add attribute to 0-length text");
            }
            return;
        }
        for (Map.Entry<? extends AttributedCharacterIterator.Attribute, ?> e : attributes.entrySet()) {
            addRun(e.getKey(), e.getValue(), beginIndex, endIndex);
        }
    }

    public AttributedCharacterIterator getIterator() {
        return getIterator(null, 0, text.length());
    }

    public AttributedCharacterIterator getIterator(AttributedCharacterIterator.Attribute[] attributes) {
        return getIterator(attributes, 0, text.length());
    }

    public AttributedCharacterIterator getIterator(AttributedCharacterIterator.Attribute[] attributes,
            int beginIndex, int endIndex) {
        if (beginIndex < 0 || endIndex > text.length() || beginIndex > endIndex) {
            throw new IllegalArgumentException("Invalid substring range");
        }
        return new Iter(attributes, beginIndex, endIndex);
    }

    // ---- runs ----

    /** Splits the runs so that one starts at offset (0 < offset < length); returns its index. */
    private int split(int offset) {
        int r = runAt(offset);
        if (runStarts[r] == offset) {
            return r;
        }
        if (runCount == runStarts.length) {
            int[] s = new int[runCount * 2];
            HashMap<AttributedCharacterIterator.Attribute, Object>[] m = newMaps(runCount * 2);
            System.arraycopy(runStarts, 0, s, 0, runCount);
            System.arraycopy(runMaps, 0, m, 0, runCount);
            runStarts = s;
            runMaps = m;
        }
        System.arraycopy(runStarts, r + 1, runStarts, r + 2, runCount - r - 1);
        System.arraycopy(runMaps, r + 1, runMaps, r + 2, runCount - r - 1);
        runStarts[r + 1] = offset;
        runMaps[r + 1] = runMaps[r] == null ? null
                : new HashMap<AttributedCharacterIterator.Attribute, Object>(runMaps[r]);
        runCount++;
        return r + 1;
    }

    private void addRun(AttributedCharacterIterator.Attribute key, Object value, int begin, int end) {
        if (key == null) {
            throw new NullPointerException();
        }
        int first = split(begin);
        int last = end < text.length() ? split(end) : runCount;
        for (int r = first; r < last; r++) {
            if (runMaps[r] == null) {
                runMaps[r] = new HashMap<AttributedCharacterIterator.Attribute, Object>();
            }
            runMaps[r].put(key, value);
        }
    }

    /** Index of the run holding offset (0 <= offset < length). */
    private int runAt(int offset) {
        int low = 0, high = runCount - 1;
        while (low < high) {
            int mid = (low + high + 1) >>> 1;
            if (runStarts[mid] <= offset) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        return low;
    }

    /** Whether two values continue one run: absent and null are alike, annotations by identity. */
    private static boolean same(Object a, Object b) {
        if (a == NONE) {
            a = null;
        }
        if (b == NONE) {
            b = null;
        }
        if (a instanceof Annotation || b instanceof Annotation) {
            return a == b;
        }
        return a == null ? b == null : a.equals(b);
    }

    /**
     * An iterator over [begin, end). It shows every attribute of the text, also where the caller
     * named a selection: attributes outside it need not be hidden.
     */
    private final class Iter implements AttributedCharacterIterator {
        private final int begin;
        private final int end;
        private int pos;

        Iter(Attribute[] attributes, int begin, int end) {
            this.begin = begin;
            this.end = end;
            this.pos = begin;
        }

        private Iter(Iter other) {
            begin = other.begin;
            end = other.end;
            pos = other.pos;
        }

        /** The key's value at offset seen through this iterator, or NONE. */
        private Object valueAt(Attribute key, int offset) {
            if (offset < begin || offset >= end) {
                return NONE;
            }
            HashMap<Attribute, Object> map = runMaps[runAt(offset)];
            if (map == null || !map.containsKey(key)) {
                return NONE;
            }
            Object value = map.get(key);
            if (value instanceof Annotation) {
                // An annotation the range cuts is not there at all.
                int r = runAt(offset);
                int start = r;
                while (start > 0 && runMaps[start - 1] != null && runMaps[start - 1].containsKey(key)
                        && runMaps[start - 1].get(key) == value) {
                    start--;
                }
                int limit = r + 1;
                while (limit < runCount && runMaps[limit] != null && runMaps[limit].containsKey(key)
                        && runMaps[limit].get(key) == value) {
                    limit++;
                }
                int limitOffset = limit < runCount ? runStarts[limit] : text.length();
                if (runStarts[start] < begin || limitOffset > end) {
                    return NONE;
                }
            }
            return value;
        }

        private Set<Attribute> keysAt(int offset) {
            Set<Attribute> keys = new HashSet<Attribute>();
            if (offset >= begin && offset < end) {
                HashMap<Attribute, Object> map = runMaps[runAt(offset)];
                if (map != null) {
                    keys.addAll(map.keySet());
                }
            }
            return keys;
        }

        private boolean sameAt(Set<? extends Attribute> keys, int a, int b) {
            Iterator<? extends Attribute> it = keys.iterator();
            while (it.hasNext()) {
                Attribute key = it.next();
                if (!same(valueAt(key, a), valueAt(key, b))) {
                    return false;
                }
            }
            return true;
        }

        private Set<Attribute> keysNear(int a, int b) {
            Set<Attribute> keys = keysAt(a);
            keys.addAll(keysAt(b));
            return keys;
        }

        private int runStart(Set<? extends Attribute> keys) {
            if (pos >= end) {
                return end;
            }
            int p = pos;
            while (p > begin && sameAt(keys != null ? keys : keysNear(p - 1, p), p - 1, p)) {
                p--;
            }
            return p;
        }

        private int runLimit(Set<? extends Attribute> keys) {
            if (pos >= end) {
                return end;
            }
            int p = pos;
            while (p + 1 < end && sameAt(keys != null ? keys : keysNear(p, p + 1), p, p + 1)) {
                p++;
            }
            return p + 1;
        }

        public int getRunStart() {
            return runStart(null);
        }

        public int getRunStart(Attribute attribute) {
            Set<Attribute> keys = new HashSet<Attribute>();
            keys.add(attribute);
            return runStart(keys);
        }

        public int getRunStart(Set<? extends Attribute> attributes) {
            return runStart(attributes);
        }

        public int getRunLimit() {
            return runLimit(null);
        }

        public int getRunLimit(Attribute attribute) {
            Set<Attribute> keys = new HashSet<Attribute>();
            keys.add(attribute);
            return runLimit(keys);
        }

        public int getRunLimit(Set<? extends Attribute> attributes) {
            return runLimit(attributes);
        }

        public Map<Attribute, Object> getAttributes() {
            Map<Attribute, Object> out = new HashMap<Attribute, Object>();
            Iterator<Attribute> it = keysAt(pos).iterator();
            while (it.hasNext()) {
                Attribute key = it.next();
                Object value = valueAt(key, pos);
                if (value != NONE) {
                    out.put(key, value);
                }
            }
            return out;
        }

        public Object getAttribute(Attribute attribute) {
            Object value = valueAt(attribute, pos);
            return value == NONE ? null : value;
        }

        public Set<Attribute> getAllAttributeKeys() {
            Set<Attribute> keys = new HashSet<Attribute>();
            if (begin < end) {
                for (int r = runAt(begin); r < runCount && runStarts[r] < end; r++) {
                    if (runMaps[r] != null) {
                        Iterator<Attribute> it = runMaps[r].keySet().iterator();
                        while (it.hasNext()) {
                            keys.add(it.next());
                        }
                    }
                }
            }
            return keys;
        }

        public char first() {
            pos = begin;
            return current();
        }

        public char last() {
            pos = end > begin ? end - 1 : end;
            return current();
        }

        public char current() {
            return pos >= begin && pos < end ? text.charAt(pos) : DONE;
        }

        public char next() {
            if (pos < end - 1) {
                pos++;
                return text.charAt(pos);
            }
            pos = end;
            return DONE;
        }

        public char previous() {
            if (pos > begin) {
                pos--;
                return text.charAt(pos);
            }
            return DONE;
        }

        public char setIndex(int position) {
            if (position < begin || position > end) {
                throw new IllegalArgumentException("Invalid index");
            }
            pos = position;
            return current();
        }

        public int getBeginIndex() {
            return begin;
        }

        public int getEndIndex() {
            return end;
        }

        public int getIndex() {
            return pos;
        }

        public Object clone() {
            return new Iter(this);
        }

        public boolean equals(Object obj) {
            if (this == obj) {
                return true;
            }
            if (!(obj instanceof Iter)) {
                return false;
            }
            Iter that = (Iter) obj;
            return owner() == that.owner() && begin == that.begin && end == that.end && pos == that.pos;
        }

        public int hashCode() {
            return text.hashCode() ^ pos ^ begin ^ end;
        }

        private AttributedString owner() {
            return AttributedString.this;
        }
    }

    private static final Object NONE = new Object();
}
