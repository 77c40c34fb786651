import java.io.Serializable;

public class ArrayCopy {
    static class Plain {
    }

    static void show(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static String ints(int[] a) {
        StringBuffer b = new StringBuffer("[");
        for (int i = 0; i < a.length; i++) {
            b.append(i == 0 ? "" : ",").append(a[i]);
        }
        return b.append("]").toString();
    }

    static void attempt(String label, Object src, int srcPos, Object dst, int dstPos, int length) {
        try {
            System.arraycopy(src, srcPos, dst, dstPos, length);
            show(label, "copied");
        } catch (RuntimeException e) {
            show(label, e.getClass().getName());
        }
    }

    public static void main(String[] args) {
        int[] a = {1, 2, 3, 4, 5};
        System.arraycopy(a, 0, a, 1, 4);
        show("overlap forward", ints(a));
        int[] b = {1, 2, 3, 4, 5};
        System.arraycopy(b, 1, b, 0, 4);
        show("overlap backward", ints(b));
        attempt("null source", null, 0, a, 0, 0);
        attempt("null destination", a, 0, null, 0, 0);
        attempt("not an array", "x", 0, a, 0, 0);
        attempt("int into long", a, 0, new long[5], 0, 1);
        attempt("int into Object", a, 0, new Object[5], 0, 1);
        attempt("Object into int", new Object[5], 0, a, 0, 1);
        attempt("negative length", a, 0, b, 0, -1);
        attempt("negative position", a, -1, b, 0, 1);
        attempt("past the end", a, 3, b, 0, 3);
        attempt("zero at the end", a, 5, b, 5, 0);
        attempt("zero past the end", a, 6, b, 0, 0);
        Object[] mixed = {"a", "b", new Object(), "d"};
        String[] strings = new String[4];
        attempt("mixed into String[]", mixed, 0, strings, 0, 4);
        show("stored before the misfit", strings[0] + strings[1] + strings[2] + strings[3]);
        attempt("Plain[] into Serializable[]", new Plain[] {new Plain()}, 0, new Serializable[1], 0, 1);
        attempt("Plain[] into Cloneable[]", new Plain[] {new Plain()}, 0, new Cloneable[1], 0, 1);
        attempt("Object[] holding a Plain into Serializable[]", new Object[] {new Plain()}, 0,
                new Serializable[1], 0, 1);
        attempt("String[] into Serializable[]", new String[] {"s"}, 0, new Serializable[1], 0, 1);
        attempt("int[][] into Cloneable[]", new int[][] {{1}}, 0, new Cloneable[1], 0, 1);
        attempt("String[][] into Object[][]", new String[][] {{"x"}}, 0, new Object[1][], 0, 1);
        attempt("int[][] into Object[]", new int[][] {{1}}, 0, new Object[1], 0, 1);
        attempt("Object[] holding int[] into Object[][]", new Object[] {new int[1]}, 0, new Object[1][], 0, 1);
        attempt("Object[] holding String into Object[][]", new Object[] {"s"}, 0, new Object[1][], 0, 1);
        attempt("int[][] into long[][]", new int[][] {{1}}, 0, new long[1][], 0, 1);
    }
}
