/* Told by an Observable when it has changed. */
package java.util;

public interface Observer {
    void update(Observable o, Object arg);
}
