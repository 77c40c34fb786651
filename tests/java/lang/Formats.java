// String.format, PrintStream.printf and Formatter: a table of specifiers and the errors.
import java.util.Formatter;

public class Formats {
    static void show(String format, Object... args) {
        try {
            System.out.println(format + " -> [" + String.format(format, args) + "]");
        } catch (RuntimeException e) {
            System.out.println(format + " -> " + e.getClass().getName());
        }
    }

    public static void main(String[] args) {
        show("%,d", 1234567);
        show("%,d", -1234567890123L);
        show("%08.3f", 3.14159);
        show("%08.3f", -3.14159);
        show("%(d", -42);
        show("%(d", 42);
        show("%(,10d", -1234567);
        show("%#x", 255);
        show("%#X", 255);
        show("%#o", 8);
        show("%x", -1);
        show("%x", (byte) -1);
        show("%X", -255L);
        show("%o", (short) -8);
        show("%08x", 48879);
        show("%#010x", 48879);
        show("%-6b|", true);
        show("%6b|", null);
        show("%b", "text");
        show("%.2b", false);
        show("%.2e", 12345.678);
        show("%e", 0.0);
        show("%e", -0.000123456789);
        show("%E", 1.0e100);
        show("%.0e", 5.5);
        show("%#.0e", 5.5);
        show("%g", 123456.0);
        show("%g", 1234567.0);
        show("%g", 0.0001);
        show("%g", 0.00001);
        show("%g", 0.0);
        show("%.3g", 99.95);
        show("%G", 1.0e-10);
        show("%.10g", Math.PI);
        show("%f", 1.0 / 3);
        show("%.2f", 0.125);
        show("%.2f", 1.005);
        show("%.1f", 0.05);
        show("%.0f", 2.5);
        show("%.0f", 0.4);
        show("%#.0f", 3.0);
        show("%.3f", -0.0001);
        show("%f", -0.0);
        show("%,.2f", 1234567.891);
        show("%.20f", 0.1);
        show("%.3f", 1e20);
        show("%10.4f|", Math.E);
        show("%-10.2f|", -2.5);
        show("%+d %+d", 5, -5);
        show("% d % d", 5, -5);
        show("%+.1f", 2.25f);
        show("%.10f", 0.1f);
        show("%f", Double.NaN);
        show("%+f", Double.POSITIVE_INFINITY);
        show("%(f", Double.NEGATIVE_INFINITY);
        show("%010f", Double.NEGATIVE_INFINITY);
        show("%e", Float.MAX_VALUE);
        show("%s and %S", "mixed", "mixed");
        show("%10s|%-10s|", "right", "left");
        show("%.3s", "truncate");
        show("%s", (Object) null);
        show("%S", (Object) null);
        show("%c%c%c", 'a', 65, (byte) 66);
        show("%C", 'q');
        show("%c", 0x1F600);
        show("%h", "hi");
        show("%2$s %1$s %2$s", "a", "b");
        show("%s %<s %s", "x", "y");
        show("%3$d %d %d", 1, 2, 3);
        show("%d%%", 50);
        show("%5%|");
        show("line%nbreak");
        show("%d", 1.5);
        show("%f", 1);
        show("%c", "string");
        show("%d", (Object) null);
        show("%s %s", "only");
        show("%q", 1);
        show("%", 1);
        show("%-d", 1);
        show("%.2d", 1);
        show("%#d", 1);
        show("%+x", 1);
        show("%-08d", 1);
        show("%0s", "x");
        show("%,e", 1.0);
        show("%#g", 1.0);
        show("%c", -1);
        show("%--5d", 1);
        show("%+ d", 1);
        show("%,d", new java.math.BigInteger("-12345678901234567890"));
        show("%+x|%#X|%(o", new java.math.BigInteger("-255"), new java.math.BigInteger("255"), new java.math.BigInteger("-8"));
        show("%,010d", 1234567);
        show("%(,.2f", -1234.5);
        show("% 8.2f|%+08d", 3.14159, 42);
        System.out.printf("printf %s %d%n", "works", 7);
        System.out.format("format %05d%n", -42).println("chained");
        Formatter f = new Formatter();
        f.format("%s", "one").format("-%s", "two");
        System.out.println(f.toString());
        StringBuilder target = new StringBuilder("sb:");
        new Formatter(target).format("%04d", 7);
        System.out.println(target);
        f.close();
        try {
            f.format("x");
        } catch (RuntimeException e) {
            System.out.println(e.getClass().getName());
        }
    }
}
