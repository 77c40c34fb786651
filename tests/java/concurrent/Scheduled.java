import java.util.concurrent.CountDownLatch;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

// A scheduled executor runs a fixed-rate task until cancelled, a delayed callable, and a
// fixed-delay task whose exception stops its repetitions.
public class Scheduled {
    public static void main(String[] args) throws Exception {
        ScheduledExecutorService s = Executors.newScheduledThreadPool(2);
        final AtomicInteger runs = new AtomicInteger();
        final CountDownLatch five = new CountDownLatch(5);
        ScheduledFuture<?> rate = s.scheduleAtFixedRate(new Runnable() {
            public void run() {
                runs.incrementAndGet();
                five.countDown();
            }
        }, 0, 5, TimeUnit.MILLISECONDS);
        System.out.println("five runs " + five.await(120, TimeUnit.SECONDS));
        System.out.println("cancelled " + rate.cancel(false) + " " + rate.isCancelled() + " " + rate.isDone());
        ScheduledFuture<String> later = s.schedule(new java.util.concurrent.Callable<String>() {
            public String call() {
                return "called";
            }
        }, 20, TimeUnit.MILLISECONDS);
        System.out.println(later.get() + " " + later.isDone());
        final AtomicInteger failing = new AtomicInteger();
        ScheduledFuture<?> delay = s.scheduleWithFixedDelay(new Runnable() {
            public void run() {
                if (failing.incrementAndGet() == 3) {
                    throw new IllegalStateException("third");
                }
            }
        }, 1, 1, TimeUnit.MILLISECONDS);
        try {
            delay.get(120, TimeUnit.SECONDS);
        } catch (java.util.concurrent.ExecutionException e) {
            System.out.println("stopped after " + failing.get() + ": " + e.getCause());
        }
        s.shutdown();
        System.out.println("terminated " + s.awaitTermination(60, TimeUnit.SECONDS) + " runs>=5 " + (runs.get() >= 5));
    }
}
