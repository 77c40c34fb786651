/*
 * A permission whose class was not known when it was granted: its type, name, actions and
 * signer certificates wait until a permission of that class is checked, when Permissions
 * makes the real one. It implies nothing itself.
 */
package java.security;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.lang.reflect.Constructor;
import java.security.cert.Certificate;
import java.security.cert.X509Certificate;
import java.util.ArrayList;
import java.util.List;

public final class UnresolvedPermission extends Permission implements java.io.Serializable {
    private static final long serialVersionUID = -4821973115467008846L;

    private String type;
    private String name;
    private String actions;
    private transient Certificate[] certs; // null: unsigned; written after the fields

    public UnresolvedPermission(String type, String name, String actions, Certificate[] certs) {
        super(type);
        if (type == null) {
            throw new NullPointerException("type can't be null");
        }
        this.type = type;
        this.name = name;
        this.actions = actions;
        this.certs = certs == null || certs.length == 0 ? null : signersOf(certs);
    }

    /**
     * The first certificate of each chain: an X.509 certificate issued to the issuer of the one
     * before it supports that one and is dropped.
     */
    private static Certificate[] signersOf(Certificate[] certs) {
        List<Certificate> signers = new ArrayList<Certificate>();
        for (int i = 0; i < certs.length; i++) {
            if (i == 0 || !(certs[i] instanceof X509Certificate) || !(certs[i - 1] instanceof X509Certificate)
                    || !((X509Certificate) certs[i - 1]).getIssuerX500Principal().equals(
                            ((X509Certificate) certs[i]).getSubjectX500Principal())) {
                signers.add(certs[i]);
            }
        }
        return signers.toArray(new Certificate[signers.size()]);
    }

    /**
     * The permission of class permClass made from this one, or null when it cannot be made: it
     * needs signers the class lacks, or the class has no constructor of the needed form.
     */
    Permission resolve(Class<?> permClass) {
        if (certs != null) {
            Object[] signers = permClass.getSigners();
            if (signers == null) {
                return null;
            }
            for (int i = 0; i < certs.length; i++) {
                boolean found = false;
                for (int j = 0; j < signers.length && !found; j++) {
                    found = certs[i].equals(signers[j]);
                }
                if (!found) {
                    return null;
                }
            }
        }
        if (name == null && actions == null) {
            Permission made = make(permClass, new Class<?>[0], new Object[0]);
            if (made != null) {
                return made;
            }
        }
        if (actions == null) {
            Permission made = make(permClass, new Class<?>[] {String.class}, new Object[] {name});
            if (made != null) {
                return made;
            }
        }
        return make(permClass, new Class<?>[] {String.class, String.class}, new Object[] {name, actions});
    }

    private static Permission make(Class<?> permClass, Class<?>[] parameters, Object[] arguments) {
        try {
            Constructor<?> constructor = permClass.getConstructor(parameters);
            Object made = constructor.newInstance(arguments);
            return made instanceof Permission ? (Permission) made : null;
        } catch (Exception e) {
            return null;
        }
    }

    public boolean implies(Permission p) {
        return false;
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (!(obj instanceof UnresolvedPermission)) {
            return false;
        }
        UnresolvedPermission other = (UnresolvedPermission) obj;
        return type.equals(other.type) && same(name, other.name) && same(actions, other.actions)
                && CodeSource.sameElements(certs, other.certs);
    }

    private static boolean same(String a, String b) {
        return a == null ? b == null : a.equals(b);
    }


    public int hashCode() {
        int hash = type.hashCode();
        if (name != null) {
            hash ^= name.hashCode();
        }
        if (actions != null) {
            hash ^= actions.hashCode();
        }
        return hash;
    }

    /** Always empty: the actions wait in getUnresolvedActions. */
    public String getActions() {
        return "";
    }

    public String getUnresolvedType() {
        return type;
    }

    public String getUnresolvedName() {
        return name;
    }

    public String getUnresolvedActions() {
        return actions;
    }

    public Certificate[] getUnresolvedCerts() {
        return certs == null ? null : (Certificate[]) certs.clone();
    }

    public String toString() {
        return "(unresolved " + type + " " + name + " " + actions + ")";
    }

    public PermissionCollection newPermissionCollection() {
        return new UnresolvedPermissionCollection();
    }

    /** The fields, then the signer certificates as CodeSource writes them. */
    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        CodeSource.writeCertificates(out, certs);
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (type == null) {
            throw new InvalidObjectException("type can't be null");
        }
        certs = CodeSource.readCertificates(in);
    }
}
