// JNI method calls and object construction. Every call form funnels into the common invoke,
// which hands the arguments, one typed value each, to the reflection core's direct call; the
// method's own exception is left pending as it was thrown. The result is converted by the
// holder's type, so a family of another type converts rather than fails.
#include <math.h>
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooReflect.h"
#include "engine/ooWellKnown.h"
#include "jni/ooJNIEnv.h"
#include "jni/ooJNIFrame.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// Turns JNI's typed call functions into calls of Java methods and creates objects for native code.
// Variable arguments are first unpacked into a jvalue array by the method's descriptor, so the
// forms meet in QuirnJNICallMethod, which resolves the receiver, picks the target and makes the
// call. Its result travels in an ooJValue, which convertResult narrows to the requested kind and
// take reads out as the C type. Exceptions do not unwind into the native caller: they are caught
// by ooJNI_Try and left pending, and the result is then zero or null. Work on objects is bracketed
// by ooJNI_Enter and ooJNI_Leave, which nest and must balance on each return path.
const char* textOf(ooString* string) { return string != 0 ? ooString_EnsureUTF8(string) : "NULL"; }

// The parameter descriptors one by one: the letter of each ('L' and '[' for references).
const char* nextParameter(const char* p, char* outLetter) {
  // Each call returns the position after one parameter, so the caller passes it back in for the
  // next. "I[[JLp/Foo;)V" yields 'I', '[', 'L' and then 0, which ends the walk.
  while (*p != 0 && *p != ')') {
    char letter = *p;
    // An array counts as one parameter whatever its depth: the brackets and the element type,
    // including a class name up to its ';', are consumed together.
    if (letter == '[') {
      while (*p == '[') p++;
      if (*p == 'L') {
        while (*p != 0 && *p != ';') p++;
      }
      if (*p != 0) p++;
      *outLetter = '[';
      return p;
    }
    if (letter == 'L') {
      while (*p != 0 && *p != ';') p++;
      if (*p != 0) p++;
      *outLetter = 'L';
      return p;
    }
    p++;
    // A character that is no primitive letter is skipped and the loop goes on. letter cannot be 0
    // here, which strchr would otherwise match against the string's terminator.
    if (strchr("BCDFIJSZ", letter) != 0) {
      *outLetter = letter;
      return p;
    }
  }
  *outLetter = 0;
  return p;
}

const char* parametersOf(ooMethod* method) {
  const char* descriptor = ooString_EnsureUTF8(method->fSignature);
  // Steps over the '(' so that nextParameter starts at the first parameter.
  return descriptor[0] == '(' ? descriptor + 1 : descriptor;
}

// Gives ooJNI_Unwrap the plain function form that ooReflect_CallJValues takes as its callback.
ooObject* unwrapReference(ooObject* reference) { return ooJNI_Unwrap(reference); }

// Java's double-to-long rule: toward zero, NaN 0, out of range the nearest bound.
i64 truncateToLong(double value) {
  // Only NaN differs from itself.
  if (value != value) return 0;
  // As a double this constant rounds up to 2^63, so the test catches every value too large for the
  // cast below, whose result would be undefined in C++.
  if (value >= 9223372036854775807.0) return (i64)0x7FFFFFFFFFFFFFFFLL;
  if (value <= -9223372036854775808.0) return (i64)(-0x7FFFFFFFFFFFFFFFLL - 1);
  return (i64)value;
}

// The result types of the families, in slot order.
enum ResultKind { kObject, kBoolean, kByte, kChar, kShort, kInt, kLong, kFloat, kDouble, kVoid };

// Converts the holder into out by the family's type (a Box for the Object family may collect
// and throw: inside the caller's try frame).
void convertResult(jvalue* out, const ooJValue* holder, ResultKind kind) {
  // Clears the whole union first, so each early return below leaves a zero or null result.
  out->j = 0;
  u8 type = holder->fType;
  // Relies on the integral type tags lying in one unbroken run from kBoolean to kLong.
  bool integral = type >= ooJValue::kBoolean && type <= ooJValue::kLong;
  bool floating = type == ooJValue::kFloat || type == ooJValue::kDouble;
  if (kind == kVoid) return;
  if (kind == kObject) {
    if (type == ooJValue::kReference) {
      out->l = (jobject)holder->fValue.fObject;
    } else if (integral || floating) {
      // Recorded: an unrecorded wrapper could be freed or moved under native code.
      out->l = ooJNI_Local(ooJValue_Box(holder));
    }
    return;
  }
  // A reference, or no value at all, asked for as a primitive gives 0.
  if (!integral && !floating) return;
  // Both floating types are read through fDouble, and all integral ones through fLong. A method
  // returning the double 3.99, called through the Int family, therefore yields 3.
  i64 whole = integral ? holder->fValue.fLong : truncateToLong(holder->fValue.fDouble);
  switch (kind) {
    // Tests 32 bits rather than one byte, so 256 counts as true although its low byte is 0.
    case kBoolean: out->z = (u32)whole != 0 ? JNI_TRUE : JNI_FALSE; break;
    // The narrowing casts keep the low bits: 300 becomes 44 as a byte.
    case kByte: out->b = (jbyte)whole; break;
    case kChar: out->c = (jchar)whole; break;
    case kShort: out->s = (jshort)whole; break;
    case kInt: out->i = (jint)whole; break;
    case kLong: out->j = whole; break;
    // A floating value is taken from the holder directly, since whole has already lost its
    // fraction.
    case kFloat: out->f = integral ? (float)whole : (float)holder->fValue.fDouble; break;
    case kDouble: out->d = integral ? (double)whole : holder->fValue.fDouble; break;
    default: break;
  }
}

// Reads the union member that belongs to the C type. The void specialisation returns nothing,
// which lets the macro below write "return take<CType>(...)" for the Void family too.
template <typename T> T take(const jvalue& value);
template <> jobject take<jobject>(const jvalue& value) { return value.l; }
template <> jboolean take<jboolean>(const jvalue& value) { return value.z; }
template <> jbyte take<jbyte>(const jvalue& value) { return value.b; }
template <> jchar take<jchar>(const jvalue& value) { return value.c; }
template <> jshort take<jshort>(const jvalue& value) { return value.s; }
template <> jint take<jint>(const jvalue& value) { return value.i; }
template <> jlong take<jlong>(const jvalue& value) { return value.j; }
template <> jfloat take<jfloat>(const jvalue& value) { return value.f; }
template <> jdouble take<jdouble>(const jvalue& value) { return value.d; }
template <> void take<void>(const jvalue&) {}

// The A form's work, inside MustComplete: the invoke (which catches what the method throws) and
// the conversion, in a try frame when it boxes.
jvalue invokeA(ooObject* receiver, jmethodID id, const jvalue* args, bool isVirtual, ResultKind kind) {
  jvalue result;
  result.j = 0;
  ooJNI_Enter();
  ooJValue holder;
  QuirnJNICallMethod(&holder, receiver, (ooMethod*)id, args, isVirtual);
  // Only a non-reference result for the Object family can need a wrapper object, whose allocation
  // may throw. If it does, result stays null, because convertResult clears it before boxing.
  if (kind == kObject && holder.fType != ooJValue::kReference) {
    ooJNI_Try([&] { convertResult(&result, &holder, kind); });
  } else {
    convertResult(&result, &holder, kind);
  }
  ooJNI_Leave();
  return result;
}

// The V form's work for Call and CallStatic: the arguments converted, then invokeA.
jvalue invokeV(ooObject* receiver, jmethodID id, va_list arguments, bool isVirtual, ResultKind kind) {
  jvalue result;
  result.j = 0;
  ooJNI_Enter();
  jvalue buffer[kJNIArgumentBufferSize / sizeof(jvalue)];
  // With a null id there is no descriptor to read the arguments by. The unfilled buffer is passed
  // on, and QuirnJNICallMethod pends its error for a null method before looking at any argument.
  jvalue* args = id != 0 ? ooJNI_JValuesFromVaList(arguments, (ooMethod*)id, buffer, sizeof(buffer)) : buffer;
  // Zero can only mean that the heap block for a long argument list was not available.
  if (args == 0) {
    ooJNI_PendNew([] { return ooException::OutOfMemory(); });
  } else {
    result = invokeA(receiver, id, args, isVirtual, kind);
    // The block belongs to this function when the arguments did not fit the stack buffer; the
    // comparison tells the two cases apart.
    if (args != buffer) ooMemory_Free(args);
  }
  ooJNI_Leave();
  return result;
}

void traceCall(const char* name, JNIEnv* env, const void* a, const void* b, const void* c) {
  // Printing the name passed in lets the shared helpers trace under the name of the public
  // function they serve.
  OO_JNI_ENTRY(env, "%s(0x%08X, 0x%08X, 0x%08X, 0x%08X)", name, OO_JNI_P(env), OO_JNI_P(a), OO_JNI_P(b), OO_JNI_P(c));
}

void traceCall(const char* name, JNIEnv* env, const void* a, const void* b, const void* c, const void* d) {
  OO_JNI_ENTRY(env, "%s(0x%08X, 0x%08X, 0x%08X, 0x%08X, 0x%08X)", name, OO_JNI_P(env), OO_JNI_P(a), OO_JNI_P(b),
               OO_JNI_P(c), OO_JNI_P(d));
}

// The three families' V forms (the plain forms call these; each prints its own trace).
jvalue callV(const char* name, JNIEnv* env, jobject object, jmethodID id, va_list arguments, ResultKind kind) {
  traceCall(name, env, object, id, (const void*)arguments);
  return invokeV((ooObject*)object, id, arguments, true, kind);
}

jvalue callStaticV(const char* name, JNIEnv* env, jclass klass, jmethodID id, va_list arguments, ResultKind kind) {
  traceCall(name, env, klass, id, (const void*)arguments);
  // The class takes the receiver's place only to fit the shared signature: QuirnJNICallMethod
  // drops the receiver of a static method and does not dispatch virtually for it.
  return invokeV((ooObject*)klass, id, arguments, true, kind);
}

jvalue callNonvirtualA(const char* name, JNIEnv* env, jobject object, jclass klass, jmethodID id, const jvalue* args,
                       ResultKind kind) {
  traceCall(name, env, object, klass, id, args);
  // klass goes no further than the trace. Passing false for isVirtual makes the call run the very
  // method id names, even where the receiver's class overrides it.
  return invokeA((ooObject*)object, id, args, false, kind);
}

// CallNonvirtual's V form converts the arguments, then calls its own A form.
jvalue callNonvirtualV(const char* name, const char* nameA, JNIEnv* env, jobject object, jclass klass, jmethodID id,
                       va_list arguments, ResultKind kind) {
  traceCall(name, env, object, klass, id, (const void*)arguments);
  jvalue result;
  result.j = 0;
  ooJNI_Enter();
  jvalue buffer[kJNIArgumentBufferSize / sizeof(jvalue)];
  jvalue* args = id != 0 ? ooJNI_JValuesFromVaList(arguments, (ooMethod*)id, buffer, sizeof(buffer)) : buffer;
  if (args == 0) {
    ooJNI_PendNew([] { return ooException::OutOfMemory(); });
  } else {
    // Goes through the A form's helper, so a verbose log shows a second line under nameA for the
    // same call.
    result = callNonvirtualA(nameA, env, object, klass, id, args, kind);
    if (args != buffer) ooMemory_Free(args);
  }
  ooJNI_Leave();
  return result;
}

}  // namespace

// Unpacks variable arguments into one jvalue per parameter, in descriptor order and without the
// receiver. The result is buffer itself when everything fits, otherwise a heap block the caller
// must free, or 0 when that allocation fails. Callers tell the cases apart by comparing the result
// with buffer.
jvalue* ooJNI_JValuesFromVaList(va_list arguments, ooMethod* method, jvalue* buffer, u32 bufferSize) {
  u32 count = method->fNumArgs;  // at least the parameters: room enough
  jvalue* values = buffer;
  // bufferSize is in bytes, not elements: 20 arguments of 8 bytes each need 160.
  if (count * sizeof(jvalue) > bufferSize) {
    values = (jvalue*)ooMemory_MallocNoThrow(count * (u32)sizeof(jvalue));
    if (values == 0) return 0;
  }
  char letter;
  u32 i = 0;
  for (const char* p = nextParameter(parametersOf(method), &letter); letter != 0; p = nextParameter(p, &letter), i++) {
    jvalue* slot = &values[i];
    // Clears all 8 bytes, since a narrow argument writes only part of its slot.
    slot->j = 0;
    // The default argument promotions: narrow integers arrive as int, float as double.
    switch (letter) {
      // Each case must take exactly the promoted type the caller passed; a wrong type here would
      // misread this argument and shift the ones after it.
      case 'B':
      case 'Z': slot->b = (jbyte)va_arg(arguments, int); break;
      case 'C':
      // A char may share the short member because both are 16 bits wide: 0xFFFF is stored as -1
      // and reads back through c as 0xFFFF.
      case 'S': slot->s = (jshort)va_arg(arguments, int); break;
      case 'I': slot->i = va_arg(arguments, jint); break;
      case 'F': slot->f = (jfloat)va_arg(arguments, double); break;
      case 'J': slot->j = va_arg(arguments, jlong); break;
      case 'D': slot->d = va_arg(arguments, double); break;
      default: slot->l = (jobject)ooJNI_Unwrap(va_arg(arguments, jobject)); break;
    }
  }
  return values;
}

void QuirnJNICallMethod(ooJValue* holder, ooObject* receiver, ooMethod* method, const jvalue* args, bool isVirtual) {
  if (ooJNI_Verbose()) {
    ooJNI_Printf("[JNI:%s] QuirnJNICallMethod(0x%08X, 0x%08X, 0x%08X)\n", ooThread_GetCurrentName(),
                 OO_JNI_P(receiver), OO_JNI_P(method), OO_JNI_P(args));
  }
  // Starts out as "no value", so a caller that converts the holder after an early return gets zero
  // or null.
  holder->fType = ooJValue::kNone;
  holder->fValue.fLong = 0;
  if (method == 0) {
    ooJNI_PendNew([] { return ooClass_NewInstance(ooWellKnown_Class(kWK_NoSuchMethodError), 1); });
    return;
  }
  // Drops an exception left by earlier work, so whatever is pending afterwards comes from this
  // call.
  ooJNI_SetPending(0);
  bool isStatic = (method->fFlags & ooMethod::STATIC) != 0;
  // The declaring class serves a static method; for an instance method it is replaced below by the
  // receiver's own class, which is where overriding methods are looked up.
  ooClass* klass = method->fClass;
  if (isStatic) {
    receiver = 0;
  } else {
    // A constructor's receiver is the object just made: a new reference object would
    // unwrap to its (still empty) referent.
    if ((method->fFlags & ooMethod::CONSTRUCTOR) == 0) receiver = ooJNI_Unwrap(receiver);
    // Catches a null receiver as well as a reference that unwraps to nothing.
    if (receiver == 0) {
      ooJNI_PendNullPointer();
      return;
    }
    klass = ooObject_Class(receiver);
  }
  if (ooJNI_Verbose()) {
    ooJNI_Printf("[JNI] CallMethod(\"%s\", \"%s\", \"%s\")\n", textOf(method->fClass->fName), textOf(method->fName),
                 textOf(method->fSignature));
  }
  // A constructor answers its receiver, which the call may have moved: it is kept in a frame.
  bool constructor = (method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) == ooMethod::CONSTRUCTOR;
  ooObject* roots[1];
  ooGCFrame frame;
  // Pushed for constructors only; for other methods roots[0] is just a local that carries the
  // receiver into the call. The pop at the end has to test the same flag.
  if (constructor) ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = receiver;
  bool ran = ooJNI_Try([&] {
    ooMethod* target = method;
    // Interface methods are searched for in the receiver's class, while class methods are found by
    // their index in its method table. A static interface method has no receiver to search by and
    // is called as it is.
    if (method->fClass->IsInterface()) {
      if (!isStatic) target = ooClass::FindInterfaceMethodImpl(klass, method);
    } else if (!isStatic && isVirtual && method->fOffset != 0) {
      // An fOffset of 0 marks a method without a table slot, so it is called directly. For any
      // other offset the slot holds the receiver class's own version: if B overrides A's method at
      // offset 5, a B receiver runs entry 5 of B's table.
      target = (ooMethod*)(uintptr_t)klass->fMVTable[method->fOffset];
    }
    // No implementation: the abstract method's own call throws AbstractMethodError.
    if (target == 0) target = method;
    ooReflect_CallJValues(holder, target, roots[0], klass, args, unwrapReference);
    // Recorded in the local frame inside the try, before the reference is handed out, so the
    // object stays reachable for the native code that receives it.
    if (holder->fType == ooJValue::kReference) ooJNIFrame_AddReference(holder->fValue.fObject);
  });
  // The throw may have come after the holder was partly filled, so it is reset to "no value".
  if (!ran) {
    holder->fType = ooJValue::kNone;
    holder->fValue.fLong = 0;
  }
  // Runs whether or not the constructor threw. roots[0] is read again here because a collection
  // during the call may have updated it, while the receiver variable would still hold the old
  // address.
  if (constructor) {
    holder->fType = ooJValue::kReference;
    holder->fValue.fObject = roots[0];
    ooGCFrame_PopResult(&frame, roots[0]);
  }
}

extern "C" {

// The 90 call functions: one body per family and form, expanded per result type.
#define OO_JNI_CALL_TYPE(Type, CType, Name, Kind)                                                                  \
  CType ooJNI_Call##Name##MethodA(JNIEnv* env, jobject object, jmethodID id, const jvalue* args) {                \
    traceCall("ooJNI_Call" #Name "MethodA", env, object, id, args);                                               \
    return take<CType>(invokeA((ooObject*)object, id, args, true, Kind));                                          \
  }                                                                                                                \
  CType ooJNI_Call##Name##MethodV(JNIEnv* env, jobject object, jmethodID id, va_list arguments) {                 \
    return take<CType>(callV("ooJNI_Call" #Name "MethodV", env, object, id, arguments, Kind));                     \
  }                                                                                                                \
  CType ooJNI_Call##Name##Method(JNIEnv* env, jobject object, jmethodID id, ...) {                                \
    OO_JNI_ENTRY(env, "ooJNI_Call" #Name "Method(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(object),       \
                 OO_JNI_P(id));                                                                                    \
    va_list arguments;                                                                                             \
    va_start(arguments, id);                                                                                       \
    jvalue result = callV("ooJNI_Call" #Name "MethodV", env, object, id, arguments, Kind);                         \
    va_end(arguments);                                                                                             \
    return take<CType>(result);                                                                                    \
  }                                                                                                                \
  CType ooJNI_CallNonvirtual##Name##MethodA(JNIEnv* env, jobject object, jclass klass, jmethodID id,              \
                                            const jvalue* args) {                                                  \
    return take<CType>(callNonvirtualA("ooJNI_CallNonvirtual" #Name "MethodA", env, object, klass, id, args, Kind)); \
  }                                                                                                                \
  CType ooJNI_CallNonvirtual##Name##MethodV(JNIEnv* env, jobject object, jclass klass, jmethodID id,              \
                                            va_list arguments) {                                                   \
    return take<CType>(callNonvirtualV("ooJNI_CallNonvirtual" #Name "MethodV", "ooJNI_CallNonvirtual" #Name "MethodA", \
                                       env, object, klass, id, arguments, Kind));                                  \
  }                                                                                                                \
  CType ooJNI_CallNonvirtual##Name##Method(JNIEnv* env, jobject object, jclass klass, jmethodID id, ...) {        \
    OO_JNI_ENTRY(env, "ooJNI_CallNonvirtual" #Name "Method(0x%08X, 0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env),       \
                 OO_JNI_P(object), OO_JNI_P(klass), OO_JNI_P(id));                                                 \
    va_list arguments;                                                                                             \
    va_start(arguments, id);                                                                                       \
    jvalue result = callNonvirtualV("ooJNI_CallNonvirtual" #Name "MethodV", "ooJNI_CallNonvirtual" #Name "MethodA", \
                                    env, object, klass, id, arguments, Kind);                                      \
    va_end(arguments);                                                                                             \
    return take<CType>(result);                                                                                    \
  }                                                                                                                \
  CType ooJNI_CallStatic##Name##MethodA(JNIEnv* env, jclass klass, jmethodID id, const jvalue* args) {            \
    traceCall("ooJNI_CallStatic" #Name "MethodA", env, klass, id, args);                                          \
    return take<CType>(invokeA((ooObject*)klass, id, args, true, Kind));                                           \
  }                                                                                                                \
  CType ooJNI_CallStatic##Name##MethodV(JNIEnv* env, jclass klass, jmethodID id, va_list arguments) {             \
    return take<CType>(callStaticV("ooJNI_CallStatic" #Name "MethodV", env, klass, id, arguments, Kind));          \
  }                                                                                                                \
  CType ooJNI_CallStatic##Name##Method(JNIEnv* env, jclass klass, jmethodID id, ...) {                            \
    OO_JNI_ENTRY(env, "ooJNI_CallStatic" #Name "Method(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass),  \
                 OO_JNI_P(id));                                                                                    \
    va_list arguments;                                                                                             \
    va_start(arguments, id);                                                                                       \
    jvalue result = callStaticV("ooJNI_CallStatic" #Name "MethodV", env, klass, id, arguments, Kind);              \
    va_end(arguments);                                                                                             \
    return take<CType>(result);                                                                                    \
  }

// Each row defines nine functions: the A, V and variadic forms of Call, CallNonvirtual and
// CallStatic. CType and Kind must agree, because convertResult writes the union member chosen by
// Kind and take reads the one chosen by CType. The third column supplies the function name, so the
// Int row defines ooJNI_CallIntegerMethod.
OO_JNI_CALL_TYPE(Object, jobject, Object, kObject)
OO_JNI_CALL_TYPE(Boolean, jboolean, Boolean, kBoolean)
OO_JNI_CALL_TYPE(Byte, jbyte, Byte, kByte)
OO_JNI_CALL_TYPE(Char, jchar, Char, kChar)
OO_JNI_CALL_TYPE(Short, jshort, Short, kShort)
OO_JNI_CALL_TYPE(Int, jint, Integer, kInt)
OO_JNI_CALL_TYPE(Long, jlong, Long, kLong)
OO_JNI_CALL_TYPE(Float, jfloat, Float, kFloat)
OO_JNI_CALL_TYPE(Double, jdouble, Double, kDouble)
OO_JNI_CALL_TYPE(Void, void, Void, kVoid)
#undef OO_JNI_CALL_TYPE

// ---------------------------------------------------------------------------------
// Construction

jobject ooJNI_AllocObject(JNIEnv* env, jclass klass) {
  OO_JNI_ENTRY(env, "ooJNI_AllocObject(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass));
  ooJNI_Enter();
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  if (target == 0) {
    ooJNI_PendNullPointer();
    ooJNI_Leave();
    return 0;
  }
  // Stays null when the allocation throws; ooJNI_Try then returns normally and the function still
  // reaches its ooJNI_Leave. No constructor is run here.
  ooObject* object = 0;
  ooJNI_Try([&] { object = ooJNI_NewInstance(target); });
  OO_JNI_EXIT("AllocObject(\"%s\") : 0x%08X\n", textOf(target->fName), OO_JNI_P(object));
  // Left only after the exit trace, which still reads the class name and the new object's address.
  ooJNI_Leave();
  return (jobject)object;
}

namespace {

// NewObjectV and NewObjectA: allocate, then run the constructor through the common invoke.
// args 0: convert arguments by the constructor's descriptor.
jobject newObject(ooClass* klass, jmethodID id, const jvalue* args, va_list* arguments) {
  // The new object is kept in a frame because unpacking the arguments and running the constructor
  // can both outlive its current address.
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  jvalue buffer[kJNIArgumentBufferSize / sizeof(jvalue)];
  // Declared outside the try block, so the argument block is freed below even when the constructor
  // throws.
  jvalue* allocated = 0;
  ooJNI_Try([&] {
    roots[0] = ooJNI_NewInstance(klass);
    if (roots[0] == 0) return;
    const jvalue* values = args;
    if (values == 0) {
      values = ooJNI_JValuesFromVaList(*arguments, (ooMethod*)id, buffer, sizeof(buffer));
      // Thrown rather than pended directly: this also leaves the block before the constructor can
      // run, and the surrounding ooJNI_Try catches it.
      if (values == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
      if (values != buffer) allocated = (jvalue*)values;
    }
    ooJValue holder;
    // Called non-virtually, so exactly the constructor named by id runs. The holder is ignored
    // because roots[0] already tracks the object.
    QuirnJNICallMethod(&holder, roots[0], (ooMethod*)id, values, false);
  });
  if (allocated != 0) ooMemory_Free(allocated);
  // Null args identify the V form, the only one whose result is traced here.
  if (args == 0) {
    OO_JNI_EXIT("NewObjectV(\"%s\", \"%s\") : 0x%08X\n", textOf(klass->fName), textOf(((ooMethod*)id)->fSignature),
                OO_JNI_P(roots[0]));
  }
  // Popping through the result form hands the object on as the frame that protected it goes away.
  return (jobject)ooGCFrame_PopResult(&frame, roots[0]);
}

}  // namespace

jobject ooJNI_NewObjectV(JNIEnv* env, jclass klass, jmethodID id, va_list arguments) {
  OO_JNI_ENTRY(env, "ooJNI_NewObjectV(0x%08X, 0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass), OO_JNI_P(id),
               OO_JNI_P(arguments));
  ooJNI_Enter();
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  jobject result = 0;
  // id is checked before newObject, which reads the constructor's descriptor through it when it
  // unpacks the arguments.
  if (target == 0 || id == 0) {
    ooJNI_PendNullPointer();
  } else {
    result = newObject(target, id, 0, &arguments);
  }
  ooJNI_Leave();
  return result;
}

jobject ooJNI_NewObjectA(JNIEnv* env, jclass klass, jmethodID id, const jvalue* args) {
  OO_JNI_ENTRY(env, "ooJNI_NewObjectA(0x%08X, 0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass), OO_JNI_P(id),
               OO_JNI_P(args));
  ooJNI_Enter();
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  jobject result = 0;
  if (target == 0 || id == 0) {
    ooJNI_PendNullPointer();
  } else {
    // newObject takes null args to mean "unpack the va_list", and this form has none to give. A
    // caller passing null for a constructor without parameters therefore gets this placeholder
    // array instead.
    static const jvalue kNoArguments[1] = {};
    result = newObject(target, id, args != 0 ? args : kNoArguments, 0);
  }
  ooJNI_Leave();
  return result;
}

jobject ooJNI_NewObject(JNIEnv* env, jclass klass, jmethodID id, ...) {
  OO_JNI_ENTRY(env, "ooJNI_NewObject(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass), OO_JNI_P(id));
  ooJNI_Enter();
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  // A null class or id ends the call here, before the variable arguments are opened.
  if (target == 0 || id == 0) {
    ooJNI_PendNullPointer();
    ooJNI_Leave();
    return 0;
  }
  // Every path needs its own ooJNI_Leave; ooJNI_NewObjectV enters again for itself.
  ooJNI_Leave();
  va_list arguments;
  va_start(arguments, id);
  // Passes the class already unwrapped. The V form does the allocation and the constructor call,
  // and adds its own trace lines to this function's.
  jobject result = ooJNI_NewObjectV(env, (jclass)target, id, arguments);
  va_end(arguments);
  return result;
}

}  // extern "C"
