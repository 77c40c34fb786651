// A heap full of reachable objects gives OutOfMemoryError; once they are dropped allocation
// works again, and a throwable made before keeps its message and cause through it all.
public class GCOutOfMemory {
    static class Node {
        Node next;
        int[] payload = new int[250];
    }

    static int fillUntilError() {
        Node head = null;
        int made = 0;
        try {
            while (true) {
                Node node = new Node();
                node.next = head;
                head = node;
                made++;
            }
        } catch (OutOfMemoryError expected) {
            return made;
        }
    }

    public static void main(String[] args) {
        Throwable kept = new Throwable("kept message", new IllegalStateException("kept cause"));
        int made = fillUntilError();
        System.out.println("filled before the error: " + (made > 100));
        Object[] again = new Object[200];
        for (int i = 0; i < again.length; i++) again[i] = new int[250];
        System.out.println("allocation works again: " + (again[199] != null));
        made = fillUntilError();
        System.out.println("filled again: " + (made > 100));
        System.out.println("message: " + kept.getMessage());
        System.out.println("cause: " + kept.getCause().getMessage());
    }
}
