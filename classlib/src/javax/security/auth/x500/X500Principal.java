/*
 * An X.500 distinguished name as a Principal. Two principals are equal when their canonical
 * forms are; the DER form given to a constructor is kept as it was.
 */
package javax.security.auth.x500;

import java.io.IOException;
import java.io.InputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.security.Principal;
import java.util.Map;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.x509.X500Name;

public final class X500Principal implements Principal, Serializable {
    private static final long serialVersionUID = -500463348111345721L;

    public static final String RFC1779 = "RFC1779";
    public static final String RFC2253 = "RFC2253";
    public static final String CANONICAL = "CANONICAL";

    private transient X500Name name;

    public X500Principal(String name) {
        if (name == null) {
            throw new NullPointerException("provided null name");
        }
        this.name = X500Name.parse(name, null);
    }

    public X500Principal(String name, Map<String, String> keywordMap) {
        if (name == null) {
            throw new NullPointerException("provided null name");
        }
        if (keywordMap == null) {
            throw new NullPointerException("provided null keyword map");
        }
        this.name = X500Name.parse(name, keywordMap);
    }

    public X500Principal(byte[] name) {
        try {
            this.name = X500Name.parse(new DerReader(name).read());
        } catch (IOException e) {
            throw new IllegalArgumentException("improperly specified input name");
        } catch (NullPointerException e) {
            throw new IllegalArgumentException("improperly specified input name");
        }
    }

    /** Reads one DER Name from the stream, leaving what follows it unread. */
    public X500Principal(InputStream is) {
        try {
            byte[] element = DerReader.readElement(is, -1);
            if (element == null) {
                throw new IOException("end of stream");
            }
            this.name = X500Name.parse(new DerValue(element));
        } catch (IOException e) {
            throw new IllegalArgumentException("improperly specified input stream");
        }
    }

    public String getName() {
        return getName(RFC2253);
    }

    public String getName(String format) {
        if (format != null) {
            if (format.equalsIgnoreCase(RFC2253)) {
                return name.format(X500Name.RFC2253, null);
            }
            if (format.equalsIgnoreCase(RFC1779)) {
                return name.format(X500Name.RFC1779, null);
            }
            if (format.equalsIgnoreCase(CANONICAL)) {
                return name.canonical();
            }
        }
        throw new IllegalArgumentException("invalid format specified");
    }

    public String getName(String format, Map<String, String> oidMap) {
        if (oidMap == null) {
            throw new NullPointerException("provided null OID map");
        }
        if (format != null) {
            if (format.equalsIgnoreCase(RFC2253)) {
                return name.format(X500Name.RFC2253, oidMap);
            }
            if (format.equalsIgnoreCase(RFC1779)) {
                return name.format(X500Name.RFC1779, oidMap);
            }
        }
        throw new IllegalArgumentException("invalid format specified");
    }

    public byte[] getEncoded() {
        return name.getEncoded();
    }

    public String toString() {
        return name.toString();
    }

    public boolean equals(Object o) {
        return o == this || (o instanceof X500Principal && name.equals(((X500Principal) o).name));
    }

    public int hashCode() {
        return name.hashCode();
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        out.writeObject(name.getEncoded());
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        try {
            name = X500Name.parse(new DerValue((byte[]) in.readObject()));
        } catch (ClassCastException e) {
            throw new java.io.InvalidObjectException("invalid name");
        }
    }
}
