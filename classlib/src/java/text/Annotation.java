package java.text;

/**
 * An attribute value that holds to exactly the text it was added to: runs of equal annotations
 * added apart are not merged, and a range that cuts one leaves it out.
 */
public class Annotation {
    private final Object value;

    public Annotation(Object value) {
        this.value = value;
    }

    public Object getValue() {
        return value;
    }

    public String toString() {
        return getClass().getName() + "[value=" + value + "]";
    }
}
