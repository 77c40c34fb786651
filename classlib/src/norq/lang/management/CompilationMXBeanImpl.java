/* No compiler runs: the compilation time is always 0. */
package norq.lang.management;

import java.lang.management.CompilationMXBean;

public class CompilationMXBeanImpl implements CompilationMXBean {
    public String getName() {
        return "none";
    }

    public boolean isCompilationTimeMonitoringSupported() {
        return false;
    }

    public native long getTotalCompilationTime();
}
