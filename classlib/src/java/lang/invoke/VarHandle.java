/* Present only for the compiler (see MethodHandle). This VM has no variable handles. */
package java.lang.invoke;

public abstract class VarHandle {
    VarHandle() {
    }
}
