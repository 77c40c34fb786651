// getstatic, putstatic and invokestatic through a subclass initialise only the class that
// declares the member; loading, class literals, arrays and compile-time constants initialise
// nothing; interfaces are initialised only through their own non-constant fields.
public class DeclaringInit {
    static StringBuilder log = new StringBuilder();

    static int note(String what) {
        log.append(what).append(' ');
        return what.length();
    }

    static class C {
        static int v = note("C");
        static int w;

        static int m() {
            return 5;
        }
    }

    static class D extends C {
        static int d = note("D");
        static final int CONSTANT = 42;
        static final String TEXT = "text";
    }

    static class E extends D {
        static int e = note("E");
    }

    interface I {
        int K = 9;
        Object O = new Object() {
            {
                note("I");
            }
        };
    }

    interface J extends I {
        Object P = new Object() {
            {
                note("J");
            }
        };
    }

    static class Impl implements J {
        static int impl = note("Impl");
    }

    static class F {
        static int f = note("F");
        static int x;
    }

    static class G extends F {
        static int g = note("G");
    }

    static void step(String what) {
        System.out.println(what + ": " + log.toString().trim());
        log.setLength(0);
    }

    public static void main(String[] args) throws Exception {
        System.out.println("D.v " + D.v);
        step("getstatic through D");
        System.out.println("E.m() " + E.m());
        step("invokestatic through E");
        D.w = 4;
        step("putstatic through D");
        System.out.println("D.CONSTANT " + D.CONSTANT + " D.TEXT " + D.TEXT);
        step("constants of D");
        Class<?> literal = E.class;
        E[] array = new E[3];
        D[][] matrix = new D[2][2];
        Class.forName("DeclaringInit$E", false, DeclaringInit.class.getClassLoader());
        System.out.println(literal.getName() + " " + array.length + " " + matrix.length);
        step("literal, arrays, forName without init");
        G.x = 1;
        step("putstatic through G");
        new E();
        step("new E");
        System.out.println("I.K " + I.K + " J.K " + J.K);
        step("interface constants");
        new Impl();
        step("new Impl");
        System.out.println("P set " + (J.P != null));
        step("J.P");
        System.out.println("O set " + (Impl.O != null));
        step("Impl.O");
        Class.forName("DeclaringInit$G");
        step("forName G");
    }
}
