// Run under -verify with the invalid-method corpus on the class path: each class named in the
// arguments is touched twice (the first link fails with the verifier's error, the second finds
// the class unusable); then the methods of a class one of whose methods needs a missing class.
public class Corpus {
  static void touch(String name) {
    for (int attempt = 0; attempt < 2; attempt++) {
      try {
        Class.forName(name);
        System.out.println(name + " linked");
      } catch (Throwable t) {
        System.out.println(name + " " + t);
      }
    }
  }

  public static void main(String[] args) {
    for (int i = 0; i < args.length; i++) touch(args[i]);
    System.out.println("other " + vmiss.UsesGone.other());
    for (int call = 0; call < 2; call++) {
      try {
        vmiss.UsesGone.m();
        System.out.println("m returned");
      } catch (Throwable t) {
        System.out.println("m " + t);
      }
    }
  }
}
