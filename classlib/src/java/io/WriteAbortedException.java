/* Thrown on reading a stream whose writer failed; detail is the writer's exception. */
package java.io;

public class WriteAbortedException extends ObjectStreamException {
    private static final long serialVersionUID = -3326426625597282442L;

    public Exception detail;

    public WriteAbortedException(String message, Exception detail) {
        super(message);
        this.detail = detail;
    }

    public String getMessage() {
        if (detail == null) return super.getMessage();
        return super.getMessage() + "; " + detail.toString();
    }

    public Throwable getCause() {
        return detail;
    }
}
