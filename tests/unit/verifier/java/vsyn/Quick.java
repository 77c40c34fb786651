package vsyn;

// Instructions that quicken when they first run: fields of every width and kind, calls,
// constants, allocation and type checks, and the pairs quickening forms (aload_0 with a field
// read, loads of locals past 3, a synchronized block's monitor local). Nothing here calls a native method.
public class Quick {
  Object ref = "r";
  int count = 2;
  long big = 5L;
  static Object shared;
  static long total;

  public static Object run(Quick q, Object o) {
    String s = "text";
    Class c = Quick.class;
    Object[] array = new Object[q.count];
    int[][] grid = new int[2][3];
    long sum = q.big + total;
    total = sum;
    q.count = grid.length;
    q.ref = o instanceof String ? (String) o : s;
    Object r = q.ref;
    shared = c;
    array[0] = r;
    Object named = q.same(r);
    Object[] again = array;
    int width = q.count;
    int twice = width + width;
    synchronized (again) {
      twice++;
    }
    Object pick = again == r ? r : named;
    if (twice < 0) return pick;
    return q.width(sum) > 0 ? (Object) array : named;
  }

  // The same kinds of pairs, for a run under the debug server.
  public static int debugged(Quick q, int a, int b, int c) {
    int d = a + b;
    int e = d + c;
    synchronized (q) {
      e += d + e;
    }
    return e + q.count;
  }

  // Local 42 is read by "aload 42", whose operand byte equals aload_0's opcode; the putstatic
  // quickens first, so the field reads quicken after the method's first walk for pairs.
  public static int operandByte(Quick q) {
    total = 3;
    long a = total, b = a, c = b, d = c, e = d, f = e, g = f, h = g, i = h, j = i;
    long k = j, l = k, m = l, n = m, o = n, p = o, r = p, s = r, t = s, v = t;
    int u = (int) v;
    Quick z = q;
    return z.count + q.count + u;
  }

  Object same(Object o) {
    return o;
  }

  final int width(long value) {
    return value > 0 ? 1 : 0;
  }
}
