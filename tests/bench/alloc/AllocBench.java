// Allocation and the young generation, run by quirn and by the host's java on the same class
// files: binary trees (the collection counts of every collector bean at the end), and small
// objects and arrays made in a loop and dropped at once. Never a test; run it by hand:
//   qemu-i386 -R 0xc0000000 build/product/quirn -Xmx32m -cp build/product/bench_alloc AllocBench trees 16
//   qemu-i386 -R 0xc0000000 build/product/quirn -Xmx8m -cp build/product/bench_alloc AllocBench objects 1000000
//   java -Xint -XX:+UseSerialGC -Xmx32m -cp <classes> AllocBench trees 16
import java.lang.management.GarbageCollectorMXBean;
import java.lang.management.ManagementFactory;

public class AllocBench {
    static final class Node {
        Node left;
        Node right;

        Node(Node left, Node right) {
            this.left = left;
            this.right = right;
        }

        int check() {
            return left == null ? 1 : 1 + left.check() + right.check();
        }
    }

    static final class Point {
        int x;
        int y;
    }

    static Node tree(int depth) {
        return depth == 0 ? new Node(null, null) : new Node(tree(depth - 1), tree(depth - 1));
    }

    static long trees(int maxDepth) {
        int minDepth = 4;
        long sum = tree(maxDepth + 1).check();
        Node longLived = tree(maxDepth);
        for (int depth = minDepth; depth <= maxDepth; depth += 2) {
            int iterations = 1 << (maxDepth - depth + minDepth);
            for (int i = 0; i < iterations; i++) {
                sum += tree(depth).check();
            }
        }
        return sum + longLived.check();
    }

    static long objects(int count) {
        long sum = 0;
        for (int i = 0; i < count; i++) {
            Point p = new Point();
            p.x = i;
            sum += p.x & 7;
        }
        return sum;
    }

    static long arrays(int count) {
        long sum = 0;
        for (int i = 0; i < count; i++) {
            int[] a = new int[i & 7];
            sum += a.length;
        }
        return sum;
    }

    public static void main(String[] args) {
        String kernel = args.length > 0 ? args[0] : "trees";
        int n = args.length > 1 ? Integer.parseInt(args[1]) : 16;
        long start = System.currentTimeMillis();
        long result;
        if (kernel.equals("trees")) {
            result = trees(n);
        } else if (kernel.equals("objects")) {
            result = objects(n);
        } else if (kernel.equals("arrays")) {
            result = arrays(n);
        } else {
            throw new IllegalArgumentException(kernel);
        }
        long ms = System.currentTimeMillis() - start;
        System.out.println(kernel + " " + n + ": " + ms + " ms, result " + result);
        for (GarbageCollectorMXBean bean : ManagementFactory.getGarbageCollectorMXBeans()) {
            System.out.println("  " + bean.getName() + ": " + bean.getCollectionCount() + " collections, "
                    + bean.getCollectionTime() + " ms");
        }
    }
}
