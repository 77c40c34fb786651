/*
 * The old model of a person or organisation: a name within a scope, a public key and the
 * certificates that vouch for it. Kept as documented; key stores and java.security.cert
 * replace it.
 */
package java.security;

import java.util.Vector;

@Deprecated
public abstract class Identity implements Principal, java.io.Serializable {
    private static final long serialVersionUID = 3609922007826600659L;

    private String name;
    private PublicKey publicKey;
    private String info = "No further information available.";
    private IdentityScope scope;
    private Vector<Certificate> certificates; // null until the first is added

    protected Identity() {
        this("restoring...");
    }

    public Identity(String name, IdentityScope scope) throws KeyManagementException {
        this(name);
        if (scope != null) {
            scope.addIdentity(this);
        }
        this.scope = scope;
    }

    public Identity(String name) {
        this.name = name;
    }

    static void check(String action) {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkPermission(new SecurityPermission(action));
        }
    }

    public final String getName() {
        return name;
    }

    public final IdentityScope getScope() {
        return scope;
    }

    public PublicKey getPublicKey() {
        return publicKey;
    }

    /** Sets the key and drops the certificates of the old one. */
    public void setPublicKey(PublicKey key) throws KeyManagementException {
        check("setIdentityPublicKey");
        if (scope != null && key != null) {
            Identity holder = scope.getIdentity(key);
            if (holder != null && !holder.equals(this)) {
                throw new KeyManagementException("key already used in scope");
            }
        }
        publicKey = key;
        certificates = new Vector<Certificate>();
    }

    public void setInfo(String info) {
        check("setIdentityInfo");
        this.info = info;
    }

    public String getInfo() {
        return info;
    }

    /** The certificate's key must be this identity's; an identity without a key takes it. */
    public void addCertificate(Certificate certificate) throws KeyManagementException {
        check("addIdentityCertificate");
        if (certificates == null) {
            certificates = new Vector<Certificate>();
        }
        if (publicKey != null) {
            if (!keyEquals(publicKey, certificate.getPublicKey())) {
                throw new KeyManagementException("public key different from cert public key");
            }
        } else {
            publicKey = certificate.getPublicKey();
        }
        certificates.addElement(certificate);
    }

    private static boolean keyEquals(PublicKey a, PublicKey b) {
        if (a == null || b == null) {
            return a == b;
        }
        String format = a.getFormat();
        if (format == null ? b.getFormat() != null : !format.equalsIgnoreCase(b.getFormat())) {
            return false;
        }
        return MessageDigest.isEqual(a.getEncoded(), b.getEncoded());
    }

    public void removeCertificate(Certificate certificate) throws KeyManagementException {
        check("removeIdentityCertificate");
        if (certificates == null || !certificates.removeElement(certificate)) {
            throw new KeyManagementException("certificate not found");
        }
    }

    public Certificate[] certificates() {
        if (certificates == null) {
            return new Certificate[0];
        }
        return certificates.toArray(new Certificate[certificates.size()]);
    }

    /** The same object, or the same name in the same scope, or identityEquals says so. */
    public final boolean equals(Object identity) {
        if (identity == this) {
            return true;
        }
        if (!(identity instanceof Identity)) {
            return false;
        }
        Identity other = (Identity) identity;
        if (fullName().equals(other.fullName())) {
            return true;
        }
        return identityEquals(other);
    }

    private String fullName() {
        return scope == null ? name : name + "." + scope.getName();
    }

    /** By default: equal names and equal public keys. */
    protected boolean identityEquals(Identity identity) {
        if (!name.equalsIgnoreCase(identity.name)) {
            return false;
        }
        return keyEquals(publicKey, identity.publicKey);
    }

    public String toString() {
        check("printIdentity");
        String text = name;
        if (scope != null) {
            text += "[" + scope.getName() + "]";
        }
        return text;
    }

    /** With detailed: the information string, the key's presence and the certificates' count too. */
    public String toString(boolean detailed) {
        String text = toString();
        if (!detailed) {
            return text;
        }
        text += "\n" + info;
        text += publicKey != null ? "\n\tpublic key initialized" : "\n\tno public key";
        int count = certificates == null ? 0 : certificates.size();
        text += count > 0 ? "\n\t" + count + " certificates" : "\n\tno certificates";
        return text;
    }

    public int hashCode() {
        return name.hashCode();
    }
}
