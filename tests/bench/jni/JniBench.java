// The cost of JNI calls: empty JNI natives (static and instance), one that reads a field with GetIntField and one
// that calls a Java method with CallIntMethod, against a built-in native
// (Float.floatToRawIntBits) and a plain Java call, each timed over the same count. A case named as
// the third argument (java, builtin, static, instance, field, call; none: start-up only) runs
// alone, for tools/bench_icount.sh. Run by hand (never a test):
//   qemu-i386 -R 0xc0000000 build/product/quirn -cp build/product/bench_jni JniBench \
//       build/product/bench_jni [count] [case]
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

    static long run(int kind, JniBench target, int count) {
        long sink = 0;
        switch (kind) {
            case 0:
                for (int i = 0; i < count; i++) {
                    sink += target.get();
                }
                break;
            case 1:
                for (int i = 0; i < count; i++) {
                    sink += Float.floatToRawIntBits(i);
                }
                break;
            case 2:
                for (int i = 0; i < count; i++) {
                    sink += empty(i);
                }
                break;
            case 3:
                for (int i = 0; i < count; i++) {
                    sink += target.emptyInstance();
                }
                break;
            case 4:
                for (int i = 0; i < count; i++) {
                    sink += target.getIntField();
                }
                break;
            default:
                for (int i = 0; i < count; i++) {
                    sink += target.callIntMethod();
                }
                break;
        }
        return sink;
    }

    public static void main(String[] args) {
        System.load(new java.io.File(args[0], "libjnibench.so").getAbsolutePath());
        int count = args.length > 1 ? Integer.parseInt(args[1]) : 20000;
        String only = args.length > 2 ? args[2] : null;
        String[] cases = {"java", "builtin", "static", "instance", "field", "call"};
        JniBench target = new JniBench();
        long sink = 0;
        long[] times = new long[6];
        String[] names = {"Java call", "built-in native", "empty static JNI", "empty instance JNI", "GetIntField",
            "CallIntMethod"};
        for (int round = 0; round < 2; round++) {
            for (int c = 0; c < cases.length; c++) {
                if (only != null && !only.equals(cases[c])) {
                    continue;
                }
                long start = System.currentTimeMillis();
                sink += run(c, target, count);
                times[c] = System.currentTimeMillis() - start;
            }
        }
        System.out.println(count + " calls each (second round), sink " + sink);
        for (int i = 0; i < times.length; i++) {
            if (only != null && !only.equals(cases[i])) {
                continue;
            }
            long perCall = times[i] * 1000000L / count;
            System.out.println(names[i] + ": " + times[i] + " ms, " + perCall + " ns per call, "
                    + (times[1] > 0 ? (times[i] * 100 / times[1]) / 100.0 : 0) + " x built-in");
        }
    }
}
