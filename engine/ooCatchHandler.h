// Try frames and the throw. A try frame lives in the protecting function's own stack frame
// and is pushed on the thread's chain; a throw releases what the link-frame chain holds above
// the innermost one and jumps back into its function. No C++ object with a destructor may
// be alive across anything that can throw, and locals changed inside the protected region
// and read after a throw must be volatile.
//
// A try site, always in this shape:
//   ooCatchHandler handler;
//   ooCatchHandler_Push(&handler);
//   if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
//     ... the protected region ...
//     ooCatchHandler_Pop(&handler);
//   } else {
//     ooCatchHandler_Pop(&handler);
//     ... look at handler.fType / handler.fValue, or rethrow them ...
//   }
#ifndef OO_CATCHHANDLER_H
#define OO_CATCHHANDLER_H

#include "engine/ooPendingRecords.h"
#include "engine/ooRegisters.h"
#include "platform/ooTypes.h"

struct ooILinkFrame;

// Type tags of thrown values, compared byte for byte with their NUL.
extern const char kCatchTypeObject[];        // "ooObject*": a Java throwable
extern const char kCatchTypeText[];          // "char*": a message text
extern const char kCatchTypeConstText[];     // "const char*": a message text
extern const char kCatchTypeTransport[];     // "ooTransportException*": the debug transports

// Layout (i386, 52 bytes):
//   0 fPrivType  4 fPrivMethod  8 fPrivObject  12 fLink  16 fRegisters (24)
//  40 fValue    44 fType       48 fLinkFrameMark
struct ooCatchHandler {
  u32 fPrivType;               // 0 at the push; the throw does not touch these three
  u32 fPrivMethod;
  u32 fPrivObject;
  ooCatchHandler* fLink;       // next outer try frame of the thread, 0 at the outermost
  ooRegisters fRegisters;      // the snapshot a throw resumes
  void* fValue;                // the thrown value, 0 until a throw arrives
  const char* fType;           // its type tag, 0 until a throw arrives
  ooILinkFrame* fLinkFrameMark;  // top link frame at the push: a throw unwinds down to it
};

static_assert(offsetof(ooCatchHandler, fPrivType) == 0, "try frame layout");
static_assert(offsetof(ooCatchHandler, fLink) == 12, "try frame layout");
static_assert(offsetof(ooCatchHandler, fRegisters) == 16, "try frame layout");
static_assert(offsetof(ooCatchHandler, fValue) == 40, "try frame layout");
static_assert(offsetof(ooCatchHandler, fType) == 44, "try frame layout");
static_assert(offsetof(ooCatchHandler, fLinkFrameMark) == 48, "try frame layout");
static_assert(sizeof(ooCatchHandler) == 52, "try frame layout");

// Makes the handler the calling thread's innermost try frame. On a thread the VM does not
// know nothing is linked (a throw there is fatal).
void ooCatchHandler_Push(ooCatchHandler* handler);
// The thread's innermost try frame becomes handler->fLink.
void ooCatchHandler_Pop(ooCatchHandler* handler);

// Throws value with its type tag to the calling thread's innermost try frame, releasing the
// link frames above it. Never returns: on a thread without record or without try frame it
// prints its warning and ends the VM.
void ooCatchHandler_Throw(const char* type, void* value) __attribute__((noreturn));

// True when a throw with the tag arrived at handler.
bool ooCatchHandler_IsType(const ooCatchHandler* handler, const char* type);
// The Java throwable that arrived at handler, 0 when none (or another tag).
ooObject* ooCatchHandler_GetException(const ooCatchHandler* handler);

#endif
