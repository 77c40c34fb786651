/* A collector of the Java heap: "Quick" (id 1) and "Full" or "FullCompacting" (id 2). */
package norq.lang.management;

import java.lang.management.GarbageCollectorMXBean;

public class GarbageCollectorMXBeanImpl extends MemoryManagerMXBeanImpl implements GarbageCollectorMXBean {
    public GarbageCollectorMXBeanImpl(String name, int id, MemoryMXBeanImpl memory) {
        super(name, id, memory);
    }

    public long getCollectionCount() {
        return getCollectionCountImpl();
    }

    public long getCollectionTime() {
        return getCollectionTimeImpl();
    }

    private native long getCollectionCountImpl();

    private native long getCollectionTimeImpl();
}
