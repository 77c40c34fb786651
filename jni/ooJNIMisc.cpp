// The remaining JNI functions: critical access (array storage kept by a local reference,
// strings copied), weak global references (WeakReference objects held as global
// references), direct buffers, monitors, and the registered natives. The registration list
// has its own lock, held only for list work: nothing under it allocates Java objects,
// blocks or enters MustComplete.
#include <pthread.h>
#include <stdlib.h>
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooInvokers.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "jni/ooJNIEnv.h"
#include "jni/ooJNIFrame.h"
#include "jni/ooJNITable.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"

namespace {

// Both values are shared by all threads and filled separately: a call that finds the class but not
// the constructor still leaves the class for the next call.
jclass sWeakReferenceClass;      // filled by the first NewWeakGlobalRef that gets that far
jmethodID sWeakReferenceInit;

}  // namespace

extern "C" {

// ---------------------------------------------------------------------------------
// Critical access

void* ooJNI_GetPrimitiveArrayCritical(JNIEnv* env, jarray array, jboolean* isCopy) {
  OO_JNI_ENTRY(env, "ooJNI_GetPrimitiveArrayCritical(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(array),
               OO_JNI_P(isCopy));
  ooJNI_Enter();
  if (isCopy != 0) *isCopy = JNI_FALSE;
  ooObject* object = ooJNI_Unwrap(array);
  void* result = 0;
  if (object == 0) {
    ooJNI_PendNullPointer();
  } else {
    // The result points straight into the array object, just past its header, so native writes
    // land in the array at once. That is why isCopy answers JNI_FALSE.
    result = (u8*)object + kArrayHeaderSize;
    // The frame slot keeps the array a root until the matching release, even if the caller gives
    // up its own reference first.
    ooJNIFrame_AddReference(object);
  }
  OO_JNI_EXIT("GetPrimitiveArrayCritical(0x%08X)\n", OO_JNI_P(object));
  ooJNI_Leave();
  return result;
}

void ooJNI_ReleasePrimitiveArrayCritical(JNIEnv* env, jarray array, void* elements, jint mode) {
  OO_JNI_ENTRY(env, "ooJNI_ReleasePrimitiveArrayCritical(0x%08X, 0x%08X, 0x%08X, %d)", OO_JNI_P(env), OO_JNI_P(array),
               OO_JNI_P(elements), mode);
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(array);
  // With no copy to write back, releasing means giving up one slot that holds the array. Only the
  // newest frame is searched, so the release belongs in the same local frame as the matching Get.
  if (object != 0) ooJNIFrame_RemoveReference(object);
  OO_JNI_EXIT("ReleasePrimitiveArrayCritical(0x%08X)\n", OO_JNI_P(object));
  ooJNI_Leave();
}

const jchar* ooJNI_GetStringCritical(JNIEnv* env, jstring string, jboolean* isCopy) {
  OO_JNI_ENTRY(env, "ooJNI_GetStringCritical(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string),
               OO_JNI_P(isCopy));
  // Strings go through the ordinary character call, so null strings and isCopy are answered there,
  // and the characters go back through ooJNI_ReleaseStringChars.
  const jchar* result = ooJNI_GetStringChars(env, string, isCopy);
  OO_JNI_EXIT("GetStringCritical(0x%08X) : 0x%08X\n", OO_JNI_P(string), OO_JNI_P(result));
  return result;
}

void ooJNI_ReleaseStringCritical(JNIEnv* env, jstring string, const jchar* chars) {
  OO_JNI_ENTRY(env, "ooJNI_ReleaseStringCritical(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string),
               OO_JNI_P(chars));
  OO_JNI_EXIT("ReleaseStringCritical(0x%08X, 0x%08X)\n", OO_JNI_P(string), OO_JNI_P(chars));
  ooJNI_ReleaseStringChars(env, string, chars);
}

// ---------------------------------------------------------------------------------
// Weak global references

jweak ooJNI_NewWeakGlobalRef(JNIEnv* env, jobject reference) {
  OO_JNI_ENTRY(env, "ooJNI_NewWeakGlobalRef(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference));
  OO_JNI_EXIT("NewWeakGlobalRef(0x%08X)\n", OO_JNI_P(reference));
  ooJNI_Enter();
  // Only the null test is kept; the unwrapped address is dropped at once. A null referent returns
  // 0 here before WeakReference is looked up.
  bool none = ooJNI_Unwrap(reference) == 0;
  ooJNI_Leave();
  if (none) return 0;
  // The referent goes to the constructor as the caller's reference, unwrapped inside the call:
  // an address kept here would not be a root while the lookups below and the allocation run.
  if (sWeakReferenceClass == 0) {
    sWeakReferenceClass = ooJNI_FindClass(env, "java/lang/ref/WeakReference");
    if (sWeakReferenceClass == 0) return 0;
  }
  if (sWeakReferenceInit == 0) {
    sWeakReferenceInit = ooJNI_GetMethodID(env, sWeakReferenceClass, "<init>", "(Ljava/lang/Object;)V");
    if (sWeakReferenceInit == 0) return 0;
  }
  jobject weak = 0;
  // A va_list over the one argument: through a helper with its own variadic list.
  struct Make {
    static jobject NewObject(JNIEnv* env, jclass klass, jmethodID id, ...) {
      va_list arguments;
      va_start(arguments, id);
      jobject result = ooJNI_NewObjectV(env, klass, id, arguments);
      va_end(arguments);
      return result;
    }
  };
  weak = Make::NewObject(env, sWeakReferenceClass, sWeakReferenceInit, reference);
  if (weak == 0) return 0;
  // The new object is so far only a local reference, which would end with its frame. The global
  // reference holds the WeakReference strongly while its referent stays collectable, so deleting
  // the weak reference later is a plain global delete.
  return (jweak)ooJNI_NewGlobalRef(env, weak, 0);
}

void ooJNI_DeleteWeakGlobalRef(JNIEnv* env, jweak reference) {
  OO_JNI_ENTRY(env, "ooJNI_DeleteWeakGlobalRef(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference));
  OO_JNI_EXIT("DeleteWeakGlobalRef(0x%08X)\n", OO_JNI_P(reference));
  ooJNI_DeleteGlobalRef(env, reference, 0);
}

// ---------------------------------------------------------------------------------
// Direct buffers

namespace {

// Whether the object is a java.nio.DirectByteBuffer: any other object (a heap buffer above
// all) has no address field to read. Resolving may collect: *object is re-read.
bool isDirectBuffer(ooObject** object) {
  // The caller passes the address of its own variable so that a collection can update it. Callers
  // must read the object from that variable again after this returns, as both lambdas below do.
  ooWellKnown_Resolve(kWK_DirectByteBuffer, object, 0);
  return ooObject::InstanceOf(*object, ooWellKnown_Class(kWK_DirectByteBuffer)) != 0;
}

}  // namespace

jobject ooJNI_NewDirectByteBuffer(JNIEnv* env, void* address, jlong capacity) {
  OO_JNI_ENTRY(env, "ooJNI_NewDirectByteBuffer(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(address),
               (unsigned)capacity);
  ooJNI_Enter();
  ooObject* roots[1];
  ooGCFrame frame;
  // The new buffer is reachable from nowhere else while its constructor is resolved and run, so it
  // lives in a root slot and is read from roots[0] each time.
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // An exception from the allocation, the lookup or the constructor ends inside ooJNI_Try, so the
  // frame pop and ooJNI_Leave below still run.
  ooJNI_Try([&] {
    roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_DirectByteBuffer), 0);
    ooWellKnown_Resolve(kWK_DirectByteBuffer_Constructor, &roots[0], 0);
    ooJValue out;
    // The capacity's low word as the int; the address as the long, upper word 0.
    ooWellKnown_Call(&out, kWK_DirectByteBuffer_Constructor, roots[0], (i32)(u32)capacity,
                     (i64)(u32)(uintptr_t)address, 0);
  });
  // Recorded as a local reference: the result word alone would be overwritten by the next
  // pop with a result, and the buffer freed or moved under native code.
  jobject result = ooJNI_Local(roots[0]);
  // Popped only after the buffer has been recorded as a local reference, so there is no gap in
  // which nothing roots it.
  ooLinkFrame_Pop(&frame);
  ooJNI_Leave();
  OO_JNI_EXIT("NewDirectByteBuffer(0x%08X, %lld) : 0x%08X\n", OO_JNI_P(address), (long long)capacity,
              OO_JNI_P(result));
  return result;
}

void* ooJNI_GetDirectBufferAddress(JNIEnv* env, jobject buffer) {
  OO_JNI_ENTRY(env, "ooJNI_GetDirectBufferAddress(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(buffer));
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(buffer);
  void* result = 0;
  if (object != 0) {
    // The address stays 0 when the object is not a direct buffer or when the lookup throws, so
    // both cases return null.
    i64 address = 0;
    ooJNI_Try([&] {
      if (isDirectBuffer(&object)) address = ooWellKnown_GetLong(kWK_DirectByteBuffer_address, object);
    });
    // Reverses the widening in ooJNI_NewDirectByteBuffer: address 0x80001000 is stored as the long
    // 0x0000000080001000, without sign extension, and its low word gives 0x80001000 back.
    result = (void*)(uintptr_t)(u32)address;
  }
  ooJNI_Leave();
  OO_JNI_EXIT("GetDirectBufferAddress(0x%08X) : 0x%08X\n", OO_JNI_P(object), OO_JNI_P(result));
  return result;
}

jlong ooJNI_GetDirectBufferCapacity(JNIEnv* env, jobject buffer) {
  OO_JNI_ENTRY(env, "ooJNI_GetDirectBufferCapacity(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(buffer));
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(buffer);
  jlong result = 0;
  if (object != 0) {
    ooJNI_Try([&] {
      // A direct buffer answers its int capacity, widened to jlong, and an object of another class
      // answers -1. The initial 0 remains for a null reference or when the lookup throws.
      result = isDirectBuffer(&object) ? ooWellKnown_GetInt(kWK_DirectByteBuffer_capacity, object) : -1;
    });
  }
  ooJNI_Leave();
  OO_JNI_EXIT("GetDirectBufferCapacity(0x%08X) : %d\n", OO_JNI_P(object), (int)result);
  return result;
}

// ---------------------------------------------------------------------------------
// Monitors

jint ooJNI_MonitorEnter(JNIEnv* env, jobject reference) {
  OO_JNI_ENTRY(env, "ooJNI_MonitorEnter(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference));
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(reference);
  jint result = -1;
  if (object == 0) {
    ooJNI_PendNullPointer();
  } else {
    // Recorded before entering, because entering can block and the object must stay a root during
    // the wait and for as long as native code holds the monitor.
    ooJNIFrame_AddReference(object);
    // When entering throws, ooJNI_Try answers false and result keeps its initial -1.
    if (ooJNI_Try([&] { ooObjMonitor::sEnterProc(object); })) result = 0;
  }
  OO_JNI_EXIT("MonitorEnter(0x%08X) : %d\n", OO_JNI_P(object), result);
  ooJNI_Leave();
  return result;
}

jint ooJNI_MonitorExit(JNIEnv* env, jobject reference) {
  OO_JNI_ENTRY(env, "ooJNI_MonitorExit(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference));
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(reference);
  jint result = -1;
  if (object == 0) {
    ooJNI_PendNullPointer();
  } else {
    // Zero from the exit procedure means the monitor was released. Another answer becomes a
    // pending IllegalMonitorState exception, and the caller gets -1.
    if (ooObjMonitor::sExitProc(object, 1) == 0) {
      result = 0;
    } else {
      ooJNI_PendNew([] { return ooException::IllegalMonitorState(); });
    }
    // Gives back one slot taken by ooJNI_MonitorEnter. Nested enters take a slot each, so an
    // object entered twice stays recorded after the first exit.
    ooJNIFrame_RemoveReference(object);
  }
  OO_JNI_EXIT("MonitorExit(0x%08X) : %d\n", OO_JNI_P(object), result);
  ooJNI_Leave();
  return result;
}

}  // extern "C"

// ---------------------------------------------------------------------------------
// Registered natives

namespace {

pthread_mutex_t sRegistrationLock = PTHREAD_MUTEX_INITIALIZER;  // guards sJNIRegisteredNatives
ooJNIRegisteredNatives* sJNIRegisteredNatives;                   // newest first

void lockList() { pthread_mutex_lock(&sRegistrationLock); }
void unlockList() { pthread_mutex_unlock(&sRegistrationLock); }

const char* textOf(ooString* string) { return ooString_EnsureUTF8(string); }

// Searches only the methods klass itself declares, not inherited ones, and needs both name and
// signature to match. The count is made signed so that a class without methods starts at -1 and
// gives 0.
ooMethod* findDeclared(ooClass* klass, const char* name, const char* signature) {
  for (i32 i = (i32)klass->fMethodCount - 1; i >= 0; i--) {
    ooMethod* method = &klass->fMethods[i];
    if (strcmp(textOf(method->fName), name) == 0 && strcmp(textOf(method->fSignature), signature) == 0) return method;
  }
  return 0;
}

// Back to the first-call entry: the next call makes the method's entry points again and
// binds it afresh.
void unbind(ooClass* klass, ooMethod* method) {
  // With the JNI bit gone, registering or unregistering again sees nothing bound to undo.
  method->fFlags = (u16)(method->fFlags & ~ooMethod::JNI);
  __atomic_store_n(&method->fNativeProc, (void*)0, __ATOMIC_RELEASE);
  method->fInvoker = ooInvoker_FirstCall;
}

void traceUnregistering(ooClass* klass, ooMethod* method) {
  ooJNI_Printf("[Unregistering JNI native method %s.%s]\n", textOf(klass->fName), textOf(method->fName));
}

// Unlinks and frees record; the caller holds the lock.
void removeRecordLocked(ooJNIRegisteredNatives* record) {
  // Walking by the address of each link lets the head and an inner record be unlinked the same
  // way. A record that is not on the list is neither unlinked nor freed.
  for (ooJNIRegisteredNatives** link = &sJNIRegisteredNatives; *link != 0; link = &(*link)->fNext) {
    if (*link == record) {
      *link = record->fNext;
      ooMemory_Free(record);
      return;
    }
  }
}

}  // namespace

// For callers that do not hold the lock. The mutex is not recursive, so code already inside it
// uses removeRecordLocked instead.
void ooJNI_RemoveRegisteredNatives(ooJNIRegisteredNatives* record) {
  lockList();
  removeRecordLocked(record);
  unlockList();
}

// Registration only queues functions; this hands one over and clears its entry, so it is given out
// once. A result of 0 means the method is not native or no function is waiting for it.
void* ooJNI_TakeRegisteredNative(ooMethod* method) {
  if ((method->fFlags & ooMethod::NATIVE) == 0) return 0;
  // Both texts are fetched before locking, which keeps their UTF-8 conversion out of the locked
  // part.
  const char* name = textOf(method->fName);
  const char* signature = textOf(method->fSignature);
  void* function = 0;
  lockList();
  for (ooJNIRegisteredNatives* record = sJNIRegisteredNatives; record != 0; record = record->fNext) {
    if (record->fClass != method->fClass) continue;
    ooJNIRegisteredEntry* entry = 0;
    for (i32 i = 0; i < record->fCount && entry == 0; i++) {
      ooJNIRegisteredEntry* candidate = &record->fEntries[i];
      if (strcmp(candidate->fName, name) == 0 && strcmp(candidate->fSignature, signature) == 0) entry = candidate;
    }
    if (entry == 0) continue;
    // The newest record naming the method decides; an entry taken already gives 0.
    function = entry->fFunction;
    entry->fFunction = 0;
    // Looks backwards for a function still waiting. With functions {0, f, 0} it stops at index 1
    // and the record stays; with all three 0 it reaches -1 and the record is freed.
    i32 left = record->fCount - 1;
    while (left >= 0 && record->fEntries[left].fFunction == 0) left--;
    if (left < 0) removeRecordLocked(record);
    break;
  }
  unlockList();
  return function;
}

extern "C" {

// Works in three steps: check the entries and unbind methods that are already bound, copy the
// table into one record, then link that record. No function is bound here; each waits until
// ooJNI_TakeRegisteredNative collects it.
jint ooJNI_RegisterNatives(JNIEnv* env, jclass klass, const JNINativeMethod* methods, jint count) {
  OO_JNI_ENTRY(env, "ooJNI_RegisterNatives(0x%08X, 0x%08X, 0x%08X, %d)", OO_JNI_P(env), OO_JNI_P(klass),
               OO_JNI_P(methods), count);
  ooClass* target = (ooClass*)klass;
  if (target == 0) {
    ooJNI_Enter();
    ooJNI_PendNullPointer();
    ooJNI_Leave();
    return JNI_ERR;
  }
  if (methods == 0 || count < 0) return JNI_ERR;
  const JNINativeMethod* missing = 0;
  bool refused = false;
  lockList();
  // Stops at the first bad entry. A null function, name or signature only returns JNI_ERR; a
  // method that is undeclared or not native also leaves a NoSuchMethod exception naming it.
  for (i32 i = 0; i < count && !refused && missing == 0; i++) {
    const JNINativeMethod* entry = &methods[i];
    if (entry->fnPtr == 0 || entry->name == 0 || entry->signature == 0) {
      refused = true;
      break;
    }
    ooMethod* method = findDeclared(target, entry->name, entry->signature);
    if (method == 0 || (method->fFlags & ooMethod::NATIVE) == 0) {
      missing = entry;
    } else if ((method->fFlags & ooMethod::JNI) != 0) {
      // Back at its first-call entry, the method is bound afresh on its next call and can then
      // pick up the function registered here.
      unbind(target, method);
      if (ooJNI_Verbose()) traceUnregistering(target, method);
    }
  }
  unlockList();
  if (refused) return JNI_ERR;
  if (missing != 0) {
    const char* className = textOf(target->fName);
    ooJNI_Enter();
    // Raised only after unlocking, because making the exception allocates Java objects, which must
    // not happen under the list lock.
    ooJNI_PendNew([&] { return ooException::NoSuchMethod(className, missing->name, missing->signature); });
    ooJNI_Leave();
    return JNI_ERR;
  }
  u32 size = (u32)sizeof(ooJNIRegisteredNatives) + (u32)count * (u32)sizeof(ooJNIRegisteredEntry);
  // A method "run" with signature "()V" adds 4 + 4 = 8 bytes, terminators included. Header,
  // entries and texts share one block, so a single free releases them and the caller's table need
  // not outlive the call.
  for (i32 i = 0; i < count; i++) size += (u32)(strlen(methods[i].name) + 1 + strlen(methods[i].signature) + 1);
  ooJNIRegisteredNatives* record = (ooJNIRegisteredNatives*)ooMemory_MallocNoThrow(size);
  if (record == 0) {
    ooJNI_Enter();
    ooJNI_PendNew([] { return ooException::OutOfMemory(); });
    ooJNI_Leave();
    return JNI_ERR;
  }
  memset(record, 0, size);
  record->fClass = target;
  record->fCount = count;
  // The texts start right behind the last entry. Characters need no alignment, so they can follow
  // one another without padding.
  char* texts = (char*)&record->fEntries[count];
  for (i32 i = 0; i < count; i++) {
    ooJNIRegisteredEntry* entry = &record->fEntries[i];
    u32 nameLength = (u32)strlen(methods[i].name) + 1;
    u32 signatureLength = (u32)strlen(methods[i].signature) + 1;
    entry->fName = texts;
    memcpy(texts, methods[i].name, nameLength);
    texts += nameLength;
    entry->fSignature = texts;
    memcpy(texts, methods[i].signature, signatureLength);
    texts += signatureLength;
    entry->fFunction = methods[i].fnPtr;
    if (ooJNI_Verbose()) ooJNI_Printf("[Registering JNI native method %s.%s]\n", textOf(target->fName), entry->fName);
  }
  lockList();
  // Linked at the head, so a later registration of the same method is found before an older one.
  record->fNext = sJNIRegisteredNatives;
  sJNIRegisteredNatives = record;
  unlockList();
  return JNI_OK;
}

jint ooJNI_UnregisterNatives(JNIEnv* env, jclass klass) {
  OO_JNI_ENTRY(env, "ooJNI_UnregisterNatives(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass));
  ooClass* target = (ooClass*)klass;
  if (target == 0) return JNI_ERR;
  // Covers both stages of a registration under one hold of the lock: methods already bound are
  // reset, then functions still waiting are dropped with their records.
  lockList();
  for (i32 i = (i32)target->fMethodCount - 1; i >= 0; i--) {
    ooMethod* method = &target->fMethods[i];
    // Both bits are required: a native method without the JNI bit has not been bound this way, so
    // there is nothing to undo.
    if ((method->fFlags & (ooMethod::NATIVE | ooMethod::JNI)) == (ooMethod::NATIVE | ooMethod::JNI)) {
      unbind(target, method);
      traceUnregistering(target, method);
    }
  }
  ooJNIRegisteredNatives** link = &sJNIRegisteredNatives;
  while (*link != 0) {
    ooJNIRegisteredNatives* record = *link;
    if (record->fClass == target) {
      *link = record->fNext;
      ooMemory_Free(record);
    } else {
      // The link advances only past a record that is kept. After a removal it already names the
      // next record, and advancing would skip that one.
      link = &record->fNext;
    }
  }
  unlockList();
  return JNI_OK;
}

}  // extern "C"
