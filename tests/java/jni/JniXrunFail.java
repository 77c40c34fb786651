// expected: vm
// An -Xrun agent whose JVM_OnLoad enables profiler events and returns 1: the load is reported
// as failed, the library is unloaded, start-up goes on and no event reaches the agent.
public class JniXrunFail {
    public static void main(String[] args) throws Exception {
        Thread worker = new Thread("worker");
        worker.start();
        worker.join();
        System.gc();
        System.out.println("main runs");
    }
}
