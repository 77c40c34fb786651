// One method per arithmetic, conversion and comparison bytecode the tests look at.
package interp;

public class Arith {
    public static int idiv(int a, int b) { return a / b; }
    public static int irem(int a, int b) { return a % b; }
    public static int imul(int a, int b) { return a * b; }
    public static int ineg(int a) { return -a; }
    public static int ishl(int a, int n) { return a << n; }
    public static int ishr(int a, int n) { return a >> n; }
    public static int iushr(int a, int n) { return a >>> n; }
    public static int ibits(int a, int b) { return (a & b) ^ (a | b) ^ ~a; }

    public static long ldiv(long a, long b) { return a / b; }
    public static long lrem(long a, long b) { return a % b; }
    public static long lmul(long a, long b) { return a * b; }
    public static long ladd(long a, long b) { return a + b; }
    public static long lsub(long a, long b) { return a - b; }
    public static long lneg(long a) { return -a; }
    public static long lshl(long a, int n) { return a << n; }
    public static long lshr(long a, int n) { return a >> n; }
    public static long lushr(long a, int n) { return a >>> n; }
    public static long lbits(long a, long b) { return (a & b) ^ (a | b) ^ ~a; }
    public static int lcmp(long a, long b) { return a < b ? -1 : (a == b ? 0 : 1); }

    public static float fadd(float a, float b) { return a + b; }
    public static float fdiv(float a, float b) { return a / b; }
    public static float frem(float a, float b) { return a % b; }
    public static float fneg(float a) { return -a; }
    public static double dadd(double a, double b) { return a + b; }
    public static double ddiv(double a, double b) { return a / b; }
    public static double drem(double a, double b) { return a % b; }
    public static double dneg(double a) { return -a; }

    public static int d2i(double d) { return (int) d; }
    public static long d2l(double d) { return (long) d; }
    public static float d2f(double d) { return (float) d; }
    public static int f2i(float f) { return (int) f; }
    public static long f2l(float f) { return (long) f; }
    public static double i2d(int i) { return i; }
    public static float i2f(int i) { return i; }
    public static double l2d(long l) { return l; }
    public static float l2f(long l) { return l; }
    public static long i2l(int i) { return i; }
    public static int l2i(long l) { return (int) l; }
    public static int i2b(int i) { return (byte) i; }
    public static int i2c(int i) { return (char) i; }
    public static int i2s(int i) { return (short) i; }

    // Each comparison as javac compiles it: < and <= by the G form, > and >= by the L form.
    public static int dlt(double a, double b) { return a < b ? 1 : 0; }
    public static int dle(double a, double b) { return a <= b ? 1 : 0; }
    public static int dgt(double a, double b) { return a > b ? 1 : 0; }
    public static int dge(double a, double b) { return a >= b ? 1 : 0; }
    public static int deq(double a, double b) { return a == b ? 1 : 0; }
    public static int dne(double a, double b) { return a != b ? 1 : 0; }
    public static int flt(float a, float b) { return a < b ? 1 : 0; }
    public static int fgt(float a, float b) { return a > b ? 1 : 0; }
    public static int feq(float a, float b) { return a == b ? 1 : 0; }
    public static int fne(float a, float b) { return a != b ? 1 : 0; }

    // Constants from every source: iconst, bipush, sipush, ldc, ldc_w and ldc2_w.
    public static long constants() {
        int small = 5;
        int bytePush = -100;
        int shortPush = 30000;
        int pooled = 123456789;
        long wide = 0x123456789ABCDEFL;
        return small + bytePush + shortPush + pooled + wide;
    }

    public static double doubleConstant() { return 2.718281828459045; }
    public static float floatConstant() { return 1.5f; }

    public static int iinc(int a) {
        a += 100;
        a -= 1;
        return a;
    }
}
