package gc;

/** Structures for the collector tests, and checks that walk them. Sums use values only, so a
 * structure that lost or mixed up a node gives another sum. */
public class Graphs {
    /** A ring of n nodes valued 1..n, each keeping an int[] with its value. */
    public static Node ring(int n) {
        Node head = new Node(1);
        head.keep = new int[] {1};
        Node last = head;
        for (int i = 2; i <= n; i++) {
            Node node = new Node(i);
            node.keep = new int[] {i};
            last.next = node;
            last = node;
        }
        last.next = head;
        return head;
    }

    /** The sum of values and kept values over n steps of a ring; -1 when a step finds a wrong node. */
    public static long ringSum(Node head, int n) {
        long sum = 0;
        Node node = head;
        for (int i = 1; i <= n; i++) {
            if (node == null || node.value != i || ((int[]) node.keep)[0] != i) return -1;
            sum += node.value * 31L + ((int[]) node.keep)[0];
            node = node.next;
        }
        return node == head ? sum : -1;
    }

    /** A list of n nodes valued n-1 down to 0. */
    public static Node list(int n) {
        Node head = null;
        for (int i = 0; i < n; i++) {
            Node node = new Node(i);
            node.next = head;
            head = node;
        }
        return head;
    }

    public static long listSum(Node head) {
        long sum = 0;
        for (Node node = head; node != null; node = node.next) sum += node.value;
        return sum;
    }

    /** n nodes in an array, each keeping an int[] of its index. */
    public static Object[] array(int n) {
        Object[] array = new Object[n];
        for (int i = 0; i < n; i++) {
            Node node = new Node(i);
            node.keep = new int[] {i, -i};
            array[i] = node;
        }
        return array;
    }

    public static long arraySum(Object[] array) {
        long sum = 0;
        for (int i = 0; i < array.length; i++) {
            Node node = (Node) array[i];
            if (node == null) continue;
            int[] kept = (int[]) node.keep;
            if (node.value != i || kept[0] != i || kept[1] != -i) return -1;
            sum += i;
        }
        return sum;
    }

    /** A spine of n nodes whose every node keeps a node of its own (2n nodes). */
    public static Node comb(int n) {
        Node head = null;
        for (int i = 0; i < n; i++) {
            Node node = new Node(i);
            Node tooth = new Node(-i);
            tooth.keep = new int[] {i};
            node.keep = tooth;
            node.next = head;
            head = node;
        }
        return head;
    }

    public static long combSum(Node head) {
        long sum = 0;
        for (Node node = head; node != null; node = node.next) {
            Node tooth = (Node) node.keep;
            if (tooth.value != -node.value || ((int[]) tooth.keep)[0] != node.value) return -1;
            sum += node.value;
        }
        return sum;
    }

    /** Three nodes that nothing roots: a dead node holding a chain of two. */
    public static void deadChain() {
        Node dead = new Node(-1);
        dead.next = new Node(-2);
        dead.next.next = new Node(-3);
        dead.keep = dead.next;
    }

    /** Big objects valued 0..n-1 in an array; every other one is dropped when thin. */
    public static Object[] bigs(int n, boolean thin) {
        Object[] array = new Object[n];
        for (int i = 0; i < n; i++) {
            Big big = new Big(i);
            big.ref = new int[] {i * 7};
            array[i] = big;
        }
        if (thin) {
            for (int i = 1; i < n; i += 2) array[i] = null;
        }
        return array;
    }

    public static long bigSum(Object[] array) {
        long sum = 0;
        for (int i = 0; i < array.length; i++) {
            Big big = (Big) array[i];
            if (big == null) continue;
            if (big.value != i || ((int[]) big.ref)[0] != i * 7) return -1;
            sum += i * 131L + big.a;
        }
        return sum;
    }

    /** Allocates count small garbage objects (each may collect under the stress seam). */
    public static int garbage(int count) {
        int made = 0;
        for (int i = 0; i < count; i++) {
            Node node = new Node(i);
            made += node.value >= 0 ? 1 : 0;
        }
        return made;
    }
}
