// The memory figures agree with each other across a collection request.
public class RuntimeMemory {
    public static void main(String[] args) {
        Runtime r = Runtime.getRuntime();
        System.out.println("same runtime: " + (r == Runtime.getRuntime()));
        long total = r.totalMemory();
        long free = r.freeMemory();
        System.out.println("total positive: " + (total > 0));
        System.out.println("free within total: " + (free >= 0 && free <= total));
        byte[][] keep = new byte[64][];
        for (int i = 0; i < keep.length; i++) {
            keep[i] = new byte[1024];
        }
        System.gc();
        r.runFinalization();
        System.out.println("still within total: " + (r.freeMemory() <= r.totalMemory()));
        System.out.println("kept: " + (keep[63].length == 1024));
    }
}
