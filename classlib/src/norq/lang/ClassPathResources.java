/*
 * Resources of the class path as URLs: each directory and archive of the boot class path and
 * of the class path is asked in order, giving file: and jar: URLs as the entries hold them;
 * a resource only the embedded archives hold gets the VM's own resource URL. Names that
 * could leave a directory (a leading '/', a ".." part) are never looked up in directories.
 */
package norq.lang;

import java.io.File;
import java.net.URL;
import java.util.Vector;

public final class ClassPathResources {
    private ClassPathResources() {
    }

    /** The URLs of the resource, in class-path order; only the first one with firstOnly. */
    public static Vector<URL> find(String name, boolean firstOnly) {
        if (name == null) {
            throw new NullPointerException();
        }
        Vector<URL> found = new Vector<URL>();
        if (name.length() == 0) {
            return found;
        }
        scan(property("java.boot.class.path"), name, firstOnly, found);
        if (found.isEmpty() || !firstOnly) {
            scan(property("java.class.path"), name, firstOnly, found);
        }
        if (found.isEmpty()) {
            byte[] bytes = VMSupport.getSystemResourceAsArray(name);
            if (bytes != null) {
                found.addElement(VMSupport.createResURL(name, bytes));
            }
        }
        return found;
    }

    /**
     * The URLs of the resource in the boot class path and the embedded archives only: what a
     * class loader without a parent sees.
     */
    public static Vector<URL> findBoot(String name, boolean firstOnly) {
        if (name == null) {
            throw new NullPointerException();
        }
        Vector<URL> found = new Vector<URL>();
        if (name.length() == 0) {
            return found;
        }
        scan(property("java.boot.class.path"), name, firstOnly, found);
        if (found.isEmpty()) {
            byte[] bytes = VMSupport.getSystemResourceAsArray(name);
            if (bytes != null) {
                // The VM finds it on the whole class path: it is the embedded archives' unless
                // the class path proper holds it.
                Vector<URL> user = new Vector<URL>();
                scan(property("java.class.path"), name, true, user);
                if (user.isEmpty()) {
                    found.addElement(VMSupport.createResURL(name, bytes));
                }
            }
        }
        return found;
    }

    // The class paths are the library's own business: no security manager is asked.
    private static String property(String key) {
        return VMSupport.getSystemProperties_noSecurityManager().getProperty(key);
    }

    private static void scan(String path, String name, boolean firstOnly, Vector<URL> found) {
        if (path == null) {
            return;
        }
        String[] entries = path.split(":");
        for (int i = 0; i < entries.length && !(firstOnly && !found.isEmpty()); i++) {
            if (entries[i].length() == 0) {
                continue;
            }
            URL url = inEntry(new File(entries[i]), name);
            if (url != null && !found.contains(url)) {
                found.addElement(url);
            }
        }
    }

    private static URL inEntry(File entry, String name) {
        try {
            if (entry.isDirectory()) {
                if (!isContained(name)) {
                    return null;
                }
                File file = new File(entry, name);
                return file.isFile() ? new URL("file", "", file.getAbsolutePath()) : null;
            }
            if (!entry.isFile()) {
                return null;
            }
            norq.util.JarFile jar = new norq.util.JarFile(entry.getPath());
            try {
                if (!jar.ensureLoaded() || jar.getResource(name) == null) {
                    return null;
                }
            } finally {
                jar.close();
            }
            return new URL("jar:" + new URL("file", "", entry.getAbsolutePath()) + "!/" + name);
        } catch (java.io.IOException e) {
            return null;
        }
    }

    private static boolean isContained(String name) {
        if (name.startsWith("/")) {
            return false;
        }
        String[] parts = name.split("/");
        for (int i = 0; i < parts.length; i++) {
            if (parts[i].equals("..")) {
                return false;
            }
        }
        return true;
    }
}
