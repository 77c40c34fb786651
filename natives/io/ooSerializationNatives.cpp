// Object serialization natives of java/io/ObjectStreamClass, ObjectInputStream and
// ObjectOutputStream: class facts the Java side cannot read (serialVersionUID, member lists),
// the hash of the default UID, allocation without the class's own constructor, fields set and
// written by record index, and the private hook methods. The streams are Java; these natives
// keep no state but the two cached parameter-type arrays.
// Every field access checks its index, the field's kind and the object's class: the indices
// come from Java code that reads untrusted streams.
#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooClassState.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooJValue.h"
#include "engine/ooJavaCall.h"
#include "engine/ooReflect.h"
#include "engine/ooWellKnown.h"
#include "memory/ooObjectTable.h"
#include "memory/ooWriteBarrier.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "natives/security/ooSHA1.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"

namespace {

__attribute__((noreturn)) void throwJava(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }
__attribute__((noreturn)) void throwNull() { throwJava(ooException::NullPointer()); }
__attribute__((noreturn)) void throwArgument() { throwJava(ooException::IllegalArgument()); }

// Parameter types of readObject and writeObject: made on first use, global references for
// the life of the VM. A race makes two; the later one stays (both are correct).
ooObject* sReaderTypes;
ooObject* sWriterTypes;

ooNameSpace* nameSpaceOf(ooClass* klass) { return klass->fNameSpace != 0 ? klass->fNameSpace : ooNameSpace::sInstance; }

ooClass* checkedClass(ooClass* klass) {
  if (klass == 0) throwNull();
  return klass;
}

// Field record index of the class; ArrayIndexOutOfBoundsException outside the records.
ooField* fieldAt(ooClass* klass, i32 index) {
  checkedClass(klass);
  if (index < 0 || index >= (i32)klass->fFieldCount) throwJava(ooException::ArrayIndexOutOfBounds());
  return &klass->fFields[index];
}

// The instance field of record index whose descriptor begins with one of letters, in an object
// of the class or a subclass. Null object: NullPointerException; a static field, another type
// or an object of another class: IllegalArgumentException.
ooField* instanceField(ooObject* object, ooClass* klass, i32 index, const char* letters) {
  ooField* field = fieldAt(klass, index);
  if (object == 0) throwNull();
  if ((field->fFlags & ooField::STATIC) != 0) throwArgument();
  char letter = ooString_EnsureUTF8(field->fSignature)[0];
  if (letter == 0 || strchr(letters, letter) == 0) throwArgument();
  ooClass* objectClass = ooObject_Class(object);
  if (objectClass != klass && !ooClass::IsSubclassOf(objectClass, klass)) throwArgument();
  return field;
}

u8* slotOf(ooObject* object, ooField* field) { return (u8*)object + field->fOffset; }

void setWord(ooObject* object, ooClass* klass, i32 index, const char* letter, u32 word) {
  ooField* field = instanceField(object, klass, index, letter);
  memcpy(slotOf(object, field), &word, sizeof word);
}

void setWide(ooObject* object, ooClass* klass, i32 index, const char* letter, u64 bits) {
  ooField* field = instanceField(object, klass, index, letter);
  memcpy(slotOf(object, field), &bits, sizeof bits);
}

// A new ObjectStreamField (no constructor run) naming the record; its clazz is the type of a
// Field made for the record, so the field's class is loaded through the declaring loader.
// The ObjectStreamField entries resolved while *root stays reachable (resolution may collect).
void resolveStreamFieldEntries(ooObject** root) {
  static const ooWellKnownIndex kEntries[] = {kWK_ObjectStreamField_name, kWK_ObjectStreamField_type,
                                              kWK_ObjectStreamField_mods, kWK_ObjectStreamField_primitive,
                                              kWK_ObjectStreamField_typeCode, kWK_ObjectStreamField_clazz,
                                              kWK_Field_type};
  for (u32 i = 0; i < sizeof(kEntries) / sizeof(kEntries[0]); i++) ooWellKnown_Resolve(kEntries[i], root, 0);
}

ooObject* newStreamField(ooField* field) {
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_ObjectStreamField), 0);
  resolveStreamFieldEntries(&roots[0]);
  ooWellKnown_SetObject(kWK_ObjectStreamField_name, roots[0], field->fName);
  ooWellKnown_SetObject(kWK_ObjectStreamField_type, roots[0], field->fSignature);
  ooWellKnown_SetInt(kWK_ObjectStreamField_mods, roots[0], field->fModifiers);
  ooWellKnown_SetBoolean(kWK_ObjectStreamField_primitive, roots[0],
                         (field->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF)) == 0);
  ooWellKnown_SetInt(kWK_ObjectStreamField_typeCode, roots[0], (u8)ooString_EnsureUTF8(field->fSignature)[0]);
  roots[1] = ooReflect_NewField(field);
  ooObject* type = ooWellKnown_GetObject(kWK_Field_type, roots[1]);
  ooWellKnown_SetObject(kWK_ObjectStreamField_clazz, roots[0], type);
  return roots.PopResult(roots[0]);
}

ooObject* newMethodEntry(ooMethod* method) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_ObjectStreamField), 0);
  resolveStreamFieldEntries(&roots[0]);
  ooWellKnown_SetObject(kWK_ObjectStreamField_name, roots[0], method->fName);
  ooWellKnown_SetObject(kWK_ObjectStreamField_type, roots[0], method->fSignature);
  ooWellKnown_SetInt(kWK_ObjectStreamField_mods, roots[0], method->fModifiers);
  return roots.PopResult(roots[0]);
}

ooArray* newStreamFieldArray(i32 length) { return ooArray_New(ooWellKnown_Class(kWK_Array_ObjectStreamField), length); }

// Field records of the class for which keep(field) holds, as ObjectStreamFields in record order.
ooObject* fieldList(ooClass* klass, u32 count, bool (*keep)(ooField*)) {
  i32 n = 0;
  for (u32 i = 0; i < count; i++) {
    if (keep(&klass->fFields[i])) n++;
  }
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = newStreamFieldArray(n);
  i32 at = 0;
  for (u32 i = 0; i < count && at < n; i++) {
    ooField* field = &klass->fFields[i];
    if (!keep(field)) continue;
    ooObject* element = newStreamField(field);
    ooArray* list = (ooArray*)roots[0];
    ooMemory_SetReference(list, &list->fObject[at++], element);
  }
  return roots.PopResult(roots[0]);
}

ooObject* methodList(ooClass* klass, bool (*keep)(ooMethod*)) {
  i32 n = 0;
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    if (keep(&klass->fMethods[i])) n++;
  }
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = newStreamFieldArray(n);
  i32 at = 0;
  for (u32 i = 0; i < klass->fMethodCount && at < n; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (!keep(method)) continue;
    ooObject* element = newMethodEntry(method);
    ooArray* list = (ooArray*)roots[0];
    ooMemory_SetReference(list, &list->fObject[at++], element);
  }
  return roots.PopResult(roots[0]);
}

bool anyField(ooField*) { return true; }

bool signatureField(ooField* field) {
  bool isPrivate = (field->fFlags & ooField::ACCESS_MASK) == ooField::PRIVATE;
  return !(isPrivate && (field->fFlags & (ooField::STATIC | ooField::TRANSIENT)) != 0);
}

bool isPrivateMethod(ooMethod* method) { return (method->fFlags & ooMethod::ACCESS_MASK) == ooMethod::PRIVATE; }

bool signatureConstructor(ooMethod* method) {
  return (method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) == ooMethod::CONSTRUCTOR &&
         !isPrivateMethod(method);
}

bool signatureMethod(ooMethod* method) { return !isPrivateMethod(method); }

ooObject* parameterTypes(ooObject** cache, ooWellKnownIndex streamClass) {
  if (*cache != 0) return *cache;
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = ooArray_New(ooWellKnown_Class(kWK_Array_Class), 1);
  ooClass* element = ooWellKnown_Class(streamClass);
  ooArray* types = (ooArray*)roots[0];
  ooMemory_SetReference(types, &types->fObject[0], element);
  ooObject* made = ooMemory_AddGlobalRef(roots[0]);
  roots.Pop();
  *cache = made;
  return made;
}

// Calls the class's own readObject or writeObject on the object with the stream; false when the
// class declares none. The hook's exceptions arrive wrapped in InvocationTargetException.
int invokeHook(ooObject* stream, ooObject* object, ooClass* klass, bool reader) {
  checkedClass(klass);
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = stream;
  roots[1] = object;
  roots[2] = parameterTypes(reader ? &sReaderTypes : &sWriterTypes,
                            reader ? kWK_ObjectInputStream : kWK_ObjectOutputStream);
  u16 flag = reader ? ooClass::HASREADOBJECT : ooClass::HASWRITEOBJECT;
  if ((klass->fInternal & flag) == 0) {
    roots.Pop();
    return 0;
  }
  ooNameSpace* nameSpace = nameSpaceOf(klass);
  ooString* name = reader ? nameSpace->fName_readObject : nameSpace->fName_writeObject;
  ooString* signature = reader ? nameSpace->fSig_readObject : nameSpace->fSig_writeObject;
  ooMethod* hook = 0;
  for (u32 i = klass->fMethodCount; i > 0; i--) {
    ooMethod* method = &klass->fMethods[i - 1];
    if (method->fName == name && method->fSignature == signature && (method->fFlags & ooMethod::STATIC) == 0) {
      hook = method;
      break;
    }
  }
  if (hook == 0) {
    roots.Pop();
    return 0;
  }
  ooArray* arguments = ooArray_New(ooWellKnown_Class(kWK_Array_Object), 1);
  ooMemory_SetReference(arguments, &arguments->fObject[0], roots[0]);
  ooJValue ignored;
  ReflectInvoke(&ignored, hook, roots[1], klass, 0, (ooArray*)roots[2], arguments, 0);
  roots.Pop();
  return 1;
}

// The method of that name and descriptor in the class or a superclass that serves the class:
// readResolve and writeReplace are inherited unless private, a package-private one only within
// its package. That rule is the whole access check: the stream calls the hook for the object,
// so where the stream's own class stands does not matter.
ooMethod* findHook(ooClass* klass, ooString* name, ooString* signature) {
  for (ooClass* at = klass; at != 0; at = at->fSuperClass) {
    for (u32 i = 0; i < at->fMethodCount; i++) {
      ooMethod* method = &at->fMethods[i];
      if (method->fName != name || method->fSignature != signature) continue;
      if ((method->fFlags & ooMethod::STATIC) != 0) return 0;
      if (at != klass && isPrivateMethod(method)) return 0;
      if (at != klass && (method->fFlags & ooMethod::ACCESS_MASK) == ooMethod::PACKAGE &&
          !ooClass::IsSamePackage(at, klass)) {
        return 0;
      }
      return method;
    }
  }
  return 0;
}

}  // namespace

extern "C" {

// ---------------------------------------------------------------------------------
// java/io/ObjectStreamClass

i32 ooObjectStreamClass_hasSUID(ooClass* klass) {
  return (checkedClass(klass)->fInternal & ooClass::HASSERIALUID) != 0 ? 1 : 0;
}

i64 ooObjectStreamClass_getSUID(ooClass* klass) {
  checkedClass(klass);
  if (klass->fSerialUID != 0) return (i64)klass->fSerialUID;
  ooString* uidName = nameSpaceOf(klass)->fAttrib_serialVersionUID;
  const u16 wanted = ooField::STATIC | ooField::FINAL | ooField::WIDE64;
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    ooField* field = &klass->fFields[i];
    if ((field->fFlags & wanted) != wanted || field->fName != uidName) continue;
    if (ooString_EnsureUTF8(field->fSignature)[0] != 'J' || field->fAddress == 0) continue;
    u64 value;
    memcpy(&value, field->fAddress, sizeof value);
    klass->fSerialUID = value;
    klass->fInternal |= ooClass::HASSERIALUID;
    break;
  }
  return (i64)klass->fSerialUID;
}

// The first eight SHA-1 digest bytes, the first one least significant.
i64 ooObjectStreamClass_calcHash(ooArray* bytes) {
  if (bytes == 0) throwNull();
  ooSHA1Context context;
  ooSHA1_Init(&context);
  ooSHA1_Update(&context, (const u8*)bytes->fByte, (u32)bytes->fLength);
  ooSHA1_Final(&context);
  u8 digest[kSHA1DigestLength];
  ooSHA1_Digest(&context, digest);
  u64 hash = 0;
  for (int i = 7; i >= 0; i--) hash = (hash << 8) | digest[i];
  return (i64)hash;
}

ooObject* ooObjectStreamClass_getAllFields(ooClass* klass) {
  checkedClass(klass);
  bool qualifies = (klass->fInternal & (ooClass::SERIALIZABLE | ooClass::ARRAYCLASS | ooClass::EXTERNALIZABLE)) ==
                       ooClass::SERIALIZABLE &&
                   !klass->IsPrimitive() &&
                   (klass->fMoreFlags & (ooClass::MORE_COLLECTABLE | ooClass::MORE_ENUM)) == 0;
  u32 count = qualifies ? klass->fFieldCount : 0;
  if ((klass->fMoreFlags & ooClass::MORE_SERIALFIELDS) != 0 && count > 0) {
    if (!ooClassState_HasFlags(klass, ooClass::CLASSINITIALIZED)) ooClass::Prepare(klass, 1, 1);
    ooNameSpace* nameSpace = nameSpaceOf(klass);
    for (u32 i = 0; i < count; i++) {
      ooField* field = &klass->fFields[i];
      if (field->fName == nameSpace->fName_serialPersistentFields &&
          field->fSignature == nameSpace->fSig_ObjectStreamFieldArray && (field->fFlags & ooField::STATIC) != 0) {
        ooObject* value;
        memcpy(&value, field->fAddress, sizeof value);
        return value;
      }
    }
  }
  return fieldList(klass, count, anyField);
}

ooObject* ooObjectStreamClass_getSigFields(ooClass* klass) {
  checkedClass(klass);
  if (klass->IsPrimitive() || klass->IsArray()) return newStreamFieldArray(0);
  return fieldList(klass, klass->fFieldCount, signatureField);
}

ooObject* ooObjectStreamClass_getSigConstructors(ooClass* klass) {
  return methodList(checkedClass(klass), signatureConstructor);
}

ooObject* ooObjectStreamClass_getSigMethods(ooClass* klass) { return methodList(checkedClass(klass), signatureMethod); }

i32 ooObjectStreamClass_hasWriteObject(ooClass* klass) {
  return (checkedClass(klass)->fInternal & ooClass::HASWRITEOBJECT) != 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------
// java/io/ObjectInputStream

// A new instance of klass on which the no-argument constructor of its first non-serializable
// class (initClass, klass itself or a superclass) has run. A private constructor, or a
// package-private one of another package, is refused.
ooObject* ooObjectInputStream_allocateObject(ooClass* klass, ooClass* initClass) {
  if (klass == 0 || initClass == 0) throwNull();
  if ((klass->fFlags & (ooClass::INTERFACE | ooClass::ABSTRACT | ooClass::PRIMITIVE)) != 0 || klass->IsArray() ||
      (klass != initClass && !ooClass::IsSubclassOf(klass, initClass))) {
    throwJava(ooException::InstantiationException(klass->fName));
  }
  ooMethod* constructor = ooClass::FindDefaultConstructor(initClass);
  if (constructor == 0) throwJava(ooException::InstantiationException(klass->fName));
  u16 access = constructor->fFlags & ooMethod::ACCESS_MASK;
  if (access == ooMethod::PRIVATE || (access == ooMethod::PACKAGE && !ooClass::IsSamePackage(initClass, klass))) {
    throwJava(ooException::IllegalAccess("<init>()V"));
  }
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = ooClass_NewInstance(klass, 0);
  ooJValue ignored;
  ooJava_CallMethod(&ignored, constructor, roots[0]);
  return roots.PopResult(roots[0]);
}

ooObject* ooObjectInputStream_allocateArray(ooClass* klass, i32 length) {
  checkedClass(klass);
  if (!klass->IsArray()) throwJava(ooException::InvalidClass("Not array class:", klass->fName));
  return ooArray_New(klass, length);
}

i32 ooObjectInputStream_invokeObjectReader(ooObject* stream, ooObject* object, ooClass* klass) {
  return invokeHook(stream, object, klass, true);
}

namespace {

// The loader walk's view of ObjectInputStream. A "call" (readTop, defaultReadObject,
// readFields) pushes a word on the stream's callerLoaders: the first class loader below the
// call's frame once known, the stream itself before. readObject0 and readClassDesc run only
// inside the innermost call with nothing but the stream's own frames (no class loader) between
// them and the call's frame, so the call's word answers for them too.
enum StreamFrame { kOtherFrame, kCallFrame, kInnerFrame };

StreamFrame streamFrameKind(ooMethod* method) {
  const char* name = ooString_EnsureUTF8(method->fName);
  if (strcmp(name, "readObject0") == 0 || strcmp(name, "readClassDesc") == 0) return kInnerFrame;
  if (strcmp(name, "readTop") == 0 || strcmp(name, "defaultReadObject") == 0 || strcmp(name, "readFields") == 0) {
    return kCallFrame;
  }
  return kOtherFrame;
}

ooField* streamField(ooClass* klass, const char* name, const char* signature) {
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    ooField* field = &klass->fFields[i];
    if ((field->fFlags & ooField::STATIC) == 0 && strcmp(ooString_EnsureUTF8(field->fName), name) == 0 &&
        strcmp(ooString_EnsureUTF8(field->fSignature), signature) == 0) {
      return field;
    }
  }
  return 0;
}

// One stream met on the walk: its words, the innermost call's index when first met, and the
// call the walk is in now (-1: below them all).
struct StreamCalls {
  ooObject* fStream;
  ooArray* fLoaders;
  i32 fFirst;
  i32 fLevel;
};

const u32 kTrackedStreams = 4;

}  // namespace

// The first class loader from the innermost frame down. Without the streams' words this walks
// the whole stack; with them it ends at the first frame of a stream call whose answer is known,
// and writes the answer into the words of the calls it went below (a later walk ends there).
// Streams beyond kTrackedStreams, or whose words do not fit, are walked through as plain frames.
ooObject* ooObjectInputStream_getUserClassLoaderOnStack() {
  ooClass* streamClass = ooWellKnown_Class(kWK_ObjectInputStream);
  ooField* loadersField = streamField(streamClass, "callerLoaders", "[Ljava/lang/Object;");
  ooField* countField = streamField(streamClass, "callerCount", "I");
  StreamCalls streams[kTrackedStreams];
  u32 streamCount = 0;
  ooObject* answer = 0;
  ooFrameIterator frames(0);
  while (frames.NextJavaFrame(1) && frames.fClass != 0) {
    if (frames.fClass->fClassLoader != 0) {
      answer = frames.fClass->fClassLoader;
      break;
    }
    if (frames.fClass != streamClass || loadersField == 0 || countField == 0 || frames.fFSP == 0) continue;
    StreamFrame kind = streamFrameKind(frames.fMethod);
    if (kind == kOtherFrame) continue;
    ooObject* stream = (ooObject*)(uintptr_t)frames.fFSP[0];
    if (stream == 0 || !ooClass::IsSubclassOf(ooObject_Class(stream), streamClass)) continue;
    StreamCalls* calls = 0;
    for (u32 i = 0; i < streamCount && calls == 0; i++) {
      if (streams[i].fStream == stream) calls = &streams[i];
    }
    if (calls == 0) {
      if (streamCount == kTrackedStreams) continue;
      ooArray* loaders = *(ooArray**)slotOf(stream, loadersField);
      i32 count = *(i32*)slotOf(stream, countField);
      if (loaders == 0 || count <= 0 || count > loaders->fLength) continue;
      calls = &streams[streamCount++];
      calls->fStream = stream;
      calls->fLoaders = loaders;
      calls->fFirst = count - 1;
      calls->fLevel = count - 1;
    }
    if (calls->fLevel < 0) continue;
    ooObject* known = calls->fLoaders->fObject[calls->fLevel];
    if (known != stream) {
      answer = known;
      break;
    }
    if (kind == kCallFrame) calls->fLevel--;
  }
  for (u32 i = 0; i < streamCount; i++) {
    StreamCalls* calls = &streams[i];
    for (i32 level = calls->fLevel + 1; level <= calls->fFirst; level++) {
      ooMemory_SetReference(calls->fLoaders, &calls->fLoaders->fObject[level], answer);
    }
  }
  return answer;
}

i32 ooObjectInputStream_getFieldCount(ooClass* klass) { return checkedClass(klass)->fFieldCount; }

ooObject* ooObjectInputStream_getFieldIndex(ooClass* klass, i32 index) {
  return ooReflect_NewField(fieldAt(klass, index));
}

void ooObjectInputStream_field_setBoolean(ooObject* object, ooClass* klass, i32 index, i32 value) {
  setWord(object, klass, index, "Z", value != 0 ? 1 : 0);
}
void ooObjectInputStream_field_setByte(ooObject* object, ooClass* klass, i32 index, i32 value) {
  setWord(object, klass, index, "B", (u32)(i32)(i8)value);
}
void ooObjectInputStream_field_setChar(ooObject* object, ooClass* klass, i32 index, i32 value) {
  setWord(object, klass, index, "C", (u16)value);
}
void ooObjectInputStream_field_setShort(ooObject* object, ooClass* klass, i32 index, i32 value) {
  setWord(object, klass, index, "S", (u32)(i32)(i16)value);
}
void ooObjectInputStream_field_setInt(ooObject* object, ooClass* klass, i32 index, i32 value) {
  setWord(object, klass, index, "I", (u32)value);
}
void ooObjectInputStream_field_setLong(ooObject* object, ooClass* klass, i32 index, i64 value) {
  setWide(object, klass, index, "J", (u64)value);
}
void ooObjectInputStream_field_setFloat(ooObject* object, ooClass* klass, i32 index, float value) {
  u32 bits;
  memcpy(&bits, &value, sizeof bits);
  setWord(object, klass, index, "F", bits);
}
void ooObjectInputStream_field_setDouble(ooObject* object, ooClass* klass, i32 index, double value) {
  u64 bits;
  memcpy(&bits, &value, sizeof bits);
  setWide(object, klass, index, "D", bits);
}

// A reference field: a value that is not an instance of the field's type throws
// ClassCastException naming the class passed in.
void ooObjectInputStream_field_set(ooObject* object, ooClass* klass, i32 index, ooObject* value) {
  ooField* field = instanceField(object, klass, index, "L[");
  if (value != 0) {
    ooNativeRoots<2> roots;
    roots.Push();
    roots[0] = object;
    roots[1] = value;
    ooClass* type = ooNameSpace::ClassFromDescriptor(nameSpaceOf(field->fClass), ooString_EnsureUTF8(field->fSignature),
                                                     field->fClass->fClassLoader, 0);
    if (type == 0 || !ooObject_IsAssignable(type, ooObject_Class(roots[1]))) {
      throwJava(ooException::ClassCast(klass->fName));
    }
    object = roots[0];
    value = roots[1];
    roots.Pop();
  }
  ooMemory_SetReference(object, (ooObject**)slotOf(object, field), value);
}

ooObject* ooObjectInputStream_nativeReadResolve(ooObject* stream, ooObject* object) {
  if (object == 0) return 0;
  ooClass* klass = ooObject_Class(object);
  bool declared = false;
  for (ooClass* at = klass; at != 0 && !declared; at = at->fSuperClass) {
    declared = (at->fMoreFlags & ooClass::MORE_READRESOLVE) != 0;
  }
  if (!declared) return object;
  ooNameSpace* nameSpace = nameSpaceOf(klass);
  ooMethod* method = findHook(klass, nameSpace->fName_readResolve, nameSpace->fSig_readResolve);
  if (method == 0) return object;
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = object;
  ooJValue result;
  ooJava_CallMethod(&result, method, roots[0]);
  roots.Pop();
  return result.fType == ooJValue::kReference ? result.fValue.fObject : 0;
}

// ---------------------------------------------------------------------------------
// java/io/ObjectOutputStream

// Writes the fields the index array lists, in its order, through the stream's own write methods.
void ooObjectOutputStream_writeFieldsNative(ooObject* stream, ooObject* object, ooClass* klass, ooArray* indices) {
  if (klass == 0 || object == 0 || indices == 0) throwNull();
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = stream;
  roots[1] = object;
  roots[2] = indices;
  static const ooWellKnownIndex kWriters[] = {
      kWK_ObjectOutputStream_writeBoolean, kWK_ObjectOutputStream_writeByte,  kWK_ObjectOutputStream_writeChar,
      kWK_ObjectOutputStream_writeShort,   kWK_ObjectOutputStream_writeInt,   kWK_ObjectOutputStream_writeLong,
      kWK_ObjectOutputStream_writeFloat,   kWK_ObjectOutputStream_writeDouble, kWK_ObjectOutputStream_writeObject};
  for (u32 i = 0; i < sizeof(kWriters) / sizeof(kWriters[0]); i++) ooWellKnown_Resolve(kWriters[i], &roots[0], &roots[1]);
  for (i32 i = 0; i < ((ooArray*)roots[2])->fLength; i++) {
    ooField* field = instanceField(roots[1], klass, ((ooArray*)roots[2])->fInt[i], "ZBCSIJFDL[");
    u8* slot = slotOf(roots[1], field);
    u32 word;
    u64 wide;
    memcpy(&word, slot, sizeof word);
    ooJValue ignored;
    switch (ooString_EnsureUTF8(field->fSignature)[0]) {
      case 'Z': ooWellKnown_Call(&ignored, kWK_ObjectOutputStream_writeBoolean, roots[0], word != 0 ? 1 : 0); break;
      case 'B': ooWellKnown_Call(&ignored, kWK_ObjectOutputStream_writeByte, roots[0], (i32)(i8)word); break;
      case 'C': ooWellKnown_Call(&ignored, kWK_ObjectOutputStream_writeChar, roots[0], (i32)(u16)word); break;
      case 'S': ooWellKnown_Call(&ignored, kWK_ObjectOutputStream_writeShort, roots[0], (i32)(i16)word); break;
      case 'I': ooWellKnown_Call(&ignored, kWK_ObjectOutputStream_writeInt, roots[0], (i32)word); break;
      case 'J':
        memcpy(&wide, slot, sizeof wide);
        ooWellKnown_Call(&ignored, kWK_ObjectOutputStream_writeLong, roots[0], (i64)wide);
        break;
      case 'F': {
        float value;
        memcpy(&value, &word, sizeof value);
        ooWellKnown_Call(&ignored, kWK_ObjectOutputStream_writeFloat, roots[0], (double)value);
        break;
      }
      case 'D': {
        double value;
        memcpy(&value, slot, sizeof value);
        ooWellKnown_Call(&ignored, kWK_ObjectOutputStream_writeDouble, roots[0], value);
        break;
      }
      default: {
        ooObject* value;
        memcpy(&value, slot, sizeof value);
        ooWellKnown_Call(&ignored, kWK_ObjectOutputStream_writeObject, roots[0], value);
        break;
      }
    }
  }
  roots.Pop();
}

i32 ooObjectOutputStream_invokeObjectWriter(ooObject* stream, ooObject* object, ooClass* klass) {
  return invokeHook(stream, object, klass, false);
}

ooObject* ooObjectOutputStream_nativeReplaceObject(ooObject* stream, ooObject* object) {
  if (object == 0) return 0;
  ooClass* klass = ooObject_Class(object);
  ooNameSpace* nameSpace = nameSpaceOf(klass);
  ooMethod* method = findHook(klass, nameSpace->fName_writeReplace, nameSpace->fSig_writeReplace);
  if (method == 0) return object;
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = object;
  ooClass* objectClass = ooWellKnown_Class(kWK_Object);
  ooJValue result;
  ReflectInvoke(&result, method, roots[0], method->fClass, objectClass, 0, 0, 0);
  roots.Pop();
  return result.fType == ooJValue::kReference ? result.fValue.fObject : 0;
}

}  // extern "C"

namespace {

ooNativeMethodEntry kStreamClassRows[] = {
    {"hasSUID", "(Ljava/lang/Class;)Z", (void*)ooObjectStreamClass_hasSUID},
    {"getSUID", "(Ljava/lang/Class;)J", (void*)ooObjectStreamClass_getSUID},
    {"calcHash", "([B)J", (void*)ooObjectStreamClass_calcHash},
    {"getAllFields", "(Ljava/lang/Class;)[Ljava/io/ObjectStreamField;", (void*)ooObjectStreamClass_getAllFields},
    {"getSigFields", "(Ljava/lang/Class;)[Ljava/io/ObjectStreamField;", (void*)ooObjectStreamClass_getSigFields},
    {"getSigConstructors", "(Ljava/lang/Class;)[Ljava/io/ObjectStreamField;",
     (void*)ooObjectStreamClass_getSigConstructors},
    {"getSigMethods", "(Ljava/lang/Class;)[Ljava/io/ObjectStreamField;", (void*)ooObjectStreamClass_getSigMethods},
    {"hasWriteObject", "(Ljava/lang/Class;)Z", (void*)ooObjectStreamClass_hasWriteObject},
    {0, 0, 0},
};

ooNativeMethodEntry kInputRows[] = {
    {"allocateObject", "(Ljava/lang/Class;Ljava/lang/Class;)Ljava/lang/Object;",
     (void*)ooObjectInputStream_allocateObject},
    {"allocateArray", "(Ljava/lang/Class;I)Ljava/lang/Object;", (void*)ooObjectInputStream_allocateArray},
    {"invokeObjectReader", "(Ljava/lang/Object;Ljava/lang/Class;)Z", (void*)ooObjectInputStream_invokeObjectReader},
    {"getUserClassLoaderOnStack", "()Ljava/lang/ClassLoader;", (void*)ooObjectInputStream_getUserClassLoaderOnStack},
    {"getFieldCount", "(Ljava/lang/Class;)I", (void*)ooObjectInputStream_getFieldCount},
    {"getFieldIndex", "(Ljava/lang/Class;I)Ljava/lang/reflect/Field;", (void*)ooObjectInputStream_getFieldIndex},
    {"field_setBoolean", "(Ljava/lang/Object;Ljava/lang/Class;IZ)V", (void*)ooObjectInputStream_field_setBoolean},
    {"field_setByte", "(Ljava/lang/Object;Ljava/lang/Class;IB)V", (void*)ooObjectInputStream_field_setByte},
    {"field_setChar", "(Ljava/lang/Object;Ljava/lang/Class;IC)V", (void*)ooObjectInputStream_field_setChar},
    {"field_setShort", "(Ljava/lang/Object;Ljava/lang/Class;IS)V", (void*)ooObjectInputStream_field_setShort},
    {"field_setInt", "(Ljava/lang/Object;Ljava/lang/Class;II)V", (void*)ooObjectInputStream_field_setInt},
    {"field_setLong", "(Ljava/lang/Object;Ljava/lang/Class;IJ)V", (void*)ooObjectInputStream_field_setLong},
    {"field_setFloat", "(Ljava/lang/Object;Ljava/lang/Class;IF)V", (void*)ooObjectInputStream_field_setFloat},
    {"field_setDouble", "(Ljava/lang/Object;Ljava/lang/Class;ID)V", (void*)ooObjectInputStream_field_setDouble},
    {"field_set", "(Ljava/lang/Object;Ljava/lang/Class;ILjava/lang/Object;)V", (void*)ooObjectInputStream_field_set},
    {"nativeReadResolve", "(Ljava/lang/Object;)Ljava/lang/Object;", (void*)ooObjectInputStream_nativeReadResolve},
    {0, 0, 0},
};

ooNativeMethodEntry kOutputRows[] = {
    {"writeFieldsNative", "(Ljava/lang/Object;Ljava/lang/Class;[I)V", (void*)ooObjectOutputStream_writeFieldsNative},
    {"invokeObjectWriter", "(Ljava/lang/Object;Ljava/lang/Class;)Z", (void*)ooObjectOutputStream_invokeObjectWriter},
    {"nativeReplaceObject", "(Ljava/lang/Object;)Ljava/lang/Object;", (void*)ooObjectOutputStream_nativeReplaceObject},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_io_ObjectStreamClass = {"java/io/ObjectStreamClass", kStreamClassRows, 0, 0};
ooNativeTable ooNatives_java_io_ObjectInputStream = {"java/io/ObjectInputStream", kInputRows, 0, 0};
ooNativeTable ooNatives_java_io_ObjectOutputStream = {"java/io/ObjectOutputStream", kOutputRows, 0, 0};
