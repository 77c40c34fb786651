package bx;

// Its initialiser runs InitReader's code against this class while the initialisation is under
// way, then changes the value that code read.
public class Initialising {
    static int value = 1;
    static int seenDuring;

    static {
        seenDuring = InitReader.read() * 10 + InitReader.twice();
        value = 2;
    }

    static int twice() {
        return value * 2;
    }
}
