/* The stand-in a path resolver attaches to a java.io.FileInputStream; the VM only holds and hands it back. */
package norq.io;

public interface FileInputStreamProxy {
}
