/*
 * The root of every exception. The VM records the stack into `stacktrace` (element 0 the
 * frame count, then method, bytecode offset and line per frame) and renders frames through
 * the trace natives; the VM reaches the fields by name, so their names and types are fixed.
 */
package java.lang;

import java.io.PrintStream;

public class Throwable implements java.io.Serializable {
    private String detailMessage;
    private Throwable cause;
    private int[] stacktrace;
    private Class<?>[] collectables;
    private StackTraceElement[] stackTrace;
    private transient boolean causeSet;  // a constructor or initCause has given the cause

    public Throwable() {
        fillInStackTraceConstructor();
    }

    public Throwable(String message) {
        fillInStackTraceConstructor();
        detailMessage = message;
    }

    public Throwable(String message, Throwable cause) {
        fillInStackTraceConstructor();
        detailMessage = message;
        this.cause = cause;
        causeSet = true;
    }

    public Throwable(Throwable cause) {
        fillInStackTraceConstructor();
        detailMessage = cause == null ? null : cause.toString();
        this.cause = cause;
        causeSet = true;
    }

    public String getMessage() {
        return detailMessage;
    }

    public String getLocalizedMessage() {
        return getMessage();
    }

    public Throwable getCause() {
        return cause;
    }

    /** Once only, and not after a constructor that takes a cause, even a null one. */
    public synchronized Throwable initCause(Throwable cause) {
        if (causeSet || this.cause != null) {
            throw new IllegalStateException("Can't overwrite cause");
        }
        if (cause == this) {
            throw new IllegalArgumentException("Self-causation not permitted");
        }
        this.cause = cause;
        causeSet = true;
        return this;
    }

    public String toString() {
        String name = getClass().getName();
        String message = getLocalizedMessage();
        return message == null ? name : name + ": " + message;
    }

    /** Records the whole stack of the calling thread. */
    public native Throwable fillInStackTrace();

    /** Records the stack from the code that created this throwable outward. */
    private native Throwable fillInStackTraceConstructor();

    private native String traceToString(int index);

    private native StackTraceElement traceGetElement(int index);

    private int frameCount() {
        int[] trace = stacktrace;
        return trace == null || trace.length == 0 ? 0 : trace[0];
    }

    public StackTraceElement[] getStackTrace() {
        StackTraceElement[] elements = stackTrace;
        if (elements == null) {
            int count = frameCount();
            elements = new StackTraceElement[count];
            for (int i = 0; i < count; i++) {
                elements[i] = traceGetElement(i);
            }
            stackTrace = elements;
        }
        StackTraceElement[] copy = new StackTraceElement[elements.length];
        System.arraycopy(elements, 0, copy, 0, elements.length);
        return copy;
    }

    public void printStackTrace() {
        printStackTrace(System.err);
    }

    public void printStackTrace(PrintStream out) {
        synchronized (out) {
            out.println(this);
            printFrames(out);
            for (Throwable c = cause; c != null && c != this; c = c.cause) {
                out.println("Caused by: " + c);
                c.printFrames(out);
            }
        }
    }

    private void printFrames(PrintStream out) {
        int count = frameCount();
        for (int i = 0; i < count; i++) {
            out.println(traceToString(i));
        }
    }
}
