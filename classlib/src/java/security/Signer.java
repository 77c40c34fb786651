/* The old model of an identity that can sign: an Identity with a private key. */
package java.security;

@Deprecated
public abstract class Signer extends Identity {
    private static final long serialVersionUID = -1763464102261361480L;

    private PrivateKey privateKey;

    protected Signer() {
        super();
    }

    public Signer(String name) {
        super(name);
    }

    public Signer(String name, IdentityScope scope) throws KeyManagementException {
        super(name, scope);
    }

    public PrivateKey getPrivateKey() {
        check("getSignerPrivateKey");
        return privateKey;
    }

    /** Both halves must be present; the public one becomes the identity's key. */
    public final void setKeyPair(KeyPair pair) throws InvalidParameterException, KeyException {
        check("setSignerKeyPair");
        PublicKey publicKey = pair.getPublic();
        PrivateKey key = pair.getPrivate();
        if (publicKey == null || key == null) {
            throw new InvalidParameterException();
        }
        setPublicKey(publicKey);
        privateKey = key;
    }

    public String toString() {
        return "[Signer]" + super.toString();
    }
}
