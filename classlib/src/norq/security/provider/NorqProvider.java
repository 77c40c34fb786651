/*
 * The class library's provider, "NORQ": every engine the library implements, registered as
 * legacy properties with their aliases (names and OIDs). An entry whose class is missing
 * gives NoSuchAlgorithmException on lookup.
 */
package norq.security.provider;

import java.security.Provider;

public final class NorqProvider extends Provider {
    private static final long serialVersionUID = 1L;

    private static final String P = "norq.security.provider.";

    public NorqProvider() {
        super("NORQ", 1.0, "NORQ provider (digests, MACs, SHA1PRNG, RSA, DSA, X.509, JKS, AES, DES, DESede, RC4)");

        digest("MD2", P + "MD2", "1.2.840.113549.2.2");
        digest("MD5", P + "MD5", "1.2.840.113549.2.5");
        digest("SHA-1", "norq.security.SHA1", "1.3.14.3.2.26", "SHA", "SHA1");
        digest("SHA-256", P + "SHA256", "2.16.840.1.101.3.4.2.1", "SHA256");
        digest("SHA-384", P + "SHA384", "2.16.840.1.101.3.4.2.2", "SHA384");
        digest("SHA-512", P + "SHA512", "2.16.840.1.101.3.4.2.3", "SHA512");

        mac("HmacMD5", "MD5", "1.3.6.1.5.5.8.1.1");
        mac("HmacSHA1", "SHA1", "1.2.840.113549.2.7");
        mac("HmacSHA256", "SHA256", "1.2.840.113549.2.9");
        mac("HmacSHA384", "SHA384", "1.2.840.113549.2.10");
        mac("HmacSHA512", "SHA512", "1.2.840.113549.2.11");

        put("SecureRandom.SHA1PRNG", P + "SHA1PRNG");
        put("SecureRandom.SHA1PRNG ImplementedIn", "Software");

        put("Cipher.RC4", P + "RC4Cipher");
        alias("Cipher", "ARCFOUR", "RC4");
        alias("Cipher", "1.2.840.113549.3.4", "RC4");
        put("Cipher.AES", P + "AESCipher");
        alias("Cipher", "Rijndael", "AES");
        put("Cipher.AES SupportedModes", "ECB|CBC");
        put("Cipher.AES SupportedPaddings", "NOPADDING|PKCS5PADDING");
        put("Cipher.DES", P + "DESCipher");
        put("Cipher.DES SupportedModes", "ECB|CBC");
        put("Cipher.DES SupportedPaddings", "NOPADDING|PKCS5PADDING");
        put("Cipher.DESede", P + "DESedeCipher");
        alias("Cipher", "TripleDES", "DESede");
        alias("Cipher", "1.2.840.113549.3.7", "DESede");
        put("Cipher.DESede SupportedModes", "ECB|CBC");
        put("Cipher.DESede SupportedPaddings", "NOPADDING|PKCS5PADDING");

        put("KeyGenerator.RC4", P + "KeyGenerators$RC4");
        alias("KeyGenerator", "ARCFOUR", "RC4");
        put("KeyGenerator.AES", P + "KeyGenerators$AES");
        alias("KeyGenerator", "Rijndael", "AES");
        put("KeyGenerator.DES", P + "KeyGenerators$DES");
        put("KeyGenerator.DESede", P + "KeyGenerators$DESede");
        alias("KeyGenerator", "TripleDES", "DESede");
        put("KeyGenerator.HmacMD5", P + "KeyGenerators$HmacMD5");
        put("KeyGenerator.HmacSHA1", P + "KeyGenerators$HmacSHA1");
        put("KeyGenerator.HmacSHA256", P + "KeyGenerators$HmacSHA256");
        put("KeyGenerator.HmacSHA384", P + "KeyGenerators$HmacSHA384");
        put("KeyGenerator.HmacSHA512", P + "KeyGenerators$HmacSHA512");

        put("SecretKeyFactory.DES", P + "DESKeyFactory");
        put("SecretKeyFactory.DESede", P + "DESedeKeyFactory");
        alias("SecretKeyFactory", "TripleDES", "DESede");

        put("AlgorithmParameters.AES", P + "IvParameters$AES");
        put("AlgorithmParameters.DES", P + "IvParameters$DES");
        put("AlgorithmParameters.DESede", P + "IvParameters$DESede");
        alias("AlgorithmParameters", "TripleDES", "DESede");

        put("KeyPairGenerator.RSA", P + "RSAKeyPairGenerator");
        alias("KeyPairGenerator", "1.2.840.113549.1.1.1", "RSA");
        put("KeyPairGenerator.DSA", P + "DSAKeyPairGenerator");
        alias("KeyPairGenerator", "1.2.840.10040.4.1", "DSA");
        alias("KeyPairGenerator", "1.3.14.3.2.12", "DSA");
        put("KeyFactory.RSA", P + "RSAKeyFactory");
        alias("KeyFactory", "1.2.840.113549.1.1.1", "RSA");
        put("KeyFactory.DSA", P + "DSAKeyFactory");
        alias("KeyFactory", "1.2.840.10040.4.1", "DSA");
        alias("KeyFactory", "1.3.14.3.2.12", "DSA");

        signature("MD5withRSA", P + "RSASignature$MD5withRSA", "1.2.840.113549.1.1.4", "MD5/RSA");
        signature("SHA1withRSA", P + "RSASignature$SHA1withRSA", "1.2.840.113549.1.1.5", "SHA1/RSA");
        alias("Signature", "1.3.14.3.2.29", "SHA1withRSA");
        signature("SHA256withRSA", P + "RSASignature$SHA256withRSA", "1.2.840.113549.1.1.11", null);
        signature("SHA384withRSA", P + "RSASignature$SHA384withRSA", "1.2.840.113549.1.1.12", null);
        signature("SHA512withRSA", P + "RSASignature$SHA512withRSA", "1.2.840.113549.1.1.13", null);
        signature("SHA1withDSA", P + "DSASignature", "1.2.840.10040.4.3", "SHA1/DSA");
        alias("Signature", "DSA", "SHA1withDSA");
        alias("Signature", "DSS", "SHA1withDSA");
        alias("Signature", "SHAwithDSA", "SHA1withDSA");
        alias("Signature", "DSAWithSHA1", "SHA1withDSA");
        alias("Signature", "SHA-1/DSA", "SHA1withDSA");
        alias("Signature", "1.3.14.3.2.13", "SHA1withDSA");
        alias("Signature", "1.3.14.3.2.27", "SHA1withDSA");

        put("AlgorithmParameters.DSA", P + "DSAParameters");
        alias("AlgorithmParameters", "1.2.840.10040.4.1", "DSA");
        alias("AlgorithmParameters", "1.3.14.3.2.12", "DSA");
        put("AlgorithmParameterGenerator.DSA", P + "DSAParameterGenerator");
        alias("AlgorithmParameterGenerator", "1.2.840.10040.4.1", "DSA");

        put("CertificateFactory.X.509", P + "X509Factory");
        alias("CertificateFactory", "X509", "X.509");
        put("KeyStore.JKS", P + "JKSKeyStore");

        // certification paths: validation, building and the collection store
        put("CertPathValidator.PKIX", P + "PKIXValidator");
        put("CertPathValidator.PKIX ValidationAlgorithm", "RFC5280");
        put("CertPathBuilder.PKIX", P + "PKIXBuilder");
        put("CertPathBuilder.PKIX ValidationAlgorithm", "RFC5280");
        put("CertStore.Collection", P + "CollectionCertStore");
    }

    private void digest(String name, String className, String oid, String... aliases) {
        put("MessageDigest." + name, className);
        put("MessageDigest." + name + " ImplementedIn", "Software");
        alias("MessageDigest", oid, name);
        alias("MessageDigest", "OID." + oid, name);
        for (int i = 0; i < aliases.length; i++) {
            alias("MessageDigest", aliases[i], name);
        }
    }

    private void mac(String name, String suffix, String oid) {
        put("Mac." + name, P + "Hmac$" + suffix);
        put("Mac." + name + " SupportedKeyFormats", "RAW");
        alias("Mac", oid, name);
        alias("Mac", "OID." + oid, name);
    }

    private void signature(String name, String className, String oid, String slashName) {
        put("Signature." + name, className);
        alias("Signature", oid, name);
        alias("Signature", "OID." + oid, name);
        if (slashName != null) {
            alias("Signature", slashName, name);
        }
    }

    private void alias(String type, String alias, String name) {
        put("Alg.Alias." + type + "." + alias, name);
    }
}
