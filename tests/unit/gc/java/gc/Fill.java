package gc;

/** Fills the heap with reachable nodes until OutOfMemoryError, drops them and allocates again.
 * Answers the nodes made before the error, or -1 when allocation failed after dropping them. */
public class Fill {
    public static int run(int after) {
        int made = fillUntilError();
        try {
            Object[] again = new Object[after];
            for (int i = 0; i < after; i++) again[i] = new int[250];
        } catch (OutOfMemoryError unexpected) {
            return -1;
        }
        return made;
    }

    // The filled list is reachable only from this frame, which is gone once it returns.
    static int fillUntilError() {
        Node head = null;
        int made = 0;
        try {
            while (true) {
                Node node = new Node(made);
                node.keep = new int[250];
                node.next = head;
                head = node;
                made++;
            }
        } catch (OutOfMemoryError expected) {
            return made;
        }
    }
}
