/* A memory pool: id 1 the Java heap, 3 the system heap ("Native"). */
package norq.lang.management;

import java.lang.management.MemoryPoolMXBean;
import java.lang.management.MemoryType;
import java.lang.management.MemoryUsage;

public class MemoryPoolMXBeanImpl implements MemoryPoolMXBean {
    final String name;
    final MemoryType type;
    final int id;
    final MemoryMXBeanImpl memory;

    MemoryPoolMXBeanImpl(String name, MemoryType type, int id, MemoryMXBeanImpl memory) {
        this.name = name;
        this.type = type;
        this.id = id;
        this.memory = memory;
    }

    public String getName() {
        return name;
    }

    public MemoryType getType() {
        return type;
    }

    public MemoryUsage getUsage() {
        return id == 3 ? memory.getNonHeapMemoryUsage() : memory.getHeapMemoryUsage();
    }

    public MemoryUsage getPeakUsage() {
        return getPeakUsageImpl();
    }

    public void resetPeakUsage() {
        resetPeakUsageImpl();
    }

    public boolean isValid() {
        return isValidImpl();
    }

    public String[] getMemoryManagerNames() {
        return memory.managerNamesOf(this);
    }

    private void checkUsageSupported() {
        if (!isUsageThresholdSupported()) {
            throw new UnsupportedOperationException("Usage threshold is not supported");
        }
    }

    private void checkCollectionSupported() {
        if (!isCollectionUsageThresholdSupported()) {
            throw new UnsupportedOperationException("CollectionUsage threshold is not supported");
        }
    }

    public long getUsageThreshold() {
        checkUsageSupported();
        return getUsageThresholdImpl();
    }

    public void setUsageThreshold(long threshold) {
        checkUsageSupported();
        if (threshold < 0) {
            throw new IllegalArgumentException("Invalid threshold: " + threshold);
        }
        setUsageThresholdImpl(threshold);
    }

    public boolean isUsageThresholdExceeded() {
        checkUsageSupported();
        return isUsageThresholdExceededImpl();
    }

    public long getUsageThresholdCount() {
        checkUsageSupported();
        return getUsageThresholdCountImpl();
    }

    public boolean isUsageThresholdSupported() {
        return isUsageThresholdSupportedImpl();
    }

    public long getCollectionUsageThreshold() {
        checkCollectionSupported();
        return getCollectionUsageThresholdImpl();
    }

    public void setCollectionUsageThreshold(long threshold) {
        checkCollectionSupported();
        if (threshold < 0) {
            throw new IllegalArgumentException("Invalid threshold: " + threshold);
        }
        setCollectionUsageThresholdImpl(threshold);
    }

    public boolean isCollectionUsageThresholdExceeded() {
        checkCollectionSupported();
        return isCollectionUsageThresholdExceededImpl();
    }

    public long getCollectionUsageThresholdCount() {
        checkCollectionSupported();
        return getCollectionUsageThresholdCountImpl();
    }

    public MemoryUsage getCollectionUsage() {
        return isCollectionUsageThresholdSupported() ? getCollectionUsageImpl() : null;
    }

    public boolean isCollectionUsageThresholdSupported() {
        return isCollectionUsageThresholdSupportedImpl();
    }

    private native long getCollectionUsageThresholdImpl();

    private native long getCollectionUsageThresholdCountImpl();

    private native MemoryUsage getCollectionUsageImpl();

    private native MemoryUsage getPeakUsageImpl();

    private native long getUsageThresholdImpl();

    private native long getUsageThresholdCountImpl();

    private native boolean isCollectionUsageThresholdExceededImpl();

    private native boolean isCollectionUsageThresholdSupportedImpl();

    private native boolean isUsageThresholdExceededImpl();

    private native boolean isUsageThresholdSupportedImpl();

    private native void resetPeakUsageImpl();

    private native void setCollectionUsageThresholdImpl(long threshold);

    private native void setUsageThresholdImpl(long threshold);

    private native boolean isValidImpl();
}
