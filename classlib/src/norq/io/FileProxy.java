/* The stand-in a path resolver attaches to a java.io.File; the VM only holds and hands it back. */
package norq.io;

public interface FileProxy {
}
