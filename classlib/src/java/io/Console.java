/*
 * The terminal the VM was started on: System.console() gives the one Console when both
 * standard input and standard output are terminals, else null. Passwords are read with echo
 * off; echo comes back when the read ends, also when the VM ends during it.
 */
package java.io;

import java.util.Formatter;

public final class Console implements Flushable {
    private static Console instance;
    private static boolean looked;

    static {
        norq.io.ConsoleAccess.register(new norq.io.ConsoleAccess.Source() {
            public Console console() {
                return get();
            }
        });
    }

    private final Object readLock = new Object();
    private final Object writeLock = new Object();
    private final Reader reader;
    private final PrintWriter writer;
    private final BufferedReader lines;

    private Console() {
        reader = new InputStreamReader(new FileInputStream(FileDescriptor.in));
        lines = new BufferedReader(reader, 1);
        writer = new PrintWriter(new OutputStreamWriter(new FileOutputStream(FileDescriptor.out)), true);
    }

    /** The console, or null when standard input or output is not a terminal. */
    static synchronized Console get() {
        if (!looked) {
            looked = true;
            Console console = new Console();
            if (console.hasStdInImpl() && console.hasStdOutImpl()) {
                instance = console;
            }
        }
        return instance;
    }

    public PrintWriter writer() {
        return writer;
    }

    public Reader reader() {
        return reader;
    }

    public Console format(String format, Object... args) {
        synchronized (writeLock) {
            writer.print(new Formatter().format(format, args).toString());
            writer.flush();
        }
        return this;
    }

    public Console printf(String format, Object... args) {
        return format(format, args);
    }

    public String readLine(String format, Object... args) {
        synchronized (readLock) {
            if (format != null) {
                format(format, args);
            }
            try {
                return lines.readLine();
            } catch (IOException e) {
                throw new IOError(e);
            }
        }
    }

    public String readLine() {
        return readLine(null);
    }

    public char[] readPassword(String format, Object... args) {
        synchronized (readLock) {
            if (format != null) {
                format(format, args);
            }
            Thread restorer = new Thread("Console echo") {
                public void run() {
                    try {
                        setEchoImpl(true);
                    } catch (IOException e) {
                        // The terminal has gone; nothing is left to put back.
                    }
                }
            };
            String line;
            try {
                setEchoImpl(false);
                Runtime.getRuntime().addShutdownHook(restorer);
                try {
                    line = lines.readLine();
                } finally {
                    setEchoImpl(true);
                    Runtime.getRuntime().removeShutdownHook(restorer);
                }
            } catch (IOException e) {
                throw new IOError(e);
            }
            return line == null ? null : line.toCharArray();
        }
    }

    public char[] readPassword() {
        return readPassword(null);
    }

    public void flush() {
        writer.flush();
    }

    private native boolean hasStdInImpl();

    private native boolean hasStdOutImpl();

    private static native void setEchoImpl(boolean on) throws IOException;
}
