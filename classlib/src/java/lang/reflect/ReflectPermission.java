/* A named permission for reflective operations ("suppressAccessChecks"), without actions. */
package java.lang.reflect;

import java.security.BasicPermission;

public final class ReflectPermission extends BasicPermission {
    private static final long serialVersionUID = 7412737110241507485L;

    public ReflectPermission(String name) {
        super(name);
    }

    /** The actions are ignored. */
    public ReflectPermission(String name, String actions) {
        super(name, actions);
    }
}
