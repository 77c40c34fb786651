import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamClass;
import java.io.ObjectStreamField;
import java.text.AttributedCharacterIterator;
import java.text.ChoiceFormat;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.Format;
import java.text.MessageFormat;
import java.text.NumberFormat;
import java.text.ParseException;
import java.util.Locale;

/* The serialized forms of the number and message formats: their fields and a round trip. */
public class NumSerial {
    public static void main(String[] args) throws Exception {
        Class<?>[] classes = {Format.class, Format.Field.class, AttributedCharacterIterator.Attribute.class,
            NumberFormat.class, NumberFormat.Field.class, DecimalFormat.class, ChoiceFormat.class, MessageFormat.class, MessageFormat.Field.class, ParseException.class};
        // (DecimalFormatSymbols is left out: the host's Java 17 adds fields to its Java SE 6 form)
        for (Class<?> c : classes) {
            ObjectStreamClass d = ObjectStreamClass.lookup(c);
            StringBuilder line = new StringBuilder(c.getName() + " " + d.getSerialVersionUID() + ":");
            for (ObjectStreamField f : d.getFields()) {
                line.append(' ').append(f.getTypeCode()).append(f.getName());
            }
            System.out.println(line);
        }

        DecimalFormat currency = (DecimalFormat) NumberFormat.getCurrencyInstance(Locale.FRANCE);
        currency.setMaximumFractionDigits(200);
        currency.setMinimumIntegerDigits(150);
        DecimalFormat exponent = new DecimalFormat("##0.0##E00;(#)\u2030", DecimalFormatSymbols.getInstance(Locale.US));
        exponent.setParseBigDecimal(true);
        Object[] objects = {currency, exponent, new ChoiceFormat("0#none|1#one|1<many"),
            new MessageFormat("{0,number,percent} of {1} {2,choice,0#x|1#y}", Locale.GERMANY), NumberFormat.Field.SIGN,
            MessageFormat.Field.ARGUMENT, AttributedCharacterIterator.Attribute.READING,
            DecimalFormatSymbols.getInstance(Locale.JAPAN)};
        Object[] arguments = {0.256, "x", 1};
        for (Object o : objects) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            ObjectOutputStream out = new ObjectOutputStream(bytes);
            out.writeObject(o);
            out.close();
            Object back = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
            String shown;
            if (back instanceof MessageFormat) {
                shown = ((MessageFormat) back).format(arguments) + " " + ((MessageFormat) back).toPattern();
            } else if (back instanceof DecimalFormat) {
                DecimalFormat f = (DecimalFormat) back;
                shown = esc(f.format(-1234.5)) + " " + esc(f.toPattern()).length() + " " + f.parse(f.format(-1234.5))
                        + " " + f.getMinimumIntegerDigits() + "/" + f.getMaximumFractionDigits();
            } else if (back instanceof Format) {
                shown = ((Format) back).format(1.5);
            } else if (back instanceof DecimalFormatSymbols) {
                shown = esc(((DecimalFormatSymbols) back).getCurrencySymbol()) + " " + ((DecimalFormatSymbols) back).getCurrency();
            } else {
                shown = back + " same " + (back == o);
            }
            System.out.println(o.getClass().getName() + ": " + back.equals(o) + " " + shown);
        }
    }

    static String esc(String s) {
        StringBuilder b = new StringBuilder();
        for (char c : s.toCharArray()) {
            b.append(c < 32 || c > 126 ? String.format("\\u%04x", (int) c) : String.valueOf(c));
        }
        return b.toString();
    }
}
