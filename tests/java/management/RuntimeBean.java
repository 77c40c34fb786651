// The runtime and class-loading beans against what the VM states elsewhere: the runtime bean's
// texts are the system properties of the same names, its property map holds a -D property, and
// uptime grows; the class-loading counts grow with a class loaded (RuntimeBeanVM has the answers
// that are this VM's own).
import java.lang.management.ClassLoadingMXBean;
import java.lang.management.ManagementFactory;
import java.lang.management.RuntimeMXBean;

public class RuntimeBean {
    static class LoadedLater {
        static int value = 7;
    }

    static boolean same(String a, String b) {
        return a == null ? b == null : a.equals(b);
    }

    public static void main(String[] args) throws Exception {
        RuntimeMXBean runtime = ManagementFactory.getRuntimeMXBean();
        String[][] pairs = {
            {"class path", runtime.getClassPath(), "java.class.path"},
            {"library path", runtime.getLibraryPath(), "java.library.path"},
            {"vm name", runtime.getVmName(), "java.vm.name"},
            {"vm vendor", runtime.getVmVendor(), "java.vm.vendor"},
            {"vm version", runtime.getVmVersion(), "java.vm.version"},
            {"vm standard name", runtime.getSpecName(), "java.vm.specification.name"},
            {"vm standard vendor", runtime.getSpecVendor(), "java.vm.specification.vendor"},
            {"vm standard version", runtime.getSpecVersion(), "java.vm.specification.version"},
        };
        for (String[] pair : pairs) {
            System.out.println(pair[0] + " is the property: " + same(pair[1], System.getProperty(pair[2])));
        }
        System.out.println("named: " + (runtime.getName() != null && runtime.getName().length() > 0));
        System.out.println("property map: " + runtime.getSystemProperties().get("quirn.bean.test")
                + ", class path " + same(runtime.getSystemProperties().get("java.class.path"),
                        System.getProperty("java.class.path")));
        long start = runtime.getStartTime();
        long firstUptime = runtime.getUptime();
        Thread.sleep(50);
        System.out.println("started in the past: " + (start > 0 && start <= System.currentTimeMillis())
                + ", uptime grows: " + (runtime.getUptime() > firstUptime) + ", not negative: " + (firstUptime >= 0));

        ClassLoadingMXBean classes = ManagementFactory.getClassLoadingMXBean();
        int loaded = classes.getLoadedClassCount();
        long total = classes.getTotalLoadedClassCount();
        System.out.println("total at least loaded: " + (total >= loaded) + ", unloaded not negative: "
                + (classes.getUnloadedClassCount() >= 0));
        System.out.println("value " + LoadedLater.value);
        System.out.println("loading one more: loaded grew " + (classes.getLoadedClassCount() > loaded)
                + ", total grew " + (classes.getTotalLoadedClassCount() > total));
        System.out.println("verbose: " + classes.isVerbose());
        classes.setVerbose(true);
        boolean on = classes.isVerbose();
        classes.setVerbose(false);
        System.out.println("set on: " + on + ", set off: " + classes.isVerbose());
    }
}
