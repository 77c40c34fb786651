/*
 * Throwable's printing, kept apart from the class the VM loads at start-up: a throwable and its
 * frames, then each cause with the frames it does not share with the trace before it, the
 * shared ones at the end counted as "... n more". A cause seen before ends the chain.
 */
package java.lang;

import java.io.PrintStream;
import java.io.PrintWriter;

final class ThrowablePrinter {
    private ThrowablePrinter() {
    }

    /** out is a PrintStream or a PrintWriter; its lock is held by the caller. */
    static void print(Throwable throwable, Object out) {
        println(out, String.valueOf(throwable));
        String[] enclosing = throwable.frameTexts();
        for (int i = 0; i < enclosing.length; i++) {
            println(out, enclosing[i]);
        }
        java.util.IdentityHashMap<Throwable, Throwable> seen = new java.util.IdentityHashMap<Throwable, Throwable>();
        seen.put(throwable, throwable);
        for (Throwable c = throwable.getCause(); c != null && !seen.containsKey(c); c = c.getCause()) {
            seen.put(c, c);
            String[] frames = c.frameTexts();
            int shared = 0;
            while (shared < frames.length && shared < enclosing.length
                    && frames[frames.length - 1 - shared].equals(enclosing[enclosing.length - 1 - shared])) {
                shared++;
            }
            println(out, "Caused by: " + c);
            for (int i = 0; i < frames.length - shared; i++) {
                println(out, frames[i]);
            }
            if (shared > 0) {
                println(out, "\t... " + shared + " more");
            }
            enclosing = frames;
        }
    }

    private static void println(Object out, String line) {
        if (out instanceof PrintStream) {
            ((PrintStream) out).println(line);
        } else {
            ((PrintWriter) out).println(line);
        }
    }
}
