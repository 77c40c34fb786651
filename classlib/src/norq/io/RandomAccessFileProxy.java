/* The stand-in a path resolver attaches to a java.io.RandomAccessFile; the VM only holds and hands it back. */
package norq.io;

public interface RandomAccessFileProxy {
}
