import java.util.concurrent.BrokenBarrierException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.concurrent.atomic.AtomicInteger;

// A CyclicBarrier of 16 parties over 100 generations with a barrier action; a timed-out wait
// breaks the barrier for every waiter; reset makes it usable again.
public class Barriers {
    public static void main(String[] args) throws Exception {
        final int parties = 16;
        final int generations = 100;
        final AtomicInteger actions = new AtomicInteger();
        final int[] arrivals = new int[generations];
        final int[] bad = new int[1];
        final CyclicBarrier barrier = new CyclicBarrier(parties, new Runnable() {
            public void run() {
                int g = actions.getAndIncrement();
                synchronized (arrivals) {
                    if (arrivals[g] != parties) {
                        bad[0]++;
                    }
                }
            }
        });
        Thread[] threads = new Thread[parties];
        final AtomicInteger leaders = new AtomicInteger();
        for (int i = 0; i < parties; i++) {
            threads[i] = new Thread() {
                public void run() {
                    try {
                        for (int g = 0; g < generations; g++) {
                            synchronized (arrivals) {
                                arrivals[g]++;
                            }
                            if (barrier.await() == 0) {
                                leaders.incrementAndGet();
                            }
                        }
                    } catch (Exception e) {
                        System.out.println("unexpected " + e);
                    }
                }
            };
            threads[i].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("actions " + actions.get() + " last arrivals " + leaders.get() + " short generations " + bad[0]
                + " broken " + barrier.isBroken() + " waiting " + barrier.getNumberWaiting());

        final CyclicBarrier three = new CyclicBarrier(3);
        final CountDownLatch done = new CountDownLatch(1);
        final String[] otherResult = new String[1];
        Thread other = new Thread() {
            public void run() {
                try {
                    three.await();
                } catch (BrokenBarrierException e) {
                    otherResult[0] = "BrokenBarrierException";
                } catch (InterruptedException e) {
                    otherResult[0] = "interrupted";
                }
                done.countDown();
            }
        };
        other.start();
        while (three.getNumberWaiting() != 1) {
            Thread.yield();
        }
        try {
            three.await(10, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("timed out; broken " + three.isBroken());
        }
        System.out.println("other waiter " + done.await(60, TimeUnit.SECONDS) + " " + otherResult[0]);
        try {
            three.await();
        } catch (BrokenBarrierException e) {
            System.out.println("still broken");
        }
        three.reset();
        System.out.println("after reset broken " + three.isBroken() + " parties " + three.getParties());
        try {
            new CyclicBarrier(0);
        } catch (IllegalArgumentException e) {
            System.out.println("zero parties rejected");
        }
    }
}
