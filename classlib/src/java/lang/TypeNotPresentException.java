/* Thrown when a type named in an annotation cannot be found. */
package java.lang;

public class TypeNotPresentException extends RuntimeException {
    private static final long serialVersionUID = -5101214195716534496L;

    private final String typeName;

    public TypeNotPresentException(String typeName) {
        super("Type " + typeName + " not present");
        this.typeName = typeName;
    }

    public TypeNotPresentException(String typeName, Throwable cause) {
        super("Type " + typeName + " not present");
        this.typeName = typeName;
        initCause(cause);
    }

    public String typeName() {
        return typeName;
    }
}
