// Class and instance initialisation in the order the language sets: superclasses first, static
// initialisers and field initialisers in text order (a forward reference reads the default
// value), instance initialisers before the constructor body, a cycle of two classes where the
// second sees the first half-done, and interfaces initialised only when their fields are used.
public class InitOrder {
    static int trace(String what, int value) {
        System.out.println("  " + what + " = " + value);
        return value;
    }

    static class Base {
        static int b1 = trace("Base.b1", 1);

        static {
            System.out.println("  Base static block");
        }

        static int b2 = trace("Base.b2", b1 + 1);
        int i1 = trace("Base.i1", 10);

        Base() {
            System.out.println("  Base()");
            describe();
        }

        void describe() {
            System.out.println("  Base.describe");
        }
    }

    static class Derived extends Base {
        static int d1 = trace("Derived.d1", Base.b2 * 10);
        int i2 = trace("Derived.i2", 20);

        {
            System.out.println("  Derived instance block, i2 " + i2);
        }

        Derived() {
            super();
            System.out.println("  Derived(), i2 " + i2);
        }

        void describe() {
            System.out.println("  Derived.describe sees i2 " + i2);
        }
    }

    static class Forward {
        static int a = trace("Forward.a", peek() + 1);
        static int b = trace("Forward.b", 10);
        static final int K = 7;
        static int c = trace("Forward.c", K + b);

        static int peek() {
            return b;
        }
    }

    static class X {
        static int x = trace("X.x", Y.y + 1);
    }

    static class Y {
        static int y = trace("Y.y", X.x + 10);
    }

    interface Shape {
        int SIDES = 4;
        int AREA = trace("Shape.AREA", 16);
    }

    interface Square extends Shape {
        int EDGE = trace("Square.EDGE", 4);
    }

    static class Tile implements Square {
        static int t = trace("Tile.t", 1);
    }

    static class Late {
        static final Late INSTANCE = new Late();
        static int counter = trace("Late.counter", 5);
        int seen;

        Late() {
            seen = counter;
            System.out.println("  Late() sees counter " + counter);
        }
    }

    public static void main(String[] args) {
        System.out.println("new Derived:");
        new Derived();
        System.out.println("second new Derived:");
        new Derived();
        System.out.println("Forward:");
        System.out.println("  a " + Forward.a + " b " + Forward.b + " c " + Forward.c);
        System.out.println("cycle, X first:");
        System.out.println("  X.x " + X.x + " Y.y " + Y.y);
        System.out.println("interfaces:");
        System.out.println("  SIDES " + Tile.SIDES);
        new Tile();
        System.out.println("  EDGE " + Square.EDGE);
        System.out.println("  AREA " + Tile.AREA);
        System.out.println("Late:");
        System.out.println("  seen " + Late.INSTANCE.seen + " counter " + Late.counter);
    }
}
