import java.math.BigDecimal;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.NumberFormat;
import java.text.ParseException;
import java.util.Currency;
import java.util.Locale;

/* The number, integer, currency and percent formats of the named locales, and their symbols. */
public class NumLocale {
    public static void main(String[] args) throws ParseException {
        Locale[] locales = {Locale.US, Locale.UK, Locale.CANADA, Locale.CANADA_FRENCH, Locale.FRANCE, Locale.FRENCH,
            Locale.GERMANY, Locale.GERMAN, Locale.ITALY, Locale.JAPAN, Locale.JAPANESE, Locale.KOREA, Locale.CHINA,
            Locale.TAIWAN, Locale.ENGLISH, Locale.ROOT};
        Object[] values = {1234567.891, -1234.5, 0.5, -0.0, 42L, new BigDecimal("-9876543.215")};
        for (Locale locale : locales) {
            DecimalFormatSymbols s = DecimalFormatSymbols.getInstance(locale);
            System.out.println("[" + locale + "] " + esc("" + s.getGroupingSeparator() + s.getDecimalSeparator()
                    + s.getMonetaryDecimalSeparator() + s.getZeroDigit() + s.getMinusSign() + s.getPercent()
                    + s.getPerMill() + s.getDigit() + s.getPatternSeparator() + " " + s.getInfinity() + " " + s.getNaN()
                    + " " + s.getExponentSeparator() + " " + s.getCurrencySymbol() + " "
                    + s.getInternationalCurrencySymbol() + " " + s.getCurrency()));
            NumberFormat[] formats = {NumberFormat.getInstance(locale), NumberFormat.getIntegerInstance(locale),
                NumberFormat.getCurrencyInstance(locale), NumberFormat.getPercentInstance(locale)};
            for (NumberFormat f : formats) {
                DecimalFormat d = (DecimalFormat) f;
                StringBuilder line = new StringBuilder("  ").append(esc(d.toPattern())).append(" / ")
                        .append(esc(d.toLocalizedPattern())).append(':');
                for (Object value : values) {
                    String text = f.format(value);
                    line.append(" [").append(esc(text)).append("]=").append(f.parse(text));
                }
                System.out.println(line);
            }
        }
        Locale.setDefault(Locale.GERMANY);
        System.out.println(esc(NumberFormat.getInstance().format(-1234.5) + " " + NumberFormat.getCurrencyInstance().format(3)
                + " " + new DecimalFormat("#,##0.00").format(1234.5) + " " + NumberFormat.getPercentInstance().format(0.256)
                + " " + NumberFormat.getIntegerInstance().format(1234.5)));
        Locale.setDefault(Locale.US);

        // another currency in a locale's currency format
        NumberFormat yen = NumberFormat.getCurrencyInstance(Locale.US);
        yen.setCurrency(Currency.getInstance("JPY"));
        NumberFormat pounds = NumberFormat.getCurrencyInstance(Locale.UK);
        pounds.setMaximumFractionDigits(3);
        pounds.setCurrency(Currency.getInstance("EUR"));
        System.out.println(esc(yen.format(1234.56) + " " + yen.getCurrency() + " " + pounds.format(-1.2345)
                + " " + pounds.getMaximumFractionDigits() + " " + pounds.getCurrency()));
        DecimalFormatSymbols changed = DecimalFormatSymbols.getInstance(Locale.FRANCE);
        changed.setInternationalCurrencySymbol("GBP");
        System.out.println(esc(changed.getCurrencySymbol() + " " + changed.getCurrency()));
        changed.setInternationalCurrencySymbol("none");
        System.out.println(esc(changed.getCurrencySymbol() + " " + changed.getCurrency() + " "
                + DecimalFormatSymbols.getInstance(Locale.US).equals(DecimalFormatSymbols.getInstance(Locale.US)) + " "
                + DecimalFormatSymbols.getInstance(Locale.US).equals(DecimalFormatSymbols.getInstance(Locale.UK))));
        System.out.println(NumberFormat.getInstance(Locale.US).equals(NumberFormat.getInstance(Locale.US)) + " "
                + NumberFormat.getInstance(Locale.US).equals(NumberFormat.getInstance(Locale.FRANCE)) + " "
                + NumberFormat.getInstance(Locale.US).equals(NumberFormat.getIntegerInstance(Locale.US)));
    }

    static String esc(String s) {
        StringBuilder b = new StringBuilder();
        for (char c : s.toCharArray()) {
            if (c < 32 || c > 126) {
                b.append(String.format("\\u%04x", (int) c));
            } else {
                b.append(c);
            }
        }
        return b.toString();
    }
}
