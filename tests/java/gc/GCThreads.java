import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

// Four threads build and check structures while main forces 200 collections; a thread waiting
// on an object and one sleeping hold none of them up.
public class GCThreads {
    static volatile boolean stop;
    static final Object gate = new Object();
    static boolean opened;

    static class Node {
        final int value;
        Node left;
        Node right;

        Node(int value) {
            this.value = value;
        }
    }

    static Node tree(int depth, int value) {
        Node node = new Node(value);
        if (depth > 0) {
            node.left = tree(depth - 1, 2 * value);
            node.right = tree(depth - 1, 2 * value + 1);
        }
        return node;
    }

    static long sum(Node node) {
        return node == null ? 0 : node.value + sum(node.left) + sum(node.right);
    }

    // One round of a worker's structure: built, then checked after the other threads and the
    // collections have had their turn.
    static boolean round(int kind, int seed) {
        switch (kind) {
        case 0: {
            Node root = tree(7, 1);
            Thread.yield();
            return sum(root) == 255L * 256L / 2; // nodes 1 to 255
        }
        case 1: {
            Map<Integer, String> map = new HashMap<Integer, String>();
            for (int i = 0; i < 300; i++) {
                map.put(Integer.valueOf(i + seed), "v" + (i + seed));
            }
            Thread.yield();
            for (int i = 0; i < 300; i++) {
                if (!("v" + (i + seed)).equals(map.get(Integer.valueOf(i + seed)))) {
                    return false;
                }
            }
            return map.size() == 300;
        }
        case 2: {
            List<int[]> arrays = new ArrayList<int[]>();
            for (int i = 0; i < 100; i++) {
                int[] array = new int[i + 1];
                for (int j = 0; j <= i; j++) {
                    array[j] = i * j + seed;
                }
                arrays.add(array);
            }
            Thread.yield();
            for (int i = 0; i < 100; i++) {
                int[] array = arrays.get(i);
                for (int j = 0; j <= i; j++) {
                    if (array[j] != i * j + seed) {
                        return false;
                    }
                }
            }
            return true;
        }
        default: {
            StringBuilder text = new StringBuilder();
            String[] words = new String[200];
            for (int i = 0; i < words.length; i++) {
                words[i] = Integer.toString(i * 31 + seed, 16);
                text.append(words[i]).append(',');
            }
            Thread.yield();
            return text.toString().split(",").length == 200
                    && text.toString().startsWith(words[0] + "," + words[1] + ",");
        }
        }
    }

    static class Worker extends Thread {
        final int kind;
        boolean ok = true;
        int rounds;

        Worker(int kind) {
            super("worker-" + kind);
            this.kind = kind;
        }

        public void run() {
            do {
                ok &= round(kind, rounds);
                rounds++;
            } while (!stop);
        }
    }

    public static void main(String[] args) throws Exception {
        Thread waiter = new Thread("waiter") {
            public void run() {
                synchronized (gate) {
                    while (!opened) {
                        try {
                            gate.wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                }
                System.out.println("waiter woke");
            }
        };
        Thread sleeper = new Thread("sleeper") {
            public void run() {
                try {
                    Thread.sleep(3600 * 1000L);
                } catch (InterruptedException e) {
                    System.out.println("sleeper interrupted");
                }
            }
        };
        waiter.start();
        sleeper.start();

        Worker[] workers = new Worker[4];
        for (int i = 0; i < workers.length; i++) {
            workers[i] = new Worker(i);
            workers[i].start();
        }
        // System.gc() collects only when one is due; runFinalization always collects.
        for (int i = 0; i < 200; i++) {
            Runtime.getRuntime().runFinalization();
            Thread.yield();
        }
        System.out.println("200 collections done");
        stop = true;
        for (int i = 0; i < workers.length; i++) {
            workers[i].join();
            System.out.println(workers[i].getName() + " checked " + (workers[i].rounds > 0) + ", structures intact " + workers[i].ok);
        }

        sleeper.interrupt();
        sleeper.join();
        synchronized (gate) {
            opened = true;
            gate.notifyAll();
        }
        waiter.join();
        System.out.println("done");
    }
}
