package inl;

// Call sites of the option tests (-verbose:inline, -Xnoinline, a debugger attached).
public class B {
    static int result;

    static void g() {
        result = A.f();
    }

    static int fin(A a) {
        return a.fin();
    }

    static int h() {
        return A.f();
    }

    static int finNoInline(A a) {
        return a.fin();
    }

    static int debugged() {
        return A.f();
    }

    static int finDebugged(A a) {
        return a.fin();
    }

    static void empty(A a) {
        a.empty();
    }
}
