/* Thrown when an annotation read from a class is malformed. */
package java.lang.annotation;

public class AnnotationFormatError extends Error {
    public AnnotationFormatError(String message) {
        super(message);
    }
}
