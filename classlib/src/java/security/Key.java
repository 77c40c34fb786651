/* A key: its algorithm, the name of its encoding format and the encoded bytes. */
package java.security;

public interface Key extends java.io.Serializable {
    long serialVersionUID = 6603384152749567654L;

    String getAlgorithm();

    String getFormat();

    byte[] getEncoded();
}
