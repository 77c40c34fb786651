/* An object handed out only to callers its guard lets through. */
package java.security;

import java.io.IOException;
import java.io.ObjectOutputStream;

public class GuardedObject implements java.io.Serializable {
    private static final long serialVersionUID = -5240450096227834308L;

    private final Object object;
    private final Guard guard; // null: no check

    public GuardedObject(Object object, Guard guard) {
        this.object = object;
        this.guard = guard;
    }

    /** The object, after the guard's checkGuard returns; its SecurityException passes through. */
    public Object getObject() throws SecurityException {
        if (guard != null) {
            guard.checkGuard(object);
        }
        return object;
    }

    /** Writing the object out is a use of it: the guard is asked first. */
    private void writeObject(ObjectOutputStream out) throws IOException {
        if (guard != null) {
            guard.checkGuard(object);
        }
        out.defaultWriteObject();
    }
}
