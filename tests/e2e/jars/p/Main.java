package p;

// The -jar and JAR class-path program: its helper comes from another class-path entry, and its
// arguments must be those of the command line followed by the manifest's ("a", "b", "one",
// "two three", "four"); run without arguments only the helper is checked. A failed check
// divides by zero.
public class Main {
  static void check(boolean ok) { if (!ok) { int z = 0; z = 1 / z; } }

  public static void main(String[] args) {
    check(Helper.twice(21) == 42);
    if (args.length == 0) return;
    int[] lengths = {1, 1, 3, 9, 4};
    check(args.length == lengths.length);
    for (int i = 0; i < lengths.length; i++) check(args[i].length() == lengths[i]);
  }
}
