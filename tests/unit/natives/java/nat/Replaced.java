package nat;

// Methods a test table names: answer's Java body is replaced at link time; the rows for keeps
// and declared differ from them in the return type only, so they bind nothing.
public class Replaced {
    public static int answer(int x) {
        return x + 1;
    }

    public static int keeps(int x) {
        return x + 1;
    }

    public static native int declared(int x);

    public static int callAnswer(int x) {
        return answer(x);
    }
}
