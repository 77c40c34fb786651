/*
 * A child process started by Runtime.exec. The VM makes the object without a constructor and
 * then runs the constructor below, which starts the child; execNative fills the three
 * descriptors with the VM's ends of the child's standard streams.
 */
package norq.lang;

import java.io.File;
import java.io.FileDescriptor;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

public final class UnixProcess extends Process {
    private int processID;
    private FileDescriptor mFdStdin;
    private FileDescriptor mFdStdout;
    private FileDescriptor mFdStderr;
    private boolean exited;
    private int exitCode;
    private OutputStream stdin;
    private InputStream stdout;
    private InputStream stderr;

    UnixProcess(String[] command, String[] environment, File directory, boolean redirectErrorStream)
            throws IOException {
        mFdStdin = new FileDescriptor();
        mFdStdout = new FileDescriptor();
        mFdStderr = new FileDescriptor();
        processID = execNative(command, environment, directory != null ? directory.getPath() : null,
                redirectErrorStream);
        // One wait for the child, on a thread of its own: its status is kept for every waitFor,
        // and no signal goes to the id once the child is reaped (ids get reused).
        Thread reaper = new Thread("process reaper") {
            public void run() {
                int code = waitForNative();
                synchronized (UnixProcess.this) {
                    exitCode = code;
                    exited = true;
                    UnixProcess.this.notifyAll();
                }
            }
        };
        reaper.setDaemon(true);
        reaper.start();
    }

    public synchronized OutputStream getOutputStream() {
        if (stdin == null) {
            stdin = new FileOutputStream(mFdStdin);
        }
        return stdin;
    }

    /** The child's standard output (with its errors when they were redirected). */
    public synchronized InputStream getInputStream() {
        if (stdout == null) {
            stdout = new FileInputStream(mFdStdout);
        }
        return stdout;
    }

    public synchronized InputStream getErrorStream() {
        if (stderr == null) {
            stderr = new FileInputStream(mFdStderr);
        }
        return stderr;
    }

    /** The child's exit status, or the number of the signal that ended it. */
    public synchronized int waitFor() throws InterruptedException {
        while (!exited) {
            wait();
        }
        return exitCode;
    }

    public synchronized int exitValue() {
        if (!exited) {
            throw new IllegalThreadStateException("process hasn't exited");
        }
        return exitCode;
    }

    public synchronized void destroy() {
        if (!exited) {
            destroyNative();
        }
    }

    private native int execNative(String[] command, String[] environment, String directory,
            boolean redirectErrorStream) throws IOException;

    private native int waitForNative();

    private native void destroyNative();
}
