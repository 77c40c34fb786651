// Fields, strings and arrays from C: every field type on objects and classes, an interface's
// constant, the string functions on "h\u00e9llo", and the array families with their
// exceptions. args[0]: the directory of the test libraries.
import java.util.Arrays;

public class JniData {
    boolean z = true;
    byte b = 1;
    char c = 'c';
    short s = 2;
    int i = 3;
    long j = 4;
    float f = 5.5f;
    double d = 6.25;
    String l = "field";
    static boolean sz = true;
    static byte sb = -1;
    static char sc = 'C';
    static short ss = -2;
    static int si = -3;
    static long sj = -4;
    static float sf = -5.5f;
    static double sd = -6.25;
    static String sl = "static field";

    interface Constants {
        int ANSWER = 42;
    }

    static class Impl implements Constants {
    }

    static native String fields(JniData self);
    static native String strings(String text);
    static native String arrays(int[] numbers, String[] names);

    public static void main(String[] args) {
        System.load(args[0] + "/libjnidata.so");
        JniData self = new JniData();
        System.out.print(fields(self));
        System.out.println("from Java: " + self.z + " " + self.b + " " + (int) self.c + " " + self.s + " " + self.i
                + " " + self.j + " " + self.f + " " + self.d + " " + self.l + " " + sl);
        System.out.print(strings("h\u00e9llo"));
        int[] numbers = {1, 2, 3, 4};
        String[] names = {"a", "b"};
        System.out.print(arrays(numbers, names));
        System.out.println("from Java: " + Arrays.toString(numbers) + " " + Arrays.toString(names));
    }
}
