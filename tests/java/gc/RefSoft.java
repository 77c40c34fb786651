import java.lang.ref.SoftReference;
import java.util.ArrayList;
import java.util.List;

// A SoftReference survives collections while memory is plentiful and is cleared before the
// heap runs out: after an OutOfMemoryError its referent is gone.
public class RefSoft {
    static void collect() {
        System.gc();
        Runtime.getRuntime().runFinalization();
    }

    static SoftReference<byte[]> softly() {
        byte[] data = new byte[2000];
        data[1999] = 7;
        return new SoftReference<byte[]>(data);
    }

    public static void main(String[] args) {
        SoftReference<byte[]> soft = softly();
        collect();
        collect();
        byte[] data = soft.get();
        System.out.println("kept while memory is plentiful: " + (data != null && data[1999] == 7));
        data = null;
        List<int[]> hog = new ArrayList<int[]>();
        boolean ran = false;
        try {
            while (true) {
                hog.add(new int[1000]);
            }
        } catch (OutOfMemoryError expected) {
            ran = true;
        }
        int held = hog.size();
        hog = null;
        System.out.println("ran out: " + ran + " after " + (held > 100 ? "many" : "few") + " blocks");
        System.out.println("cleared before the error: " + (soft.get() == null));
    }
}
