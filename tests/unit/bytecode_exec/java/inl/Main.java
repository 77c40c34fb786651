package inl;

// The launcher's view of the options: -verbose:inline and -Xnoinline on the command line.
public class Main {
    public static void main(String[] args) {
        B.g();
        B.fin(new A());
    }
}
