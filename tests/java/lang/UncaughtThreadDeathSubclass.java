// expected: vm
// A main ended by a ThreadDeath, here an instance of a subclass, ends the program quietly with
// status 0 (the VM's rule for main); the host's launcher returns 1 for any uncaught throwable.
public class UncaughtThreadDeathSubclass {
    static class Stop extends ThreadDeath {
    }

    public static void main(String[] args) {
        System.out.println("start");
        throw new Stop();
    }
}
