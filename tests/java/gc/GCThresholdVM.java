// expected: vm
// VMSupport.setMemoryThreshold: once free memory falls below the threshold, an allocation
// collects and then wakes every thread waiting on the given object. Nothing else here
// notifies that object.
import norq.lang.VMSupport;

public class GCThresholdVM {
    static final Object lowMemory = new Object();
    static boolean waiting;

    public static void main(String[] args) throws Exception {
        Thread watcher = new Thread("watcher") {
            public void run() {
                synchronized (lowMemory) {
                    waiting = true;
                    try {
                        lowMemory.wait();
                    } catch (InterruptedException e) {
                        System.out.println("watcher interrupted");
                    }
                }
            }
        };
        watcher.start();
        // Once main holds the monitor after `waiting` is set, the watcher is inside wait().
        for (boolean ready = false; !ready;) {
            synchronized (lowMemory) {
                ready = waiting;
            }
            Thread.sleep(10);
        }
        // A threshold above the whole heap: the next allocation is below it.
        VMSupport.setMemoryThreshold((int) VMSupport.maxMemory() * 2, lowMemory);
        Object[] keep = new Object[16];
        for (int i = 0; i < keep.length; i++) {
            keep[i] = new byte[1024];
        }
        watcher.join(120000);
        System.out.println("watcher woken by the threshold: " + !watcher.isAlive());
        for (int i = 0; i < keep.length; i++) {
            keep[i] = new byte[1024];
        }
        System.out.println("a fired threshold stays cleared: allocation goes on");
        watcher.interrupt();
    }
}
