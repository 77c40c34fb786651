// expected: vm
// norq.lang.VMSupport: the native-allocation and monitor figures and resource URLs.
import java.io.InputStream;
import java.net.URL;
import norq.lang.VMSupport;

public class VMSupportFigures {
    static class Loaded {
        int a;
        long b;

        int sum(int x) {
            return a + x;
        }
    }

    public static void main(String[] args) throws Exception {
        long inUse = VMSupport.getVMStatus("malloc_heap");
        long peak = VMSupport.getVMStatus("malloc_watermark_max");
        System.out.println("in use > 0 " + (inUse > 0) + ", peak >= in use " + (peak >= inUse)
                + ", same as totalMallocAvailable " + (VMSupport.totalMallocAvailable() > 0));
        System.out.println("other key " + VMSupport.getVMStatus("malloc") + ", null " + VMSupport.getVMStatus(null));
        // A class's metadata are native blocks.
        new Loaded().sum(1);
        System.out.println("a loaded class adds to in use " + (VMSupport.getVMStatus("malloc_heap") > inUse));
        long when = VMSupport.getVMStatus("malloc_watermark_timestamp");
        System.out.println("peak time ms > 0 " + (when > 0));
        // Reading the time starts a new peak, measured from then on.
        long again = VMSupport.getVMStatus("malloc_watermark_timestamp");
        System.out.println("new peak time 0 or later " + (again == 0 || again >= when));

        final Object lock = new Object();
        synchronized (lock) {
            lock.wait(1);
        }
        int active = VMSupport.getSyncObjectsActive();
        System.out.println("monitors: count >= active " + (VMSupport.getSyncObjectsCount() >= active)
                + ", peak >= 1 " + (VMSupport.getSyncObjectsPeak() >= 1) + ", peak time > 0 "
                + (VMSupport.getSyncObjectsPeakTimestamp() > 0));

        byte[] bytes = {104, 105};
        URL own = VMSupport.createResURL("VMSupportFigures.class", bytes);
        System.out.println("class-path file: " + own.getProtocol() + " "
                + own.getFile().endsWith("/VMSupportFigures.class") + " " + read(own));
        URL named = VMSupport.createResURL("no/such.txt", bytes);
        System.out.println("by name: " + named + " " + read(named));
        VMSupport.methodProfilerStop();
        System.out.println("done");
    }

    static String read(URL url) throws Exception {
        InputStream in = url.openStream();
        StringBuilder text = new StringBuilder();
        for (int c = in.read(); c >= 0; c = in.read()) {
            text.append((char) c);
        }
        return text.toString();
    }
}
