import java.lang.reflect.Array;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Method;

// Reflection converts values by unboxing and then the language's widening primitive conversions,
// the same way everywhere: Method.invoke, Constructor.newInstance, Field.set/get and the typed
// forms, Array.set/get and the typed forms. Anything else (narrowing, boolean to a number, null
// for a primitive) is IllegalArgumentException.
public class Conversions {
    public static String takeByte(byte v) { return "byte " + v; }
    public static String takeShort(short v) { return "short " + v; }
    public static String takeChar(char v) { return "char " + (int) v; }
    public static String takeInt(int v) { return "int " + v; }
    public static String takeLong(long v) { return "long " + v; }
    public static String takeFloat(float v) { return "float " + v; }
    public static String takeDouble(double v) { return "double " + v; }
    public static String takeBoolean(boolean v) { return "boolean " + v; }
    public static String takeObject(Object v) { return "Object " + v; }
    public static String takeNumber(Number v) { return "Number " + v; }

    public static class Holder {
        public final String text;

        public Holder(long value) {
            text = "Holder(long " + value + ")";
        }

        public Holder(double value, char c) {
            text = "Holder(double " + value + ", char " + (int) c + ")";
        }
    }

    public byte fByte;
    public short fShort;
    public char fChar;
    public int fInt;
    public long fLong;
    public float fFloat;
    public double fDouble;
    public boolean fBoolean;
    public static long sLong;

    static final String[] TYPES = {"Byte", "Short", "Char", "Int", "Long", "Float", "Double", "Boolean"};
    static final Class<?>[] PRIMITIVES = {byte.class, short.class, char.class, int.class, long.class, float.class,
            double.class, boolean.class};
    static final Object[] VALUES = {Byte.valueOf((byte) -3), Short.valueOf((short) 300), Character.valueOf('A'),
            Integer.valueOf(70000), Long.valueOf(3000000000L), Float.valueOf(2.5f), Double.valueOf(1e100),
            Boolean.TRUE, null, "text"};

    static String name(Object value) {
        return value == null ? "null" : value.getClass().getSimpleName() + "(" + value + ")";
    }

    static String outcome(Throwable t) {
        if (t instanceof java.lang.reflect.InvocationTargetException) t = t.getCause();
        return t.getClass().getSimpleName();
    }

    static void invokeTable() throws Exception {
        for (int t = 0; t < TYPES.length; t++) {
            Method method = Conversions.class.getMethod("take" + TYPES[t], new Class[] {PRIMITIVES[t]});
            StringBuilder line = new StringBuilder("invoke " + PRIMITIVES[t] + ":");
            for (int v = 0; v < VALUES.length; v++) {
                try {
                    Object result = method.invoke(null, new Object[] {VALUES[v]});
                    line.append(' ').append(result);
                } catch (Throwable e) {
                    line.append(' ').append(name(VALUES[v])).append("->").append(outcome(e));
                }
                line.append(';');
            }
            System.out.println(line);
        }
        System.out.println("invoke Object: " + Conversions.class.getMethod("takeObject", Object.class).invoke(null, 5));
        try {
            Conversions.class.getMethod("takeNumber", Number.class).invoke(null, "five");
        } catch (Throwable e) {
            System.out.println("invoke Number with a String: " + outcome(e));
        }
        try {
            Conversions.class.getMethod("takeInt", int.class).invoke(null);
        } catch (Throwable e) {
            System.out.println("invoke without the argument: " + outcome(e));
        }
    }

    static void constructorTable() throws Exception {
        Constructor<Holder> one = Holder.class.getConstructor(long.class);
        Constructor<Holder> two = Holder.class.getConstructor(double.class, char.class);
        Object[][] cases = {{Integer.valueOf(5)}, {Character.valueOf('z')}, {Float.valueOf(1.5f)}, {Long.valueOf(-9)},
                {null}, {Integer.valueOf(1), Character.valueOf('c')}, {Long.valueOf(7), Character.valueOf('d')},
                {Integer.valueOf(1), Byte.valueOf((byte) 1)}, {Double.valueOf(0.5), Integer.valueOf(66)}};
        for (int i = 0; i < cases.length; i++) {
            Constructor<Holder> constructor = cases[i].length == 1 ? one : two;
            try {
                System.out.println("new " + constructor.newInstance(cases[i]).text);
            } catch (Throwable e) {
                System.out.println("new with " + name(cases[i][0]) + (cases[i].length > 1 ? ", " + name(cases[i][1]) : "")
                        + " -> " + outcome(e));
            }
        }
    }

    static void fieldTable() throws Exception {
        for (int f = 0; f < TYPES.length; f++) {
            Field field = Conversions.class.getField("f" + TYPES[f]);
            StringBuilder line = new StringBuilder("set " + field.getType() + ":");
            for (int v = 0; v < VALUES.length; v++) {
                Conversions target = new Conversions();
                try {
                    field.set(target, VALUES[v]);
                    line.append(' ').append(field.get(target));
                } catch (Throwable e) {
                    line.append(' ').append(name(VALUES[v])).append("->").append(outcome(e));
                }
                line.append(';');
            }
            System.out.println(line);
        }
        Conversions target = new Conversions();
        target.fByte = -7;
        target.fChar = 'B';
        target.fFloat = 0.75f;
        target.fBoolean = true;
        String[] getters = {"getByte", "getShort", "getChar", "getInt", "getLong", "getFloat", "getDouble", "getBoolean"};
        for (int f = 0; f < TYPES.length; f++) {
            Field field = Conversions.class.getField("f" + TYPES[f]);
            StringBuilder line = new StringBuilder("get " + field.getType() + ":");
            for (int g = 0; g < getters.length; g++) {
                try {
                    Object result = Field.class.getMethod(getters[g], Object.class).invoke(field, target);
                    line.append(' ').append(result);
                } catch (Throwable e) {
                    line.append(' ').append(getters[g]).append("->").append(outcome(e));
                }
                line.append(';');
            }
            System.out.println(line);
        }
        Field wide = Conversions.class.getField("sLong");
        wide.setInt(null, 12);
        wide.setChar(null, 'x');
        System.out.println("typed set of a long: " + sLong);
        try {
            wide.setFloat(null, 1.5f);
        } catch (IllegalArgumentException e) {
            System.out.println("setFloat of a long: IllegalArgumentException");
        }
        try {
            Conversions.class.getField("fInt").setLong(target, 5L);
        } catch (IllegalArgumentException e) {
            System.out.println("setLong of an int: IllegalArgumentException");
        }
    }

    static void arrayTable() throws Exception {
        for (int a = 0; a < PRIMITIVES.length; a++) {
            Object array = Array.newInstance(PRIMITIVES[a], 1);
            StringBuilder line = new StringBuilder("Array.set " + PRIMITIVES[a] + "[]:");
            for (int v = 0; v < VALUES.length; v++) {
                try {
                    Array.set(array, 0, VALUES[v]);
                    line.append(' ').append(Array.get(array, 0));
                } catch (Throwable e) {
                    line.append(' ').append(name(VALUES[v])).append("->").append(outcome(e));
                }
                line.append(';');
            }
            System.out.println(line);
        }
        long[] longs = {3};
        System.out.println("Array.getFloat of a long[]: " + Array.getFloat(longs, 0) + ", getDouble "
                + Array.getDouble(longs, 0));
        try {
            Array.getInt(longs, 0);
        } catch (IllegalArgumentException e) {
            System.out.println("Array.getInt of a long[]: IllegalArgumentException");
        }
        char[] chars = {'a'};
        System.out.println("Array.getInt of a char[]: " + Array.getInt(chars, 0));
        try {
            Array.getShort(chars, 0);
        } catch (IllegalArgumentException e) {
            System.out.println("Array.getShort of a char[]: IllegalArgumentException");
        }
        Array.setInt(longs, 0, 9);
        System.out.println("Array.setInt into a long[]: " + longs[0]);
        try {
            Array.setLong(new int[1], 0, 9L);
        } catch (IllegalArgumentException e) {
            System.out.println("Array.setLong into an int[]: IllegalArgumentException");
        }
        Object[] objects = new String[1];
        try {
            Array.set(objects, 0, Integer.valueOf(1));
        } catch (IllegalArgumentException e) {
            System.out.println("Array.set of an Integer into a String[]: IllegalArgumentException");
        }
        Array.set(objects, 0, null);
        System.out.println("Array.set of null into a String[]: " + objects[0]);
    }

    public static void main(String[] args) throws Exception {
        invokeTable();
        constructorTable();
        fieldTable();
        arrayTable();
    }
}
