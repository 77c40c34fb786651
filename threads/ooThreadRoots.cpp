// GC roots of the threads; see the header. Record words are handed over in place: the
// collector pins what it reaches from them, so they never need updating.
#include "threads/ooThreadRoots.h"

#include "engine/ooFrameIterator.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooOutputStream.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

// What stays the same for one whole scan: the two arguments handed unchanged to each callback, and
// the trace stream, where 0 turns tracing off.
struct Scan {
  i32 fArg1;
  i32 fArg2;
  ooOutputStream* fTrace;
};

// Passes the address of the word, not its value, and only when ooRootScan_Visits accepts the
// value.
void visit(const Scan& scan, ooRootCallback callback, ooObject** slot) {
  if (ooRootScan_Visits(*slot)) callback(slot, scan.fArg1, scan.fArg2);
}

// One record word, written to the trace as "<label> : 0x%08X" (with the class name when the
// word is an object) before it is visited.
void visitTraced(const Scan& scan, ooRootCallback callback, ooObject** slot, const char* label) {
  if (scan.fTrace != 0) {
    u32 value = (u32)(uintptr_t)*slot;
    // The class name is read only after the word has passed the object test, because GetClassName
    // needs a real object.
    if (ooRootScan_IsJavaObject(value)) scan.fTrace->Printf("%s : 0x%08X [%s]\n", label, (unsigned)value, ooObject::GetClassName(*slot));
    else scan.fTrace->Printf("%s : 0x%08X\n", label, (unsigned)value);
  }
  visit(scan, callback, slot);
}

// A name String is copied into buffer, so that result lasts only until the buffer's next use;
// fNameText is returned uncopied.
const char* nameOf(ooThreadUnix* thread, char* buffer, u32 size) {
  if (thread->fName != 0) {
    ooString_CopyUTF8(thread->fName, buffer, size);
    return buffer;
  }
  return thread->fNameText != 0 ? thread->fNameText : "system";
}

}  // namespace

// Takes no lock itself, so the caller must keep both registry lists and the scanned stacks still
// for the whole walk.
void ooThreadQueue_ScanRoots(ooNameSpace* nameSpace, ooRootCallback objectCallback, ooRootCallback objectCallback2,
                             ooRootCallback stackCallback, ooRootCallback stackCallback2, i32 arg1, i32 arg2) {
  // Must come before the first visit, which calls its callback unchecked. With (A, 0, B, 0),
  // Thread objects go to A, and frames and the other record words of listed threads go to B.
  if (objectCallback2 == 0) objectCallback2 = objectCallback;
  if (stackCallback2 == 0) stackCallback2 = stackCallback;
  Scan scan = {arg1, arg2, ooMemory::sTraceStream};
  char name[256];
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread != 0; thread = thread->fThreadQueue_next) {
    if (thread->fJavaThread != 0) ooHeapDump_Report(kDumpThread, thread->fJavaThread, thread);
    visit(scan, objectCallback2, &thread->fJavaThread);
    // Frames and these four words count as roots only while the thread runs; the words after this
    // block are visited either way.
    if (thread->fIsRunning) {
      if (scan.fTrace != 0) {
        scan.fTrace->Printf("scanning thread : 0x%08X\n", (unsigned)(uintptr_t)thread);
        scan.fTrace->Printf("scanning thread : 0x%08X [%s]\n", (unsigned)(uintptr_t)thread, nameOf(thread, name, sizeof(name)));
        scan.fTrace->Printf("scanning thread stack : %s\n", nameOf(thread, name, sizeof(name)));
      }
      ooFrameIterator frames(thread);
      ooJThread::GcScanRoots(&frames, stackCallback, stackCallback2, arg1, arg2);
      visitTraced(scan, stackCallback2, &thread->fException, "exception object");
      visitTraced(scan, stackCallback2, &thread->fLastBacktrace, "lastbacktrace object");
      visitTraced(scan, stackCallback2, &thread->fJNIException, "jniexception object");
      visitTraced(scan, stackCallback2, &thread->fResultObject, "result object");
    }
    visit(scan, stackCallback2, &thread->fThreadDeathException);
    visitTraced(scan, stackCallback2, (ooObject**)&thread->fName, "fName object");
    // The JNI loader and the debugger's pending method invocation.
    visit(scan, stackCallback2, &thread->fJNIClassLoader);
    visit(scan, stackCallback2, &thread->fInvokeReceiver);
    visit(scan, stackCallback2, &thread->fInvokeClass);
    visit(scan, stackCallback2, &thread->fInvokeArguments);
  }
  // The lists share one pair of links, so a record sits in one of them at a time and the loop
  // above does not reach these. No frames are walked here, and the Thread object and name go to
  // objectCallback, not objectCallback2.
  for (ooThreadUnix* thread = ooThreadQueue::sStartingThreads.fHead; thread != 0; thread = thread->fThreadQueue_next) {
    visitTraced(scan, objectCallback, &thread->fJavaThread, "not_ready_thread object");
    visitTraced(scan, objectCallback, (ooObject**)&thread->fName, "not_ready_thread fName object");
    visitTraced(scan, stackCallback2, &thread->fResultObject, "not_ready_thread result object");
  }
}
