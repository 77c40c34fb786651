/*
 * One PolicyQualifierInfo of a certificate policy: SEQUENCE { policyQualifierId OID,
 * qualifier ANY }, kept with its encoding.
 */
package java.security.cert;

import java.io.IOException;
import norq.security.der.DerReader;
import norq.security.der.DerValue;

public class PolicyQualifierInfo {
    private final byte[] encoded;
    private final String id;
    private final byte[] qualifier;   // encoded qualifier element, or null when absent

    public PolicyQualifierInfo(byte[] encoded) throws IOException {
        this.encoded = encoded.clone();
        DerValue v = new DerValue(this.encoded);
        v.expect(DerValue.TAG_SEQUENCE);
        DerReader in = v.contents();
        id = in.read().getOID().toString();
        qualifier = in.hasMore() ? in.read().getEncoded() : null;
        in.expectEnd();
    }

    public final String getPolicyQualifierId() {
        return id;
    }

    public final byte[] getEncoded() {
        return encoded.clone();
    }

    public final byte[] getPolicyQualifier() {
        return qualifier == null ? null : qualifier.clone();
    }

    public String toString() {
        StringBuilder b = new StringBuilder();
        b.append("PolicyQualifierInfo: [\n  qualifierID: ").append(id).append("\n  qualifier: ");
        if (qualifier != null) {
            for (int i = 0; i < qualifier.length; i++) {
                if (i > 0 && i % 16 == 0) {
                    b.append("\n  ");
                }
                b.append(Character.forDigit((qualifier[i] >> 4) & 15, 16))
                        .append(Character.forDigit(qualifier[i] & 15, 16));
            }
        } else {
            b.append("null");
        }
        b.append("\n]");
        return b.toString();
    }
}
