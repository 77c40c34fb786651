// The exception creators: one per exception class, each making a new instance of its loaded
// class with its message or cause set and the current Java stack recorded; none throws the
// object (the caller does, with ooCatchHandler_Throw and the tag "ooObject*"). Each may
// allocate and so may throw OutOfMemoryError itself.
// A creator used before Initialize has made the preallocated throwables ends the VM, unless
// an early-failure scope is open (see sEarlyFailureScopes).
#ifndef OO_EXCEPTION_H
#define OO_EXCEPTION_H

#include "engine/ooPendingRecords.h"
#include "platform/ooTypes.h"

struct ooException {
  // Start-up, once the core classes are loaded: makes the preallocated throwables and sets
  // sExceptionsReady. Without the core classes it does nothing.
  static void Initialize();

  static u8 sExceptionsReady;  // 0 until the preallocated throwables exist
  // Open early-failure scopes: start-up steps that run before Initialize and end their own
  // work on any failure (a preloaded-class bundle, the class path) count themselves here. A
  // creator called before Initialize inside one throws its class name as text (tag
  // "const char*") to the innermost try frame instead of ending the VM. Only the start-up
  // thread runs VM code then.
  static u32 sEarlyFailureScopes;
  // Global roots for the whole run; the last is made and kept but never handed out.
  static ooObject* sInternalError;
  static ooObject* sOutOfMemoryError;
  static ooObject* sStackOverflowError;
  static ooObject* sArrayIndexOutOfBoundsException;

  // No message.
  static ooObject* Interrupted();
  static ooObject* NullPointer();
  static ooObject* VirtualMachine();
  static ooObject* IllegalArgument();
  static ooObject* IllegalThreadState();
  static ooObject* IndexOutOfBounds();
  static ooObject* StringIndexOutOfBounds();
  static ooObject* ArrayIndexOutOfBounds();
  static ooObject* NegativeArraySize();
  static ooObject* LinkageError();
  static ooObject* IOException();
  static ooObject* InterruptedIOException();
  static ooObject* IllegalMonitorState();
  static ooObject* ArrayStore();
  static ooObject* SecurityException();
  static ooObject* UnsupportedEncoding();
  static ooObject* UTFDataFormatException();
  static ooObject* DataFormatException();

  // A NUL-terminated message, made into a String; 0 leaves the message null.
  static ooObject* ClassFormat(const char* message);
  static ooObject* Interrupted(const char* message);
  static ooObject* Internal(const char* message);
  static ooObject* Verify(const char* message);
  static ooObject* ClassNotFound(const char* message);
  static ooObject* IllegalAccess(const char* message);
  static ooObject* IllegalAccessError(const char* message);
  static ooObject* IncompatibleClassChange(const char* message);
  static ooObject* AbstractMethod(const char* message);
  static ooObject* UnsatisfiedLinkError(const char* message);
  static ooObject* IOException(const char* message);
  static ooObject* UnknownHostException(const char* message);
  static ooObject* ConnectException(const char* message);
  static ooObject* BindException(const char* message);
  static ooObject* NoRouteToHostException(const char* message);
  static ooObject* ProtocolException(const char* message);

  // A String message stored unchanged (null allowed).
  static ooObject* ClassCircularity(ooString* message);
  static ooObject* IncompatibleClassChange(ooString* message);
  static ooObject* Instantiation(ooString* message);
  static ooObject* InstantiationException(ooString* message);
  static ooObject* NumberFormat(ooString* message);
  static ooObject* FileNotFound(ooString* message);
  static ooObject* CloneNotSupported(ooString* message);
  static ooObject* ClassCast(ooString* message);

  // NoClassDefFoundError whose message is the class name.
  static ooObject* NoClassDef(const char* className);
  static ooObject* NoClassDef(ooString* className);

  // Composite messages "Class.member" (see each).
  // Class and method: "Class.method" + descriptor (when given); no class: the method alone;
  // no method: no message.
  static ooObject* NoSuchMethod(const char* className, const char* methodName, const char* descriptor);
  // Class and member: "Class.member"; no class: the member alone; no member: no message.
  static ooObject* NoSuchField(const char* className, const char* fieldName);
  static ooObject* NoSuchFieldException(const char* className, const char* fieldName);
  static ooObject* AbstractMethod(const char* className, const char* methodName);
  static ooObject* NoSuchMethodException(const char* className, const char* methodName);
  // Both: "Class.reason"; otherwise the reason String unchanged (null allowed).
  static ooObject* InvalidClass(const char* className, ooString* reason);
  // "Class.method" directly followed by the descriptor; a null method sets no message.
  static ooObject* UnsatisfiedLinkErrorNativeMethod(ooMethod* method);

  // ArithmeticException "/ by zero".
  static ooObject* Arithmetic();
  // ExceptionInInitializerError with the cause in its exception field.
  static ooObject* ExceptionInInitializer(ooObject* cause);

  // Made through the class's constructor.
  static ooObject* SocketTimeoutException(const char* message);
  static ooObject* SocketException(const char* message);
  static ooObject* UTFDataFormatException(ooString* message);
  static ooObject* TypeNotFoundException(ooString* typeName);
  static ooObject* AnnotationFormatError(ooString* message);
  static ooObject* EnumConstantNotPresentException(ooObject* enumClass, ooString* name);
  static ooObject* InvocationTarget(ooObject* target, ooString* message);

  // A new OutOfMemoryError, else the preallocated one.
  static ooObject* OutOfMemory();
  // The preallocated OutOfMemoryError, without allocating.
  static ooObject* PreallocatedOutOfMemory();
  // A StackOverflowError holding the current stack, else the preallocated one.
  static ooObject* StackOverflow();
  // The same for the stack given (the Java stack, say): -verbose prints its limit, the
  // position that did not fit and its size.
  static ooObject* StackOverflowAt(u32 limit, u32 current, u32 size);
  // A new InternalError (a throw while making it is swallowed), else the preallocated one.
  // Both arguments are for the caller's reference only.
  static ooObject* InternalError(const char* tag, int line);
};

// The native class library's code-to-exception switch: 1 Interrupted, 2 OutOfMemory,
// 3 PreallocatedOutOfMemory, 4 NullPointer, 5 IndexOutOfBounds, 6 StringIndexOutOfBounds,
// 7 ArrayIndexOutOfBounds, 8 NegativeArraySize, 9 StackOverflow, 10 IOException,
// 11 InterruptedIOException; any other code an InternalError. The object is not thrown.
ooObject* QuirnNewException(int code);

#endif
