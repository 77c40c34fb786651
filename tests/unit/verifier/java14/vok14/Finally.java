package vok14;

// Compiled for 1.4: finally blocks are subroutines (jsr/ret), nested, left by return, break
// and continue, entered from handlers, and sharing locals with the code around them.
public class Finally {
  static int calls;

  static void note() {
    calls++;
  }

  public static int plain(int x) {
    try {
      x += 1;
    } finally {
      note();
    }
    return x;
  }

  public static int returns(int x) {
    try {
      if (x > 3) return x * 2;
      x++;
    } finally {
      note();
    }
    return x;
  }

  public static int nested(int x) {
    int label = 1;
    try {
      try {
        if (x == 0) throw new IllegalStateException("zero");
        label = 2;
      } finally {
        label = label * 10;
        note();
      }
    } catch (RuntimeException e) {
      label = -label;
    } finally {
      try {
        note();
      } finally {
        calls += 2;
      }
    }
    return label;
  }

  public static int loop(int n) {
    int total = 0;
    for (int i = 0; i < n; i++) {
      try {
        if (i == 2) continue;
        if (i == 5) break;
        total += i;
      } finally {
        total++;
      }
    }
    return total;
  }

  public static int overrides(int x) {
    try {
      return x;
    } finally {
      if (x > 0) {
        note();
      }
    }
  }

  private final Object lock = new Object();

  public int locked(int x) {
    synchronized (lock) {
      try {
        return x / (x - 1);
      } finally {
        calls++;
      }
    }
  }

  public static long wide(long a, double b) {
    long result = a;
    try {
      result += (long) b;
    } finally {
      result ^= 5L;
    }
    return result;
  }
}
