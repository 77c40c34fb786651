// VerifyError throws; see the header. The message is copied into a String before the throw,
// so the stack buffer need not outlive it.
#include "verifier/ooVerifierError.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "platform/ooFormat.h"

namespace {
const u32 kMessageSize = 1000;
}

void ooVerifier_ThrowVerifyError(const char* text) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::Verify(text));
}

void ooVerifier_ThrowVerifyError1(const char* format, const char* argument) {
  char message[kMessageSize];
  ooFormat_snprintf(message, sizeof(message), format, argument);
  ooVerifier_ThrowVerifyError(message);
}

void ooVerifier_ThrowVerifyError2(const char* format, const char* first, const char* second) {
  char message[kMessageSize];
  ooFormat_snprintf(message, sizeof(message), format, first, second);
  ooVerifier_ThrowVerifyError(message);
}
