package vmiss;

public class UsesGone {
  // Throwing a Gone needs Gone to be a Throwable: the check must load it.
  public static void m() throws Exception {
    throw new Gone();
  }

  public static int other() {
    return 7;
  }
}
