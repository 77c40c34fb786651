// expected: vm
// VMSupport.clearSoftReferences makes the next collection clear soft references that plentiful
// memory would keep; setSoftReferenceThreshold clears them once an allocation finds free memory
// below the threshold.
import java.lang.ref.SoftReference;
import norq.lang.VMSupport;

public class SoftRowsVM {
    static SoftReference<byte[]> softly() {
        return new SoftReference<byte[]>(new byte[2000]);
    }

    // A full collection: only a full one lets soft referents in the old generation go.
    static void collect() {
        VMSupport.garbageCollect(4);
    }

    public static void main(String[] args) {
        SoftReference<byte[]> first = softly();
        collect();
        System.out.println("kept by a plain collection: " + (first.get() != null));
        VMSupport.clearSoftReferences();
        collect();
        System.out.println("cleared after clearSoftReferences: " + (first.get() == null));

        SoftReference<byte[]> second = softly();
        collect();
        System.out.println("kept again: " + (second.get() != null));
        VMSupport.setSoftReferenceThreshold(Integer.MAX_VALUE);
        // Sixteen mebibytes of garbage in an eight-mebibyte heap: allocations find the heap full.
        for (int i = 0; i < 1024; i++) {
            byte[] garbage = new byte[16 * 1024];
            garbage[0] = 1;
        }
        collect();
        System.out.println("cleared below the threshold: " + (second.get() == null));
    }
}
