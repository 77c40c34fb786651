/* Socket objects for the socket-layer tests. */
package netfix;

public class Sockets {
    public static int answer() {
        return 42;
    }
}
