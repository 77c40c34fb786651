package norq.lang.management;

import java.lang.management.RuntimeMXBean;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Properties;

public class RuntimeMXBeanImpl implements RuntimeMXBean {
    private static String property(String name) {
        return System.getProperty(name, "");
    }

    public String getName() {
        return property("norq.pid") + "@localhost";
    }

    public String getVmName() {
        return property("java.vm.name");
    }

    public String getVmVendor() {
        return property("java.vm.vendor");
    }

    public String getVmVersion() {
        return property("java.vm.version");
    }

    public String getSpecName() {
        return System.getProperty("java.vm.specification.name");
    }

    public String getSpecVendor() {
        return System.getProperty("java.vm.specification.vendor");
    }

    public String getSpecVersion() {
        return System.getProperty("java.vm.specification.version");
    }

    public String getManagementSpecVersion() {
        return "1.0";
    }

    public String getClassPath() {
        return property("java.class.path");
    }

    public String getLibraryPath() {
        return property("java.library.path");
    }

    public boolean isBootClassPathSupported() {
        return false;
    }

    public String getBootClassPath() {
        throw new UnsupportedOperationException("boot class path mechanism is not supported");
    }

    public List<String> getInputArguments() {
        return new ArrayList<String>();
    }

    public long getUptime() {
        return getUptimeImpl();
    }

    public long getStartTime() {
        return getStartTimeImpl();
    }

    public Map<String, String> getSystemProperties() {
        Map<String, String> map = new HashMap<String, String>();
        Properties properties = System.getProperties();
        for (Enumeration<?> names = properties.propertyNames(); names.hasMoreElements();) {
            String name = (String) names.nextElement();
            map.put(name, properties.getProperty(name));
        }
        return map;
    }

    private native long getStartTimeImpl();

    private native long getUptimeImpl();
}
