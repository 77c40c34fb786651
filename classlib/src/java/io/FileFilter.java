/* Chooses files in a directory listing. */
package java.io;

public interface FileFilter {
    boolean accept(File pathname);
}
