/*
 * Messages with numbered arguments: "text {0} text {1,number,integer}". The pattern is kept as
 * its literal text (quotes resolved) plus, per format element, the offset in that text where
 * the element stands, its argument number and its format (null: by the argument's type).
 */
package java.text;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.util.Date;
import java.util.Locale;

public class MessageFormat extends Format {
    private static final long serialVersionUID = 6479157306784022952L;

    private static final int INITIAL_FORMATS = 10;
    private static final String[] TYPE_KEYWORDS = {"", "number", "date", "time", "choice"};
    private static final String[] NUMBER_KEYWORDS = {"", "currency", "percent", "integer"};
    private static final String[] DATE_TIME_KEYWORDS = {"", "short", "medium", "long", "full"};

    private Locale locale;
    private String pattern = "";
    private Format[] formats = new Format[INITIAL_FORMATS];
    private int[] offsets = new int[INITIAL_FORMATS];
    private int[] argumentNumbers = new int[INITIAL_FORMATS];
    private int maxOffset = -1;

    public MessageFormat(String pattern) {
        this.locale = Locale.getDefault();
        applyPattern(pattern);
    }

    public MessageFormat(String pattern, Locale locale) {
        this.locale = locale;
        applyPattern(pattern);
    }

    public void setLocale(Locale locale) {
        this.locale = locale;
    }

    public Locale getLocale() {
        return locale;
    }

    public void applyPattern(String pattern) {
        StringBuilder[] segments = {new StringBuilder(), new StringBuilder(), new StringBuilder(),
            new StringBuilder()};
        int part = 0;
        int formatNumber = 0;
        boolean inQuote = false;
        int braceStack = 0;
        maxOffset = -1;
        int length = pattern.length();
        for (int i = 0; i < length; i++) {
            char ch = pattern.charAt(i);
            if (part == 0) {
                if (ch == '\'') {
                    if (i + 1 < length && pattern.charAt(i + 1) == '\'') {
                        segments[0].append(ch);
                        i++;
                    } else {
                        inQuote = !inQuote;
                    }
                } else if (ch == '{' && !inQuote) {
                    part = 1;
                } else {
                    segments[0].append(ch);
                }
            } else if (inQuote) {
                // quotes inside an element belong to the subformat's pattern
                segments[part].append(ch);
                if (ch == '\'') {
                    inQuote = false;
                }
            } else {
                switch (ch) {
                case ',':
                    if (part < 3) {
                        part++;
                    } else {
                        segments[part].append(ch);
                    }
                    break;
                case '{':
                    braceStack++;
                    segments[part].append(ch);
                    break;
                case '}':
                    if (braceStack == 0) {
                        part = 0;
                        makeFormat(formatNumber, segments);
                        formatNumber++;
                        segments[1].setLength(0);
                        segments[2].setLength(0);
                        segments[3].setLength(0);
                    } else {
                        braceStack--;
                        segments[part].append(ch);
                    }
                    break;
                case '\'':
                    inQuote = true;
                    segments[part].append(ch);
                    break;
                default:
                    segments[part].append(ch);
                    break;
                }
            }
        }
        if (braceStack == 0 && part != 0) {
            maxOffset = -1;
            throw new IllegalArgumentException("Unmatched braces in the pattern.");
        }
        this.pattern = segments[0].toString();
    }

    private void makeFormat(int offsetNumber, StringBuilder[] segments) {
        String indexText = segments[1].toString();
        int argumentNumber;
        try {
            argumentNumber = Integer.parseInt(indexText);
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("can't parse argument number: " + indexText);
        }
        if (argumentNumber < 0) {
            throw new IllegalArgumentException("negative argument number: " + argumentNumber);
        }
        if (offsetNumber >= formats.length) {
            int size = formats.length * 2;
            Format[] newFormats = new Format[size];
            int[] newOffsets = new int[size];
            int[] newArgumentNumbers = new int[size];
            System.arraycopy(formats, 0, newFormats, 0, maxOffset + 1);
            System.arraycopy(offsets, 0, newOffsets, 0, maxOffset + 1);
            System.arraycopy(argumentNumbers, 0, newArgumentNumbers, 0, maxOffset + 1);
            formats = newFormats;
            offsets = newOffsets;
            argumentNumbers = newArgumentNumbers;
        }
        int oldMaxOffset = maxOffset;
        maxOffset = offsetNumber;
        offsets[offsetNumber] = segments[0].length();
        argumentNumbers[offsetNumber] = argumentNumber;

        Format newFormat = null;
        String style = segments[3].toString();
        String type = segments[2].toString();
        if (type.length() != 0) {
            switch (findKeyword(type, TYPE_KEYWORDS)) {
            case 0:
                break;
            case 1:
                switch (findKeyword(style, NUMBER_KEYWORDS)) {
                case 0:
                    newFormat = NumberFormat.getInstance(locale);
                    break;
                case 1:
                    newFormat = NumberFormat.getCurrencyInstance(locale);
                    break;
                case 2:
                    newFormat = NumberFormat.getPercentInstance(locale);
                    break;
                case 3:
                    newFormat = NumberFormat.getIntegerInstance(locale);
                    break;
                default:
                    try {
                        newFormat = new DecimalFormat(style, DecimalFormatSymbols.getInstance(locale));
                    } catch (IllegalArgumentException e) {
                        maxOffset = oldMaxOffset;
                        throw e;
                    }
                    break;
                }
                break;
            case 2:
            case 3:
                try {
                    newFormat = DateTimeStyles.create(type.trim().equalsIgnoreCase("date"),
                            findKeyword(style, DATE_TIME_KEYWORDS), style, locale);
                } catch (IllegalArgumentException e) {
                    maxOffset = oldMaxOffset;
                    throw e;
                }
                break;
            case 4:
                try {
                    newFormat = new ChoiceFormat(style);
                } catch (Exception e) {
                    maxOffset = oldMaxOffset;
                    IllegalArgumentException failure = new IllegalArgumentException("Choice Pattern incorrect: " + style);
                    failure.initCause(e);
                    throw failure;
                }
                break;
            default:
                maxOffset = oldMaxOffset;
                throw new IllegalArgumentException("unknown format type: " + type);
            }
        }
        formats[offsetNumber] = newFormat;
    }

    private static int findKeyword(String s, String[] list) {
        String key = s.trim().toLowerCase(Locale.ROOT);
        for (int i = 0; i < list.length; i++) {
            if (key.equals(list[i])) {
                return i;
            }
        }
        return -1;
    }

    public String toPattern() {
        StringBuffer result = new StringBuffer();
        int lastOffset = 0;
        for (int i = 0; i <= maxOffset; i++) {
            copyAndFixQuotes(pattern, lastOffset, offsets[i], result);
            lastOffset = offsets[i];
            result.append('{').append(argumentNumbers[i]);
            Format format = formats[i];
            if (format instanceof ChoiceFormat) {
                result.append(",choice,").append(((ChoiceFormat) format).toPattern());
            } else if (format instanceof NumberFormat) {
                if (format.equals(NumberFormat.getInstance(locale))) {
                    result.append(",number");
                } else if (format.equals(NumberFormat.getCurrencyInstance(locale))) {
                    result.append(",number,currency");
                } else if (format.equals(NumberFormat.getPercentInstance(locale))) {
                    result.append(",number,percent");
                } else if (format.equals(NumberFormat.getIntegerInstance(locale))) {
                    result.append(",number,integer");
                } else if (format instanceof DecimalFormat) {
                    result.append(",number,").append(((DecimalFormat) format).toPattern());
                }
            } else if (format != null) {
                result.append(DateTimeStyles.describe(format, locale));
            }
            result.append('}');
        }
        copyAndFixQuotes(pattern, lastOffset, pattern.length(), result);
        return result.toString();
    }

    private static void copyAndFixQuotes(String source, int start, int end, StringBuffer target) {
        boolean quoted = false;
        for (int i = start; i < end; i++) {
            char ch = source.charAt(i);
            if (ch == '{') {
                if (!quoted) {
                    target.append('\'');
                    quoted = true;
                }
                target.append(ch);
            } else if (ch == '\'') {
                target.append("''");
            } else {
                if (quoted) {
                    target.append('\'');
                    quoted = false;
                }
                target.append(ch);
            }
        }
        if (quoted) {
            target.append('\'');
        }
    }

    public void setFormatsByArgumentIndex(Format[] newFormats) {
        for (int i = 0; i <= maxOffset; i++) {
            int j = argumentNumbers[i];
            if (j < newFormats.length) {
                formats[i] = newFormats[j];
            }
        }
    }

    public void setFormats(Format[] newFormats) {
        int runsToCopy = newFormats.length;
        if (runsToCopy > maxOffset + 1) {
            runsToCopy = maxOffset + 1;
        }
        for (int i = 0; i < runsToCopy; i++) {
            formats[i] = newFormats[i];
        }
    }

    public void setFormatByArgumentIndex(int argumentIndex, Format newFormat) {
        for (int j = 0; j <= maxOffset; j++) {
            if (argumentNumbers[j] == argumentIndex) {
                formats[j] = newFormat;
            }
        }
    }

    public void setFormat(int formatElementIndex, Format newFormat) {
        if (formatElementIndex < 0 || formatElementIndex > maxOffset) {
            throw new ArrayIndexOutOfBoundsException(formatElementIndex);
        }
        formats[formatElementIndex] = newFormat;
    }

    public Format[] getFormatsByArgumentIndex() {
        int maximumArgumentNumber = -1;
        for (int i = 0; i <= maxOffset; i++) {
            if (argumentNumbers[i] > maximumArgumentNumber) {
                maximumArgumentNumber = argumentNumbers[i];
            }
        }
        Format[] resultArray = new Format[maximumArgumentNumber + 1];
        for (int i = 0; i <= maxOffset; i++) {
            resultArray[argumentNumbers[i]] = formats[i];
        }
        return resultArray;
    }

    public Format[] getFormats() {
        Format[] resultArray = new Format[maxOffset + 1];
        System.arraycopy(formats, 0, resultArray, 0, maxOffset + 1);
        return resultArray;
    }

    public final StringBuffer format(Object[] arguments, StringBuffer result, FieldPosition pos) {
        return subformat(arguments, result, pos, null);
    }

    public static String format(String pattern, Object... arguments) {
        MessageFormat temp = new MessageFormat(pattern);
        return temp.format(arguments);
    }

    public final StringBuffer format(Object arguments, StringBuffer result, FieldPosition pos) {
        return subformat((Object[]) arguments, result, pos, null);
    }

    public AttributedCharacterIterator formatToCharacterIterator(Object arguments) {
        if (arguments == null) {
            throw new NullPointerException("formatToCharacterIterator must be passed non-null object");
        }
        StringBuffer result = new StringBuffer();
        RunList list = new RunList();
        subformat((Object[]) arguments, result, null, list);
        FormattedText text = new FormattedText(result.toString());
        list.addTo(text);
        return text;
    }

    /** Attribute runs gathered while formatting, for formatToCharacterIterator. */
    private static final class RunList {
        private AttributedCharacterIterator[] iterators = new AttributedCharacterIterator[4];
        private int[] starts = new int[4];
        private int[] limits = new int[4];
        private Integer[] arguments = new Integer[4];
        private int count;

        void add(int argument, int start, int limit, AttributedCharacterIterator inner) {
            if (count == starts.length) {
                int size = count * 2;
                AttributedCharacterIterator[] i = new AttributedCharacterIterator[size];
                int[] s = new int[size];
                int[] l = new int[size];
                Integer[] a = new Integer[size];
                System.arraycopy(iterators, 0, i, 0, count);
                System.arraycopy(starts, 0, s, 0, count);
                System.arraycopy(limits, 0, l, 0, count);
                System.arraycopy(arguments, 0, a, 0, count);
                iterators = i;
                starts = s;
                limits = l;
                arguments = a;
            }
            iterators[count] = inner;
            starts[count] = start;
            limits[count] = limit;
            arguments[count] = Integer.valueOf(argument);
            count++;
        }

        void addTo(FormattedText text) {
            for (int i = 0; i < count; i++) {
                text.add(Field.ARGUMENT, arguments[i], starts[i], limits[i]);
                if (iterators[i] != null) {
                    text.addAll(iterators[i], starts[i]);
                }
            }
        }
    }

    private StringBuffer subformat(Object[] arguments, StringBuffer result, FieldPosition fp, RunList runs) {
        int lastOffset = 0;
        for (int i = 0; i <= maxOffset; i++) {
            result.append(pattern, lastOffset, offsets[i]);
            lastOffset = offsets[i];
            int argumentNumber = argumentNumbers[i];
            if (arguments == null || argumentNumber >= arguments.length) {
                result.append('{').append(argumentNumber).append('}');
                continue;
            }
            Object obj = arguments[argumentNumber];
            String arg = null;
            Format subFormatter = null;
            if (obj == null) {
                arg = "null";
            } else if (formats[i] != null) {
                subFormatter = formats[i];
                if (subFormatter instanceof ChoiceFormat) {
                    arg = formats[i].format(obj);
                    if (arg.indexOf('{') >= 0) {
                        subFormatter = new MessageFormat(arg, locale);
                        obj = arguments;
                        arg = null;
                    }
                }
            } else if (obj instanceof Number) {
                subFormatter = NumberFormat.getInstance(locale);
            } else if (obj instanceof Date) {
                subFormatter = DateTimeStyles.defaultFormat(locale);
            } else if (obj instanceof String) {
                arg = (String) obj;
            } else {
                arg = obj.toString();
                if (arg == null) {
                    arg = "null";
                }
            }
            int start = result.length();
            AttributedCharacterIterator inner = null;
            if (runs != null && subFormatter != null) {
                inner = subFormatter.formatToCharacterIterator(obj);
                for (char c = inner.first(); c != CharacterIterator.DONE; c = inner.next()) {
                    result.append(c);
                }
            } else if (subFormatter != null) {
                arg = subFormatter.format(obj);
            }
            if (arg != null) {
                result.append(arg);
            }
            if (runs != null) {
                runs.add(argumentNumber, start, result.length(), inner);
            }
            if (fp != null && Field.ARGUMENT == fp.getFieldAttribute()) {
                fp.setBeginIndex(start);
                fp.setEndIndex(result.length());
                fp = null;
            }
        }
        result.append(pattern, lastOffset, pattern.length());
        return result;
    }

    public Object[] parse(String source, ParsePosition pos) {
        if (source == null) {
            return new Object[0];
        }
        int maximumArgumentNumber = -1;
        for (int i = 0; i <= maxOffset; i++) {
            if (argumentNumbers[i] > maximumArgumentNumber) {
                maximumArgumentNumber = argumentNumbers[i];
            }
        }
        Object[] resultArray = new Object[maximumArgumentNumber + 1];
        int patternOffset = 0;
        int sourceOffset = pos.index;
        ParsePosition tempStatus = new ParsePosition(0);
        for (int i = 0; i <= maxOffset; i++) {
            int len = offsets[i] - patternOffset;
            if (len == 0 || pattern.regionMatches(patternOffset, source, sourceOffset, len)) {
                sourceOffset += len;
                patternOffset += len;
            } else {
                pos.errorIndex = sourceOffset;
                return null;
            }
            if (formats[i] == null) {
                // text: up to the first match of the literal text that follows (the rest at the end)
                int tempLength = (i != maxOffset) ? offsets[i + 1] : pattern.length();
                int next;
                if (patternOffset >= tempLength) {
                    next = source.length();
                } else {
                    next = source.indexOf(pattern.substring(patternOffset, tempLength), sourceOffset);
                }
                if (next < 0) {
                    pos.errorIndex = sourceOffset;
                    return null;
                }
                String strValue = source.substring(sourceOffset, next);
                if (!strValue.equals("{" + argumentNumbers[i] + "}")) {
                    resultArray[argumentNumbers[i]] = strValue;
                }
                sourceOffset = next;
            } else {
                tempStatus.index = sourceOffset;
                resultArray[argumentNumbers[i]] = formats[i].parseObject(source, tempStatus);
                if (tempStatus.index == sourceOffset) {
                    pos.errorIndex = sourceOffset;
                    return null;
                }
                sourceOffset = tempStatus.index;
            }
        }
        int len = pattern.length() - patternOffset;
        if (len == 0 || pattern.regionMatches(patternOffset, source, sourceOffset, len)) {
            pos.index = sourceOffset + len;
        } else {
            pos.errorIndex = sourceOffset;
            return null;
        }
        return resultArray;
    }

    public Object[] parse(String source) throws ParseException {
        ParsePosition pos = new ParsePosition(0);
        Object[] result = parse(source, pos);
        if (pos.index == 0) {
            throw new ParseException("MessageFormat parse error!", pos.errorIndex);
        }
        return result;
    }

    public Object parseObject(String source, ParsePosition pos) {
        return parse(source, pos);
    }

    public Object clone() {
        MessageFormat other = (MessageFormat) super.clone();
        other.formats = (Format[]) formats.clone();
        for (int i = 0; i < formats.length; i++) {
            if (formats[i] != null) {
                other.formats[i] = (Format) formats[i].clone();
            }
        }
        other.offsets = (int[]) offsets.clone();
        other.argumentNumbers = (int[]) argumentNumbers.clone();
        return other;
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj == null || getClass() != obj.getClass()) {
            return false;
        }
        MessageFormat other = (MessageFormat) obj;
        if (maxOffset != other.maxOffset || !pattern.equals(other.pattern)
                || (locale == null ? other.locale != null : !locale.equals(other.locale))) {
            return false;
        }
        for (int i = 0; i <= maxOffset; i++) {
            if (offsets[i] != other.offsets[i] || argumentNumbers[i] != other.argumentNumbers[i]) {
                return false;
            }
            if (formats[i] == null ? other.formats[i] != null : !formats[i].equals(other.formats[i])) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        return pattern.hashCode();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        boolean isValid = maxOffset >= -1 && formats.length > maxOffset && offsets.length > maxOffset
                && argumentNumbers.length > maxOffset;
        if (isValid) {
            int lastOffset = pattern.length() + 1;
            for (int i = maxOffset; i >= 0; --i) {
                if (offsets[i] < 0 || offsets[i] > lastOffset) {
                    isValid = false;
                    break;
                }
                lastOffset = offsets[i];
            }
        }
        if (!isValid) {
            throw new InvalidObjectException("Could not reconstruct MessageFormat from corrupt stream.");
        }
    }

    /** The attribute key of the text each argument produced; its value is the argument number. */
    public static class Field extends Format.Field {
        private static final long serialVersionUID = 7899943957617360810L;

        public static final Field ARGUMENT = new Field("message argument field");

        protected Field(String name) {
            super(name);
        }

        protected Object readResolve() throws InvalidObjectException {
            if (getClass() != Field.class) {
                throw new InvalidObjectException("subclass didn't correctly implement readResolve");
            }
            if (ARGUMENT.getName().equals(getName())) {
                return ARGUMENT;
            }
            throw new InvalidObjectException("unknown attribute name");
        }
    }
}
