// Writes the starting inputs of the fuzz targets properties, bigtext and text_format
// (tests/fuzz/seeds/<target>): text as the host's java writes it. Run with the host's java and
// commit the files it writes:
//
//   javac -d /tmp/seeds tools/reference/FuzzSeeds.java
//   java -cp /tmp/seeds FuzzSeeds tests/fuzz/seeds
import java.io.*;
import java.math.*;
import java.text.*;
import java.util.*;

public class FuzzSeeds {
    static void write(File directory, String name, byte[] bytes) throws IOException {
        directory.mkdirs();
        FileOutputStream out = new FileOutputStream(new File(directory, name));
        out.write(bytes);
        out.close();
    }

    static void write(File directory, String name, String text) throws IOException {
        write(directory, name, text.getBytes("UTF-8"));
    }

    // A bigtext input: the radix byte, then the text.
    static void number(File directory, String name, int radix, String text) throws IOException {
        byte[] body = text.getBytes("ISO-8859-1");
        byte[] bytes = new byte[body.length + 1];
        bytes[0] = (byte) radix;
        System.arraycopy(body, 0, bytes, 1, body.length);
        write(directory, name, bytes);
    }

    public static void main(String[] args) throws Exception {
        File root = new File(args[0]);

        File properties = new File(root, "properties");
        Properties table = new Properties();
        table.setProperty("key", "value");
        table.setProperty("spaces in key", " leading and trailing ");
        table.setProperty("colon:equals=", "#not a comment!");
        table.setProperty("unicode", "\u00e9\u4e2d\ud83d\ude00");
        table.setProperty("", "empty key");
        table.setProperty("tab\tnewline\n", "back\\slash");
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        table.store(bytes, "stored by the host");
        write(properties, "stored.properties", bytes.toByteArray());
        StringWriter chars = new StringWriter();
        table.store(chars, null);
        write(properties, "stored-chars.properties", chars.toString());
        write(properties, "hand.properties",
              "# comment\n! bang comment\nplain=value\ncontinued = first \\\n    second\\\r\n\tthird\n"
              + "key\\ with\\ spaces : v\nescape=\\u0041\\t\\n\\r\\f\\x\nlone\n  \n");

        File bigtext = new File(root, "bigtext");
        BigInteger big = BigInteger.ONE.shiftLeft(200).subtract(BigInteger.valueOf(12345));
        number(bigtext, "integer", 10, big.toString());
        number(bigtext, "negative-hex", 16, big.negate().toString(16));
        number(bigtext, "base36", 36, big.toString(36));
        number(bigtext, "bad-radix", 40, "+12");
        number(bigtext, "decimal", 10, new BigDecimal("-1234.5678E-20").toString());
        number(bigtext, "engineering", 7, new BigDecimal("12345E+7").toEngineeringString());
        number(bigtext, "plain-fraction", 2, new BigDecimal(1.1).toString());
        number(bigtext, "huge-exponent", 10, "1e2147483647");
        number(bigtext, "zero-scale", 3, new BigDecimal("0E-10").toString());

        File text = new File(root, "text_format");
        DecimalFormat decimal = (DecimalFormat) NumberFormat.getCurrencyInstance(Locale.US);
        write(text, "currency", decimal.toPattern() + "\n" + decimal.format(-1234.5));
        decimal = (DecimalFormat) NumberFormat.getPercentInstance(Locale.US);
        write(text, "percent", decimal.toPattern() + "\n" + decimal.format(0.256));
        decimal = new DecimalFormat("0.###E0", new DecimalFormatSymbols(Locale.US));
        write(text, "scientific", decimal.toPattern() + "\n" + decimal.format(12345.678));
        decimal = new DecimalFormat("#,##0.00;(#,##0.00)", new DecimalFormatSymbols(Locale.US));
        write(text, "negative", decimal.toPattern() + "\n" + decimal.format(-9876543.21));
        SimpleDateFormat date = (SimpleDateFormat) DateFormat.getDateTimeInstance(DateFormat.FULL, DateFormat.LONG,
                                                                                  Locale.US);
        date.setTimeZone(TimeZone.getTimeZone("GMT"));
        write(text, "date-full", date.toPattern() + "\n" + date.format(new Date(1000000000000L)));
        date = new SimpleDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSZ 'week' w EEE", Locale.US);
        date.setTimeZone(TimeZone.getTimeZone("GMT"));
        write(text, "date-iso", date.toPattern() + "\n" + date.format(new Date(1234567890123L)));
        MessageFormat message = new MessageFormat(
            "{0,number,integer} file{0,choice,0#s|1#|1<s} on {2,date,short} ''{1}'' {3,number,percent}", Locale.US);
        write(text, "message", message.toPattern() + "\n"
              + message.format(new Object[] {3, "disk", new Date(0), -2.5}));
        ChoiceFormat choice = new ChoiceFormat("-1#negative|0#zero|0<small|1#one|1<many");
        write(text, "choice", choice.toPattern() + "\n" + choice.format(2));
    }
}
