// Interim stand-in for the first-call check, linked into every executable until the method
// entry points land (they define the real one, which replaces this weak definition). It keeps
// only the check's outcome for a method the verifier rejected; remove the file and its line in
// quirn_executable once ooMethod::VerifyOnFirstCall exists.
#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "objects/ooString.h"
#include "verifier/ooVerifierError.h"

__attribute__((weak)) void ooMethod::VerifyOnFirstCall(ooMethod* method) {
  if ((method->fVMFlags & VM_VERIFYFAILED) != 0) {
    ooVerifier_ThrowVerifyError2("Method %s failed verification in class %s", ooString_EnsureUTF8(method->fName),
                                 ooString_EnsureUTF8(method->fClass->fName));
  }
}
