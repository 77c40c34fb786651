/*
 * A node of the valid policy tree. The validator grows the tree one depth per certificate and
 * prunes it; once validation returns, nothing changes it any more, and callers see only
 * unmodifiable views.
 */
package norq.security.x509;

import java.security.cert.PolicyNode;
import java.security.cert.PolicyQualifierInfo;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Iterator;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;

public final class PolicyTree implements PolicyNode {
    public static final String ANY_POLICY = "2.5.29.32.0";

    private final PolicyTree parent;
    private final ArrayList<PolicyTree> children = new ArrayList<PolicyTree>();
    private final String validPolicy;
    private final Set<PolicyQualifierInfo> qualifiers;
    private final Set<String> expected;
    private final boolean critical;
    private final int depth;

    public PolicyTree(PolicyTree parent, String validPolicy, Set<PolicyQualifierInfo> qualifiers, boolean critical,
            Set<String> expected) {
        this.parent = parent;
        this.validPolicy = validPolicy;
        this.qualifiers = Collections.unmodifiableSet(new LinkedHashSet<PolicyQualifierInfo>(qualifiers));
        this.critical = critical;
        this.expected = Collections.unmodifiableSet(new LinkedHashSet<String>(expected));
        this.depth = parent == null ? 0 : parent.depth + 1;
        if (parent != null) {
            parent.children.add(this);
        }
    }

    /** The root: anyPolicy at depth 0. */
    public static PolicyTree root() {
        return new PolicyTree(null, ANY_POLICY, Collections.<PolicyQualifierInfo>emptySet(), false,
                Collections.singleton(ANY_POLICY));
    }

    public PolicyNode getParent() {
        return parent;
    }

    public Iterator<? extends PolicyNode> getChildren() {
        return Collections.unmodifiableList(children).iterator();
    }

    public int getDepth() {
        return depth;
    }

    public String getValidPolicy() {
        return validPolicy;
    }

    public Set<? extends PolicyQualifierInfo> getPolicyQualifiers() {
        return qualifiers;
    }

    public Set<String> getExpectedPolicies() {
        return expected;
    }

    public boolean isCritical() {
        return critical;
    }

    /** The nodes of the given depth below this one. */
    public List<PolicyTree> atDepth(int d) {
        ArrayList<PolicyTree> out = new ArrayList<PolicyTree>();
        collect(d, out);
        return out;
    }

    private void collect(int d, List<PolicyTree> out) {
        if (depth == d) {
            out.add(this);
            return;
        }
        for (PolicyTree c : children) {
            c.collect(d, out);
        }
    }

    public boolean hasChildPolicy(String policy) {
        for (PolicyTree c : children) {
            if (c.validPolicy.equals(policy)) {
                return true;
            }
        }
        return false;
    }

    /** Removes the nodes above depth d that have no children, bottom up. */
    public void prune(int d) {
        for (int k = d - 1; k >= 0; k--) {
            for (PolicyTree n : atDepth(k)) {
                if (n.children.isEmpty() && n.parent != null) {
                    n.parent.children.remove(n);
                }
            }
        }
    }

    /** Removes this node (and what hangs below it). */
    public void remove() {
        if (parent != null) {
            parent.children.remove(this);
        }
    }

    public boolean isLeafless() {
        return children.isEmpty();
    }

    public String toString() {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < depth; i++) {
            b.append("    ");
        }
        b.append(validPolicy.equals(ANY_POLICY) ? "anyPolicy" : validPolicy);
        if (depth == 0) {
            b.append("  ROOT\n");
        } else {
            b.append(critical ? "  CRITICAL" : "").append("  {").append(join(expected)).append("}\n");
        }
        for (PolicyTree c : children) {
            b.append(c);
        }
        return b.toString();
    }

    private static String join(Set<String> s) {
        StringBuilder b = new StringBuilder();
        for (String x : s) {
            if (b.length() > 0) {
                b.append(',');
            }
            b.append(x);
        }
        return b.toString();
    }
}
