// A default uncaught-exception handler also takes what escapes main; the status is still 1.
public class MainHandler {
    public static void main(String[] args) {
        Thread.setDefaultUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                System.out.println("handler got " + e + " in " + t.getName());
            }
        });
        System.out.println("start");
        throw new IllegalStateException("from main");
    }
}
