/*
 * java.lang.String as the VM lays it out: a String holds UTF-16 chars in `value` (from `offset`,
 * `count` of them) and/or a modified UTF-8 text that the VM keeps in the last four fields.
 * The field order and count are fixed by the VM's string record; never add or reorder fields.
 * `value` may be null while only the UTF-8 form exists: Java code calls ensureUnicode first.
 * The constructors below run only until the VM binds its built-in versions over them.
 */
package java.lang;

public final class String implements java.io.Serializable, Comparable<String>, CharSequence {
    private static final long serialVersionUID = -6849794470754667710L;
    private int offset;
    private int count;
    private char[] value;
    private int hash;
    private int utfLengthFlags;   // VM: UTF-8 byte length << 3 | inline, weak and constant bits
    private int link;             // VM: chain word of the tables that hold Strings
    private int utfText;          // VM: address of the NUL-terminated modified UTF-8 text
    private int inlineText;       // VM: first four bytes of an inline text

    /** Orders Strings as compareToIgnoreCase does. */
    public static final java.util.Comparator<String> CASE_INSENSITIVE_ORDER = new CaseInsensitiveComparator();

    public String() {
        value = new char[0];
    }

    public String(String original) {
        original.ensureUnicode();
        count = original.count;
        value = new char[count];
        System.arraycopy(original.value, original.offset, value, 0, count);
    }

    public String(char[] chars) {
        this(chars, 0, chars.length, false);
    }

    public String(char[] chars, int offset, int count) {
        this(chars, offset, count, false);
    }

    /** With share set the String keeps the array itself: the caller must not change it. */
    String(char[] chars, int offset, int count, boolean share) {
        checkRange(chars.length, offset, count);
        if (share) {
            this.value = chars;
            this.offset = offset;
        } else {
            this.value = new char[count];
            System.arraycopy(chars, offset, this.value, 0, count);
        }
        this.count = count;
    }

    /** Each byte becomes the char of the same value (ISO 8859-1). */
    public String(StringBuffer buffer) {
        this(buffer.toString());
    }

    public String(StringBuilder builder) {
        this(builder.toString());
    }

    public String(int[] codePoints, int offset, int count) {
        checkRange(codePoints.length, offset, count);
        int length = 0;
        for (int i = offset; i < offset + count; i++) {
            if (!Character.isValidCodePoint(codePoints[i])) {
                throw new IllegalArgumentException();
            }
            length += Character.charCount(codePoints[i]);
        }
        value = new char[length];
        int at = 0;
        for (int i = offset; i < offset + count; i++) {
            at += Character.toChars(codePoints[i], value, at);
        }
        this.count = length;
    }

    public String(byte[] bytes) {
        this(bytes, 0, bytes.length);
    }

    /** The bytes decoded in the default charset (the "file.encoding" property). */
    public String(byte[] bytes, int offset, int count) {
        this(decode(bytes, offset, count, norq.io.TextCodec.defaultCodec()));
    }

    public String(byte[] bytes, String charsetName) throws java.io.UnsupportedEncodingException {
        this(bytes, 0, bytes.length, charsetName);
    }

    public String(byte[] bytes, int offset, int length, String charsetName)
            throws java.io.UnsupportedEncodingException {
        this(decode(bytes, offset, length, norq.io.TextCodec.forName(charsetName)));
    }

    public String(byte[] bytes, java.nio.charset.Charset charset) {
        this(bytes, 0, bytes.length, charset);
    }

    public String(byte[] bytes, int offset, int length, java.nio.charset.Charset charset) {
        this(decode(bytes, offset, length, codecOf(charset)));
    }

    /** The codec of a Charset; every Charset there is has one. */
    private static norq.io.TextCodec codecOf(java.nio.charset.Charset charset) {
        try {
            return norq.io.TextCodec.forName(charset.name());
        } catch (java.io.UnsupportedEncodingException e) {
            throw new InternalError(charset.name());
        }
    }

    /** The chars of the bytes in the codec's encoding, malformed parts as U+FFFD. */
    private static char[] decode(byte[] bytes, int offset, int length, norq.io.TextCodec codec) {
        checkRange(bytes.length, offset, length);
        char[] chars = new char[length];  // no encoding here gives more chars than bytes
        int produced = 0;
        while (length > 0) {
            codec.decode(bytes, offset, length, chars, produced, chars.length - produced, true);
            if (codec.consumed == 0) {
                break;
            }
            offset += codec.consumed;
            length -= codec.consumed;
            produced += codec.produced;
        }
        return produced == chars.length ? chars : java.util.Arrays.copyOf(chars, produced);
    }

    public byte[] getBytes(String charsetName) throws java.io.UnsupportedEncodingException {
        if (charsetName == null) {
            throw new NullPointerException();
        }
        return encode(norq.io.TextCodec.forName(charsetName));
    }

    public byte[] getBytes(java.nio.charset.Charset charset) {
        if (charset == null) {
            throw new NullPointerException();
        }
        return encode(codecOf(charset));
    }

    private byte[] encode(norq.io.TextCodec codec) {
        char[] chars = toCharArray();
        byte[] bytes = new byte[chars.length * codec.maxBytesPerChar() + 4];
        codec.encode(chars, 0, chars.length, bytes, 0, bytes.length);
        int produced = codec.produced;
        produced += codec.finish(bytes, produced);
        return java.util.Arrays.copyOf(bytes, produced);
    }

    /** @deprecated the high byte of every char is given, not decoded */
    public String(byte[] bytes, int hibyte) {
        this(bytes, hibyte, 0, bytes.length);
    }

    /** @deprecated the high byte of every char is given, not decoded */
    public String(byte[] bytes, int hibyte, int offset, int count) {
        checkRange(bytes.length, offset, count);
        value = new char[count];
        int high = (hibyte & 0xFF) << 8;
        for (int i = 0; i < count; i++) {
            value[i] = (char) (high | (bytes[offset + i] & 0xFF));
        }
        this.count = count;
    }

    private static void checkRange(int length, int offset, int count) {
        if (offset < 0 || count < 0 || count > length - offset || offset > length - count) {
            throw new ArrayIndexOutOfBoundsException();
        }
    }

    public int length() {
        return count;
    }

    public boolean isEmpty() {
        return count == 0;
    }

    public char charAt(int index) {
        if (index < 0 || index >= count) {
            throw new StringIndexOutOfBoundsException(index);
        }
        if (value == null) {
            ensureUnicode();
        }
        return value[offset + index];
    }

    native char charAtNative(int index);

    /** Makes the UTF-16 form when only the UTF-8 form exists. */
    native void ensureUnicode();

    public CharSequence subSequence(int start, int end) {
        return substring(start, end);
    }

    public native int hashCode();

    public native boolean equals(Object other);

    public native boolean equalsIgnoreCase(String other);

    public native int compareTo(String other);

    public native int compareToIgnoreCase(String other);

    public native boolean regionMatches(boolean ignoreCase, int toffset, String other, int ooffset,
            int len);

    public native boolean regionMatches(int toffset, String other, int ooffset, int len);

    public native boolean startsWith(String prefix, int toffset);

    public boolean startsWith(String prefix) {
        return startsWith(prefix, 0);
    }

    public boolean endsWith(String suffix) {
        return startsWith(suffix, count - suffix.count);
    }

    public int indexOf(int ch) {
        return indexOf(ch, 0);
    }

    public native int indexOf(int ch, int fromIndex);

    public native int lastIndexOf(int ch);

    public native int lastIndexOf(int ch, int fromIndex);

    public int indexOf(String str) {
        return indexOf(str, 0);
    }

    public native int indexOf(String str, int fromIndex);

    public native int lastIndexOf(String str);

    public native int lastIndexOf(String str, int fromIndex);

    static native int indexOf(char[] source, int sourceOffset, int sourceCount, char[] target,
            int targetOffset, int targetCount, int fromIndex);

    static native int lastIndexOf(char[] source, int sourceOffset, int sourceCount,
            char[] target, int targetOffset, int targetCount, int fromIndex);

    public boolean contains(CharSequence s) {
        return indexOf(s.toString()) >= 0;
    }

    public String substring(int beginIndex) {
        return substring(beginIndex, count);
    }

    public native String substring(int beginIndex, int endIndex);

    public native String concat(String str);

    public native String replace(char oldChar, char newChar);

    public native String trim();

    public native String intern();

    public native void getChars(int srcBegin, int srcEnd, char[] dst, int dstBegin);

    /** @deprecated chars above 0xFF become '?' */
    public native void getBytes(int srcBegin, int srcEnd, byte[] dst, int dstBegin);

    /** Each char up to 0xFF as its own value, every other char as '?'. */
    /** The chars encoded in the default charset (the "file.encoding" property). */
    public byte[] getBytes() {
        return encode(norq.io.TextCodec.defaultCodec());
    }

    public native char[] toCharArray();

    public String toUpperCase() {
        return toUpperCase(java.util.Locale.getDefault());
    }

    public String toLowerCase() {
        return toLowerCase(java.util.Locale.getDefault());
    }

    /** The full upper case: a char may become several ("\u00DF" gives "SS"); Turkish and Azeri upper-case i to a dotted I. */
    public String toUpperCase(java.util.Locale locale) {
        boolean turkic = isTurkic(locale);
        String simple = toUpperCaseNative(turkic ? "tr" : null);
        return norq.lang.SpecialCasing.expandsUpper(this) ? norq.lang.SpecialCasing.toUpper(this, simple) : simple;
    }

    /** The full lower case, with the final form of sigma; Turkish and Azeri lower-case I to a dotless i. */
    public String toLowerCase(java.util.Locale locale) {
        boolean turkic = isTurkic(locale);
        String simple = toLowerCaseNative(turkic ? "tr" : null);
        return norq.lang.SpecialCasing.specialLower(this, turkic) ? norq.lang.SpecialCasing.toLower(this, simple, turkic)
                : simple;
    }

    private static boolean isTurkic(java.util.Locale locale) {
        String language = locale.getLanguage();
        return language.equals("tr") || language.equals("az");
    }

    private native String toUpperCaseNative(String language);

    private native String toLowerCaseNative(String language);

    public String toString() {
        return this;
    }

    public static String valueOf(Object object) {
        return object == null ? "null" : object.toString();
    }

    public static String valueOf(char[] chars) {
        return new String(chars);
    }

    public static String valueOf(boolean b) {
        return b ? "true" : "false";
    }

    public static String valueOf(char c) {
        return new String(new char[] {c}, 0, 1, true);
    }

    public static String valueOf(int i) {
        return new StringBuilder(11).append(i).toString();
    }

    public static String valueOf(long l) {
        return new StringBuilder(20).append(l).toString();
    }

    public static String valueOf(float f) {
        return Float.toString(f);
    }

    public static String valueOf(double d) {
        return Double.toString(d);
    }

    public static String valueOf(char[] chars, int offset, int count) {
        return new String(chars, offset, count);
    }

    public static String copyValueOf(char[] chars) {
        return new String(chars);
    }

    public static String copyValueOf(char[] chars, int offset, int count) {
        return new String(chars, offset, count);
    }

    public boolean contentEquals(StringBuffer sb) {
        return contentEquals((CharSequence) sb);
    }

    public boolean contentEquals(CharSequence cs) {
        int n = cs.length();
        if (n != count) {
            return false;
        }
        for (int i = 0; i < n; i++) {
            if (charAt(i) != cs.charAt(i)) {
                return false;
            }
        }
        return true;
    }

    public int codePointAt(int index) {
        if (index < 0 || index >= count) {
            throw new StringIndexOutOfBoundsException(index);
        }
        return Character.codePointAt(this, index);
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
        return new StringBuilder(this).offsetByCodePoints(index, codePointOffset);
    }

    public boolean matches(String regex) {
        return java.util.regex.Pattern.matches(regex, this);
    }

    public String replaceFirst(String regex, String replacement) {
        return java.util.regex.Pattern.compile(regex).matcher(this).replaceFirst(replacement);
    }

    public String replaceAll(String regex, String replacement) {
        return java.util.regex.Pattern.compile(regex).matcher(this).replaceAll(replacement);
    }

    /** Replaces every run of target, left to right, by replacement, both taken literally. */
    public String replace(CharSequence target, CharSequence replacement) {
        String from = target.toString();
        String to = replacement.toString();
        int at = indexOf(from, 0);
        if (at < 0) {
            return this;
        }
        StringBuilder out = new StringBuilder(count + 16);
        int start = 0;
        while (at >= 0) {
            out.append(this, start, at).append(to);
            start = at + from.count;
            if (from.count == 0) {
                if (at >= count) {
                    break;
                }
                out.append(charAt(at));
                start = at + 1;
                at = at + 1;
            } else {
                at = indexOf(from, start);
            }
        }
        if (start < count) {
            out.append(this, start, count);
        }
        return out.toString();
    }

    public String[] split(String regex, int limit) {
        return java.util.regex.Pattern.compile(regex).split(this, limit);
    }

    public String[] split(String regex) {
        return split(regex, 0);
    }

    public static String format(String format, Object... args) {
        return new java.util.Formatter().format(format, args).toString();
    }

    /** Formats with the locale's conventions; a null locale applies none. */
    public static String format(java.util.Locale locale, String format, Object... args) {
        return new java.util.Formatter(locale).format(format, args).toString();
    }

    private static final class CaseInsensitiveComparator implements java.util.Comparator<String>, java.io.Serializable {
        private static final long serialVersionUID = 8575799808933029326L;

        public int compare(String a, String b) {
            return a.compareToIgnoreCase(b);
        }

        /** The one comparator, also when read from a stream. */
        private Object readResolve() {
            return CASE_INSENSITIVE_ORDER;
        }
    }
}
