/* Runs submitted tasks, in a manner of its own. */
package java.util.concurrent;

public interface Executor {
    void execute(Runnable command);
}
