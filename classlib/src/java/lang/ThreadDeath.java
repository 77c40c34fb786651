/* Thrown in a thread that is stopped; a thread that ends with it ends quietly. */
package java.lang;

public class ThreadDeath extends Error {
    public ThreadDeath() {
    }
}
