/* A file-system path. */
package java.io;

public class File implements Serializable, Comparable<File> {
    public static final char separatorChar = '/';
    public static final String separator = "/";
    public static final char pathSeparatorChar = ':';
    public static final String pathSeparator = ":";

    private final String path;

    public File(String path) {
        if (path == null) {
            throw new NullPointerException();
        }
        this.path = path;
    }

    public File(String parent, String child) {
        if (child == null) {
            throw new NullPointerException();
        }
        if (parent == null) {
            path = child;
        } else if (parent.endsWith(separator)) {
            path = parent + child;
        } else {
            path = parent + separator + child;
        }
    }

    public String getPath() {
        return path;
    }

    public String getName() {
        return path.substring(path.lastIndexOf(separatorChar) + 1);
    }

    public boolean isAbsolute() {
        return path.startsWith(separator);
    }

    public String getAbsolutePath() {
        if (isAbsolute()) {
            return path;
        }
        String directory = System.getProperty("user.dir", separator);
        return new File(directory, path).getPath();
    }

    public int compareTo(File other) {
        return path.compareTo(other.path);
    }

    public boolean equals(Object other) {
        return other instanceof File && path.equals(((File) other).path);
    }

    public int hashCode() {
        return path.hashCode() ^ 1234321;
    }

    public String toString() {
        return path;
    }
}
