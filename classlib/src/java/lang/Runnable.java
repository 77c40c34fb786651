/* The body a Thread runs. */
package java.lang;

public interface Runnable {
    void run();
}
