import java.util.*;

/* StringTokenizer and Date (printed in UTC, which the tests' time zone is). */
public class Tokens {
    static String tokens(StringTokenizer st) {
        StringBuilder text = new StringBuilder();
        text.append(st.countTokens()).append(':');
        while (st.hasMoreTokens()) {
            text.append(" [").append(st.nextToken()).append(']');
        }
        return text.toString();
    }

    public static void main(String[] args) {
        System.out.println(tokens(new StringTokenizer("  the quick\tbrown\n fox  ")));
        System.out.println(tokens(new StringTokenizer("a,b,,c,", ",")));
        System.out.println(tokens(new StringTokenizer("a,b,,c,", ",", true)));
        System.out.println(tokens(new StringTokenizer("", ",")));
        System.out.println(tokens(new StringTokenizer(",,,", ",")));
        System.out.println(tokens(new StringTokenizer("x=1;y=2", "=;", true)));
        StringTokenizer st = new StringTokenizer("key=value;other=thing", "=");
        System.out.println(st.nextToken() + " | " + st.nextToken(";") + " | " + st.nextToken("=") + " | " + st.hasMoreElements());
        try {
            new StringTokenizer("   ").nextToken();
        } catch (NoSuchElementException e) {
            System.out.println("empty: " + e.getClass().getName());
        }

        long[] instants = {0L, 86399999L, 951782400000L, 1700000000123L, -1L, -62135596800000L, 4102444800000L};
        for (long t : instants) {
            Date d = new Date(t);
            System.out.println(t + " -> " + d + " " + d.getTime());
        }
        Date[] fields = {new Date(100, 1, 29, 12, 30, 15), new Date(69, 11, 31), new Date(120, 13, 1, 25, 61),
            new Date(99, -1, 0, -1, 0, 0)};
        for (Date d : fields) {
            System.out.println(d + " " + d.getTime() + " " + d.getYear() + " " + d.getMonth() + " " + d.getDate() + " "
                    + d.getDay() + " " + d.getHours() + " " + d.getMinutes() + " " + d.getSeconds());
        }
        Date a = new Date(1000);
        Date b = new Date(2000);
        System.out.println(a.before(b) + " " + a.after(b) + " " + a.compareTo(b) + " " + b.compareTo(a) + " "
                + a.equals(new Date(1000)) + " " + a.hashCode() + " " + new Date(1L << 40).hashCode());
        Date copy = (Date) b.clone();
        copy.setTime(5);
        System.out.println(b.getTime() + " " + copy.getTime());
    }
}
