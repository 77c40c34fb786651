// The exception creators and the preallocated throwables. Every object a creator holds
// while it allocates lives in its GC frame; a composite message is built in native memory
// owned by a pointer frame, so a throw while the String is made loses nothing.
#include "engine/ooException.h"

#include <stdio.h>
#include <string.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooLinkFrame.h"
#include "launcher/ooVMExit.h"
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

void ooException::Initialize() {
  // A throw while the four are made leaves the machinery not ready.
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    sInternalError = ooMemory_AddGlobalRef(ooPendingThrowable_New("java/lang/InternalError"));
    sOutOfMemoryError = ooMemory_AddGlobalRef(ooPendingThrowable_New("java/lang/OutOfMemoryError"));
    sStackOverflowError = ooMemory_AddGlobalRef(ooPendingThrowable_New("java/lang/StackOverflowError"));
    sArrayIndexOutOfBoundsException =
        ooMemory_AddGlobalRef(ooPendingThrowable_New("java/lang/ArrayIndexOutOfBoundsException"));
    sExceptionsReady = 1;
  }
  ooCatchHandler_Pop(&handler);
}

// Before the preallocated throwables exist a creator has nothing to return: a null
// throwable would look like nothing was thrown at every catch site. Inside an early-failure
// scope the failure goes to the scope's try frame as text.
static void requireReady(const char* className) {
  if (ooException::sExceptionsReady) return;
  if (ooException::sEarlyFailureScopes != 0) ooCatchHandler_Throw(kCatchTypeConstText, (void*)className);
  ooFormat_printf("NOR-Q INTERNAL ERROR: %s raised before the exception classes exist\n", className);
  ooVM_Exit(-1, 0);
}

static ooObject* orInternalError(ooObject* result, const char* className) {
  return result != 0 ? result : ooException::InternalError(className, __LINE__);
}

// A throwable with a message made from text (0: no message).
static ooObject* withText(const char* className, const char* text) {
  requireReady(className);
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooPendingThrowable_New(className);
  if (roots[0] != 0 && text != 0) {
    ooString* message = ooString_New(text, -1);
    ooThrowable_SetDetailMessage(roots[0], message);
  }
  return orInternalError(ooGCFrame_PopResult(&frame, roots[0]), className);
}

// A throwable with a String message and a cause stored unchanged (either may be null).
static ooObject* withObjects(const char* className, ooString* message, ooObject* cause) {
  requireReady(className);
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[1] = message;
  roots[2] = cause;
  roots[0] = ooPendingThrowable_New(className);
  if (roots[0] != 0) {
    if (roots[1] != 0) ooThrowable_SetDetailMessage(roots[0], (ooString*)roots[1]);
    if (roots[2] != 0) ooThrowable_SetCause(roots[0], roots[2]);
  }
  return orInternalError(ooGCFrame_PopResult(&frame, roots[0]), className);
}

static ooObject* withoutMessage(const char* className) { return withText(className, 0); }

// A throwable whose message joins the non-null parts; no parts: no message. The text is
// copied before the throwable is allocated, so parts may point into Strings.
static ooObject* withParts(const char* className, const char* const* parts, int count) {
  if (count == 0) return withoutMessage(className);
  requireReady(className);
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
  roots[0] = ooPendingThrowable_New(className);
  if (roots[0] != 0) {
    ooString* message = ooString_New(text, (i32)length);
    ooThrowable_SetDetailMessage(roots[0], message);
  }
  ooObject* result = ooGCFrame_PopResult(&frame, roots[0]);
  blocks[0] = 0;
  ooMemory_Free(text);
  ooPtrFrame_Pop(&owner);
  return orInternalError(result, className);
}

// "Class.member" (+ suffix), the member alone without a class, no message without a member.
static ooObject* withMember(const char* className, const char* owner, const char* member, const char* suffix) {
  const char* parts[4] = {owner, ".", member, suffix};
  if (member == 0) return withParts(className, parts, 0);
  if (owner == 0) return withParts(className, parts + 2, 1);
  return withParts(className, parts, 4);
}

// ---------------------------------------------------------------------------------
// No message

ooObject* ooException::Interrupted() { return withoutMessage("java/lang/InterruptedException"); }
ooObject* ooException::NullPointer() { return withoutMessage("java/lang/NullPointerException"); }
ooObject* ooException::VirtualMachine() { return withoutMessage("java/lang/VirtualMachineError"); }
ooObject* ooException::IllegalArgument() { return withoutMessage("java/lang/IllegalArgumentException"); }
ooObject* ooException::IllegalThreadState() { return withoutMessage("java/lang/IllegalThreadStateException"); }
ooObject* ooException::IndexOutOfBounds() { return withoutMessage("java/lang/IndexOutOfBoundsException"); }
ooObject* ooException::StringIndexOutOfBounds() {
  return withoutMessage("java/lang/StringIndexOutOfBoundsException");
}
ooObject* ooException::ArrayIndexOutOfBounds() { return withoutMessage("java/lang/ArrayIndexOutOfBoundsException"); }
ooObject* ooException::NegativeArraySize() { return withoutMessage("java/lang/NegativeArraySizeException"); }
ooObject* ooException::LinkageError() { return withoutMessage("java/lang/LinkageError"); }
ooObject* ooException::IOException() { return withoutMessage("java/io/IOException"); }
ooObject* ooException::InterruptedIOException() { return withoutMessage("java/io/InterruptedIOException"); }
ooObject* ooException::IllegalMonitorState() { return withoutMessage("java/lang/IllegalMonitorStateException"); }
ooObject* ooException::ArrayStore() { return withoutMessage("java/lang/ArrayStoreException"); }
ooObject* ooException::SecurityException() { return withoutMessage("java/lang/SecurityException"); }
ooObject* ooException::UnsupportedEncoding() { return withoutMessage("java/io/UnsupportedEncodingException"); }
ooObject* ooException::UTFDataFormatException() { return withoutMessage("java/io/UTFDataFormatException"); }
ooObject* ooException::DataFormatException() { return withoutMessage("java/util/zip/DataFormatException"); }

// ---------------------------------------------------------------------------------
// NUL-terminated message

ooObject* ooException::ClassFormat(const char* message) { return withText("java/lang/ClassFormatError", message); }
ooObject* ooException::Verify(const char* message) { return withText("java/lang/VerifyError", message); }
ooObject* ooException::Internal(const char* message) { return withText("java/lang/InternalError", message); }
ooObject* ooException::ClassNotFound(const char* message) {
  return withText("java/lang/ClassNotFoundException", message);
}
ooObject* ooException::IllegalAccess(const char* message) {
  return withText("java/lang/IllegalAccessException", message);
}
ooObject* ooException::IllegalAccessError(const char* message) {
  return withText("java/lang/IllegalAccessError", message);
}
ooObject* ooException::IncompatibleClassChange(const char* message) {
  return withText("java/lang/IncompatibleClassChangeError", message);
}
ooObject* ooException::AbstractMethod(const char* message) {
  return withText("java/lang/AbstractMethodError", message);
}
ooObject* ooException::UnsatisfiedLinkError(const char* message) {
  return withText("java/lang/UnsatisfiedLinkError", message);
}
ooObject* ooException::IOException(const char* message) { return withText("java/io/IOException", message); }
ooObject* ooException::UnknownHostException(const char* message) {
  return withText("java/net/UnknownHostException", message);
}
ooObject* ooException::ConnectException(const char* message) {
  return withText("java/net/ConnectException", message);
}
ooObject* ooException::BindException(const char* message) { return withText("java/net/BindException", message); }
ooObject* ooException::NoRouteToHostException(const char* message) {
  return withText("java/net/NoRouteToHostException", message);
}
ooObject* ooException::ProtocolException(const char* message) {
  return withText("java/net/ProtocolException", message);
}

// ---------------------------------------------------------------------------------
// String message

ooObject* ooException::ClassCircularity(ooString* message) {
  return withObjects("java/lang/ClassCircularityError", message, 0);
}
ooObject* ooException::IncompatibleClassChange(ooString* message) {
  return withObjects("java/lang/IncompatibleClassChangeError", message, 0);
}
ooObject* ooException::Instantiation(ooString* message) {
  return withObjects("java/lang/InstantiationError", message, 0);
}
ooObject* ooException::InstantiationException(ooString* message) {
  return withObjects("java/lang/InstantiationException", message, 0);
}
ooObject* ooException::NumberFormat(ooString* message) {
  return withObjects("java/lang/NumberFormatException", message, 0);
}
ooObject* ooException::FileNotFound(ooString* message) {
  return withObjects("java/io/FileNotFoundException", message, 0);
}
ooObject* ooException::CloneNotSupported(ooString* message) {
  return withObjects("java/lang/CloneNotSupportedException", message, 0);
}
ooObject* ooException::ClassCast(ooString* message) {
  return withObjects("java/lang/ClassCastException", message, 0);
}

ooObject* ooException::NoClassDef(const char* className) {
  return withText("java/lang/NoClassDefFoundError", className);
}
ooObject* ooException::NoClassDef(ooString* className) {
  return withObjects("java/lang/NoClassDefFoundError", className, 0);
}

// ---------------------------------------------------------------------------------
// Composite messages

ooObject* ooException::NoSuchMethod(const char* className, const char* methodName, const char* descriptor) {
  return withMember("java/lang/NoSuchMethodError", className, methodName, descriptor);
}
ooObject* ooException::NoSuchField(const char* className, const char* fieldName) {
  return withMember("java/lang/NoSuchFieldError", className, fieldName, 0);
}
ooObject* ooException::NoSuchFieldException(const char* className, const char* fieldName) {
  return withMember("java/lang/NoSuchFieldException", className, fieldName, 0);
}
ooObject* ooException::AbstractMethod(const char* className, const char* methodName) {
  return withMember("java/lang/AbstractMethodError", className, methodName, 0);
}
ooObject* ooException::NoSuchMethodException(const char* className, const char* methodName) {
  return withMember("java/lang/NoSuchMethodException", className, methodName, 0);
}

ooObject* ooException::InvalidClass(const char* className, ooString* reason) {
  if (className != 0 && reason != 0) {
    const char* parts[3] = {className, ".", ooString_EnsureUTF8(reason)};
    return withParts("java/io/InvalidClassException", parts, 3);
  }
  return withObjects("java/io/InvalidClassException", reason, 0);
}

ooObject* ooException::UnsatisfiedLinkErrorNativeMethod(ooMethod* method) {
  if (method == 0) return withoutMessage("java/lang/UnsatisfiedLinkError");
  const char* parts[4] = {ooString_EnsureUTF8(method->fClass->fName), ".", ooString_EnsureUTF8(method->fName),
                          ooString_EnsureUTF8(method->fSignature)};
  return withParts("java/lang/UnsatisfiedLinkError", parts, 4);
}

// ---------------------------------------------------------------------------------
// Fixed message and cause

ooObject* ooException::Arithmetic() {
  // One String for every "/ by zero", made on first use and never collected.
  static ooString* sDivideByZero;
  requireReady("java/lang/ArithmeticException");
  if (sDivideByZero == 0) sDivideByZero = (ooString*)ooMemory_AddGlobalRef(ooString_New("/ by zero", -1));
  return withObjects("java/lang/ArithmeticException", sDivideByZero, 0);
}

ooObject* ooException::ExceptionInInitializer(ooObject* cause) {
  return withObjects("java/lang/ExceptionInInitializerError", 0, cause);
}

// ---------------------------------------------------------------------------------
// Made through their constructors: the message (and target) are what the constructor gets.

ooObject* ooException::SocketTimeoutException(const char* message) {
  return withText("java/net/SocketTimeoutException", message);
}
ooObject* ooException::SocketException(const char* message) { return withText("java/net/SocketException", message); }
ooObject* ooException::UTFDataFormatException(ooString* message) {
  return withObjects("java/io/UTFDataFormatException", message, 0);
}
ooObject* ooException::TypeNotFoundException(ooString* typeName) {
  return withObjects("java/lang/TypeNotPresentException", typeName, 0);
}
ooObject* ooException::AnnotationFormatError(ooString* message) {
  return withObjects("java/lang/annotation/AnnotationFormatError", message, 0);
}
ooObject* ooException::EnumConstantNotPresentException(ooObject* enumClass, ooString* name) {
  return withObjects("java/lang/EnumConstantNotPresentException", name, 0);
}
ooObject* ooException::InvocationTarget(ooObject* target, ooString* message) {
  return withObjects("java/lang/reflect/InvocationTargetException", message, target);
}

// ---------------------------------------------------------------------------------
// Errors with preallocated fallbacks

ooObject* ooException::OutOfMemory() {
  requireReady("java/lang/OutOfMemoryError");
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooPendingThrowable_New("java/lang/OutOfMemoryError");
  ooObject* result = ooGCFrame_PopResult(&frame, roots[0]);
  return result != 0 ? result : sOutOfMemoryError;
}

ooObject* ooException::PreallocatedOutOfMemory() {
  requireReady("java/lang/OutOfMemoryError");
  return sOutOfMemoryError;
}

ooObject* ooException::StackOverflow() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  volatile u32 here = 0;
  if (thread == 0) return StackOverflowAt(0, 0, 0);
  return StackOverflowAt(thread->fOutOfStackLimit, (u32)(uintptr_t)&here, thread->fStackSize);
}

ooObject* ooException::StackOverflowAt(u32 limit, u32 current, u32 size) {
  requireReady("java/lang/StackOverflowError");
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (ooOptions::sInstance.fVerbose && thread != 0) {
    ooFormat_printf("STACK OVERFLOW: [limit: %p current: %p size: %lu]\n", (void*)(uintptr_t)limit,
                    (void*)(uintptr_t)current, (unsigned long)size);
    ooFrameIterator stack(0);
    stack.PrintStackTrace(0);
  }
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooPendingThrowable_New("java/lang/StackOverflowError");
  ooObject* result = ooGCFrame_PopResult(&frame, roots[0]);
  return result != 0 ? result : sStackOverflowError;
}

ooObject* ooException::InternalError(const char* tag, int line) {
  requireReady("java/lang/InternalError");
  ooObject* volatile made = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) made = ooPendingThrowable_New("java/lang/InternalError");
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
