/*
 * The growable char buffer behind StringBuffer and StringBuilder. toString may hand `value`
 * to a String (shared set, result kept in cachedToString): every change goes through
 * prepareWrite, which drops the cached String and copies a shared array first.
 * The VM reaches the five fields by name; their order is fixed.
 */
package java.lang;

abstract class AbstractStringBuilder implements CharSequence {
    String cachedToString;
    int count;
    char[] value;
    boolean shared;    // a String made by toString uses value
    boolean inited;    // value was allocated by a constructor

    AbstractStringBuilder() {
    }

    AbstractStringBuilder(int capacity) {
        value = new char[capacity];
        inited = true;
    }

    public int length() {
        return count;
    }

    public int capacity() {
        return value.length;
    }

    public char charAt(int index) {
        if (index < 0 || index >= count) {
            throw new StringIndexOutOfBoundsException(index);
        }
        return value[index];
    }

    public CharSequence subSequence(int start, int end) {
        return toString().substring(start, end);
    }

    public void ensureCapacity(int minimum) {
        if (minimum > value.length) {
            prepareWrite(minimum);
        }
    }

    /** Makes value writable and at least `needed` chars long. */
    final void prepareWrite(int needed) {
        cachedToString = null;
        if (value.length < needed) {
            int capacity = value.length * 2 + 2;
            char[] larger = new char[capacity > needed ? capacity : needed];
            System.arraycopy(value, 0, larger, 0, count);
            value = larger;
        } else if (shared) {
            char[] copy = new char[value.length];
            System.arraycopy(value, 0, copy, 0, count);
            value = copy;
        }
        shared = false;
    }

    /** The shared String of the current contents; the buffer copies itself before its next change. */
    final String sharedString() {
        if (count == 0) {
            return "";
        }
        if (cachedToString == null) {
            shared = true;
            cachedToString = new String(value, 0, count, true);
        }
        return cachedToString;
    }

    public void setLength(int length) {
        if (length < 0) {
            throw new StringIndexOutOfBoundsException(length);
        }
        prepareWrite(length);
        for (int i = count; i < length; i++) {
            value[i] = 0;
        }
        count = length;
    }

    public void setCharAt(int index, char c) {
        if (index < 0 || index >= count) {
            throw new StringIndexOutOfBoundsException(index);
        }
        prepareWrite(count);
        value[index] = c;
    }

    final void appendString(String s) {
        if (s == null) {
            s = "null";
        }
        int length = s.length();
        prepareWrite(count + length);
        s.getChars(0, length, value, count);
        count += length;
    }

    final void appendChars(char[] chars, int offset, int length) {
        if (offset < 0 || length < 0 || length > chars.length - offset) {
            throw new ArrayIndexOutOfBoundsException();
        }
        prepareWrite(count + length);
        System.arraycopy(chars, offset, value, count, length);
        count += length;
    }

    final void appendChar(char c) {
        prepareWrite(count + 1);
        value[count++] = c;
    }

    final void appendLong(long l) {
        if (l == 0x8000000000000000L) {
            appendString("-9223372036854775808");
            return;
        }
        char[] digits = new char[20];
        int pos = 20;
        boolean negative = l < 0;
        if (negative) {
            l = -l;
        }
        do {
            digits[--pos] = (char) ('0' + (int) (l % 10));
            l /= 10;
        } while (l != 0);
        if (negative) {
            digits[--pos] = '-';
        }
        appendChars(digits, pos, 20 - pos);
    }

    final void insertString(int offset, String s) {
        if (offset < 0 || offset > count) {
            throw new StringIndexOutOfBoundsException(offset);
        }
        if (s == null) {
            s = "null";
        }
        int length = s.length();
        prepareWrite(count + length);
        System.arraycopy(value, offset, value, offset + length, count - offset);
        s.getChars(0, length, value, offset);
        count += length;
    }

    final void deleteRange(int start, int end) {
        if (end > count) {
            end = count;
        }
        if (start < 0 || start > end) {
            throw new StringIndexOutOfBoundsException(start);
        }
        prepareWrite(count);
        System.arraycopy(value, end, value, start, count - end);
        count -= end - start;
    }

    public int indexOf(String str) {
        return indexOf(str, 0);
    }

    public int indexOf(String str, int fromIndex) {
        return String.indexOf(value, 0, count, str.toCharArray(), 0, str.length(), fromIndex);
    }

    public abstract String toString();
}
