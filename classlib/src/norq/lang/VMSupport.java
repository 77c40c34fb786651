/*
 * The class library's private door into the VM. The VM itself calls resolveNativeMethods and
 * the two parameter-passing checks; their descriptors are fixed.
 */
package norq.lang;

public final class VMSupport {
    private VMSupport() {
    }

    /** Native methods bind on their first call, so a class needs nothing more here. */
    public static Class<?> resolveNativeMethods(Class<?> c) {
        return c;
    }

    /**
     * The VM calls this with 1, 2.0, 3, 4.0f, 5L, 6, 7, 8.0, 9.0, 10L, 11 to check that its
     * calls into Java pass every argument kind: 42 when all arrive, else minus the position of
     * the first one that does not.
     */
    public static int assertParameterPassingFromNative(int a1, double a2, int a3, float a4,
            long a5, int a6, int a7, double a8, double a9, long a10, int a11) {
        if (a1 != 1) {
            return -1;
        }
        if (a2 != 2.0) {
            return -2;
        }
        if (a3 != 3) {
            return -3;
        }
        if (a4 != 4.0f) {
            return -4;
        }
        if (a5 != 5L) {
            return -5;
        }
        if (a6 != 6) {
            return -6;
        }
        if (a7 != 7) {
            return -7;
        }
        if (a8 != 8.0) {
            return -8;
        }
        if (a9 != 9.0) {
            return -9;
        }
        if (a10 != 10L) {
            return -10;
        }
        if (a11 != 11) {
            return -11;
        }
        return 42;
    }

    /** The same check in the other direction: Java passes the arguments to a native. */
    public static native int assertParameterPassingToNative(int a1, double a2, int a3, float a4,
            long a5, int a6, int a7, double a8, double a9, long a10, int a11);

    /** Ends method profiling; the VM never traces this method itself. */
    public static native void methodProfilerStop();

    public static native void println(String text);

    /** Parks the current thread for at most nanos nanoseconds; 0 without a time limit. */
    public static native void parkThreadFor(long nanos);

    /** Parks the current thread until the absolute time in milliseconds at the latest. */
    public static native void parkThreadUntil(long deadline);

    /** Gives the thread its park permit and wakes it when it is parked. */
    public static native void unpark(Thread thread);
    // Threads

    public static native long nativeGetId(Thread thread);

    public static native void setPriority(Thread thread, int priority);

    public static native void setThreadStackSize(Thread thread, long size);

    public static native void setThreadInterruptListener(Thread thread, ThreadInterruptListener listener);

    /** A new, unstarted thread. */
    public static native Thread createThread(ThreadGroup group, Runnable target, String name, long stackSize);

    /** Wakes the thread out of a blocking socket call by closing its descriptor. */
    public static native void closeSocket(Thread thread);

    // Stack inspection

    public static native Class<?>[] getCallingClasses();

    public static native Class<?> getCallingClass(int depth);

    public static native ClassLoader getCallingClassLoader();

    // Class loading and reflection

    public static native ClassLoader getClassLoader(Class<?> c);

    public static native byte[] getSystemResourceAsArray(String name);

    public static native Object setClassLoaderSpecific(ClassLoader loader, Object key, Object value);

    public static native Object getClassLoaderSpecific(ClassLoader loader, Object key);

    public static native java.lang.reflect.Constructor<?> getDeclaredConstructor(Class<?> c, Class<?>[] types);

    public static native void setAccessible(java.lang.reflect.Field field, boolean flag);

    public static native void setAccessible(java.lang.reflect.Method method, boolean flag);

    public static native void finalize(Object object);

    public static native java.util.Properties getSystemProperties_noSecurityManager();

    // Memory and collection

    public static native long totalObjectHeapAvailable();

    public static native long maxMemory();

    public static native long totalHeapAvailable();

    public static native long liveObjects();

    public static native long liveClasses();

    public static native long reclaimedObjects();

    public static native long reclaimedBytes();

    public static native long freeMemory();

    public static native long freeNativeMemory();

    public static native long largestFreeBlock();

    public static native long largestFreeNativeBlock();

    public static native void enableGC(boolean enable);

    public static native void garbageCollect(int reason);

    /** Soft references are cleared once free heap memory falls below this many bytes. */
    public static native void setSoftReferenceThreshold(int bytes);

    /** The next collection clears every soft reference. */
    public static native void clearSoftReferences();

    public static native void compactAndRunFinalizer(boolean compact);

    public static native void setCompactGC(boolean flag);

    /** Writes the memory profile of the heaps to "baseName-<ms>" (null: the configured name). */
    public static native void dumpHeap(String baseName, boolean xml, boolean detail);

    // Switches, clock and answers

    public static native void setVerboseSysMemFlag(boolean flag);

    public static native void setVerboseGCFlag(boolean flag);

    public static native void setVerboseOutOfMemoryFlag(boolean flag);

    public static native void nativeSetCurrentTimeMillis(long millis);

    public static native long currentThreadUsedTimeMicros();

    public static native int availableProcessors();

    public static native boolean isBigEndian();

    public static native boolean isResumedState();

    public static native boolean suspendVMState(String name);

    public static native void ensureObjectRestored(Object object);

    public static native void doNothing();

    public static native void setJITThreshold(int threshold);

    public static native int getJITThreshold();

    public static native boolean methodProfilerStart(Thread thread, int mode, boolean reset);

    public static native boolean methodProfilerStart(Thread[] threads, int mode, boolean reset);

    public static native boolean methodProfilerStart(int mode);

    public static native void methodProfilerReset();

    public static native void methodProfilerDump(String name);

    /** Native bytes in use ("malloc_heap"), their peak ("malloc_watermark_max") and its time in
     * ms ("malloc_watermark_timestamp", which starts a new peak); 0 for other keys. */
    public static native long getVMStatus(String key);

    /** Below that many bytes of free heap the VM collects, then notifies every thread waiting on
     * notify, once; 0 sets no threshold. */
    public static native void setMemoryThreshold(int bytes, Object notify);

    /** Bytes of native blocks in use. */
    public static native long totalMallocAvailable();

    public static native int getSyncObjectsCount();

    public static native int getSyncObjectsActive();

    public static native int getSyncObjectsPeak();

    public static native long getSyncObjectsPeakTimestamp();

    /** A URL for a resource's bytes, named by the class-path file holding it or by name. */
    public static native java.net.URL createResURL(String name, byte[] bytes);

    /** Leaves a core image of the process (a child that aborts) and goes on. */
    public static native void vmSnapshot();

    /** Every thread's stack, the wait queue and the held locks to the file, or standard output. */
    public static native void dumpThreads(String fileName, boolean flag);

    /** Starts a sample of every thread's processor time; the handle for processProfilerStop. */
    public static native int processProfilerStart();

    /** Prints the processor time per thread since the sample of handle was taken. */
    public static native void processProfilerStop(int handle);

    /** Ends the process through the crash handler, for debugging. */
    public static native void forceCrash();
}
