package loaders;

// Defined by the tests from its class file, outside the class table, as a loader's class.
public class Outside {
  public static int answer() { return 42; }
  public synchronized int locked() { return answer(); }
}
