/*
 * A class loader over a list of URLs: after its parent, it looks for classes and resources in
 * the local JAR files (file: URLs not ending in '/', read through the VM's JAR reader) and the
 * local directories (file: URLs ending in '/') of its list, in order. Each JAR is opened on
 * first use and stays open for the loader's life. A class is defined with the code source of
 * the URL it came from, so the policy decides what it may do.
 */
package java.net;

import java.io.IOException;
import java.io.InputStream;
import java.security.CodeSource;
import java.security.PermissionCollection;
import java.security.SecureClassLoader;

public class URLClassLoader extends SecureClassLoader {
    private URL[] urls;
    private norq.util.JarFile[] jars;
    private boolean[] tried;
    private CodeSource[] sources; // the code source of each URL's classes, made on first use

    public URLClassLoader(URL[] urls, ClassLoader parent) {
        super(parent);
        setURLs(urls);
    }

    public URLClassLoader(URL[] urls) {
        super();
        setURLs(urls);
    }

    public static URLClassLoader newInstance(URL[] urls) {
        return new URLClassLoader(urls);
    }

    public static URLClassLoader newInstance(URL[] urls, ClassLoader parent) {
        return new URLClassLoader(urls, parent);
    }

    private void setURLs(URL[] given) {
        urls = new URL[given.length];
        for (int i = 0; i < given.length; i++) {
            if (given[i] == null) {
                throw new NullPointerException();
            }
            urls[i] = given[i];
        }
        jars = new norq.util.JarFile[urls.length];
        tried = new boolean[urls.length];
        sources = new CodeSource[urls.length];
    }

    protected synchronized void addURL(URL url) {
        if (url == null) {
            return;
        }
        URL[] moreUrls = new URL[urls.length + 1];
        norq.util.JarFile[] moreJars = new norq.util.JarFile[urls.length + 1];
        boolean[] moreTried = new boolean[urls.length + 1];
        System.arraycopy(urls, 0, moreUrls, 0, urls.length);
        System.arraycopy(jars, 0, moreJars, 0, urls.length);
        System.arraycopy(tried, 0, moreTried, 0, urls.length);
        CodeSource[] moreSources = new CodeSource[urls.length + 1];
        System.arraycopy(sources, 0, moreSources, 0, urls.length);
        moreUrls[urls.length] = url;
        urls = moreUrls;
        jars = moreJars;
        tried = moreTried;
        sources = moreSources;
    }

    public URL[] getURLs() {
        synchronized (this) {
            URL[] copy = new URL[urls.length];
            System.arraycopy(urls, 0, copy, 0, urls.length);
            return copy;
        }
    }

    // The JAR of the index-th URL, or null when it is not a readable local JAR.
    private synchronized norq.util.JarFile jar(int index) {
        if (!tried[index]) {
            tried[index] = true;
            String path = URL.localPath(urls[index]);
            if (path != null && !path.endsWith("/") && path.length() > 0) {
                try {
                    norq.util.JarFile jar = new norq.util.JarFile(path, true);
                    if (jar.ensureLoaded()) {
                        jars[index] = jar;
                    } else {
                        jar.close();
                    }
                } catch (java.io.FileNotFoundException e) {
                    jars[index] = null;
                }
            }
        }
        return jars[index];
    }

    private synchronized CodeSource source(int index) {
        if (sources[index] == null) {
            sources[index] = new CodeSource(urls[index], (java.security.cert.Certificate[]) null);
        }
        return sources[index];
    }

    private synchronized int count() {
        return urls.length;
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        String path = name.replace('.', '/');
        int count = count();
        for (int i = 0; i < count; i++) {
            norq.util.JarFile jar = jar(i);
            byte[] bytes = jar == null ? null : jar.getClass(path);
            java.io.File file = bytes == null ? inDirectory(i, path + ".class") : null;
            if (file != null) {
                bytes = readAll(file);
            }
            if (bytes != null) {
                definePackageOf(name, jar);
                return defineClass(name, bytes, 0, bytes.length, source(i));
            }
        }
        throw new ClassNotFoundException(name);
    }

    /**
     * What the policy's grant is added to: reading the URL's file or, for a directory, everything
     * below it; for a URL of another protocol, connecting to and accepting from its host.
     */
    protected PermissionCollection getPermissions(CodeSource codesource) {
        PermissionCollection permissions = super.getPermissions(codesource);
        URL url = codesource.getLocation();
        if (url == null) {
            return permissions;
        }
        String path = URL.localPath(url);
        if (path != null) {
            String file = path.replace('/', java.io.File.separatorChar);
            String below = file.endsWith(java.io.File.separator) ? file + "-" : file;
            permissions.add(new java.io.FilePermission(below, "read"));
        } else if (!url.getProtocol().equals("file") && url.getHost().length() > 0) {
            permissions.add(new SocketPermission(url.getHost(), "connect,accept"));
        }
        return permissions;
    }

    /**
     * Defines the package of a class about to be defined, once: with the titles, versions and
     * vendors its JAR's manifest declares for it (its own section, else the main one).
     */
    private void definePackageOf(String className, norq.util.JarFile jar) {
        int dot = className.lastIndexOf('.');
        if (dot < 0) {
            return;
        }
        String packageName = className.substring(0, dot);
        synchronized (this) {
            if (getPackage(packageName) != null) {
                return;
            }
            java.util.jar.Attributes own = null;
            java.util.jar.Attributes main = null;
            byte[] text = jar == null ? null : jar.getResource("META-INF/MANIFEST.MF");
            if (text != null) {
                try {
                    java.util.jar.Manifest manifest = new java.util.jar.Manifest(new java.io.ByteArrayInputStream(text));
                    own = manifest.getAttributes(packageName.replace('.', '/') + "/");
                    main = manifest.getMainAttributes();
                } catch (IOException e) {
                    own = null;
                    main = null;
                }
            }
            definePackage(packageName, attribute(own, main, "Specification-Title"),
                    attribute(own, main, "Specification-Version"), attribute(own, main, "Specification-Vendor"),
                    attribute(own, main, "Implementation-Title"), attribute(own, main, "Implementation-Version"),
                    attribute(own, main, "Implementation-Vendor"), null);
        }
    }

    private static String attribute(java.util.jar.Attributes own, java.util.jar.Attributes main, String name) {
        String value = own == null ? null : own.getValue(name);
        return value != null || main == null ? value : main.getValue(name);
    }

    public URL findResource(String name) {
        int count = count();
        for (int i = 0; i < count; i++) {
            URL found = resourceAt(i, name);
            if (found != null) {
                return found;
            }
        }
        return null;
    }

    /** The resources of that name under every URL, in the URLs' order. */
    public java.util.Enumeration<URL> findResources(String name) throws IOException {
        java.util.Vector<URL> found = new java.util.Vector<URL>();
        int count = count();
        for (int i = 0; i < count; i++) {
            URL url = resourceAt(i, name);
            if (url != null) {
                found.addElement(url);
            }
        }
        return found.elements();
    }

    // The resource of that name under the index-th URL, or null.
    private URL resourceAt(int index, String name) {
        norq.util.JarFile jar = jar(index);
        try {
            if (jar != null && name.length() > 0 && jar.getResource(name) != null) {
                return new URL("jar:" + urls[index] + "!/" + name);
            }
            java.io.File file = inDirectory(index, name);
            return file != null ? new URL("file", "", file.getPath()) : null;
        } catch (MalformedURLException e) {
            return null;
        }
    }

    /**
     * The file a name denotes under the index-th URL when that is a local directory (a file:
     * URL ending in '/') and the file exists; null otherwise, and for names that could leave
     * the directory (a leading '/', a ".." part).
     */
    private java.io.File inDirectory(int index, String name) {
        String directory = URL.localPath(urls[index]);
        if (directory == null || !directory.endsWith("/") || name.length() == 0 || name.startsWith("/")) {
            return null;
        }
        String rest = name;
        while (rest.length() > 0) {
            int slash = rest.indexOf('/');
            String part = slash < 0 ? rest : rest.substring(0, slash);
            if (part.equals("..")) {
                return null;
            }
            rest = slash < 0 ? "" : rest.substring(slash + 1);
        }
        java.io.File file = new java.io.File(directory + name);
        return file.isFile() ? file : null;
    }

    private static byte[] readAll(java.io.File file) {
        try {
            java.io.FileInputStream in = new java.io.FileInputStream(file);
            try {
                java.io.ByteArrayOutputStream bytes = new java.io.ByteArrayOutputStream();
                byte[] chunk = new byte[8192];
                int n;
                while ((n = in.read(chunk, 0, chunk.length)) > 0) {
                    bytes.write(chunk, 0, n);
                }
                return bytes.toByteArray();
            } finally {
                in.close();
            }
        } catch (IOException e) {
            return null;
        }
    }

    public InputStream getResourceAsStream(String name) {
        InputStream stream = super.getResourceAsStream(name);
        if (stream != null) {
            return stream;
        }
        URL url = findResource(name);
        try {
            return url == null ? null : url.openStream();
        } catch (IOException e) {
            return null;
        }
    }
}
