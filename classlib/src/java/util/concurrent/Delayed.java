/* An object to be acted on after a delay; ordered by that delay. */
package java.util.concurrent;

public interface Delayed extends Comparable<Delayed> {
    long getDelay(TimeUnit unit);
}
