package java.text;

/**
 * A collation key as chars: primary weights, 0, secondary weights + 1, 0, tertiary weights + 1,
 * 0, then the normalized text for identical strength; levels above the strength are left out.
 */
final class RuleBasedCollationKey extends CollationKey {
    private final char[] key;

    RuleBasedCollationKey(String source, char[] key) {
        super(source);
        this.key = key;
    }

    public int compareTo(CollationKey target) {
        char[] other = ((RuleBasedCollationKey) target).key;
        int n = Math.min(key.length, other.length);
        for (int i = 0; i < n; i++) {
            if (key[i] != other[i]) {
                return key[i] < other[i] ? -1 : 1;
            }
        }
        return key.length == other.length ? 0 : key.length < other.length ? -1 : 1;
    }

    public boolean equals(Object target) {
        if (this == target) {
            return true;
        }
        if (target == null || getClass() != target.getClass()) {
            return false;
        }
        return compareTo((RuleBasedCollationKey) target) == 0;
    }

    public int hashCode() {
        int h = 0;
        for (int i = 0; i < key.length; i++) {
            h = 31 * h + key[i];
        }
        return h;
    }

    public byte[] toByteArray() {
        byte[] out = new byte[key.length * 2];
        for (int i = 0; i < key.length; i++) {
            out[2 * i] = (byte) (key[i] >> 8);
            out[2 * i + 1] = (byte) key[i];
        }
        return out;
    }
}
