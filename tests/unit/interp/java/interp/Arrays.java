// Primitive arrays made by newarray, and arrays handed in by the test.
package interp;

public class Arrays {
    public static int intAt(int length, int index) {
        int[] a = new int[length];
        for (int i = 0; i < length; i++) {
            a[i] = i * 10;
        }
        return a[index];
    }

    public static int nullIntAt(int index) {
        int[] a = null;
        return a[index];
    }

    public static void nullIntStore(int index) {
        int[] a = null;
        a[index] = 1;
    }

    public static int nullLength() {
        int[] a = null;
        return a.length;
    }

    public static int length(int[] a) {
        return a.length;
    }

    public static int byteRoundTrip(int value) {
        byte[] a = new byte[2];
        a[1] = (byte) value;
        return a[1];
    }

    public static int charRoundTrip(int value) {
        char[] a = new char[2];
        a[1] = (char) value;
        return a[1];
    }

    public static int shortRoundTrip(int value) {
        short[] a = new short[2];
        a[1] = (short) value;
        return a[1];
    }

    public static boolean booleanRoundTrip(boolean value) {
        boolean[] a = new boolean[2];
        a[1] = value;
        return a[1];
    }

    public static int firstByte(byte[] a) {
        return a[0];
    }

    public static int firstChar(char[] a) {
        return a[0];
    }

    public static long longSum(int length) {
        long[] a = new long[length];
        for (int i = 0; i < length; i++) {
            a[i] = 0x100000000L * i + i;
        }
        long sum = 0;
        for (int i = 0; i < length; i++) {
            sum += a[i];
        }
        return sum;
    }

    public static double doubleSum(int length) {
        double[] d = new double[length];
        float[] f = new float[length];
        for (int i = 0; i < length; i++) {
            d[i] = i * 0.5;
            f[i] = i * 0.25f;
        }
        double sum = 0;
        for (int i = 0; i < length; i++) {
            sum += d[i] + f[i];
        }
        return sum;
    }

    public static int newArrayLength(int length) {
        int[] a = new int[length];
        return a.length;
    }

    public static void store(Object[] a, int index, Object value) {
        a[index] = value;
    }
}
