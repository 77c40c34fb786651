// Instruction sequences the interpreter may run as pairs once quickened (a field read after
// aload_0, two loads of locals past the short forms), each run often enough to be rewritten and
// then run again: results, a null receiver failing at the read's line and handler, an operand
// byte that looks like aload_0 right before a field read, and synchronized blocks whose monitor
// local is past 3 (stored after dup, loaded for each exit).
public class InstructionPairs {
  int count;
  Object name;
  long wide;

  InstructionPairs(int count, Object name) {
    this.count = count;
    this.name = name;
    this.wide = count * 1000000007L;
  }

  int sum() {
    return count + count * 2;
  }

  String describe() {
    return name + ":" + count + ":" + wide;
  }

  static int countOf(InstructionPairs p) {
    return p.count;
  }

  static int guardedCount(InstructionPairs p) {
    try {
      return p.count;
    } catch (NullPointerException e) {
      return -1;
    }
  }

  // Locals 4 and up use the two-byte load forms: int, float and reference pairs, a chain of
  // three loads and a load after a branch target.
  static String loads(int a, int b, int c, int d, int e, float f, int[] g, boolean flip) {
    int h = e + a;
    int s = 0;
    for (int i = 0; i < g.length; i++) {
      s += g[i] * e + h;
      s ^= (flip ? e : h) + d;
    }
    float t = f * e + f;
    long u = (long) e * h + s;
    return s + "," + t + "," + u + "," + (e - h + s);
  }

  // Local 42 is read by aload with the operand byte 42, the opcode of aload_0, just before
  // the field read.
  static int farLocal(InstructionPairs p) {
    int l1 = 1, l2 = 2, l3 = 3, l4 = 4, l5 = 5, l6 = 6, l7 = 7, l8 = 8, l9 = 9, l10 = 10;
    int l11 = 11, l12 = 12, l13 = 13, l14 = 14, l15 = 15, l16 = 16, l17 = 17, l18 = 18, l19 = 19;
    int l20 = 20, l21 = 21, l22 = 22, l23 = 23, l24 = 24, l25 = 25, l26 = 26, l27 = 27, l28 = 28;
    int l29 = 29, l30 = 30, l31 = 31, l32 = 32, l33 = 33, l34 = 34, l35 = 35, l36 = 36, l37 = 37;
    int l38 = 38, l39 = 39, l40 = 40, l41 = 41;
    InstructionPairs l42 = p;
    int r = l42.count;
    return r + l1 + l2 + l3 + l4 + l5 + l6 + l7 + l8 + l9 + l10 + l11 + l12 + l13 + l14 + l15 + l16 + l17
        + l18 + l19 + l20 + l21 + l22 + l23 + l24 + l25 + l26 + l27 + l28 + l29 + l30 + l31 + l32 + l33
        + l34 + l35 + l36 + l37 + l38 + l39 + l40 + l41;
  }

  static int blocks(Object lock, int n, boolean fail) {
    int a = 0, b = 1, c = 2;
    int total = 0;
    for (int i = 0; i < n; i++) {
      synchronized (lock) {
        total += i + a + b + c;
        if (fail && i == n - 1) throw new IllegalStateException("inside " + Thread.holdsLock(lock));
      }
    }
    return total + (Thread.holdsLock(lock) ? 1000 : 0);
  }

  public static void main(String[] args) {
    InstructionPairs[] items = {new InstructionPairs(3, "a"), new InstructionPairs(-7, null), new InstructionPairs(41, "c")};
    long total = 0;
    StringBuilder text = new StringBuilder();
    for (int round = 0; round < 50; round++) {
      for (int i = 0; i < items.length; i++) {
        total += items[i].sum() + countOf(items[i]) + guardedCount(items[i]) + farLocal(items[i]);
        if (round == 49) text.append(items[i].describe()).append(' ');
      }
    }
    System.out.println("fields " + total + " " + text);

    int[] g = {5, -3, 8, 13};
    String last = "";
    for (int round = 0; round < 50; round++) last = loads(round, 2, 3, 4, 5 + round, 1.5f, g, (round & 1) == 0);
    System.out.println("loads " + last);

    Object lock = new Object();
    System.out.println("blocks " + blocks(lock, 40, false) + " held " + Thread.holdsLock(lock));
    try {
      blocks(lock, 40, true);
    } catch (IllegalStateException e) {
      System.out.println("thrown " + e.getMessage() + ", held " + Thread.holdsLock(lock));
    }
    try {
      blocks(null, 3, false);
    } catch (NullPointerException e) {
      System.out.println("null lock at line " + e.getStackTrace()[0].getLineNumber());
    }

    // The field read fails on null after it has been quickened and paired.
    System.out.println("guarded " + guardedCount(null));
    try {
      countOf(null);
      System.out.println("no exception");
    } catch (NullPointerException e) {
      StackTraceElement top = e.getStackTrace()[0];
      System.out.println("null receiver at " + top.getMethodName() + " line " + top.getLineNumber());
    }
  }
}
