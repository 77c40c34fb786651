// Eight threads load one library at once: it is loaded once and its JNI_OnLoad runs once.
// args[0]: the directory of the test libraries.
public class JniConcurrent {
    static native int onLoadCalls();

    public static void main(String[] args) throws Exception {
        final String path = args[0] + "/libjniconcurrent.so";
        Thread[] threads = new Thread[8];
        final int[] loaded = new int[1];
        for (int i = 0; i < threads.length; i++) {
            threads[i] = new Thread() {
                public void run() {
                    System.load(path);
                    synchronized (loaded) {
                        loaded[0]++;
                    }
                }
            };
        }
        for (int i = 0; i < threads.length; i++) {
            threads[i].start();
        }
        for (int i = 0; i < threads.length; i++) {
            threads[i].join();
        }
        System.out.println("loads: " + loaded[0] + ", JNI_OnLoad calls: " + onLoadCalls());
    }
}
