/*
 * A class loader's assertion settings: a default, package defaults (which cover their
 * subpackages) and class settings by top-level class name. The unnamed package is "".
 */
package java.lang;

import java.util.HashMap;

final class AssertionStatus {
    private boolean defaultStatus;
    private final HashMap<String, Boolean> packages = new HashMap<String, Boolean>();
    private final HashMap<String, Boolean> classes = new HashMap<String, Boolean>();

    synchronized void setDefault(boolean enabled) {
        defaultStatus = enabled;
    }

    synchronized void setPackage(String packageName, boolean enabled) {
        packages.put(packageName == null ? "" : packageName, Boolean.valueOf(enabled));
    }

    synchronized void setClass(String className, boolean enabled) {
        classes.put(className, Boolean.valueOf(enabled));
    }

    synchronized void clear() {
        defaultStatus = false;
        packages.clear();
        classes.clear();
    }

    /** The class's own setting, else that of the nearest enclosing package, else the default. */
    synchronized boolean desired(String className) {
        Boolean status = classes.get(className);
        if (status != null) {
            return status.booleanValue();
        }
        int dot = className.lastIndexOf('.');
        if (dot < 0) {
            status = packages.get("");
            return status != null ? status.booleanValue() : defaultStatus;
        }
        String name = className.substring(0, dot);
        while (true) {
            status = packages.get(name);
            if (status != null) {
                return status.booleanValue();
            }
            dot = name.lastIndexOf('.');
            if (dot < 0) {
                return defaultStatus;
            }
            name = name.substring(0, dot);
        }
    }
}
