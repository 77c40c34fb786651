// expected: vm
// Rows of System, Runtime and SecurityManager that only this VM has or answers by its own rules:
// the environment by index (System.getEnvByIndex is this VM's), the library error text, the
// class context and depths as the stack walk counts them here.
public class RuntimeRows {
    static class Inspector extends SecurityManager {
        Class[] context() {
            return getClassContext();
        }

        int depthOf(String name) {
            return classDepth(name);
        }

        int loaderDepth() {
            return classLoaderDepth();
        }

        Class<?> loaded() {
            return currentLoadedClass();
        }
    }

    static Class[] contextThroughTwoFrames(Inspector inspector) {
        return inspector.context();
    }

    public static void main(String[] args) {
        // The environment by index: entries "name=value", null past either end.
        String entry = System.getEnvByIndex(0);
        System.out.println("first entry has '=': " + (entry != null && entry.indexOf('=') > 0));
        System.out.println("index -1: " + System.getEnvByIndex(-1));
        System.out.println("index 1000000: " + System.getEnvByIndex(1000000));
        int count = 0;
        while (System.getEnvByIndex(count) != null) {
            count++;
        }
        String path = System.getenv("PATH");
        boolean found = false;
        for (int i = 0; i < count; i++) {
            found |= System.getEnvByIndex(i).equals("PATH=" + path);
        }
        System.out.println("PATH among the entries: " + found);

        // Native libraries: nothing to load, no error text recorded.
        try {
            Runtime.getRuntime().loadLibrary("quirnnosuchlibrary");
        } catch (UnsatisfiedLinkError e) {
            System.out.println("UnsatisfiedLinkError: " + e.getMessage());
        }
        System.out.println(System.mapLibraryName("zip"));
        Runtime.runFinalizersOnExit(true);
        Runtime.runFinalizersOnExit(false);
        Runtime.getRuntime().traceInstructions(true);
        Runtime.getRuntime().traceInstructions(false);

        // The stack as the security manager sees it: innermost Java frame first.
        Inspector inspector = new Inspector();
        Class[] context = contextThroughTwoFrames(inspector);
        for (int i = 0; i < context.length; i++) {
            System.out.println("frame " + i + ": " + context[i].getName());
        }
        System.out.println("depth of RuntimeRows: " + inspector.depthOf("RuntimeRows"));
        System.out.println("depth of RuntimeRows$Inspector: " + inspector.depthOf("RuntimeRows$Inspector"));
        System.out.println("depth of java.lang.SecurityManager: " + inspector.depthOf("java.lang.SecurityManager"));
        System.out.println("depth of java.lang.Thread: " + inspector.depthOf("java.lang.Thread"));
        try {
            inspector.depthOf(null);
        } catch (NullPointerException e) {
            System.out.println("classDepth(null): NullPointerException");
        }
        StringBuffer longName = new StringBuffer();
        for (int i = 0; i < 1100; i++) {
            longName.append('x');
        }
        System.out.println("depth of a 1100-char name: " + inspector.depthOf(longName.toString()));
        int loaderDepth = inspector.loaderDepth();
        Class<?> loaded = inspector.loaded();
        Class<?> cached = norq.util.CLSCache.getClassLoadedClass();
        System.out.println("loader depth: " + loaderDepth + ", loaded class: "
                + (loaded == null ? "none" : loaded.getName()) + ", cache: "
                + (cached == null ? "none" : cached.getName()));
    }
}
