// java.lang.reflect.Array: lengths, elements, the typed accessors' widening, stores and new
// arrays of one or many dimensions.
import java.lang.reflect.Array;

public class ReflectArrays {
    interface Attempt {
        Object run() throws Exception;
    }

    static void attempt(String what, Attempt body) {
        try {
            Object result = body.run();
            System.out.println(what + ": " + describe(result));
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    static String describe(Object value) {
        if (value == null) {
            return "null";
        }
        if (value.getClass().isArray()) {
            StringBuilder s = new StringBuilder(value.getClass().getName()).append('{');
            for (int i = 0; i < Array.getLength(value); i++) {
                s.append(i > 0 ? "," : "").append(describe(Array.get(value, i)));
            }
            return s.append('}').toString();
        }
        return value + " (" + value.getClass().getName() + ")";
    }

    public static void main(String[] args) {
        final char[] chars = {'a', 'b'};
        final int[] ints = {1, 2, 3};
        final long[] longs = new long[2];
        final short[] shorts = new short[2];
        final boolean[] flags = new boolean[2];
        final int[][] grid = {{1, 2}, {3}};
        final Object[] objects = new Object[2];
        final Integer[] integers = new Integer[2];

        attempt("getLength", new Attempt() { public Object run() { return Array.getLength(ints); } });
        attempt("getLength non-array", new Attempt() { public Object run() { return Array.getLength("x"); } });
        attempt("getLength null", new Attempt() { public Object run() { return Array.getLength(null); } });
        attempt("get int", new Attempt() { public Object run() { return Array.get(ints, 1); } });
        attempt("get char", new Attempt() { public Object run() { return Array.get(chars, 0); } });
        attempt("get at length", new Attempt() { public Object run() { return Array.get(ints, 3); } });
        attempt("get at -1", new Attempt() { public Object run() { return Array.get(ints, -1); } });
        attempt("get inner array", new Attempt() { public Object run() { return Array.get(grid, 0); } });
        attempt("get non-array", new Attempt() { public Object run() { return Array.get(new Object(), 0); } });
        attempt("getInt char[]", new Attempt() { public Object run() { return Array.getInt(chars, 1); } });
        attempt("getShort char[]", new Attempt() { public Object run() { return Array.getShort(chars, 1); } });
        attempt("getDouble int[][]", new Attempt() { public Object run() { return Array.getDouble(grid, 0); } });
        attempt("getDouble int[]", new Attempt() { public Object run() { return Array.getDouble(ints, 2); } });
        attempt("getFloat long[]", new Attempt() { public Object run() { return Array.getFloat(longs, 0); } });
        attempt("getLong int[]", new Attempt() { public Object run() { return Array.getLong(ints, 0); } });
        attempt("getByte int[]", new Attempt() { public Object run() { return Array.getByte(ints, 0); } });
        attempt("getBoolean boolean[]", new Attempt() { public Object run() { return Array.getBoolean(flags, 0); } });
        attempt("getDouble boolean[]", new Attempt() { public Object run() { return Array.getDouble(flags, 0); } });
        attempt("getInt Object[]", new Attempt() { public Object run() { return Array.getInt(objects, 0); } });

        attempt("set Integer into int[]", new Attempt() {
            public Object run() { Array.set(ints, 0, Integer.valueOf(7)); return ints; } });
        attempt("set Integer into long[]", new Attempt() {
            public Object run() { Array.set(longs, 0, Integer.valueOf(8)); return longs; } });
        attempt("set Integer into short[]", new Attempt() {
            public Object run() { Array.set(shorts, 0, Integer.valueOf(9)); return shorts; } });
        attempt("set Character into int[]", new Attempt() {
            public Object run() { Array.set(ints, 1, Character.valueOf('A')); return ints; } });
        attempt("set String into int[]", new Attempt() {
            public Object run() { Array.set(ints, 1, "x"); return ints; } });
        attempt("set null into Object[]", new Attempt() {
            public Object run() { objects[0] = "x"; Array.set(objects, 0, null); return objects; } });
        attempt("set String into Integer[]", new Attempt() {
            public Object run() { Array.set(integers, 0, "x"); return integers; } });
        attempt("set past end", new Attempt() {
            public Object run() { Array.set(objects, 2, "x"); return objects; } });
        attempt("setInt into long[]", new Attempt() {
            public Object run() { Array.setInt(longs, 1, -5); return longs; } });
        attempt("setLong into int[]", new Attempt() {
            public Object run() { Array.setLong(ints, 1, 5L); return ints; } });
        attempt("setChar into double[]", new Attempt() {
            public Object run() { double[] d = new double[1]; Array.setChar(d, 0, 'a'); return d; } });
        attempt("setBoolean into boolean[]", new Attempt() {
            public Object run() { Array.setBoolean(flags, 1, true); return flags; } });
        attempt("setByte into boolean[]", new Attempt() {
            public Object run() { Array.setByte(flags, 1, (byte) 1); return flags; } });

        attempt("newInstance int 3", new Attempt() {
            public Object run() { return Array.newInstance(int.class, 3); } });
        attempt("newInstance String 2", new Attempt() {
            public Object run() { return Array.newInstance(String.class, 2); } });
        attempt("newInstance negative", new Attempt() {
            public Object run() { return Array.newInstance(int.class, -1); } });
        attempt("newInstance null class", new Attempt() {
            public Object run() { return Array.newInstance(null, 1); } });
        attempt("newInstance void", new Attempt() {
            public Object run() { return Array.newInstance(void.class, 1); } });
        attempt("newInstance dims 2x3", new Attempt() {
            public Object run() { return Array.newInstance(int.class, new int[] {2, 3}); } });
        attempt("newInstance dims 2x0", new Attempt() {
            public Object run() { return Array.newInstance(String.class, new int[] {2, 0}); } });
        attempt("newInstance of arrays", new Attempt() {
            public Object run() { return Array.newInstance(long[].class, new int[] {1, 2}); } });
        attempt("newInstance no dims", new Attempt() {
            public Object run() { return Array.newInstance(int.class, new int[0]); } });
        attempt("newInstance 256 dims", new Attempt() {
            public Object run() { return Array.newInstance(int.class, new int[256]); } });
        attempt("newInstance negative dim", new Attempt() {
            public Object run() { return Array.newInstance(int.class, new int[] {1, -1}); } });
        attempt("newInstance null dims", new Attempt() {
            public Object run() { return Array.newInstance(int.class, (int[]) null); } });
    }
}
