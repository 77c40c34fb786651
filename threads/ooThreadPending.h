// Interim forms of what the thread core uses from subsystems not built yet: the Thread
// objects made at start-up. Each keeps its final name where the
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

// JNI local-reference frames (ooJNIFrame_*), the function table and the registered natives.
#include "jni/ooJNIFrame.h"
#include "jni/ooJNITable.h"

#endif
