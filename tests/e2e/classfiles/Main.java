// A program that checks its own results: run with no arguments it ends normally (status 0);
// a wrong result divides by zero. Compiled by the end-to-end tests at every class-file version
// from 45 to 50. Uses no native method and catches nothing.
public class Main {
  interface Shape { int area(); }
  static class Square implements Shape {
    private final int side;
    Square(int side) { this.side = side; }
    public int area() { return side * side; }
  }
  static final long BIG = 0x1122334455667788L;
  static final double HALF = 0.5;
  static final String TEXT = "constant";
  static int counter;
  static { counter = 3; }

  static void check(boolean ok) { if (!ok) { int z = 0; counter = counter / z; } }

  static int sum(int[] data) {
    int total = 0;
    for (int i = 0; i < data.length; i++) { try { total += data[i]; } finally { counter++; } }
    return total;
  }

  static int kind(int k) {
    switch (k) { case 1: return 10; case 2: return 20; case 1000: return 30; default: return -1; }
  }

  public static void main(String[] args) {
    check(counter == 3);
    Shape s = new Square(7);
    check(s.area() == 49);
    final int n = 5;
    Shape anon = new Shape() { public int area() { return n * 2; } };
    check(anon.area() == 10);
    check(sum(new int[] {1, 2, 3, 4}) == 10);
    check(counter == 7);
    check(kind(2) == 20 && kind(1000) == 30 && kind(7) == -1);
    check(BIG % 1000 == 0x1122334455667788L % 1000);
    check(HALF * 4 == 2.0);
    check(TEXT == "constant");
    check(s instanceof Square && !(anon instanceof Square));
    long[][] grid = new long[3][];
    for (int i = 0; i < grid.length; i++) grid[i] = new long[4];
    grid[2][3] = BIG;
    check(grid[2][3] == BIG && grid.length == 3 && grid[0].length == 4);
    check(args.length == 0);
  }
}
