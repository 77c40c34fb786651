// Calls into Java from VM code. Every form ends in ooJava_CallMethodV, which copies the C
// arguments into Java argument slots by the method's descriptor and runs the method through
// the native-call transition. What the method throws propagates to the caller's try frame.
// C arguments arrive with the C promotions: every integral type up to 32 bits as an int, a
// float as a double, long as a 64-bit integer, references as pointers.
#include "engine/ooJavaCall.h"

#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooClassState.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooNativeCall.h"
#include "engine/ooTransitionVector.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooThread.h"
#include "threads/ooJThreadStack.h"
#include "threads/ooThreadPending.h"

namespace {

void throwObject(ooObject* throwable) __attribute__((noreturn));
void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

void clear(ooJValue* out) {
  out->fType = ooJValue::kNone;
  out->fValue.fLong = 0;
}

// Past one field descriptor starting at p (a class name to its ';', an array to its element).
const char* skipType(const char* p) {
  while (*p == '[') p++;
  if (*p == 'L') {
    while (*p != 0 && *p != ';') p++;
  }
  return *p != 0 ? p + 1 : p;
}

// Fills slots from the C argument list by the descriptor's parameters; never writes past count.
void copyArguments(const char* descriptor, u32* slots, u32 at, u32 count, va_list arguments) {
  const char* p = descriptor[0] == '(' ? descriptor + 1 : descriptor;
  while (*p != 0 && *p != ')') {
    char letter = *p;
    u32 words = letter == 'J' || letter == 'D' ? 2 : 1;
    if (at + words > count) return;
    switch (letter) {
      case 'B': slots[at] = (u32)(i32)(i8)va_arg(arguments, int); break;
      case 'C': slots[at] = (u32)(u16)va_arg(arguments, int); break;
      case 'S': slots[at] = (u32)(i32)(i16)va_arg(arguments, int); break;
      case 'I': slots[at] = (u32)va_arg(arguments, int); break;
      case 'Z': slots[at] = va_arg(arguments, int) != 0 ? 1 : 0; break;
      case 'F': {
        float value = (float)va_arg(arguments, double);
        memcpy(&slots[at], &value, sizeof(value));
        break;
      }
      case 'J': {
        i64 value = va_arg(arguments, i64);
        memcpy(&slots[at], &value, sizeof(value));  // low word first
        break;
      }
      case 'D': {
        double value = va_arg(arguments, double);
        memcpy(&slots[at], &value, sizeof(value));
        break;
      }
      case 'L':
      case '[':
        slots[at] = (u32)(uintptr_t)va_arg(arguments, ooObject*);
        break;
      default:
        return;  // not a descriptor the class reader accepts
    }
    at += words;
    p = skipType(p);
  }
}

// The frame's result words as the typed value the descriptor's return letter names.
void convertResult(ooJValue* out, char letter, u64 result) {
  u32 low = (u32)result;
  switch (letter) {
    case 'B': out->fType = ooJValue::kByte; out->fValue.fLong = (i8)low; break;
    case 'C': out->fType = ooJValue::kChar; out->fValue.fLong = (u16)low; break;
    case 'S': out->fType = ooJValue::kShort; out->fValue.fLong = (i16)low; break;
    case 'I': out->fType = ooJValue::kInt; out->fValue.fLong = (i32)low; break;
    case 'Z': out->fType = ooJValue::kBoolean; out->fValue.fLong = low != 0 ? 1 : 0; break;
    case 'J': out->fType = ooJValue::kLong; out->fValue.fLong = (i64)result; break;
    case 'F': {
      float value;
      memcpy(&value, &low, sizeof(value));
      out->fType = ooJValue::kFloat;
      out->fValue.fDouble = value;
      break;
    }
    case 'D': {
      double value;
      memcpy(&value, &result, sizeof(value));
      out->fType = ooJValue::kDouble;
      out->fValue.fDouble = value;
      break;
    }
    case 'L':
    case '[':
      out->fType = ooJValue::kReference;
      out->fValue.fLong = 0;
      out->fValue.fObject = (ooObject*)(uintptr_t)low;
      break;
    default:
      break;
  }
}

ooNameSpace* nameSpaceOf(ooClass* klass) {
  return klass->fNameSpace != 0 ? klass->fNameSpace : ooNameSpace::sInstance;
}

// The method named by texts that must already exist as constant Strings. A text never interned
// names no member: NoSuchMethodError, never a search by name alone.
ooMethod* findByName(ooClass* klass, const char* name, const char* signature, int wantStatic) {
  ooNameSpace* nameSpace = nameSpaceOf(klass);
  ooString* nameString = ooNameSpace::FindConstString(nameSpace, name, -1);
  ooString* signatureString = ooNameSpace::FindConstString(nameSpace, signature, -1);
  if (nameString == 0 || signatureString == 0) {
    throwObject(ooException::NoSuchMethod(ooString_EnsureUTF8(klass->fName), name, signature));
  }
  return ooClass::FindMethod(klass, nameString, signatureString, wantStatic, 1);
}

void requireReceiver(ooObject* receiver) {
  if (receiver == 0) throwObject(ooException::NullPointer());
}

}  // namespace

void ooJava_CallMethodV(ooJValue* out, ooMethod* method, ooObject* receiver, va_list arguments) {
  clear(out);
  if (method == 0) throwObject(ooException::NullPointer());
  ooClass* klass = method->fClass;
  if (!ooClassState_HasFlags(klass, ooClass::CLASSINITIALIZED)) {
    // Initialisation runs Java code, which may move the receiver.
    ooObject* roots[1];
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    roots[0] = receiver;
    ooClass::Prepare(klass, 1, 1);
    receiver = roots[0];
    ooLinkFrame_Pop(&frame);
  }
  bool isStatic = (method->fFlags & ooMethod::STATIC) != 0;
  if (!isStatic) {
    requireReceiver(receiver);
    ooClass* receiverClass = ooObject_Class(receiver);
    if (receiverClass != klass && !ooClass::IsAssignableFrom(klass, receiverClass)) {
      throwObject(ooException::IllegalArgument());
    }
  }

  // From the machine stack: room for the slots, a multiple of 16 bytes, and 16 to spare.
  u32 count = method->fNumArgs;
  u32 bytes = ((count * 4 + 15) & ~15u) + 16;
  u32* slots = (u32*)__builtin_alloca(bytes);
  memset(slots, 0, bytes);
  u32 at = 0;
  if (!isStatic && count > 0) slots[at++] = (u32)(uintptr_t)receiver;
  const char* descriptor = ooString_EnsureUTF8(method->fSignature);
  copyArguments(descriptor, slots, at, count, arguments);

  ooILinkFrame frame;
  ooPLATFORM_MarshallFromNative(kDirectCall, method, isStatic ? 0 : receiver, slots, 0, 0, 0, &frame);
  convertResult(out, *ooMethod::GetReturnDescriptor(method), frame.fResult);
}

void ooJava_CallReferenceV(ooJValue* out, ooTransitionVector* vector, ooObject* receiver, va_list arguments) {
  clear(out);
  ooMethod* method = vector->fMethod;
  if (!ooClassState_HasFlags(method->fClass, ooClass::CLASSINITIALIZED)) {
    ooObject* roots[1];
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    roots[0] = receiver;
    ooClass::Prepare(method->fClass, 1, 1);
    receiver = roots[0];
    ooLinkFrame_Pop(&frame);
  }
  bool isStatic = (method->fFlags & ooMethod::STATIC) != 0;
  // A virtual reference finds the receiver's override (or fails) itself; the others run the
  // method as it is, which an object of another class must not reach.
  if (!isStatic && receiver != 0 && ooTransitionVector_Kind(vector) != ooTransitionVector::kVirtualMethod) {
    ooClass* receiverClass = ooObject_Class(receiver);
    if (receiverClass != method->fClass && !ooClass::IsAssignableFrom(method->fClass, receiverClass)) {
      throwObject(ooException::IllegalArgument());
    }
  }
  u32 count = method->fNumArgs;
  u32 bytes = ((count * 4 + 15) & ~15u) + 16;
  u32* slots = (u32*)__builtin_alloca(bytes);
  memset(slots, 0, bytes);
  u32 at = 0;
  if (!isStatic && count > 0) slots[at++] = (u32)(uintptr_t)receiver;
  copyArguments(ooString_EnsureUTF8(method->fSignature), slots, at, count, arguments);

  ooILinkFrame frame;
  ooPLATFORM_MarshallFromNative(vector, 0, receiver, slots, 0, 0, 0, &frame);
  convertResult(out, *ooMethod::GetReturnDescriptor(method), frame.fResult);
}

void ooJava_CallMethod(ooJValue* out, ooMethod* method, ooObject* receiver, ...) {
  va_list arguments;
  va_start(arguments, receiver);
  ooJava_CallMethodV(out, method, receiver, arguments);
  va_end(arguments);
}

void ooJava_CallStaticMethod(ooJValue* out, ooClass* klass, ooString* name, ooString* signature, ...) {
  clear(out);
  ooMethod* method = ooClass::FindMethod(klass, name, signature, 1, 1);
  va_list arguments;
  va_start(arguments, signature);
  ooJava_CallMethodV(out, method, 0, arguments);
  va_end(arguments);
}

void ooJava_CallStaticMethodByNameV(ooJValue* out, ooClass* klass, const char* name, const char* signature,
                                    va_list arguments) {
  clear(out);
  ooMethod* method = findByName(klass, name, signature, 1);
  ooJava_CallMethodV(out, method, 0, arguments);
}

void ooJava_CallStaticMethodByClassNameV(ooJValue* out, ooNameSpace* nameSpace, const char* className,
                                         const char* name, const char* signature, va_list arguments) {
  clear(out);
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooJThread_GetCallingClassLoader(ooThread_GetCurrent(), 2);
  roots[1] = ooNameSpace::LoadClass(nameSpace, className, roots[0], 1, 1, 1, 0, 0);
  ooJava_CallStaticMethodByNameV(out, (ooClass*)roots[1], name, signature, arguments);
  ooLinkFrame_Pop(&frame);
}

void ooJava_CallStaticMethodByName(ooJValue* out, ooNameSpace* nameSpace, const char* className, const char* name,
                                   const char* signature, ...) {
  va_list arguments;
  va_start(arguments, signature);
  ooJava_CallStaticMethodByClassNameV(out, nameSpace, className, name, signature, arguments);
  va_end(arguments);
}

void ooJava_CallNonvirtualMethod(ooJValue* out, ooClass* klass, ooString* name, ooString* signature,
                                 ooObject* receiver, ...) {
  clear(out);
  requireReceiver(receiver);
  ooMethod* method = ooClass::FindMethod(klass, name, signature, 0, 1);
  va_list arguments;
  va_start(arguments, receiver);
  ooJava_CallMethodV(out, method, receiver, arguments);
  va_end(arguments);
}

void ooJava_CallNonvirtualMethodByName(ooJValue* out, ooClass* klass, const char* name, const char* signature,
                                       ooObject* receiver, ...) {
  clear(out);
  requireReceiver(receiver);
  ooMethod* method = findByName(klass, name, signature, 0);
  va_list arguments;
  va_start(arguments, receiver);
  ooJava_CallMethodV(out, method, receiver, arguments);
  va_end(arguments);
}

void ooJava_CallVirtualMethodByName(ooJValue* out, ooClass* klass, const char* name, const char* signature,
                                    ooObject* receiver, ...) {
  clear(out);
  requireReceiver(receiver);
  ooMethod* method = findByName(klass, name, signature, 0);
  if (method->fOffset != 0) {
    // The receiver's override. A receiver whose table has no such slot (it is no instance of
    // klass) must not run whatever that slot of its table holds.
    ooClass* receiverClass = ooObject_Class(receiver);
    u32 slot = method->fOffset;
    ooMethod* target = receiverClass->fMVTable != 0 && slot < receiverClass->fVTableSize
                           ? (ooMethod*)(uintptr_t)receiverClass->fMVTable[slot]
                           : 0;
    if (target == 0 || target->fName != method->fName || target->fSignature != method->fSignature) {
      throwObject(ooException::IncompatibleClassChange(method->fName));
    }
    method = target;
  }
  va_list arguments;
  va_start(arguments, receiver);
  ooJava_CallMethodV(out, method, receiver, arguments);
  va_end(arguments);
}
