package diag;

/** Java frames under the thread-information walk: walk runs it from a depth of nested calls. */
public class Walker {
    static native int walk(int maxFrames);

    public static int deep(int depth, int maxFrames) {
        if (depth == 0) {
            return walk(maxFrames);
        }
        return deep(depth - 1, maxFrames);
    }
}
