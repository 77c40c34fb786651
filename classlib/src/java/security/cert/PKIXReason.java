/* The PKIX-specific reasons a CertPathValidatorException gives. */
package java.security.cert;

public enum PKIXReason implements CertPathValidatorException.Reason {
    NAME_CHAINING, INVALID_KEY_USAGE, INVALID_POLICY, NO_TRUST_ANCHOR, UNRECOGNIZED_CRIT_EXT, NOT_CA_CERT,
    PATH_TOO_LONG, INVALID_NAME
}
