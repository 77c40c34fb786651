/*
 * Present only for the compiler: ecj resolves this type (and VarHandle) whenever it meets a call
 * of a native varargs method such as Method.invoke, to rule out a signature-polymorphic call.
 * This VM has no method handles.
 */
package java.lang.invoke;

public abstract class MethodHandle {
    MethodHandle() {
    }
}
