// Java-stack queries; see the header.
#include "threads/ooJThreadStack.h"

#include "classes/ooClass.h"
#include "engine/ooFrameIterator.h"
#include "threads/ooThreadRecord.h"

// Walks a thread's Java frames from the innermost outward with an ooFrameIterator and answers from
// the class of the frame it stops at; the loader query builds on the two class queries.
ooClass* ooJThread_GetCallingClass(ooThreadUnix* thread, u32 depth) {
  ooFrameIterator frames(thread);
  for (u32 seen = 1; frames.NextJavaFrame(1); seen++) {
    // seen is 1 at the first frame, so depth 3 passes two frames and returns the third.
    if (seen >= depth) return frames.fClass;
  }
  return 0;
}

ooObject* ooJThread_GetCallingClassLoader(ooThreadUnix* thread, u32 depth) {
  if (depth != kFirstClassLoader) {
    ooClass* klass = ooJThread_GetCallingClass(thread, depth);
    return klass != 0 ? klass->fClassLoader : 0;
  }
  ooClass* loaded = ooJThread_GetClassLoadedClass(thread);
  return loaded != 0 ? loaded->fClassLoader : 0;
}

ooClass* ooJThread_GetClassLoadedClass(ooThreadUnix* thread) {
  ooFrameIterator frames(thread);
  while (frames.NextJavaFrame(1)) {
    ooClass* klass = frames.fClass;
    if (klass == 0) return 0;
    if (klass->fClassLoader != 0) return klass;
  }
  return 0;
}
