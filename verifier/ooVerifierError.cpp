// The verifier's error table and its throws; see the header. A message is copied into a
// String before the throw, so a stack buffer need not outlive it.
#include "verifier/ooVerifierError.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "platform/ooFormat.h"

namespace {
// Turns verifier failures into thrown VerifyError or ClassFormatError exceptions. A failure
// arrives either as a numeric code, which is looked up in a table of texts, or as a format with
// one or two string arguments, which is expanded into a local buffer first. Both routes end in one
// of two plain throw functions, one for each exception class, and these alone build the exception
// and hand it to the catch handler. The tables are constant and nothing else is kept between
// calls.
const u32 kMessageSize = 1000;
}

// Position is the only link between a text and its code, so an entry inserted or moved in the
// middle shifts the later ones. A new error needs its enum value, its text at the same place and a
// larger kVerifyErrorCount: a surplus text fails to compile, while a missing one leaves a null at
// the end.
const char* const ooVerifier_Errors[kVerifyErrorCount] = {
    "illegal opcode",                                                          // 0x100
    "illegal jump target",                                                     // 0x101
    "illegal tableswitch range",                                               // 0x102
    "illegal lookupswitch num pairs",                                          // 0x103
    "illegal order of lookupswitch entries",                                   // 0x104
    "illegal end of opcode",                                                   // 0x105
    "illegal wide prefix",                                                     // 0x106
    "illegal end of code",                                                     // 0x107
    "use of illegal local variable",                                           // 0x108
    "type mismatch: expected type %s got type %s",                             // 0x109
    "illegal operation on code address",                                       // 0x10a
    "stack underflow",                                                         // 0x10b
    "illegal use of uninitialized object",                                     // 0x10c
    "stack overflow",                                                          // 0x10d
    "illegal uninitialized object in backwards branch",                        // 0x10e
    "illegal code is reachable",                                               // 0x10f
    "inconsistent stack depths",                                               // 0x110
    "illegal constant value",                                                  // 0x111
    "%s is not derived from Throwable base class",                             // 0x112
    "illegal return type",                                                     // 0x113
    "illegal multiple rets for jsr target",                                    // 0x114
    "illegal return address cannot be used",                                   // 0x115
    "illegal number of arguments for invokeinterface",                         // 0x116
    "illegal padding",                                                         // 0x117
    "illegal to invoke methods starting with <",                               // 0x118
    "<init> invoked for illegal type",                                         // 0x119
    "illegal to invoke <init> multiple times",                                 // 0x11a
    "illegal attempt to catch exceptions from super's constructor",            // 0x11b
    "illegal use of double or long",                                           // 0x11c
    "illegal type for newarray",                                               // 0x11d
    "illegal dimensions for multianewarray",                                   // 0x11e
    "illegal type for new",                                                    // 0x11f
    "illegal type for anewarray",                                              // 0x120
    "illegal type for array store",                                            // 0x121
    "illegal recursive jsr",                                                   // 0x122
    "illegal empty code attribute",                                            // 0x123
    "illegal exception handler offsets",                                       // 0x124
    "illegal catch type of handler is not derived from Throwable",             // 0x125
    "Insufficient number of locals for parameters",                            // 0x126
    "type mismatch: expected array",                                           // 0x127
    "illegal constant pool entry [%s] is not a ClassRef",                      // 0x128
    "illegal constant pool entry [%s] is not a NameAndType",                   // 0x129
    "illegal constant pool entry [%s] is not a FieldRef",                      // 0x12a
    "illegal constant pool entry [%s] is not a valid type for the opcode",     // 0x12b
    "illegal attempt not to initialize super",                                 // 0x12c
};

// Indexed directly by the newarray operand, hence the four leading nulls: codes 0 to 3 name no
// type. Code 10, for example, gives "[I". There is no bounds check here, so an index must be below
// 12 before it is used.
const char* const ooVerifier_NewarrayDescriptors[12] = {0, 0, 0, 0, "[Z", "[C", "[F", "[D", "[B", "[S", "[I", "[J"};

const char* ooVerifier_ErrorText(u32 code) {
  // The last valid code is 0x100 + 45 - 1 = 0x12c; 0x12d already gives null. The lower bound
  // matters because the subtraction below is unsigned: 0xff - 0x100 would wrap to a huge index.
  if (code < kVerifyFirstError || code >= kVerifyFirstError + kVerifyErrorCount) return 0;
  return ooVerifier_Errors[code - kVerifyFirstError];
}

// The code selects just the text; the exception class is the caller's choice between this function
// and ooVerifier_FormatError. Nothing is substituted on this path, so an entry with %s that needs
// real names goes through the formatting variants instead.
void ooVerifier_Error(u32 code) { ooVerifier_ThrowVerifyError(ooVerifier_ErrorText(code)); }

void ooVerifier_FormatError(u32 code) { ooVerifier_ThrowClassFormatError(ooVerifier_ErrorText(code)); }

// The text is not treated as a format here, so a % in it stays as it is. The function is declared
// noreturn and has nothing after the call, so it relies on ooCatchHandler_Throw not coming back.
void ooVerifier_ThrowVerifyError(const char* text) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::Verify(text));
}

// The format must consume exactly one string, as the entries for 0x112 and 0x128 to 0x12b do.
void ooVerifier_ThrowVerifyError1(const char* format, const char* argument) {
  char message[kMessageSize];
  // sizeof gives the full 1000 bytes because message is an array in this function; moved into a
  // helper taking a char pointer, it would give the pointer's size.
  ooFormat_snprintf(message, sizeof(message), format, argument);
  ooVerifier_ThrowVerifyError(message);
}

// Arguments fill the placeholders in order: with the text of 0x109, first is the expected type and
// second the type found.
void ooVerifier_ThrowVerifyError2(const char* format, const char* first, const char* second) {
  char message[kMessageSize];
  ooFormat_snprintf(message, sizeof(message), format, first, second);
  ooVerifier_ThrowVerifyError(message);
}

void ooVerifier_ThrowClassFormatError(const char* text) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat(text));
}

// Same steps as ooVerifier_ThrowVerifyError1, differing only in the exception class thrown at the
// end.
void ooVerifier_ThrowClassFormatError1(const char* format, const char* argument) {
  char message[kMessageSize];
  ooFormat_snprintf(message, sizeof(message), format, argument);
  ooVerifier_ThrowClassFormatError(message);
}
