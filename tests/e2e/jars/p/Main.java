package p;

// The -jar and JAR class-path program: its helper comes from another class-path entry; it
// prints its arguments (the command line's, then the manifest's) and two properties.
public class Main {
  public static void main(String[] args) {
    System.out.println("helper " + Helper.twice(21));
    for (int i = 0; i < args.length; i++) System.out.println("argument " + args[i]);
    System.out.println("a=" + System.getProperty("a") + " b=" + System.getProperty("b"));
  }
}
