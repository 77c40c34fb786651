// The exception creators and the preallocated throwables. Every throwable is an instance of
// its loaded class (reached through the well-known references) with its message, cause and
// recorded stack in Throwable's fields. Every object a creator holds while it allocates lives
// in its GC frame; a composite message is built in native memory owned by a pointer frame, so
// a throw while the String is made loses nothing.
// A throwable is made with its constructor run, which records the stack from the code that
// created it outward; only StackOverflowError, made where no Java code should run, records the
// stack without its constructor.
#include "engine/ooException.h"

#include <stdio.h>
#include <string.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooThrowable.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooVMExit.h"
#include "objects/ooArray.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

u8 ooException::sExceptionsReady;
u32 ooException::sEarlyFailureScopes;
ooObject* ooException::sInternalError;
ooObject* ooException::sOutOfMemoryError;
ooObject* ooException::sStackOverflowError;
ooObject* ooException::sArrayIndexOutOfBoundsException;

// A new throwable of the class, its no-argument constructor run (which records the stack), in
// *root (a slot of the caller's GC frame).
static void newThrowable(ooWellKnownIndex index, ooObject** root) {
  ooClass* klass = ooWellKnown_Class(index);
  *root = ooClass_NewInstance(klass, 1);
}

// The same, kept reachable for the caller until it stores it.
static ooObject* makeThrowable(ooWellKnownIndex index) {
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  newThrowable(index, &roots[0]);
  return ooGCFrame_PopResult(&frame, roots[0]);
}

// A new throwable of the class made by one of its constructors (a well-known reference) with up
// to two object arguments; the arguments live in the caller's GC frame slots, the object is
// left in *root.
static void constructThrowable(ooWellKnownIndex klassIndex, ooWellKnownIndex constructor, ooObject** root,
                               ooObject** first, ooObject** second) {
  ooClass* klass = ooWellKnown_Class(klassIndex);
  *root = ooClass_NewInstance(klass, 0);
  ooWellKnown_Resolve(constructor, root, first);
  ooJValue result;
  ooWellKnown_Call(&result, constructor, *root, first != 0 ? *first : 0, second != 0 ? *second : 0);
}

// One preallocated throwable, a global root from the moment it exists.
static ooObject* preallocate(ooWellKnownIndex index) {
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  newThrowable(index, &roots[0]);
  ooObject* made = ooMemory_AddGlobalRef(roots[0]);
  ooLinkFrame_Pop(&frame);
  return made;
}

void ooException::Initialize() {
  // Without the core classes there is nothing to make throwables of: the machinery stays
  // not ready.
  if (!ooWellKnown_IsAvailable()) return;
  static const ooWellKnownIndex kEarly[] = {
      kWK_OutOfMemoryError, kWK_NullPointerException, kWK_NoClassDefFoundError, kWK_InternalError,
      kWK_StackOverflowError, kWK_ClassFormatError, kWK_ExceptionInInitializerError, kWK_NoSuchMethodError,
      // The fields every creator and the throw's trace use.
      kWK_Throwable_detailMessage, kWK_Throwable_stacktrace, kWK_Throwable_stackTrace,
      kWK_Throwable_collectables,
  };
  ooCatchHandler resolving;
  ooCatchHandler_Push(&resolving);
  if (ooRegisters_SetJmp(&resolving.fRegisters) == 0) {
    for (ooWellKnownIndex index : kEarly) ooTransitionVector_Resolve(ooWellKnown_Slot(index), 0);
  }
  ooCatchHandler_Pop(&resolving);

  // A throw while the four are made leaves the machinery not ready.
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    sInternalError = preallocate(kWK_InternalError);
    sOutOfMemoryError = preallocate(kWK_OutOfMemoryError);
    sStackOverflowError = preallocate(kWK_StackOverflowError);
    sArrayIndexOutOfBoundsException = preallocate(kWK_ArrayIndexOutOfBoundsException);
    sExceptionsReady = 1;
  }
  ooCatchHandler_Pop(&handler);
}

static const char* classNameOf(ooWellKnownIndex index) { return kWellKnownEntries[index].fClassName; }

// Before the preallocated throwables exist a creator has nothing to return: a null
// throwable would look like nothing was thrown at every catch site. Inside an early-failure
// scope the failure goes to the scope's try frame as text.
static void requireReady(ooWellKnownIndex index) {
  if (ooException::sExceptionsReady) return;
  const char* className = classNameOf(index);
  if (ooException::sEarlyFailureScopes != 0) ooCatchHandler_Throw(kCatchTypeConstText, (void*)className);
  if (index == kWK_OutOfMemoryError) {
    // A heap too small to start in: a start-up failure like the others, not an internal error.
    ooFormat_printf("%s\n", "NORQ initialization failed: not enough memory.");
    ooVM_Exit(3, 0);
  }
  ooFormat_printf("NOR-Q INTERNAL ERROR: %s raised before the exception classes exist\n", className);
  ooVM_Exit(-1, 0);
}

static ooObject* orInternalError(ooObject* result, ooWellKnownIndex index) {
  return result != 0 ? result : ooException::InternalError(classNameOf(index), __LINE__);
}

// A throwable with a message made from text (0: no message).
static ooObject* withText(ooWellKnownIndex index, const char* text) {
  requireReady(index);
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  newThrowable(index, &roots[0]);
  if (text != 0) {
    ooString* message = ooString_New(text, -1);
    ooThrowable_SetDetailMessage(roots[0], message);
  }
  return orInternalError(ooGCFrame_PopResult(&frame, roots[0]), index);
}

// A throwable with a String message (null allowed) and, when causeField is not kWK_Count, a
// cause stored into that field; both unchanged.
static ooObject* withObjects(ooWellKnownIndex index, ooString* message, ooWellKnownIndex causeField = kWK_Count,
                             ooObject* cause = 0) {
  requireReady(index);
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[1] = message;
  roots[2] = cause;
  newThrowable(index, &roots[0]);
  if (roots[1] != 0) ooThrowable_SetDetailMessage(roots[0], (ooString*)roots[1]);
  if (roots[2] != 0) ooWellKnown_SetObject(causeField, roots[0], roots[2]);
  return orInternalError(ooGCFrame_PopResult(&frame, roots[0]), index);
}

static ooObject* withoutMessage(ooWellKnownIndex index) { return withText(index, 0); }

// A throwable whose message joins the non-null parts; no parts: no message. The text is
// copied before the throwable is allocated, so parts may point into Strings.
static ooObject* withParts(ooWellKnownIndex index, const char* const* parts, int count) {
  if (count == 0) return withoutMessage(index);
  requireReady(index);
  u32 length = 0;
  for (int i = 0; i < count; i++) length += parts[i] != 0 ? (u32)strlen(parts[i]) : 0;
  void* blocks[1];
  ooILinkFrame owner;
  ooPtrFrame_Push(&owner, blocks, sizeof(blocks));
  char* text = (char*)ooMemory_Malloc(length + 1);
  blocks[0] = text;
  u32 at = 0;
  for (int i = 0; i < count; i++) {
    if (parts[i] == 0) continue;
    u32 partLength = (u32)strlen(parts[i]);
    memcpy(text + at, parts[i], partLength);
    at += partLength;
  }
  text[at] = 0;

  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  newThrowable(index, &roots[0]);
  ooString* message = ooString_New(text, (i32)length);
  ooThrowable_SetDetailMessage(roots[0], message);
  ooObject* result = ooGCFrame_PopResult(&frame, roots[0]);
  blocks[0] = 0;
  ooMemory_Free(text);
  ooPtrFrame_Pop(&owner);
  return orInternalError(result, index);
}

// "Class.member" (+ suffix), the member alone without a class, no message without a member.
static ooObject* withMember(ooWellKnownIndex index, const char* owner, const char* member, const char* suffix) {
  const char* parts[4] = {owner, ".", member, suffix};
  if (member == 0) return withParts(index, parts, 0);
  if (owner == 0) return withParts(index, parts + 2, 1);
  return withParts(index, parts, 4);
}

// ---------------------------------------------------------------------------------
// No message

ooObject* ooException::Interrupted() { return withoutMessage(kWK_InterruptedException); }
ooObject* ooException::NullPointer() { return withoutMessage(kWK_NullPointerException); }
ooObject* ooException::VirtualMachine() { return withoutMessage(kWK_VirtualMachineError); }
ooObject* ooException::IllegalArgument() { return withoutMessage(kWK_IllegalArgumentException); }
ooObject* ooException::IllegalThreadState() { return withoutMessage(kWK_IllegalThreadStateException); }
ooObject* ooException::IndexOutOfBounds() { return withoutMessage(kWK_IndexOutOfBoundsException); }
ooObject* ooException::StringIndexOutOfBounds() {
  return withoutMessage(kWK_StringIndexOutOfBoundsException);
}
ooObject* ooException::ArrayIndexOutOfBounds() { return withoutMessage(kWK_ArrayIndexOutOfBoundsException); }
ooObject* ooException::NegativeArraySize() { return withoutMessage(kWK_NegativeArraySizeException); }
ooObject* ooException::LinkageError() { return withoutMessage(kWK_LinkageError); }
ooObject* ooException::IOException() { return withoutMessage(kWK_IOException); }
ooObject* ooException::InterruptedIOException() { return withoutMessage(kWK_InterruptedIOException); }
ooObject* ooException::IllegalMonitorState() { return withoutMessage(kWK_IllegalMonitorStateException); }
ooObject* ooException::ArrayStore() { return withoutMessage(kWK_ArrayStoreException); }
ooObject* ooException::SecurityException() { return withoutMessage(kWK_SecurityException); }
ooObject* ooException::UnsupportedEncoding() { return withoutMessage(kWK_UnsupportedEncodingException); }
ooObject* ooException::UTFDataFormatException() { return withoutMessage(kWK_UTFDataFormatException); }
ooObject* ooException::DataFormatException() { return withoutMessage(kWK_DataFormatException); }

// ---------------------------------------------------------------------------------
// NUL-terminated message

ooObject* ooException::ClassFormat(const char* message) { return withText(kWK_ClassFormatError, message); }
ooObject* ooException::Interrupted(const char* message) { return withText(kWK_InterruptedException, message); }
ooObject* ooException::Verify(const char* message) { return withText(kWK_VerifyError, message); }
ooObject* ooException::Internal(const char* message) { return withText(kWK_InternalError, message); }
ooObject* ooException::ClassNotFound(const char* message) {
  return withText(kWK_ClassNotFoundException, message);
}
ooObject* ooException::IllegalAccess(const char* message) {
  return withText(kWK_IllegalAccessException, message);
}
ooObject* ooException::IllegalAccessError(const char* message) {
  return withText(kWK_IllegalAccessError, message);
}
ooObject* ooException::IncompatibleClassChange(const char* message) {
  return withText(kWK_IncompatibleClassChangeError, message);
}
ooObject* ooException::AbstractMethod(const char* message) {
  return withText(kWK_AbstractMethodError, message);
}
ooObject* ooException::UnsatisfiedLinkError(const char* message) {
  return withText(kWK_UnsatisfiedLinkError, message);
}
ooObject* ooException::IOException(const char* message) { return withText(kWK_IOException, message); }
ooObject* ooException::UnknownHostException(const char* message) {
  return withText(kWK_UnknownHostException, message);
}
ooObject* ooException::ConnectException(const char* message) {
  return withText(kWK_ConnectException, message);
}
ooObject* ooException::BindException(const char* message) { return withText(kWK_BindException, message); }
ooObject* ooException::NoRouteToHostException(const char* message) {
  return withText(kWK_NoRouteToHostException, message);
}
ooObject* ooException::ProtocolException(const char* message) {
  return withText(kWK_ProtocolException, message);
}

// ---------------------------------------------------------------------------------
// String message

ooObject* ooException::ClassCircularity(ooString* message) {
  return withObjects(kWK_ClassCircularityError, message);
}
ooObject* ooException::IncompatibleClassChange(ooString* message) {
  return withObjects(kWK_IncompatibleClassChangeError, message);
}
ooObject* ooException::Instantiation(ooString* message) {
  return withObjects(kWK_InstantiationError, message);
}
ooObject* ooException::InstantiationException(ooString* message) {
  return withObjects(kWK_InstantiationException, message);
}
ooObject* ooException::NumberFormat(ooString* message) {
  return withObjects(kWK_NumberFormatException, message);
}
ooObject* ooException::FileNotFound(ooString* message) {
  return withObjects(kWK_FileNotFoundException, message);
}
ooObject* ooException::CloneNotSupported(ooString* message) {
  return withObjects(kWK_CloneNotSupportedException, message);
}
ooObject* ooException::ClassCast(ooString* message) {
  return withObjects(kWK_ClassCastException, message);
}

ooObject* ooException::NoClassDef(const char* className) {
  return withText(kWK_NoClassDefFoundError, className);
}
ooObject* ooException::NoClassDef(ooString* className) {
  return withObjects(kWK_NoClassDefFoundError, className);
}

// ---------------------------------------------------------------------------------
// Composite messages

ooObject* ooException::NoSuchMethod(const char* className, const char* methodName, const char* descriptor) {
  return withMember(kWK_NoSuchMethodError, className, methodName, descriptor);
}
ooObject* ooException::NoSuchField(const char* className, const char* fieldName) {
  return withMember(kWK_NoSuchFieldError, className, fieldName, 0);
}
ooObject* ooException::NoSuchFieldException(const char* className, const char* fieldName) {
  return withMember(kWK_NoSuchFieldException, className, fieldName, 0);
}
ooObject* ooException::AbstractMethod(const char* className, const char* methodName) {
  return withMember(kWK_AbstractMethodError, className, methodName, 0);
}
ooObject* ooException::NoSuchMethodException(const char* className, const char* methodName) {
  return withMember(kWK_NoSuchMethodException, className, methodName, 0);
}

ooObject* ooException::InvalidClass(const char* className, ooString* reason) {
  if (className != 0 && reason != 0) {
    const char* parts[3] = {className, ".", ooString_EnsureUTF8(reason)};
    return withParts(kWK_InvalidClassException, parts, 3);
  }
  return withObjects(kWK_InvalidClassException, reason);
}

ooObject* ooException::UnsatisfiedLinkErrorNativeMethod(ooMethod* method) {
  if (method == 0) return withoutMessage(kWK_UnsatisfiedLinkError);
  const char* parts[4] = {ooString_EnsureUTF8(method->fClass->fName), ".", ooString_EnsureUTF8(method->fName),
                          ooString_EnsureUTF8(method->fSignature)};
  return withParts(kWK_UnsatisfiedLinkError, parts, 4);
}

// ---------------------------------------------------------------------------------
// Fixed message and cause

ooObject* ooException::Arithmetic() {
  // One String for every "/ by zero", made on first use and never collected.
  static ooString* sDivideByZero;
  requireReady(kWK_ArithmeticException);
  if (sDivideByZero == 0) sDivideByZero = (ooString*)ooMemory_AddGlobalRef(ooString_New("/ by zero", -1));
  return withObjects(kWK_ArithmeticException, sDivideByZero);
}

ooObject* ooException::ExceptionInInitializer(ooObject* cause) {
  return withObjects(kWK_ExceptionInInitializerError, 0, kWK_ExceptionInInitializerError_exception, cause);
}

// ---------------------------------------------------------------------------------
// Made through a constructor of their own

// A throwable made by its (Ljava/lang/String;)V constructor; the message may be null.
static ooObject* withStringConstructor(ooWellKnownIndex index, ooWellKnownIndex constructor, ooString* message) {
  requireReady(index);
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[1] = message;
  constructThrowable(index, constructor, &roots[0], &roots[1], 0);
  return orInternalError(ooGCFrame_PopResult(&frame, roots[0]), index);
}

// The same with the message made from text (0: null).
static ooObject* withTextConstructor(ooWellKnownIndex index, ooWellKnownIndex constructor, const char* text) {
  requireReady(index);
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  if (text != 0) roots[1] = ooString_New(text, -1);
  constructThrowable(index, constructor, &roots[0], &roots[1], 0);
  return orInternalError(ooGCFrame_PopResult(&frame, roots[0]), index);
}

ooObject* ooException::SocketTimeoutException(const char* message) {
  return withTextConstructor(kWK_SocketTimeoutException, kWK_SocketTimeoutException_Constructor, message);
}
ooObject* ooException::SocketException(const char* message) {
  return withTextConstructor(kWK_SocketException, kWK_SocketException_Constructor, message);
}
ooObject* ooException::UTFDataFormatException(ooString* message) {
  return withStringConstructor(kWK_UTFDataFormatException, kWK_UTFDataFormatException_Constructor, message);
}
ooObject* ooException::AnnotationFormatError(ooString* message) {
  return withStringConstructor(kWK_AnnotationFormatError, kWK_AnnotationFormatError_Constructor, message);
}
// These two constructors build their message with class-library natives that do not exist yet
// (String.getChars, Class.getName): until they do, the name is stored as the message.
ooObject* ooException::TypeNotFoundException(ooString* typeName) {
  return withObjects(kWK_TypeNotPresentException, typeName);
}
ooObject* ooException::EnumConstantNotPresentException(ooObject* enumClass, ooString* name) {
  return withObjects(kWK_EnumConstantNotPresentException, name);
}
// (target) without a message when both are null, else (target, message).
ooObject* ooException::InvocationTarget(ooObject* target, ooString* message) {
  requireReady(kWK_InvocationTargetException);
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[1] = target;
  roots[2] = message;
  if (target == 0 && message == 0) {
    constructThrowable(kWK_InvocationTargetException, kWK_InvocationTargetException_Constructor_Throwable,
                       &roots[0], &roots[1], 0);
  } else {
    constructThrowable(kWK_InvocationTargetException, kWK_InvocationTargetException_Constructor_Throwable_String,
                       &roots[0], &roots[1], &roots[2]);
  }
  return orInternalError(ooGCFrame_PopResult(&frame, roots[0]), kWK_InvocationTargetException);
}

// ---------------------------------------------------------------------------------
// Errors with preallocated fallbacks

ooObject* ooException::OutOfMemory() {
  requireReady(kWK_OutOfMemoryError);
  ooObject* result = makeThrowable(kWK_OutOfMemoryError);
  return result != 0 ? result : sOutOfMemoryError;
}

ooObject* ooException::PreallocatedOutOfMemory() {
  requireReady(kWK_OutOfMemoryError);
  return sOutOfMemoryError;
}

ooObject* ooException::StackOverflow() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  volatile u32 here = 0;
  if (thread == 0) return StackOverflowAt(0, 0, 0);
  return StackOverflowAt(thread->fOutOfStackLimit, (u32)(uintptr_t)&here, thread->fStackSize);
}

ooObject* ooException::StackOverflowAt(u32 limit, u32 current, u32 size) {
  requireReady(kWK_StackOverflowError);
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (ooOptions::sInstance.fVerbose && thread != 0) {
    ooFormat_printf("STACK OVERFLOW: [limit: %p current: %p size: %lu]\n", (void*)(uintptr_t)limit,
                    (void*)(uintptr_t)current, (unsigned long)size);
    ooFrameIterator stack(0);
    stack.PrintStackTrace(0);
  }
  // No Java code runs this close to the end of a stack: the stack is recorded without the
  // constructor.
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_StackOverflowError), 0);
  ooThrowable_FillInStackTrace(roots[0], 0);
  ooObject* result = ooGCFrame_PopResult(&frame, roots[0]);
  return result != 0 ? result : sStackOverflowError;
}

ooObject* ooException::InternalError(const char* tag, int line) {
  requireReady(kWK_InternalError);
  ooObject* volatile made = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) made = makeThrowable(kWK_InternalError);
  ooCatchHandler_Pop(&handler);
  return made != 0 ? made : sInternalError;
}

ooObject* QuirnNewException(int code) {
  switch (code) {
    case 1: return ooException::Interrupted();
    case 2: return ooException::OutOfMemory();
    case 3: return ooException::PreallocatedOutOfMemory();
    case 4: return ooException::NullPointer();
    case 5: return ooException::IndexOutOfBounds();
    case 6: return ooException::StringIndexOutOfBounds();
    case 7: return ooException::ArrayIndexOutOfBounds();
    case 8: return ooException::NegativeArraySize();
    case 9: return ooException::StackOverflow();
    case 10: return ooException::IOException();
    case 11: return ooException::InterruptedIOException();
    default: return ooException::InternalError("QuirnNewException", code);
  }
}
