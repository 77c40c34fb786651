/* Generators of algorithm parameters (DSA domain parameters, for one). */
package java.security;

import java.security.spec.AlgorithmParameterSpec;
import norq.security.EngineLookup;

public class AlgorithmParameterGenerator {
    private final AlgorithmParameterGeneratorSpi spi;
    private final Provider provider;
    private final String algorithm;

    protected AlgorithmParameterGenerator(AlgorithmParameterGeneratorSpi paramGenSpi, Provider provider,
            String algorithm) {
        this.spi = paramGenSpi;
        this.provider = provider;
        this.algorithm = algorithm;
    }

    public static AlgorithmParameterGenerator getInstance(String algorithm) throws NoSuchAlgorithmException {
        return make(EngineLookup.find("AlgorithmParameterGenerator", algorithm,
                AlgorithmParameterGeneratorSpi.class), algorithm);
    }

    public static AlgorithmParameterGenerator getInstance(String algorithm, String provider)
            throws NoSuchAlgorithmException, NoSuchProviderException {
        return make(EngineLookup.find("AlgorithmParameterGenerator", algorithm,
                AlgorithmParameterGeneratorSpi.class, provider), algorithm);
    }

    public static AlgorithmParameterGenerator getInstance(String algorithm, Provider provider)
            throws NoSuchAlgorithmException {
        return make(EngineLookup.find("AlgorithmParameterGenerator", algorithm,
                AlgorithmParameterGeneratorSpi.class, provider), algorithm);
    }

    private static AlgorithmParameterGenerator make(EngineLookup.Found found, String algorithm) {
        return new AlgorithmParameterGenerator((AlgorithmParameterGeneratorSpi) found.impl, found.provider,
                algorithm);
    }

    public final String getAlgorithm() {
        return algorithm;
    }

    public final Provider getProvider() {
        return provider;
    }

    public final void init(int size) {
        spi.engineInit(size, new SecureRandom());
    }

    public final void init(int size, SecureRandom random) {
        spi.engineInit(size, random);
    }

    public final void init(AlgorithmParameterSpec genParamSpec) throws InvalidAlgorithmParameterException {
        spi.engineInit(genParamSpec, new SecureRandom());
    }

    public final void init(AlgorithmParameterSpec genParamSpec, SecureRandom random)
            throws InvalidAlgorithmParameterException {
        spi.engineInit(genParamSpec, random);
    }

    public final AlgorithmParameters generateParameters() {
        return spi.engineGenerateParameters();
    }
}
