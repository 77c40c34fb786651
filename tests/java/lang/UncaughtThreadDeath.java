// expected: vm
// A main that ends in ThreadDeath ends quietly with status 0, which is this VM's rule for its
// main thread (the host prints the uncaught ThreadDeath and ends with 1).
public class UncaughtThreadDeath {
    public static void main(String[] args) {
        System.out.println("start");
        throw new ThreadDeath();
    }
}
