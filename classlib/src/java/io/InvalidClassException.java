/* Thrown when a class cannot be used for serialization; the message may name the class. */
package java.io;

public class InvalidClassException extends ObjectStreamException {
    private static final long serialVersionUID = -4333316296251054416L;

    public String classname;

    public InvalidClassException() {
    }

    public InvalidClassException(String reason) {
        super(reason);
    }

    public InvalidClassException(String classname, String reason) {
        super(reason);
        this.classname = classname;
    }

    public String getMessage() {
        String reason = super.getMessage();
        return classname == null ? reason : classname + "; " + reason;
    }
}
