// expected: vm
// The names and versions the runtime and compilation beans give for this VM, and its own answers:
// no input arguments are listed, the boot class path is not offered, there is no compiler to
// time, the thread bean searches for no deadlocks (null always) and measures CPU time whatever
// its switch says.
import java.lang.management.CompilationMXBean;
import java.lang.management.ManagementFactory;
import java.lang.management.RuntimeMXBean;
import java.lang.management.ThreadMXBean;

public class RuntimeBeanVM {
    public static void main(String[] args) throws InterruptedException {
        RuntimeMXBean runtime = ManagementFactory.getRuntimeMXBean();
        System.out.println("vm: " + runtime.getVmName() + " / " + runtime.getVmVendor() + " / " + runtime.getVmVersion());
        System.out.println("management interface version: " + runtime.getManagementSpecVersion());
        System.out.println("boot class path supported: " + runtime.isBootClassPathSupported()
                + ", input arguments " + runtime.getInputArguments());
        CompilationMXBean compilation = ManagementFactory.getCompilationMXBean();
        System.out.println("compiler: " + compilation.getName() + ", time monitoring "
                + compilation.isCompilationTimeMonitoringSupported());
        ThreadMXBean threads = ManagementFactory.getThreadMXBean();
        final Object held = new Object();
        Thread blocked = new Thread("blocked") {
            public void run() {
                synchronized (held) {
                    System.out.println("entered");
                }
            }
        };
        synchronized (held) {
            blocked.start();
            while (threads.getThreadInfo(blocked.getId()) == null
                    || threads.getThreadInfo(blocked.getId()).getLockOwnerName() == null) {
                Thread.yield();
            }
            System.out.println("deadlocked threads: " + threads.findMonitorDeadlockedThreads());
        }
        blocked.join();
        threads.setThreadCpuTimeEnabled(false);
        System.out.println("cpu time enabled after disabling: " + threads.isThreadCpuTimeEnabled()
                + ", time known " + (threads.getCurrentThreadCpuTime() >= 0));
    }
}
