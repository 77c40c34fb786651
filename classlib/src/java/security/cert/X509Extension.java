/* The extensions of an X.509 object: OIDs by criticality and the encoded value of each. */
package java.security.cert;

import java.util.Set;

public interface X509Extension {
    boolean hasUnsupportedCriticalExtension();

    Set<String> getCriticalExtensionOIDs();

    Set<String> getNonCriticalExtensionOIDs();

    /** The extnValue as a DER OCTET STRING (tag and length included), or null when absent. */
    byte[] getExtensionValue(String oid);
}
