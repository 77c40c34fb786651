/* Thrown in a thread that is stopped; a thread that ends with it ends quietly. */
package java.lang;

public class ThreadDeath extends Error {
    private static final long serialVersionUID = -4417128565033088268L;

    public ThreadDeath() {
    }
}
