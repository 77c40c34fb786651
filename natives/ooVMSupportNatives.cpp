// norq/lang/VMSupport and norq/lang/rm/ResourceManager natives: stack inspection, class-loader
// data, reflection switches, heap figures and collector control, the clock and the calling
// convention self-test. The rows whose services belong to other parts of the VM (parking,
// monitor figures, diagnostics) come with those services.
#include "natives/ooVMSupportNatives.h"
#include "natives/ooDiagnosticNatives.h"

#include <errno.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "natives/lang/ooThreadNatives.h"
#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooJValue.h"
#include "engine/ooReflect.h"
#include "engine/ooWellKnown.h"
#include "memory/ooCollector.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "memory/ooWriteBarrier.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooFormat.h"
#include "platform/ooIO.h"
#include "platform/ooTime.h"
#include "threads/ooJThreadStack.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

// One line in the C library's formats (the VM's printf knows no "ll"), written where the VM's
// own output goes.
void printLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The line is cut to 63 characters plus the terminator. It is then passed as an argument to "%s",
// so a percent sign in the formatted text is not read as a format again.
void printLine(const char* format, ...) {
  char line[64];
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(line, sizeof(line), format, arguments);
  va_end(arguments);
  ooFormat_printf("%s", line);
}

}  // namespace

// Mixes 32-bit and 64-bit integers with floats and doubles, so that a value put in the wrong
// register or stack slot shows up. The caller is expected to pass 1 to 11 in order; every value is
// printed before any is judged, which shows the whole picture even on failure.
i32 ooVMSupport_assertParameterPassingToNative(i32 a1, double a2, i32 a3, float a4, i64 a5, i32 a6, i32 a7,
                                               double a8, double a9, i64 a10, i32 a11) {
  printLine("a1 : %ld\n", (long)a1);
  printLine("a2 : %g\n", a2);
  printLine("a3 : %ld\n", (long)a3);
  printLine("a4 : %g\n", (double)a4);
  printLine("a5 : %lld\n", (long long)a5);
  printLine("a6 : %ld\n", (long)a6);
  printLine("a7 : %ld\n", (long)a7);
  printLine("a8 : %g\n", a8);
  printLine("a9 : %g\n", a9);
  printLine("a10: %lld\n", (long long)a10);
  printLine("a11: %ld\n", (long)a11);
  // A long is compared by its low word.
  const bool matches[11] = {a1 == 1, a2 == 2.0, a3 == 3, a4 == 4.0f, (u32)a5 == 5, a6 == 6,
                            a7 == 7, a8 == 8.0, a9 == 9.0, (u32)a10 == 10, a11 == 11};
  // The first mismatch decides the answer, as its negated position: if only a4 is wrong, i is 3
  // and the result is -4. A full match gives 42.
  for (i32 i = 0; i < 11; i++) {
    if (!matches[i]) return -(i + 1);
  }
  return 42;
}

namespace {

// Being noreturn, it lets callers use the reference right after their null check without a return
// statement.
__attribute__((noreturn)) void throwNull() { ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer()); }

// The JIT threshold option word (no compiler reads it).
i32 sJITThreshold = 2000;

// The thread record of a java.lang.Thread (0 when it has none).
ooThreadUnix* recordOf(ooObject* javaThread) {
  // The reference is passed by address, so the read below uses whatever javaThread holds once
  // resolving is done.
  ooWellKnown_Resolve(kWK_Thread_nativeThread, &javaThread, 0);
  // The Java field is a 32-bit int that holds the record's address, so this depends on records
  // lying at addresses that fit it. Zero becomes a null pointer, which callers must test for.
  return (ooThreadUnix*)(uintptr_t)ooWellKnown_GetInt(kWK_Thread_nativeThread, javaThread);
}

// A 32-bit heap figure, widened without sign; 0 without the heap.
i64 figure(ooMemory* heap, u32 ooMemory::*field) { return heap != 0 ? (i64)(u64)(heap->*field) : 0; }

// The native heap when it is a heap of its own, else 0.
ooMemory* ownNativeHeap() {
  // When both pointers name one heap, reporting it again as native would count the Java heap
  // twice. The 0 returned instead turns into a figure of 0 in figure, freeOf and largestOf.
  return ooMemory::sNativeHeap != ooMemory::sJavaHeap ? ooMemory::sNativeHeap : 0;
}

i64 freeOf(ooMemory* heap) {
  if (heap == 0) return 0;
  // Size and usage are read under the lock so that they belong to the same moment.
  ooCriticalSection_Enter(heap->fLock);
  // The subtraction is unsigned, so it is made only when the size is larger. A size of 100 with
  // 120 used gives 0 instead of wrapping to 4294967276.
  u32 free = heap->fHeapSize > heap->fUsed ? heap->fHeapSize - heap->fUsed : 0;
  ooCriticalSection_Leave(heap->fLock);
  return (i64)(u64)free;
}

i64 largestOf(ooMemory* heap) {
  if (heap == 0) return 0;
  // The free tree is searched under the heap lock, so that an allocation or release cannot reshape
  // it during the walk.
  ooCriticalSection_Enter(heap->fLock);
  u32 largest = ooMemory::LargestFreeBlock(heap, heap->fFreeTree);
  ooCriticalSection_Leave(heap->fLock);
  return (i64)(u64)largest;
}

}  // namespace

extern "C" {

// ---------------------------------------------------------------------------------
// Threads

i64 ooVMSupport_nativeGetId(ooObject* thread) {
  if (thread == 0) throwNull();
  ooThreadUnix* record = recordOf(thread);
  // A Thread object without a record answers 0 and does not throw; only a null thread does.
  return record != 0 ? (i64)record->fThreadID : 0;
}

void ooVMSupport_setPriority(ooObject* thread, i32 priority) {
  if (thread == 0) throwNull();
  ooThreadUnix* record = recordOf(thread);
  // A priority outside 1 to 13 is ignored silently, as is a thread without a record. The upper
  // bound is wider than the 10 of Thread.MAX_PRIORITY.
  if (record == 0 || priority < 1 || priority > 13) return;
  ooThreadUnix::SetPriority(record, priority);
}

void ooVMSupport_setThreadStackSize(ooObject* thread, i64 size) {
  if (thread == 0) throwNull();
  ooWellKnown_Resolve(kWK_Thread_stackSize, &thread, 0);
  // Only the field of the Thread object changes here; no thread record is looked up or touched.
  ooWellKnown_SetLong(kWK_Thread_stackSize, thread, size);
}

void ooVMSupport_setThreadInterruptListener(ooObject* thread, ooObject* listener) {
  if (thread == 0) throwNull();
  ooWellKnown_SetObject(kWK_Thread_interruptListener, thread, listener);
}

// A Thread made without its constructor, then given Thread.init; not started.
ooObject* ooVMSupport_createThread(ooObject* group, ooObject* runnable, ooString* name, i64 stackSize) {
  // All three arguments and the new thread are rooted, because resolving, creating the instance
  // and running Java code can each allocate. After this point the references are read from roots,
  // not from the parameters.
  ooNativeRoots<4> roots;
  roots.Push();
  roots[0] = group;
  roots[1] = runnable;
  roots[2] = name;
  ooWellKnown_Resolve(kWK_Thread_init, &roots[0], &roots[1]);
  ooWellKnown_Resolve(kWK_Thread, &roots[0], &roots[1]);
  // The class must be resolved before ooWellKnown_Class is asked for it, hence the order. The
  // instance is rooted at once, as the call to init follows.
  roots[3] = ooClass_NewInstance(ooWellKnown_Class(kWK_Thread), 0);
  ooJValue ignored;
  ooWellKnown_Call(&ignored, kWK_Thread_init, roots[3], roots[0], roots[1], roots[2], stackSize);
  return roots.PopResult(roots[3]);
}

// Wakes a thread blocked on its recorded descriptor by closing that descriptor. The number
// stays taken until the socket's owner closes it (ooIO_CloseUnderBlocked): the thread may not
// have reached its call yet, and the owner's close must not hit a file opened meanwhile.
void ooVMSupport_closeSocket(ooObject* thread) {
  if (thread == 0) throwNull();
  ooThreadUnix* record = recordOf(thread);
  if (record == 0) return;
  ooCriticalSectionMD* lock = ooThreadQueue::sLock;
  // The queue lock may not exist yet, in which case the descriptor is read and closed without it.
  // The same test guards the leave below.
  if (lock != 0) ooCriticalSection_Enter(lock);
  // A negative value means that no blocked descriptor is recorded; then nothing is closed and the
  // final check is skipped as well.
  int descriptor = record->fBlockedSocket;
  if (descriptor >= 0) {
    // The must-complete levels are given up for the duration of the close and the same number is
    // taken back afterwards. With zero levels there is nothing to restore.
    int levels = ooThread_ReleaseMustComplete();
    ooIO_CloseUnderBlocked(descriptor);
    if (levels > 0) ooThread_RestoreMustComplete(levels);
  }
  if (lock != 0) ooCriticalSection_Leave(lock);
  // This check comes after the lock is released, because it may suspend the thread or leave with
  // an exception, and either would keep the lock held.
  if (descriptor >= 0) ooThread_CheckSuspendAndException();
}

// ---------------------------------------------------------------------------------
// Stack inspection

ooObject* ooVMSupport_getCallingClasses() {
  // Two walks are needed: the first only counts, so that the array can be made with its exact
  // length, and the second fills it. Both run on the calling thread's own stack, which this
  // function does not change in between.
  u32 count = 0;
  {
    // The block ends the first iterator before the array is allocated; the second walk starts
    // afresh with its own.
    ooFrameIterator frames(0);
    while (frames.NextJavaFrame(1)) count++;
  }
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = ooArray_New(ooWellKnown_Class(kWK_Array_Class), (i32)count);
  ooFrameIterator frames(0);
  // Index 0 receives the innermost Java frame, and later entries lie further out. The count bounds
  // the loop as well as the walk, so nothing is stored past the array's end.
  for (u32 i = 0; i < count && frames.NextJavaFrame(1); i++) {
    // The class is stored through the reference barrier, and the array is read from its root each
    // time.
    ooMemory_SetReference(roots[0], &((ooArray*)roots[0])->fObject[i], frames.fClass);
  }
  return roots.PopResult(roots[0]);
}

// Depth 0 is the innermost Java frame; a negative depth answers the frame the walk starts at.
ooObject* ooVMSupport_getCallingClass(i32 depth) {
  ooFrameIterator frames(0);
  // This first step already reaches depth 0, so depth 2 takes three steps in all. Running out of
  // frames at any step answers null.
  if (!frames.NextJavaFrame(1)) return 0;
  for (i32 i = 0; i < depth; i++) {
    if (!frames.NextJavaFrame(1)) return 0;
  }
  return frames.fClass;
}

ooObject* ooVMSupport_getCallingClassLoader() { return ooJThread_GetCallingClassLoader(0, 2); }

// ---------------------------------------------------------------------------------
// Class loading and reflection

ooObject* ooVMSupport_getClassLoader(ooClass* klass) {
  if (klass == 0) throwNull();
  // The field is handed back as it is, so a class whose loader field is null yields null.
  return klass->fClassLoader;
}

ooObject* ooVMSupport_getSystemResourceAsArray(ooString* name) {
  if (name == 0) throwNull();
  char buffer[256];
  char* text = ooString_GetUTFChars(name, buffer, sizeof(buffer), 0, 1);
  ooILinkFrame owner;
  // Only a separately allocated copy of the name needs an owner during the lookup. When the text
  // fits the stack buffer, the slot stays 0.
  void* blocks[1] = {text != buffer ? text : 0};
  ooPtrFrame_Push(&owner, blocks, sizeof(blocks));
  blocks[0] = text != buffer ? text : 0;
  ooObject* bytes = ooNameSpace::GetSystemResourceAsArray(ooNameSpace::sInstance, text);
  // The frame is popped before the block is freed, so that it no longer stands for memory that has
  // been released.
  ooPtrFrame_Pop(&owner);
  if (text != buffer) ooMemory_Free(text);
  return bytes;
}

ooObject* ooVMSupport_setClassLoaderSpecific(ooObject* loader, ooObject* key, ooObject* value) {
  if (loader == 0) throwNull();
  // Loader, key and value stay rooted through the resolving and the Java call. Only the loader is
  // checked for null; a null key or value reaches the Java method unchanged.
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = loader;
  roots[1] = key;
  roots[2] = value;
  ooWellKnown_Resolve(kWK_ClassLoader_setSpecific, &roots[0], &roots[1]);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ClassLoader_setSpecific, roots[0], roots[1], roots[2]);
  // The Java method's return value is passed on as this function's result while the roots are
  // popped.
  return roots.PopResult(result.fValue.fObject);
}

ooObject* ooVMSupport_getClassLoaderSpecific(ooObject* loader, ooObject* key) {
  if (loader == 0) throwNull();
  // The same pattern as the setter: root, resolve, call, then pop with the result. The answer for
  // an unknown key is whatever the Java method returns.
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = loader;
  roots[1] = key;
  ooWellKnown_Resolve(kWK_ClassLoader_getSpecific, &roots[0], &roots[1]);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ClassLoader_getSpecific, roots[0], roots[1]);
  return roots.PopResult(result.fValue.fObject);
}

ooObject* ooVMSupport_getDeclaredConstructor(ooClass* klass, ooArray* types) {
  // Neither argument is checked here; a null class or a null type array goes to the reflection
  // code as it is.
  return ooReflect_FindDeclaredConstructor(klass, types, 0);
}

void ooVMSupport_setAccessibleField(ooObject* field, i32 flag) {
  // A null field is ignored, whereas most entry points here throw for a null object.
  // setAccessibleMethod does the same.
  if (field == 0) return;
  ooWellKnown_Resolve(kWK_Field_accessible, &field, 0);
  ooWellKnown_SetBoolean(kWK_Field_accessible, field, flag != 0);
}

// A Method or a Constructor: both keep the flag in AccessibleObject.accessible.
void ooVMSupport_setAccessibleMethod(ooObject* method, i32 flag) {
  if (method == 0) return;
  ooWellKnown_Resolve(kWK_Method_accessible, &method, 0);
  // flag != 0 reduces any non-zero int to a plain true before it goes into the boolean field.
  ooWellKnown_SetBoolean(kWK_Method_accessible, method, flag != 0);
}

void ooVMSupport_finalize(ooObject* object) {
  if (object == 0) throwNull();
  ooWellKnown_Resolve(kWK_Object_finalize, &object, 0);
  ooJValue ignored;
  // finalize is invoked as an ordinary Java call. It returns void, so the result slot exists only
  // because the call needs one.
  ooWellKnown_Call(&ignored, kWK_Object_finalize, object);
}

// A URL for a resource's bytes: named by the file that holds it when a class-path directory
// does, else by the resource name itself.
ooObject* ooVMSupport_createResURL(ooString* name, ooArray* bytes) {
  // The slots are name, bytes, the text that will name the URL, and the URL itself. Everything
  // after the lookup works from these slots, since the steps in between can allocate.
  ooNativeRoots<4> roots;
  roots.Push();
  roots[0] = name;
  roots[1] = bytes;
  if (name != 0) {
    char buffer[256];
    char* text = ooString_GetUTFChars(name, buffer, sizeof(buffer), 0, 1);
    ooILinkFrame owner;
    void* blocks[1] = {text != buffer ? text : 0};
    ooPtrFrame_Push(&owner, blocks, sizeof(blocks));
    roots[2] = ooNameSpace::GetSystemResourcePath(ooNameSpace::sInstance, text);
    ooPtrFrame_Pop(&owner);
    if (text != buffer) ooMemory_Free(text);
  }
  // When name is null nothing has been stored in roots[2], so this test relies on Push starting
  // the slots as null. A lookup without a result falls back to the resource name; a null name
  // leaves null for the constructor.
  if (roots[2] == 0) roots[2] = roots[0];
  ooWellKnown_Resolve(kWK_URL_Constructor, &roots[0], &roots[1]);
  ooWellKnown_Resolve(kWK_URL, &roots[0], &roots[1]);
  // As in createThread, the object is made first without running a constructor, and the
  // constructor is then called on it explicitly with the name and the bytes.
  roots[3] = ooClass_NewInstance(ooWellKnown_Class(kWK_URL), 0);
  ooJValue ignored;
  ooWellKnown_Call(&ignored, kWK_URL_Constructor, roots[3], roots[2], roots[1]);
  return roots.PopResult(roots[3]);
}

ooObject* ooVMSupport_getSystemProperties_noSecurityManager() {
  // Reads the static field directly instead of calling System.getProperties, whose security check
  // is thereby not run. There are no references to keep across the resolving, so both address
  // arguments are 0.
  ooWellKnown_Resolve(kWK_System_properties, 0, 0);
  return ooWellKnown_GetStaticObject(kWK_System_properties);
}

// ---------------------------------------------------------------------------------
// Memory and collection

i64 ooVMSupport_maxMemory() { return figure(ooMemory::sJavaHeap, &ooMemory::fMaxSize); }
// The figure is the native heap's maximum size, not its free room; freeNativeMemory gives the
// latter. It is 0 when the native heap is not separate.
i64 ooVMSupport_totalHeapAvailable() { return figure(ownNativeHeap(), &ooMemory::fMaxSize); }
// Single-word figures like this one are read without the heap lock, so several of them taken in a
// row need not describe the same moment.
i64 ooVMSupport_liveObjects() { return figure(ooMemory::sJavaHeap, &ooMemory::fObjectCount); }
i64 ooVMSupport_liveClasses() { return figure(ooMemory::sJavaHeap, &ooMemory::fClassCount); }
i64 ooVMSupport_reclaimedObjects() { return figure(ooMemory::sJavaHeap, &ooMemory::fLastFreedObjects); }
i64 ooVMSupport_reclaimedBytes() { return figure(ooMemory::sJavaHeap, &ooMemory::fLastFreedBytes); }
i64 ooVMSupport_freeMemory() { return freeOf(ooMemory::sJavaHeap); }
i64 ooVMSupport_freeNativeMemory() { return freeOf(ownNativeHeap()); }
i64 ooVMSupport_largestFreeBlock() { return largestOf(ooMemory::sJavaHeap); }
i64 ooVMSupport_largestFreeNativeBlock() { return largestOf(ownNativeHeap()); }

// Disabling sets the counter to at least 1; enabling lowers a positive counter by one.
void ooVMSupport_enableGC(i32 enable) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return;
  ooCriticalSection_Enter(heap->fLock);
  // The two directions are not symmetrical. Disabling twice from 0 leaves the counter at 1, so a
  // single enable undoes both. If the counter stands at 3, disabling leaves it at 3 and one enable
  // lowers it to 2, which still keeps collection off.
  if (enable) {
    if (heap->fGCDisabled > 0) heap->fGCDisabled--;
  } else if (heap->fGCDisabled < 1) {
    heap->fGCDisabled = 1;
  }
  ooCriticalSection_Leave(heap->fLock);
}

// An explicit request collects even while collection is disabled.
void ooVMSupport_garbageCollect(i32 reason) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return;
  ooCriticalSection_Enter(heap->fLock);
  // The counter is saved and set to zero so that the request does not find collection disabled.
  // The lock covers only the two short updates and is not held during the request; the saved value
  // is put back afterwards.
  u32 saved = heap->fGCDisabled;
  heap->fGCDisabled = 0;
  ooCriticalSection_Leave(heap->fLock);
  ooMemory::RequestGC(heap, reason);
  ooCriticalSection_Enter(heap->fLock);
  heap->fGCDisabled = saved;
  ooCriticalSection_Leave(heap->fLock);
}

void ooVMSupport_setSoftReferenceThreshold(i32 bytes) {
  // A negative size is taken as 0; cast directly to unsigned, -1 would become 4294967295, a huge
  // threshold.
  if (ooMemory::sJavaHeap != 0) ooMemory::SetSoftReferenceThreshold(ooMemory::sJavaHeap, bytes > 0 ? (u32)bytes : 0);
}

void ooVMSupport_clearSoftReferences() {
  if (ooMemory::sJavaHeap != 0) ooMemory::ClearSoftReferences(ooMemory::sJavaHeap);
}

void ooVMSupport_compactAndRunFinalizer(i32 compact) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return;
  // The setting must be made before the request for this collection to see it. This function does
  // not switch it off again; setCompactGC does that.
  if (compact) ooMemory_SetCompactGC(1);
  ooMemory::RequestGC(heap, compact ? 6 : 4);
  // The finalizer is woken after the request, so that it can find objects the collection has just
  // made ready. It is only woken: this function does not wait for finalizers to finish.
  ooMemory::WakeFinalizer(heap);
}

void ooVMSupport_setCompactGC(i32 flag) { ooMemory_SetCompactGC(flag); }

void ooVMSupport_setMemoryThreshold(i32 bytes, ooObject* notify) {
  if (ooMemory::sJavaHeap != 0) ooMemory::SetMemoryThreshold(ooMemory::sJavaHeap, (u32)bytes, notify);
}

// Despite the name this is the amount in use, the same counter that getVMStatus reports as
// malloc_heap.
i64 ooVMSupport_totalMallocAvailable() { return (i64)ooMemory::sMallocInUse; }

// The native-allocation figures by name; reading the peak's time starts a new peak.
i64 ooVMSupport_getVMStatus(ooString* key) {
  if (key == 0) return 0;
  char text[32];
  // The last argument is 0 here, and the result is tested for null and never freed. A key that
  // cannot be converted is thus answered with 0, like an unknown one. The longest known key has 26
  // characters and fits the 32 bytes.
  char* name = ooString_GetUTFChars(key, text, sizeof(text), 0, 0);
  if (name == 0) return 0;
  if (strcmp(name, "malloc_heap") == 0) return (i64)ooMemory::sMallocInUse;
  if (strcmp(name, "malloc_watermark_max") == 0) return (i64)ooMemory::sMallocPeak;
  if (strcmp(name, "malloc_watermark_timestamp") == 0) {
    // The time is copied before both values are cleared. A caller that wants the peak and its time
    // must therefore ask for malloc_watermark_max first, as after this read it answers 0 until a
    // new peak is recorded.
    i64 when = (i64)ooMemory::sMallocPeakTime;
    ooMemory::sMallocPeak = 0;
    ooMemory::sMallocPeakTime = 0;
    return when;
  }
  return 0;
}

i32 ooVMSupport_getSyncObjectsCount() { return ooObjMonitor::sSyncObjectsCount; }
i32 ooVMSupport_getSyncObjectsActive() { return ooObjMonitor::sSyncObjectsActive; }
i32 ooVMSupport_getSyncObjectsPeak() { return ooObjMonitor::sSyncObjectsPeak; }
i64 ooVMSupport_getSyncObjectsPeakTimestamp() { return ooObjMonitor::sSyncObjectsPeakTimestamp; }

// The memory profile of the heaps into "<base>-<ms>" (base null: the configured name).
void ooVMSupport_dumpHeap(ooString* base, i32 xml, i32 detail) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return;
  char name[900];
  // The name is copied out, bounded by the buffer, before the heap lock is taken, so the writer
  // works on plain C text and not on a Java string.
  if (base != 0) ooString_CopyUTF8(base, name, sizeof name);
  // Holding the lock for the whole write keeps the heap from changing while it is being described.
  ooCriticalSection_Enter(heap->fLock);
  // The order differs from the Java signature: xml comes before detail there, but the writer takes
  // detail first.
  ooMemory_WriteMemoryProfile(detail != 0, xml != 0, base != 0 ? name : 0);
  ooCriticalSection_Leave(heap->fLock);
}

// ---------------------------------------------------------------------------------
// Switches, clock and answers

void ooVMSupport_println(ooString* text) {
  if (text == 0) throwNull();
  char buffer[256];
  char* line = ooString_GetUTFChars(text, buffer, sizeof(buffer), 0, 1);
  // The text is an argument and not the format, so percent signs in a Java string are printed as
  // they are.
  ooFormat_printf("%s\n", line);
  if (line != buffer) ooMemory_Free(line);
}

// These three switches write straight into the shared options object, so a change applies to the
// whole VM and not just to the calling thread.
void ooVMSupport_setVerboseSysMemFlag(i32 flag) { ooOptions::sInstance.fVerboseSysMem = flag != 0; }
void ooVMSupport_setVerboseGCFlag(i32 flag) { ooOptions::sInstance.fVerboseGC = flag != 0; }
void ooVMSupport_setVerboseOutOfMemoryFlag(i32 flag) { ooOptions::sInstance.fVerboseOutOfMemory = flag != 0; }

void ooVMSupport_nativeSetCurrentTimeMillis(i64 millis) { ooTime_SetCurrentTimeMillis(millis); }
i64 ooVMSupport_currentThreadUsedTimeMicros() { return ooTime_ProcessUserNanos(); }

// A fixed answer, whatever the number of processors in the machine.
i32 ooVMSupport_availableProcessors() { return 1; }
// Also fixed rather than tested at run time, so it holds only for little-endian targets.
i32 ooVMSupport_isBigEndian() { return 0; }
i32 ooVMSupport_isResumedState() { return 0; }
// Answers false without looking at the name: no state is saved. This matches isResumedState, which
// reports false as well.
i32 ooVMSupport_suspendVMState(ooString*) { return 0; }
void ooVMSupport_ensureObjectRestored(ooObject*) {}
void ooVMSupport_doNothing() {}
// The value is only kept so that getJITThreshold can return it; no range is enforced.
void ooVMSupport_setJITThreshold(i32 value) { sJITThreshold = value; }
i32 ooVMSupport_getJITThreshold() { return sJITThreshold; }

// All three start variants answer false and do nothing, which tells the Java caller that no
// profiling has begun. Stop, reset and dump accordingly have empty bodies.
i32 ooVMSupport_methodProfilerStartThread(ooObject*, i32, i32) { return 0; }
i32 ooVMSupport_methodProfilerStartThreads(ooObject*, i32, i32) { return 0; }
i32 ooVMSupport_methodProfilerStartAll(i32) { return 0; }
void ooVMSupport_methodProfilerStop() {}
void ooVMSupport_methodProfilerReset() {}
void ooVMSupport_methodProfilerDump(ooString*) {}

// A core image of the process: the child aborts at once with the default SIGABRT action; the
// parent reaps it and goes on.
void ooVMSupport_vmSnapshot() {
  // The child receives a copy of the process memory as it is at this moment, so its core shows
  // that state while the parent keeps running. If fork fails, neither branch is taken and the call
  // returns silently.
  pid_t child = fork();
  if (child == 0) {
    // The child inherits the VM's signal handlers. Without the default action, a handler installed
    // for SIGABRT would run inside the child first.
    signal(SIGABRT, SIG_DFL);
    abort();
  }
  if (child > 0) {
    int status;
    // The wait lasts until the child has ended, including the writing of its core, so the
    // must-complete levels are given up meanwhile and restored afterwards.
    int levels = ooThread_ReleaseMustComplete();
    // A signal can interrupt the wait. Retrying on EINTR ensures that the child is reaped and does
    // not stay behind as a zombie; any other error ends the loop.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (levels > 0) ooThread_RestoreMustComplete(levels);
  }
}

// ---------------------------------------------------------------------------------
// norq/lang/rm/ResourceManager: there are no object heaps of their own.

i64 ooResourceManager_nativeGetThreadUsedTimeMicros(ooObject* thread) {
  // The null check is the only work done: a null thread throws, and every other thread has a used
  // time of 0.
  if (thread == 0) throwNull();
  return 0;
}
// Shared by the rows that take one object, both nativeGetObjectHeap variants and
// nativeDeleteObjectHeap. The argument is not looked at, so null is accepted.
i64 ooResourceManager_zero1(ooObject*) { return 0; }
// Serves the three rows that assign a heap to a thread, a group or a loader; nothing is recorded.
i64 ooResourceManager_zero2(ooObject*, ooObject*) { return 0; }

}  // extern "C"

namespace {

// Overloads share a name and are told apart by their signature, as with the two setAccessible and
// the three methodProfilerStart rows. In the C functions a Java boolean arrives as i32 and a long
// as i64; a row that disagrees with its function would misread the arguments without any compiler
// error. totalObjectHeapAvailable and maxMemory are two names for one function.
ooNativeMethodEntry kRows[] = {
    {"assertParameterPassingToNative", "(IDIFJIIDDJI)I", (void*)ooVMSupport_assertParameterPassingToNative},
    {"parkThreadFor", "(J)V", (void*)ooVMSupport_parkThreadFor},
    {"parkThreadUntil", "(J)V", (void*)ooVMSupport_parkThreadUntil},
    {"unpark", "(Ljava/lang/Thread;)V", (void*)ooVMSupport_unpark},
    {"nativeGetId", "(Ljava/lang/Thread;)J", (void*)ooVMSupport_nativeGetId},
    {"setPriority", "(Ljava/lang/Thread;I)V", (void*)ooVMSupport_setPriority},
    {"setThreadStackSize", "(Ljava/lang/Thread;J)V", (void*)ooVMSupport_setThreadStackSize},
    {"setThreadInterruptListener", "(Ljava/lang/Thread;Lnorq/lang/ThreadInterruptListener;)V",
     (void*)ooVMSupport_setThreadInterruptListener},
    {"createThread", "(Ljava/lang/ThreadGroup;Ljava/lang/Runnable;Ljava/lang/String;J)Ljava/lang/Thread;",
     (void*)ooVMSupport_createThread},
    {"closeSocket", "(Ljava/lang/Thread;)V", (void*)ooVMSupport_closeSocket},
    {"getCallingClasses", "()[Ljava/lang/Class;", (void*)ooVMSupport_getCallingClasses},
    {"getCallingClass", "(I)Ljava/lang/Class;", (void*)ooVMSupport_getCallingClass},
    {"getCallingClassLoader", "()Ljava/lang/ClassLoader;", (void*)ooVMSupport_getCallingClassLoader},
    {"getClassLoader", "(Ljava/lang/Class;)Ljava/lang/ClassLoader;", (void*)ooVMSupport_getClassLoader},
    {"getSystemResourceAsArray", "(Ljava/lang/String;)[B", (void*)ooVMSupport_getSystemResourceAsArray},
    {"setClassLoaderSpecific", "(Ljava/lang/ClassLoader;Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
     (void*)ooVMSupport_setClassLoaderSpecific},
    {"getClassLoaderSpecific", "(Ljava/lang/ClassLoader;Ljava/lang/Object;)Ljava/lang/Object;",
     (void*)ooVMSupport_getClassLoaderSpecific},
    {"getDeclaredConstructor", "(Ljava/lang/Class;[Ljava/lang/Class;)Ljava/lang/reflect/Constructor;",
     (void*)ooVMSupport_getDeclaredConstructor},
    {"setAccessible", "(Ljava/lang/reflect/Field;Z)V", (void*)ooVMSupport_setAccessibleField},
    {"setAccessible", "(Ljava/lang/reflect/Method;Z)V", (void*)ooVMSupport_setAccessibleMethod},
    {"finalize", "(Ljava/lang/Object;)V", (void*)ooVMSupport_finalize},
    {"getSystemProperties_noSecurityManager", "()Ljava/util/Properties;",
     (void*)ooVMSupport_getSystemProperties_noSecurityManager},
    {"totalObjectHeapAvailable", "()J", (void*)ooVMSupport_maxMemory},
    {"maxMemory", "()J", (void*)ooVMSupport_maxMemory},
    {"totalHeapAvailable", "()J", (void*)ooVMSupport_totalHeapAvailable},
    {"liveObjects", "()J", (void*)ooVMSupport_liveObjects},
    {"liveClasses", "()J", (void*)ooVMSupport_liveClasses},
    {"reclaimedObjects", "()J", (void*)ooVMSupport_reclaimedObjects},
    {"reclaimedBytes", "()J", (void*)ooVMSupport_reclaimedBytes},
    {"freeMemory", "()J", (void*)ooVMSupport_freeMemory},
    {"freeNativeMemory", "()J", (void*)ooVMSupport_freeNativeMemory},
    {"largestFreeBlock", "()J", (void*)ooVMSupport_largestFreeBlock},
    {"largestFreeNativeBlock", "()J", (void*)ooVMSupport_largestFreeNativeBlock},
    {"enableGC", "(Z)V", (void*)ooVMSupport_enableGC},
    {"garbageCollect", "(I)V", (void*)ooVMSupport_garbageCollect},
    {"setSoftReferenceThreshold", "(I)V", (void*)ooVMSupport_setSoftReferenceThreshold},
    {"clearSoftReferences", "()V", (void*)ooVMSupport_clearSoftReferences},
    {"compactAndRunFinalizer", "(Z)V", (void*)ooVMSupport_compactAndRunFinalizer},
    {"setCompactGC", "(Z)V", (void*)ooVMSupport_setCompactGC},
    {"totalMallocAvailable", "()J", (void*)ooVMSupport_totalMallocAvailable},
    {"setMemoryThreshold", "(ILjava/lang/Object;)V", (void*)ooVMSupport_setMemoryThreshold},
    {"getVMStatus", "(Ljava/lang/String;)J", (void*)ooVMSupport_getVMStatus},
    {"getSyncObjectsCount", "()I", (void*)ooVMSupport_getSyncObjectsCount},
    {"getSyncObjectsActive", "()I", (void*)ooVMSupport_getSyncObjectsActive},
    {"getSyncObjectsPeak", "()I", (void*)ooVMSupport_getSyncObjectsPeak},
    {"getSyncObjectsPeakTimestamp", "()J", (void*)ooVMSupport_getSyncObjectsPeakTimestamp},
    {"createResURL", "(Ljava/lang/String;[B)Ljava/net/URL;", (void*)ooVMSupport_createResURL},
    {"dumpHeap", "(Ljava/lang/String;ZZ)V", (void*)ooVMSupport_dumpHeap},
    {"println", "(Ljava/lang/String;)V", (void*)ooVMSupport_println},
    {"setVerboseSysMemFlag", "(Z)V", (void*)ooVMSupport_setVerboseSysMemFlag},
    {"setVerboseGCFlag", "(Z)V", (void*)ooVMSupport_setVerboseGCFlag},
    {"setVerboseOutOfMemoryFlag", "(Z)V", (void*)ooVMSupport_setVerboseOutOfMemoryFlag},
    {"nativeSetCurrentTimeMillis", "(J)V", (void*)ooVMSupport_nativeSetCurrentTimeMillis},
    {"currentThreadUsedTimeMicros", "()J", (void*)ooVMSupport_currentThreadUsedTimeMicros},
    {"availableProcessors", "()I", (void*)ooVMSupport_availableProcessors},
    {"isBigEndian", "()Z", (void*)ooVMSupport_isBigEndian},
    {"isResumedState", "()Z", (void*)ooVMSupport_isResumedState},
    {"suspendVMState", "(Ljava/lang/String;)Z", (void*)ooVMSupport_suspendVMState},
    {"ensureObjectRestored", "(Ljava/lang/Object;)V", (void*)ooVMSupport_ensureObjectRestored},
    {"doNothing", "()V", (void*)ooVMSupport_doNothing},
    {"setJITThreshold", "(I)V", (void*)ooVMSupport_setJITThreshold},
    {"getJITThreshold", "()I", (void*)ooVMSupport_getJITThreshold},
    {"methodProfilerStart", "(Ljava/lang/Thread;IZ)Z", (void*)ooVMSupport_methodProfilerStartThread},
    {"methodProfilerStart", "([Ljava/lang/Thread;IZ)Z", (void*)ooVMSupport_methodProfilerStartThreads},
    {"methodProfilerStart", "(I)Z", (void*)ooVMSupport_methodProfilerStartAll},
    {"methodProfilerStop", "()V", (void*)ooVMSupport_methodProfilerStop},
    {"methodProfilerReset", "()V", (void*)ooVMSupport_methodProfilerReset},
    {"methodProfilerDump", "(Ljava/lang/String;)V", (void*)ooVMSupport_methodProfilerDump},
    {"vmSnapshot", "()V", (void*)ooVMSupport_vmSnapshot},
    {"dumpThreads", "(Ljava/lang/String;Z)V", (void*)ooVMSupport_dumpThreads},
    {"processProfilerStart", "()I", (void*)ooVMSupport_processProfilerStart},
    {"processProfilerStop", "(I)V", (void*)ooVMSupport_processProfilerStop},
    {"forceCrash", "()V", (void*)ooVMSupport_forceCrash},
    {0, 0, 0},
};

// One C function can stand behind several rows here, since the signatures differ only in the
// classes of the objects passed, which does not alter how they are passed.
ooNativeMethodEntry kResourceManagerRows[] = {
    {"nativeGetThreadUsedTimeMicros", "(Ljava/lang/Thread;)J", (void*)ooResourceManager_nativeGetThreadUsedTimeMicros},
    {"nativeGetObjectHeap", "(Ljava/lang/Thread;)J", (void*)ooResourceManager_zero1},
    {"nativeGetObjectHeap", "(Ljava/lang/ClassLoader;)J", (void*)ooResourceManager_zero1},
    {"nativeSetObjectHeapForThread", "(Lnorq/lang/rm/ObjectHeap;Ljava/lang/Thread;)J", (void*)ooResourceManager_zero2},
    {"nativeSetObjectHeapForThreadGroup", "(Lnorq/lang/rm/ObjectHeap;Ljava/lang/ThreadGroup;)J",
     (void*)ooResourceManager_zero2},
    {"nativeSetObjectHeapForClassLoader", "(Lnorq/lang/rm/ObjectHeap;Ljava/lang/ClassLoader;)J",
     (void*)ooResourceManager_zero2},
    {"nativeDeleteObjectHeap", "(Lnorq/lang/rm/ObjectHeap;)J", (void*)ooResourceManager_zero1},
    {0, 0, 0},
};

}  // namespace

// The table lies outside the unnamed namespace so that other code can refer to it, while its rows
// stay private.
ooNativeTable ooNatives_norq_lang_VMSupport = {"norq/lang/VMSupport", kRows, 0, 0};
ooNativeTable ooNatives_norq_lang_rm_ResourceManager = {"norq/lang/rm/ResourceManager", kResourceManagerRows, 0, 0};
