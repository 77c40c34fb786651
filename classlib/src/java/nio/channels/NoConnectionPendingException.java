/* Thrown for finishConnect on a socket channel that started no connect. */
package java.nio.channels;

public class NoConnectionPendingException extends IllegalStateException {
    public NoConnectionPendingException() {
    }
}
