// Reflection cores (see the header), the method type operations and the reflection cache.
// Class records never move; every other object held across an allocation, a class load or a
// call into Java lives in a GC frame. Descriptors are read from interned symbols, which stay
// in place (the collector pins them).
#include "engine/ooReflect.h"

#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooClassState.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooNativeCall.h"
#include "engine/ooRegisters.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooJThreadStack.h"

namespace {

// Hands a Java throwable to the catch handlers under the tag kCatchTypeObject. ReflectInvoke
// compares that tag to tell Java exceptions from other throws, so a Java exception raised here
// must keep it. The call does not return, so code after a failed check can rely on the check.
__attribute__((noreturn)) void throwJava(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }
__attribute__((noreturn)) void throwNull() { throwJava(ooException::NullPointer()); }
__attribute__((noreturn)) void throwArgument() { throwJava(ooException::IllegalArgument()); }

// The entries every core uses, resolved together once.
const ooWellKnownIndex kEntries[] = {
    kWK_Field, kWK_Field_declaringClass, kWK_Field_modifiers, kWK_Field_type, kWK_Field_name, kWK_Field_nativeref,
    kWK_Field_nativeoffset, kWK_Field_accessible, kWK_Constructor, kWK_Constructor_declaringClass,
    kWK_Constructor_modifiers, kWK_Constructor_parameterTypes, kWK_Constructor_exceptionTypes,
    kWK_Constructor_nativeref, kWK_Constructor_nativeoffset, kWK_Constructor_accessible, kWK_Method,
    kWK_Method_declaringClass, kWK_Method_modifiers, kWK_Method_returnType, kWK_Method_name,
    kWK_Method_parameterTypes, kWK_Method_exceptionTypes, kWK_Method_nativeref, kWK_Method_nativeoffset,
    kWK_Method_accessible, kWK_Array_Class,
};
// Set last in resolveEntries, after the entries and the wrappers are ready. A thread that sees it
// true can skip the work; two threads that both see it false each run the whole resolution.
volatile bool sEntriesResolved;

// first and second are the addresses of up to two object references of the caller, passed on to
// each resolution step. FieldGet and FieldSet use them for parameters they keep in no frame of
// their own; callers that have rooted their objects pass 0.
void resolveEntries(ooObject** first, ooObject** second) {
  if (sEntriesResolved) return;
  for (ooWellKnownIndex index : kEntries) ooWellKnown_Resolve(index, first, second);
  ooJValue_PrepareWrappers(first, second);
  sEntriesResolved = true;
}

// A class without a name space of its own uses the global instance, so loads and the cache lock
// have a name space to work on in both cases.
ooNameSpace* nameSpaceOf(ooClass* klass) {
  return klass->fNameSpace != 0 ? klass->fNameSpace : ooNameSpace::sInstance;
}

// Past one field type of a descriptor.
const char* skipType(const char* p) {
  while (*p == '[') p++;
  // Only a class type runs to a ';'. For "[[Ljava/lang/String;I" the brackets go first, then the
  // name up to ';', and the result points at 'I'. For "[I" the single letter after the bracket
  // ends the type.
  if (*p == 'L') {
    while (*p != 0 && *p != ';') p++;
  }
  // At the terminating zero the pointer stays where it is, so a descriptor cut short ends the
  // callers' loops instead of taking them past the text.
  return *p != 0 ? p + 1 : p;
}

// Gives a class the letter that starts its descriptor, which lets the cores switch on one
// character. Interfaces count as 'L', and arrays give '[' whatever their elements are.
char typeLetter(ooClass* klass) {
  if (klass->IsPrimitive()) return static_cast<ooPrimitiveClass*>(klass)->fTypeLetter[0];
  return klass->IsArray() ? '[' : 'L';
}

// The type written from start to end, loaded through klass's loader; a type that cannot be had
// throws NullPointerException (a load's own exception passes).
ooClass* loadType(ooClass* klass, const char* start, const char* end) {
  // end is exclusive. The type is copied out because the look-up takes a zero-terminated text,
  // while a parameter type sits in the middle of the method's descriptor.
  u32 length = (u32)(end - start);
  char local[256];
  void* blocks[1];
  ooILinkFrame owner;
  char* text = local;
  // The buffer must also hold the closing zero: 255 characters still fit in the 256 bytes, 256 go
  // to the heap.
  bool onHeap = length >= sizeof(local);
  if (onHeap) {
    ooPtrFrame_Push(&owner, blocks, sizeof(blocks));  // a throw of the load frees the text
    text = (char*)ooMemory_Malloc(length + 1);
    if (text == 0) throwJava(ooException::OutOfMemory());
    blocks[0] = text;
  }
  memcpy(text, start, length);
  text[length] = 0;
  ooClass* type = ooNameSpace::ClassFromDescriptor(nameSpaceOf(klass), text, klass->fClassLoader, 0);
  if (onHeap) {
    // The block is taken out of the frame before the frame is popped, so the explicit free below
    // is the only one on the normal path.
    blocks[0] = 0;
    ooPtrFrame_Pop(&owner);
    ooMemory_Free(text);
  }
  // A look-up that answers null without throwing ends here, so callers can use the result
  // unchecked.
  if (type == 0) throwNull();
  return type;
}

const char* descriptorOf(ooMethod* method) { return ooString_EnsureUTF8(method->fSignature); }

// Walks the class's list, which holds one entry per method with recorded exceptions, and matches
// by method address. Null means that nothing is recorded for the method; GetExceptionCount turns
// that into 0.
ooThrowsList* throwsOf(ooMethod* method) {
  for (ooThrowsList* list = (ooThrowsList*)method->fClass->fThrows; list != 0; list = list->fNext) {
    if (list->fMethod == method) return list;
  }
  return 0;
}

// The caller's view: may the class of the innermost Java frame use a member of klass with the
// given access code?
bool callerMayAccess(ooClass* klass, u16 access) {
  // With no calling class to judge by, access is granted. A class may also use its own members,
  // private ones included, which is why this test stands before the switch.
  ooClass* caller = ooJThread_GetCallingClass(0, 1);
  if (caller == 0 || caller == klass) return true;
  bool samePackage = ooClass::IsSamePackage(klass, caller) != 0;
  // The class itself must be visible before its member counts: a public method of a class that is
  // not public is still refused to a caller from another package.
  if ((klass->fFlags & ooClass::ACCESS_MASK) != ooClass::PUBLIC && !samePackage) return false;
  switch (access & ooClass::ACCESS_MASK) {
    case ooClass::PUBLIC: return true;
    case ooClass::PRIVATE: return false;
    // Protected members are open to the package and to subclasses of klass. A caller that is a
    // superclass of klass in another package does not qualify.
    case ooClass::PROTECTED: return samePackage || ooClass::IsSubclassOf(caller, klass) != 0;
    // What remains is an access code with none of the three modifiers, that is, package access.
    default: return samePackage;
  }
}

// The cores use this with the member's own access code as a shortcut: a public member of a public
// class needs no search for the calling class.
bool isPublic(ooClass* klass) { return (klass->fFlags & ooClass::ACCESS_MASK) == ooClass::PUBLIC; }

// The flag test saves the call for a class that is already initialised. Otherwise Prepare can run
// Java code, so a caller must have its objects rooted and must re-read them afterwards.
void ensureInitialized(ooClass* klass) {
  if (!ooClassState_HasFlags(klass, ooClass::CLASSINITIALIZED)) ooClass::Prepare(klass, 1, 1);
}

// The storage of the field for the receiver (static: its address in the class's data).
u8* fieldAddress(ooField* field, ooObject* receiver) {
  // The receiver is not touched for a static field, so it may be null there. For an instance field
  // the address points into the object and goes stale when the object moves; callers compute it
  // after their last allocation or load.
  if ((field->fFlags & ooField::STATIC) != 0) return field->fAddress;
  return (u8*)receiver + field->fOffset;
}

// Steps shared by the field cores: receiver and access checks, static initialisation. The
// receiver is re-read from *receiver afterwards. Answers the field's descriptor letter.
char prepareFieldAccess(ooField* field, ooObject** receiver, ooClass* declaringClass, int checkAccess,
                        bool writing) {
  if (field == 0 || declaringClass == 0) throwNull();
  bool isStatic = (field->fFlags & ooField::STATIC) != 0;
  ooClass* klass = declaringClass;
  if (!isStatic) {
    if (*receiver == 0) throwNull();
    // The offset of the field means something only in instances of the declaring class, so this
    // test must come before fieldAddress is applied to the receiver.
    if (!ooObject::InstanceOf(*receiver, declaringClass)) throwArgument();
    // For an instance field the access check looks at the receiver's actual class, for a static
    // one at the declaring class.
    klass = ooObject_Class(*receiver);
  }
  if (checkAccess && !(isPublic(klass) && (field->fFlags & ooField::ACCESS_MASK) == ooField::PUBLIC) &&
      !ooReflect_CheckFieldAccess(klass, field, declaringClass)) {
    throwJava(ooException::IllegalAccess("field"));
  }
  // A final field is written only through an accessible Field; a static final one never.
  if (writing && (field->fFlags & ooField::FINAL) != 0 && (isStatic || checkAccess)) {
    throwJava(ooException::IllegalAccess("field"));
  }
  // The first character is enough to choose the width and kind of the access: "I" gives 'I',
  // "Ljava/lang/String;" gives 'L'.
  char letter = ooString_EnsureUTF8(field->fSignature)[0];
  if (isStatic) {
    ooObject* roots[1];
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    roots[0] = *receiver;
    // Static initialisation can run Java code and move objects. The receiver is kept in a root
    // meanwhile and written back, although a static field ignores it, so that the caller's pointer
    // does not go stale.
    ensureInitialized(declaringClass);
    *receiver = roots[0];
    ooLinkFrame_Pop(&frame);
  }
  return letter;
}

// The method's call, in a try frame of its own: true when a throw arrived (its tag and value
// stored). Only plain words live across the jump back.
__attribute__((noinline)) bool callGuarded(ooMethod* method, ooObject* receiver, u32* slots, ooILinkFrame* frame,
                                           const char** outType, void** outValue) {
  // The handler lives in this function's frame, so the jump back is valid only while the function
  // is still active. That is why the call is made from here and not after a return.
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooPLATFORM_MarshallFromNative(kDirectCall, method, receiver, slots, 0, 0, 0, frame);
    ooCatchHandler_Pop(&handler);
    return false;
  }
  // The handler is popped on the throwing path as well, so that whatever ReflectInvoke throws next
  // goes to the handler further out. Tag and value are copied out because the handler dies with
  // this frame.
  ooCatchHandler_Pop(&handler);
  *outType = handler.fType;
  *outValue = handler.fValue;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Method type operations

u32 ooMethod::GetParameterCount(ooMethod* method) {
  // The + 1 steps over '('. "(I[Ljava/lang/String;J)V" counts 3: an array is one parameter, and so
  // is a long, although it fills two argument words.
  const char* p = descriptorOf(method) + 1;
  u32 count = 0;
  while (*p != 0 && *p != ')') {
    p = skipType(p);
    count++;
  }
  return count;
}

// Counts 32-bit argument words, the receiver included. An instance method "(IJ[D)V" gives 1 + 1 +
// 2 + 1 = 5: the long takes two words, but the double array starts with '[' and takes one, as a
// reference.
u32 ooMethod::GetArgumentSlots(ooMethod* method) {
  const char* p = descriptorOf(method) + 1;
  u32 slots = (method->fFlags & ooMethod::STATIC) != 0 ? 0 : 1;
  while (*p != 0 && *p != ')') {
    slots += *p == 'J' || *p == 'D' ? 2 : 1;
    p = skipType(p);
  }
  return slots;
}

ooArray* ooMethod::GetParameterTypes(ooMethod* method) {
  resolveEntries(0, 0);
  u32 count = GetParameterCount(method);
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // The array is rooted because each load below can run a collection. It is read again from
  // roots[0] at each store, so no raw pointer to it survives a load.
  roots[0] = ooArray_New(ooWellKnown_Class(kWK_Array_Class), (i32)count);
  const char* p = descriptorOf(method) + 1;
  for (u32 i = 0; i < count; i++) {
    const char* end = skipType(p);
    // Loaded through the loader of the method's class, so the names mean what they mean to that
    // class. A type that cannot be loaded ends the whole call with an exception; no partly filled
    // array gets out.
    ooClass* type = loadType(method->fClass, p, end);
    ooMemory_SetReference(roots[0], &((ooArray*)roots[0])->fObject[i], type);
    p = end;
  }
  return (ooArray*)ooGCFrame_PopResult(&frame, roots[0]);
}

ooClass* ooMethod::GetReturnClass(ooMethod* method) {
  const char* p = GetReturnDescriptor(method);
  // The return type is the last part of the descriptor, so its end is the end of the text.
  return loadType(method->fClass, p, p + strlen(p));
}

ooClass* ooMethod::GetReturnWrapperClass(ooMethod* method) {
  switch (*GetReturnDescriptor(method)) {
    case 'B': return ooWellKnown_Class(kWK_Byte);
    case 'C': return ooWellKnown_Class(kWK_Character);
    case 'D': return ooWellKnown_Class(kWK_Double);
    case 'F': return ooWellKnown_Class(kWK_Float);
    case 'I': return ooWellKnown_Class(kWK_Integer);
    case 'J': return ooWellKnown_Class(kWK_Long);
    case 'S': return ooWellKnown_Class(kWK_Short);
    case 'Z': return ooWellKnown_Class(kWK_Boolean);
    // Reference types, and void, have no wrapper here and give the class that the descriptor
    // itself names.
    default: return GetReturnClass(method);
  }
}

u32 ooMethod::GetExceptionCount(ooMethod* method) {
  ooThrowsList* list = throwsOf(method);
  return list != 0 ? list->fCount : 0;
}

// The names stay in the block; each class is found again through the loader (a loaded class
// is a table look-up).
ooClass* ooMethod::GetExceptionClass(ooMethod* method, u32 index) {
  ooThrowsList* list = throwsOf(method);
  // Null stands for an index outside the list. GetExceptionTypes keeps its index below the count,
  // so there a null can only come from the load, and it becomes a NullPointerException.
  if (list == 0 || index >= list->fCount) return 0;
  ooClass* klass = method->fClass;
  return ooNameSpace::LoadClass(nameSpaceOf(klass), ooString_EnsureUTF8(list->fNames[index]), klass->fClassLoader,
                                1, 1, 1, 0, 0);
}

ooArray* ooMethod::GetExceptionTypes(ooMethod* method) {
  resolveEntries(0, 0);
  u32 count = GetExceptionCount(method);
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooArray_New(ooWellKnown_Class(kWK_Array_Class), (i32)count);
  for (u32 i = 0; i < count; i++) {
    ooClass* type = GetExceptionClass(method, i);
    if (type == 0) throwNull();
    ooMemory_SetReference(roots[0], &((ooArray*)roots[0])->fObject[i], type);
  }
  return (ooArray*)ooGCFrame_PopResult(&frame, roots[0]);
}

// ---------------------------------------------------------------------------------
// The reflection cache

u32* ooClass::GetReflectionCache(ooClass* klass) {
  // The acquire load pairs with the release store below: a thread that sees the block also sees
  // its words cleared, without taking the lock.
  u32* cache = __atomic_load_n(&klass->fReflectionCache, __ATOMIC_ACQUIRE);
  if (cache != 0) return cache;
  // Made outside the lock (the allocation may fail and throw), installed under it.
  u32* block = (u32*)::operator new(kCacheWords * sizeof(u32));
  memset(block, 0, kCacheWords * sizeof(u32));
  ooNameSpace* nameSpace = nameSpaceOf(klass);
  ooNameSpace::EnterLock(nameSpace);
  // Another thread may have installed its block since the first test. Only the first one is kept;
  // the loser's block stays in the local and is freed after the lock is left.
  if (klass->fReflectionCache == 0) {
    __atomic_store_n(&klass->fReflectionCache, block, __ATOMIC_RELEASE);
    block = 0;
  }
  ooNameSpace::LeaveLock(nameSpace);
  if (block != 0) ::operator delete(block);
  // The field is set by now, by this thread or by the winner, so the block returned is the shared
  // one.
  return klass->fReflectionCache;
}

// The value is rooted first because creating the cache block may allocate. The words hold object
// references, so they are written with klass as the owner and not by a plain store.
void ooClass::SetCachedWord(ooClass* klass, u32 word, ooObject* value) {
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = value;
  u32* cache = GetReflectionCache(klass);
  ooMemory_SetReference(klass, (ooObject**)&cache[word], roots[0]);
  ooLinkFrame_Pop(&frame);
}

ooString* ooClass::GetNameString(ooClass* klass) {
  u32* cache = GetReflectionCache(klass);
  if (cache[kCacheName] == 0) SetCachedWord(klass, kCacheName, ooString_NewWithSeparators(klass->fName, 1));
  // Read back from the cache instead of keeping the new string, as SetCachedWord may have moved
  // it. When two threads build the name together, the word holds whichever string was stored last.
  return (ooString*)(uintptr_t)klass->fReflectionCache[kCacheName];
}

// ---------------------------------------------------------------------------------
// Reflection objects

ooObject* ooReflect_NewField(ooField* field) {
  resolveEntries(0, 0);
  ooClass* klass = field->fClass;
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  const char* descriptor = ooString_EnsureUTF8(field->fSignature);
  // The type is loaded before the Field is made, so a type that cannot be loaded throws with no
  // half-filled object behind it.
  roots[1] = loadType(klass, descriptor, descriptor + strlen(descriptor));
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_Field), 0);
  ooWellKnown_SetObject(kWK_Field_declaringClass, roots[0], klass);
  ooWellKnown_SetInt(kWK_Field_modifiers, roots[0], field->fModifiers);
  ooWellKnown_SetObject(kWK_Field_type, roots[0], roots[1]);
  ooWellKnown_SetObject(kWK_Field_name, roots[0], field->fName);
  // The record's address is kept in a Java int, which holds it only where addresses fit in 32
  // bits. FieldGet and FieldSet turn it back into the pointer.
  ooWellKnown_SetInt(kWK_Field_nativeref, roots[0], (i32)(uintptr_t)field);
  // The difference counts records, not bytes: the third field of the class gets 2.
  ooWellKnown_SetInt(kWK_Field_nativeoffset, roots[0], (i32)(field - klass->fFields));
  return ooGCFrame_PopResult(&frame, roots[0]);
}

ooObject* ooReflect_NewMethod(ooMethod* method, ooArray* parameterTypes) {
  u16 kind = method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC);
  // A method flagged both constructor and static gets no reflection object. The null is returned
  // before the frame is pushed, so there is nothing to pop.
  if (kind == (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) return 0;
  bool constructor = kind == ooMethod::CONSTRUCTOR;
  ooClass* klass = method->fClass;
  ooObject* roots[4];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[1] = parameterTypes;
  resolveEntries(&roots[1], 0);
  // A caller that already has the parameter types passes them in and saves the loads; null has
  // them built from the descriptor.
  if (roots[1] == 0) roots[1] = ooMethod::GetParameterTypes(method);
  roots[2] = ooMethod::GetExceptionTypes(method);
  if (constructor) {
    roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_Constructor), 0);
    ooWellKnown_SetObject(kWK_Constructor_declaringClass, roots[0], klass);
    ooWellKnown_SetInt(kWK_Constructor_modifiers, roots[0], method->fModifiers);
    ooWellKnown_SetObject(kWK_Constructor_parameterTypes, roots[0], roots[1]);
    ooWellKnown_SetObject(kWK_Constructor_exceptionTypes, roots[0], roots[2]);
    ooWellKnown_SetInt(kWK_Constructor_nativeref, roots[0], (i32)(uintptr_t)method);
    ooWellKnown_SetInt(kWK_Constructor_nativeoffset, roots[0], (i32)(method - klass->fMethods));
  } else {
    // The return type is loaded before the Method object is made, for the same reason as the two
    // arrays above: the steps that can fail come first.
    roots[3] = ooMethod::GetReturnClass(method);
    roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_Method), 0);
    ooWellKnown_SetObject(kWK_Method_declaringClass, roots[0], klass);
    ooWellKnown_SetInt(kWK_Method_modifiers, roots[0], method->fModifiers);
    ooWellKnown_SetObject(kWK_Method_returnType, roots[0], roots[3]);
    ooWellKnown_SetObject(kWK_Method_name, roots[0], method->fName);
    ooWellKnown_SetObject(kWK_Method_parameterTypes, roots[0], roots[1]);
    ooWellKnown_SetObject(kWK_Method_exceptionTypes, roots[0], roots[2]);
    ooWellKnown_SetInt(kWK_Method_nativeref, roots[0], (i32)(uintptr_t)method);
    ooWellKnown_SetInt(kWK_Method_nativeoffset, roots[0], (i32)(method - klass->fMethods));
  }
  return ooGCFrame_PopResult(&frame, roots[0]);
}

// ---------------------------------------------------------------------------------
// Access checks

int ooReflect_CheckMethodAccess(ooClass* klass, ooMethod* method, ooClass*) {
  // Only klass and the access bits decide; the third argument is not used. The answer is an int
  // because the callers treat it as a C truth value.
  return callerMayAccess(klass, method->fFlags) ? 1 : 0;
}

int ooReflect_CheckFieldAccess(ooClass* klass, ooField* field, ooClass*) {
  return callerMayAccess(klass, field->fFlags) ? 1 : 0;
}

// ---------------------------------------------------------------------------------
// Fields

void ooReflect_GetFieldValue(ooJValue* out, ooField* field, ooObject* receiver, ooClass* declaringClass,
                             int checkAccess) {
  char letter = prepareFieldAccess(field, &receiver, declaringClass, checkAccess, false);
  u8* address = fieldAddress(field, receiver);
  // Clears all eight bytes first, since an object reference fills only four of them.
  out->fValue.fLong = 0;
  out->fType = ooJValue_TypeOfLetter(letter);
  switch (letter) {
    // Small integers occupy a full 32-bit word in the object, so the word is read and cut down to
    // the type. A low byte of 0xFF gives -1 as a byte; a low half of 0xFFFF gives 65535 as a char.
    case 'B': out->fValue.fLong = (i8) * (i32*)address; break;
    case 'C': out->fValue.fLong = (u16) * (i32*)address; break;
    case 'S': out->fValue.fLong = (i16) * (i32*)address; break;
    case 'I': out->fValue.fLong = *(i32*)address; break;
    case 'Z': out->fValue.fLong = *(i32*)address != 0 ? 1 : 0; break;
    case 'J': memcpy(&out->fValue.fLong, address, 8); break;
    // A float is carried as a double in the value, which holds each float exactly.
    case 'F': {
      float value;
      memcpy(&value, address, sizeof(value));
      out->fValue.fDouble = value;
      break;
    }
    case 'D': memcpy(&out->fValue.fDouble, address, 8); break;
    case 'L':
    case '[': out->fValue.fObject = *(ooObject**)address; break;
    default: throwArgument();
  }
}

void ooReflect_SetFieldValue(ooField* field, ooObject* receiver, const ooJValue* value, ooClass* declaringClass,
                             int checkAccess) {
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = receiver;
  ooJValue converted = *value;
  // The value's object gets a root before the access checks, because static initialisation may
  // move it. A primitive has nothing to protect, hence the 0.
  roots[1] = converted.fType == ooJValue::kReference ? converted.fValue.fObject : 0;
  char letter = prepareFieldAccess(field, &roots[0], declaringClass, checkAccess, true);
  if (converted.fType == ooJValue::kReference) converted.fValue.fObject = roots[1];
  if (letter == 'L' || letter == '[') {
    // A primitive given to a reference field is boxed first, and the box must then pass the same
    // type test. An int can go into an Object field but not into a String field.
    if (converted.fType != ooJValue::kReference) roots[1] = ooJValue_Box(&converted);
    if (roots[1] != 0) {
      // Only a value of the field's type is stored.
      const char* descriptor = ooString_EnsureUTF8(field->fSignature);
      ooClass* type = loadType(field->fClass, descriptor, descriptor + strlen(descriptor));
      if (!ooObject::InstanceOf(roots[1], type)) throwArgument();
    }
    // The slot is computed only now: boxing and loading the type can both move the receiver, and
    // an earlier address would point into its old place.
    ooObject** slot = (ooObject**)fieldAddress(field, roots[0]);
    // The owner named to the write barrier is the object that holds the slot: the class record for
    // a static field, the receiver otherwise.
    ooMemory_SetReference((field->fFlags & ooField::STATIC) != 0 ? (ooObject*)field->fClass : roots[0], slot,
                          roots[1]);
    ooLinkFrame_Pop(&frame);
    return;
  }
  ooJValue unboxed;
  ooJValue_Unbox(&unboxed, &converted, 1);
  // Wrapper objects are unwrapped first, then only widening is allowed: an Integer fits a long
  // field, a Long does not fit an int field and gives IllegalArgumentException.
  if (!ooJValue_Convert(&unboxed, letter, ooJValue_WideningSources(letter))) throwArgument();
  u8* address = fieldAddress(field, roots[0]);
  switch (letter) {
    case 'B':
    case 'C':
    case 'S':
    case 'I':
    // The small types are written as a full word, in the form GetFieldValue reads them.
    case 'Z': *(i32*)address = (i32)unboxed.fValue.fLong; break;
    case 'J': memcpy(address, &unboxed.fValue.fLong, 8); break;
    case 'F': {
      float single = (float)unboxed.fValue.fDouble;
      memcpy(address, &single, sizeof(single));
      break;
    }
    case 'D': memcpy(address, &unboxed.fValue.fDouble, 8); break;
    default: throwArgument();
  }
  ooLinkFrame_Pop(&frame);
}

void ooReflect_FieldGet(ooJValue* out, ooObject* receiver, ooObject* fieldObject) {
  if (fieldObject == 0) throwNull();
  resolveEntries(&receiver, &fieldObject);
  ooField* field = (ooField*)(uintptr_t)ooWellKnown_GetInt(kWK_Field_nativeref, fieldObject);
  ooClass* declaringClass = (ooClass*)ooWellKnown_GetObject(kWK_Field_declaringClass, fieldObject);
  // The flag is inverted: an accessible Field switches the access check off. In a write it also
  // lifts the ban on final instance fields.
  int checkAccess = ooWellKnown_GetBoolean(kWK_Field_accessible, fieldObject) ? 0 : 1;
  ooReflect_GetFieldValue(out, field, receiver, declaringClass, checkAccess);
}

void ooReflect_FieldSet(ooObject* fieldObject, ooObject* receiver, const ooJValue* value) {
  if (fieldObject == 0) throwNull();
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // The caller's value is const and its object may move during the resolution, so a copy is taken,
  // its reference is rooted, and the copy is refreshed afterwards.
  ooJValue copy = *value;
  roots[0] = copy.fType == ooJValue::kReference ? copy.fValue.fObject : 0;
  resolveEntries(&receiver, &fieldObject);
  if (copy.fType == ooJValue::kReference) copy.fValue.fObject = roots[0];
  ooLinkFrame_Pop(&frame);
  ooField* field = (ooField*)(uintptr_t)ooWellKnown_GetInt(kWK_Field_nativeref, fieldObject);
  ooClass* declaringClass = (ooClass*)ooWellKnown_GetObject(kWK_Field_declaringClass, fieldObject);
  int checkAccess = ooWellKnown_GetBoolean(kWK_Field_accessible, fieldObject) ? 0 : 1;
  ooReflect_SetFieldValue(field, receiver, &copy, declaringClass, checkAccess);
}

// ---------------------------------------------------------------------------------
// Invocation and construction

void ReflectInvoke(ooJValue* out, ooMethod* method, ooObject* receiver, ooClass* declaringClass, ooClass* returnType,
                   ooArray* parameterTypes, ooArray* arguments, int checkAccess) {
  // Set before the first check, so the result already reads as "no value" when the call throws or
  // the method returns void.
  out->fType = ooJValue::kNone;
  out->fValue.fLong = 0;
  if (method == 0 || declaringClass == 0) throwNull();
  enum { kReceiver, kReturnType, kTypes, kArguments, kThrown, kRoots };
  ooObject* roots[kRoots];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[kReceiver] = receiver;
  roots[kReturnType] = returnType;
  roots[kTypes] = parameterTypes;
  roots[kArguments] = arguments;
  resolveEntries(0, 0);
  ensureInitialized(declaringClass);
  bool isStatic = (method->fFlags & ooMethod::STATIC) != 0;
  ooClass* receiverClass = declaringClass;
  if (!isStatic) {
    // Checked here as well as in MethodInvoke, because the constructor path comes in directly and
    // the receiver becomes the first argument word.
    if (roots[kReceiver] == 0) throwNull();
    receiverClass = ooObject_Class(roots[kReceiver]);
    if (receiverClass != declaringClass && !ooClass::IsAssignableFrom(declaringClass, receiverClass)) throwArgument();
  }
  if (checkAccess && !(isPublic(declaringClass) && (method->fFlags & ooMethod::ACCESS_MASK) == ooMethod::PUBLIC) &&
      !ooReflect_CheckMethodAccess(declaringClass, method, receiverClass)) {
    throwJava(ooException::IllegalAccess("method"));
  }
  if (roots[kArguments] != 0 && !ooObject::IsArray(roots[kArguments])) throwArgument();
  // A null argument array counts as an empty one, so a method without parameters can be called
  // with null.
  i32 count = roots[kArguments] != 0 ? ((ooArray*)roots[kArguments])->fLength : 0;
  if (roots[kTypes] == 0) roots[kTypes] = ooMethod::GetParameterTypes(method);
  // Every parameter gets an argument: a different count leaves none unfilled.
  if (((ooArray*)roots[kTypes])->fLength != count) throwArgument();

  // Nothing below allocates until the call: the slots may hold object words.
  ooArray* types = (ooArray*)roots[kTypes];
  ooArray* values = (ooArray*)roots[kArguments];
  u32 slotCount = isStatic ? 0 : 1;
  for (i32 i = 0; i < count; i++) {
    ooClass* type = types->fClass[i];
    if (type == 0) throwNull();
    char letter = typeLetter(type);
    slotCount += letter == 'J' || letter == 'D' ? 2 : 1;
  }
  // The types must describe the method's own argument words.
  if (slotCount != method->fNumArgs) throwArgument();
  // Rounds the words up to a multiple of 16 bytes and adds 16 more, all cleared. Four words give
  // 16 + 16 = 32 bytes, five give 32 + 16 = 48.
  u32 bytes = ((slotCount * 4 + 15) & ~15u) + 16;
  u32* slots = (u32*)__builtin_alloca(bytes);
  memset(slots, 0, bytes);
  u32 at = 0;
  if (!isStatic) slots[at++] = (u32)(uintptr_t)roots[kReceiver];
  for (i32 i = 0; i < count; i++) {
    ooClass* type = types->fClass[i];
    ooObject* argument = values->fObject[i];
    char letter = typeLetter(type);
    if (letter == 'L' || letter == '[') {
      // Null is a valid reference argument for any type; anything else must be an instance of the
      // parameter's class.
      if (argument != 0 && !ooObject::InstanceOf(argument, type)) throwArgument();
      slots[at++] = (u32)(uintptr_t)argument;
      continue;
    }
    ooJValue boxed;
    boxed.fType = ooJValue::kReference;
    boxed.fValue.fLong = 0;
    boxed.fValue.fObject = argument;
    ooJValue value;
    ooJValue_Unbox(&value, &boxed, 0);
    if (!ooJValue_Convert(&value, letter, ooJValue_WideningSources(letter))) throwArgument();
    switch (letter) {
      // Copied as bytes, since a two-word value may start at an odd word, which is only 4-byte
      // aligned.
      case 'J': memcpy(&slots[at], &value.fValue.fLong, 8); at += 2; break;
      case 'D': memcpy(&slots[at], &value.fValue.fDouble, 8); at += 2; break;
      case 'F': {
        float single = (float)value.fValue.fDouble;
        memcpy(&slots[at++], &single, sizeof(single));
        break;
      }
      // The smaller integer types go out as one sign-carrying 32-bit word: a byte of -1 becomes
      // 0xFFFFFFFF.
      default: slots[at++] = (u32)(i32)value.fValue.fLong; break;
    }
  }

  ooILinkFrame call;
  const char* thrownType = 0;
  void* thrownValue = 0;
  if (callGuarded(method, isStatic ? 0 : roots[kReceiver], slots, &call, &thrownType, &thrownValue)) {
    // Only Java exceptions are wrapped. A throw with another tag, or with none, is passed on
    // unchanged with its original value.
    if (thrownType == 0 || strcmp(thrownType, kCatchTypeObject) != 0) ooCatchHandler_Throw(thrownType, thrownValue);
    // The cause is rooted because building the message and the wrapper allocates.
    roots[kThrown] = (ooObject*)thrownValue;
    // "<declaring class>.<name>", the class's name as stored (with '/').
    ooString* message = ooString_ConcatBytes((const u8*)ooString_EnsureUTF8(declaringClass->fName),
                                             ooString_UTFLength(declaringClass->fName), (const u8*)".", 1);
    message = ooString_ConcatChars(message, ooString_EnsureUTF8(method->fName));
    ooObject* wrapped = ooException::InvocationTarget(roots[kThrown], message);
    throwJava(wrapped);
  }
  ooClass* result = (ooClass*)roots[kReturnType];
  ooLinkFrame_Pop(&frame);
  // ReflectNewInstance passes a null return type, as a constructor yields no value; out then stays
  // at kNone.
  if (result == 0) return;
  char letter = typeLetter(result);
  u32 low = (u32)call.fResult;
  switch (letter) {
    case 'V': return;
    case 'L':
    case '[':
      out->fType = ooJValue::kReference;
      // The reference is handed out in out without a root, so no allocation may come between the
      // call's return and this store, and the caller must root it before its next one.
      out->fValue.fObject = (ooObject*)(uintptr_t)low;
      return;
    case 'B': out->fValue.fLong = (i8)low; break;
    case 'C': out->fValue.fLong = (u16)low; break;
    case 'S': out->fValue.fLong = (i16)low; break;
    case 'I': out->fValue.fLong = (i32)low; break;
    case 'Z': out->fValue.fLong = low != 0 ? 1 : 0; break;
    case 'J': out->fValue.fLong = (i64)call.fResult; break;
    case 'F': {
      float single;
      // The low word holds the bits of a float, so they are copied, not converted as a number.
      memcpy(&single, &low, sizeof(single));
      out->fValue.fDouble = single;
      break;
    }
    case 'D': memcpy(&out->fValue.fDouble, &call.fResult, 8); break;
    default: return;
  }
  out->fType = ooJValue_TypeOfLetter(letter);
}

void ooReflect_MethodInvoke(ooJValue* out, ooObject* methodObject, ooObject* receiver, ooArray* arguments,
                            int checkAccess) {
  out->fType = ooJValue::kNone;
  out->fValue.fLong = 0;
  if (methodObject == 0) throwNull();
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = methodObject;
  roots[1] = receiver;
  roots[2] = arguments;
  resolveEntries(0, 0);
  ooMethod* method = (ooMethod*)(uintptr_t)ooWellKnown_GetInt(kWK_Method_nativeref, roots[0]);
  if (method == 0) throwNull();
  ooClass* declaringClass = (ooClass*)ooWellKnown_GetObject(kWK_Method_declaringClass, roots[0]);
  ooMethod* target = method;
  if ((method->fFlags & ooMethod::STATIC) == 0) {
    if (roots[1] == 0) throwNull();
    // A method with a zero fOffset has no table entry to go through and is called as it stands.
    // The others are replaced by the receiver's own version, so an overriding method runs even
    // when the Method object came from a superclass.
    if (method->fOffset != 0) {
      ooClass* receiverClass = ooObject_Class(roots[1]);
      // Must come before the table is read: the index fits only the tables of the declaring class
      // and its subclasses.
      if (receiverClass != declaringClass && !ooClass::IsAssignableFrom(declaringClass, receiverClass)) {
        throwArgument();
      }
      if (!declaringClass->IsInterface()) {
        target = (ooMethod*)(uintptr_t)receiverClass->fMVTable[method->fOffset];
      } else {
        // A position in an interface says nothing about the table of the class that implements it,
        // so the method is searched for.
        target = ooClass::FindInterfaceMethodImpl(receiverClass, method);
      }
      if (target == 0) throwJava(ooException::AbstractMethod(ooString_EnsureUTF8(method->fName)));
    }
  }
  ooClass* returnType = (ooClass*)ooWellKnown_GetObject(kWK_Method_returnType, roots[0]);
  ooArray* types = (ooArray*)ooWellKnown_GetObject(kWK_Method_parameterTypes, roots[0]);
  ooLinkFrame_Pop(&frame);
  // The arguments stay reachable through the Method object's caller; the cores re-protect them.
  ReflectInvoke(out, target, roots[1], declaringClass, returnType, types, (ooArray*)roots[2], checkAccess);
}

ooObject* ReflectNewInstance(ooMethod* constructor, ooClass* klass, ooArray* parameterTypes, ooArray* arguments,
                             int checkAccess) {
  if (constructor == 0 || klass == 0) throwNull();
  // Refused before anything is initialised or allocated: a class that cannot have instances does
  // not get its static initialiser run by this call.
  if ((klass->fFlags & (ooClass::ABSTRACT | ooClass::INTERFACE)) != 0 || klass->IsArray() || klass->IsPrimitive()) {
    throwJava(ooException::InstantiationException(0));
  }
  if (checkAccess && !(isPublic(klass) && (constructor->fFlags & ooMethod::ACCESS_MASK) == ooMethod::PUBLIC) &&
      !ooReflect_CheckMethodAccess(klass, constructor, klass)) {
    throwJava(ooException::IllegalAccess("constructor"));
  }
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[1] = parameterTypes;
  roots[2] = arguments;
  ensureInitialized(klass);
  // The object exists before its constructor runs, so it is rooted here. The constructor gets it
  // as receiver, and the root delivers it afterwards at its current place.
  roots[0] = ooClass_NewInstance(klass, 0);
  ooJValue ignored;
  // The access check is already done, hence the 0. An exception from the constructor comes out
  // wrapped by ReflectInvoke, while one from the class initialisation above is not wrapped.
  ReflectInvoke(&ignored, constructor, roots[0], klass, 0, (ooArray*)roots[1], (ooArray*)roots[2], 0);
  return ooGCFrame_PopResult(&frame, roots[0]);
}

ooObject* ooReflect_ConstructorNewInstance(ooObject* constructorObject, ooArray* arguments, int checkAccess) {
  if (constructorObject == 0) throwNull();
  // Both references are passed by address because this function has no frame of its own; the reads
  // below use the same variables.
  resolveEntries(&constructorObject, (ooObject**)&arguments);
  ooMethod* constructor = (ooMethod*)(uintptr_t)ooWellKnown_GetInt(kWK_Constructor_nativeref, constructorObject);
  ooClass* klass = (ooClass*)ooWellKnown_GetObject(kWK_Constructor_declaringClass, constructorObject);
  ooArray* types = (ooArray*)ooWellKnown_GetObject(kWK_Constructor_parameterTypes, constructorObject);
  return ReflectNewInstance(constructor, klass, types, arguments, checkAccess);
}

// ---------------------------------------------------------------------------------
// Parameter matching: a primitive letter matches its primitive class; a class or array type
// the class that name gives through the method's own class loader, by identity.

namespace {

// The innermost element class of an array class, or the class itself.
ooClass* innermostOf(ooClass* type) {
  return type->IsArray() ? ooArrayClass::From(type)->fElementClass : type;
}

// Whether type, whose name is that of the descriptor's type from start to end, is the class
// klass's loader gives for it. A type whose element class klass's loader defined is; any other
// is looked up by a load, inside a try frame: a load that fails is a mismatch.
bool isTypeSeenBy(ooClass* klass, ooClass* type, const char* start, const char* end) {
  ooClass* element = innermostOf(type);
  // The common case needs no load: primitive classes have no loader of their own to compare, and
  // an element class with the same loader and the same name is the class that the descriptor
  // means.
  if (element->IsPrimitive() || element->fClassLoader == klass->fClassLoader) return true;
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = type;
  // Volatile because it is written between the set jump and a possible jump back; the value read
  // after the jump must be the stored one.
  ooClass* volatile found = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    found = loadType(klass, start, end);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
  }
  // After a failed load found is still null and cannot equal type, so the failure reads as a
  // mismatch and its exception is dropped.
  bool same = found == (ooClass*)roots[0];
  ooLinkFrame_Pop(&frame);
  return same;
}

}  // namespace

// The requested types are read from *parameterTypes at each step: a load can move the array.
int ooReflect_MatchParameterTypes(ooClass* klass, ooArray* const* parameterTypes, ooMethod* method) {
  const char* p = descriptorOf(method) + 1;
  i32 count = *parameterTypes != 0 ? (*parameterTypes)->fLength : 0;
  for (i32 i = 0; i < count; i++) {
    ooClass* type = (*parameterTypes)->fClass[i];
    if (type == 0) throwNull();
    // More types were requested than the method has parameters.
    if (*p == ')' || *p == 0) return 0;
    const char* end = skipType(p);
    if (*p == 'L' || *p == '[') {
      // "Lname;" against the class's slash name, "[..." against the array class's name.
      bool isClass = *p == 'L';
      const char* name = ooString_EnsureUTF8(type->fName);
      const char* text = isClass ? p + 1 : p;
      // Without 'L' and ';' only the name is compared: "Ljava/lang/String;" has 18 characters, the
      // name 16. An array type is compared whole, so "[I" keeps its 2.
      u32 length = (u32)(end - p) - (isClass ? 2 : 0);
      // The cheap tests on kind, length and bytes come first; the loader test, which may load a
      // class, runs only for a type whose name already matches.
      if (type->IsPrimitive() || type->IsArray() != !isClass || ooString_UTFLength(type->fName) != length ||
          memcmp(name, text, length) != 0 || !isTypeSeenBy(klass, type, p, end)) {
        return 0;
      }
    } else if (!type->IsPrimitive() || typeLetter(type) != *p) {
      return 0;
    }
    p = end;
  }
  // All requested types matched, but the method may have more parameters. Only standing at ')' is
  // a full match, so an empty request matches "()V" and not "(I)V".
  return *p == ')' ? 1 : 0;
}

// ---------------------------------------------------------------------------------
// Array elements

namespace {

// The checks of Array.get and set; answers the array's class.
ooArrayClass* checkArrayIndex(ooObject* array, i32 index) {
  // The order matters: the length can be read only after the object is known to be an array.
  if (array == 0) throwNull();
  if (!ooObject::IsArray(array)) throwArgument();
  if (index < 0 || index >= ((ooArray*)array)->fLength) throwJava(ooException::ArrayIndexOutOfBounds());
  return ooArrayClass::From(ooObject_Class(array));
}

bool hasPrimitiveElements(ooArrayClass* klass) {
  // Both parts are needed: an int[][] has a primitive innermost class too, but its elements are
  // arrays and therefore references.
  return klass->fDimensions == 1 && klass->fElementClass->IsPrimitive();
}

}  // namespace

void ooReflect_ArrayGet(ooJValue* out, ooObject* array, i32 index) {
  ooArrayClass* klass = checkArrayIndex(array, index);
  if (hasPrimitiveElements(klass)) {
    ooJValue_GetArrayElement(out, klass->fElementClass, (ooArray*)array, index);
    return;
  }
  out->fType = ooJValue::kReference;
  out->fValue.fLong = 0;
  out->fValue.fObject = ((ooArray*)array)->fObject[index];
}

void ooReflect_ArraySet(ooObject* array, i32 index, const ooJValue* value) {
  ooArrayClass* klass = checkArrayIndex(array, index);
  if (hasPrimitiveElements(klass)) {
    ooJValue_SetArrayElement(klass->fElementClass, (ooArray*)array, index, value);
    return;
  }
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // The array goes into its root before the value is boxed, since boxing allocates and can move
  // it. The store below reads both from the roots.
  roots[0] = array;
  roots[1] = value->fType == ooJValue::kReference ? value->fValue.fObject : ooJValue_Box(value);
  // A value the component type does not take is refused, nothing stored.
  ooArray_StoreObject((ooArray*)roots[0], index, roots[1], 0);
  ooLinkFrame_Pop(&frame);
}
