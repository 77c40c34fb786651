package p;

// Served by the class-path entry the manifest names, or by a JAR of its own.
public class Helper {
  static int twice(int x) { return 2 * x; }
}
