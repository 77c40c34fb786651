/*
 * Dates to text and back by a pattern of letters ("yyyy-MM-dd HH:mm:ss z"). The pattern is
 * compiled once into a list of fields and literal runs; format and parse walk that list. The
 * calendar inherited from DateFormat holds each call's state, so one instance serves one
 * thread at a time.
 */
package java.text;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.util.Calendar;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

public class SimpleDateFormat extends DateFormat {
    private static final long serialVersionUID = 4774881970558875024L;

    // Pattern letter indexes: the position of a letter in DateFormatData.STANDARD_CHARS.
    private static final int ERA = 0;
    private static final int YEAR = 1;
    private static final int MONTH = 2;
    private static final int DATE = 3;
    private static final int HOUR_OF_DAY1 = 4;
    private static final int HOUR_OF_DAY0 = 5;
    private static final int MINUTE = 6;
    private static final int SECOND = 7;
    private static final int MILLISECOND = 8;
    private static final int DAY_OF_WEEK = 9;
    private static final int DAY_OF_YEAR = 10;
    private static final int DAY_OF_WEEK_IN_MONTH = 11;
    private static final int WEEK_OF_YEAR = 12;
    private static final int WEEK_OF_MONTH = 13;
    private static final int AM_PM = 14;
    private static final int HOUR1 = 15;
    private static final int HOUR0 = 16;
    private static final int ZONE_NAME = 17;
    private static final int ZONE_RFC822 = 18;

    /** The Calendar field each pattern letter reads and sets. */
    private static final int[] CALENDAR_FIELDS = {Calendar.ERA, Calendar.YEAR, Calendar.MONTH, Calendar.DATE,
        Calendar.HOUR_OF_DAY, Calendar.HOUR_OF_DAY, Calendar.MINUTE, Calendar.SECOND, Calendar.MILLISECOND,
        Calendar.DAY_OF_WEEK, Calendar.DAY_OF_YEAR, Calendar.DAY_OF_WEEK_IN_MONTH, Calendar.WEEK_OF_YEAR,
        Calendar.WEEK_OF_MONTH, Calendar.AM_PM, Calendar.HOUR, Calendar.HOUR, Calendar.ZONE_OFFSET,
        Calendar.ZONE_OFFSET};

    /** The DateFormat field id each pattern letter reports to a FieldPosition. */
    private static final int[] FORMAT_FIELDS = {ERA_FIELD, YEAR_FIELD, MONTH_FIELD, DATE_FIELD, HOUR_OF_DAY1_FIELD,
        HOUR_OF_DAY0_FIELD, MINUTE_FIELD, SECOND_FIELD, MILLISECOND_FIELD, DAY_OF_WEEK_FIELD, DAY_OF_YEAR_FIELD,
        DAY_OF_WEEK_IN_MONTH_FIELD, WEEK_OF_YEAR_FIELD, WEEK_OF_MONTH_FIELD, AM_PM_FIELD, HOUR1_FIELD, HOUR0_FIELD,
        TIMEZONE_FIELD, TIMEZONE_FIELD};

    private static final DateFormat.Field[] ATTRIBUTES = {DateFormat.Field.ERA, DateFormat.Field.YEAR,
        DateFormat.Field.MONTH, DateFormat.Field.DAY_OF_MONTH, DateFormat.Field.HOUR_OF_DAY1,
        DateFormat.Field.HOUR_OF_DAY0, DateFormat.Field.MINUTE, DateFormat.Field.SECOND,
        DateFormat.Field.MILLISECOND, DateFormat.Field.DAY_OF_WEEK, DateFormat.Field.DAY_OF_YEAR,
        DateFormat.Field.DAY_OF_WEEK_IN_MONTH, DateFormat.Field.WEEK_OF_YEAR, DateFormat.Field.WEEK_OF_MONTH,
        DateFormat.Field.AM_PM, DateFormat.Field.HOUR1, DateFormat.Field.HOUR0, DateFormat.Field.TIME_ZONE,
        DateFormat.Field.TIME_ZONE};

    /** Zones whose names parse even when the symbols' zone strings were never built. */
    private static final String[] COMMON_ZONES = {"UTC", "GMT", "America/New_York", "America/Chicago",
        "America/Denver", "America/Phoenix", "America/Los_Angeles", "America/Anchorage", "Pacific/Honolulu",
        "America/Halifax", "America/St_Johns", "Europe/London", "Europe/Dublin", "Europe/Lisbon", "Europe/Paris",
        "Europe/Berlin", "Europe/Athens", "Europe/Moscow", "Asia/Kolkata", "Asia/Karachi", "Asia/Shanghai",
        "Asia/Hong_Kong", "Asia/Tokyo", "Asia/Seoul", "Asia/Jerusalem", "Australia/Perth", "Australia/Darwin",
        "Australia/Sydney", "Pacific/Auckland", "Africa/Johannesburg"};

    private static final int MILLIS_PER_MINUTE = 60 * 1000;

    // Serial fields.
    private String pattern;
    private DateFormatSymbols formatData;
    private Date defaultCenturyStart;
    private int serialVersionOnStream = 1;

    /** The compiled pattern: per item a letter index (-1: literal text), its count and its text. */
    private transient int[] itemFields;
    private transient int[] itemCounts;
    private transient String[] itemTexts;
    private transient int defaultCenturyStartYear;
    /** The digit zero of the number format when it is a DecimalFormat (fast path), else 0. */
    private transient char zeroDigit;
    /** Names of namedZone (id namedZoneID) in namedLocale by slot: daylight 2, long 1; null until used. */
    private transient TimeZone namedZone;
    private transient String namedZoneID;
    private transient Locale namedLocale;
    private transient String[] zoneNames;

    public SimpleDateFormat() {
        this(DateFormat.stylePattern(SHORT, SHORT, Locale.getDefault()), Locale.getDefault());
    }

    public SimpleDateFormat(String pattern) {
        this(pattern, Locale.getDefault());
    }

    public SimpleDateFormat(String pattern, Locale locale) {
        if (pattern == null || locale == null) {
            throw new NullPointerException();
        }
        formatData = new DateFormatSymbols(locale);
        initialize(pattern, locale);
    }

    public SimpleDateFormat(String pattern, DateFormatSymbols formatSymbols) {
        if (pattern == null || formatSymbols == null) {
            throw new NullPointerException();
        }
        formatData = (DateFormatSymbols) formatSymbols.clone();
        initialize(pattern, Locale.getDefault());
    }

    private void initialize(String pattern, Locale locale) {
        compile(pattern);
        this.pattern = pattern;
        calendar = Calendar.getInstance(TimeZone.getDefault(), locale);
        NumberFormat numbers = NumberFormat.getIntegerInstance(locale);
        numbers.setGroupingUsed(false);
        numbers.setParseIntegerOnly(true);
        setNumberFormat(numbers);
        Calendar start = (Calendar) calendar.clone();
        start.setTimeInMillis(System.currentTimeMillis());
        start.add(Calendar.YEAR, -80);
        set2DigitYearStart(start.getTime());
    }

    public void setNumberFormat(NumberFormat newNumberFormat) {
        super.setNumberFormat(newNumberFormat);
        zeroDigit = zeroDigitOf(newNumberFormat);
    }

    private static char zeroDigitOf(NumberFormat format) {
        if (format instanceof DecimalFormat) {
            return ((DecimalFormat) format).getDecimalFormatSymbols().getZeroDigit();
        }
        return 0;
    }

    /** Two-digit years parse into the hundred years that begin at startDate. */
    public void set2DigitYearStart(Date startDate) {
        if (startDate == null) {
            throw new NullPointerException();
        }
        defaultCenturyStart = new Date(startDate.getTime());
        Calendar start = (Calendar) calendar.clone();
        start.setTime(startDate);
        defaultCenturyStartYear = start.get(Calendar.YEAR);
    }

    public Date get2DigitYearStart() {
        return (Date) defaultCenturyStart.clone();
    }

    public String toPattern() {
        return pattern;
    }

    public String toLocalizedPattern() {
        return translate(pattern, DateFormatData.STANDARD_CHARS, formatData.localPatternChars);
    }

    public void applyPattern(String pattern) {
        compile(pattern);
        this.pattern = pattern;
    }

    public void applyLocalizedPattern(String pattern) {
        String standard = translate(pattern, formatData.localPatternChars, DateFormatData.STANDARD_CHARS);
        compile(standard);
        this.pattern = standard;
    }

    public DateFormatSymbols getDateFormatSymbols() {
        return (DateFormatSymbols) formatData.clone();
    }

    public void setDateFormatSymbols(DateFormatSymbols newFormatSymbols) {
        formatData = (DateFormatSymbols) newFormatSymbols.clone();
    }

    // ---- patterns ----

    /** Splits a pattern into fields and literal runs; throws IllegalArgumentException on a bad one. */
    private void compile(String pattern) {
        int length = pattern.length();
        int[] fields = new int[8];
        int[] counts = new int[8];
        String[] texts = new String[8];
        int n = 0;
        StringBuilder literal = new StringBuilder();
        boolean quoted = false;
        int i = 0;
        while (i < length) {
            char c = pattern.charAt(i);
            if (c == '\'') {
                if (i + 1 < length && pattern.charAt(i + 1) == '\'') {
                    literal.append('\'');
                    i += 2;
                } else {
                    quoted = !quoted;
                    i++;
                }
                continue;
            }
            if (quoted || !isLetter(c)) {
                literal.append(c);
                i++;
                continue;
            }
            int index = DateFormatData.STANDARD_CHARS.indexOf(c);
            if (index < 0) {
                throw new IllegalArgumentException("Illegal pattern character '" + c + "'");
            }
            int count = 1;
            while (i + count < length && pattern.charAt(i + count) == c) {
                count++;
            }
            if (n + 2 > fields.length) {
                fields = grow(fields);
                counts = grow(counts);
                String[] t = new String[texts.length * 2];
                System.arraycopy(texts, 0, t, 0, n);
                texts = t;
            }
            if (literal.length() > 0) {
                fields[n] = -1;
                texts[n++] = literal.toString();
                literal.setLength(0);
            }
            fields[n] = index;
            counts[n++] = count;
            i += count;
        }
        if (quoted) {
            throw new IllegalArgumentException("Unterminated quote");
        }
        if (literal.length() > 0) {
            if (n == fields.length) {
                fields = grow(fields);
                counts = grow(counts);
                String[] t = new String[texts.length * 2];
                System.arraycopy(texts, 0, t, 0, n);
                texts = t;
            }
            fields[n] = -1;
            texts[n++] = literal.toString();
        }
        int[] f = new int[n];
        int[] k = new int[n];
        String[] t = new String[n];
        System.arraycopy(fields, 0, f, 0, n);
        System.arraycopy(counts, 0, k, 0, n);
        System.arraycopy(texts, 0, t, 0, n);
        itemFields = f;
        itemCounts = k;
        itemTexts = t;
    }

    private static int[] grow(int[] values) {
        int[] result = new int[values.length * 2];
        System.arraycopy(values, 0, result, 0, values.length);
        return result;
    }

    private static boolean isLetter(char c) {
        return c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z';
    }

    /** Maps the unquoted pattern letters of one alphabet onto another. */
    private static String translate(String pattern, String from, String to) {
        StringBuilder result = new StringBuilder(pattern.length());
        boolean quoted = false;
        for (int i = 0; i < pattern.length(); i++) {
            char c = pattern.charAt(i);
            if (quoted) {
                if (c == '\'') {
                    quoted = false;
                }
            } else if (c == '\'') {
                quoted = true;
            } else if (isLetter(c)) {
                int index = from.indexOf(c);
                if (index < 0) {
                    throw new IllegalArgumentException("Illegal pattern  character '" + c + "'");
                }
                if (index < to.length()) {
                    c = to.charAt(index);
                }
            }
            result.append(c);
        }
        if (quoted) {
            throw new IllegalArgumentException("Unfinished quote in pattern");
        }
        return result.toString();
    }

    // ---- formatting ----

    public StringBuffer format(Date date, StringBuffer toAppendTo, FieldPosition pos) {
        pos.beginIndex = 0;
        pos.endIndex = 0;
        return format(date, toAppendTo, pos, null);
    }

    public AttributedCharacterIterator formatToCharacterIterator(Object obj) {
        if (obj == null) {
            throw new NullPointerException();
        }
        Date date;
        if (obj instanceof Date) {
            date = (Date) obj;
        } else if (obj instanceof Number) {
            date = new Date(((Number) obj).longValue());
        } else {
            throw new IllegalArgumentException("Cannot format given Object as a Date");
        }
        int[] runs = new int[itemFields.length * 3];
        StringBuffer text = format(date, new StringBuffer(), new FieldPosition(-1), runs);
        FormattedText result = new FormattedText(text.toString());
        for (int i = 0; i < runs.length; i += 3) {
            if (runs[i] >= 0) {
                DateFormat.Field field = ATTRIBUTES[runs[i]];
                result.add(field, field, runs[i + 1], runs[i + 2]);
            }
        }
        return result;
    }

    /** Formats into out; runs, when not null, receives (letter index or -1, begin, end) per item. */
    private StringBuffer format(Date date, StringBuffer out, FieldPosition pos, int[] runs) {
        calendar.setTime(date);
        boolean found = false;
        for (int i = 0; i < itemFields.length; i++) {
            int field = itemFields[i];
            int begin = out.length();
            if (field < 0) {
                out.append(itemTexts[i]);
                if (runs != null) {
                    runs[i * 3] = -1;
                }
                continue;
            }
            formatField(field, itemCounts[i], out);
            if (!found && pos.matches(ATTRIBUTES[field], FORMAT_FIELDS[field])) {
                pos.beginIndex = begin;
                pos.endIndex = out.length();
                found = true;
            }
            if (runs != null) {
                runs[i * 3] = field;
                runs[i * 3 + 1] = begin;
                runs[i * 3 + 2] = out.length();
            }
        }
        return out;
    }

    private void formatField(int field, int count, StringBuffer out) {
        DateFormatSymbols symbols = formatData;
        int value = field == ZONE_NAME || field == ZONE_RFC822 ? 0 : calendar.get(CALENDAR_FIELDS[field]);
        switch (field) {
            case ERA:
                out.append(symbols.eras[value]);
                break;
            case YEAR:
                if (count == 2) {
                    number(value, 2, 2, out);
                } else {
                    number(value, count, Integer.MAX_VALUE, out);
                }
                break;
            case MONTH:
                if (count >= 4) {
                    out.append(symbols.months[value]);
                } else if (count == 3) {
                    out.append(symbols.shortMonths[value]);
                } else {
                    number(value + 1, count, Integer.MAX_VALUE, out);
                }
                break;
            case HOUR_OF_DAY1:
                number(value == 0 ? calendar.getMaximum(Calendar.HOUR_OF_DAY) + 1 : value, count, Integer.MAX_VALUE,
                        out);
                break;
            case HOUR1:
                number(value == 0 ? calendar.getLeastMaximum(Calendar.HOUR) + 1 : value, count, Integer.MAX_VALUE,
                        out);
                break;
            case DAY_OF_WEEK:
                out.append(count >= 4 ? symbols.weekdays[value] : symbols.shortWeekdays[value]);
                break;
            case AM_PM:
                out.append(symbols.ampms[value]);
                break;
            case ZONE_NAME:
                out.append(zoneName(count >= 4));
                break;
            case ZONE_RFC822: {
                int minutes = (calendar.get(Calendar.ZONE_OFFSET) + calendar.get(Calendar.DST_OFFSET))
                        / MILLIS_PER_MINUTE;
                out.append(minutes < 0 ? '-' : '+');
                minutes = Math.abs(minutes);
                int hhmm = minutes / 60 * 100 + minutes % 60;
                out.append((char) ('0' + hhmm / 1000)).append((char) ('0' + hhmm / 100 % 10));
                out.append((char) ('0' + hhmm / 10 % 10)).append((char) ('0' + hhmm % 10));
                break;
            }
            default:
                number(value, count, Integer.MAX_VALUE, out);
                break;
        }
    }

    /** The zone's name at the calendar's instant: set zone strings first, else the zone's own names. */
    private String zoneName(boolean longName) {
        TimeZone zone = calendar.getTimeZone();
        boolean daylight = calendar.get(Calendar.DST_OFFSET) != 0;
        if (formatData.zoneStringsSet) {
            String[] row = formatData.zoneRowOf(zone.getID());
            if (row == null) {
                return customID(calendar.get(Calendar.ZONE_OFFSET) + calendar.get(Calendar.DST_OFFSET));
            }
            return row[(daylight ? 3 : 1) + (longName ? 0 : 1)];
        }
        return cachedZoneName(zone, daylight, longName);
    }

    /** A zone's display name in the symbols' locale, kept for the zone last asked about. */
    private String cachedZoneName(TimeZone zone, boolean daylight, boolean longName) {
        if (zone != namedZone || !zone.getID().equals(namedZoneID) || formatData.locale != namedLocale) {
            namedZone = zone;
            namedZoneID = zone.getID();
            namedLocale = formatData.locale;
            zoneNames = new String[4];
        }
        int slot = (daylight ? 2 : 0) + (longName ? 1 : 0);
        String name = zoneNames[slot];
        if (name == null) {
            name = zone.getDisplayName(daylight, longName ? TimeZone.LONG : TimeZone.SHORT, formatData.locale);
            zoneNames[slot] = name;
        }
        return name;
    }

    /** "GMT+hh:mm" for an offset in milliseconds. */
    private static String customID(int offset) {
        int minutes = Math.abs(offset) / MILLIS_PER_MINUTE;
        StringBuilder id = new StringBuilder("GMT");
        id.append(offset < 0 ? '-' : '+');
        id.append((char) ('0' + minutes / 600)).append((char) ('0' + minutes / 60 % 10)).append(':');
        id.append((char) ('0' + minutes % 60 / 10)).append((char) ('0' + minutes % 10));
        return id.toString();
    }

    /** A number with at least minDigits digits, keeping only the low maxDigits digits. */
    private void number(int value, int minDigits, int maxDigits, StringBuffer out) {
        char zero = zeroDigit;
        if (zero == 0 || value < 0) {
            numberFormat.setMinimumIntegerDigits(minDigits);
            numberFormat.setMaximumIntegerDigits(maxDigits);
            numberFormat.format((long) value, out, new FieldPosition(-1));
            return;
        }
        if (maxDigits == 2) {
            value %= 100;
        }
        int digits = 1;
        for (int v = value; v >= 10; v /= 10) {
            digits++;
        }
        for (int i = digits; i < minDigits; i++) {
            out.append(zero);
        }
        int start = out.length();
        out.setLength(start + digits);
        for (int i = start + digits - 1; i >= start; i--) {
            out.setCharAt(i, (char) (zero + value % 10));
            value /= 10;
        }
    }

    // ---- parsing ----

    public Date parse(String text, ParsePosition pos) {
        if (text == null || pos == null) {
            throw new NullPointerException();
        }
        int start = pos.index;
        int oldStart = start;
        int length = text.length();
        calendar.clear();
        int twoDigitYear = -1;
        int[] ambiguous = new int[1];
        for (int i = 0; i < itemFields.length; i++) {
            int field = itemFields[i];
            if (field < 0) {
                String literal = itemTexts[i];
                for (int j = 0; j < literal.length(); j++) {
                    if (start >= length || text.charAt(start) != literal.charAt(j)) {
                        pos.index = oldStart;
                        pos.errorIndex = start;
                        return null;
                    }
                    start++;
                }
                continue;
            }
            boolean obeyCount = i + 1 < itemFields.length && itemFields[i + 1] >= 0;
            ambiguous[0] = -1;
            start = parseField(text, start, field, itemCounts[i], obeyCount, ambiguous, pos);
            if (start < 0) {
                pos.index = oldStart;
                return null;
            }
            if (ambiguous[0] >= 0) {
                twoDigitYear = ambiguous[0];
            }
        }
        try {
            Date date = calendar.getTime();
            if (twoDigitYear >= 0 && date.before(defaultCenturyStart)) {
                calendar.set(Calendar.YEAR, twoDigitYear + 100);
                date = calendar.getTime();
            }
            pos.index = start;
            return date;
        } catch (IllegalArgumentException e) {
            pos.errorIndex = start;
            pos.index = oldStart;
            return null;
        }
    }

    /**
     * Reads one field at start and sets it in the calendar. Returns the index after it, or -1
     * with the error index set in origPos. A two-digit year in the century start's own year
     * leaves its value in ambiguous[0]: the date may still fall before the start.
     */
    private int parseField(String text, int start, int field, int count, boolean obeyCount, int[] ambiguous,
            ParsePosition origPos) {
        int length = text.length();
        int index = start;
        while (true) {
            if (index >= length) {
                origPos.errorIndex = start;
                return -1;
            }
            char c = text.charAt(index);
            if (c != ' ' && c != '\t') {
                break;
            }
            index++;
        }
        int actualStart = index;
        errorAt = index;
        int limit = obeyCount ? start + count : length;
        DateFormatSymbols symbols = formatData;
        int end;
        switch (field) {
            case ERA:
                end = matchNames(text, index, Calendar.ERA, symbols.eras, 0);
                break;
            case MONTH:
                if (count <= 2) {
                    end = parseNumber(text, index, limit);
                    if (end >= 0) {
                        calendar.set(Calendar.MONTH, parsedNumber - 1);
                    }
                } else {
                    end = matchNames(text, index, Calendar.MONTH, symbols.months, 0);
                    if (end < 0) {
                        end = matchNames(text, index, Calendar.MONTH, symbols.shortMonths, 0);
                    }
                }
                break;
            case DAY_OF_WEEK:
                end = matchNames(text, index, Calendar.DAY_OF_WEEK, symbols.weekdays, 0);
                if (end < 0) {
                    end = matchNames(text, index, Calendar.DAY_OF_WEEK, symbols.shortWeekdays, 0);
                }
                break;
            case AM_PM:
                end = matchNames(text, index, Calendar.AM_PM, symbols.ampms, 0);
                break;
            case ZONE_NAME:
            case ZONE_RFC822:
                end = parseZone(text, index);
                break;
            default:
                end = parseNumber(text, index, limit);
                if (end < 0) {
                    break;
                }
                int value = parsedNumber;
                if (field == YEAR) {
                    if (count <= 2 && end - actualStart == 2 && Character.isDigit(text.charAt(actualStart))
                            && Character.isDigit(text.charAt(actualStart + 1))) {
                        int startTwoDigits = defaultCenturyStartYear % 100;
                        boolean atStart = value == startTwoDigits;
                        value += defaultCenturyStartYear / 100 * 100 + (value < startTwoDigits ? 100 : 0);
                        ambiguous[0] = atStart ? value : -1;
                    }
                } else if (field == HOUR_OF_DAY1) {
                    if (!isLenient() && (value < 1 || value > 24)) {
                        errorAt = end;
                        end = -1;
                        break;
                    }
                    if (value == calendar.getMaximum(Calendar.HOUR_OF_DAY) + 1) {
                        value = 0;
                    }
                } else if (field == HOUR1) {
                    if (!isLenient() && (value < 1 || value > 12)) {
                        errorAt = end;
                        end = -1;
                        break;
                    }
                    if (value == calendar.getLeastMaximum(Calendar.HOUR) + 1) {
                        value = 0;
                    }
                }
                calendar.set(CALENDAR_FIELDS[field], value);
                break;
        }
        if (end < 0) {
            origPos.errorIndex = errorAt;
            return -1;
        }
        return end;
    }

    /** The value of the last parseNumber. */
    private transient int parsedNumber;
    /** Where a field that failed went wrong: its start unless a reader says otherwise. */
    private transient int errorAt;

    /**
     * Reads an integer (optional minus sign) from index up to limit into parsedNumber; returns
     * the index after it, or -1 when no digit is there.
     */
    private int parseNumber(String text, int index, int limit) {
        if (limit > text.length()) {
            // a field of fixed width that runs past the end
            return -1;
        }
        if (zeroDigit == 0) {
            ParsePosition p = new ParsePosition(index);
            Number n = numberFormat.parse(text.substring(0, limit), p);
            if (n == null) {
                return -1;
            }
            parsedNumber = n.intValue();
            return p.index;
        }
        int i = index;
        boolean negative = false;
        if (i < limit && text.charAt(i) == '-') {
            negative = true;
            i++;
        }
        long value = 0;
        int digitsStart = i;
        while (i < limit) {
            int d = Character.digit(text.charAt(i), 10);
            if (d < 0) {
                break;
            }
            if (value < Integer.MAX_VALUE) {
                value = value * 10 + d;
            }
            i++;
        }
        if (i == digitsStart) {
            return -1;
        }
        parsedNumber = (int) (negative ? -value : value);
        return i;
    }

    /**
     * Sets field to the index of the longest name that the text at index starts with (case
     * ignored, empty names skipped); returns the index after it or -1.
     */
    private int matchNames(String text, int index, int field, String[] names, int offset) {
        int best = -1;
        int bestLength = 0;
        for (int i = 0; i < names.length; i++) {
            String name = names[i];
            int n = name.length();
            if (n > bestLength && text.regionMatches(true, index, name, 0, n)) {
                best = i;
                bestLength = n;
            }
        }
        if (best < 0) {
            return -1;
        }
        calendar.set(field, best + offset);
        return index + bestLength;
    }

    /** "GMT", "GMT+hh:mm", "+hhmm"/"-hhmm" or a zone name; sets the offsets and returns the end, or -1. */
    private int parseZone(String text, int index) {
        int length = text.length();
        char c = text.charAt(index);
        if (c == '+' || c == '-') {
            return parseOffset(text, index + 1, c == '-' ? -1 : 1, false);
        }
        if ((c == 'G' || c == 'g') && text.regionMatches(true, index, "GMT", 0, 3)) {
            int i = index + 3;
            if (i < length && (text.charAt(i) == '+' || text.charAt(i) == '-')) {
                return parseOffset(text, i + 1, text.charAt(i) == '-' ? -1 : 1, true);
            }
            calendar.set(Calendar.ZONE_OFFSET, 0);
            calendar.set(Calendar.DST_OFFSET, 0);
            return i;
        }
        return parseZoneName(text, index);
    }

    /**
     * hh:mm (colon) or hhmm after a sign; one hour digit is allowed only with a colon. On a
     * failure errorAt names the character that did not fit.
     */
    private int parseOffset(String text, int index, int sign, boolean colon) {
        int length = text.length();
        int i = index;
        if (i >= length || !isAsciiDigit(text.charAt(i))) {
            errorAt = i;
            return -1;
        }
        int hours = text.charAt(i++) - '0';
        if (i >= length) {
            errorAt = i;
            return -1;
        }
        if (isAsciiDigit(text.charAt(i))) {
            hours = hours * 10 + text.charAt(i++) - '0';
        } else if (!colon) {
            errorAt = i;
            return -1;
        }
        if (hours > 23) {
            errorAt = i - 1;
            return -1;
        }
        if (colon) {
            if (i >= length || text.charAt(i) != ':') {
                errorAt = i;
                return -1;
            }
            i++;
        }
        for (int n = 0; n < 2; n++, i++) {
            if (i >= length || !isAsciiDigit(text.charAt(i))) {
                errorAt = i;
                return -1;
            }
        }
        int minutes = (text.charAt(i - 2) - '0') * 10 + text.charAt(i - 1) - '0';
        if (minutes > 59) {
            errorAt = i - 1;
            return -1;
        }
        calendar.set(Calendar.ZONE_OFFSET, sign * (hours * 60 + minutes) * MILLIS_PER_MINUTE);
        calendar.set(Calendar.DST_OFFSET, 0);
        return i;
    }

    private static boolean isAsciiDigit(char c) {
        return c >= '0' && c <= '9';
    }

    /**
     * A zone name, long or short, standard or daylight: the format's own zone first, then the
     * symbols' zone strings when built or set, else a list of common zones. A zone other than
     * the format's becomes the format's zone.
     */
    private int parseZoneName(String text, int index) {
        TimeZone current = calendar.getTimeZone();
        Locale locale = formatData.locale;
        String[] row = formatData.zoneStringsSet ? formatData.zoneRowOf(current.getID()) : null;
        if (row == null) {
            row = new String[] {current.getID(), cachedZoneName(current, false, true),
                cachedZoneName(current, false, false), cachedZoneName(current, true, true),
                cachedZoneName(current, true, false)};
        }
        int end = matchZoneRow(text, index, row, current);
        if (end > 0) {
            return end;
        }
        String[][] rows = formatData.zoneStrings;
        if (rows != null) {
            for (int r = 0; r < rows.length; r++) {
                end = matchZoneRow(text, index, rows[r], null);
                if (end > 0) {
                    return end;
                }
            }
            return -1;
        }
        for (int z = 0; z < COMMON_ZONES.length; z++) {
            TimeZone zone = TimeZone.getTimeZone(COMMON_ZONES[z]);
            end = matchZoneRow(text, index, DateFormatSymbols.zoneRow(zone, locale), zone);
            if (end > 0) {
                return end;
            }
        }
        return -1;
    }

    /** Matches the longest of a row's four names; on a match sets the offsets and the zone. */
    private int matchZoneRow(String text, int index, String[] row, TimeZone zone) {
        int best = 0;
        int bestLength = 0;
        for (int i = 1; i <= 4; i++) {
            String name = row[i];
            if (name != null && name.length() > bestLength && text.regionMatches(true, index, name, 0, name.length())) {
                best = i;
                bestLength = name.length();
            }
        }
        if (best == 0) {
            return -1;
        }
        if (zone == null) {
            zone = TimeZone.getTimeZone(row[0]);
        }
        boolean sameNames = row[1].equals(row[3]) && row[2].equals(row[4]);
        calendar.set(Calendar.ZONE_OFFSET, zone.getRawOffset());
        if (!sameNames) {
            calendar.set(Calendar.DST_OFFSET, best >= 3 ? zone.getDSTSavings() : 0);
        }
        if (!zone.equals(calendar.getTimeZone())) {
            calendar.setTimeZone(zone);
        }
        return index + bestLength;
    }

    // ---- object ----

    public Object clone() {
        SimpleDateFormat other = (SimpleDateFormat) super.clone();
        other.formatData = (DateFormatSymbols) formatData.clone();
        return other;
    }

    public int hashCode() {
        return pattern.hashCode();
    }

    public boolean equals(Object obj) {
        if (!super.equals(obj)) {
            return false;
        }
        SimpleDateFormat other = (SimpleDateFormat) obj;
        return pattern.equals(other.pattern) && formatData.equals(other.formatData);
    }

    private void readObject(ObjectInputStream stream) throws IOException, ClassNotFoundException {
        stream.defaultReadObject();
        try {
            compile(pattern);
        } catch (IllegalArgumentException e) {
            throw new InvalidObjectException("invalid pattern");
        }
        zeroDigit = zeroDigitOf(numberFormat);
        if (serialVersionOnStream < 1 || defaultCenturyStart == null) {
            Calendar start = (Calendar) calendar.clone();
            start.setTimeInMillis(System.currentTimeMillis());
            start.add(Calendar.YEAR, -80);
            set2DigitYearStart(start.getTime());
        } else {
            set2DigitYearStart(defaultCenturyStart);
        }
        serialVersionOnStream = 1;
    }
}
