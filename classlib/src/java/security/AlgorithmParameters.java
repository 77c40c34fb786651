/*
 * Opaque algorithm parameters: initialised once, from an AlgorithmParameterSpec or an encoding, then
 * read back either way.
 */
package java.security;

import java.io.IOException;
import java.security.spec.AlgorithmParameterSpec;
import java.security.spec.InvalidParameterSpecException;
import norq.security.EngineLookup;

public class AlgorithmParameters {
    private final AlgorithmParametersSpi spi;
    private final Provider provider;
    private final String algorithm;
    private boolean initialized;

    protected AlgorithmParameters(AlgorithmParametersSpi paramSpi, Provider provider, String algorithm) {
        this.spi = paramSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static AlgorithmParameters getInstance(String algorithm) throws NoSuchAlgorithmException {
        return make(EngineLookup.find("AlgorithmParameters", algorithm, AlgorithmParametersSpi.class), algorithm);
    }

    public static AlgorithmParameters getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return make(EngineLookup.find("AlgorithmParameters", algorithm, AlgorithmParametersSpi.class, provider),
                algorithm);
    }

    public static AlgorithmParameters getInstance(String algorithm, Provider provider)
            throws NoSuchAlgorithmException {
        return make(EngineLookup.find("AlgorithmParameters", algorithm, AlgorithmParametersSpi.class, provider),
                algorithm);
    }

    private static AlgorithmParameters make(EngineLookup.Found found, String algorithm) {
        return new AlgorithmParameters((AlgorithmParametersSpi) found.impl, found.provider, algorithm);
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final void init(AlgorithmParameterSpec paramSpec) throws InvalidParameterSpecException {
        if (initialized) {
            throw new InvalidParameterSpecException("already initialized");
        }
        spi.engineInit(paramSpec);
        initialized = true;
    }

    public final void init(byte[] params) throws IOException {
        if (initialized) {
            throw new IOException("already initialized");
        }
        spi.engineInit(params);
        initialized = true;
    }

    public final void init(byte[] params, String format) throws IOException {
        if (initialized) {
            throw new IOException("already initialized");
        }
        spi.engineInit(params, format);
        initialized = true;
    }

    public final <T extends AlgorithmParameterSpec> T getParameterSpec(Class<T> paramSpec)
            throws InvalidParameterSpecException {
        if (!initialized) {
            throw new InvalidParameterSpecException("not initialized");
        }
        return spi.engineGetParameterSpec(paramSpec);
    }

    public final byte[] getEncoded() throws IOException {
        if (!initialized) {
            throw new IOException("not initialized");
        }
        return spi.engineGetEncoded();
    }

    public final byte[] getEncoded(String format) throws IOException {
        if (!initialized) {
            throw new IOException("not initialized");
        }
        return spi.engineGetEncoded(format);
    }

    public final String toString() {
        return initialized ? spi.engineToString() : null;
    }
}
