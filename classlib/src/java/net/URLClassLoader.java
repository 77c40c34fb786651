/*
 * A class loader over a list of URLs: after its parent, it looks for classes and resources in
 * the local JAR files (file: URLs not ending in '/') of its list, in order, through the VM's JAR
 * reader. Each JAR is opened on first use and stays open for the loader's life.
 */
package java.net;

import java.io.IOException;
import java.io.InputStream;

public class URLClassLoader extends ClassLoader {
    private URL[] urls;
    private norq.util.JarFile[] jars;
    private boolean[] tried;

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
        moreUrls[urls.length] = url;
        urls = moreUrls;
        jars = moreJars;
        tried = moreTried;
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

    private synchronized int count() {
        return urls.length;
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        String path = name.replace('.', '/');
        int count = count();
        for (int i = 0; i < count; i++) {
            norq.util.JarFile jar = jar(i);
            byte[] bytes = jar == null ? null : jar.getClass(path);
            if (bytes != null) {
                return defineClass(name, bytes, 0, bytes.length);
            }
        }
        throw new ClassNotFoundException(name);
    }

    public URL findResource(String name) {
        int count = count();
        for (int i = 0; i < count; i++) {
            norq.util.JarFile jar = jar(i);
            if (jar != null && name.length() > 0 && jar.getResource(name) != null) {
                try {
                    return new URL("jar:" + urls[i] + "!/" + name);
                } catch (MalformedURLException e) {
                    return null;
                }
            }
        }
        return null;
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
