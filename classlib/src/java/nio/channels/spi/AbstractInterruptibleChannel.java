/* The close and interrupt rules of interruptible channels. An operation that may block runs
 * between begin() and end(completed): an interrupt of the thread meanwhile (or already
 * pending at begin) closes the channel, and end then throws ClosedByInterruptException; a
 * close by another thread makes an unfinished operation end with AsynchronousCloseException.
 * The channel is closed once, under closeLock. */
package java.nio.channels.spi;

import java.io.IOException;
import java.nio.channels.AsynchronousCloseException;
import java.nio.channels.Channel;
import java.nio.channels.ClosedByInterruptException;
import java.nio.channels.InterruptibleChannel;
import norq.lang.ThreadInterruptListener;
import norq.lang.VMSupport;

public abstract class AbstractInterruptibleChannel implements Channel, InterruptibleChannel {
    private final Object closeLock = new Object();
    private volatile boolean open = true;
    private volatile Thread interruptedThread;  // the thread whose interrupt closed the channel

    private final ThreadInterruptListener closer = new ThreadInterruptListener() {
        public void threadInterrupted(Thread thread) {
            synchronized (closeLock) {
                if (!open) {
                    return;
                }
                interruptedThread = thread;
                try {
                    close();
                } catch (IOException ignored) {
                    // the interrupt is what the operation reports
                }
            }
        }
    };

    protected AbstractInterruptibleChannel() {
    }

    public final void close() throws IOException {
        synchronized (closeLock) {
            if (!open) {
                return;
            }
            open = false;
            implCloseChannel();
        }
    }

    protected abstract void implCloseChannel() throws IOException;

    public final boolean isOpen() {
        return open;
    }

    protected final void begin() {
        Thread current = Thread.currentThread();
        VMSupport.setThreadInterruptListener(current, closer);
        if (current.isInterrupted()) {
            closer.threadInterrupted(current);
        }
    }

    protected final void end(boolean completed) throws AsynchronousCloseException {
        Thread current = Thread.currentThread();
        VMSupport.setThreadInterruptListener(current, null);
        if (interruptedThread == current) {
            interruptedThread = null;
            throw new ClosedByInterruptException();
        }
        if (!completed && !open) {
            throw new AsynchronousCloseException();
        }
    }
}
