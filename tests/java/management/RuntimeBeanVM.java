// expected: vm
// The names and versions the runtime and compilation beans give for this VM, and its answers on
// the boot class path and compilation times (it runs the interpreter only).
import java.lang.management.CompilationMXBean;
import java.lang.management.ManagementFactory;
import java.lang.management.RuntimeMXBean;

public class RuntimeBeanVM {
    public static void main(String[] args) {
        RuntimeMXBean runtime = ManagementFactory.getRuntimeMXBean();
        System.out.println("vm: " + runtime.getVmName() + " / " + runtime.getVmVendor() + " / " + runtime.getVmVersion());
        System.out.println("spec: " + runtime.getSpecName() + " / " + runtime.getSpecVendor() + " / " + runtime.getSpecVersion());
        System.out.println("management spec: " + runtime.getManagementSpecVersion());
        System.out.println("boot class path supported: " + runtime.isBootClassPathSupported());
        CompilationMXBean compilation = ManagementFactory.getCompilationMXBean();
        System.out.println("compiler: " + compilation.getName() + ", time monitoring "
                + compilation.isCompilationTimeMonitoringSupported());
    }
}
