// Bulk puts into and gets out of a direct buffer for lengths around the copy's block sizes,
// at every offset of a 16-byte window on both sides: each copy must move exactly its bytes,
// leaving its neighbours in the buffer and in the array untouched.
import java.nio.ByteBuffer;

public class DirectBulkCopies {
    static final int[] LENGTHS = {0, 1, 15, 16, 17, 63, 64, 65, 127, 128, 129, 191, 200, 255, 256, 300};

    static byte value(int seed, int i) {
        return (byte) (seed * 31 + i * 7 + (i >> 8));
    }

    public static void main(String[] args) {
        ByteBuffer direct = ByteBuffer.allocateDirect(300 + 32);
        byte[] array = new byte[300 + 32];
        int cases = 0;
        int wrong = 0;
        for (int length : LENGTHS) {
            for (int at = 0; at < 16; at++) {
                int from = (at * 5) % 16;
                int seed = length + at;
                int room = length + 32;  // the window checked: the copy and its neighbours
                // Put: array[from..] -> direct[at..]
                for (int i = 0; i < room; i++) {
                    array[i] = value(seed, i);
                    direct.put(i, (byte) 0x5A);
                }
                direct.clear();
                direct.position(at);
                direct.put(array, from, length);
                for (int i = 0; i < room; i++) {
                    byte expected = i >= at && i < at + length ? value(seed, from + i - at) : (byte) 0x5A;
                    if (direct.get(i) != expected) {
                        System.out.println("put " + length + " at " + at + " from " + from + ": byte " + i);
                        wrong++;
                        break;
                    }
                }
                // Get: direct[at..] -> array[from..]
                for (int i = 0; i < room; i++) {
                    direct.put(i, value(seed + 1, i));
                    array[i] = (byte) 0x5A;
                }
                direct.clear();
                direct.position(at);
                direct.get(array, from, length);
                for (int i = 0; i < room; i++) {
                    byte expected = i >= from && i < from + length ? value(seed + 1, at + i - from) : (byte) 0x5A;
                    if (array[i] != expected) {
                        System.out.println("get " + length + " at " + at + " into " + from + ": byte " + i);
                        wrong++;
                        break;
                    }
                }
                if (direct.position() != at + length) {
                    System.out.println("position " + direct.position() + " after " + length + " at " + at);
                    wrong++;
                }
                cases += 2;
            }
        }
        System.out.println(cases + " copies, " + wrong + " wrong");
    }
}
