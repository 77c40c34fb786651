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

    final void appendCharSequence(CharSequence s, int start, int end) {
        if (s == null) {
            s = "null";
        }
        if (start < 0 || start > end || end > s.length()) {
            throw new IndexOutOfBoundsException();
        }
        if (s instanceof String) {
            prepareWrite(count + end - start);
            ((String) s).getChars(start, end, value, count);
            count += end - start;
            return;
        }
        prepareWrite(count + end - start);
        for (int i = start; i < end; i++) {
            value[count++] = s.charAt(i);
        }
    }

    final void appendCodePointValue(int codePoint) {
        if (!Character.isValidCodePoint(codePoint)) {
            throw new IllegalArgumentException();
        }
        prepareWrite(count + 2);
        count += Character.toChars(codePoint, value, count);
    }

    final void insertChars(int offset, char[] chars, int start, int length) {
        if (offset < 0 || offset > count) {
            throw new StringIndexOutOfBoundsException(offset);
        }
        if (start < 0 || length < 0 || start > chars.length - length) {
            throw new StringIndexOutOfBoundsException("offset " + start + ", len " + length + ", str.length " + chars.length);
        }
        prepareWrite(count + length);
        System.arraycopy(value, offset, value, offset + length, count - offset);
        System.arraycopy(chars, start, value, offset, length);
        count += length;
    }

    final void insertCharSequence(int offset, CharSequence s, int start, int end) {
        if (s == null) {
            s = "null";
        }
        if (offset < 0 || offset > count || start < 0 || start > end || end > s.length()) {
            throw new IndexOutOfBoundsException();
        }
        int length = end - start;
        prepareWrite(count + length);
        System.arraycopy(value, offset, value, offset + length, count - offset);
        for (int i = 0; i < length; i++) {
            value[offset + i] = s.charAt(start + i);
        }
        count += length;
    }

    final void replaceRange(int start, int end, String str) {
        if (start < 0 || start > count || start > end) {
            throw new StringIndexOutOfBoundsException(start);
        }
        if (end > count) {
            end = count;
        }
        int length = str.length();
        int newCount = count + length - (end - start);
        prepareWrite(newCount);
        System.arraycopy(value, end, value, start + length, count - end);
        str.getChars(0, length, value, start);
        count = newCount;
    }

    final void deleteAt(int index) {
        if (index < 0 || index >= count) {
            throw new StringIndexOutOfBoundsException(index);
        }
        deleteRange(index, index + 1);
    }

    /** Reverses the chars, keeping each surrogate pair in its order. */
    final void reverseChars() {
        prepareWrite(count);
        boolean surrogates = false;
        for (int i = 0, j = count - 1; i < j; i++, j--) {
            char a = value[i];
            char b = value[j];
            value[i] = b;
            value[j] = a;
            surrogates |= (a >= Character.MIN_SURROGATE && a <= Character.MAX_SURROGATE)
                    || (b >= Character.MIN_SURROGATE && b <= Character.MAX_SURROGATE);
        }
        if (count % 2 == 1) {
            char middle = value[count / 2];
            surrogates |= middle >= Character.MIN_SURROGATE && middle <= Character.MAX_SURROGATE;
        }
        if (surrogates) {
            // a pair now reads low, high: swap it back
            for (int i = 0; i < count - 1; i++) {
                if (Character.isLowSurrogate(value[i]) && Character.isHighSurrogate(value[i + 1])) {
                    char low = value[i];
                    value[i] = value[i + 1];
                    value[i + 1] = low;
                    i++;
                }
            }
        }
    }

    public void trimToSize() {
        if (value.length > count) {
            char[] exact = new char[count];
            System.arraycopy(value, 0, exact, 0, count);
            value = exact;
            shared = false;
            cachedToString = null;
        }
    }

    public void getChars(int srcBegin, int srcEnd, char[] dst, int dstBegin) {
        if (srcBegin < 0 || srcEnd > count || srcBegin > srcEnd) {
            throw new StringIndexOutOfBoundsException(srcBegin < 0 ? srcBegin : srcEnd);
        }
        System.arraycopy(value, srcBegin, dst, dstBegin, srcEnd - srcBegin);
    }

    public String substring(int start) {
        return substring(start, count);
    }

    public String substring(int start, int end) {
        if (start < 0 || end > count || start > end) {
            throw new StringIndexOutOfBoundsException(start < 0 ? start : end);
        }
        return new String(value, start, end - start);
    }

    public int codePointAt(int index) {
        if (index < 0 || index >= count) {
            throw new StringIndexOutOfBoundsException(index);
        }
        return Character.codePointAt(value, index, count);
    }

    public int codePointBefore(int index) {
        if (index < 1 || index > count) {
            throw new StringIndexOutOfBoundsException(index);
        }
        return Character.codePointBefore(this, index);
    }

    public int codePointCount(int beginIndex, int endIndex) {
        if (beginIndex < 0 || endIndex > count || beginIndex > endIndex) {
            throw new IndexOutOfBoundsException();
        }
        return Character.codePointCount(this, beginIndex, endIndex);
    }

    public int offsetByCodePoints(int index, int codePointOffset) {
        if (index < 0 || index > count) {
            throw new IndexOutOfBoundsException();
        }
        int i = index;
        for (; codePointOffset > 0; codePointOffset--) {
            if (i >= count) {
                throw new IndexOutOfBoundsException();
            }
            i += Character.isHighSurrogate(value[i]) && i + 1 < count && Character.isLowSurrogate(value[i + 1]) ? 2 : 1;
        }
        for (; codePointOffset < 0; codePointOffset++) {
            if (i <= 0) {
                throw new IndexOutOfBoundsException();
            }
            i -= Character.isLowSurrogate(value[i - 1]) && i > 1 && Character.isHighSurrogate(value[i - 2]) ? 2 : 1;
        }
        return i;
    }

    public int indexOf(String str) {
        return indexOf(str, 0);
    }

    public int indexOf(String str, int fromIndex) {
        return String.indexOf(value, 0, count, str.toCharArray(), 0, str.length(), fromIndex);
    }

    public int lastIndexOf(String str) {
        return lastIndexOf(str, count);
    }

    public int lastIndexOf(String str, int fromIndex) {
        return String.lastIndexOf(value, 0, count, str.toCharArray(), 0, str.length(), fromIndex);
    }

    public abstract String toString();
}
