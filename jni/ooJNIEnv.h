// What every JNI function shares: the entry and exit traces, the environment check, the
// unwrapping of reference objects, the try frame that turns a VM throw into the thread's
// pending exception, and the workers one family lends another. A JNI function never lets a
// VM throw reach native code: everything that may throw runs inside ooJNI_Try.
#ifndef OO_JNIENV_H
#define OO_JNIENV_H

#include <stdarg.h>

#include "jni/include/jni.h"
#include "options/ooOptions.h"
#include "platform/ooTypes.h"

struct ooClass;
struct ooJValue;
struct ooMethod;
struct ooObject;
struct ooThreadUnix;

// printf to standard output, flushed at once (trace lines interleave with the VM's own).
void ooJNI_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Prints its messages when env is no thread record; never changes what the caller does.
void ooJNI_CheckEnv(JNIEnv* env);

// A reference word as the traces print it.
#define OO_JNI_P(x) ((unsigned)(uintptr_t)(x))

// Entry protocol, steps 1 and 2: the entry line (format names the function and its
// arguments after the thread's name) and the environment check.
#define OO_JNI_ENTRY(env, format, ...)                                                          \
  do {                                                                                          \
    if (ooOptions::sInstance.fVerboseJNI)                                                       \
      ooJNI_Printf("[JNI:%s] " format "\n", ooThread_GetCurrentName(), __VA_ARGS__);          \
    if ((ooOptions::sInstance.fVerboseJNI | ooOptions::sInstance.fVerifyJNI) != 0) ooJNI_CheckEnv(env); \
  } while (0)
// An exit line: "[JNI] " and the formatted text.
#define OO_JNI_EXIT(...)                                                        \
  do {                                                                          \
    if (ooOptions::sInstance.fVerboseJNI) ooJNI_Printf("[JNI] " __VA_ARGS__);   \
  } while (0)

inline bool ooJNI_Verbose() { return ooOptions::sInstance.fVerboseJNI != 0; }

// True when object's class is a reference class (weak, soft or phantom).
bool ooJNI_IsReferenceObject(ooObject* object);
// The referent of a reference object (0 once cleared), else object itself. Inside
// MustComplete only: the collector clears and moves referents.
ooObject* ooJNI_Unwrap(ooObject* object);
inline ooObject* ooJNI_Unwrap(const void* reference) { return ooJNI_Unwrap((ooObject*)reference); }

// The calling thread's record (the functions act on it, whatever env says).
ooThreadUnix* ooJNI_Self();
// Makes object the pending exception (replacing an earlier one).
void ooJNI_SetPending(ooObject* throwable);

// Runs work(context) in a VM try frame: true when it ran to its end. A Java throwable that
// reaches the frame becomes the pending exception, any other throw a new InternalError.
typedef void (*ooJNIWork)(void* context);
bool ooJNI_TryWork(ooJNIWork work, void* context);
template <typename Body>
void ooJNI_RunBody(void* context) {
  (*(Body*)context)();
}
// The lambda form: body captures by reference, so locals it changes keep their last values
// after a throw (they live in memory, outside the try frame's function).
template <typename Body>
inline bool ooJNI_Try(Body body) {
  return ooJNI_TryWork(&ooJNI_RunBody<Body>, &body);
}
// Makes the exception that make() creates pending; creating it may itself throw, which then
// becomes pending instead.
template <typename Make>
inline void ooJNI_PendNew(Make make) {
  ooJNI_Try([&] { ooJNI_SetPending(make()); });
}
void ooJNI_PendNullPointer();
// Records object as a local reference of the current frame and returns it; when the frame
// cannot grow, null with OutOfMemoryError pending. Null stays null.
jobject ooJNI_Local(ooObject* object);

// The caller's MustComplete bracket, through the calling-thread forms.
void ooJNI_Enter();
void ooJNI_Leave();

// Allocation without a constructor for AllocObject, NewObject and ThrowNew (inside the
// caller's try frame and MustComplete): null for a null class; an InstantiationError becomes
// an InstantiationException, thrown on; the object is recorded as a local reference.
ooObject* ooJNI_NewInstance(ooClass* klass);

// The common invoke of the call families and construction: fills holder (type 0 after a
// failure, which leaves the pending exception). args: one jvalue per parameter.
void QuirnJNICallMethod(ooJValue* holder, ooObject* receiver, ooMethod* method, const jvalue* args, bool isVirtual);
// The method's arguments from a va_list into buffer when it holds 8 bytes per parameter,
// else into a new ooMemory_Malloc block (0 when none could be had); the caller frees a block
// that is not buffer.
jvalue* ooJNI_JValuesFromVaList(va_list arguments, ooMethod* method, jvalue* buffer, u32 bufferSize);
// Room for 20 arguments: the V forms convert into it without allocating.
const u32 kJNIArgumentBufferSize = 160;

extern "C" {
// Global-reference workers: unwrap 0 registers or drops the reference object itself (weak
// global references).
jobject ooJNI_NewGlobalRef(JNIEnv* env, jobject reference, int unwrap);
void ooJNI_DeleteGlobalRef(JNIEnv* env, jobject reference, int unwrap);
// Functions other families call.
jclass ooJNI_FindClass(JNIEnv* env, const char* name);
jmethodID ooJNI_GetMethodID(JNIEnv* env, jclass klass, const char* name, const char* signature);
jobject ooJNI_NewObjectV(JNIEnv* env, jclass klass, jmethodID constructor, va_list arguments);
const jchar* ooJNI_GetStringChars(JNIEnv* env, jstring string, jboolean* isCopy);
void ooJNI_ReleaseStringChars(JNIEnv* env, jstring string, const jchar* chars);
}

#endif
