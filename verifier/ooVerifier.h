// The bytecode verifier's entry points. Linking calls ooVerifier_VerifyClass once per class
// through ooNameSpace::VerifyClass; the verifier decides itself whether verification is on.
#ifndef OO_VERIFIER_H
#define OO_VERIFIER_H

struct ooClass;
struct ooNameSpace;

// Verifies every method of the class; throws VerifyError on a fault.
void ooVerifier_VerifyClass(ooClass* klass, ooNameSpace* nameSpace);

#endif
