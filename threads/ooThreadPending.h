// Interim forms of what the thread core uses from subsystems not built yet: the JNI
// function table and local frames, and the Thread objects made at start-up. Each keeps its final name where the
// subsystem gives one; the issue that builds a subsystem deletes its lines here. Until
// then the Java-level steps they stand for do nothing, and no Java object exists.
#ifndef OO_THREADPENDING_H
#define OO_THREADPENDING_H

#include "engine/ooLinkFrame.h"
#include "engine/ooPendingRecords.h"
#include "platform/ooTypes.h"
#include "threads/ooObjMonitor.h"

struct ooMethod;
struct ooThreadUnix;

// The JNI function table (jni/); its four reserved words until the JNI is built.
extern void* const JNINativeInterface[4];
// A JNI local-reference frame the caller provides: the kind-44 link frame and its 16 inline
// reference slots.
struct ooJNIFrame {
  ooILinkFrame fLink;
  ooObject* fSlots[16];
};
// Pushes a JNI local-reference frame on the calling thread (0: allocated here); pops the
// first one, or with popAll every one down to the first the caller provided.
ooThreadUnix* ooJNIFrame_Push(void* frame, u32 capacity);
ooObject* ooJNIFrame_Pop(ooObject* result, int popAll);
// The function JNI RegisterNatives recorded for the native method (cleared when taken); 0
// while nothing registers natives.
void* ooJNI_TakeRegisteredNative(ooMethod* method);

#endif
