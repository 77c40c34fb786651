/* The platform's management beans, made on first use. */
package java.lang.management;

import java.util.ArrayList;
import java.util.List;

import norq.lang.management.ClassLoadingMXBeanImpl;
import norq.lang.management.CompilationMXBeanImpl;
import norq.lang.management.MemoryMXBeanImpl;
import norq.lang.management.RuntimeMXBeanImpl;
import norq.lang.management.ThreadMXBeanImpl;

public class ManagementFactory {
    public static final String CLASS_LOADING_MXBEAN_NAME = "java.lang:type=ClassLoading";
    public static final String COMPILATION_MXBEAN_NAME = "java.lang:type=Compilation";
    public static final String MEMORY_MXBEAN_NAME = "java.lang:type=Memory";
    public static final String OPERATING_SYSTEM_MXBEAN_NAME = "java.lang:type=OperatingSystem";
    public static final String RUNTIME_MXBEAN_NAME = "java.lang:type=Runtime";
    public static final String THREAD_MXBEAN_NAME = "java.lang:type=Threading";
    public static final String GARBAGE_COLLECTOR_MXBEAN_DOMAIN_TYPE = "java.lang:type=GarbageCollector";
    public static final String MEMORY_MANAGER_MXBEAN_DOMAIN_TYPE = "java.lang:type=MemoryManager";
    public static final String MEMORY_POOL_MXBEAN_DOMAIN_TYPE = "java.lang:type=MemoryPool";

    private static MemoryMXBeanImpl memory;
    private static ThreadMXBeanImpl threads;
    private static RuntimeMXBeanImpl runtime;
    private static ClassLoadingMXBeanImpl classLoading;
    private static CompilationMXBeanImpl compilation;

    private ManagementFactory() {
    }

    public static synchronized MemoryMXBean getMemoryMXBean() {
        if (memory == null) {
            memory = new MemoryMXBeanImpl();
        }
        return memory;
    }

    public static synchronized ThreadMXBean getThreadMXBean() {
        if (threads == null) {
            threads = new ThreadMXBeanImpl();
        }
        return threads;
    }

    public static synchronized RuntimeMXBean getRuntimeMXBean() {
        if (runtime == null) {
            runtime = new RuntimeMXBeanImpl();
        }
        return runtime;
    }

    public static synchronized ClassLoadingMXBean getClassLoadingMXBean() {
        if (classLoading == null) {
            classLoading = new ClassLoadingMXBeanImpl();
        }
        return classLoading;
    }

    public static synchronized CompilationMXBean getCompilationMXBean() {
        if (compilation == null) {
            compilation = new CompilationMXBeanImpl();
        }
        return compilation;
    }

    public static List<MemoryPoolMXBean> getMemoryPoolMXBeans() {
        return ((MemoryMXBeanImpl) getMemoryMXBean()).getMemoryPools();
    }

    public static List<MemoryManagerMXBean> getMemoryManagerMXBeans() {
        return ((MemoryMXBeanImpl) getMemoryMXBean()).getMemoryManagers();
    }

    public static List<GarbageCollectorMXBean> getGarbageCollectorMXBeans() {
        List<GarbageCollectorMXBean> list = new ArrayList<GarbageCollectorMXBean>();
        for (MemoryManagerMXBean manager : getMemoryManagerMXBeans()) {
            if (manager instanceof GarbageCollectorMXBean) {
                list.add((GarbageCollectorMXBean) manager);
            }
        }
        return list;
    }
}
