// Monitors and registered natives from C: a C MonitorEnter holds a Java synchronized block off
// until MonitorExit; RegisterNatives in JNI_OnLoad binds, a second registration switches the
// function, a missing method is refused with NoSuchMethodError. args[0]: the directory of the
// test libraries.
public class JniMore {
    static volatile int state;

    static native int value();
    static native int twice(int value);
    static native int switchValue();
    static native int registerMissing();
    static native int hold(Object lock, Thread waiter);
    static native int exitUnowned(Object lock);

    public static void main(String[] args) {
        System.load(args[0] + "/libjnimore.so");
        System.out.println("registered: " + value() + " " + twice(21));
        System.out.println("switch: " + switchValue() + " -> " + value());
        System.out.println("missing: " + registerMissing() + " -> " + value());
        final Object lock = new Object();
        Thread waiter = new Thread() {
            public void run() {
                state = 1;
                synchronized (lock) {
                    state = 2;
                }
            }
        };
        System.out.println("hold: " + hold(lock, waiter));
        System.out.println("exit unowned: " + exitUnowned(lock));
    }
}
