/* The result of a scheduled task. */
package java.util.concurrent;

public interface ScheduledFuture<V> extends Delayed, Future<V> {
}
