// Throwables as the VM reads and writes them: the message, cause and recorded-trace fields of
// java/lang/Throwable (reached through the well-known references, never by offset), recording
// the current thread's Java stack into a throwable, and rendering recorded frames.
// A recorded trace is an int[]: element 0 the frame count F, then per frame the ooMethod
// pointer, the pc offset (for callers: of the invoke instruction) and the line (-1: unknown).
#ifndef OO_THROWABLE_H
#define OO_THROWABLE_H

#include "platform/ooTypes.h"

struct ooArray;
struct ooMethod;
struct ooObject;
struct ooString;

// Field accessors. Readers answer 0 for null and for an object that is no Throwable (or any
// object before the class world exists); the stores may collect and throw.
ooString* ooThrowable_GetDetailMessage(ooObject* throwable);
void ooThrowable_SetDetailMessage(ooObject* throwable, ooString* message);
// The cause as getCause reports it: ExceptionInInitializerError's exception,
// InvocationTargetException's target, else Throwable.cause.
ooObject* ooThrowable_GetCause(ooObject* throwable);
// The recorded trace (the stacktrace field), 0 when none.
ooArray* ooThrowable_GetStackTrace(ooObject* throwable);

// Records the current thread's Java frames, innermost first, into stacktrace; clears
// stackTrace and, when a recorded frame's class can be unloaded, keeps those classes in
// collectables. With skip, frames up to and including the first constructor are passed over,
// then the constructors of Throwable classes that follow it. Allocates (may collect, and
// throws OutOfMemoryError).
void ooThrowable_FillInStackTrace(ooObject* throwable, int skip);

// The text of one recorded frame, "\tat Class.method(descriptor) (path file location)", into
// buffer (at most size bytes, NUL included). Shared by the trace natives and -tracethrow.
void ooThrowable_FormatFrame(char* buffer, u32 size, ooMethod* method, i32 pc, i32 line);

// Frame index of a recorded trace as a new String (the frame text with the class's binary name
// in dots), or as a new java.lang.StackTraceElement.
// An index outside the trace throws ArrayIndexOutOfBoundsException, a null trace
// NullPointerException.
ooString* ooThrowable_TraceToString(ooArray* trace, i32 index);
ooObject* ooThrowable_TraceGetElement(ooArray* trace, i32 index);

#endif
