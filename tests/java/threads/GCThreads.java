// Collections while several Java threads allocate: each thread builds and drops lists and
// arrays in a small heap and checks what it keeps.
public class GCThreads {
    static final int THREADS = 4;

    static class Node {
        final int value;
        final Node next;
        final int[] payload;

        Node(int value, Node next) {
            this.value = value;
            this.next = next;
            this.payload = new int[8 + value % 16];
            for (int i = 0; i < payload.length; i++) {
                payload[i] = value;
            }
        }
    }

    static boolean check(Node list, int length) {
        int expected = length - 1;
        for (Node n = list; n != null; n = n.next, expected--) {
            if (n.value != expected) {
                return false;
            }
            for (int i = 0; i < n.payload.length; i++) {
                if (n.payload[i] != expected) {
                    return false;
                }
            }
        }
        return expected == -1;
    }

    public static void main(String[] args) throws Exception {
        final boolean[] sound = new boolean[THREADS];
        Thread[] threads = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            final int index = t;
            threads[t] = new Thread() {
                public void run() {
                    boolean ok = true;
                    Node kept = null;
                    int keptLength = 0;
                    for (int round = 0; round < 60; round++) {
                        Node list = null;
                        int length = 200 + index * 10;
                        for (int i = 0; i < length; i++) {
                            list = new Node(i, list);
                        }
                        ok &= check(list, length);
                        if (round % 10 == 0) {
                            kept = list;
                            keptLength = length;
                        }
                        byte[][] garbage = new byte[20][];
                        for (int i = 0; i < garbage.length; i++) {
                            garbage[i] = new byte[512];
                        }
                        ok &= check(kept, keptLength);
                    }
                    sound[index] = ok;
                }
            };
        }
        for (int t = 0; t < THREADS; t++) {
            threads[t].start();
        }
        for (int t = 0; t < THREADS; t++) {
            threads[t].join();
            System.out.println("thread " + t + " sound: " + sound[t]);
        }
    }
}
