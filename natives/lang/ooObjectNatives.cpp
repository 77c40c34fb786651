// java/lang/Object natives: the class, the identity hash, cloning and the monitor's waits and
// notifications.
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "natives/lang/ooObjectNatives.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooObject.h"
#include "threads/ooObjMonitor.h"

extern "C" {

ooObject* ooObjectNative_getClass(ooObject* object) { return ooObject_Class(object); }

i32 ooObjectNative_hashCode(ooObject* object) { return ooObject_IdentityHashCode(object); }

ooObject* ooObjectNative_clone(ooObject* object) { return ooObject::Clone(object); }

void ooObjectNative_notify(ooObject* object) { ooObjMonitor_Notify(object, 0); }

void ooObjectNative_notifyAll(ooObject* object) { ooObjMonitor_Notify(object, 1); }

// Object.wait: 0 waits without time limit; an interrupt ends it with InterruptedException and
// clears the interrupted state.
void ooObjectNative_nativeWait(ooObject* object, i64 millis) {
  if (millis < 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalArgument());
  ooObjMonitor_Wait(object, millis, kWaitClears);
}

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"getClass", "()Ljava/lang/Class;", (void*)ooObjectNative_getClass},
    {"hashCode", "()I", (void*)ooObjectNative_hashCode},
    {"clone", "()Ljava/lang/Object;", (void*)ooObjectNative_clone},
    {"notify", "()V", (void*)ooObjectNative_notify},
    {"notifyAll", "()V", (void*)ooObjectNative_notifyAll},
    {"nativeWait", "(J)V", (void*)ooObjectNative_nativeWait},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Object = {"java/lang/Object", kRows, 0, 0};
