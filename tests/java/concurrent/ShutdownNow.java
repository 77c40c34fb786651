import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.RejectedExecutionHandler;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.ArrayBlockingQueue;
import java.util.concurrent.atomic.AtomicInteger;

// shutdownNow interrupts workers blocked in their tasks and hands back the queued tasks; the
// four rejection policies of a saturated pool.
public class ShutdownNow {
    public static void main(String[] args) throws Exception {
        final CountDownLatch started = new CountDownLatch(2);
        final CountDownLatch never = new CountDownLatch(1);
        final AtomicInteger interrupted = new AtomicInteger();
        ThreadPoolExecutor pool = new ThreadPoolExecutor(2, 2, 1, TimeUnit.SECONDS, new LinkedBlockingQueue<Runnable>());
        for (int i = 0; i < 5; i++) {
            pool.execute(new Runnable() {
                public void run() {
                    started.countDown();
                    try {
                        never.await();
                    } catch (InterruptedException e) {
                        interrupted.incrementAndGet();
                    }
                }
            });
        }
        started.await();
        List<Runnable> pending = pool.shutdownNow();
        System.out.println("pending " + pending.size() + " shutdown " + pool.isShutdown());
        System.out.println("terminated " + pool.awaitTermination(60, TimeUnit.SECONDS) + " " + pool.isTerminated()
                + " interrupted " + interrupted.get());

        RejectedExecutionHandler[] policies = {
            new ThreadPoolExecutor.AbortPolicy(), new ThreadPoolExecutor.CallerRunsPolicy(),
            new ThreadPoolExecutor.DiscardPolicy(), new ThreadPoolExecutor.DiscardOldestPolicy()
        };
        String[] names = {"AbortPolicy", "CallerRunsPolicy", "DiscardPolicy", "DiscardOldestPolicy"};
        for (int n = 0; n < policies.length; n++) {
            RejectedExecutionHandler policy = policies[n];
            final CountDownLatch gate = new CountDownLatch(1);
            final StringBuffer ran = new StringBuffer();
            ThreadPoolExecutor p = new ThreadPoolExecutor(1, 1, 0, TimeUnit.SECONDS,
                    new ArrayBlockingQueue<Runnable>(1), policy);
            for (int i = 0; i < 3; i++) {
                final int k = i;
                try {
                    p.execute(new Runnable() {
                        public void run() {
                            try {
                                if (k == 0) {
                                    gate.await();
                                }
                            } catch (InterruptedException e) {
                                return;
                            }
                            synchronized (ran) {
                                ran.append(k).append(Thread.currentThread().getName().equals("main") ? "(main)" : "");
                            }
                        }
                    });
                } catch (java.util.concurrent.RejectedExecutionException e) {
                    ran.append("rejected").append(k);
                }
            }
            gate.countDown();
            p.shutdown();
            p.awaitTermination(60, TimeUnit.SECONDS);
            System.out.println(names[n] + ": ran " + ran + " completed " + p.getCompletedTaskCount());
        }
    }
}
