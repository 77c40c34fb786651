package exc;

public class SpinCaller {
  public static int run(int[] flag) {
    return Spinner.spin(flag);
  }
}
