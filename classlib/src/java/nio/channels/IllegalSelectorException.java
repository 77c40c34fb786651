/* Thrown for registration with a selector of another provider. */
package java.nio.channels;

public class IllegalSelectorException extends IllegalArgumentException {
    public IllegalSelectorException() {
    }
}
