package vok;

import java.util.Hashtable;

// Constructs compilers emit that the verifier must accept: inner and anonymous classes (this$0
// and captured values stored before the super constructor), merges of unlike classes, arrays
// of arrays, switches, finally blocks, monitors, long and double arithmetic.
public class Shapes {
  interface Shape {
    double area();
  }

  static abstract class Base implements Shape {
    protected int sides;

    protected Base(int sides) {
      this.sides = sides;
    }

    public String toString() {
      return getClass().getName() + sides;
    }
  }

  static class Square extends Base {
    final double side;

    Square(double side) {
      super(4);
      this.side = side;
    }

    public double area() {
      return side * side;
    }
  }

  static class Triangle extends Base {
    Triangle() {
      this(3);
    }

    Triangle(int sides) {
      super(sides);
    }

    public double area() {
      return sides * 0.5;
    }
  }

  class Inner {
    int scaled(int x) {
      return x * factor;
    }
  }

  int factor = 3;

  public static Shape pick(int which) {
    Base shape = which > 0 ? (Base) new Square(which) : new Triangle();
    Shape other = which > 5 ? shape : new Shape() {
      public double area() {
        return 1;
      }
    };
    return which == 2 ? other : shape;
  }

  public static int captured(final int base) {
    final long offset = 10L;
    Object counter = new Object() {
      public int hashCode() {
        return (int) (base + offset);
      }
    };
    return counter.hashCode();
  }

  public int inner(int x) {
    return new Inner().scaled(x);
  }

  public static int switches(int key) {
    int total = 0;
    switch (key) {
      case 1: total += 1;
      case 2: total += 2; break;
      case 3: total = -3; break;
      default: total = 99;
    }
    switch (key * 1000) {
      case -5000: return -5;
      case 1000: return total + 1000;
      case 70000: return 7;
      default: return total;
    }
  }

  public static int[][] grid(int n) {
    int[][] cells = new int[n][n + 1];
    Object[][] names = new String[2][];
    names[0] = new String[] {"a"};
    for (int i = 0; i < n; i++) {
      for (int j = 0; j <= n; j++) {
        if (j == i) continue;
        cells[i][j] = i * j;
      }
    }
    return names.length > 1 ? cells : null;
  }

  public static Object[] arrays(boolean strings) {
    Object[] array = strings ? (Object[]) new String[1] : new Thread[1];
    Comparable[] sorted = strings ? (Comparable[]) new String[2] : new Shapes.Cmp[2];
    return array.length > sorted.length ? array : sorted;
  }

  public static String finallies(int x) {
    StringBuilder out = new StringBuilder();
    try {
      try {
        if (x < 0) throw new IllegalArgumentException("negative");
        out.append(10 / x);
      } finally {
        out.append('f');
      }
    } catch (ArithmeticException e) {
      out.append("div");
    } catch (RuntimeException e) {
      out.append(e.getMessage());
    }
    return out.toString();
  }

  private final Object lock = new Object();
  private long counter;

  public long locked(int times) {
    for (int i = 0; i < times; i++) {
      synchronized (lock) {
        counter += i;
        if (counter > 1000) break;
      }
    }
    return counter;
  }

  public static double mixed(long a, double b, float c, short s, byte y, char ch, boolean z) {
    long l = a << 3 >>> 1;
    double d = b * c + l - s;
    d += z ? y : ch;
    return d > 0 ? d : -d;
  }

  static class Cmp implements Comparable {
    public int compareTo(Object other) {
      return 0;
    }
  }

  public static Hashtable names(Object[] things) {
    Hashtable table = new Hashtable();
    for (int i = 0; i < things.length; i++) {
      Object thing = things[i];
      if (thing instanceof Shape) table.put(thing, ((Shape) thing).toString());
      else if (thing != null) table.put(thing, thing);
    }
    return table;
  }
}
