package gc;

/** A graph node: keep is pushed before next, so a spine of nodes whose keep is another node
 * leaves one entry per node on the collector's mark stack. */
public class Node {
    public Object keep;
    public Node next;
    public int value;

    public Node(int value) {
        this.value = value;
    }
}
