// Reflection against direct code: Method.invoke and Field.get beside the plain call and field
// read, each timed over the same count. Run by hand (never a test):
//   qemu-i386 -R 0xc0000000 build/product/quirn -cp build/product/bench_reflect ReflectBench [count]
//   java -Xint -cp build/product/bench_reflect ReflectBench [count]
import java.lang.reflect.Field;
import java.lang.reflect.Method;

public class ReflectBench {
    public int value = 3;

    public int add(int a) {
        return value + a;
    }

    public static void main(String[] args) throws Exception {
        int count = args.length > 0 ? Integer.parseInt(args[0]) : 20000;
        ReflectBench target = new ReflectBench();
        Method add = ReflectBench.class.getMethod("add", int.class);
        Field value = ReflectBench.class.getField("value");
        Object[] arguments = {Integer.valueOf(1)};
        long sink = 0;

        long start = System.currentTimeMillis();
        for (int i = 0; i < count; i++) {
            sink += target.add(1);
        }
        long direct = System.currentTimeMillis() - start;

        start = System.currentTimeMillis();
        for (int i = 0; i < count; i++) {
            sink += ((Integer) add.invoke(target, arguments)).intValue();
        }
        long invoked = System.currentTimeMillis() - start;

        start = System.currentTimeMillis();
        for (int i = 0; i < count; i++) {
            sink += target.value;
        }
        long read = System.currentTimeMillis() - start;

        start = System.currentTimeMillis();
        for (int i = 0; i < count; i++) {
            sink += ((Integer) value.get(target)).intValue();
        }
        long reflected = System.currentTimeMillis() - start;

        start = System.currentTimeMillis();
        for (int i = 0; i < count; i++) {
            sink += value.getInt(target);
        }
        long typed = System.currentTimeMillis() - start;

        System.out.println(count + " calls: direct " + direct + " ms, Method.invoke " + invoked + " ms");
        System.out.println(count + " reads: direct " + read + " ms, Field.get " + reflected + " ms, Field.getInt "
                + typed + " ms");
        System.out.println("(sink " + sink + ")");
    }
}
