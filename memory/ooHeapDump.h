// Diagnostic views of the heaps: per-class statistics with the native-memory table, the
// detail dump of every root and live object, the memory profile file, the block listing and
// the immediate-collection requests behind compaction and finalization. Statistics, dumps and
// listings run under the Java heap's lock; one dump at a time (its callback and stream are
// globals for its duration).
#ifndef OO_HEAPDUMP_H
#define OO_HEAPDUMP_H

#include "platform/ooTypes.h"

class ooMemory;
class ooOutputStream;
struct ooObject;
struct ooMethod;

// Event kinds of the dump callback.
enum : u32 {
  kDumpJNIRef = 2,        // JNI global or local reference (context: slot index)
  kDumpFrameSlot = 3,     // Java frame slot (context: thread record)
  kDumpClassRoot = 5,     // class record of the class world
  kDumpThread = 6,        // a thread's java.lang.Thread object (context: thread record)
  kDumpObject = 0x20,     // a live object (all-objects pass)
  kDumpArray = 0x21,      // a live array of references (all-objects pass)
  kDumpOtherRoot = 0xFF,  // global reference and any other root
};

// The dump callback: event kind, object, and per kind the context, frame depth, method, stack
// index and local index (-1 where they do not apply).
typedef void (*ooHeapDumpCallback)(u32 kind, ooObject* object, void* context, i32 depth, ooMethod* method,
                                   i32 stackIndex, i32 localIndex);
// Installed while a detail dump's collections run; the collector and the root scanners report
// through ooHeapDump_Report.
extern ooHeapDumpCallback ooMemory_sDumpCallback;

inline void ooHeapDump_Report(u32 kind, ooObject* object, void* context = 0, i32 depth = 0, ooMethod* method = 0,
                              i32 stackIndex = -1, i32 localIndex = -1) {
  if (ooMemory_sDumpCallback != 0) ooMemory_sDumpCallback(kind, object, context, depth, method, stackIndex, localIndex);
}
// After marking, before the sweep: a dump's all-objects pass reports every marked object.
void ooHeapDump_ReportMarked(ooMemory* heap);

// The statistics of one heap (see the source for the forms); detail adds roots and objects.
void ooMemory_WriteStatistics(ooMemory* heap, ooOutputStream* stream, int detail, int xml);
// The profile file "<base>-<ms>" (base 0: QUIRNMEMPROFILE, else the -mem name), made new; to
// standard output when it cannot be made.
void ooMemory_WriteMemoryProfile(int detail, int xml, const char* base);
// The block listing of a heap.
void ooMemory_PrintHeap(ooMemory* heap, ooOutputStream* stream);
// A full (or compacting) collection of the Java heap, then the finalizer is woken.
void ooMemory_CollectGarbage(int compact);
void ooMemory_DumpConstantStrings();
// Fixed memory regions that a separate native heap (-Xnms and -Xnmx) takes its segments from,
// front to back, instead of from system memory; called before the heaps are set up. The
// regions belong to the caller and must live as long as the process. At most
// kMemoryNativeRegionsMax are kept; a second call replaces the list.
struct ooMemoryRegion {
  u32 fAddress;
  u32 fSize;
};
const u32 kMemoryNativeRegionsMax = 16;
void ooMemory_SetNativeRegions(u32 count, const ooMemoryRegion* regions);
// Two full collections, the second with the marking trace to standard output.
void ooMemory_TraceCollection();
// The end of the -verbose:outofmem file: the collecting thread, its Java stack and the XML
// statistics of the heaps.
void ooMemory_WriteOutOfMemoryTail(ooOutputStream* stream);
// Statistics table capacity (entries); a test may lower it.
extern u32 ooMemory_sStatisticsCapacity;

#endif
