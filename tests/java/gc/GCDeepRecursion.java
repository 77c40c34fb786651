// A recursion 1,000 deep that holds objects in its locals on every level; at the bottom it
// asks for collections and makes garbage, and on the way back every level checks its locals.
public class GCDeepRecursion {
    static class Node {
        Object keep;
        int value;

        Node(int value) {
            this.value = value;
        }
    }

    static int descend(int depth) {
        Node node = new Node(depth);
        int[] numbers = new int[] {depth * 3, depth};
        Object[] both = new Object[] {node, numbers};
        String text = "level " + depth;
        node.keep = numbers;
        int result;
        if (depth == 0) {
            for (int i = 0; i < 5; i++) {
                System.gc();
                Runtime.getRuntime().runFinalization();
                Object[] garbage = new Object[2000];
                for (int j = 0; j < garbage.length; j++) garbage[j] = new int[20];
            }
            result = 0;
        } else {
            result = descend(depth - 1);
        }
        if (result < 0) return result;
        if (node.value != depth || node.keep != numbers || numbers[0] != depth * 3 || numbers[1] != depth
                || both[0] != node || both[1] != numbers || !text.equals("level " + depth)) {
            return -1 - depth;
        }
        return result + 1;
    }

    public static void main(String[] args) {
        System.out.println("levels intact: " + descend(999));
    }
}
