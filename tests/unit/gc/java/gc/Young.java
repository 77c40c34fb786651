package gc;

/** Young-generation cases run by the collector tests. */
public class Young {
    public static Object stored;
    static Object sink;

    public static void runFinalization() {
        Runtime.getRuntime().runFinalization();
    }

    /** Small garbage: enough of it starts young collections. */
    public static void churn(int objects) {
        for (int i = 0; i < objects; i++) sink = new int[4];
        sink = null;
    }

    /** Stores a new Node into the static field and answers nothing (a returned object would be
     * held by a global reference). */
    public static void storeInStatic(int value) {
        stored = new Node(value);
    }

    /** A StringBuffer reached only through a young array in a local across a full collection,
     * then appended to while young collections run: every char[] it takes must stay. */
    public static String bufferAcrossFull(int rounds, int churn) {
        Object[] holder = new Object[] { new StringBuffer("start") };
        Runtime.getRuntime().runFinalization();
        for (int i = 0; i < rounds; i++) {
            ((StringBuffer) holder[0]).append("-0123456789abcdef");
            churn(churn);
        }
        return holder[0].toString();
    }
}
