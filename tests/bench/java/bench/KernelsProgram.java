package bench;

// The interpreter benchmark as one program, for running the same kernels on any VM:
//   java bench.KernelsProgram [kernel|all] [scale]
// Prints one line per kernel: its name, milliseconds and result. The natives kernel needs the
// benchmark's own native table and is left out here.
public class KernelsProgram {
  static final String[] NAMES = {"fib", "loops", "sieve", "longs", "doubles", "virtualCalls", "interfaceCalls",
      "fields", "allocation", "catches", "longArithmetic", "interfaceMono", "interfacePoly", "atomics",
      "concurrentMap"};

  static long run(String name, int scale) {
    if (name.equals("fib")) return Kernels.fib(24 + (scale > 1 ? 2 : 0));
    if (name.equals("loops")) return Kernels.loops(1000 * scale);
    if (name.equals("sieve")) return Kernels.sieve(1000000 * scale);
    if (name.equals("longs")) return Kernels.longs(1000000 * scale);
    if (name.equals("doubles")) return (long) (Kernels.doubles(1000000 * scale) * 1e9);
    if (name.equals("virtualCalls")) return Kernels.virtualCalls(1000000 * scale);
    if (name.equals("interfaceCalls")) return Kernels.interfaceCalls(1000000 * scale);
    if (name.equals("fields")) return Kernels.fields(1000000 * scale);
    if (name.equals("allocation")) return Kernels.allocation(200000 * scale);
    if (name.equals("catches")) return Kernels.catches(100000 * scale);
    if (name.equals("longArithmetic")) return Kernels.longArithmetic(1000000 * scale);
    if (name.equals("interfaceMono")) return Kernels.interfaceMono(1000000 * scale);
    if (name.equals("interfacePoly")) return Kernels.interfacePoly(1000000 * scale);
    if (name.equals("atomics")) return Kernels.atomics(200000 * scale);
    if (name.equals("concurrentMap")) return Kernels.concurrentMap(100000 * scale);
    throw new IllegalArgumentException("no kernel " + name);
  }

  public static void main(String[] args) {
    String which = args.length > 0 ? args[0] : "all";
    int scale = args.length > 1 ? Integer.parseInt(args[1]) : 1;
    for (int i = 0; i < NAMES.length; i++) {
      if (!which.equals("all") && !which.equals(NAMES[i])) continue;
      long start = System.nanoTime();
      long result = run(NAMES[i], scale);
      long micros = (System.nanoTime() - start) / 1000;
      System.out.println(NAMES[i] + " " + micros / 1000 + "." + (micros % 1000) / 100 + " " + result);
    }
  }
}
