// The verifier's errors: the table of texts by code, and the VerifyError and ClassFormatError
// throws of the verifier and of linking. A formatted message is cut to fit its 1000-byte
// buffer; each throw function throws and never returns.
#ifndef OO_VERIFIER_ERROR_H
#define OO_VERIFIER_ERROR_H

#include "platform/ooTypes.h"

// Error codes: 0x100 + the index of the text in ooVerifier_Errors. The texts are thrown as
// they stand; the ones with %s carry the placeholder itself.
enum : u32 {
  kVerifyIllegalOpcode = 0x100,
  kVerifyIllegalJumpTarget = 0x101,
  kVerifyTableswitchRange = 0x102,
  kVerifyLookupswitchPairs = 0x103,
  kVerifyLookupswitchOrder = 0x104,
  kVerifyEndOfOpcode = 0x105,
  kVerifyWidePrefix = 0x106,
  kVerifyEndOfCode = 0x107,
  kVerifyIllegalLocal = 0x108,
  kVerifyTypeMismatch = 0x109,
  kVerifyCodeAddress = 0x10a,
  kVerifyStackUnderflow = 0x10b,
  kVerifyUninitializedUse = 0x10c,
  kVerifyStackOverflow = 0x10d,
  kVerifyUninitializedBackwards = 0x10e,
  kVerifyReachableIllegalCode = 0x10f,
  kVerifyStackDepths = 0x110,
  kVerifyConstantValue = 0x111,
  kVerifyNotThrowable = 0x112,
  kVerifyReturnType = 0x113,
  kVerifyMultipleRets = 0x114,
  kVerifyReturnAddressUnusable = 0x115,
  kVerifyInterfaceArguments = 0x116,
  kVerifyPadding = 0x117,
  kVerifyInvokeSpecialName = 0x118,
  kVerifyInitIllegalType = 0x119,
  kVerifyInitTwice = 0x11a,
  kVerifyCatchSuperInit = 0x11b,
  kVerifyDoubleOrLong = 0x11c,
  kVerifyNewarrayType = 0x11d,
  kVerifyMultianewarrayDimensions = 0x11e,
  kVerifyNewType = 0x11f,
  kVerifyAnewarrayType = 0x120,
  kVerifyArrayStoreType = 0x121,
  kVerifyRecursiveJsr = 0x122,
  kVerifyEmptyCode = 0x123,
  kVerifyHandlerOffsets = 0x124,
  kVerifyCatchType = 0x125,
  kVerifyParameterLocals = 0x126,
  kVerifyExpectedArray = 0x127,
  kVerifyNotClassRef = 0x128,
  kVerifyNotNameAndType = 0x129,
  kVerifyNotFieldRef = 0x12a,
  kVerifyBadEntryForOpcode = 0x12b,
  kVerifySuperNotInitialized = 0x12c,
  kVerifyFirstError = 0x100,
  kVerifyErrorCount = 45,
};

extern const char* const ooVerifier_Errors[kVerifyErrorCount];
// Array descriptors by newarray type code (4 "[Z" .. 11 "[J"); 0 for the other codes.
extern const char* const ooVerifier_NewarrayDescriptors[12];

// The text of a code (0 outside the table).
const char* ooVerifier_ErrorText(u32 code);
// VerifyError, or ClassFormatError, with the table text of the code.
void ooVerifier_Error(u32 code) __attribute__((noreturn));
void ooVerifier_FormatError(u32 code) __attribute__((noreturn));

void ooVerifier_ThrowVerifyError(const char* text) __attribute__((noreturn));
void ooVerifier_ThrowVerifyError1(const char* format, const char* argument) __attribute__((noreturn));
void ooVerifier_ThrowVerifyError2(const char* format, const char* first, const char* second)
    __attribute__((noreturn));
void ooVerifier_ThrowClassFormatError(const char* text) __attribute__((noreturn));
void ooVerifier_ThrowClassFormatError1(const char* format, const char* argument) __attribute__((noreturn));

#endif
