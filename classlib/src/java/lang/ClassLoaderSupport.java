/*
 * ClassLoader's resources and packages, kept apart from the class the VM loads at start-up. A
 * loader's packages are in its `packages` map, guarded by the loader; a loader without a
 * parent sees the boot class path and the embedded archives, as for classes.
 */
package java.lang;

import java.net.URL;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Vector;

final class ClassLoaderSupport {
    private ClassLoaderSupport() {
    }

    static URL bootResource(String name) {
        Vector<URL> boot = norq.lang.ClassPathResources.findBoot(name, true);
        return boot.isEmpty() ? null : boot.elementAt(0);
    }

    /** The parent's resources of that name (the boot class path's without a parent), then the loader's. */
    static Enumeration<URL> resources(ClassLoader loader, ClassLoader parent, String name)
            throws java.io.IOException {
        Vector<URL> all = new Vector<URL>();
        Enumeration<URL> inherited = parent != null ? parent.getResources(name)
                : norq.lang.ClassPathResources.findBoot(name, false).elements();
        while (inherited.hasMoreElements()) {
            all.addElement(inherited.nextElement());
        }
        Enumeration<URL> own = loader.findResources(name);
        while (own.hasMoreElements()) {
            all.addElement(own.nextElement());
        }
        return all.elements();
    }

    /** The bytes from the buffer's position to its limit; the buffer is read to its limit. */
    static byte[] remaining(java.nio.ByteBuffer bytes) {
        byte[] copy = new byte[bytes.remaining()];
        bytes.get(copy);
        return copy;
    }

    /** IllegalArgumentException when the loader or an ancestor has defined the name already. */
    static Package definePackage(ClassLoader loader, String name, String specTitle, String specVersion,
            String specVendor, String implTitle, String implVersion, String implVendor, URL sealBase) {
        synchronized (loader) {
            if (loader.getPackage(name) != null) {
                throw new IllegalArgumentException(name);
            }
            if (loader.packages == null) {
                loader.packages = new HashMap<String, Package>();
            }
            Package p = new Package(name, specTitle, specVersion, specVendor, implTitle, implVersion, implVendor,
                    sealBase, loader);
            loader.packages.put(name, p);
            return p;
        }
    }

    static Package getPackage(ClassLoader loader, ClassLoader parent, String name) {
        synchronized (loader) {
            Package p = loader.packages == null ? null : loader.packages.get(name);
            if (p != null) {
                return p;
            }
        }
        return parent != null ? parent.getPackage(name) : Package.getSystemPackage(name, false);
    }

    static Package[] getPackages(ClassLoader loader, ClassLoader parent) {
        HashMap<String, Package> all = new HashMap<String, Package>();
        Package[] inherited = parent != null ? parent.getPackages() : Package.getSystemPackages();
        for (int i = 0; i < inherited.length; i++) {
            all.put(inherited[i].getName(), inherited[i]);
        }
        synchronized (loader) {
            if (loader.packages != null) {
                all.putAll(loader.packages);
            }
        }
        return all.values().toArray(new Package[all.size()]);
    }
}
