/*
 * A package with the titles, versions and vendors it declares. Class loaders define
 * their packages (ClassLoader.definePackage); the packages of classes without a loader are
 * made here on first request, the platform's packages (java.*, javax.*) describing the
 * platform through the system properties and the others declaring nothing.
 */
package java.lang;

import java.lang.annotation.Annotation;
import java.lang.reflect.AnnotatedElement;
import java.net.URL;
import java.util.HashMap;

public class Package implements AnnotatedElement {
    /** Packages of the classes without a loader, by name; guarded by itself. */
    private static HashMap<String, Package> systemPackages;

    private final String name;
    private final String specTitle;
    private final String specVersion;
    private final String specVendor;
    private final String implTitle;
    private final String implVersion;
    private final String implVendor;
    private final URL sealBase;
    private final ClassLoader loader;

    Package(String name, String specTitle, String specVersion, String specVendor, String implTitle,
            String implVersion, String implVendor, URL sealBase, ClassLoader loader) {
        this.name = name;
        this.specTitle = specTitle;
        this.specVersion = specVersion;
        this.specVendor = specVendor;
        this.implTitle = implTitle;
        this.implVersion = implVersion;
        this.implVendor = implVendor;
        this.sealBase = sealBase;
        this.loader = loader;
    }

    public String getName() {
        return name;
    }

    public String getSpecificationTitle() {
        return specTitle;
    }

    public String getSpecificationVersion() {
        return specVersion;
    }

    public String getSpecificationVendor() {
        return specVendor;
    }

    public String getImplementationTitle() {
        return implTitle;
    }

    public String getImplementationVersion() {
        return implVersion;
    }

    public String getImplementationVendor() {
        return implVendor;
    }

    public boolean isSealed() {
        return sealBase != null;
    }

    public boolean isSealed(URL url) {
        return url.equals(sealBase);
    }

    /**
     * Whether the specification version is at least the desired one; both are dotted lists of
     * non-negative decimal numbers (NumberFormatException otherwise), a missing part being 0.
     */
    public boolean isCompatibleWith(String desired) throws NumberFormatException {
        if (specVersion == null || specVersion.length() < 1) {
            throw new NumberFormatException("Empty version string");
        }
        int[] have = parts(specVersion);
        int[] want = parts(desired);
        for (int i = 0; i < Math.max(have.length, want.length); i++) {
            int h = i < have.length ? have[i] : 0;
            int w = i < want.length ? want[i] : 0;
            if (h != w) {
                return h > w;
            }
        }
        return true;
    }

    private static int[] parts(String version) {
        String[] texts = version.split("\\.", -1);
        int[] numbers = new int[texts.length];
        for (int i = 0; i < texts.length; i++) {
            numbers[i] = Integer.parseInt(texts[i]);
            if (numbers[i] < 0) {
                throw new NumberFormatException("Version strings must be non-negative");
            }
        }
        return numbers;
    }

    /** The package of that name known to the caller's class loader, or null. */
    public static Package getPackage(String name) {
        ClassLoader l = norq.lang.VMSupport.getCallingClassLoader();
        return l != null ? l.getPackage(name) : getSystemPackage(name, false);
    }

    /** The packages known to the caller's class loader and its ancestors. */
    public static Package[] getPackages() {
        ClassLoader l = norq.lang.VMSupport.getCallingClassLoader();
        return l != null ? l.getPackages() : getSystemPackages();
    }

    /** A class's package: its loader's, made on request for classes without a loader. */
    static Package getPackage(Class<?> c) {
        if (c.isArray() || c.isPrimitive()) {
            return null;
        }
        String className = c.getName();
        int dot = className.lastIndexOf('.');
        if (dot < 0) {
            return null;
        }
        String packageName = className.substring(0, dot);
        ClassLoader l = c.getClassLoader();
        return l != null ? l.getPackage(packageName) : getSystemPackage(packageName, true);
    }

    /** A package of the classes without a loader; with create, made when not known yet. */
    static Package getSystemPackage(String name, boolean create) {
        synchronized (Package.class) {
            HashMap<String, Package> packages = systemPackages();
            Package p = packages.get(name);
            if (p == null && create) {
                p = platformPackage(name);
                packages.put(name, p);
            }
            return p;
        }
    }

    static Package[] getSystemPackages() {
        synchronized (Package.class) {
            return systemPackages().values().toArray(new Package[0]);
        }
    }

    // The core packages are loaded before any Java code runs.
    private static HashMap<String, Package> systemPackages() {
        if (systemPackages == null) {
            systemPackages = new HashMap<String, Package>();
            String[] core = {"java.lang", "java.io", "java.util"};
            for (int i = 0; i < core.length; i++) {
                systemPackages.put(core[i], platformPackage(core[i]));
            }
        }
        return systemPackages;
    }

    private static Package platformPackage(String name) {
        if (!name.startsWith("java.") && !name.startsWith("javax.")) {
            return new Package(name, null, null, null, null, null, null, null, null);
        }
        return new Package(name, System.internalProperty("java.specification.name"),
                System.internalProperty("java.specification.version"),
                System.internalProperty("java.specification.vendor"), System.internalProperty("java.vm.name"),
                System.internalProperty("java.version"), System.internalProperty("java.vendor"), null, null);
    }

    // Annotations come from the package's "package-info" class, when there is one.

    public <A extends Annotation> A getAnnotation(Class<A> annotationClass) {
        Class<?> info = packageInfo();
        return info == null ? null : info.getAnnotation(annotationClass);
    }

    public boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return getAnnotation(annotationClass) != null;
    }

    public Annotation[] getAnnotations() {
        Class<?> info = packageInfo();
        return info == null ? new Annotation[0] : info.getAnnotations();
    }

    public Annotation[] getDeclaredAnnotations() {
        Class<?> info = packageInfo();
        return info == null ? new Annotation[0] : info.getDeclaredAnnotations();
    }

    private Class<?> packageInfo() {
        try {
            return Class.forName(name + ".package-info", false, loader);
        } catch (ClassNotFoundException e) {
            return null;
        } catch (LinkageError e) {
            return null;
        }
    }

    public int hashCode() {
        return name.hashCode();
    }

    public String toString() {
        return "package " + name + (specTitle != null ? ", " + specTitle : "")
                + (specVersion != null ? ", version " + specVersion : "");
    }
}
