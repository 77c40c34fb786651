/* Makes the socket implementations of Socket and ServerSocket. */
package java.net;

public interface SocketImplFactory {
    SocketImpl createSocketImpl();
}
