/*
 * How System.console() reaches java.io.Console, whose one instance is made inside java.io:
 * loading Console registers its source here.
 */
package norq.io;

import java.io.Console;

public final class ConsoleAccess {
    /** Gives the console, or null when there is none. */
    public interface Source {
        Console console();
    }

    private static Source source;

    private ConsoleAccess() {
    }

    public static void register(Source given) {
        source = given;
    }

    public static Console console() {
        if (source == null) {
            try {
                Class.forName("java.io.Console");
            } catch (ClassNotFoundException e) {
                return null;
            }
        }
        return source.console();
    }
}
