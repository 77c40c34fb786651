// Throwable fields, stack recording and recorded-frame rendering. A recording walks the
// calling thread's own frames twice (count, then fill) around the allocations; nothing runs
// Java in between, so both walks see the same frames.
#include "engine/ooThrowable.h"

#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"

namespace {

// A field of Throwable exists only on Throwables of a loaded class world.
bool isThrowable(ooObject* object) {
  if (object == 0 || object->fVTable == 0) return false;
  ooNameSpace* nameSpace = ooObject_Class(object)->fNameSpace;
  return nameSpace != 0 && nameSpace->fThrowableClass != 0 &&
         ooObject::InstanceOf(object, nameSpace->fThrowableClass) != 0;
}

// The object's class or a superclass has the name; looked up without loading anything.
bool isKindOf(ooObject* object, const char* className) {
  for (ooClass* klass = ooObject_Class(object); klass != 0; klass = klass->fSuperClass) {
    if (strcmp(ooString_EnsureUTF8(klass->fName), className) == 0) return true;
  }
  return false;
}

ooObject* readField(ooWellKnownIndex index, ooObject* object) {
  ooWellKnown_Resolve(index, &object, 0);
  return ooWellKnown_GetObject(index, object);
}

// Records the ooClass of a frame whose class may be unloaded: the trace keeps it alive.
bool isCollectable(ooClass* klass) {
  return klass->fClassLoader != 0 || (klass->fMoreFlags & ooClass::MORE_COLLECTABLE) != 0;
}

// The frames a recording takes, innermost first.
class ooTraceWalk {
 public:
  ooTraceWalk(int skip, ooClass* throwableClass)
      : fFrames(0), fState(skip ? kBeforeConstructor : kRecording), fThrowableClass(throwableClass) {}

  // Steps to the next frame to record; false at the end of the stack.
  bool Next() {
    while (fFrames.NextJavaFrame(1)) {
      ooMethod* method = fFrames.fMethod;
      if (method == 0) continue;
      bool constructor = (method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) == ooMethod::CONSTRUCTOR;
      if (fState == kBeforeConstructor) {
        if (constructor) fState = kThrowableConstructors;
        continue;
      }
      if (fState == kThrowableConstructors) {
        if (constructor && ooClass::IsAssignableFrom(fThrowableClass, method->fClass)) continue;
        fState = kRecording;
      }
      return true;
    }
    return false;
  }

  ooFrameIterator fFrames;

 private:
  enum { kBeforeConstructor, kThrowableConstructors, kRecording };
  int fState;
  ooClass* fThrowableClass;
};

// The three words of frame index of a recorded trace.
const i32* recordedFrame(ooArray* trace, i32 index) {
  if (trace == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  i32 count = trace->fLength > 0 ? trace->fInt[0] : 0;
  if (index < 0 || index >= count || (u64)3 * (u32)index + 4 > (u64)(u32)trace->fLength) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayIndexOutOfBounds());
  }
  return &trace->fInt[1 + 3 * index];
}

// The source file name of a class, 0 when its debug information has none.
ooString* sourceFileOf(ooClass* klass) { return klass->fDebugInfo != 0 ? klass->fDebugInfo[0] : 0; }

}  // namespace

ooString* ooThrowable_GetDetailMessage(ooObject* throwable) {
  if (!isThrowable(throwable)) return 0;
  return (ooString*)readField(kWK_Throwable_detailMessage, throwable);
}

void ooThrowable_SetDetailMessage(ooObject* throwable, ooString* message) {
  ooWellKnown_SetObject(kWK_Throwable_detailMessage, throwable, message);
}

ooObject* ooThrowable_GetCause(ooObject* throwable) {
  if (!isThrowable(throwable)) return 0;
  ooWellKnownIndex field = kWK_Throwable_cause;
  if (isKindOf(throwable, "java/lang/ExceptionInInitializerError")) {
    field = kWK_ExceptionInInitializerError_exception;
  } else if (isKindOf(throwable, "java/lang/reflect/InvocationTargetException")) {
    field = kWK_InvocationTargetException_target;
  }
  return readField(field, throwable);
}

ooArray* ooThrowable_GetStackTrace(ooObject* throwable) {
  if (!isThrowable(throwable)) return 0;
  return (ooArray*)readField(kWK_Throwable_stacktrace, throwable);
}

void ooThrowable_FillInStackTrace(ooObject* throwable, int skip) {
  ooNameSpace* nameSpace = ooObject_Class(throwable)->fNameSpace;
  ooObject* roots[3];  // the throwable, the int[], the Class[]
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = throwable;

  u32 count = 0;
  u32 collectables = 0;
  ooTraceWalk counting(skip, nameSpace->fThrowableClass);
  while (counting.Next()) {
    count++;
    if (isCollectable(counting.fFrames.fClass)) collectables++;
  }
  roots[1] = ooArray_New(nameSpace->fIntArrayClass, (i32)(3 * count + 1));
  if (collectables != 0) roots[2] = ooArray_New(nameSpace->fClassArrayClass, (i32)collectables);

  ooArray* trace = (ooArray*)roots[1];
  ooArray* classes = (ooArray*)roots[2];
  trace->fInt[0] = (i32)count;
  ooTraceWalk walk(skip, nameSpace->fThrowableClass);
  u32 kept = 0;
  for (u32 i = 0; i < count && walk.Next(); i++) {
    ooFrameIterator* frames = &walk.fFrames;
    i32* words = &trace->fInt[1 + 3 * i];
    words[0] = (i32)(uintptr_t)frames->fMethod;
    words[1] = frames->GetPC(1);
    words[2] = frames->GetLineNumber(0, 1);
    if (isCollectable(frames->fClass) && kept < collectables) {
      ooMemory_SetClassReference(classes, &classes->fClass[kept++], frames->fClass);
    }
  }

  ooWellKnown_SetObject(kWK_Throwable_stacktrace, roots[0], roots[1]);
  ooWellKnown_SetObject(kWK_Throwable_stackTrace, roots[0], 0);
  if (collectables != 0) ooWellKnown_SetObject(kWK_Throwable_collectables, roots[0], roots[2]);
  ooLinkFrame_Pop(&frame);
}

void ooThrowable_FormatFrame(char* buffer, u32 size, ooMethod* method, i32 pc, i32 line) {
  ooOptions* options = &ooOptions::sInstance;
  ooClass* owner = method->fClass;
  const char* file = "";
  const char* path = "";
  if (owner->fDebugInfo != 0) {
    if (owner->fDebugInfo[0] != 0) file = ooString_EnsureUTF8(owner->fDebugInfo[0]);
    if (options->fFullPath && owner->fDebugInfo[1] != 0) path = ooString_EnsureUTF8(owner->fDebugInfo[1]);
  }
  char location[64];
  if (line == -1 && pc == -1) {
    ooFormat_snprintf(location, sizeof(location), " (unknown)");
  } else if (options->fDecimalOffsets) {
    ooFormat_snprintf(location, sizeof(location), ":%ld:%ld", (long)line, (long)pc);
  } else {
    ooFormat_snprintf(location, sizeof(location), ":%ld:0x%lx", (long)line, (unsigned long)(u32)pc);
  }
  ooFormat_snprintf(buffer, size, "\tat %s.%s%s (%s%s%s)", ooString_EnsureUTF8(owner->fName),
                    ooString_EnsureUTF8(method->fName), ooString_EnsureUTF8(method->fSignature), path, file,
                    location);
}

ooString* ooThrowable_TraceToString(ooArray* trace, i32 index) {
  const i32* words = recordedFrame(trace, index);
  ooMethod* method = (ooMethod*)(uintptr_t)(u32)words[0];
  char text[2000];
  ooThrowable_FormatFrame(text, sizeof(text), method, words[1], words[2]);
  // Java code (printStackTrace) names the class by its binary name with dots; the VM's own
  // traces keep the internal form. The name follows the four bytes "\tat ".
  u32 end = 4 + ooString_UTFLength(method->fClass->fName);
  for (u32 i = 4; i < end && text[i] != 0; i++) {
    if (text[i] == '/') text[i] = '.';
  }
  return ooString_NewEx((const u8*)text, -1, 0);
}

ooObject* ooThrowable_TraceGetElement(ooArray* trace, i32 index) {
  const i32* words = recordedFrame(trace, index);
  ooMethod* method = (ooMethod*)(uintptr_t)(u32)words[0];
  ooClass* owner = method->fClass;
  ooString* file = sourceFileOf(owner);
  // Without a source file the offset is all there is to tell frames apart.
  i32 line = file != 0 ? words[2] : words[1];
  int isNative = (method->fFlags & ooMethod::NATIVE) != 0 && line == -1 ? 1 : 0;

  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_StackTraceElement), 0);
  ooWellKnown_Resolve(kWK_StackTraceElement_Constructor, &roots[0], 0);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_StackTraceElement_Constructor, roots[0], owner->fName, method->fName,
                   sourceFileOf(owner), line, isNative);
  return ooGCFrame_PopResult(&frame, roots[0]);
}
