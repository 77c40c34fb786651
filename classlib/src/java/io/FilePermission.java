/*
 * The right to read, write, execute or delete a file. The path may end in "/*" (the files of a
 * directory), "/-" (everything below it) or be "<<ALL FILES>>"; it is compared in canonical
 * form, so "a/../b" cannot reach outside what a permission names.
 */
package java.io;

import java.security.Permission;
import java.security.PermissionCollection;

public final class FilePermission extends Permission implements Serializable {
    private static final long serialVersionUID = 7930732926638008763L;

    static final int EXECUTE = 0x1;
    static final int WRITE = 0x2;
    static final int READ = 0x4;
    static final int DELETE = 0x8;
    private static final int ALL = READ | WRITE | EXECUTE | DELETE;
    private static final String ALL_FILES = "<<ALL FILES>>";

    private transient int mask;
    private transient boolean directory;  // the path names a directory's files (or all below)
    private transient boolean recursive;
    private transient String cpath;       // canonical; a directory form ends in '/'
    /** The canonical action list; the serialized state besides the name. */
    private String actions;

    public FilePermission(String path, String actions) {
        super(path);
        init(parse(actions));
    }

    FilePermission(String path, int mask) {
        super(path);
        init(mask);
    }

    private void init(int mask) {
        if ((mask & ALL) != mask || mask == 0) {
            throw new IllegalArgumentException("invalid actions mask");
        }
        String name = getName();
        if (name == null) {
            throw new NullPointerException("name can't be null");
        }
        this.mask = mask;
        if (name.equals(ALL_FILES)) {
            directory = true;
            recursive = true;
            cpath = "";
            return;
        }
        String path = name;
        int length = path.length();
        char last = length > 0 ? path.charAt(length - 1) : 0;
        boolean wild = (last == '-' || last == '*') && (length == 1 || path.charAt(length - 2) == '/');
        if (wild) {
            directory = true;
            recursive = last == '-';
            path = path.substring(0, length - 1);
        }
        path = canonical(path);
        if (wild && !path.endsWith("/")) {
            path += "/";
        }
        cpath = path;
    }

    private static String canonical(String path) {
        File file = new File(path);
        try {
            return file.getCanonicalPath();
        } catch (IOException e) {
            return file.getAbsolutePath();
        }
    }

    /** The mask of a list of actions: words separated by commas, case and blanks ignored. */
    private static int parse(String actions) {
        if (actions == null || actions.trim().length() == 0) {
            return 0;
        }
        int mask = 0;
        int start = 0;
        while (start <= actions.length()) {
            int comma = actions.indexOf(',', start);
            int end = comma < 0 ? actions.length() : comma;
            String word = actions.substring(start, end).trim();
            if (word.equalsIgnoreCase("read")) {
                mask |= READ;
            } else if (word.equalsIgnoreCase("write")) {
                mask |= WRITE;
            } else if (word.equalsIgnoreCase("execute")) {
                mask |= EXECUTE;
            } else if (word.equalsIgnoreCase("delete")) {
                mask |= DELETE;
            } else {
                throw new IllegalArgumentException("invalid permission: " + actions);
            }
            start = end + 1;
        }
        return mask;
    }

    public boolean implies(Permission p) {
        if (!(p instanceof FilePermission)) {
            return false;
        }
        FilePermission that = (FilePermission) p;
        return (mask & that.mask) == that.mask && impliesPath(that);
    }

    /** Whether this permission's path covers that one's. */
    boolean impliesPath(FilePermission that) {
        if (directory) {
            if (recursive) {
                return that.directory ? that.cpath.startsWith(cpath)
                        : that.cpath.length() > cpath.length() && that.cpath.startsWith(cpath);
            }
            if (that.directory) {
                return !that.recursive && cpath.equals(that.cpath);
            }
            int slash = that.cpath.lastIndexOf('/');
            return slash >= 0 && cpath.equals(that.cpath.substring(0, slash + 1));
        }
        return !that.directory && cpath.equals(that.cpath);
    }

    int mask() {
        return mask;
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof FilePermission)) {
            return false;
        }
        FilePermission that = (FilePermission) obj;
        return mask == that.mask && cpath.equals(that.cpath) && directory == that.directory
                && recursive == that.recursive;
    }

    public int hashCode() {
        return cpath.hashCode();
    }

    /** The actions in the order read, write, execute, delete. */
    public String getActions() {
        if (actions == null) {
            actions = actionsOf(mask);
        }
        return actions;
    }

    static String actionsOf(int mask) {
        StringBuilder text = new StringBuilder();
        if ((mask & READ) != 0) {
            text.append("read,");
        }
        if ((mask & WRITE) != 0) {
            text.append("write,");
        }
        if ((mask & EXECUTE) != 0) {
            text.append("execute,");
        }
        if ((mask & DELETE) != 0) {
            text.append("delete,");
        }
        return text.length() == 0 ? "" : text.substring(0, text.length() - 1);
    }

    public PermissionCollection newPermissionCollection() {
        return new FilePermissionCollection();
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        getActions();
        out.defaultWriteObject();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        init(parse(actions));
    }
}
