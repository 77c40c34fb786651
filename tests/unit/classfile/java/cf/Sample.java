package cf;

// Class-file fixture of the parser tests, compiled at versions 45 and 50: constants of every
// kind, nested, local and anonymous classes, an interface, handlers, finally blocks (jsr/ret at
// version 45), switches, monitors and arrays.
public class Sample implements Runnable {
  public static final int INT = -123456;
  public static final long LONG = 0x1122334455667788L;
  public static final float FLOAT = 1.5f;
  public static final double DOUBLE = -2.25;
  public static final String TEXT = "caf\u00e9 \u20ac";
  static final char CHAR = 'q';
  private static final long serialVersionUID = 42L;
  static int counter;
  private final Object lock = new Object();
  protected long[] values = new long[3];

  public interface Shape {
    int area();
  }

  static class Square implements Shape {
    private final int side;
    Square(int side) { this.side = side; }
    public int area() { return side * side; }
  }

  public void run() { counter++; }

  public static int switches(int kind) {
    switch (kind) {
      case 1: return 10;
      case 2: return 20;
      case 3: return 30;
      default: break;
    }
    switch (kind) {
      case 100: return 1;
      case -5000: return 2;
      default: return 0;
    }
  }

  public static int guarded(int[] data, int index) {
    int result = 0;
    try {
      result = data[index];
    } catch (ArrayIndexOutOfBoundsException e) {
      result = -1;
    } finally {
      counter++;
    }
    return result;
  }

  public int locked() {
    synchronized (lock) {
      return values.length;
    }
  }

  public static Shape anonymous(final int n) {
    return new Shape() {
      public int area() { return n; }
    };
  }

  public static int local() {
    class Local {
      int twice(int x) { return 2 * x; }
    }
    return new Local().twice(21);
  }

  public static double arithmetic(long a, double b) {
    return a * b + LONG % 7 + FLOAT / DOUBLE;
  }

  protected void finalize() { counter--; }
}
