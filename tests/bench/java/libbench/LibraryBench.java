package libbench;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.HashMap;
import java.util.Iterator;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;
import java.util.PriorityQueue;
import java.util.Random;
import java.util.TreeMap;

// The class library benchmark: collections, sorting, string building, number and date formatting,
// a concurrent map and a blocking queue under four threads, in standard Java only, for running
// the same work on any VM (tools/bench_library.sh):
//   java libbench.LibraryBench [kernel|all] [scale]
// Prints one line per kernel: its name, milliseconds and a checksum of what it computed.
public class LibraryBench {
    static final String[] NAMES = {"hashMap", "treeMap", "lists", "sorting", "queues", "strings", "formatting", "dates", "decimals", "concurrentMap", "blockingQueue"};

    // HashMap: n random Integer keys put, each looked up twice, half removed, the rest summed.
    static long hashMap(int n) {
        Random random = new Random(1);
        HashMap<Integer, Integer> map = new HashMap<Integer, Integer>();
        int[] keys = new int[n];
        for (int i = 0; i < n; i++) {
            keys[i] = random.nextInt(n * 4);
            map.put(keys[i], i);
        }
        long sum = map.size();
        for (int round = 0; round < 2; round++) {
            for (int i = 0; i < n; i++) {
                Integer v = map.get(keys[i] + round);
                if (v != null) {
                    sum += v;
                }
            }
        }
        for (int i = 0; i < n; i += 2) {
            map.remove(keys[i]);
        }
        for (Map.Entry<Integer, Integer> e : map.entrySet()) {
            sum += e.getKey() ^ e.getValue();
        }
        return sum;
    }

    // TreeMap of String keys: n puts in shuffled order, navigation, an ordered walk, removals.
    static long treeMap(int n) {
        List<String> keys = new ArrayList<String>(n);
        for (int i = 0; i < n; i++) {
            keys.add("key" + i);
        }
        Collections.shuffle(keys, new Random(2));
        TreeMap<String, Integer> map = new TreeMap<String, Integer>();
        for (int i = 0; i < n; i++) {
            map.put(keys.get(i), i);
        }
        long sum = 0;
        for (int i = 0; i < n; i += 3) {
            String k = map.ceilingKey("key" + i + "5");
            if (k != null) {
                sum += k.length();
            }
            sum += map.get(keys.get(i));
        }
        int position = 0;
        for (Map.Entry<String, Integer> e : map.entrySet()) {
            sum += (long) e.getValue() * (position++ & 7);
        }
        for (Iterator<String> it = map.keySet().iterator(); it.hasNext();) {
            if (it.next().hashCode() % 3 == 0) {
                it.remove();
            }
        }
        return sum + map.size() + map.headMap("key5").size();
    }

    // ArrayList and LinkedList: appends, inserts, indexed reads, removals, binary search.
    static long lists(int n) {
        Random random = new Random(3);
        ArrayList<Integer> array = new ArrayList<Integer>();
        LinkedList<Integer> linked = new LinkedList<Integer>();
        for (int i = 0; i < n; i++) {
            int v = random.nextInt(1000000);
            array.add(v);
            linked.addLast(v);
            if ((i & 1023) == 0) {
                array.add(array.size() / 2, v);
                linked.addFirst(v);
            }
        }
        long sum = 0;
        for (int i = 0; i < array.size(); i += 7) {
            sum += array.get(i);
        }
        for (Integer v : linked) {
            sum += v & 15;
        }
        while (linked.size() > n / 2) {
            sum += linked.removeFirst() & 3;
        }
        Collections.sort(array);
        for (int i = 0; i < n; i += 5) {
            int found = Collections.binarySearch(array, i * 3);
            sum += found >= 0 ? 1 : 2;
        }
        array.subList(0, n / 4).clear();
        return sum + array.size() + array.get(0);
    }

    // Sorting: objects by a two-key comparator, Strings, and a primitive array.
    static long sorting(int n) {
        Random random = new Random(4);
        List<String> words = new ArrayList<String>(n);
        int[] numbers = new int[n];
        for (int i = 0; i < n; i++) {
            words.add(Integer.toString(random.nextInt(), 36));
            numbers[i] = random.nextInt();
        }
        List<String> byLength = new ArrayList<String>(words);
        Collections.sort(byLength, new Comparator<String>() {
            public int compare(String a, String b) {
                return a.length() != b.length() ? a.length() - b.length() : a.compareTo(b);
            }
        });
        Collections.sort(words);
        Arrays.sort(numbers);
        String[] array = words.toArray(new String[0]);
        Collections.reverse(Arrays.asList(array));
        Arrays.sort(array, Collections.reverseOrder());
        return byLength.get(n / 2).hashCode() + words.get(n / 3).hashCode() + numbers[n / 2] + array[0].hashCode();
    }

    // PriorityQueue and ArrayDeque: a heap of n entries drained in order, a deque as a ring.
    static long queues(int n) {
        Random random = new Random(5);
        PriorityQueue<Long> heap = new PriorityQueue<Long>();
        for (int i = 0; i < n; i++) {
            heap.add((long) random.nextInt(1 << 20));
        }
        long sum = 0;
        long last = -1;
        while (!heap.isEmpty()) {
            long v = heap.poll();
            if (v < last) {
                throw new IllegalStateException("heap order");
            }
            last = v;
            sum += v & 255;
        }
        ArrayDeque<Integer> ring = new ArrayDeque<Integer>();
        for (int i = 0; i < n; i++) {
            ring.addLast(i);
            if (ring.size() > 1000) {
                sum += ring.pollFirst();
            }
        }
        return sum + ring.size();
    }

    // StringBuilder building, split, indexOf, replace, toUpperCase and concatenation.
    static long strings(int n) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < n; i++) {
            b.append("item").append(i).append(',').append(i % 7 == 0 ? "seven" : "x").append(';');
        }
        String text = b.toString();
        long sum = text.length();
        String[] parts = text.split(";");
        for (int i = 0; i < parts.length; i++) {
            String p = parts[i];
            int comma = p.indexOf(',');
            sum += comma + p.substring(comma + 1).length();
            if ((i & 63) == 0) {
                sum += p.toUpperCase().replace('E', '3').hashCode() & 1023;
                sum += (p + "/" + i).lastIndexOf('/');
            }
        }
        StringBuilder r = new StringBuilder(text.substring(0, Math.min(text.length(), 100000)));
        sum += r.reverse().indexOf("neves");
        sum += text.replace("seven", "7").length();
        return sum;
    }

    // String.format with widths, precisions and grouping; integer and double text both ways.
    static long formatting(int n) {
        Random random = new Random(6);
        long sum = 0;
        for (int i = 0; i < n; i++) {
            int v = random.nextInt();
            double d = random.nextDouble() * 1e6;
            String s = String.format("%,d|%08.3f|%x|%-6s|%.2e", v, d, v, "r" + (i & 15), d);
            sum += s.length();
            sum += Integer.parseInt(Integer.toString(v)) & 255;
            sum += Long.toHexString((long) v * 31).length();
            sum += Double.toString(d).length();
        }
        return sum;
    }

    // SimpleDateFormat: n instants over fifty years formatted with every numeric field, a zone
    // name and an RFC 822 offset (daylight time included); every eighth text parsed back.
    static long dates(int n) {
        java.text.SimpleDateFormat format = new java.text.SimpleDateFormat("EEE, d MMM yyyy HH:mm:ss.SSS z Z",
                java.util.Locale.US);
        format.setTimeZone(java.util.TimeZone.getTimeZone("America/New_York"));
        Random random = new Random(7);
        long sum = 0;
        for (int i = 0; i < n; i++) {
            long instant = 946684800000L + (random.nextLong() >>> 1) % 1577836800000L;
            String s = format.format(new java.util.Date(instant));
            sum += s.length() + s.charAt(s.length() - 1);
            if ((i & 7) == 0) {
                try {
                    sum += format.parse(s).getTime() == instant ? 1 : 0;
                } catch (java.text.ParseException e) {
                    sum -= 1000;
                }
            }
        }
        return sum;
    }

    // DecimalFormat: n random doubles in a grouped, a percent and an exponent pattern, and a
    // long in the grouped one; every fourth grouped text parsed back.
    static long decimals(int n) {
        java.text.DecimalFormatSymbols us = java.text.DecimalFormatSymbols.getInstance(java.util.Locale.US);
        java.text.DecimalFormat grouped = new java.text.DecimalFormat("#,##0.00;(#)", us);
        java.text.DecimalFormat percent = new java.text.DecimalFormat("0.#%", us);
        java.text.DecimalFormat exponent = new java.text.DecimalFormat("##0.###E0", us);
        Random random = new Random(8);
        long sum = 0;
        for (int i = 0; i < n; i++) {
            double d = (random.nextDouble() - 0.5) * 2e7;
            String s = grouped.format(d);
            sum += s.length() + percent.format(d / 1e7).length() + exponent.format(d).length()
                    + grouped.format(random.nextLong()).length();
            if ((i & 3) == 0) {
                try {
                    sum += grouped.parse(s).longValue() & 255;
                } catch (java.text.ParseException e) {
                    sum -= 1000;
                }
            }
        }
        return sum;
    }

    // ConcurrentHashMap: four threads count n random keys each with putIfAbsent and replace
    // (a compare-and-set loop), then the counts are summed: always 4 * n.
    static long concurrentMap(final int n) {
        final java.util.concurrent.ConcurrentHashMap<Integer, Integer> map =
                new java.util.concurrent.ConcurrentHashMap<Integer, Integer>();
        Thread[] threads = new Thread[4];
        for (int t = 0; t < threads.length; t++) {
            final int seed = t;
            threads[t] = new Thread() {
                public void run() {
                    Random random = new Random(seed);
                    for (int i = 0; i < n; i++) {
                        Integer key = random.nextInt(1024);
                        for (;;) {
                            Integer old = map.putIfAbsent(key, 1);
                            if (old == null || map.replace(key, old, old + 1)) break;
                        }
                    }
                }
            };
            threads[t].start();
        }
        joinAll(threads);
        long sum = 0;
        for (Integer v : map.values()) {
            sum += v;
        }
        return sum * 1000 + map.size();
    }

    // LinkedBlockingQueue: two producers put n items each through a queue of 64, two consumers
    // take them until an end mark; the sum of what was taken.
    static long blockingQueue(final int n) {
        final java.util.concurrent.LinkedBlockingQueue<Integer> queue =
                new java.util.concurrent.LinkedBlockingQueue<Integer>(64);
        final long[] sums = new long[2];
        Thread[] threads = new Thread[4];
        for (int t = 0; t < 2; t++) {
            final int first = t;
            threads[t] = new Thread() {
                public void run() {
                    try {
                        for (int i = first; i < 2 * n; i += 2) queue.put(i);
                    } catch (InterruptedException e) {
                        throw new IllegalStateException(e);
                    }
                }
            };
            final int slot = t;
            threads[2 + t] = new Thread() {
                public void run() {
                    try {
                        for (int v; (v = queue.take()) >= 0;) sums[slot] += v;
                    } catch (InterruptedException e) {
                        throw new IllegalStateException(e);
                    }
                }
            };
        }
        for (Thread t : threads) t.start();
        try {
            threads[0].join();
            threads[1].join();
            queue.put(-1);
            queue.put(-1);
        } catch (InterruptedException e) {
            throw new IllegalStateException(e);
        }
        joinAll(threads);
        return sums[0] + sums[1];
    }

    static void joinAll(Thread[] threads) {
        for (Thread t : threads) {
            try {
                t.join();
            } catch (InterruptedException e) {
                throw new IllegalStateException(e);
            }
        }
    }

    static long run(String name, int scale) {
        if (name.equals("hashMap")) return hashMap(40000 * scale);
        if (name.equals("treeMap")) return treeMap(15000 * scale);
        if (name.equals("lists")) return lists(40000 * scale);
        if (name.equals("sorting")) return sorting(10000 * scale);
        if (name.equals("queues")) return queues(20000 * scale);
        if (name.equals("strings")) return strings(30000 * scale);
        if (name.equals("formatting")) return formatting(2000 * scale);
        if (name.equals("dates")) return dates(2000 * scale);
        if (name.equals("decimals")) return decimals(2000 * scale);
        if (name.equals("concurrentMap")) return concurrentMap(10000 * scale);
        if (name.equals("blockingQueue")) return blockingQueue(5000 * scale);
        throw new IllegalArgumentException("no kernel " + name);
    }

    public static void main(String[] args) {
        String which = args.length > 0 ? args[0] : "all";
        int scale = args.length > 1 ? Integer.parseInt(args[1]) : 1;
        for (int i = 0; i < NAMES.length; i++) {
            if (!which.equals("all") && !which.equals(NAMES[i])) continue;
            long start = System.nanoTime();
            long result = run(NAMES[i], scale);
            long micros = (System.nanoTime() - start) / 1000;
            System.out.println(NAMES[i] + " " + micros / 1000 + "." + (micros % 1000) / 100 + " " + result);
        }
    }
}
