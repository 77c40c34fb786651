import java.io.File;
import java.io.FileNotFoundException;
import java.lang.reflect.Method;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.util.ArrayList;
import java.util.Calendar;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Scanner;
import java.util.TimeZone;
import java.util.TreeMap;

// The everyday things a small program leans on at once: assertions, the common annotations,
// locales, calendars across a daylight-saving change, formatting, a Scanner over a file and
// generic reflection.
public class Everyday {
    interface Shape {
        double area();
    }

    static class Square implements Shape {
        private final double side;

        Square(double side) {
            this.side = side;
        }

        @Override
        public double area() {
            return side * side;
        }

        @Override
        public String toString() {
            return String.format(Locale.US, "Square(%.2f)", side);
        }
    }

    /** @deprecated use {@link Square#area()}. */
    @Deprecated
    static double oldArea(double side) {
        return side * side;
    }

    static Map<String, List<Integer>> index = new TreeMap<String, List<Integer>>();

    static List<Integer> positions(String word) {
        return index.get(word);
    }

    public static void main(String[] args) throws Exception {
        assertions();
        annotations();
        calendars();
        formats();
        scanner(args[0]);
        reflection();
    }

    static void assertions() {
        boolean enabled = false;
        assert enabled = true;
        System.out.println("assertions enabled: " + enabled);
        try {
            assert 1 + 1 == 3 : "arithmetic is broken";
            System.out.println("no AssertionError");
        } catch (AssertionError e) {
            System.out.println("AssertionError: " + e.getMessage());
        }
    }

    @SuppressWarnings("deprecation")
    static void annotations() throws Exception {
        Shape s = new Square(1.5);
        System.out.println(s + " area " + s.area() + " old " + oldArea(1.5));
        Method old = Everyday.class.getDeclaredMethod("oldArea", double.class);
        System.out.println("oldArea deprecated: " + old.isAnnotationPresent(Deprecated.class));
        Method area = Square.class.getDeclaredMethod("area");
        // @Override and @SuppressWarnings are kept in source only.
        System.out.println("area annotations: " + area.getAnnotations().length);
    }

    static void calendars() {
        TimeZone ny = TimeZone.getTimeZone("America/New_York");
        System.out.println(ny.getID() + " raw offset " + ny.getRawOffset() + " uses DST " + ny.useDaylightTime());
        Calendar c = Calendar.getInstance(ny, Locale.ENGLISH);
        c.clear();
        c.set(2009, Calendar.MARCH, 7, 12, 0, 0);
        for (int i = 0; i < 3; i++) {
            System.out.println(String.format(Locale.US, "%tF %<tT %<tZ offset %d dst %b", c,
                    c.get(Calendar.ZONE_OFFSET) + c.get(Calendar.DST_OFFSET),
                    ny.inDaylightTime(c.getTime())));
            c.add(Calendar.DAY_OF_MONTH, 1);
        }
        c.set(2009, Calendar.NOVEMBER, 1, 1, 30, 0);
        long before = c.getTimeInMillis();
        c.add(Calendar.HOUR_OF_DAY, 1);
        System.out.println("an hour after 01:30 on 1 Nov 2009: " + String.format(Locale.US, "%tT %<tZ", c)
                + " (" + (c.getTimeInMillis() - before) / 60000 + " minutes)");
        System.out.println("English: " + Locale.ENGLISH.getDisplayLanguage(Locale.ENGLISH)
                + ", US: " + Locale.US.getDisplayCountry(Locale.ENGLISH) + ", " + Locale.FRANCE);
    }

    static void formats() {
        System.out.println(String.format(Locale.US, "%,d|%08.3f|%-6s|%x|%e|%10.2e|%b|%c|%%", 1234567, -3.14159,
                "ab", 255, 12345.678, 0.000123, null, 'q'));
        System.out.println(String.format(Locale.GERMANY, "%,.2f", 1234567.891));
        System.out.println(String.format(Locale.US, "%s %S %h", "mixed", "upper", "hash"));
    }

    static void scanner(String path) throws FileNotFoundException {
        Scanner in = new Scanner(new File(path), "UTF-8");
        int position = 0;
        while (in.hasNext()) {
            String word = in.next().toLowerCase(Locale.ENGLISH).replaceAll("[^a-z]", "");
            if (word.length() == 0) continue;
            List<Integer> at = index.get(word);
            if (at == null) index.put(word, at = new ArrayList<Integer>());
            at.add(position++);
        }
        in.close();
        List<String> frequent = new ArrayList<String>(index.keySet());
        Collections.sort(frequent, new Comparator<String>() {
            public int compare(String a, String b) {
                int byCount = index.get(b).size() - index.get(a).size();
                return byCount != 0 ? byCount : a.compareTo(b);
            }
        });
        System.out.println(position + " words, " + index.size() + " distinct, most frequent "
                + frequent.subList(0, 5) + ", 'the' at " + positions("the").subList(0, 3));
    }

    static void reflection() throws Exception {
        Method m = Everyday.class.getDeclaredMethod("positions", String.class);
        Type r = m.getGenericReturnType();
        System.out.println("positions returns " + r);
        Type field = Everyday.class.getDeclaredField("index").getGenericType();
        ParameterizedType p = (ParameterizedType) field;
        System.out.println("index: raw " + p.getRawType() + ", arguments " + p.getActualTypeArguments().length
                + ", second " + p.getActualTypeArguments()[1]);
        System.out.println(m.toGenericString());
    }
}
