// Method records: one per declared method, in the class's fMethods array. The layout is read by
// the invokers and machine-code handlers and must not move; names are interned Strings.
#ifndef OO_METHOD_H
#define OO_METHOD_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooString;
struct ooByteCode;
struct ooArray;

// Layout (i386, 44 bytes):
//   0 fNativeProc  4 fSignatureKey  8 fName  12 fSignature  16 fFlags(16)  18 fNumArgs(16)
//  20 fModifiers(16)  22 fVMFlags(16)  24 fOffset  28 fClass  32 fByteCode  36 fInvoker
//  40 fInvokerReturn
struct ooMethod {
  void* fNativeProc;          // bound native function, 0 until bound
  const char* fSignatureKey;  // interned signature key, 0 until first asked for
  ooString* fName;
  ooString* fSignature;       // descriptor, "(...)R"
  u16 fFlags;                 // member-flag encoding, see below
  u16 fNumArgs;               // argument slots, receiver included
  u16 fModifiers;             // class-file access flags
  u16 fVMFlags;
  u32 fOffset;                // method-table index, 0 when the method has no slot
  ooClass* fClass;            // declaring class
  ooByteCode* fByteCode;      // 0 for native and abstract methods
  void* fInvoker;             // entry routine
  void* fInvokerReturn;       // return routine

  enum : u16 {
    PACKAGE = 0x0,
    PUBLIC = 0x1,
    PRIVATE = 0x2,
    PROTECTED = 0x3,
    ACCESS_MASK = 0x3,
    STATIC = 0x4,
    ABSTRACT = 0x8,
    FINAL = 0x10,
    NOREFLECTION = 0x20,
    SYNC = 0x40,
    NATIVE = 0x80,
    CONSTRUCTOR = 0x100,   // <init>, and <clinit> when STATIC is set too
    INTRINSIC = 0x200,     // String.indexOf/charAt/charAtNative, the string builders' toString
    SYNTHETIC = 0x400,
    DONTJIT = 0x800,
    JNI = 0x1000,          // the bound function uses the JNI calling convention
  };

  // fVMFlags.
  enum : u16 {
    VM_VERIFYFAILED = 0x4,
    VM_NOWIDEARGS = 0x8,  // no long or double argument: calls skip the word exchange; set on the first call
    // Bits 8-11: the interpreter's direct path of a bound built-in native (ooNativeDirectKind),
    // 0 for the general native call; set with the method's own entry (ooNativeCallStub_Generate).
    VM_DIRECT_SHIFT = 8,
    VM_DIRECT_MASK = 0xF00,
  };

  // Longest signature key with its NUL: 255 argument slots, return and receiver give at most
  // 257 codes, two per byte. A longer descriptor's key is cut at this size.
  static const u32 kSignatureKeyBufferSize = 132;

  // Writes the method's signature key (at most kSignatureKeyBufferSize bytes) into buffer.
  static char* BuildSignatureKey(ooMethod* method, char* buffer);
  // The interned key, built and cached in fSignatureKey on first use.
  static const char* GetSignatureKey(ooMethod* method);
  // Sets fNumArgs from the descriptor.
  static void ComputeNumArgs(ooMethod* method);
  // The character after ')' in the descriptor.
  static const char* GetReturnDescriptor(ooMethod* method);

  // Entry points (ooMethodInvokers.cpp). SetInvokers chooses fInvoker and fInvokerReturn from
  // the flags, the return type and whether method events are wanted (trace, or the NameSpace's
  // mode); an untraced native is bound and gets its own entry (ooInvoker_NativeStub), so
  // SetInvokers may throw UnsatisfiedLinkError. HasSpecialInvoker: fInvoker is the first-call
  // check, the traced native invoker or a bound native's own entry. VerifyOnFirstCall throws
  // VerifyError for a method the verifier rejected (its invoker stays), else installs the
  // normal entry points.
  static void SetInvokers(ooMethod* method, bool trace);
  static bool HasSpecialInvoker(ooMethod* method);
  static void VerifyOnFirstCall(ooMethod* method);

  // Reflection's view of the descriptor and the declared exceptions (engine/ooReflect.cpp).
  // The class operations load through the declaring class's loader, so they may collect and
  // throw what loading throws; a type that cannot be had throws NullPointerException.
  static u32 GetParameterCount(ooMethod* method);
  // 32-bit argument words: two for long and double, one for the others, one for a receiver.
  static u32 GetArgumentSlots(ooMethod* method);
  static ooArray* GetParameterTypes(ooMethod* method);  // a new Class[]
  static ooClass* GetReturnClass(ooMethod* method);
  // The java/lang wrapper class for a primitive return type, else GetReturnClass.
  static ooClass* GetReturnWrapperClass(ooMethod* method);
  static u32 GetExceptionCount(ooMethod* method);
  // The index-th declared exception class; 0 when index is not below the count.
  static ooClass* GetExceptionClass(ooMethod* method, u32 index);
  static ooArray* GetExceptionTypes(ooMethod* method);  // a new Class[]
};

static_assert(offsetof(ooMethod, fNativeProc) == 0, "method record layout");
static_assert(offsetof(ooMethod, fSignatureKey) == 4, "method record layout");
static_assert(offsetof(ooMethod, fName) == 8, "method record layout");
static_assert(offsetof(ooMethod, fSignature) == 12, "method record layout");
static_assert(offsetof(ooMethod, fFlags) == 16, "method record layout");
static_assert(offsetof(ooMethod, fNumArgs) == 18, "method record layout");
static_assert(offsetof(ooMethod, fModifiers) == 20, "method record layout");
static_assert(offsetof(ooMethod, fVMFlags) == 22, "method record layout");
static_assert(offsetof(ooMethod, fOffset) == 24, "method record layout");
static_assert(offsetof(ooMethod, fClass) == 28, "method record layout");
static_assert(offsetof(ooMethod, fByteCode) == 32, "method record layout");
static_assert(offsetof(ooMethod, fInvoker) == 36, "method record layout");
static_assert(offsetof(ooMethod, fInvokerReturn) == 40, "method record layout");
static_assert(sizeof(ooMethod) == 44, "method record layout");

#endif
