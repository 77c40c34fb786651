// Thread root scanning: the roots a thread's link-frame chain holds (interpreted frames,
// GC frames, privileged and JNI frames), handed to the collector's callbacks. It runs with
// the scanned thread stopped; it takes no lock.
#ifndef OO_ROOTSCAN_H
#define OO_ROOTSCAN_H

#include "platform/ooTypes.h"

struct ooObject;
class ooOutputStream;

// A root callback gets the address of a word holding an object and two pass-through arguments.
typedef void (*ooRootCallback)(ooObject** slot, i32 arg1, i32 arg2);

// While not 0, each scan writes its stack, frames, slots and roots to this stream, and a pc
// outside its method's code ends the VM with -1.
extern ooOutputStream* ooRootScan_sTraceStream;

// The visiting rule of every root scanner: a root goes to its callback when it is not null and
// either compaction is configured for the Java heap (fCompact: every root is then pinned) or
// the object is not marked yet (its header's bit 0 differs from fMarkedValue). A word that is
// no object of the Java heap has no mark to read and is handed over: the collector's callbacks
// test it themselves.
bool ooRootScan_Visits(ooObject* object);
// A root callback's test: the word is the start of a live object of the Java heap.
bool ooRootScan_IsJavaObject(u32 word);

#endif
