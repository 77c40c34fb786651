/* A named permission for security configuration ("getPolicy", "setProperty.x", ...), without actions. */
package java.security;

public final class SecurityPermission extends BasicPermission {
    private static final long serialVersionUID = 5236109936224050470L;

    public SecurityPermission(String name) {
        super(name);
    }

    /** The actions are ignored. */
    public SecurityPermission(String name, String actions) {
        super(name, actions);
    }
}
