import java.util.*;

/* PriorityQueue: poll order under natural and given orders, bulk construction, removal through the iterator, errors. */
public class Queues {
    static <E> String drain(PriorityQueue<E> q) {
        StringBuilder b = new StringBuilder();
        for (E e; (e = q.poll()) != null;) {
            b.append(b.length() == 0 ? "" : " ").append(e);
        }
        return "[" + b + "]";
    }

    static void expect(String label, Runnable action) {
        try {
            action.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    static final class Task implements Comparable<Task> {
        final int priority;
        final int seq;
        final String name;

        Task(int priority, int seq, String name) {
            this.priority = priority;
            this.seq = seq;
            this.name = name;
        }

        public int compareTo(Task o) {
            return priority != o.priority ? o.priority - priority : seq - o.seq;
        }

        public String toString() {
            return name + "(" + priority + ")";
        }
    }

    public static void main(String[] args) {
        Random random = new Random(5);
        PriorityQueue<Integer> q = new PriorityQueue<Integer>();
        List<Integer> added = new ArrayList<Integer>();
        for (int i = 0; i < 40; i++) {
            int v = random.nextInt(100);
            q.add(v);
            added.add(v);
        }
        System.out.println("size " + q.size() + " peek " + q.peek() + " contains 17 " + q.contains(17)
                + " min " + Collections.min(added));
        Integer[] sorted = q.toArray(new Integer[0]);
        Arrays.sort(sorted);
        System.out.println("toArray sorted " + Arrays.toString(sorted));
        System.out.println("remove(" + added.get(7) + ") " + q.remove(added.get(7)) + ", remove(1000) " + q.remove(1000));
        // remove the even numbers through the iterator; every odd one must still come out in order
        int seen = 0;
        for (Iterator<Integer> it = q.iterator(); it.hasNext();) {
            seen++;
            if (it.next() % 2 == 0) {
                it.remove();
            }
        }
        System.out.println("iterated " + seen + ", left " + q.size());
        System.out.println("odd in order " + drain(q));

        PriorityQueue<String> byLength = new PriorityQueue<String>(4, new Comparator<String>() {
            public int compare(String a, String b) {
                return a.length() != b.length() ? a.length() - b.length() : a.compareTo(b);
            }
        });
        byLength.addAll(Arrays.asList("pear", "fig", "banana", "kiwi", "apple", "date", "plum", "cherry", "lime"));
        System.out.println("by length " + drain(byLength));

        PriorityQueue<Integer> bulk = new PriorityQueue<Integer>(Arrays.asList(9, 3, 7, 1, 8, 2, 6, 4, 5, 0));
        System.out.println("from a list " + drain(bulk));
        TreeSet<String> set = new TreeSet<String>(Collections.reverseOrder());
        set.addAll(Arrays.asList("b", "d", "a", "c"));
        PriorityQueue<String> fromSet = new PriorityQueue<String>(set);
        System.out.println("from a reverse TreeSet " + drain(fromSet) + " comparator kept " + (new PriorityQueue<String>(set).comparator() != null));

        // a scheduler: highest priority first, equal priorities in arrival order
        PriorityQueue<Task> tasks = new PriorityQueue<Task>();
        String[] names = {"mail", "backup", "index", "render", "alert", "log", "sync", "clean"};
        int[] priorities = {2, 1, 2, 3, 5, 1, 3, 2};
        for (int i = 0; i < names.length; i++) {
            tasks.offer(new Task(priorities[i], i, names[i]));
        }
        System.out.println("tasks " + drain(tasks));

        // the k largest of a stream with a bounded min-heap
        PriorityQueue<Long> top = new PriorityQueue<Long>();
        Random r = new Random(11);
        for (int i = 0; i < 2000; i++) {
            long v = r.nextInt(1000000);
            if (top.size() < 5) {
                top.add(v);
            } else if (v > top.peek()) {
                top.poll();
                top.add(v);
            }
        }
        System.out.println("top five " + drain(top));

        final PriorityQueue<String> empty = new PriorityQueue<String>();
        System.out.println("empty poll " + empty.poll() + " peek " + empty.peek());
        expect("element on empty", new Runnable() { public void run() { empty.element(); } });
        expect("remove on empty", new Runnable() { public void run() { empty.remove(); } });
        expect("offer null", new Runnable() { public void run() { empty.offer(null); } });
        expect("capacity 0", new Runnable() { public void run() { new PriorityQueue<String>(0); } });
        expect("iterator remove twice", new Runnable() {
            public void run() {
                PriorityQueue<String> p = new PriorityQueue<String>(Arrays.asList("x", "y"));
                Iterator<String> it = p.iterator();
                it.next();
                it.remove();
                it.remove();
            }
        });
        expect("add while iterating", new Runnable() {
            public void run() {
                PriorityQueue<String> p = new PriorityQueue<String>(Arrays.asList("x", "y"));
                Iterator<String> it = p.iterator();
                it.next();
                p.add("z");
                it.next();
            }
        });
        PriorityQueue<Integer> cleared = new PriorityQueue<Integer>(Arrays.asList(3, 1, 2));
        cleared.clear();
        cleared.add(4);
        System.out.println("after clear " + drain(cleared));
    }
}
