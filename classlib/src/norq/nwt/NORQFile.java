/* A File whose listing and directory test are reached through natives of its own. */
package norq.nwt;

import java.io.File;

public class NORQFile extends File {
    public NORQFile(String path) {
        super(path);
    }

    public NORQFile(File parent, String child) {
        super(parent, child);
    }

    /** The names in the directory, as File's listing native gives them (null when empty). */
    public String[] listNORQ() {
        return listNativeNORQ();
    }

    public boolean isDirectoryNORQ() {
        return isDirectoryNativeNORQ();
    }

    private native String[] listNativeNORQ();

    private native boolean isDirectoryNativeNORQ();
}
