// Thread ids: fixed when the Thread is made, positive and unique, the same before start,
// right after start, inside run and after join; the thread bean finds a started thread by
// that id at once, lists it among all ids, and never hands out an id it refuses.
import java.lang.management.ManagementFactory;
import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;
import java.util.HashSet;
import java.util.concurrent.CountDownLatch;

public class ThreadIds {
    static final int THREADS = 300;

    public static void main(String[] args) throws Exception {
        ThreadMXBean bean = ManagementFactory.getThreadMXBean();
        final CountDownLatch release = new CountDownLatch(1);
        final long[] inside = new long[THREADS];
        Thread[] threads = new Thread[THREADS];
        long[] made = new long[THREADS];
        HashSet<Long> distinct = new HashSet<Long>();
        int positive = 0;
        int sameBeforeStart = 0;
        for (int i = 0; i < THREADS; i++) {
            final int index = i;
            threads[i] = new Thread("ids-" + i) {
                public void run() {
                    inside[index] = Thread.currentThread().getId();
                    try {
                        release.await();
                    } catch (InterruptedException e) {
                        throw new RuntimeException(e);
                    }
                }
            };
            made[i] = threads[i].getId();
            positive += made[i] > 0 ? 1 : 0;
            distinct.add(Long.valueOf(made[i]));
            sameBeforeStart += threads[i].getId() == made[i] ? 1 : 0;
        }
        long mainId = Thread.currentThread().getId();
        System.out.println("before start: positive " + positive + ", distinct " + distinct.size()
                + ", read twice alike " + sameBeforeStart + ", main's id among them " + distinct.contains(Long.valueOf(mainId))
                + ", main's id positive " + (mainId > 0));

        int sameAfterStart = 0;
        int found = 0;
        int matching = 0;
        String failure = null;
        for (int i = 0; i < THREADS; i++) {
            threads[i].start();
            long id = threads[i].getId();
            sameAfterStart += id == made[i] ? 1 : 0;
            try {
                ThreadInfo info = bean.getThreadInfo(id);
                if (info != null) {
                    found++;
                    matching += info.getThreadId() == made[i] && info.getThreadName().equals("ids-" + i) ? 1 : 0;
                }
            } catch (IllegalArgumentException e) {
                failure = e.toString();
            }
        }
        System.out.println("right after start: same id " + sameAfterStart + ", thread info found " + found
                + ", naming the thread " + matching + ", refused " + failure);

        HashSet<Long> listed = new HashSet<Long>();
        int refused = 0;
        for (long id : bean.getAllThreadIds()) {
            listed.add(Long.valueOf(id));
            try {
                bean.getThreadInfo(id);
            } catch (IllegalArgumentException e) {
                refused++;
            }
        }
        int live = 0;
        for (int i = 0; i < THREADS; i++) {
            live += listed.contains(Long.valueOf(made[i])) ? 1 : 0;
        }
        System.out.println("all thread ids: the waiting threads " + live + ", main " + listed.contains(Long.valueOf(mainId))
                + ", ids refused by getThreadInfo " + refused);

        release.countDown();
        int sameInside = 0;
        int sameAfterJoin = 0;
        int goneAfterJoin = 0;
        for (int i = 0; i < THREADS; i++) {
            threads[i].join();
            sameInside += inside[i] == made[i] ? 1 : 0;
            sameAfterJoin += threads[i].getId() == made[i] ? 1 : 0;
            goneAfterJoin += bean.getThreadInfo(made[i]) == null ? 1 : 0;
        }
        System.out.println("inside run: same id " + sameInside + "; after join: same id " + sameAfterJoin
                + ", no thread info " + goneAfterJoin);

        Thread later = new Thread("later");
        System.out.println("a thread made later: positive " + (later.getId() > 0) + ", new "
                + !distinct.contains(Long.valueOf(later.getId())) + ", main's id unchanged "
                + (Thread.currentThread().getId() == mainId));
    }
}
