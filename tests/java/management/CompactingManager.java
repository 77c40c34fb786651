// expected: vm
// With heap compaction on, the full collector is named "FullCompacting".
import java.lang.management.GarbageCollectorMXBean;
import java.lang.management.ManagementFactory;

public class CompactingManager {
    public static void main(String[] args) {
        for (GarbageCollectorMXBean collector : ManagementFactory.getGarbageCollectorMXBeans()) {
            System.out.println(collector.getName());
        }
    }
}
