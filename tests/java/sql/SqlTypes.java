import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.sql.Date;
import java.sql.SQLException;
import java.sql.SQLWarning;
import java.sql.Time;
import java.sql.Timestamp;
import java.util.TimeZone;

// java.sql's value types over tables of texts (valueOf and toString), nanoseconds, comparisons,
// the deprecated accessors that must fail, serialization, and SQLException chains.
public class SqlTypes {
    static Object roundTrip(Object o) throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
    }

    static String error(Throwable e) {
        if (e instanceof NumberFormatException) {
            return e.getClass().getName(); // the text of Integer.parseInt's message is not fixed
        }
        return e.getClass().getName() + (e.getMessage() == null ? "" : ": " + e.getMessage());
    }

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));

        String[] timestamps = {
            "2009-02-13 23:31:30", "2009-02-13 23:31:30.0", "2009-02-13 23:31:30.5", "2009-2-3 3:1:3.000000001",
            "  1999-12-31 23:59:59.999999999  ", "2000-01-01 00:00:00.120", "1969-12-31 23:59:59.999",
            "0001-01-01 00:00:00", "2008-02-30 25:61:61.1", "2009-02-13", "2009-02-13 23:31", "09-02-13 23:31:30",
            "2009-13-01 00:00:00", "2009-00-01 00:00:00", "2009-01-32 00:00:00", "2009-02-13 23:31:30.",
            "2009-02-13 23:31:30.1234567891", "2009-02-13 23:31:30.x1", "2009-02-13 aa:31:30", "abcd-02-13 23:31:30",
            "2009-02-13 23:31:30.-1", "", null,
        };
        for (String s : timestamps) {
            try {
                Timestamp t = Timestamp.valueOf(s);
                System.out.println("Timestamp '" + s + "' -> " + t + " time " + t.getTime() + " nanos " + t.getNanos());
            } catch (IllegalArgumentException e) {
                System.out.println("Timestamp '" + s + "' -> " + error(e));
            }
        }

        long[] times = {0L, 1L, 999L, 1000L, 1234567890123L, -1L, -999L, -1000L, -1001L, -62135769600000L};
        for (long ms : times) {
            Timestamp t = new Timestamp(ms);
            Date d = new Date(ms);
            Time tm = new Time(ms);
            System.out.println(ms + ": " + t + " " + t.getTime() + " " + t.getNanos() + " | " + d + " | " + tm
                    + " | hash " + (t.hashCode() == new java.util.Date(ms).hashCode()));
        }

        Timestamp a = Timestamp.valueOf("2010-05-05 10:00:00.123456789");
        Timestamp b = Timestamp.valueOf("2010-05-05 10:00:00.123456790");
        Timestamp c = new Timestamp(a.getTime());
        java.util.Date plain = new java.util.Date(a.getTime());
        System.out.println("compare " + a.compareTo(b) + " " + b.compareTo(a) + " " + a.compareTo(a) + " " + c.compareTo(a)
                + " " + a.compareTo(plain) + " " + c.compareTo(plain) + " " + a.before(b) + " " + b.after(a)
                + " " + a.equals(b) + " " + a.equals((Object) Timestamp.valueOf(a.toString())) + " " + a.equals(plain)
                + " " + (a.hashCode() == c.hashCode()));
        a.setNanos(5);
        System.out.println("setNanos " + a + " " + a.getTime());
        try {
            a.setNanos(1000000000);
        } catch (IllegalArgumentException e) {
            System.out.println("setNanos 1e9 " + error(e));
        }
        try {
            new Timestamp(100, 0, 1, 0, 0, 0, -1);
        } catch (IllegalArgumentException e) {
            System.out.println("nanos -1 " + error(e));
        }
        a.setTime(-1500);
        System.out.println("setTime -1500 " + a + " " + a.getTime() + " " + a.getNanos());
        Timestamp r = (Timestamp) roundTrip(b);
        System.out.println("round trip " + r + " " + r.getNanos() + " " + r.equals(b));

        String[] dates = {"2009-02-13", "2009-2-3", "1900-01-01", "0999-12-31", "2008-02-30", "2009-13-01", "2009-01-00",
            "09-02-13", "2009-02", "2009-02-", "2009/02/13", "abcd-01-01", "2009-001-01", "", null};
        for (String s : dates) {
            try {
                Date d = Date.valueOf(s);
                System.out.println("Date '" + s + "' -> " + d + " " + d.getTime());
            } catch (IllegalArgumentException e) {
                System.out.println("Date '" + s + "' -> " + error(e));
            }
        }
        String[] clock = {"10:20:30", "1:2:3", "23:59:59", "24:00:00", "10:70:00", "10:20", "10:20:", ":20:30", "aa:bb:cc", null};
        for (String s : clock) {
            try {
                Time t = Time.valueOf(s);
                System.out.println("Time '" + s + "' -> " + t + " " + t.getTime());
            } catch (IllegalArgumentException e) {
                System.out.println("Time '" + s + "' -> " + error(e));
            }
        }
        Date d = Date.valueOf("2011-07-04");
        Time t = Time.valueOf("12:34:56");
        String[] names = {"d.getHours", "d.setMinutes", "t.getYear", "t.getDate", "t.setMonth"};
        for (int i = 0; i < names.length; i++) {
            try {
                switch (i) {
                    case 0: d.getHours(); break;
                    case 1: d.setMinutes(3); break;
                    case 2: t.getYear(); break;
                    case 3: t.getDate(); break;
                    default: t.setMonth(2); break;
                }
                System.out.println(names[i] + " no error");
            } catch (IllegalArgumentException e) {
                System.out.println(names[i] + " " + error(e));
            }
        }
        System.out.println("round trips " + roundTrip(d) + " " + roundTrip(t) + " " + new Date(111, 6, 4) + " " + new Time(1, 2, 3));

        SQLException first = new SQLException("first", "08001", 17);
        SQLException second = new SQLException("second", new IllegalStateException("inner", new RuntimeException("root")));
        SQLException third = new SQLException(new Exception("wrapped"));
        first.setNextException(second);
        first.setNextException(third);
        System.out.println(first.getMessage() + " " + first.getSQLState() + " " + first.getErrorCode() + " next "
                + first.getNextException().getMessage() + " " + second.getNextException().getMessage()
                + " " + third.getNextException());
        for (Throwable x : first) {
            System.out.println("  chain: " + x);
        }
        SQLException full = new SQLException("r", "42000", 3, new Error("e"));
        SQLException none = new SQLException();
        System.out.println(full + " " + full.getCause() + " " + full.getSQLState() + " " + full.getErrorCode() + " | " + none
                + " " + none.getSQLState() + " " + new SQLException("r", "S1") .getSQLState() + " " + new SQLException((Throwable) null).getMessage());
        try {
            first.iterator().remove();
        } catch (UnsupportedOperationException e) {
            System.out.println("iterator remove " + e.getClass().getName());
        }
        SQLException back = (SQLException) roundTrip(first);
        System.out.println("round trip " + back.getSQLState() + " " + back.getErrorCode() + " " + back.getNextException().getMessage()
                + " " + back.getNextException().getNextException().getCause().getMessage());

        SQLWarning w = new SQLWarning("w1", "01000", 1);
        SQLWarning w2 = new SQLWarning("w2");
        w.setNextWarning(w2);
        System.out.println(w + " next " + w.getNextWarning() + " " + w2.getNextWarning() + " " + new SQLWarning("r", "s", new Error()).getCause());
        w2.setNextException(new SQLException("not a warning"));
        try {
            w2.getNextWarning();
        } catch (Error e) {
            System.out.println("bad chain " + error(e));
        }
    }
}
