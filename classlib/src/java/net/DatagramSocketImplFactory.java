/* Makes the implementation of every new DatagramSocket once installed. */
package java.net;

public interface DatagramSocketImplFactory {
    DatagramSocketImpl createDatagramSocketImpl();
}
