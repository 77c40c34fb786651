// expected: vm
public class UncaughtThreadDeath {
    public static void main(String[] args) {
        System.out.println("start");
        throw new ThreadDeath();
    }
}
