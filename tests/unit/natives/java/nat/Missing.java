package nat;

// A declared native that no source supplies.
public class Missing {
    public static native void nm(int x);

    public static void callsNm(int x) {
        nm(x);
    }
}
