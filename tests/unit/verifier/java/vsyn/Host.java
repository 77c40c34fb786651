package vsyn;

// Methods whose descriptors the tests give synthetic bodies; their own bodies do not matter.
public class Host {
  public int field;

  public Host() {
  }

  public static void v() {
  }

  public static int i() {
    return 0;
  }

  public static void f(float x) {
  }

  public static void i1(int x) {
  }

  public static void jj(long a, long b) {
  }

  public static void sji(String s, long j, int i) {
  }

  public void inst() {
  }

  public Object obj() {
    return null;
  }
}
