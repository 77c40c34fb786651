// gcstress: local
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.TimeUnit;

// A pool of 4 threads runs 10,000 tasks; their futures give every result, and a failing
// task's exception comes back wrapped.
public class ThreadPool {
    public static void main(String[] args) throws Exception {
        ExecutorService pool = Executors.newFixedThreadPool(4);
        List<Future<Long>> futures = new ArrayList<Future<Long>>();
        for (int i = 0; i < 10000; i++) {
            final long n = i;
            futures.add(pool.submit(new Callable<Long>() {
                public Long call() {
                    return n * n;
                }
            }));
        }
        long sum = 0;
        for (Future<Long> f : futures) {
            sum += f.get();
        }
        System.out.println("sum of squares " + sum);
        Future<Object> failing = pool.submit(new Callable<Object>() {
            public Object call() throws Exception {
                throw new java.io.IOException("no disk");
            }
        });
        try {
            failing.get();
        } catch (ExecutionException e) {
            System.out.println("failed: " + e.getCause());
        }
        List<Callable<String>> all = new ArrayList<Callable<String>>();
        for (int i = 0; i < 5; i++) {
            final int k = i;
            all.add(new Callable<String>() {
                public String call() {
                    return "task" + k;
                }
            });
        }
        for (Future<String> f : pool.invokeAll(all)) {
            System.out.println(f.isDone() + " " + f.get());
        }
        System.out.println("any " + pool.invokeAny(all.subList(2, 3)));
        pool.shutdown();
        System.out.println("terminated " + pool.awaitTermination(60, TimeUnit.SECONDS) + " " + pool.isShutdown());
        try {
            pool.execute(new Runnable() {
                public void run() {
                }
            });
        } catch (java.util.concurrent.RejectedExecutionException e) {
            System.out.println("rejected after shutdown");
        }
    }
}
