package interp;

// Code for the thread tests: a loop without calls, and a small call chain to trace.
public class Spin {
  // Counts its rounds in flag[1] until flag[0] is set.
  public static int spin(int[] flag) {
    while (flag[0] == 0) {
      flag[1]++;
    }
    return flag[1];
  }

  static int inner(int x) {
    return x + 1;
  }

  public static int outer(int x) {
    return inner(x) * 2;
  }
}
