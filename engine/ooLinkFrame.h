// Link frames: each thread's chain of small records, owned by the code that pushes them on
// its own stack, telling the collector, the throw and the stack walkers what the thread holds.
// Frames are popped in exactly the reverse order of their pushes; a pop never searches.
#ifndef OO_LINKFRAME_H
#define OO_LINKFRAME_H

#include "engine/ooPendingRecords.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooTypes.h"

struct ooFrame;

// Frame kinds (fType).
enum : u32 {
  kLinkFrameJava = 0x4A415641,  // 'JAVA': an interpreter activation
  kLinkFrameGC = 42,            // object roots held in native variables
  kLinkFramePrivileged = 43,    // AccessController.doPrivileged context
  kLinkFrameJNI = 44,           // JNI local references
  kLinkFrameSync = 45,          // a monitor held by VM code
  kLinkFrameCSection = 46,      // a critical section held by VM code
  kLinkFramePtr = 47,           // native allocations owned by VM code
  kLinkFrameNative = 48,        // a native method call
  kLinkFrameJIT = 666,          // compiled code (nothing pushes it here)
};

// Layout (i386, 52 bytes):
//   0 fPrevious   4 fType   8 fResultType (u8)  10 fFlags (u16)  12 fResult (8)
//  20 fNPC        24 fNSP  28 fNFP  32 fSyncObject  36 fFP  40 fPC  44 fSP  48 fFSP
// Words 20 and 24 are the payload of the other kinds: an array and its entry count (GC,
// JNI and pointer frames), the context object, the critical section or the locked object.
struct ooILinkFrame {
  ooILinkFrame* fPrevious;  // next older frame; 0 at the bottom
  u32 fType;
  u8 fResultType;           // activation and native call: result type code
  u16 fFlags;               // activation and native call
  u64 fResult;              // activation and native call: low word, then high word
  union {
    u32 fNPC;                      // native call: the native return address
    ooObject** fObjects;           // GC and JNI frames: the slots
    void** fBlocks;                // pointer frame: the allocations
    ooObject* fContext;            // privileged frame
    ooCriticalSectionMD* fSection; // critical-section frame
    ooObject* fLockedObject;       // sync frame
  };
  union {
    u32 fNSP;                      // native call: the native stack pointer
    u32 fNumObjects;               // GC, JNI and pointer frames: entries of the array
  };
  u32 fNFP;                 // native call: the native frame pointer
  ooObject* fSyncObject;    // native call of a synchronized method: the monitor's object, else 0
  union {
    ooFrame* fFP;           // activation: the current frame
    ooMethod* fNativeMethod;  // native call: the method called (the same word)
  };
  union {
    const u8* fPC;          // activation: the current bytecode address
    u32* fArguments;        // native call: the argument words (the same word)
  };
  u32* fSP;                 // activation: the operand-stack pointer
  u32* fFSP;                // activation: the locals pointer (local n at fFSP - 4n)
};

static_assert(offsetof(ooILinkFrame, fPrevious) == 0, "link frame layout");
static_assert(offsetof(ooILinkFrame, fType) == 4, "link frame layout");
static_assert(offsetof(ooILinkFrame, fResultType) == 8, "link frame layout");
static_assert(offsetof(ooILinkFrame, fFlags) == 10, "link frame layout");
static_assert(offsetof(ooILinkFrame, fResult) == 12, "link frame layout");
static_assert(offsetof(ooILinkFrame, fNPC) == 20, "link frame layout");
static_assert(offsetof(ooILinkFrame, fNSP) == 24, "link frame layout");
static_assert(offsetof(ooILinkFrame, fNFP) == 28, "link frame layout");
static_assert(offsetof(ooILinkFrame, fSyncObject) == 32, "link frame layout");
static_assert(offsetof(ooILinkFrame, fFP) == 36, "link frame layout");
static_assert(offsetof(ooILinkFrame, fPC) == 40, "link frame layout");
static_assert(offsetof(ooILinkFrame, fSP) == 44, "link frame layout");
static_assert(offsetof(ooILinkFrame, fFSP) == 48, "link frame layout");
static_assert(sizeof(ooILinkFrame) == 52, "link frame layout");

typedef ooILinkFrame ooGCFrame;

// A native call whose method carries this flag recorded fSyncObject without entering
// the monitor: a throw leaves that monitor alone.
const u16 kMethodCompiled = 0x2000;

// All operations act on the calling thread's chain and store the new top inside the
// thread's MustComplete state. On a thread the VM does not know they link nothing.

// Links a frame whose fType (and payload) the caller has set.
void ooLinkFrame_Push(ooILinkFrame* frame);
// Unlinks the top frame, which must be frame.
void ooLinkFrame_Pop(ooILinkFrame* frame);
// What a throw does to a frame it unwinds: leaves its monitor or critical section, or frees
// its allocations; other kinds hold nothing.
void ooLinkFrame_Release(ooILinkFrame* frame);
// True for the kinds of the table above.
bool ooLinkFrame_IsValidType(u32 type);

// Object roots: sizeInBytes / 4 slots, zeroed (when there is at least one) and scanned by the
// collector until the pop.
void ooGCFrame_Push(ooGCFrame* frame, void* slots, u32 sizeInBytes);
// Unlinks the frame and keeps result reachable in the thread's fResultObject until the
// caller has stored it elsewhere (or the next pop with a result).
ooObject* ooGCFrame_PopResult(ooGCFrame* frame, ooObject* result);

void ooPrivilegedFrame_Push(ooILinkFrame* frame, ooObject* context);
void ooPrivilegedFrame_Pop(ooILinkFrame* frame);
ooObject* ooPrivilegedFrame_GetContext(ooILinkFrame* frame);

// Links the frame, then enters the section (may block); a throw leaves it once.
void ooCSectionFrame_Push(ooILinkFrame* frame, ooCriticalSectionMD* section);
// Unlinks the frame, then leaves the section.
void ooCSectionFrame_Pop(ooILinkFrame* frame);

// Native allocations owned by the caller: sizeInBytes / 4 slots, zeroed. A throw frees every
// non-null slot (ooMemory_Free) and zeroes it; a pop frees nothing.
void ooPtrFrame_Push(ooILinkFrame* frame, void* slots, u32 sizeInBytes);
void ooPtrFrame_Pop(ooILinkFrame* frame);

#endif
