/*
 * A file-system path and the questions and changes the OS answers for it. The path is kept
 * normalised (no doubled or trailing '/'); the natives read it from `path`. Where a native's
 * answer differs from this class's contract (an empty directory lists as null, hidden means
 * any dotted component, canonical paths only for files), the methods here keep the contract.
 */
package java.io;

import java.net.MalformedURLException;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URL;

public class File implements Serializable, Comparable<File> {
    private static final long serialVersionUID = 301077366599181567L;

    public static final char separatorChar = '/';
    public static final String separator = "/";
    public static final char pathSeparatorChar = ':';
    public static final String pathSeparator = ":";

    private static int tempCounter;
    private static File[] deleteOnExitFiles;

    /** The serialized form: the path, then the separator char it was written with. */
    private String path;
    private transient norq.io.FileProxy proxy;  // null unless a path resolver installed one

    public File(String pathname) {
        if (pathname == null) {
            throw new NullPointerException();
        }
        path = normalize(pathname);
    }

    public File(String parent, String child) {
        if (child == null) {
            throw new NullPointerException();
        }
        path = parent == null ? normalize(child) : join(normalize(parent), normalize(child));
    }

    public File(File parent, String child) {
        if (child == null) {
            throw new NullPointerException();
        }
        path = parent == null ? normalize(child) : join(parent.path, normalize(child));
    }

    /** The file of an absolute, hierarchical "file:" URI with a path and nothing else. */
    public File(URI uri) {
        if (!uri.isAbsolute()) {
            throw new IllegalArgumentException("URI is not absolute");
        }
        if (uri.isOpaque()) {
            throw new IllegalArgumentException("URI is not hierarchical");
        }
        String scheme = uri.getScheme();
        if (scheme == null || !scheme.equalsIgnoreCase("file")) {
            throw new IllegalArgumentException("URI scheme is not \"file\"");
        }
        if (uri.getRawAuthority() != null) {
            throw new IllegalArgumentException("URI has an authority component");
        }
        if (uri.getRawFragment() != null) {
            throw new IllegalArgumentException("URI has a fragment component");
        }
        if (uri.getRawQuery() != null) {
            throw new IllegalArgumentException("URI has a query component");
        }
        String p = uri.getPath();
        if (p.length() == 0) {
            throw new IllegalArgumentException("URI path component is empty");
        }
        path = normalize(p);
    }

    /** Doubled separators become one; a trailing one goes, except for the root itself. */
    private static String normalize(String text) {
        int length = text.length();
        StringBuilder result = null;
        char previous = 0;
        for (int i = 0; i < length; i++) {
            char c = text.charAt(i);
            if (c == '/' && previous == '/') {
                if (result == null) {
                    result = new StringBuilder(length);
                    result.append(text.substring(0, i));
                }
            } else if (result != null) {
                result.append(c);
            }
            previous = c;
        }
        String done = result == null ? text : result.toString();
        if (done.length() > 1 && done.endsWith(separator)) {
            done = done.substring(0, done.length() - 1);
        }
        return done;
    }

    /** A child under a parent; an empty parent means the root. */
    private static String join(String parent, String child) {
        if (parent.length() == 0) {
            parent = separator;
        }
        if (child.length() == 0) {
            return parent;
        }
        if (child.startsWith(separator)) {
            child = child.substring(1);
        }
        return parent.endsWith(separator) ? parent + child : parent + separator + child;
    }

    public String getPath() {
        return path;
    }

    public String getName() {
        return path.substring(path.lastIndexOf(separatorChar) + 1);
    }

    public String getParent() {
        int slash = path.lastIndexOf(separatorChar);
        if (slash < 0) {
            return null;
        }
        if (slash == 0) {
            return path.length() > 1 ? separator : null;
        }
        return path.substring(0, slash);
    }

    public File getParentFile() {
        String parent = getParent();
        return parent == null ? null : new File(parent);
    }

    public boolean isAbsolute() {
        return path.startsWith(separator);
    }

    public String getAbsolutePath() {
        if (isAbsolute()) {
            return path;
        }
        String directory = System.getProperty("user.dir");
        if (directory == null) {
            return getAbsolutePathNative();
        }
        return join(directory, path);
    }

    public File getAbsoluteFile() {
        return new File(getAbsolutePath());
    }

    /**
     * The absolute path with "." and ".." resolved and every symbolic link on the way
     * followed; parts that do not exist are taken as written.
     */
    public String getCanonicalPath() throws IOException {
        String absolute = getAbsolutePath();
        String current = "";
        int start = 1;
        while (start <= absolute.length()) {
            int end = absolute.indexOf(separatorChar, start);
            if (end < 0) {
                end = absolute.length();
            }
            String part = absolute.substring(start, end);
            start = end + 1;
            if (part.length() == 0 || part.equals(".")) {
                continue;
            }
            if (part.equals("..")) {
                int slash = current.lastIndexOf(separatorChar);
                current = slash <= 0 ? "" : current.substring(0, slash);
                continue;
            }
            current = current + separator + part;
            File step = new File(current);
            if (step.isLinkNative()) {
                // The prefix is canonical already, so the link's resolution is whole.
                current = step.getAbsolutePathNative();
                if (current.equals(separator)) {
                    current = "";
                }
            }
        }
        return current.length() == 0 ? separator : current;
    }

    public File getCanonicalFile() throws IOException {
        return new File(getCanonicalPath());
    }

    /** "file:" and the absolute path, with a trailing '/' for a directory, escaped as a URI needs. */
    public URI toURI() {
        String absolute = getAbsolutePath();
        if (!absolute.endsWith(separator) && isDirectory()) {
            absolute = absolute + separator;
        }
        if (absolute.startsWith("//")) {
            absolute = "//" + absolute;
        }
        try {
            return new URI("file", null, absolute, null);
        } catch (URISyntaxException e) {
            throw new Error(e);
        }
    }

    /** @deprecated does not escape characters that are illegal in URLs */
    public URL toURL() throws MalformedURLException {
        String absolute = getAbsolutePath();
        if (!absolute.endsWith(separator) && isDirectory()) {
            absolute = absolute + separator;
        }
        return new URL("file", "", absolute);
    }

    public boolean canRead() {
        return canReadNative();
    }

    public boolean canWrite() {
        return canWriteNative();
    }

    public boolean canExecute() {
        return canExecNative();
    }

    public boolean exists() {
        return nativeExists();
    }

    public boolean isDirectory() {
        return isDirectoryNative();
    }

    public boolean isFile() {
        return isFileNative();
    }

    /** A name that begins with '.' (this OS's convention); the directories above do not count. */
    public boolean isHidden() {
        return getName().startsWith(".");
    }

    public long lastModified() {
        return lastModifiedNative();
    }

    public long length() {
        return lengthNative();
    }

    /** False when the file exists; a file that cannot be made (no such directory, no permission) throws. */
    public boolean createNewFile() throws IOException {
        if (createNewFileNative()) {
            return true;
        }
        if (!exists()) {
            throw new IOException("Cannot create " + path);
        }
        return false;
    }

    public boolean delete() {
        return deleteNative();
    }

    public void deleteOnExit() {
        synchronized (File.class) {
            if (deleteOnExitFiles == null) {
                deleteOnExitFiles = new File[0];
                Runtime.getRuntime().addShutdownHook(new Thread() {
                    public void run() {
                        File[] files;
                        synchronized (File.class) {
                            files = deleteOnExitFiles;
                        }
                        // Last registered first, so a directory goes after what it held.
                        for (int i = files.length - 1; i >= 0; i--) {
                            files[i].delete();
                        }
                    }
                });
            }
            File[] larger = new File[deleteOnExitFiles.length + 1];
            System.arraycopy(deleteOnExitFiles, 0, larger, 0, deleteOnExitFiles.length);
            larger[deleteOnExitFiles.length] = this;
            deleteOnExitFiles = larger;
        }
    }

    /** The names in this directory ("." and ".." left out, in no given order); null when it is no directory or cannot be read. */
    public String[] list() {
        String[] names = listNative();
        if (names == null && isDirectoryNative() && canReadNative() && canExecNative()) {
            return new String[0];
        }
        return names;
    }

    public String[] list(FilenameFilter filter) {
        String[] names = list();
        if (names == null || filter == null) {
            return names;
        }
        int kept = 0;
        for (int i = 0; i < names.length; i++) {
            if (filter.accept(this, names[i])) {
                names[kept++] = names[i];
            }
        }
        String[] result = new String[kept];
        System.arraycopy(names, 0, result, 0, kept);
        return result;
    }

    public File[] listFiles() {
        return toFiles(list());
    }

    public File[] listFiles(FilenameFilter filter) {
        return toFiles(list(filter));
    }

    public File[] listFiles(FileFilter filter) {
        File[] files = listFiles();
        if (files == null || filter == null) {
            return files;
        }
        int kept = 0;
        for (int i = 0; i < files.length; i++) {
            if (filter.accept(files[i])) {
                files[kept++] = files[i];
            }
        }
        File[] result = new File[kept];
        System.arraycopy(files, 0, result, 0, kept);
        return result;
    }

    private File[] toFiles(String[] names) {
        if (names == null) {
            return null;
        }
        File[] files = new File[names.length];
        for (int i = 0; i < names.length; i++) {
            files[i] = new File(this, names[i]);
        }
        return files;
    }

    public boolean mkdir() {
        return mkdirNative();
    }

    public boolean mkdirs() {
        if (exists()) {
            return false;
        }
        if (mkdir()) {
            return true;
        }
        // Made by its canonical path: "a/x/../b" needs no "a/x".
        File canonical;
        try {
            canonical = getCanonicalFile();
        } catch (IOException e) {
            return false;
        }
        File parent = canonical.getParentFile();
        return parent != null && (parent.mkdirs() || parent.exists()) && canonical.mkdir();
    }

    public boolean renameTo(File dest) {
        if (dest == null) {
            throw new NullPointerException();
        }
        return renameToNative(dest);
    }

    public boolean setLastModified(long time) {
        if (time < 0) {
            throw new IllegalArgumentException("Negative time");
        }
        return setLastModifiedNative(time);
    }

    public boolean setReadOnly() {
        return setReadOnlyNative();
    }

    public boolean setWritable(boolean writable, boolean ownerOnly) {
        return setWriteNative(writable, ownerOnly);
    }

    public boolean setWritable(boolean writable) {
        return setWriteNative(writable, true);
    }

    public boolean setReadable(boolean readable, boolean ownerOnly) {
        return setReadNative(readable, ownerOnly);
    }

    public boolean setReadable(boolean readable) {
        return setReadNative(readable, true);
    }

    public boolean setExecutable(boolean executable, boolean ownerOnly) {
        return setExecNative(executable, ownerOnly);
    }

    public boolean setExecutable(boolean executable) {
        return setExecNative(executable, true);
    }

    public static File[] listRoots() {
        return new File[] {new File(separator)};
    }

    public long getTotalSpace() {
        return getTotalSpaceNative();
    }

    public long getFreeSpace() {
        return getFreeSpaceNative();
    }

    public long getUsableSpace() {
        return getUsableSpaceNative();
    }

    public static File createTempFile(String prefix, String suffix, File directory) throws IOException {
        if (prefix == null) {
            throw new NullPointerException();
        }
        if (prefix.length() < 3) {
            throw new IllegalArgumentException("Prefix string too short");
        }
        if (suffix == null) {
            suffix = ".tmp";
        }
        if (directory == null) {
            directory = new File(System.getProperty("java.io.tmpdir", "/tmp"));
        }
        for (int attempt = 0; attempt < 1000; attempt++) {
            long mix;
            synchronized (File.class) {
                mix = System.nanoTime() ^ ((long) ++tempCounter << 20) ^ System.identityHashCode(directory);
            }
            File file = new File(directory, prefix + (mix & Long.MAX_VALUE) + suffix);
            if (file.createNewFile()) {
                return file;
            }
            if (!directory.isDirectory()) {
                break;
            }
        }
        throw new IOException("Unable to create temporary file");
    }

    public static File createTempFile(String prefix, String suffix) throws IOException {
        return createTempFile(prefix, suffix, null);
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

    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        out.writeChar(separatorChar);
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        char written = in.readChar();
        if (path == null) {
            throw new InvalidObjectException("no path");
        }
        path = normalize(written == separatorChar ? path : path.replace(written, separatorChar));
    }

    private native boolean nativeExists();

    private native boolean isFileNative();

    private native boolean isDirectoryNative();

    private native boolean isLinkNative();

    private native boolean isHiddenNative();

    private native boolean isAbsoluteNative();

    private native boolean canReadNative();

    private native boolean canWriteNative();

    private native boolean canExecNative();

    private native long lengthNative();

    private native long lastModifiedNative();

    private native boolean setLastModifiedNative(long time);

    private native boolean setReadOnlyNative();

    private native boolean setReadNative(boolean enable, boolean ownerOnly);

    private native boolean setWriteNative(boolean enable, boolean ownerOnly);

    private native boolean setExecNative(boolean enable, boolean ownerOnly);

    private native boolean mkdirNative();

    private native boolean deleteNative();

    private native boolean renameToNative(File dest);

    private native boolean createNewFileNative() throws IOException;

    private native String[] listNative();

    private native String getAbsolutePathNative();

    private native String getCanonicalPathNative() throws IOException;

    private native long getFreeSpaceNative();

    private native long getTotalSpaceNative();

    private native long getUsableSpaceNative();
}
