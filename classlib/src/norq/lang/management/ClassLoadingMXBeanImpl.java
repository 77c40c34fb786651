package norq.lang.management;

import java.lang.management.ClassLoadingMXBean;

public class ClassLoadingMXBeanImpl implements ClassLoadingMXBean {
    public long getTotalLoadedClassCount() {
        return getTotalLoadedClassCountImpl();
    }

    public int getLoadedClassCount() {
        return getLoadedClassCountImpl();
    }

    public long getUnloadedClassCount() {
        return getUnloadedClassCountImpl();
    }

    public boolean isVerbose() {
        return isVerboseImpl();
    }

    public void setVerbose(boolean value) {
        setVerboseImpl(value);
    }

    private native int getLoadedClassCountImpl();

    private native long getTotalLoadedClassCountImpl();

    private native long getUnloadedClassCountImpl();

    private native boolean isVerboseImpl();

    private native void setVerboseImpl(boolean value);
}
