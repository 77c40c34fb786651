package bench;

// Static kernels the interpreter benchmark times next to the same code in C++.
public class Kernels {
  public static int fib(int n) {
    return n < 2 ? n : fib(n - 1) + fib(n - 2);
  }

  public static int loops(int n) {
    int sum = 0;
    for (int i = 0; i < n; i++) {
      for (int j = 0; j < n; j++) {
        sum += i ^ j;
      }
    }
    return sum;
  }

  public static int sieve(int n) {
    boolean[] composite = new boolean[n + 1];
    int count = 0;
    for (int i = 2; i <= n; i++) {
      if (!composite[i]) {
        count++;
        for (int j = i + i; j <= n; j += i) composite[j] = true;
      }
    }
    return count;
  }

  public static long longs(int n) {
    long x = 1;
    for (int i = 0; i < n; i++) {
      x = x * 6364136223846793005L + 1442695040888963407L;
      x ^= x >>> 17;
    }
    return x;
  }

  public static double doubles(int n) {
    double sum = 0;
    for (int i = 1; i <= n; i++) {
      sum += 1.0 / ((double) i * i);
    }
    return sum;
  }

  // A trivial static built-in native; the benchmark binds it through its own table.
  static native int identity(int x);

  public static int natives(int n) {
    int sum = 0;
    for (int i = 0; i < n; i++) {
      sum += identity(i);
    }
    return sum;
  }
}
