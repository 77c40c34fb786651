import java.io.*;
import java.util.*;

/* Formatter: conversions, flags and errors, %t dates and times, %a, Formattable, locales'
 * separators, and the destinations (Appendable, PrintStream, file, stream). */
public class Formats {
    static class Named implements Formattable {
        public void formatTo(Formatter formatter, int flags, int width, int precision) {
            String text = "named" + ((flags & FormattableFlags.ALTERNATE) != 0 ? "#" : "");
            if ((flags & FormattableFlags.UPPERCASE) != 0) {
                text = text.toUpperCase();
            }
            if (precision >= 0 && precision < text.length()) {
                text = text.substring(0, precision);
            }
            StringBuilder padded = new StringBuilder(text);
            while (padded.length() < width) {
                if ((flags & FormattableFlags.LEFT_JUSTIFY) != 0) {
                    padded.append('_');
                } else {
                    padded.insert(0, '_');
                }
            }
            formatter.format("%s", padded);
        }
    }

    static void show(Locale l, String format, Object... args) {
        try {
            System.out.println("[" + format + "] -> [" + new Formatter(l).format(format, args) + "]");
        } catch (IllegalFormatException e) {
            System.out.println("[" + format + "] -> " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        Object[][] cases = {
            {"%b %B %b %b", true, null, "x", Boolean.FALSE},
            {"%h %H %.3h", "hi", "hi", "hello"},
            {"%s|%10s|%-10s|%.2s|%S", "abc", "abc", "abc", "abc", "abc"},
            {"%c %C %c %c", 'a', 'b', 0x1F600, (byte) 65},
            {"%d %5d %-5d| %05d %+d % d %(d %,d", 42, 42, 42, 42, 42, 42, -42, 1234567},
            {"%o %x %X %#o %#x %08X", 8, 255, 255, 8, 255, -1},
            {"%d %x", Long.MIN_VALUE, (byte) -1},
            {"%e %.2e %E %10.3e %-12.1e| %+e", 12345.678, 0.000123, 1e100, -1.5, 2.5, 0.0},
            {"%f %.0f %.3f %,.2f %012.3f %(f", 3.14159, 2.5, -0.0005, 1234567.891, -3.5, -2.0},
            {"%g %.3g %G %g %g", 0.0001234, 123456.0, 1e-10, 100000.0, 1000000.0},
            {"%a %A %.2a %a %a %.1a", 1.0, -0.5, Math.PI, Double.MIN_VALUE, 0.0, 1.96875},
            {"%s %f %e %a", Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NaN},
            {"%2$s %1$s %<s %s", "a", "b"},
            {"%% %n%-3%|"},
            {"%s %S %#s %-8s| %8.3S", new Named(), new Named(), new Named(), new Named(), new Named()},
            {"%tY-%<tm-%<td %<tH:%<tM:%<tS.%<tL %<tN %<tp %<tz %<tZ %<ts %<tQ", 1234567890123L},
            {"%tB %<tb %<th %<tA %<ta %<tC %<ty %<tj %<te %<tk %<tl %<tI", 1234567890123L},
            {"%tR %<tT %<tr %<tD %<tF %<tc %<TB %<Tc %-30tF|", 1234567890123L},
            {"%tc", new Date(0)},
            {"%tT %<tZ", null},
            {"%5n"}, {"%-n"}, {"%.2n"}, {"%.2%"}, {"%-%"}, {"%#%"}, {"%q"}, {"%"}, {"%5"}, {"%.f", 1.0},
            {"%tq", 1L}, {"%t", 1L}, {"%#b", true}, {"%+s", "x"}, {"%-d", 1}, {"%05s", "x"}, {"%-05d", 1},
            {"%+ d", 1}, {"%,x", 1}, {"%#d", 1}, {"%.2d", 1}, {"%.2c", 'c'}, {"%d", "x"}, {"%f", 1},
            {"%c", 0x110000}, {"%c", "s"}, {"%tH", "x"}, {"%s %s", "one"}, {"%--5d", 1},
            {"%,e", 1.0}, {"%#s", "plain"}, {"%(x", 1}, {"%a", 1}, {"%,a", 1.0}
        };
        for (Object[] c : cases) {
            show(Locale.US, (String) c[0], Arrays.copyOfRange(c, 1, c.length));
        }
        GregorianCalendar calendar = new GregorianCalendar(TimeZone.getTimeZone("America/New_York"), Locale.US);
        calendar.setTimeInMillis(1468000000000L);
        show(Locale.US, "%tc | %<tZ %<tz %<tr", calendar);
        calendar.setTimeInMillis(1700000000000L);
        show(Locale.US, "%tc | %<tZ %<tz %<tr", calendar);

        Locale[] locales = {Locale.GERMANY, Locale.FRANCE, new Locale("de", "CH"), new Locale("ru"), Locale.ITALY,
            new Locale("pt", "BR"), new Locale("sv", "SE"), Locale.JAPAN, new Locale("es", "MX"), null};
        for (Locale l : locales) {
            show(l, "%,.2f|%e|%,d|%.3f|%g|%s", 1234567.891, 1.5, -1234567, 0.5, 0.00012345, 1.5);
        }

        StringBuilder target = new StringBuilder("start:");
        Formatter appendable = new Formatter(target);
        appendable.format("%d-%s", 1, "two").format("|%s", new Named());
        System.out.println(target + " " + (appendable.out() == target) + " " + appendable.locale());
        appendable.close();
        try {
            appendable.format("x");
        } catch (FormatterClosedException e) {
            System.out.println("closed: FormatterClosedException");
        }
        try {
            appendable.toString();
        } catch (FormatterClosedException e) {
            System.out.println("toString when closed: FormatterClosedException");
        }
        System.out.println(appendable.ioException());
        Formatter printing = new Formatter(System.out);
        printing.format("to System.out %s%n", "ok").flush();
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        Formatter streamed = new Formatter(bytes, "UTF-8", Locale.GERMAN);
        streamed.format("%.1f \u00e9", 2.5);
        streamed.close();
        System.out.println(new String(bytes.toByteArray(), "UTF-8") + " " + bytes.size());
        try {
            new Formatter(bytes, "no-such-charset");
        } catch (UnsupportedEncodingException e) {
            System.out.println("UnsupportedEncodingException");
        }
        Appendable failing = new Appendable() {
            public Appendable append(CharSequence s) throws IOException {
                throw new IOException("full");
            }

            public Appendable append(CharSequence s, int a, int b) throws IOException {
                throw new IOException("full");
            }

            public Appendable append(char c) throws IOException {
                throw new IOException("full");
            }
        };
        Formatter broken = new Formatter(failing);
        broken.format("x");
        System.out.println("ioException " + broken.ioException().getMessage());
        System.out.println(Formatter.BigDecimalLayoutForm.valueOf("SCIENTIFIC") + " "
                + Arrays.toString(Formatter.BigDecimalLayoutForm.values()));
    }
}
