package java.lang.management;

public class ThreadInfo {
    private final long threadId;
    private final String threadName;
    private final Thread.State threadState;
    private final boolean suspended;
    private final boolean inNative;
    private final long blockedCount;
    private final long blockedTime;
    private final long waitedCount;
    private final long waitedTime;
    private final String lockName;
    private final long lockOwnerId;
    private final String lockOwnerName;
    private final StackTraceElement[] stackTrace;

    private ThreadInfo(long threadId, String threadName, Thread.State threadState, boolean suspended,
            boolean inNative, long blockedCount, long blockedTime, long waitedCount, long waitedTime, String lockName,
            long lockOwnerId, String lockOwnerName, StackTraceElement[] stackTrace) {
        this.threadId = threadId;
        this.threadName = threadName;
        this.threadState = threadState;
        this.suspended = suspended;
        this.inNative = inNative;
        this.blockedCount = blockedCount;
        this.blockedTime = blockedTime;
        this.waitedCount = waitedCount;
        this.waitedTime = waitedTime;
        this.lockName = lockName;
        this.lockOwnerId = lockOwnerId;
        this.lockOwnerName = lockOwnerName;
        this.stackTrace = stackTrace == null ? new StackTraceElement[0] : stackTrace;
    }

    public long getThreadId() {
        return threadId;
    }

    public String getThreadName() {
        return threadName;
    }

    public Thread.State getThreadState() {
        return threadState;
    }

    public long getBlockedTime() {
        return blockedTime;
    }

    public long getBlockedCount() {
        return blockedCount;
    }

    public long getWaitedTime() {
        return waitedTime;
    }

    public long getWaitedCount() {
        return waitedCount;
    }

    public String getLockName() {
        return lockName;
    }

    public long getLockOwnerId() {
        return lockOwnerId;
    }

    public String getLockOwnerName() {
        return lockOwnerName;
    }

    public StackTraceElement[] getStackTrace() {
        return (StackTraceElement[]) stackTrace.clone();
    }

    public boolean isSuspended() {
        return suspended;
    }

    public boolean isInNative() {
        return inNative;
    }

    public String toString() {
        StringBuilder b = new StringBuilder();
        b.append('"').append(threadName).append("\" Id=").append(threadId).append(' ').append(threadState);
        if (lockName != null) {
            b.append(" on ").append(lockName);
        }
        if (lockOwnerName != null) {
            b.append(" owned by \"").append(lockOwnerName).append("\" Id=").append(lockOwnerId);
        }
        if (suspended) {
            b.append(" (suspended)");
        }
        if (inNative) {
            b.append(" (in native)");
        }
        b.append('\n');
        for (StackTraceElement element : stackTrace) {
            b.append("\tat ").append(element).append('\n');
        }
        return b.toString();
    }
}
