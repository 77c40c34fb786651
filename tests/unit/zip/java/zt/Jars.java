/* Drivers for norq.util.JarFile: each opens the file or bytes, asks one thing and closes. */
package zt;

import java.io.FileNotFoundException;
import norq.util.JarFile;

public class Jars {
    // 0 ensureLoaded (1 true), 1 classes, 2 resources, 3 getClass(null) and 4 getResource(null)
    // (1 for NullPointerException), 5 after close: 0 when every answer is the closed one.
    static int ask(JarFile jar, int what, String arg) {
        try {
            switch (what) {
                case 0:
                    return jar.ensureLoaded() ? 1 : 0;
                case 1:
                    return jar.getNumberOfClasses();
                case 2:
                    return jar.getNumberOfResources();
                case 3:
                    try {
                        jar.getClass(null);
                        return 0;
                    } catch (NullPointerException e) {
                        return 1;
                    }
                case 4:
                    try {
                        jar.getResource(null);
                        return 0;
                    } catch (NullPointerException e) {
                        return 1;
                    }
                case 5: {
                    jar.close();
                    jar.close();
                    int open = 0;
                    if (jar.ensureLoaded()) open |= 1;
                    if (jar.getNumberOfClasses() != 0) open |= 2;
                    if (jar.getClassNames() != null) open |= 4;
                    if (jar.getClass(arg) != null || jar.getResource(arg) != null) open |= 8;
                    if (jar.getName() != null) open |= 16;
                    return open;
                }
                default:
                    return -1;
            }
        } finally {
            jar.close();
        }
    }

    // 0 getClassNames, 1 getResourceNames, 2 getClass(arg), 3 getResource(arg), 4 getName.
    static Object fetch(JarFile jar, int what, String arg) {
        try {
            switch (what) {
                case 0:
                    return jar.getClassNames();
                case 1:
                    return jar.getResourceNames();
                case 2:
                    return jar.getClass(arg);
                case 3:
                    return jar.getResource(arg);
                case 4:
                    return jar.getName();
                default:
                    return null;
            }
        } finally {
            if (what != 4) {
                jar.close();
            }
        }
    }

    public static int askFile(String path, boolean lazy, int what, String arg) throws FileNotFoundException {
        return ask(new JarFile(path, lazy), what, arg);
    }

    public static Object fetchFile(String path, boolean lazy, int what, String arg) throws FileNotFoundException {
        return fetch(new JarFile(path, lazy), what, arg);
    }

    public static int askBytes(byte[] bytes, int offset, int length, int what, String arg) {
        return ask(new JarFile(bytes, offset, length), what, arg);
    }

    // The array is overwritten after the open: the reader keeps its own copy.
    public static Object fetchBytes(byte[] bytes, int offset, int length, int what, String arg) {
        JarFile jar = new JarFile(bytes, offset, length);
        for (int i = 0; i < bytes.length; i++) {
            bytes[i] = 0;
        }
        return fetch(jar, what, arg);
    }
}
