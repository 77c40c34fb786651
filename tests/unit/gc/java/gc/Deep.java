package gc;

/** A recursion that holds objects in its locals on every level and allocates garbage at the
 * bottom; on the way back each level checks its locals. Answers depth + 1, or a negative
 * number naming the first level that found a local changed. */
public class Deep {
    public static int descend(int depth, int garbage) {
        Node node = new Node(depth);
        int[] numbers = new int[] {depth * 3, depth};
        Object[] both = new Object[] {node, numbers};
        node.keep = numbers;
        int result = depth == 0 ? Graphs.garbage(garbage) * 0 : descend(depth - 1, garbage);
        if (result < 0) return result;
        if (node.value != depth || node.keep != numbers || numbers[0] != depth * 3 || numbers[1] != depth
                || both[0] != node || both[1] != numbers) {
            return -1 - depth;
        }
        return result + 1;
    }
}
