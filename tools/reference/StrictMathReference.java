// Writes the strict-math reference table: the host Java's StrictMath results, as bit
// patterns, for fixed arguments (special values, subnormals, the edges of every reduction
// range, huge trigonometric arguments and seeded random values over all exponents).
// Run from the top of the tree (the unit test of the strict-math functions reads the output):
//   java tools/reference/StrictMathReference.java > tests/unit/numbers/strictmath_reference.inc
import java.util.ArrayList;
import java.util.List;
import java.util.Random;

public class StrictMathReference {
  interface F1 { double apply(double x); }
  interface F2 { double apply(double x, double y); }

  static final StringBuilder out = new StringBuilder();
  static int rows;

  static String hex(double v) {
    return String.format("0x%016XULL", Double.doubleToRawLongBits(v));
  }

  static void row(String name, double x, double y, double r) {
    out.append("STRICT_MATH_CASE(").append(name).append(", ").append(hex(x)).append(", ").append(hex(y))
        .append(", ").append(hex(r)).append(")\n");
    rows++;
  }

  static double bits(long b) { return Double.longBitsToDouble(b); }

  // The value with the given high word and low word.
  static double words(int high, int low) { return bits(((long) high << 32) | (low & 0xffffffffL)); }

  // x and its neighbours within k ulps, both signs.
  static void around(List<Double> list, double x, int k) {
    long b = Double.doubleToRawLongBits(Math.abs(x));
    for (int i = -k; i <= k; i++) {
      long n = b + i;
      if (n < 0 || n > 0x7ff0000000000000L) continue;
      list.add(bits(n));
      list.add(-bits(n));
    }
  }

  // Every value whose high word is one of the thresholds, with low words 0 and all ones,
  // and the neighbours of those.
  static void highWords(List<Double> list, int... highs) {
    for (int h : highs) {
      around(list, words(h, 0), 1);
      around(list, words(h, -1), 1);
    }
  }

  static List<Double> common() {
    List<Double> list = new ArrayList<Double>();
    double[] specials = {0.0, Double.MIN_VALUE, Double.MIN_NORMAL, Double.MAX_VALUE, Double.POSITIVE_INFINITY,
        1.0, 0.5, 2.0, 3.0, 10.0, 100.0, 1e-300, 1e300, 1e-10, 1e10, 0.1, 0.7, 1.5, 4.5, 1e-320,
        bits(0x000123456789abcdL), bits(0x0000000000000003L), bits(0x000fffffffffffffL)};
    for (double s : specials) around(list, s, 1);
    list.add(Double.NaN);
    list.add(bits(0xfff8000000000000L));
    return list;
  }

  static void randoms(List<Double> list, Random random, int count, double low, double high) {
    for (int i = 0; i < count; i++) list.add(low + (high - low) * random.nextDouble());
  }

  // Random bit patterns over every exponent, finite or not.
  static void randomBits(List<Double> list, Random random, int count) {
    for (int i = 0; i < count; i++) list.add(bits(random.nextLong()));
  }

  static void one(String name, F1 f, List<Double> args) {
    for (double x : args) row(name, x, 0.0, f.apply(x));
  }

  static void two(String name, F2 f, List<Double> xs, List<Double> ys) {
    for (int i = 0; i < xs.size(); i++) row(name, xs.get(i), ys.get(i), f.apply(xs.get(i), ys.get(i)));
  }

  static List<Double> trigArguments(Random random) {
    List<Double> list = common();
    double pio2 = Math.PI / 2;
    for (int n = 1; n <= 40; n++) around(list, n * pio2, 2);
    around(list, Math.PI / 4, 2);
    around(list, 3 * Math.PI / 4, 2);
    highWords(list, 0x3fe921fb, 0x4002d97c, 0x413921fb, 0x3e400000, 0x3e300000, 0x3FD33333, 0x3fe90000,
        0x3FE59428, 0x3ff921fb);
    double[] huge = {1e22, 1e100, 1e200, 1e300, Math.scalb(1.0, 60), Math.scalb(1.0, 100), Math.scalb(1.0, 1000),
        Math.scalb(1.0, 1023), 6381956970095103.0 * Math.scalb(1.0, 797), 5.319372648326541e255,
        1.6144512567496105e178, 2.1e9, 1.0e6, 12345678.9, 3.0e15, Math.scalb(pio2, 19), Math.scalb(pio2, 20)};
    for (double h : huge) around(list, h, 1);
    randoms(list, random, 300, -10, 10);
    randoms(list, random, 200, -1e6, 1e6);
    randomBits(list, random, 500);
    return list;
  }

  public static void main(String[] args) {
    Random random = new Random(20261216L);
    List<Double> trig = trigArguments(random);
    one("sin", new F1() { public double apply(double x) { return StrictMath.sin(x); } }, trig);
    one("cos", new F1() { public double apply(double x) { return StrictMath.cos(x); } }, trig);
    one("tan", new F1() { public double apply(double x) { return StrictMath.tan(x); } }, trig);

    List<Double> inverse = common();
    highWords(inverse, 0x3ff00000, 0x3fe00000, 0x3e400000, 0x3FEF3333, 0x3c600000);
    randoms(inverse, random, 400, -1, 1);
    randoms(inverse, random, 100, 0.97, 1);
    randomBits(inverse, random, 100);
    one("asin", new F1() { public double apply(double x) { return StrictMath.asin(x); } }, inverse);
    one("acos", new F1() { public double apply(double x) { return StrictMath.acos(x); } }, inverse);

    List<Double> atan = common();
    highWords(atan, 0x44100000, 0x3fdc0000, 0x3e200000, 0x3ff30000, 0x3fe60000, 0x40038000);
    randoms(atan, random, 300, -4, 4);
    randomBits(atan, random, 300);
    one("atan", new F1() { public double apply(double x) { return StrictMath.atan(x); } }, atan);

    List<Double> exp = common();
    around(exp, 7.09782712893383973096e+02, 2);
    around(exp, -7.45133219101941108420e+02, 2);
    around(exp, 56 * Math.log(2), 2);
    highWords(exp, 0x40862E42, 0x3fd62e42, 0x3FF0A2B2, 0x3e300000, 0x4043687A, 0x3c900000, 0x40360000,
        0x408633CE, 0x3fd62e43, 0x3c800000, 0x3ff00000);
    around(exp, words(0x408633ce, 0x8fb9f87d), 2);
    randoms(exp, random, 300, -50, 50);
    randoms(exp, random, 200, -745, 710);
    randoms(exp, random, 100, -1, 1);
    randomBits(exp, random, 300);
    one("exp", new F1() { public double apply(double x) { return StrictMath.exp(x); } }, exp);
    one("expm1", new F1() { public double apply(double x) { return StrictMath.expm1(x); } }, exp);
    one("sinh", new F1() { public double apply(double x) { return StrictMath.sinh(x); } }, exp);
    one("cosh", new F1() { public double apply(double x) { return StrictMath.cosh(x); } }, exp);
    one("tanh", new F1() { public double apply(double x) { return StrictMath.tanh(x); } }, exp);

    List<Double> log = common();
    highWords(log, 0x3FDA827A, 0x3ff00000, 0x3e200000, 0x3c900000, 0xbfd2bec3, 0x43400000, 0x3fe6a09e,
        0x3ff6a09e, 0x00100000);
    randoms(log, random, 300, 0, 4);
    randoms(log, random, 100, -1, 1);
    randomBits(log, random, 400);
    one("log", new F1() { public double apply(double x) { return StrictMath.log(x); } }, log);
    one("log10", new F1() { public double apply(double x) { return StrictMath.log10(x); } }, log);
    one("log1p", new F1() { public double apply(double x) { return StrictMath.log1p(x); } }, log);

    List<Double> plain = common();
    randoms(plain, random, 200, -100, 100);
    randomBits(plain, random, 400);
    one("cbrt", new F1() { public double apply(double x) { return StrictMath.cbrt(x); } }, plain);
    one("ceil", new F1() { public double apply(double x) { return StrictMath.ceil(x); } }, plain);
    one("floor", new F1() { public double apply(double x) { return StrictMath.floor(x); } }, plain);
    one("sqrt", new F1() { public double apply(double x) { return StrictMath.sqrt(x); } }, plain);

    // Two-argument functions: every pair of a small set of special values, then random pairs.
    double[] specials = {0.0, -0.0, 1.0, -1.0, 2.0, -2.0, 0.5, -0.5, 3.0, -3.0, Double.MIN_VALUE, -Double.MIN_VALUE,
        Double.MAX_VALUE, -Double.MAX_VALUE, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NaN,
        1e-310, 1e300, -1e300, 1e-300, 4.0, 1.0000000000000002, 0.9999999999999999};
    List<Double> sx = new ArrayList<Double>();
    List<Double> sy = new ArrayList<Double>();
    for (double a : specials) {
      for (double b : specials) {
        sx.add(a);
        sy.add(b);
      }
    }
    List<Double> rx = new ArrayList<Double>();
    List<Double> ry = new ArrayList<Double>();
    randoms(rx, random, 300, -10, 10);
    randoms(ry, random, 300, -10, 10);
    randomBits(rx, random, 300);
    randomBits(ry, random, 300);
    for (int i = 0; i < 200; i++) {  // operands of very different sizes
      rx.add(random.nextDouble() * Math.scalb(1.0, random.nextInt(2000) - 1000));
      ry.add(random.nextDouble() * Math.scalb(1.0, random.nextInt(2000) - 1000));
    }
    F2 atan2 = new F2() { public double apply(double y, double x) { return StrictMath.atan2(y, x); } };
    F2 hypot = new F2() { public double apply(double x, double y) { return StrictMath.hypot(x, y); } };
    F2 remainder = new F2() { public double apply(double x, double y) { return StrictMath.IEEEremainder(x, y); } };
    F2 pow = new F2() { public double apply(double x, double y) { return StrictMath.pow(x, y); } };
    two("atan2", atan2, sx, sy);
    two("atan2", atan2, rx, ry);
    two("hypot", hypot, sx, sy);
    two("hypot", hypot, rx, ry);
    List<Double> hx = new ArrayList<Double>();
    List<Double> hy = new ArrayList<Double>();
    for (int i = 0; i < 100; i++) {  // subnormal and tiny operands, both orders
      double a = bits(random.nextLong() & 0x000fffffffffffffL);
      double b = random.nextDouble() * Math.scalb(1.0, -1000 - random.nextInt(40));
      hx.add(a);
      hy.add(b);
      hx.add(b * 1e10);
      hy.add(a);
    }
    two("hypot", hypot, hx, hy);
    two("IEEEremainder", remainder, sx, sy);
    two("IEEEremainder", remainder, rx, ry);
    two("pow", pow, sx, sy);
    two("pow", pow, rx, ry);
    List<Double> px = new ArrayList<Double>();
    List<Double> py = new ArrayList<Double>();
    for (int i = 0; i < 300; i++) {  // everyday powers
      px.add(random.nextDouble() * 4);
      py.add(random.nextDouble() * 200 - 100);
    }
    for (int i = 0; i < 150; i++) {  // negative bases with integer exponents, odd and even
      px.add(-random.nextDouble() * 3);
      py.add((double) (random.nextInt(81) - 40));
      px.add(-bits(random.nextLong() & 0x7fffffffffffffffL));
      long e = random.nextLong() >> random.nextInt(64);
      py.add((double) e);
    }
    for (int i = 0; i < 150; i++) {  // bases near 1 with huge exponents, and results near the limits
      px.add(1.0 + (random.nextDouble() - 0.5) * Math.scalb(1.0, -20 - random.nextInt(30)));
      py.add((random.nextBoolean() ? 1 : -1) * Math.scalb(1.0, 31 + random.nextInt(40)) * (1 + random.nextDouble()));
      double base = 1.5 + random.nextDouble() * 10;
      px.add(base);
      py.add((random.nextBoolean() ? 1024.0 : -1075.0) / (Math.log(base) / Math.log(2)) * (1 + (random.nextDouble() - 0.5) * 1e-3));
    }
    two("pow", pow, px, py);
    System.out.print("// Generated by tools/reference/StrictMathReference.java from the host Java's StrictMath\n"
        + "// (" + System.getProperty("java.vm.name") + " " + System.getProperty("java.version") + "); "
        + rows + " rows of STRICT_MATH_CASE(function, x, y, result). Do not edit.\n");
    System.out.print(out);
  }
}
