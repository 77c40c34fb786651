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
