// PENDING: the bytecode verifier is not built yet. Until it is, verification accepts every
// class, as a run without -verify does; the verifier replaces this file.
#include "verifier/ooVerifier.h"

void ooVerifier_VerifyClass(ooClass* klass, ooNameSpace* nameSpace) {}
