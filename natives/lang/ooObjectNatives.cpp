// java/lang/Object natives: the class and the monitor's notifications.
#include "engine/ooException.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooObject.h"
#include "threads/ooThreadPending.h"

extern "C" {

ooObject* ooObjectNative_getClass(ooObject* object) { return ooObject_Class(object); }

void ooObjectNative_notify(ooObject* object) { ooObjMonitor_Notify(object, 0); }

void ooObjectNative_notifyAll(ooObject* object) { ooObjMonitor_Notify(object, 1); }

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"getClass", "()Ljava/lang/Class;", (void*)ooObjectNative_getClass},
    {"notify", "()V", (void*)ooObjectNative_notify},
    {"notifyAll", "()V", (void*)ooObjectNative_notifyAll},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Object = {"java/lang/Object", kRows, 0, 0};
