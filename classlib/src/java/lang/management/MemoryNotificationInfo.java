package java.lang.management;

import javax.management.openmbean.CompositeData;

public class MemoryNotificationInfo {
    public static final String MEMORY_THRESHOLD_EXCEEDED = "java.management.memory.threshold.exceeded";
    public static final String MEMORY_COLLECTION_THRESHOLD_EXCEEDED =
            "java.management.memory.collection.threshold.exceeded";

    private final String poolName;
    private final MemoryUsage usage;
    private final long count;

    public MemoryNotificationInfo(String poolName, MemoryUsage usage, long count) {
        if (poolName == null || usage == null) {
            throw new NullPointerException();
        }
        this.poolName = poolName;
        this.usage = usage;
        this.count = count;
    }

    public String getPoolName() {
        return poolName;
    }

    public MemoryUsage getUsage() {
        return usage;
    }

    public long getCount() {
        return count;
    }

    /** The info of the user data of a memory notification. */
    public static MemoryNotificationInfo from(CompositeData cd) {
        if (cd == null) {
            return null;
        }
        Object usage = cd.get("usage");
        return new MemoryNotificationInfo((String) cd.get("poolName"),
                usage instanceof MemoryUsage ? (MemoryUsage) usage : MemoryUsage.from((CompositeData) usage),
                ((Long) cd.get("count")).longValue());
    }
}
