import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.text.AttributedCharacterIterator;
import java.text.DateFormat;
import java.text.DateFormatSymbols;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.FieldPosition;
import java.text.NumberFormat;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.Arrays;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.Map;
import java.util.TimeZone;

/** Symbols, pattern handling, field positions, attributed output and the object methods of the date formats. */
public class DateFormatApi {
    static final Date WHEN = new Date(1710052212345L); // 2024-03-10 06:30:12.345 UTC

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        Locale.setDefault(Locale.US);
        symbols();
        patterns();
        fieldPositions();
        attributes();
        settings();
        objects();
    }

    static void symbols() {
        for (Locale locale : new Locale[] {Locale.US, Locale.UK, Locale.FRANCE, Locale.GERMANY, Locale.JAPAN, Locale.ITALY,
            Locale.KOREA, Locale.CHINA, Locale.TAIWAN, Locale.CANADA_FRENCH, Locale.GERMAN}) {
            DateFormatSymbols s = DateFormatSymbols.getInstance(locale);
            System.out.println(locale + " months " + Arrays.toString(s.getMonths()) + " short "
                    + Arrays.toString(s.getShortMonths()));
            System.out.println(locale + " weekdays " + Arrays.toString(s.getWeekdays()) + " short "
                    + Arrays.toString(s.getShortWeekdays()));
            System.out.println(locale + " eras " + Arrays.toString(s.getEras()) + " ampm "
                    + Arrays.toString(s.getAmPmStrings()) + " chars " + s.getLocalPatternChars());
        }
        // Getters copy; setters take effect in formats built from the symbols.
        DateFormatSymbols s = new DateFormatSymbols(Locale.US);
        s.getMonths()[0] = "changed";
        System.out.println("copy: " + s.getMonths()[0]);
        s.setShortMonths(new String[] {"j", "f", "m", "a", "M", "J", "Jl", "A", "S", "O", "N", "D", ""});
        s.setWeekdays(new String[] {"", "Sun!", "Mon!", "Tue!", "Wed!", "Thu!", "Fri!", "Sat!"});
        s.setAmPmStrings(new String[] {"am", "pm"});
        s.setEras(new String[] {"BCE", "CE"});
        SimpleDateFormat custom = new SimpleDateFormat("G d MMM yyyy EEEE h a", s);
        String text = custom.format(WHEN);
        System.out.println("custom: " + text + " -> " + custom.parse(text, new ParsePosition(0)).getTime());
        s.setMonths(new String[0]);
        System.out.println("symbols copied at construction: " + custom.format(WHEN));
        custom.setDateFormatSymbols(s);
        System.out.println("equal symbols: " + custom.getDateFormatSymbols().equals(s) + " "
                + new DateFormatSymbols(Locale.US).equals(new DateFormatSymbols(Locale.US)) + " "
                + new DateFormatSymbols(Locale.US).equals(new DateFormatSymbols(Locale.FRANCE)) + " "
                + (new DateFormatSymbols(Locale.US).hashCode() == new DateFormatSymbols(Locale.US).hashCode()));
        DateFormatSymbols copy = (DateFormatSymbols) s.clone();
        copy.setEras(new String[] {"x", "y"});
        System.out.println("clone apart: " + Arrays.toString(s.getEras()) + " " + Arrays.toString(copy.getEras()));

        // Set zone strings take the place of the zones' own names for 'z'.
        DateFormatSymbols zones = new DateFormatSymbols(Locale.US);
        zones.setZoneStrings(new String[][] {{"America/New_York", "Eastern!", "E!", "Eastern summer!", "ES!"}});
        SimpleDateFormat named = new SimpleDateFormat("z|zzzz", zones);
        named.setTimeZone(TimeZone.getTimeZone("America/New_York"));
        System.out.println("set zone names: " + named.format(WHEN) + " " + named.format(new Date(0)));
        named.setTimeZone(TimeZone.getTimeZone("Asia/Tokyo"));
        System.out.println("zone without row: " + named.format(WHEN));
        try {
            zones.setZoneStrings(new String[][] {{"a", "b"}});
            System.out.println("short row accepted");
        } catch (IllegalArgumentException e) {
            System.out.println("short row: IllegalArgumentException");
        }
    }

    static void patterns() {
        SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd", Locale.GERMANY);
        System.out.println(f.toPattern() + " localized " + f.toLocalizedPattern());
        f.applyPattern("EEEE, d. MMMM yyyy 'um' HH:mm 'Uhr' z");
        System.out.println(f.toPattern() + " localized " + f.toLocalizedPattern() + " -> " + f.format(WHEN));
        f.applyLocalizedPattern("tt.MM.uuuu");
        System.out.println("from localized: " + f.toPattern() + " -> " + f.format(WHEN));
        for (String localized : new String[] {"tt'x", "tt.q", "yyyy"}) {
            try {
                f.applyLocalizedPattern(localized);
                System.out.println(localized + " -> " + f.toPattern());
            } catch (IllegalArgumentException e) {
                System.out.println(localized + ": " + e.getMessage() + "; pattern kept " + f.toPattern());
            }
        }
        DateFormatSymbols few = new DateFormatSymbols(Locale.US);
        few.setLocalPatternChars("abc");
        SimpleDateFormat short3 = new SimpleDateFormat("'y'yyyy-MM", few);
        System.out.println("three local chars: " + short3.toLocalizedPattern());
        short3.applyLocalizedPattern("a-b'a'");
        System.out.println("three local chars back: " + short3.toPattern());
        SimpleDateFormat fr = new SimpleDateFormat("G yyyy-MM-dd a h 'd' z", Locale.FRANCE);
        System.out.println("fr localized " + fr.toLocalizedPattern());
        for (String bad : new String[] {"yyyy-MM-dd'T", "yyyy-bb", "q", "yyyy-MM-dd 'ok' l"}) {
            try {
                new SimpleDateFormat(bad);
                System.out.println(bad + ": accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(bad + ": " + e.getMessage());
            }
        }
        try {
            f.applyPattern("yyyy-MM-dd x");
            System.out.println("applyPattern accepted");
        } catch (IllegalArgumentException e) {
            System.out.println("applyPattern: " + e.getMessage() + "; pattern kept " + f.toPattern());
        }
        try {
            new SimpleDateFormat(null);
            System.out.println("null pattern accepted");
        } catch (NullPointerException e) {
            System.out.println("null pattern: NullPointerException");
        }
        String[] texts = {"", "''", "'a''b'", "'''", "yyyy'''MM", "H 'o''clock'", "[dd]{MM}<yy>"};
        for (String p : texts) {
            try {
                System.out.println("quote " + p + " -> <" + new SimpleDateFormat(p).format(WHEN) + ">");
            } catch (IllegalArgumentException e) {
                System.out.println("quote " + p + ": " + e.getMessage());
            }
        }
        for (int style : new int[] {-1, 4}) {
            try {
                DateFormat.getDateInstance(style);
                System.out.println("style " + style + " accepted");
            } catch (IllegalArgumentException e) {
                System.out.println("style " + style + ": " + e.getMessage());
            }
        }
    }

    static void fieldPositions() {
        SimpleDateFormat f = new SimpleDateFormat("EEEE d MMMM yyyy, HH:mm:ss.SSS z Z, k K h a D F w W G", Locale.US);
        String[] names = {"ERA", "YEAR", "MONTH", "DATE", "HOUR_OF_DAY1", "HOUR_OF_DAY0", "MINUTE", "SECOND",
            "MILLISECOND", "DAY_OF_WEEK", "DAY_OF_YEAR", "DAY_OF_WEEK_IN_MONTH", "WEEK_OF_YEAR", "WEEK_OF_MONTH", "AM_PM",
            "HOUR1", "HOUR0", "TIMEZONE"};
        StringBuffer prefix = new StringBuffer("prefix>");
        StringBuilder line = new StringBuilder(f.format(WHEN)).append('\n');
        for (int id = 0; id <= DateFormat.TIMEZONE_FIELD; id++) {
            FieldPosition pos = new FieldPosition(id);
            f.format(WHEN, new StringBuffer(prefix), pos);
            line.append(names[id]).append('=').append(pos.getBeginIndex()).append(',').append(pos.getEndIndex()).append(' ');
        }
        FieldPosition byAttribute = new FieldPosition(DateFormat.Field.MINUTE);
        f.format(WHEN, new StringBuffer(), byAttribute);
        line.append("attr MINUTE=").append(byAttribute.getBeginIndex()).append(',').append(byAttribute.getEndIndex());
        FieldPosition absent = new FieldPosition(DateFormat.MONTH_FIELD);
        new SimpleDateFormat("HH:mm").format(WHEN, new StringBuffer(), absent);
        line.append(" absent=").append(absent.getBeginIndex()).append(',').append(absent.getEndIndex());
        System.out.println(line);
        try {
            f.format("not a date");
        } catch (IllegalArgumentException e) {
            System.out.println("format(String): " + e.getMessage());
        }
        System.out.println("format(Long): " + f.format(Long.valueOf(0)));
    }

    static void attributes() {
        SimpleDateFormat f = new SimpleDateFormat("EEE, d MMM yyyy 'at' HH:mm z", Locale.US);
        AttributedCharacterIterator it = f.formatToCharacterIterator(WHEN);
        StringBuilder line = new StringBuilder();
        for (char c = it.first(); c != AttributedCharacterIterator.DONE; c = it.setIndex(it.getRunLimit())) {
            int limit = it.getRunLimit();
            StringBuilder run = new StringBuilder();
            for (int i = it.getIndex(); i < limit; i++) {
                run.append(it.setIndex(i));
            }
            it.setIndex(limit - run.length());
            Map<AttributedCharacterIterator.Attribute, Object> attributes = it.getAttributes();
            line.append('[').append(run).append(']').append(attributes.keySet()).append(' ');
        }
        System.out.println(line);
        System.out.println("keys " + it.getAllAttributeKeys().size() + " year value "
                + (f.formatToCharacterIterator(Long.valueOf(0)).getAllAttributeKeys().contains(DateFormat.Field.YEAR)));
        try {
            f.formatToCharacterIterator("x");
        } catch (IllegalArgumentException e) {
            System.out.println("formatToCharacterIterator(String): IllegalArgumentException");
        }
        try {
            f.formatToCharacterIterator(null);
        } catch (NullPointerException e) {
            System.out.println("formatToCharacterIterator(null): NullPointerException");
        }
        int[] calendarFields = {Calendar.ERA, Calendar.YEAR, Calendar.MONTH, Calendar.DAY_OF_MONTH, Calendar.HOUR_OF_DAY,
            Calendar.HOUR, Calendar.AM_PM, Calendar.ZONE_OFFSET, Calendar.DST_OFFSET, Calendar.DAY_OF_WEEK_IN_MONTH};
        StringBuilder fields = new StringBuilder("ofCalendarField");
        for (int field : calendarFields) {
            DateFormat.Field attribute = DateFormat.Field.ofCalendarField(field);
            fields.append(' ').append(attribute).append('/').append(attribute == null ? -2 : attribute.getCalendarField());
        }
        System.out.println(fields + " " + DateFormat.Field.HOUR_OF_DAY1 + "/"
                + DateFormat.Field.HOUR_OF_DAY1.getCalendarField() + " " + DateFormat.Field.TIME_ZONE.getCalendarField());
        try {
            DateFormat.Field.ofCalendarField(Calendar.FIELD_COUNT);
        } catch (IllegalArgumentException e) {
            System.out.println("ofCalendarField(17): IllegalArgumentException");
        }
    }

    static void settings() throws Exception {
        DateFormat f = DateFormat.getDateTimeInstance(DateFormat.MEDIUM, DateFormat.LONG, Locale.US);
        f.setTimeZone(TimeZone.getTimeZone("Asia/Tokyo"));
        System.out.println("zone " + f.getTimeZone().getID() + ": " + f.format(WHEN));
        GregorianCalendar calendar = new GregorianCalendar(TimeZone.getTimeZone("Europe/Berlin"), Locale.GERMANY);
        f.setCalendar(calendar);
        System.out.println("calendar " + (f.getCalendar() == calendar) + " " + f.getTimeZone().getID() + ": "
                + f.format(WHEN));
        // Week numbers follow the locale: Sunday and one day in the US, Monday and four days in Europe.
        for (Locale locale : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRENCH, Locale.ITALIAN, Locale.JAPANESE}) {
            SimpleDateFormat weeks = new SimpleDateFormat("yyyy-MM-dd w W F", locale);
            StringBuilder line = new StringBuilder("weeks " + locale + ":");
            for (String day : new String[] {"2024-01-01", "2024-12-29", "2024-12-31", "2021-01-03", "2021-01-04"}) {
                Date date = new SimpleDateFormat("yyyy-MM-dd").parse(day);
                line.append(' ').append(weeks.format(date));
            }
            System.out.println(line);
        }
        f = new SimpleDateFormat("yyyy-MM-dd", Locale.US);
        System.out.println("lenient " + f.isLenient() + " " + f.parse("2024-01-32").getTime());
        f.setLenient(false);
        System.out.println("strict " + f.isLenient() + " " + f.getCalendar().isLenient() + " "
                + f.parse("2024-01-32", new ParsePosition(0)));
        System.out.println("number format " + (f.getNumberFormat() != null) + " grouping "
                + f.getNumberFormat().isGroupingUsed() + " integer only " + f.getNumberFormat().isParseIntegerOnly());
        // The numeric fields go through the number format: another zero digit, and a format of another kind.
        SimpleDateFormat digits = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss.SSS", Locale.US);
        DecimalFormatSymbols arabic = new DecimalFormatSymbols(Locale.US);
        arabic.setZeroDigit('\u0660');
        digits.setNumberFormat(new DecimalFormat("0", arabic));
        String arabicText = digits.format(WHEN);
        System.out.println("zero digit: " + arabicText);
        SimpleDateFormat other = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss.SSS", Locale.US);
        other.setNumberFormat(new Bracketed());
        System.out.println("other number format: " + other.parse("2024-3-10 6:30:12.345", new ParsePosition(0)).getTime()
                + " " + other.parse("2024-3-10 6:x", new ParsePosition(0)));
        System.out.println("available " + (DateFormat.getAvailableLocales().length > 0) + " "
                + Arrays.asList(DateFormat.getAvailableLocales()).contains(Locale.JAPAN) + " "
                + Arrays.asList(DateFormatSymbols.getAvailableLocales()).contains(Locale.US));
    }

    // Numbers in brackets, padded as asked; reads plain digits. Only its parsing is shown: the
    // host's formats print small numbers themselves whatever the number format.
    static class Bracketed extends NumberFormat {
        public StringBuffer format(double number, StringBuffer out, FieldPosition pos) {
            return format((long) number, out, pos);
        }

        public StringBuffer format(long number, StringBuffer out, FieldPosition pos) {
            StringBuilder digits = new StringBuilder(Long.toString(number));
            while (digits.length() < getMinimumIntegerDigits()) {
                digits.insert(0, '0');
            }
            return out.append('[').append(digits).append(']');
        }

        public Number parse(String text, ParsePosition pos) {
            int i = pos.getIndex();
            while (i < text.length() && Character.isDigit(text.charAt(i))) {
                i++;
            }
            if (i == pos.getIndex()) {
                pos.setErrorIndex(i);
                return null;
            }
            Long value = Long.valueOf(text.substring(pos.getIndex(), i));
            pos.setIndex(i);
            return value;
        }
    }

    static void objects() throws Exception {
        SimpleDateFormat a = new SimpleDateFormat("yyyy-MM-dd HH:mm", Locale.US);
        SimpleDateFormat b = new SimpleDateFormat("yyyy-MM-dd HH:mm", Locale.US);
        SimpleDateFormat c = new SimpleDateFormat("yyyy-MM-dd", Locale.US);
        System.out.println("equals " + a.equals(b) + " " + a.equals(c) + " " + (a.hashCode() == b.hashCode())
                + " " + a.equals(null) + " " + a.equals("yyyy-MM-dd HH:mm"));
        b.setTimeZone(TimeZone.getTimeZone("Asia/Tokyo"));
        System.out.println("other zone equals " + a.equals(b));
        SimpleDateFormat clone = (SimpleDateFormat) a.clone();
        System.out.println("clone equals " + clone.equals(a) + " same calendar " + (clone.getCalendar() == a.getCalendar()));
        clone.setTimeZone(TimeZone.getTimeZone("Asia/Tokyo"));
        clone.applyPattern("HH");
        System.out.println("clone apart " + a.format(WHEN) + " / " + clone.format(WHEN));

        // Serialization keeps the pattern, symbols, zone and century start.
        SimpleDateFormat s = new SimpleDateFormat("EEEE d MMMM yy HH:mm z", Locale.FRANCE);
        s.setTimeZone(TimeZone.getTimeZone("America/New_York"));
        s.set2DigitYearStart(new Date(0));
        // Set zone strings travel with the symbols (and spare the stream every zone's names).
        DateFormatSymbols french = new DateFormatSymbols(Locale.FRANCE);
        french.setZoneStrings(new String[][] {{"America/New_York", "Est normal", "EST", "Est avanc\u00e9", "EDT"}});
        s.setDateFormatSymbols(french);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(s);
        out.writeObject(DateFormat.Field.YEAR);
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        SimpleDateFormat back = (SimpleDateFormat) in.readObject();
        System.out.println("serialized " + back.toPattern() + " | " + back.format(WHEN) + " | "
                + back.parse("lundi 1 janvier 69 00:00 EST").getTime() + " | equals " + back.equals(s) + " | field "
                + (in.readObject() == DateFormat.Field.YEAR));
    }
}
