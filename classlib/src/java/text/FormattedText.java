/*
 * The attributed iterator the formats return from formatToCharacterIterator: fixed text with
 * attribute runs added while it is built. Runs are never changed once the iterator is handed
 * out, so clones share them. Where two runs of one key overlap, the later one wins.
 */
package java.text;

import java.util.HashMap;
import java.util.HashSet;
import java.util.Iterator;
import java.util.Map;
import java.util.Set;

final class FormattedText implements AttributedCharacterIterator {
    private final String text;
    private int pos;
    private Attribute[] keys = new Attribute[4];
    private Object[] values = new Object[4];
    private int[] starts = new int[4];
    private int[] limits = new int[4];
    private int count;

    FormattedText(String text) {
        this.text = text;
    }

    /** Marks [start, limit) with key = value; empty ranges are dropped. */
    void add(Attribute key, Object value, int start, int limit) {
        if (start >= limit) {
            return;
        }
        if (count == keys.length) {
            int size = count * 2;
            Attribute[] k = new Attribute[size];
            Object[] v = new Object[size];
            int[] s = new int[size];
            int[] l = new int[size];
            System.arraycopy(keys, 0, k, 0, count);
            System.arraycopy(values, 0, v, 0, count);
            System.arraycopy(starts, 0, s, 0, count);
            System.arraycopy(limits, 0, l, 0, count);
            keys = k;
            values = v;
            starts = s;
            limits = l;
        }
        keys[count] = key;
        values[count] = value;
        starts[count] = start;
        limits[count] = limit;
        count++;
    }

    /** Copies the attributes of another iterator's text, which starts at offset in this text. */
    void addAll(AttributedCharacterIterator other, int offset) {
        int begin = other.getBeginIndex();
        int end = other.getEndIndex();
        int index = begin;
        while (index < end) {
            other.setIndex(index);
            int limit = other.getRunLimit();
            if (limit <= index) {
                limit = index + 1;
            }
            Iterator<Map.Entry<Attribute, Object>> entries = other.getAttributes().entrySet().iterator();
            while (entries.hasNext()) {
                Map.Entry<Attribute, Object> entry = entries.next();
                add(entry.getKey(), entry.getValue(), offset + index - begin, offset + limit - begin);
            }
            index = limit;
        }
    }

    /** The run of key covering index, or -1. */
    private int runAt(Attribute key, int index) {
        for (int i = count - 1; i >= 0; i--) {
            if (keys[i] == key && starts[i] <= index && index < limits[i]) {
                return i;
            }
        }
        return -1;
    }

    private boolean sameValues(Set<? extends Attribute> set, int a, int b) {
        Iterator<? extends Attribute> it = set.iterator();
        while (it.hasNext()) {
            Attribute key = it.next();
            int ra = runAt(key, a);
            int rb = runAt(key, b);
            Object va = ra < 0 ? null : values[ra];
            Object vb = rb < 0 ? null : values[rb];
            if (ra < 0 != rb < 0) {
                return false;
            }
            if (va == null ? vb != null : !va.equals(vb)) {
                return false;
            }
        }
        return true;
    }

    public char first() {
        pos = 0;
        return current();
    }

    public char last() {
        pos = text.length() == 0 ? 0 : text.length() - 1;
        return current();
    }

    public char current() {
        return pos < text.length() ? text.charAt(pos) : DONE;
    }

    public char next() {
        if (pos < text.length()) {
            pos++;
        }
        return current();
    }

    public char previous() {
        if (pos == 0) {
            return DONE;
        }
        pos--;
        return current();
    }

    public char setIndex(int position) {
        if (position < 0 || position > text.length()) {
            throw new IllegalArgumentException("Invalid index");
        }
        pos = position;
        return current();
    }

    public int getBeginIndex() {
        return 0;
    }

    public int getEndIndex() {
        return text.length();
    }

    public int getIndex() {
        return pos;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    public int getRunStart() {
        return getRunStart(getAllAttributeKeys());
    }

    public int getRunStart(Attribute attribute) {
        Set<Attribute> set = new HashSet<Attribute>(2);
        set.add(attribute);
        return getRunStart(set);
    }

    public int getRunStart(Set<? extends Attribute> attributes) {
        if (pos >= text.length()) {
            return pos;
        }
        int start = pos;
        while (start > 0 && sameValues(attributes, start - 1, pos)) {
            start--;
        }
        return start;
    }

    public int getRunLimit() {
        return getRunLimit(getAllAttributeKeys());
    }

    public int getRunLimit(Attribute attribute) {
        Set<Attribute> set = new HashSet<Attribute>(2);
        set.add(attribute);
        return getRunLimit(set);
    }

    public int getRunLimit(Set<? extends Attribute> attributes) {
        int length = text.length();
        if (pos >= length) {
            return length;
        }
        int limit = pos + 1;
        while (limit < length && sameValues(attributes, limit, pos)) {
            limit++;
        }
        return limit;
    }

    public Map<Attribute, Object> getAttributes() {
        Map<Attribute, Object> map = new HashMap<Attribute, Object>();
        for (int i = 0; i < count; i++) {
            if (starts[i] <= pos && pos < limits[i] && runAt(keys[i], pos) == i) {
                map.put(keys[i], values[i]);
            }
        }
        return map;
    }

    public Object getAttribute(Attribute attribute) {
        int run = runAt(attribute, pos);
        return run < 0 ? null : values[run];
    }

    public Set<Attribute> getAllAttributeKeys() {
        Set<Attribute> set = new HashSet<Attribute>();
        for (int i = 0; i < count; i++) {
            set.add(keys[i]);
        }
        return set;
    }
}
