/* Per-thread CPU time and object heaps. There are no object heaps of their own: every answer is 0. */
package norq.lang.rm;

public final class ResourceManager {
    private ResourceManager() {
    }

    public static long getThreadUsedTimeMicros(Thread thread) {
        return nativeGetThreadUsedTimeMicros(thread);
    }

    private static native long nativeGetThreadUsedTimeMicros(Thread thread);

    private static native long nativeGetObjectHeap(Thread thread);

    private static native long nativeGetObjectHeap(ClassLoader loader);

    private static native long nativeSetObjectHeapForThread(ObjectHeap heap, Thread thread);

    private static native long nativeSetObjectHeapForThreadGroup(ObjectHeap heap, ThreadGroup group);

    private static native long nativeSetObjectHeapForClassLoader(ObjectHeap heap, ClassLoader loader);

    private static native long nativeDeleteObjectHeap(ObjectHeap heap);
}
