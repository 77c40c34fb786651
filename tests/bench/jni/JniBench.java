// The cost of JNI calls: empty JNI natives (static and instance), one that reads a field with GetIntField and one
// that calls a Java method with CallIntMethod, against a built-in native
// (Float.floatToRawIntBits) and a plain Java call, each timed over the same count. Run by hand
// (never a test):
//   qemu-i386 -R 0xc0000000 build/product/quirn -cp build/product/bench_jni JniBench \
//       build/product/bench_jni [count]
//   java -Xint -cp <classes> JniBench <directory of a host build of jnibench.c> [count]
public class JniBench {
    int value = 3;

    int get() {
        return value;
    }

    static native int empty(int x);
    native int emptyInstance();
    native int getIntField();
    native int callIntMethod();

    public static void main(String[] args) {
        System.load(new java.io.File(args[0], "libjnibench.so").getAbsolutePath());
        int count = args.length > 1 ? Integer.parseInt(args[1]) : 20000;
        JniBench target = new JniBench();
        long sink = 0;
        long[] times = new long[6];
        String[] names = {"Java call", "built-in native", "empty static JNI", "empty instance JNI", "GetIntField",
            "CallIntMethod"};
        for (int round = 0; round < 2; round++) {
            long start = System.currentTimeMillis();
            for (int i = 0; i < count; i++) {
                sink += target.get();
            }
            times[0] = System.currentTimeMillis() - start;
            start = System.currentTimeMillis();
            for (int i = 0; i < count; i++) {
                sink += Float.floatToRawIntBits(i);
            }
            times[1] = System.currentTimeMillis() - start;
            start = System.currentTimeMillis();
            for (int i = 0; i < count; i++) {
                sink += empty(i);
            }
            times[2] = System.currentTimeMillis() - start;
            start = System.currentTimeMillis();
            for (int i = 0; i < count; i++) {
                sink += target.emptyInstance();
            }
            times[3] = System.currentTimeMillis() - start;
            start = System.currentTimeMillis();
            for (int i = 0; i < count; i++) {
                sink += target.getIntField();
            }
            times[4] = System.currentTimeMillis() - start;
            start = System.currentTimeMillis();
            for (int i = 0; i < count; i++) {
                sink += target.callIntMethod();
            }
            times[5] = System.currentTimeMillis() - start;
        }
        System.out.println(count + " calls each (second round), sink " + sink);
        for (int i = 0; i < times.length; i++) {
            long perCall = times[i] * 1000000L / count;
            System.out.println(names[i] + ": " + times[i] + " ms, " + perCall + " ns per call, "
                    + (times[1] > 0 ? (times[i] * 100 / times[1]) / 100.0 : 0) + " x built-in");
        }
    }
}
