/* An RSA private key of more than two primes with its Chinese remainder theorem values. */
package java.security.spec;

import java.math.BigInteger;

public class RSAMultiPrimePrivateCrtKeySpec extends RSAPrivateKeySpec {
    private final BigInteger publicExponent;
    private final BigInteger primeP;
    private final BigInteger primeQ;
    private final BigInteger primeExponentP;
    private final BigInteger primeExponentQ;
    private final BigInteger crtCoefficient;
    private final RSAOtherPrimeInfo[] otherPrimeInfo;

    public RSAMultiPrimePrivateCrtKeySpec(BigInteger modulus, BigInteger publicExponent,
            BigInteger privateExponent, BigInteger primeP, BigInteger primeQ, BigInteger primeExponentP,
            BigInteger primeExponentQ, BigInteger crtCoefficient, RSAOtherPrimeInfo[] otherPrimeInfo) {
        super(modulus, privateExponent);
        check(modulus, "modulus");
        check(publicExponent, "publicExponent");
        check(privateExponent, "privateExponent");
        check(primeP, "primeP");
        check(primeQ, "primeQ");
        check(primeExponentP, "primeExponentP");
        check(primeExponentQ, "primeExponentQ");
        check(crtCoefficient, "crtCoefficient");
        this.publicExponent = publicExponent;
        this.primeP = primeP;
        this.primeQ = primeQ;
        this.primeExponentP = primeExponentP;
        this.primeExponentQ = primeExponentQ;
        this.crtCoefficient = crtCoefficient;
        if (otherPrimeInfo == null) {
            this.otherPrimeInfo = null;
        } else if (otherPrimeInfo.length == 0) {
            throw new IllegalArgumentException("the otherPrimeInfo parameter must not be empty");
        } else {
            this.otherPrimeInfo = (RSAOtherPrimeInfo[]) otherPrimeInfo.clone();
        }
    }

    private static void check(Object value, String name) {
        if (value == null) {
            throw new NullPointerException("the " + name + " parameter must be non-null");
        }
    }

    public BigInteger getPublicExponent() {
        return publicExponent;
    }

    public BigInteger getPrimeP() {
        return primeP;
    }

    public BigInteger getPrimeQ() {
        return primeQ;
    }

    public BigInteger getPrimeExponentP() {
        return primeExponentP;
    }

    public BigInteger getPrimeExponentQ() {
        return primeExponentQ;
    }

    public BigInteger getCrtCoefficient() {
        return crtCoefficient;
    }

    /** A copy of the further primes' values, or null when there are none. */
    public RSAOtherPrimeInfo[] getOtherPrimeInfo() {
        return otherPrimeInfo == null ? null : (RSAOtherPrimeInfo[]) otherPrimeInfo.clone();
    }
}
