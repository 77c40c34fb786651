/*
 * Starts processes: a command and its arguments, a working directory, an environment (the
 * VM's own unless changed here) and whether the errors go into the output stream.
 */
package java.lang;

import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public final class ProcessBuilder {
    private List<String> command;
    private File directory;
    private Map<String, String> environment;
    private boolean redirectErrorStream;

    public ProcessBuilder(List<String> command) {
        if (command == null) {
            throw new NullPointerException();
        }
        this.command = command;
    }

    public ProcessBuilder(String... command) {
        this.command = new ArrayList<String>(Arrays.asList(command));
    }

    public ProcessBuilder command(List<String> command) {
        if (command == null) {
            throw new NullPointerException();
        }
        this.command = command;
        return this;
    }

    public ProcessBuilder command(String... command) {
        this.command = new ArrayList<String>(Arrays.asList(command));
        return this;
    }

    public List<String> command() {
        return command;
    }

    /** A copy of the VM's environment, made at the first call; changes apply to start(). */
    public Map<String, String> environment() {
        if (environment == null) {
            environment = new Environment(System.getenv());
        }
        return environment;
    }

    public File directory() {
        return directory;
    }

    public ProcessBuilder directory(File directory) {
        this.directory = directory;
        return this;
    }

    public boolean redirectErrorStream() {
        return redirectErrorStream;
    }

    public ProcessBuilder redirectErrorStream(boolean redirectErrorStream) {
        this.redirectErrorStream = redirectErrorStream;
        return this;
    }

    public Process start() throws IOException {
        String[] words = command.toArray(new String[command.size()]);
        if (words.length == 0) {
            throw new IndexOutOfBoundsException();
        }
        for (int i = 0; i < words.length; i++) {
            if (words[i] == null) {
                throw new NullPointerException();
            }
        }
        return Runtime.getRuntime().exec(words, environmentEntries(), directory, redirectErrorStream);
    }

    // null (the VM's environment) unless this builder's differs from it; else "name=value" entries.
    private String[] environmentEntries() {
        if (environment == null || environment.equals(System.getenv())) {
            return null;
        }
        String[] entries = new String[environment.size()];
        int i = 0;
        for (Map.Entry<String, String> entry : environment.entrySet()) {
            entries[i++] = entry.getKey() + "=" + entry.getValue();
        }
        return entries;
    }

    // Names and values a process environment can hold: no null, no NUL, no '=' in a name.
    private static final class Environment extends HashMap<String, String> {
        Environment(Map<String, String> initial) {
            super(initial);
        }

        public String put(String name, String value) {
            check(name, true);
            check(value, false);
            return super.put(name, value);
        }

        public void putAll(Map<? extends String, ? extends String> entries) {
            for (Map.Entry<? extends String, ? extends String> entry : entries.entrySet()) {
                put(entry.getKey(), entry.getValue());
            }
        }

        private static void check(String text, boolean isName) {
            if (text == null) {
                throw new NullPointerException();
            }
            if (text.indexOf('\u0000') >= 0 || (isName && text.indexOf('=') >= 0)) {
                throw new IllegalArgumentException("Invalid environment variable " + (isName ? "name" : "value")
                        + ": \"" + text + "\"");
            }
        }
    }
}
