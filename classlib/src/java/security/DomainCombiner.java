/* Rewrites the protection domains of an access control context when its permissions are asked. */
package java.security;

public interface DomainCombiner {
    ProtectionDomain[] combine(ProtectionDomain[] currentDomains, ProtectionDomain[] assignedDomains);
}
