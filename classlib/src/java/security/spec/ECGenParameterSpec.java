/* Asks for elliptic-curve domain parameters by a standard curve name, such as "secp256r1". */
package java.security.spec;

public class ECGenParameterSpec implements AlgorithmParameterSpec {
    private final String name;

    public ECGenParameterSpec(String stdName) {
        if (stdName == null) {
            throw new NullPointerException("stdName is null");
        }
        this.name = stdName;
    }

    public String getName() {
        return name;
    }
}
