// expected: vm
// Where later Java releases changed an answer, the Java SE 6 API holds: no '+' sign in
// parseInt, parseLong and decode; Math.round is floor(x + 0.5); a zero-width match at index 0
// leaves an empty first piece in split.
public class Java6Rules {
    static void parse(String text) {
        try {
            System.out.println("parseInt " + text + " = " + Integer.parseInt(text));
        } catch (NumberFormatException e) {
            System.out.println("parseInt " + text + " -> NumberFormatException");
        }
        try {
            System.out.println("parseLong " + text + " = " + Long.parseLong(text));
        } catch (NumberFormatException e) {
            System.out.println("parseLong " + text + " -> NumberFormatException");
        }
        try {
            System.out.println("decode " + text + " = " + Integer.decode(text));
        } catch (NumberFormatException e) {
            System.out.println("decode " + text + " -> NumberFormatException");
        }
        try {
            System.out.println("Byte.parseByte " + text + " = " + Byte.parseByte(text));
        } catch (NumberFormatException e) {
            System.out.println("Byte.parseByte " + text + " -> NumberFormatException");
        }
    }

    public static void main(String[] args) {
        parse("+5");
        parse("-5");
        parse("+");
        System.out.println(Math.round(0.49999999999999994) + " " + Math.round(-0.5) + " " + Math.round(2.5) + " "
                + Math.round(0.49999997f) + " " + Math.round(-2.5f));
        String[] pieces = "abc".split("");
        System.out.println(pieces.length + " [" + pieces[0] + "]");
        pieces = "Ab".split("(?=[A-Z])");
        System.out.println(pieces.length + " [" + pieces[0] + "]");
    }
}
