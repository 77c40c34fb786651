/*
 * A named run-time permission ("exitVM.0", "setIO", "loadLibrary.zip", ...), without actions.
 * "exitVM" alone stands for every exit status, as "exitVM.*" does.
 */
package java.lang;

import java.security.BasicPermission;

public final class RuntimePermission extends BasicPermission {
    private static final long serialVersionUID = 7399184964622342223L;

    public RuntimePermission(String name) {
        super(name);
    }

    /** The actions are ignored. */
    public RuntimePermission(String name, String actions) {
        super(name, actions);
    }

    public boolean implies(java.security.Permission permission) {
        if (getName().equals("exitVM") && permission instanceof RuntimePermission) {
            String other = permission.getName();
            return other.equals("exitVM") || other.startsWith("exitVM.");
        }
        return super.implies(permission);
    }
}
