package num;

// The class the numbers tests start their VM with.
public class Fixture {
  public static int answer() {
    return 42;
  }
}
