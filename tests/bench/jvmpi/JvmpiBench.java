// Allocation and calls with and without a profiling agent. Run it once plainly and once with
// the test agent enabling only GC_FINISH (bench.cmake says how); it prints milliseconds per
// phase.
public class JvmpiBench {
    static int sink;

    static int callee(int x) {
        return x + 1;
    }

    public static void main(String[] args) {
        int count = args.length > 0 ? Integer.parseInt(args[0]) : 200000;
        for (int round = 0; round < 3; round++) {
            long start = System.currentTimeMillis();
            for (int i = 0; i < count; i++) {
                Object[] small = new Object[2];
                small[0] = new StringBuffer(4);
                sink += small.length;
            }
            long allocated = System.currentTimeMillis();
            int value = 0;
            for (int i = 0; i < count * 5; i++) value = callee(value);
            sink += value;
            long called = System.currentTimeMillis();
            System.out.println("round " + round + ": allocation " + (allocated - start) + " ms, calls "
                    + (called - allocated) + " ms");
        }
    }
}
