/*
 * The names of a class as source code writes them (simple and canonical), nesting for the
 * class library's own classes, and resource names relative to a class: Class's work, kept in
 * a class of its own that the start-up never loads.
 */
package java.lang;

final class ClassNames {
    private ClassNames() {
    }

    static String simpleName(Class<?> c) {
        if (c.isArray()) {
            return c.getComponentType().getSimpleName() + "[]";
        }
        if (c.isAnonymousClass()) {
            return "";
        }
        String name = c.getName();
        Class<?> outer = c.getEnclosingClass();
        if (outer != null) {
            String rest = name.substring(outer.getName().length());
            int at = 0;
            while (at < rest.length() && (rest.charAt(at) == '$' || Character.isDigit(rest.charAt(at)))) {
                at++;
            }
            return rest.substring(at);
        }
        String nested = libraryNestedName(c);
        if (nested != null) {
            int at = 0;
            while (at < nested.length() && Character.isDigit(nested.charAt(at))) {
                at++;
            }
            return nested.substring(at);
        }
        return name.substring(name.lastIndexOf('.') + 1);
    }

    static String canonicalName(Class<?> c) {
        if (c.isArray()) {
            String component = c.getComponentType().getCanonicalName();
            return component == null ? null : component + "[]";
        }
        if (c.isLocalClass() || c.isAnonymousClass()) {
            return null;
        }
        Class<?> outer = c.getEnclosingClass();
        if (outer == null) {
            if (libraryNestedName(c) != null) {
                // Member classes of the library all the way out; a digit starts a local or anonymous one.
                String[] parts = c.getName().split("\\$");
                for (int i = 1; i < parts.length; i++) {
                    if (parts[i].length() == 0 || Character.isDigit(parts[i].charAt(0))) {
                        return null;
                    }
                }
                return c.getName().replace('$', '.');
            }
            return c.getName();
        }
        String outerName = outer.getCanonicalName();
        return outerName == null ? null : outerName + "." + c.getSimpleName();
    }

    /** A member class of the library, whose class image holds no nesting record. */
    static boolean isLibraryMember(Class<?> c) {
        String nested = libraryNestedName(c);
        return nested != null && !Character.isDigit(nested.charAt(0));
    }

    /**
     * For a nested class of the class library, the part of its binary name after the last
     * '$'; null for any other class. The library's classes come from the system archive,
     * whose class images hold no nesting records, and no top-level class of the library has
     * a '$' in its name.
     */
    private static String libraryNestedName(Class<?> c) {
        if (c.isArray() || c.isPrimitive() || c.getClassLoader() != null) {
            return null;
        }
        String name = c.getName();
        if (!(name.startsWith("java.") || name.startsWith("javax.") || name.startsWith("norq.")
                || name.startsWith("sun."))) {
            return null;
        }
        int dollar = name.lastIndexOf('$');
        return dollar < 0 || dollar == name.length() - 1 ? null : name.substring(dollar + 1);
    }

    /** A resource name relative to the class's package, or absolute after a leading '/'. */
    static String resourceName(Class<?> c, String name) {
        if (name == null) {
            throw new NullPointerException();
        }
        if (name.startsWith("/")) {
            return name.substring(1);
        }
        while (c.isArray()) {
            c = c.getComponentType();
        }
        String className = c.getName();
        int dot = className.lastIndexOf('.');
        return dot < 0 ? name : className.substring(0, dot).replace('.', '/') + "/" + name;
    }
}
