/*
 * The root of every exception. The VM records the stack into `stacktrace` (element 0 the
 * frame count, then method, bytecode offset and line per frame) and renders frames through
 * the trace natives; the VM reaches the fields by name, so their names and types are fixed.
 */
package java.lang;

import java.io.PrintStream;
import java.io.PrintWriter;

public class Throwable implements java.io.Serializable {
    private static final long serialVersionUID = -3042686055658047285L;

    private String detailMessage;
    private Throwable cause;
    private transient int[] stacktrace;  // the VM's recording: serialized as stackTrace
    private transient Class<?>[] collectables;
    private StackTraceElement[] stackTrace;
    private transient boolean causeSet;  // a constructor or initCause has given the cause
    private transient boolean stackTraceSet;  // stackTrace came from setStackTrace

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

    /** The serialized form has the frames in stackTrace: they are made before it is written. */
    private synchronized void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        getStackTrace();
        out.defaultWriteObject();
    }

    /** A cause read as the throwable itself is one never given; the frames read are its trace. */
    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        causeSet = cause != this;
        if (cause == this) {
            cause = null;
        }
        if (stackTrace == null) {
            stackTrace = new StackTraceElement[0];
        }
        stackTraceSet = true;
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
            stackTraceSet = false;
        }
        StackTraceElement[] copy = new StackTraceElement[elements.length];
        System.arraycopy(elements, 0, copy, 0, elements.length);
        return copy;
    }

    /** Replaces the frames getStackTrace and printStackTrace show; no element may be null. */
    public void setStackTrace(StackTraceElement[] stackTrace) {
        StackTraceElement[] copy = new StackTraceElement[stackTrace.length];
        for (int i = 0; i < copy.length; i++) {
            if (stackTrace[i] == null) {
                throw new NullPointerException("stackTrace[" + i + "]");
            }
            copy[i] = stackTrace[i];
        }
        synchronized (this) {
            this.stackTrace = copy;
            stackTraceSet = true;
        }
    }

    public void printStackTrace() {
        printStackTrace(System.err);
    }

    public void printStackTrace(PrintStream out) {
        synchronized (out) {
            ThrowablePrinter.print(this, out);
        }
    }

    public void printStackTrace(PrintWriter out) {
        synchronized (out) {
            ThrowablePrinter.print(this, out);
        }
    }

    /** The frames as printed: the VM's text of recorded frames, or those setStackTrace gave. */
    String[] frameTexts() {
        StackTraceElement[] elements;
        synchronized (this) {
            elements = stackTraceSet ? stackTrace : null;
        }
        if (elements != null) {
            String[] texts = new String[elements.length];
            for (int i = 0; i < texts.length; i++) {
                texts[i] = "\tat " + elements[i];
            }
            return texts;
        }
        String[] texts = new String[frameCount()];
        for (int i = 0; i < texts.length; i++) {
            texts[i] = traceToString(i);
        }
        return texts;
    }
}
