// The bytecode verifier's entry points. Linking calls ooVerifier_VerifyClass once per class
// through ooNameSpace::VerifyClass; the verifier decides itself whether verification is on
// (-verify, -strict; never for pre-parsed images). A structural or type fault throws
// VerifyError (or ClassFormatError) out of linking; a method whose check needed a class that
// could not be loaded is only marked (ooMethod VM_VERIFYFAILED) and throws at its calls.
// Every entry may load classes (so collect) and throws what loading throws.
#ifndef OO_VERIFIER_H
#define OO_VERIFIER_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooJClass;
struct ooMethod;
struct ooNameSpace;
struct ooVerifierContext;

// Verifies every method with code of the class when verification is on for its kind of loader.
void ooVerifier_VerifyClass(ooClass* klass, ooNameSpace* nameSpace);
// The same without the policy: every method with code of a class read from a class file or
// an image, with the trace lines of -verbose:verify. *outArenaPeak (optional) gets the most
// bytes the verifier's arenas held.
void ooVerifier_CheckClass(ooJClass* klass, u32* outArenaPeak = 0);

// A context for the class's methods (malloc-style allocator; throws OutOfMemoryError), and its
// release with everything the checks allocated.
ooVerifierContext* ooVerifierContext_Create(ooJClass* klass);
void ooVerifierContext_Free(ooVerifierContext* context);
u32 ooVerifierContext_ArenaPeak(ooVerifierContext* context);

// Checks one method of the context's class: true when it verified; false when a class it
// needed could not be loaded (the method is marked VM_VERIFYFAILED); any other fault is thrown
// (the method marked too).
bool ooVerifier_VerifyMethod(ooVerifierContext* context, ooMethod* method);

#endif
