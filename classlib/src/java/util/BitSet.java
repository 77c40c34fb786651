/*
 * A growable vector of bits: bit i is bit (i % 64) of words[i / 64]. `inUse` counts the words
 * up to the highest non-zero one; every word from inUse on is zero, so logical comparisons
 * and hashes never depend on how much storage a set has grown.
 */
package java.util;

public class BitSet implements Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 7997698588986878753L;

    /** The serial form: one field, the words as "bits" (bit i in bits[i / 64]). */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("bits", long[].class)
    };

    private long[] words;
    private transient int inUse;

    public BitSet() {
        words = new long[1];
    }

    public BitSet(int nbits) {
        if (nbits < 0) {
            throw new NegativeArraySizeException("nbits < 0: " + nbits);
        }
        words = new long[(nbits + 63) >>> 6];
    }

    private static void checkIndex(int index) {
        if (index < 0) {
            throw new IndexOutOfBoundsException("bitIndex < 0: " + index);
        }
    }

    private static void checkRange(int from, int to) {
        if (from < 0) {
            throw new IndexOutOfBoundsException("fromIndex < 0: " + from);
        }
        if (to < 0) {
            throw new IndexOutOfBoundsException("toIndex < 0: " + to);
        }
        if (from > to) {
            throw new IndexOutOfBoundsException("fromIndex: " + from + " > toIndex: " + to);
        }
    }

    private void ensureWords(int count) {
        if (words.length < count) {
            int grown = Math.max(words.length * 2, count);
            words = Arrays.copyOf(words, grown);
        }
    }

    private void trim() {
        int n = inUse;
        while (n > 0 && words[n - 1] == 0) {
            n--;
        }
        inUse = n;
    }

    public boolean get(int index) {
        checkIndex(index);
        int w = index >>> 6;
        return w < inUse && (words[w] & (1L << index)) != 0;
    }

    public void set(int index) {
        checkIndex(index);
        int w = index >>> 6;
        if (w >= inUse) {
            ensureWords(w + 1);
            inUse = w + 1;
        }
        words[w] |= 1L << index;
    }

    public void set(int index, boolean value) {
        if (value) {
            set(index);
        } else {
            clear(index);
        }
    }

    public void clear(int index) {
        checkIndex(index);
        int w = index >>> 6;
        if (w < inUse) {
            words[w] &= ~(1L << index);
            trim();
        }
    }

    public void flip(int index) {
        checkIndex(index);
        set(index, !get(index));
    }

    /** Applies op (0 clear, 1 set, 2 flip) to the bits from..to-1. */
    private void apply(int from, int to, int op) {
        checkRange(from, to);
        if (from == to) {
            return;
        }
        int last = (to - 1) >>> 6;
        if (op != 0 && last >= inUse) {
            ensureWords(last + 1);
            inUse = last + 1;
        }
        int end = Math.min(last, inUse - 1);
        for (int w = from >>> 6; w <= end; w++) {
            long mask = -1L;
            if (w == from >>> 6) {
                mask &= -1L << from;
            }
            if (w == last) {
                mask &= -1L >>> -to;
            }
            if (op == 0) {
                words[w] &= ~mask;
            } else if (op == 1) {
                words[w] |= mask;
            } else {
                words[w] ^= mask;
            }
        }
        trim();
    }

    public void set(int fromIndex, int toIndex) {
        apply(fromIndex, toIndex, 1);
    }

    public void set(int fromIndex, int toIndex, boolean value) {
        apply(fromIndex, toIndex, value ? 1 : 0);
    }

    public void clear(int fromIndex, int toIndex) {
        apply(fromIndex, toIndex, 0);
    }

    public void flip(int fromIndex, int toIndex) {
        apply(fromIndex, toIndex, 2);
    }

    public void clear() {
        Arrays.fill(words, 0, inUse, 0L);
        inUse = 0;
    }

    public BitSet get(int fromIndex, int toIndex) {
        checkRange(fromIndex, toIndex);
        BitSet result = new BitSet(toIndex - fromIndex);
        for (int i = nextSetBit(fromIndex); i >= 0 && i < toIndex; i = nextSetBit(i + 1)) {
            result.set(i - fromIndex);
        }
        return result;
    }

    public int nextSetBit(int fromIndex) {
        if (fromIndex < 0) {
            throw new IndexOutOfBoundsException("fromIndex < 0: " + fromIndex);
        }
        int w = fromIndex >>> 6;
        if (w >= inUse) {
            return -1;
        }
        long word = words[w] & (-1L << fromIndex);
        for (;;) {
            if (word != 0) {
                return w * 64 + Long.numberOfTrailingZeros(word);
            }
            if (++w == inUse) {
                return -1;
            }
            word = words[w];
        }
    }

    public int nextClearBit(int fromIndex) {
        if (fromIndex < 0) {
            throw new IndexOutOfBoundsException("fromIndex < 0: " + fromIndex);
        }
        int w = fromIndex >>> 6;
        if (w >= inUse) {
            return fromIndex;
        }
        long word = ~words[w] & (-1L << fromIndex);
        for (;;) {
            if (word != 0) {
                return w * 64 + Long.numberOfTrailingZeros(word);
            }
            if (++w == inUse) {
                return w * 64;
            }
            word = ~words[w];
        }
    }

    public int length() {
        return inUse == 0 ? 0 : 64 * (inUse - 1) + (64 - Long.numberOfLeadingZeros(words[inUse - 1]));
    }

    public boolean isEmpty() {
        return inUse == 0;
    }

    public int cardinality() {
        int n = 0;
        for (int i = 0; i < inUse; i++) {
            n += Long.bitCount(words[i]);
        }
        return n;
    }

    public int size() {
        return words.length * 64;
    }

    public boolean intersects(BitSet set) {
        int n = Math.min(inUse, set.inUse);
        for (int i = 0; i < n; i++) {
            if ((words[i] & set.words[i]) != 0) {
                return true;
            }
        }
        return false;
    }

    public void and(BitSet set) {
        if (this == set) {
            return;
        }
        for (int i = set.inUse; i < inUse; i++) {
            words[i] = 0;
        }
        int n = Math.min(inUse, set.inUse);
        for (int i = 0; i < n; i++) {
            words[i] &= set.words[i];
        }
        inUse = n;
        trim();
    }

    public void or(BitSet set) {
        if (this == set) {
            return;
        }
        if (set.inUse > inUse) {
            ensureWords(set.inUse);
            inUse = set.inUse;
        }
        for (int i = 0; i < set.inUse; i++) {
            words[i] |= set.words[i];
        }
    }

    public void xor(BitSet set) {
        if (set.inUse > inUse) {
            ensureWords(set.inUse);
            inUse = set.inUse;
        }
        int n = set.inUse;
        long[] other = set == this ? (long[]) set.words.clone() : set.words;
        for (int i = 0; i < n; i++) {
            words[i] ^= other[i];
        }
        trim();
    }

    public void andNot(BitSet set) {
        int n = Math.min(inUse, set.inUse);
        long[] other = set == this ? (long[]) set.words.clone() : set.words;
        for (int i = 0; i < n; i++) {
            words[i] &= ~other[i];
        }
        trim();
    }

    public int hashCode() {
        long h = 1234;
        for (int i = inUse; --i >= 0;) {
            h ^= words[i] * (i + 1);
        }
        return (int) ((h >> 32) ^ h);
    }

    public boolean equals(Object o) {
        if (!(o instanceof BitSet)) {
            return false;
        }
        BitSet other = (BitSet) o;
        if (other.inUse != inUse) {
            return false;
        }
        for (int i = 0; i < inUse; i++) {
            if (words[i] != other.words[i]) {
                return false;
            }
        }
        return true;
    }

    public Object clone() {
        try {
            BitSet copy = (BitSet) super.clone();
            copy.words = (long[]) words.clone();
            return copy;
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    public String toString() {
        StringBuilder text = new StringBuilder("{");
        for (int i = nextSetBit(0); i >= 0; i = nextSetBit(i + 1)) {
            if (text.length() > 1) {
                text.append(", ");
            }
            text.append(i);
        }
        return text.append('}').toString();
    }

    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField fields = s.putFields();
        fields.put("bits", Arrays.copyOf(words, inUse));
        s.writeFields();
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField fields = s.readFields();
        long[] bits = (long[]) fields.get("bits", null);
        words = bits == null || bits.length == 0 ? new long[1] : bits.clone();
        inUse = bits == null ? 0 : bits.length;
        trim();
    }
}
