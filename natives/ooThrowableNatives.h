// Built-in natives of java/lang/Throwable (natives/ooNativeFrame.h convention), over the
// engine's recording and rendering (engine/ooThrowable.h). Names follow the Java methods; the
// capitalised ooThrowable_ functions are the engine's.
#ifndef OO_THROWABLENATIVES_H
#define OO_THROWABLENATIVES_H

#include "platform/ooTypes.h"

struct ooObject;

extern "C" {
// fillInStackTrace "()Ljava/lang/Throwable;": records every Java frame; returns this.
ooObject* ooThrowable_fillInStackTrace(ooObject* self);
// fillInStackTraceConstructor "()Ljava/lang/Throwable;": records from the code that created
// this throwable outward (the constructors of Throwable classes left out); returns this.
ooObject* ooThrowable_fillInStackTraceConstructor(ooObject* self);
// traceToString "(I)Ljava/lang/String;": one recorded frame as text.
ooObject* ooThrowable_traceToString(ooObject* self, i32 index);
// traceGetElement "(I)Ljava/lang/StackTraceElement;": one recorded frame as an element.
ooObject* ooThrowable_traceGetElement(ooObject* self, i32 index);
}

#endif
