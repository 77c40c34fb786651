package bench;

// Kernels the interpreter benchmark times next to the same code in C++: static arithmetic,
// calls through the method table and through an interface, field loops, small objects, and a
// handler catching the VM's ArithmeticException in a loop.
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

  // Long arithmetic of every kind the interpreter does inline: multiply, add, subtract, shifts
  // and the bit-wise operations, with carries across the two words.
  public static long longArithmetic(int n) {
    long a = 0x123456789ABCDEFL;
    long b = -7L;
    long sum = 0;
    for (int i = 0; i < n; i++) {
      a = a * 31L + b;
      b = (b - a) ^ (a << 13);
      sum += (a >> 7) + (b >>> 3) + ((long) i & a);
    }
    return sum;
  }

  public static double doubles(int n) {
    double sum = 0;
    for (int i = 1; i <= n; i++) {
      sum += 1.0 / ((double) i * i);
    }
    return sum;
  }

  abstract static class Shape {
    abstract int area();
  }

  static final class Square extends Shape {
    int side;

    Square(int side) {
      this.side = side;
    }

    int area() {
      return side * side;
    }
  }

  static final class Rect extends Shape {
    int width;
    int height;

    Rect(int width, int height) {
      this.width = width;
      this.height = height;
    }

    int area() {
      return width * height;
    }
  }

  interface Sized {
    int size();
  }

  static final class Box implements Sized {
    public int size() {
      return 3;
    }
  }

  static final class Bag implements Sized {
    public int size() {
      return 5;
    }
  }

  static final class Point {
    int x;
    int y;
    long z;
  }

  // One call site, two receiver classes in turn.
  public static int virtualCalls(int n) {
    Shape[] shapes = {new Square(3), new Rect(2, 5)};
    int sum = 0;
    for (int i = 0; i < n; i++) sum += shapes[i & 1].area();
    return sum;
  }

  public static int interfaceCalls(int n) {
    Sized[] sized = {new Box(), new Bag()};
    int sum = 0;
    for (int i = 0; i < n; i++) sum += sized[i & 1].size();
    return sum;
  }

  // One call site, one receiver class.
  public static int interfaceMono(int n) {
    Sized sized = new Box();
    int sum = 0;
    for (int i = 0; i < n; i++) sum += sized.size();
    return sum;
  }

  // One call site, three receiver classes in turn, the interface's method at a different
  // place in each class's interface table.
  public static int interfacePoly(int n) {
    Sized[] sized = {new Box(), new Bag(), new Crate()};
    int sum = 0;
    for (int i = 0; i < n; i++) sum += sized[i % 3].size();
    return sum;
  }

  interface Stacked {
    int height();
  }

  static final class Crate implements Stacked, Sized {
    public int height() {
      return 2;
    }

    public int size() {
      return 7;
    }
  }

  // Compare-and-swap loops on AtomicInteger and AtomicLong, and the volatile reads beside them.
  public static long atomics(int n) {
    java.util.concurrent.atomic.AtomicInteger counter = new java.util.concurrent.atomic.AtomicInteger();
    java.util.concurrent.atomic.AtomicLong total = new java.util.concurrent.atomic.AtomicLong();
    for (int i = 0; i < n; i++) {
      counter.incrementAndGet();
      total.addAndGet(i);
      counter.compareAndSet(i, i + 1);
    }
    return total.get() + counter.get();
  }

  // ConcurrentHashMap on one thread: put, get and putIfAbsent over 1024 keys (every write locks
  // its segment: a compare-and-swap and the current thread).
  public static long concurrentMap(int n) {
    java.util.concurrent.ConcurrentHashMap<Integer, Integer> map =
        new java.util.concurrent.ConcurrentHashMap<Integer, Integer>();
    Integer[] keys = new Integer[1024];
    for (int i = 0; i < keys.length; i++) keys[i] = Integer.valueOf(i * 7919);
    long sum = 0;
    for (int i = 0; i < n; i++) {
      Integer key = keys[i & 1023];
      Integer old = map.get(key);
      map.put(key, old == null ? key : Integer.valueOf(old.intValue() + 1));
      if (map.putIfAbsent(key, key) == null) sum--;
      sum += map.get(key).intValue();
    }
    return sum + map.size();
  }

  public static long fields(int n) {
    Point p = new Point();
    for (int i = 0; i < n; i++) {
      p.x += i;
      p.y ^= p.x;
      p.z += p.y;
    }
    return p.z;
  }

  public static int allocation(int n) {
    int sum = 0;
    for (int i = 0; i < n; i++) {
      Point p = new Point();
      p.x = i;
      sum += p.x & 7;
    }
    return sum;
  }

  // Every fourth division is by zero and caught.
  public static int catches(int n) {
    int sum = 0;
    for (int i = 0; i < n; i++) {
      try {
        sum += 12 / (i & 3);
      } catch (ArithmeticException e) {
        sum++;
      }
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
