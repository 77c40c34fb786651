package bx;

// Object and array creation and the type tests.
public class Objects {
    static int inits;

    // Two instances, one class initialisation: 10 x initialisations + instances.
    public static int newTwice() {
        new Counted();
        new Counted();
        return inits * 10 + Counted.made;
    }

    public static int castWrong() {
        Object o = new Dog();
        Cat c = (Cat) o;
        return c.sound();
    }

    public static int castNull() {
        Object o = null;
        Cat c = (Cat) o;
        return c == null ? 7 : 0;
    }

    // Casts that need the assignability test: to a superclass and to an interface.
    public static int castUp() {
        Object o = new Puppy();
        Object n = new Cat();
        return ((Animal) o).sound() + ((Named) n).id();
    }

    // The instanceof answers as decimal digits: null, exact, superclass, interface, neither.
    public static int instanceOfs() {
        Object nothing = null;
        Object dog = new Dog();
        Object cat = new Cat();
        int result = nothing instanceof Dog ? 1 : 0;
        result = result * 10 + (dog instanceof Dog ? 1 : 0);
        result = result * 10 + (dog instanceof Animal ? 1 : 0);
        result = result * 10 + (cat instanceof Named ? 1 : 0);
        result = result * 10 + (dog instanceof Named ? 1 : 0);
        return result;
    }

    public static int objectArray(int n) {
        Object[] a = new Object[n];
        return a.length;
    }

    public static int intArray(int n) {
        int[] a = new int[n];
        return a.length;
    }

    // A 2 x 3 x 4 array of zeros, one element set.
    public static int multi() {
        int[][][] a = new int[2][3][4];
        a[1][2][3] = 5;
        int zeros = 0;
        for (int x = 0; x < 2; x++)
            for (int y = 0; y < 3; y++)
                for (int z = 0; z < 4; z++)
                    if (a[x][y][z] == 0) zeros++;
        return a.length * 1000 + a[1].length * 100 + a[1][2].length * 10 + a[1][2][3] + zeros * 10000;
    }

    // Only the dimensions given are made; the innermost stays null.
    public static int multiPartial() {
        Dog[][][] a = new Dog[2][3][];
        return a[1].length * 10 + (a[1][2] == null ? 1 : 0);
    }

    public static int multiNegative(int n) {
        long[][][] a = new long[2][n][3];
        return a.length;
    }

    public static int storeWrong() {
        Object[] a = new Dog[1];
        a[0] = "text";
        return 0;
    }

    // A subclass instance and null may be stored.
    public static int storeRight() {
        Object[] a = new Dog[2];
        a[0] = new Puppy();
        a[1] = null;
        return ((Dog) a[0]).sound();
    }
}
