// Method calls from C: every family, form and result type, overrides and interfaces, 21 and
// 25 arguments, a float through a va_list, construction, and a method's exception pending as
// itself. args[0]: the directory of the test libraries.
public class JniCalls {
    static int counter;

    int i;
    String s;

    JniCalls(int i, String s) {
        this.i = i;
        this.s = s;
    }

    public String toString() {
        return "JniCalls(" + i + "," + s + ")";
    }

    boolean ZM(boolean z) { return !z; }
    byte BM(byte b) { return (byte) (b + 1); }
    char CM(char c) { return (char) (c + 1); }
    short SM(short v) { return (short) (v - 1); }
    int IM(int v) { return v + 1; }
    long JM(long v) { return v + 1; }
    float FM(float v) { return v + 1; }
    double DM(double v) { return v + 1; }
    String LM(String v) { return v + "!"; }
    void VM(int v) { counter += v; }

    static boolean ZS(boolean z) { return z; }
    static byte BS(byte b) { return (byte) (b * 2); }
    static char CS(char c) { return (char) (c * 2); }
    static short SS(short v) { return (short) (v * 2); }
    static int IS(int v) { return v * 2; }
    static long JS(long v) { return v * 2; }
    static float FS(float v) { return v * 2; }
    static double DS(double v) { return v * 2; }
    static String LS(String v) { return "static " + v; }
    static void VS(int v) { counter += v; }

    float twiceF(float f) { return f * 2; }

    static int sum21(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, int a10, int a11,
            int a12, int a13, int a14, int a15, int a16, int a17, int a18, int a19, int a20, int a21) {
        return a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + a10 + a11 + a12 + a13 + a14 + a15 + a16 + a17 + a18
                + a19 + a20 + a21 * 1000;
    }

    static double mix25(int a, long b, float c, double d, boolean e, byte f, char g, short h, String i, int j,
            long k, float l, double m, boolean n, byte o, char p, short q, int r, long s, float t, double u,
            int v, long w, float x, double y) {
        return a + b + c + d + (e ? 100 : 0) + f + g + h + i.length() * 1000 + j + k + l + m + (n ? 100 : 0) + o
                + p + q + r + s + t + u + v + w + x + y * 10000;
    }

    void thrower() {
        throw new IllegalStateException("bad state");
    }

    void wrapperThrower() throws Exception {
        throw new java.lang.reflect.InvocationTargetException(new IllegalStateException("inner"), "outer");
    }

    static class Base {
        String who() {
            return "base";
        }
    }

    static class Sub extends Base implements Runnable {
        int runs;

        String who() {
            return "sub" + runs;
        }

        public void run() {
            runs++;
        }
    }

    static native String run(JniCalls self, Sub sub);

    public static void main(String[] args) {
        System.load(args[0] + "/libjnicalls.so");
        System.out.print(run(new JniCalls(1, "one"), new Sub()));
    }
}
