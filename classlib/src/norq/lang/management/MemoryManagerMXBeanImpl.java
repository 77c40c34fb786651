/* A memory manager: its id is 1 or 2 for the Java heap's collectors, 3 for the system heap. */
package norq.lang.management;

import java.lang.management.MemoryManagerMXBean;

public class MemoryManagerMXBeanImpl implements MemoryManagerMXBean {
    final String name;
    final int id;
    final MemoryMXBeanImpl memory;

    public MemoryManagerMXBeanImpl(String name, int id, MemoryMXBeanImpl memory) {
        this.name = name;
        this.id = id;
        this.memory = memory;
    }

    public String getName() {
        return name;
    }

    public boolean isValid() {
        return isValidImpl();
    }

    public String[] getMemoryPoolNames() {
        return memory.poolNamesOf(this);
    }

    private native boolean isValidImpl();
}
