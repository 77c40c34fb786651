package exc;

// A thread to stop in Java frames: SpinCaller.run calls spin, which loops without calls.
public class Spinner {
  // Counts its rounds in flag[1] until flag[0] is set.
  static int spin(int[] flag) {
    while (flag[0] == 0) {
      flag[1]++;
    }
    return flag[1];
  }
}
