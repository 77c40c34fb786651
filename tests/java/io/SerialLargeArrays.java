// Arrays longer than the reader's first piece: their elements, identities and back references
// (an array that holds itself, or holds an array that refers back to it while both are still
// being read) come back whole; a stream whose array length field is far longer than its data
// ends with EOFException, without the reader first taking memory for the whole length.
import java.io.*;
import java.util.*;

public class SerialLargeArrays {
    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] stream) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(stream)).readObject();
    }

    static Object roundTrip(Object o) throws Exception {
        return read(write(o));
    }

    // The stream of the array with its length field (4 bytes after its class descriptor, which
    // ends with the bytes 0x78 0x70: end of block data, no superclass) set to length.
    static byte[] withLength(Object array, int length) throws IOException {
        byte[] stream = write(array);
        for (int i = 0; i + 1 < stream.length; i++) {
            if (stream[i] == 0x78 && stream[i + 1] == 0x70) {
                int at = i + 2;
                for (int k = 0; k < 4; k++) stream[at + k] = (byte) (length >>> (24 - 8 * k));
                return stream;
            }
        }
        throw new IllegalStateException("no descriptor end");
    }

    public static void main(String[] args) throws Exception {
        int[] ints = new int[5000];
        long[] longs = new long[1500];
        char[] chars = new char[2049];
        boolean[] flags = new boolean[1025];
        byte[] bytes = new byte[3000];
        double[] doubles = new double[4100];
        for (int i = 0; i < ints.length; i++) ints[i] = i * 7 - 300;
        for (int i = 0; i < longs.length; i++) longs[i] = (long) i << 33;
        for (int i = 0; i < chars.length; i++) chars[i] = (char) (i * 31);
        for (int i = 0; i < flags.length; i++) flags[i] = i % 3 == 0;
        for (int i = 0; i < bytes.length; i++) bytes[i] = (byte) i;
        for (int i = 0; i < doubles.length; i++) doubles[i] = i / 8.0;
        Object[] primitives = {ints, longs, chars, flags, bytes, doubles, new short[0], new float[1024]};
        Object[] back = (Object[]) roundTrip(primitives);
        System.out.println("int[] " + Arrays.equals(ints, (int[]) back[0]) + " long[] " + Arrays.equals(longs, (long[]) back[1])
                + " char[] " + Arrays.equals(chars, (char[]) back[2]) + " boolean[] " + Arrays.equals(flags, (boolean[]) back[3])
                + " byte[] " + Arrays.equals(bytes, (byte[]) back[4]) + " double[] " + Arrays.equals(doubles, (double[]) back[5])
                + " short[] " + ((short[]) back[6]).length + " float[] " + ((float[]) back[7]).length);

        // Back references to arrays still being read: early (from a nested array before the
        // outer one grows), late (after it grew), and from a large nested array to its holder.
        Object[] outer = new Object[3000];
        Object[] small = {outer, "small"};
        Object[] inner = new Object[1500];
        for (int i = 0; i < outer.length; i++) outer[i] = Integer.valueOf(i);
        outer[10] = small;
        outer[2500] = outer;
        outer[2600] = inner;
        inner[0] = outer;
        inner[1400] = inner;
        inner[1499] = small;
        Object[] o = (Object[]) roundTrip(outer);
        Object[] s = (Object[]) o[10];
        Object[] n = (Object[]) o[2600];
        System.out.println("lengths " + o.length + " " + s.length + " " + n.length);
        System.out.println("identities " + (s[0] == o) + " " + (o[2500] == o) + " " + (n[0] == o) + " " + (n[1400] == n)
                + " " + (n[1499] == s));
        long sum = 0;
        for (Object e : o) {
            if (e instanceof Integer) sum += (Integer) e;
        }
        System.out.println("sum " + sum + " last " + o[2999]);

        // Length fields far past the data: tens of millions of elements in a stream of a few kB.
        Object[][] damaged = {
            {"int[]", new int[] {1, 2, 3}, 20000000},
            {"long[]", new long[] {1}, 10000000},
            {"Object[]", new Object[] {"a", null}, 20000000},
            {"String[]", new String[] {"x"}, 30000000},
        };
        for (Object[] c : damaged) {
            try {
                Object r = read(withLength(c[1], (Integer) c[2]));
                System.out.println(c[0] + ": read " + r);
            } catch (Throwable t) {
                System.out.println(c[0] + ": " + t.getClass().getName());
            }
        }
    }
}
