// java/lang/ref/ReferenceQueue: the two list operations behind poll, remove and enqueue. The
// cores (memory/ooReference.cpp) are shared with the collector's delivery of the references it
// cleared.
#include "engine/ooException.h"
#include "memory/ooReference.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"

extern "C" {

// static boolean enqueue(Reference, ReferenceQueue)
i32 ooReferenceQueueNative_enqueue(ooObject* ref, ooObject* queue) {
  if (ref == 0 || queue == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  return ooReference_EnqueueOn(ref, queue);
}

// static Reference dequeue(ReferenceQueue); the caller holds the queue's monitor.
ooObject* ooReferenceQueueNative_dequeue(ooObject* queue) {
  if (queue == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  return ooReference_Dequeue(queue);
}

}  // extern "C"

namespace {

ooNativeMethodEntry kReferenceQueueRows[] = {
    {"enqueue", "(Ljava/lang/ref/Reference;Ljava/lang/ref/ReferenceQueue;)Z", (void*)ooReferenceQueueNative_enqueue},
    {"dequeue", "(Ljava/lang/ref/ReferenceQueue;)Ljava/lang/ref/Reference;", (void*)ooReferenceQueueNative_dequeue},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_ref_ReferenceQueue = {"java/lang/ref/ReferenceQueue", kReferenceQueueRows, 0, 0};
