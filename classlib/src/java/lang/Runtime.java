/*
 * The one Runtime: exit with shutdown hooks, memory figures, collection, processes and native
 * libraries. The VM calls getRuntime, exit, exec, loadLibrary, initializeSystem and
 * startShutdownHooks by name and reads shutdownStarted. The VM initialises this class while it
 * loads the core classes, before any Java code runs, so it has no static initialiser: every
 * static starts at its default.
 */
package java.lang;

import java.io.File;

import norq.lang.VMSupport;

public class Runtime {
    private static Runtime currentRuntime;
    private static boolean shutdownStarted;
    private static Thread[] hooks;    // null until the first hook is added

    private Runtime() {
    }

    static synchronized void initializeSystem() {
        if (currentRuntime == null) {
            currentRuntime = new Runtime();
        }
    }

    public static Runtime getRuntime() {
        initializeSystem();
        return currentRuntime;
    }

    /**
     * Runs the shutdown hooks and ends the VM with status. A caller that comes while another
     * exit is under way blocks for good: the first caller's hooks run to their end and the VM
     * ends with the first caller's status.
     */
    public void exit(int status) {
        if (!runShutdownHooks()) {
            awaitEnd();
        }
        exitNative(status, false);
    }

    /**
     * The VM's shut-down after the program's threads ended: runs the hooks unless an exit
     * already runs them, whose caller then ends the VM.
     */
    static void startShutdownHooks() {
        if (!runShutdownHooks()) {
            awaitEnd();
        }
    }

    /**
     * Starts every registered hook and waits for all of them to end; false when another
     * caller started the shut-down first.
     */
    private static boolean runShutdownHooks() {
        Thread[] started;
        synchronized (Runtime.class) {
            if (shutdownStarted) {
                return false;
            }
            shutdownStarted = true;
            started = hooks;
        }
        if (started == null) {
            return true;
        }
        for (int i = 0; i < started.length; i++) {
            try {
                started[i].start();
            } catch (IllegalThreadStateException ranBefore) {
                // a hook that was run before it was registered cannot run again
            }
        }
        for (int i = 0; i < started.length; i++) {
            try {
                started[i].join();
            } catch (InterruptedException ignored) {
                // an interrupted shut-down goes on without this hook
            }
        }
        return true;
    }

    /** Blocks for good: the caller that started the shut-down ends the VM. */
    private static void awaitEnd() {
        synchronized (Runtime.class) {
            for (;;) {
                try {
                    Runtime.class.wait();
                } catch (InterruptedException ignored) {
                    // an exit cannot be called off
                }
            }
        }
    }

    public void addShutdownHook(Thread hook) {
        if (hook == null) {
            throw new NullPointerException();
        }
        synchronized (Runtime.class) {
            if (shutdownStarted) {
                throw new IllegalStateException("Shutdown in progress");
            }
            if (hook.isAlive()) {
                throw new IllegalArgumentException("Hook already running");
            }
            Thread[] current = hooks != null ? hooks : new Thread[0];
            for (int i = 0; i < current.length; i++) {
                if (current[i] == hook) {
                    throw new IllegalArgumentException("Hook previously registered");
                }
            }
            Thread[] larger = new Thread[current.length + 1];
            System.arraycopy(current, 0, larger, 0, current.length);
            larger[current.length] = hook;
            hooks = larger;
        }
    }

    public boolean removeShutdownHook(Thread hook) {
        synchronized (Runtime.class) {
            if (shutdownStarted) {
                throw new IllegalStateException("Shutdown in progress");
            }
            for (int i = 0; hooks != null && i < hooks.length; i++) {
                if (hooks[i] == hook) {
                    Thread[] smaller = new Thread[hooks.length - 1];
                    System.arraycopy(hooks, 0, smaller, 0, i);
                    System.arraycopy(hooks, i + 1, smaller, i, hooks.length - i - 1);
                    hooks = smaller;
                    return true;
                }
            }
            return false;
        }
    }

    public Process exec(String[] command, String[] environment) throws java.io.IOException {
        return exec(command, environment, null);
    }

    public Process exec(String[] command, String[] environment, File directory)
            throws java.io.IOException {
        checkCommand(command);
        return execNative(command, environment, directory, false);
    }

    public Process exec(String command, String[] environment) throws java.io.IOException {
        return exec(command, environment, null);
    }

    public Process exec(String command, String[] environment, File directory) throws java.io.IOException {
        return exec(split(command), environment, directory);
    }

    // A command names its program first: none at all is no command, a null word no word.
    private static void checkCommand(String[] command) {
        if (command.length == 0) {
            throw new IndexOutOfBoundsException();
        }
        for (int i = 0; i < command.length; i++) {
            if (command[i] == null) {
                throw new NullPointerException();
            }
        }
    }

    /** ProcessBuilder's start: as exec, the errors written into the output when redirected. */
    Process exec(String[] command, String[] environment, File directory, boolean redirectErrorStream)
            throws java.io.IOException {
        return execNative(command, environment, directory, redirectErrorStream);
    }

    public Process exec(String[] command) throws java.io.IOException {
        return exec(command, null, null);
    }

    public Process exec(String command) throws java.io.IOException {
        return exec(command, null, null);
    }

    /** The command's words, split at blanks, tabs and line ends; none: IllegalArgumentException. */
    private static String[] split(String command) {
        String[] words = new String[command.length()];
        int n = 0;
        int i = 0;
        int length = command.length();
        while (i < length) {
            while (i < length && command.charAt(i) <= ' ') {
                i++;
            }
            int start = i;
            while (i < length && command.charAt(i) > ' ') {
                i++;
            }
            if (i > start) {
                words[n++] = command.substring(start, i);
            }
        }
        if (n == 0) {
            throw new IllegalArgumentException("Empty command");
        }
        String[] result = new String[n];
        System.arraycopy(words, 0, result, 0, n);
        return result;
    }

    /** Loads the library at an absolute path. */
    public void load(String filename) {
        load0(filename, VMSupport.getCallingClassLoader());
    }

    /* loader: the caller's, which FindClass uses while the library's JNI_OnLoad runs. */
    void load0(String filename, ClassLoader loader) {
        if (filename == null) {
            throw new NullPointerException();
        }
        if (!filename.startsWith("/")) {
            throw new UnsatisfiedLinkError("Expecting an absolute path of the library: " + filename);
        }
        if (!loadSystemLibraryNative(null, filename, loader)) {
            throw new UnsatisfiedLinkError("Can't load library: " + filename);
        }
    }

    /**
     * Loads lib<name>.so from the absolute entries of java.library.path, then through the
     * platform's own search by bare name. Relative entries (the default ".") are skipped: a
     * library planted in the working directory is never run.
     */
    public void loadLibrary(String name) {
        loadLibrary0(name, VMSupport.getCallingClassLoader());
    }

    void loadLibrary0(String name, ClassLoader loader) {
        if (name == null) {
            throw new NullPointerException();
        }
        String path = System.getProperty("java.library.path");
        if (path != null) {
            int start = 0;
            while (start <= path.length()) {
                int end = path.indexOf(':', start);
                if (end < 0) {
                    end = path.length();
                }
                String entry = path.substring(start, end);
                if (entry.startsWith("/")) {
                    String directory = entry.endsWith("/") ? entry : entry + "/";
                    if (loadSystemLibraryNative(name, directory, loader)) {
                        return;
                    }
                }
                start = end + 1;
            }
        }
        if (!loadSystemLibraryNative(name, null, loader)) {
            String error = getLastLibraryError();
            throw new UnsatisfiedLinkError("no " + name + " in library path"
                    + (error != null ? ": " + error : ""));
        }
    }

    /** Whether finalizers of objects still waiting run at exit. */
    public static void runFinalizersOnExit(boolean value) {
        runFinalizersOnExitNative(value);
    }

    /**
     * Puts path in front of LD_LIBRARY_PATH for the processes this one starts; only the first
     * call has an effect.
     */
    public static native void setLibraryPath(String path);

    /** Instruction tracing is not available; the call has no effect. */
    public native void traceInstructions(boolean on);

    private static native void runFinalizersOnExitNative(boolean value);

    private static native String getLastLibraryError();

    public native long freeMemory();

    public native long totalMemory();

    public native void gc();

    public native void runFinalization();

    /** Switches the ENTER and EXIT trace lines of the calling thread. */
    public native void traceMethodCalls(boolean on);

    private native void exitNative(int status, boolean restart);

    private native Process execNative(String[] command, String[] environment, File directory,
            boolean redirectErrorStream) throws java.io.IOException;

    private static native boolean loadSystemLibraryNative(String name, String directory,
            ClassLoader loader);
}
