// java/lang/Throwable natives: stack recording and the rendering of recorded frames.
#include "natives/ooThrowableNatives.h"

#include "engine/ooThrowable.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"

namespace {

// Recording allocates: the throwable is read back from its root afterwards.
ooObject* fillIn(ooObject* self, int skip) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = self;
  ooThrowable_FillInStackTrace(roots[0], skip);
  // The result is taken from the root, so the caller gets the reference as it stands after
  // recording.
  return roots.PopResult(roots[0]);
}

}  // namespace

// Skip 0 leaves no frames out, unlike the constructor variant below, which passes 1.
ooObject* ooThrowable_fillInStackTrace(ooObject* self) { return fillIn(self, 0); }

ooObject* ooThrowable_fillInStackTraceConstructor(ooObject* self) { return fillIn(self, 1); }

ooObject* ooThrowable_traceToString(ooObject* self, i32 index) {
  // Two steps: fetch the trace recorded in the throwable, then render the one frame at index. The
  // index is handed on unchecked, so its range is the engine's concern.
  return (ooObject*)ooThrowable_TraceToString(ooThrowable_GetStackTrace(self), index);
}

ooObject* ooThrowable_traceGetElement(ooObject* self, i32 index) {
  // Works from the same recorded trace as traceToString, so one index names the same frame in
  // both.
  return ooThrowable_TraceGetElement(ooThrowable_GetStackTrace(self), index);
}

namespace {

// These are instance methods: the receiver arrives as self and does not appear in the signature.
ooNativeMethodEntry kRows[] = {
    {"fillInStackTrace", "()Ljava/lang/Throwable;", (void*)ooThrowable_fillInStackTrace},
    {"fillInStackTraceConstructor", "()Ljava/lang/Throwable;", (void*)ooThrowable_fillInStackTraceConstructor},
    {"traceToString", "(I)Ljava/lang/String;", (void*)ooThrowable_traceToString},
    {"traceGetElement", "(I)Ljava/lang/StackTraceElement;", (void*)ooThrowable_traceGetElement},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Throwable = {"java/lang/Throwable", kRows, 0, 0};
