// Run under -verify: every method with code is checked when the class links.
public class Hello {
  static int twice(int x) {
    return 2 * x;
  }

  public static void main(String[] args) {
    if (twice(args.length) != 0) throw new IllegalStateException();
  }
}
