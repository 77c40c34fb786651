// Interim forms of what the thread core uses from subsystems not built yet: the JNI
// function table, and the Thread objects made at start-up. Each keeps its final name where the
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
// JNI local-reference frames (ooJNIFrame_*).
#include "jni/ooJNIFrame.h"
// The function JNI RegisterNatives recorded for the native method (cleared when taken); 0
// while nothing registers natives.
void* ooJNI_TakeRegisteredNative(ooMethod* method);

#endif
