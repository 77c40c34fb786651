// java/lang/SecurityManager and norq/util/CLSCache natives: the current thread's Java frames,
// innermost first (native frames passed over), seen as classes, names and loaders.
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooJThreadStack.h"
#include "threads/ooThread.h"

extern "C" {

// A Class[] of every Java frame's class; the first is the caller of this native.
ooObject* ooSecurityManager_getClassContext(ooObject* manager) {
  i32 count = 0;
  ooFrameIterator counting(0);
  while (counting.NextJavaFrame(1) && counting.fClass != 0) count++;
  ooArray* context = ooClass_NewArray(ooNameSpace::sInstance->fClassClass, count);
  // Nothing below allocates: the frames are walked again as they were counted.
  ooFrameIterator frames(0);
  for (i32 i = 0; i < count && frames.NextJavaFrame(1) && frames.fClass != 0; i++) {
    ooMemory_SetReference(context, &context->fObject[i], frames.fClass);
  }
  return context;
}

ooObject* ooSecurityManager_getClassLoadedClass(ooObject* manager) {
  return ooJThread_GetClassLoadedClass(ooThread_GetCurrent());
}

ooObject* ooCLSCache_getClassLoadedClass() { return ooJThread_GetClassLoadedClass(ooThread_GetCurrent()); }

// The depth of the first frame whose class is named name (dots or slashes), or -1.
i32 ooSecurityManager_classDepth(ooObject* manager, ooString* name) {
  if (name == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  char buffer[1024];
  char* slashed = ooString_GetSeparatedChars(name, buffer, sizeof(buffer), 0);
  i32 depth = 0;
  i32 found = -1;
  ooFrameIterator frames(0);
  while (frames.NextJavaFrame(1) && frames.fClass != 0) {
    if (strcmp(ooString_EnsureUTF8(frames.fClass->fName), slashed) == 0) {
      found = depth;
      break;
    }
    depth++;
  }
  if (slashed != buffer) ooMemory_Free(slashed);
  return found;
}

// The depth of the first frame whose class has a class loader, or -1.
i32 ooSecurityManager_classLoaderDepth(ooObject* manager) {
  i32 depth = 0;
  ooFrameIterator frames(0);
  while (frames.NextJavaFrame(1) && frames.fClass != 0) {
    if (frames.fClass->fClassLoader != 0) return depth;
    depth++;
  }
  return -1;
}

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"getClassContext", "()[Ljava/lang/Class;", (void*)ooSecurityManager_getClassContext},
    {"getClassLoadedClass", "()Ljava/lang/Class;", (void*)ooSecurityManager_getClassLoadedClass},
    {"classDepth", "(Ljava/lang/String;)I", (void*)ooSecurityManager_classDepth},
    {"classLoaderDepth", "()I", (void*)ooSecurityManager_classLoaderDepth},
    {0, 0, 0},
};

ooNativeMethodEntry kCacheRows[] = {
    {"getClassLoadedClass", "()Ljava/lang/Class;", (void*)ooCLSCache_getClassLoadedClass},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_SecurityManager = {"java/lang/SecurityManager", kRows, 0, 0};
ooNativeTable ooNatives_norq_util_CLSCache = {"norq/util/CLSCache", kCacheRows, 0, 0};
