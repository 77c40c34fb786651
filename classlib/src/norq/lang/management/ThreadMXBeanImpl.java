/* Thread figures; a thread id is Thread.getId, a thread that has ended answers 0, false or null. */
package norq.lang.management;

import java.lang.management.ThreadInfo;
import java.lang.management.ThreadMXBean;

public class ThreadMXBeanImpl implements ThreadMXBean {
    public int getThreadCount() {
        return getThreadCountImpl();
    }

    public int getPeakThreadCount() {
        return getPeakThreadCountImpl();
    }

    public long getTotalStartedThreadCount() {
        return getTotalStartedThreadCountImpl();
    }

    public int getDaemonThreadCount() {
        return getDaemonThreadCountImpl();
    }

    public long[] getAllThreadIds() {
        return getAllThreadIdsImpl();
    }

    public ThreadInfo getThreadInfo(long id) {
        return getThreadInfo(id, 0);
    }

    public ThreadInfo[] getThreadInfo(long[] ids) {
        return getThreadInfo(ids, 0);
    }

    public ThreadInfo getThreadInfo(long id, int maxDepth) {
        if (id <= 0) {
            throw new IllegalArgumentException("Invalid thread ID parameter: " + id);
        }
        if (maxDepth < 0) {
            throw new IllegalArgumentException("Invalid maxDepth parameter: " + maxDepth);
        }
        Thread thread = getThreadByIdImpl(id);
        if (thread == null) {
            return null;
        }
        Thread.State state = thread.getState();
        if (state == Thread.State.TERMINATED) {
            return null;
        }
        Object lock = getObjectThreadIsBlockedOnImpl(thread);
        if (lock == null && (state == Thread.State.WAITING || state == Thread.State.TIMED_WAITING)) {
            lock = java.util.concurrent.locks.LockSupport.getBlocker(thread);  // parked on a synchronizer
        }
        String lockName = lock == null ? null : lock.getClass().getName() + '@' + Integer.toHexString(System.identityHashCode(lock));
        Thread owner = lock == null ? null : getThreadOwningObjectImpl(lock);
        StackTraceElement[] trace = new StackTraceElement[0];
        if (maxDepth > 0) {
            StackTraceElement[] full = thread.getStackTrace();
            int length = Math.min(maxDepth, full.length);
            trace = new StackTraceElement[length];
            System.arraycopy(full, 0, trace, 0, length);
        }
        return createThreadInfoImpl(id, thread.getName(), state, isSuspendedImpl(thread), false,
                getThreadBlockedCountImpl(thread), getThreadBlockedTimeImpl(thread), getThreadWaitedCountImpl(thread),
                getThreadWaitedTimeImpl(thread), lockName, owner == null ? -1 : owner.getId(),
                owner == null ? null : owner.getName(), trace);
    }

    public ThreadInfo[] getThreadInfo(long[] ids, int maxDepth) {
        ThreadInfo[] infos = new ThreadInfo[ids.length];
        for (int i = 0; i < ids.length; i++) {
            infos[i] = getThreadInfo(ids[i], maxDepth);
        }
        return infos;
    }

    public boolean isThreadContentionMonitoringSupported() {
        return isThreadContentionMonitoringSupportedImpl();
    }

    public boolean isThreadContentionMonitoringEnabled() {
        return isThreadContentionMonitoringEnabledImpl();
    }

    public void setThreadContentionMonitoringEnabled(boolean enable) {
        setThreadContentionMonitoringEnabledImpl(enable);
    }

    public long getCurrentThreadCpuTime() {
        return getThreadCpuTimeImpl(Thread.currentThread().getId());
    }

    public long getCurrentThreadUserTime() {
        return getThreadUserTimeImpl(Thread.currentThread().getId());
    }

    public long getThreadCpuTime(long id) {
        if (id <= 0) {
            throw new IllegalArgumentException("Invalid thread ID parameter: " + id);
        }
        long time = getThreadCpuTimeImpl(id);
        return time == 0 && getThreadByIdImpl(id) == null ? -1 : time;
    }

    public long getThreadUserTime(long id) {
        if (id <= 0) {
            throw new IllegalArgumentException("Invalid thread ID parameter: " + id);
        }
        long time = getThreadUserTimeImpl(id);
        return time == 0 && getThreadByIdImpl(id) == null ? -1 : time;
    }

    public boolean isThreadCpuTimeSupported() {
        return isThreadCpuTimeSupportedImpl();
    }

    public boolean isCurrentThreadCpuTimeSupported() {
        return isCurrentThreadCpuTimeSupportedImpl();
    }

    public boolean isThreadCpuTimeEnabled() {
        return isThreadCpuTimeEnabledImpl();
    }

    public void setThreadCpuTimeEnabled(boolean enable) {
        setThreadCpuTimeEnabledImpl(enable);
    }

    public long[] findMonitorDeadlockedThreads() {
        return findMonitorDeadlockedThreadsImpl();
    }

    public void resetPeakThreadCount() {
        resetPeakThreadCountImpl();
    }

    private native long[] findMonitorDeadlockedThreadsImpl();

    private native long[] getAllThreadIdsImpl();

    private native int getDaemonThreadCountImpl();

    private native int getPeakThreadCountImpl();

    private native int getThreadCountImpl();

    private native long getTotalStartedThreadCountImpl();

    private native void resetPeakThreadCountImpl();

    private native long getThreadCpuTimeImpl(long id);

    private native long getThreadUserTimeImpl(long id);

    private native Thread getThreadByIdImpl(long id);

    private native Object getObjectThreadIsBlockedOnImpl(Thread thread);

    private native Thread getThreadOwningObjectImpl(Object object);

    private native boolean isSuspendedImpl(Thread thread);

    private native long getThreadBlockedCountImpl(Thread thread);

    private native long getThreadBlockedTimeImpl(Thread thread);

    private native long getThreadWaitedCountImpl(Thread thread);

    private native long getThreadWaitedTimeImpl(Thread thread);

    private native ThreadInfo createThreadInfoImpl(long id, String name, Thread.State state, boolean suspended,
            boolean inNative, long blockedCount, long blockedTime, long waitedCount, long waitedTime, String lockName,
            long lockOwnerId, String lockOwnerName, StackTraceElement[] stackTrace);

    private native boolean isCurrentThreadCpuTimeSupportedImpl();

    private native boolean isThreadCpuTimeSupportedImpl();

    private native boolean isThreadCpuTimeEnabledImpl();

    private native boolean isThreadContentionMonitoringSupportedImpl();

    private native boolean isThreadContentionMonitoringEnabledImpl();

    private native void setThreadContentionMonitoringEnabledImpl(boolean enable);

    private native void setThreadCpuTimeEnabledImpl(boolean enable);
}
