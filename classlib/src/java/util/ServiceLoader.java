/*
 * Finds the providers of a service through a class loader: every resource
 * META-INF/services/<service name> lists provider classes, one per line ('#' starts a
 * comment). Providers are made lazily, in order, once each, and kept until reload.
 */
package java.util;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.net.URL;

public final class ServiceLoader<S> implements Iterable<S> {
    private static final String PREFIX = "META-INF/services/";

    private final Class<S> service;
    private final ClassLoader loader;
    /** Providers made so far, in order, by class name. */
    private LinkedHashMap<String, S> providers = new LinkedHashMap<String, S>();
    private LazyIterator lookup;

    private ServiceLoader(Class<S> service, ClassLoader loader) {
        if (service == null) {
            throw new NullPointerException();
        }
        this.service = service;
        this.loader = loader != null ? loader : ClassLoader.getSystemClassLoader();
        reload();
    }

    public static <S> ServiceLoader<S> load(Class<S> service, ClassLoader loader) {
        return new ServiceLoader<S>(service, loader);
    }

    /** Through the current thread's context class loader. */
    public static <S> ServiceLoader<S> load(Class<S> service) {
        return new ServiceLoader<S>(service, contextLoader());
    }

    /** Through the system class loader's parent, the loader of installed extensions. */
    public static <S> ServiceLoader<S> loadInstalled(Class<S> service) {
        ClassLoader system = ClassLoader.getSystemClassLoader();
        ClassLoader parent = system.getParent();
        return new ServiceLoader<S>(service, parent != null ? parent : system);
    }

    private static ClassLoader contextLoader() {
        try {
            Object loader = Thread.class.getMethod("getContextClassLoader").invoke(Thread.currentThread());
            return (ClassLoader) loader;
        } catch (Exception e) {
            return ClassLoader.getSystemClassLoader();
        }
    }

    /** Forgets the providers made: the next iteration looks them up and makes them again. */
    public void reload() {
        providers.clear();
        lookup = new LazyIterator();
    }

    /** The providers made already, then the rest as they are found. */
    public Iterator<S> iterator() {
        return new Iterator<S>() {
            private final Iterator<Map.Entry<String, S>> known = new ArrayList<Map.Entry<String, S>>(
                    providers.entrySet()).iterator();

            public boolean hasNext() {
                return known.hasNext() || lookup.hasNext();
            }

            public S next() {
                if (known.hasNext()) {
                    return known.next().getValue();
                }
                return lookup.next();
            }

            public void remove() {
                throw new UnsupportedOperationException();
            }
        };
    }

    public String toString() {
        return "java.util.ServiceLoader[" + service.getName() + "]";
    }

    private ServiceConfigurationError fail(String message, Throwable cause) {
        return new ServiceConfigurationError(service.getName() + ": " + message, cause);
    }

    private ServiceConfigurationError fail(URL url, int line, String message) {
        return new ServiceConfigurationError(service.getName() + ": " + url + ":" + line + ": " + message);
    }

    /** The resources of a name through the loader, all of them when the loader can list them. */
    private Enumeration<URL> resources(String name) throws IOException {
        try {
            Object all = ClassLoader.class.getMethod("getResources", String.class).invoke(loader, name);
            return (Enumeration<URL>) all;
        } catch (java.lang.reflect.InvocationTargetException e) {
            Throwable cause = e.getCause();
            if (cause instanceof IOException) {
                throw (IOException) cause;
            }
            throw fail("Error locating configuration files", cause);
        } catch (Exception e) {
            URL one = loader.getResource(name);
            return Collections.enumeration(one == null ? Collections.<URL>emptyList() : Collections.singletonList(one));
        }
    }

    /** The provider class names of one configuration file, in order. */
    private List<String> parse(URL url) {
        List<String> names = new ArrayList<String>();
        InputStream in = null;
        try {
            in = url.openStream();
            BufferedReader reader = new BufferedReader(new InputStreamReader(in, "UTF-8"));
            String line;
            int number = 0;
            while ((line = reader.readLine()) != null) {
                number++;
                int hash = line.indexOf('#');
                if (hash >= 0) {
                    line = line.substring(0, hash);
                }
                line = line.trim();
                if (line.length() == 0) {
                    continue;
                }
                if (line.indexOf(' ') >= 0 || line.indexOf('\t') >= 0) {
                    throw fail(url, number, "Illegal configuration-file syntax");
                }
                if (!isClassName(line)) {
                    throw fail(url, number, "Illegal provider-class name: " + line);
                }
                if (!names.contains(line)) {
                    names.add(line);
                }
            }
        } catch (IOException e) {
            throw fail("Error reading configuration file", e);
        } finally {
            if (in != null) {
                try {
                    in.close();
                } catch (IOException e) {
                    throw fail("Error closing configuration file", e);
                }
            }
        }
        return names;
    }

    /** An identifier start, then identifier parts and dots. */
    private static boolean isClassName(String name) {
        if (!Character.isJavaIdentifierStart(name.charAt(0))) {
            return false;
        }
        for (int i = 1; i < name.length(); i++) {
            char c = name.charAt(i);
            if (!Character.isJavaIdentifierPart(c) && c != '.') {
                return false;
            }
        }
        return true;
    }

    /** Finds configuration files and makes their providers one at a time. */
    private final class LazyIterator implements Iterator<S> {
        private Enumeration<URL> files;
        private Iterator<String> pending;
        private String nextName;

        public boolean hasNext() {
            if (nextName != null) {
                return true;
            }
            try {
                if (files == null) {
                    files = resources(PREFIX + service.getName());
                }
            } catch (IOException e) {
                throw fail("Error locating configuration files", e);
            }
            while (pending == null || !pending.hasNext()) {
                if (!files.hasMoreElements()) {
                    return false;
                }
                pending = parse(files.nextElement()).iterator();
            }
            nextName = pending.next();
            if (providers.containsKey(nextName)) {
                nextName = null;
                return hasNext();
            }
            return true;
        }

        public S next() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            String name = nextName;
            nextName = null;
            Class<?> c;
            try {
                c = Class.forName(name, false, loader);
            } catch (ClassNotFoundException e) {
                throw fail("Provider " + name + " not found", null);
            }
            if (!service.isAssignableFrom(c)) {
                throw fail("Provider " + name + " not a subtype", null);
            }
            try {
                S provider = service.cast(c.newInstance());
                providers.put(name, provider);
                return provider;
            } catch (Throwable x) {
                throw fail("Provider " + name + " could not be instantiated: " + x, x);
            }
        }

        public void remove() {
            throw new UnsupportedOperationException();
        }
    }
}
