// java/lang/System: the clocks (platform/ooTime). The other rows come with their natives.
#include "natives/ooNativeTables.h"
#include "platform/ooTime.h"

namespace {

ooNativeMethodEntry kRows[] = {
    {"currentTimeMillis", "()J", (void*)ooTime_CurrentTimeMillis},
    {"nanoTime", "()J", (void*)ooTime_NanoTime},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_System = {"java/lang/System", kRows, 0, 0};
