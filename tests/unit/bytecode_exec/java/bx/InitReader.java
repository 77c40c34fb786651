package bx;

// A static read and a static call of Initialising; start() initialises it.
public class InitReader {
    public static int read() {
        return Initialising.value;
    }

    public static int twice() {
        return Initialising.twice();
    }

    public static int start() {
        return Initialising.seenDuring;
    }
}
