// Stores into arrays of arrays (and of other references) whose element type the value does not
// fit are legal code: the class verifies and each store throws ArrayStoreException when it runs.
// So are stores into arrays whose type two paths merged, and stores of null.
public class ArrayStoreOfArrays {
    interface Shape {
    }

    static class Square implements Shape {
    }

    static void store(String what, Object[][] arrays, Object[] value) {
        try {
            arrays[0] = value;
            System.out.println(what + ": stored");
        } catch (ArrayStoreException e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) {
        try {
            Object[][] o = new String[1][1];
            o[0] = new Integer[1];
            System.out.println("o stored");
        } catch (ArrayStoreException e) {
            System.out.println("o: " + e.getClass().getName());
        }
        try {
            Object[][] b = new Integer[2][2];
            b[0] = new String[1];
            System.out.println("b stored");
        } catch (ArrayStoreException e) {
            System.out.println("b: " + e.getClass().getName());
        }
        Object[][] merged = args.length == 0 ? (Object[][]) new String[1][] : new Integer[1][];
        try {
            merged[0] = new Shape[1];
            System.out.println("merged stored");
        } catch (ArrayStoreException e) {
            System.out.println("merged: " + e.getClass().getName());
        }
        Shape[][] shapes = new Square[1][];
        try {
            shapes[0] = new Shape[1];
            System.out.println("shapes stored");
        } catch (ArrayStoreException e) {
            System.out.println("shapes: " + e.getClass().getName());
        }
        shapes[0] = new Square[2];
        shapes[0] = null;
        System.out.println("squares and null stored");
        store("through a parameter", new Integer[1][], new String[1]);
        store("fitting", new Integer[1][], new Integer[3]);
    }
}
