// ThreadLocal: initialValue once per thread, set and remove, values kept apart per thread.
public class ThreadLocals {
    static final ThreadLocal<StringBuilder> LOG = new ThreadLocal<StringBuilder>() {
        protected StringBuilder initialValue() {
            return new StringBuilder("start");
        }
    };

    public static void main(String[] args) throws Exception {
        LOG.get().append(" main");
        final StringBuilder[] fromThread = new StringBuilder[1];
        Thread t = new Thread(new Runnable() {
            public void run() {
                LOG.get().append(" worker");
                fromThread[0] = LOG.get();
                LOG.set(new StringBuilder("replaced"));
                fromThread[0].append(" / ").append(LOG.get());
            }
        });
        t.start();
        t.join();
        System.out.println(LOG.get() + " | " + fromThread[0]);
        LOG.remove();
        System.out.println(LOG.get());
        ThreadLocal<String> plain = new ThreadLocal<String>();
        System.out.println(plain.get());
        plain.set("set");
        System.out.println(plain.get());

    }
}
