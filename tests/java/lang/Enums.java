// Enums (values, valueOf, ordinal, name, compareTo, switch, constant bodies), for-each over a
// user Iterable, and exception cause chains.
import java.util.Iterator;
import java.util.NoSuchElementException;

public class Enums {
    enum Planet {
        MERCURY(3.303e+23), VENUS(4.869e+24), EARTH(5.976e+24);

        private final double mass;

        Planet(double mass) {
            this.mass = mass;
        }

        double mass() {
            return mass;
        }
    }

    enum Op {
        PLUS {
            int apply(int a, int b) {
                return a + b;
            }
        },
        TIMES {
            int apply(int a, int b) {
                return a * b;
            }
        };

        abstract int apply(int a, int b);
    }

    static String describe(Planet p) {
        switch (p) {
            case MERCURY:
                return "closest";
            case EARTH:
                return "home";
            default:
                return "other";
        }
    }

    static final class Range implements Iterable<Integer> {
        final int from;
        final int to;

        Range(int from, int to) {
            this.from = from;
            this.to = to;
        }

        public Iterator<Integer> iterator() {
            return new Iterator<Integer>() {
                int next = from;

                public boolean hasNext() {
                    return next < to;
                }

                public Integer next() {
                    if (next >= to) {
                        throw new NoSuchElementException();
                    }
                    return next++;
                }

                public void remove() {
                    throw new UnsupportedOperationException();
                }
            };
        }
    }

    static class AppException extends Exception {
        AppException(String message, Throwable cause) {
            super(message, cause);
        }
    }

    static void level3() {
        throw new IllegalStateException("deepest");
    }

    static void level2() {
        try {
            level3();
        } catch (IllegalStateException e) {
            throw new RuntimeException(e);
        }
    }

    static void level1() throws AppException {
        try {
            level2();
        } catch (RuntimeException e) {
            throw new AppException("top", e);
        }
    }

    public static void main(String[] args) throws Exception {
        for (Planet p : Planet.values()) {
            System.out.println(p + " " + p.name() + " " + p.ordinal() + " " + p.mass() + " " + describe(p) + " "
                    + p.compareTo(Planet.VENUS) + " " + (p.getDeclaringClass() == Planet.class));
        }
        System.out.println(Planet.valueOf("EARTH") == Planet.EARTH);
        System.out.println(Op.PLUS.apply(6, 7) + " " + Enum.valueOf(Op.class, "TIMES").apply(6, 7) + " "
                + (Op.TIMES.getDeclaringClass() == Op.class) + " " + (Op.TIMES.getClass() == Op.class));
        try {
            Planet.valueOf("PLUTO");
        } catch (IllegalArgumentException e) {
            System.out.println("PLUTO -> " + e.getClass().getName());
        }
        try {
            Planet.valueOf(null);
        } catch (NullPointerException e) {
            System.out.println("null -> " + e.getClass().getName());
        }
        Planet[] copy = Planet.values();
        copy[0] = null;
        System.out.println(Planet.values()[0] + " " + Planet.values().length);

        int sum = 0;
        StringBuilder seen = new StringBuilder();
        for (int i : new Range(3, 7)) {
            sum += i;
            seen.append(i);
        }
        System.out.println("range " + seen + " sum " + sum);
        for (Integer i : new Range(5, 5)) {
            System.out.println("never " + i);
        }

        try {
            level1();
        } catch (AppException e) {
            for (Throwable c = e; c != null; c = c.getCause()) {
                System.out.println(c + " / message " + c.getMessage());
            }
        }
        Throwable lone = new Exception("lone");
        System.out.println(lone.getCause() + " " + lone.initCause(new Error("later")).getCause());
        try {
            lone.initCause(new Error("again"));
        } catch (IllegalStateException e) {
            System.out.println("second initCause -> " + e.getClass().getName());
        }
        try {
            Throwable self = new Throwable();
            self.initCause(self);
        } catch (IllegalArgumentException e) {
            System.out.println("self cause -> " + e.getClass().getName());
        }
        System.out.println(new RuntimeException((Throwable) null).getMessage() + " " + new Error(new Exception("inner")).getMessage());
        System.out.println(new IllegalArgumentException("msg", new ArithmeticException()).getCause() + " "
                + new UnsupportedOperationException(new SecurityException("s")).getCause() + " "
                + new IllegalStateException("m", null).getCause());
        System.out.println(new NumberFormatException("nf") + " " + new Exception() + " " + new Error((String) null));
    }
}
