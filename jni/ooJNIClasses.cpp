// JNI classes and member IDs: DefineClass, FindClass, the superclass and assignability
// queries, the four ID lookups and the conversions between IDs and reflection objects. A
// field ID is the ooField record's address, a method ID the ooMethod record's.
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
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
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// Guards the trace lines and exception texts against a class, field or method record whose name is
// still 0: they print "NULL" instead of reading through it.
const char* textOf(ooString* string) { return string != 0 ? ooString_EnsureUTF8(string) : "NULL"; }

// Selects both the search and the error: the two field kinds go to FindField and NoSuchFieldError,
// the two method kinds to FindMethod and NoSuchMethodError. The values index kTraceNames, so the
// order here and there must stay the same.
enum MemberKind { kField, kStaticField, kMethod, kStaticMethod };

// The ID lookups: 0 for null arguments at once; a throw while the class is made ready leaves
// InternalError pending; a member that is not there NoSuchFieldError or NoSuchMethodError.
void* lookupMember(JNIEnv* env, jclass klass, const char* name, const char* signature, MemberKind kind) {
  static const char* const kTraceNames[] = {"GetFieldID", "GetStaticFieldID", "GetMethodID", "GetStaticMethodID"};
  if (klass == 0 || name == 0 || signature == 0) return 0;
  ooJNI_Enter();
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  // A reference object whose referent was cleared unwraps to 0. Having entered MustComplete above,
  // this return has to leave it first, as does each later one.
  if (target == 0) {
    ooJNI_Leave();
    return 0;
  }
  void* id = 0;
  bool searched = false;
  bool ran = ooJNI_Try([&] {
    // A class that is already initialized skips this step. For another one Prepare may throw,
    // which ends the body before the search and makes ooJNI_Try return false.
    if ((target->fInternal & ooClass::INITIALIZED) == 0) ooClass::Prepare(target, 1, 1);
    // A class without a name space of its own is searched with the texts of the global one.
    ooNameSpace* nameSpace = target->fNameSpace != 0 ? target->fNameSpace : ooNameSpace::sInstance;
    // Interned texts only: a name no class uses cannot name a member.
    ooString* descriptor = ooNameSpace::FindConstString(nameSpace, signature, -1);
    // The name is looked up only when the descriptor was found, so member is 0 if either text is
    // unknown. That one test then covers both cases, and id stays 0.
    ooString* member = descriptor != 0 ? ooNameSpace::FindConstString(nameSpace, name, -1) : 0;
    searched = true;
    if (member == 0) return;
    if (kind == kField || kind == kStaticField) {
      id = ooClass::FindField(target, member, descriptor, kind == kStaticField, 0);
    } else {
      id = ooClass::FindMethod(target, member, descriptor, kind == kStaticMethod, 0);
    }
  });
  if (!ran) {
    // ooJNI_Try has already made the original throwable pending; this replaces it with the
    // InternalError. If making that error throws, the new throwable is what stays pending.
    ooJNI_PendNew([] { return ooException::Internal("JNI member lookup"); });
    ooJNI_Leave();
    return 0;
  }
  OO_JNI_EXIT("%s(\"%s\", \"%s\", \"%s\") : 0x%08X\n", kTraceNames[kind], textOf(target->fName), name, signature,
              OO_JNI_P(id));
  ooJNI_Leave();
  if (id == 0 && searched) {
    const char* className = textOf(target->fName);
    if (kind == kField || kind == kStaticField) {
      // Making the exception may itself throw, so it runs in a try frame of its own, after the one
      // used for the search has ended.
      ooJNI_PendNew([&] { return ooException::NoSuchField(className, name); });
    } else {
      ooJNI_PendNew([&] { return ooException::NoSuchMethod(className, name, signature); });
    }
  }
  return id;
}

}  // namespace

ooObject* ooJNI_NewInstance(ooClass* klass) {
  if (klass == 0) return 0;
  ooObject* object = 0;
  ooObject* thrown = 0;
  // The result of the try is not needed: object is assigned only if the allocation returns, so a 0
  // afterwards covers a throw as well as a null result.
  ooJNI_Try([&] { object = ooClass_NewInstance(klass, 0); });
  ooThreadUnix* thread = ooJNI_Self();
  if (object == 0) {
    // The try frame left the throwable pending; it goes on to the caller's try frame. It
    // stays pending until the GC frame holds it: InstantiationError's class may still have to
    // be loaded, which allocates and may collect.
    if (thread->fJNIException == 0) return 0;
    ooClass* instantiationError = ooWellKnown_Class(kWK_InstantiationError);
    ooObject* roots[1];
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    // The throwable moves from the thread's pending slot into the GC frame, in this order, so that
    // one of the two holds it at each moment. Clearing the slot matters because the throwable is
    // about to be thrown again, and the caller's frame will set it anew.
    roots[0] = thread->fJNIException;
    thread->fJNIException = 0;
    // Only an exact InstantiationError is translated; a subclass or another throwable goes on
    // unchanged. The replacement takes over the detail message, and it overwrites the root so that
    // the frame now protects the new object.
    if (ooObject_Class(roots[0]) == instantiationError) {
      ooString* message = (ooString*)ooWellKnown_GetObject(kWK_Throwable_detailMessage, roots[0]);
      roots[0] = ooException::InstantiationException(message);
    }
    // The frame must be popped before the throw, because the throw jumps to the caller's try frame
    // and runs nothing below it.
    thrown = ooGCFrame_PopResult(&frame, roots[0]);
    ooCatchHandler_Throw(kCatchTypeObject, thrown);
  }
  ooJNIFrame_AddReference(object);
  return object;
}

extern "C" {

// With a loader the bytes go through the Java method ClassLoader.defineClass; without one they are
// parsed here into a new class record. Both ways run in one try frame, so a failure leaves result
// 0 and the throwable pending.
jclass ooJNI_DefineClass(JNIEnv* env, const char* name, jobject loader, const jbyte* buffer, jsize length) {
  OO_JNI_ENTRY(env, "ooJNI_DefineClass(0x%08X, 0x%08X, 0x%08X, 0x%08X, %d)", OO_JNI_P(env), OO_JNI_P(name),
               OO_JNI_P(loader), OO_JNI_P(buffer), length);
  ooJNI_Enter();
  enum { kLoader, kName, kWork, kRoots };
  ooObject* roots[kRoots];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // The loader is rooted before anything is allocated, because the string, the array and the class
  // record made below can each start a collection.
  roots[kLoader] = ooJNI_Unwrap(loader);
  ooClass* result = 0;
  ooJNI_Try([&] {
    // A null name is allowed: the loader then receives null, and the path without a loader skips
    // its name check.
    roots[kName] = name != 0 ? (ooObject*)ooString_New(name, -1) : 0;
    if (roots[kLoader] != 0) {
      ooArray* bytes = ooArray_New(ooNameSpace::sInstance->fByteArrayClass, length);
      roots[kWork] = bytes;
      // A null buffer or a length of 0 copies nothing and leaves the array as it was created.
      if (length > 0 && buffer != 0) memcpy(bytes->fByte, buffer, (u32)length);
      ooJValue out;
      // Name and array are taken from the roots and not from locals, so the call gets their
      // current addresses. The last two arguments are the offset 0 and the array's own length.
      ooWellKnown_Call(&out, kWK_ClassLoader_defineClass, roots[kLoader], roots[kName], roots[kWork], 0,
                       ((ooArray*)roots[kWork])->fLength);
      result = (ooClass*)out.fValue.fObject;
      // Leaves only the lambda. The GC frame, the exit trace and MustComplete are still wound up
      // below.
      return;
    }
    // The length is cast to unsigned for Parse, where -1 would turn into 4294967295, so negative
    // values have to be stopped before the cast.
    if (length < 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NegativeArraySize());
    ooJClass* record = 0;
    // Allocate writes the new record straight into the root slot, which keeps it reachable while
    // parsing and the name check allocate.
    ooJClass::Allocate(ooNameSpace::sInstance, 0, 0, (ooJClass**)&roots[kWork]);
    record = (ooJClass*)roots[kWork];
    ooJClass::Parse(record, (const u8*)buffer, (u32)length);
    if (roots[kName] != 0) {
      // The caller's name is converted to the separator form of the parsed name before the two are
      // compared as text. This allocates, which is why record is read from its root again
      // afterwards.
      ooString* slashed = ooString_NewWithSeparators((ooString*)roots[kName], 0);
      record = (ooJClass*)roots[kWork];
      if (strcmp(ooString_EnsureUTF8(slashed), ooString_EnsureUTF8(record->fName)) != 0) {
        ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat(0));
      }
    }
    // Prepare runs only once the parsed name is known to match, so a class under the wrong name
    // gets no further than its record. result is set last, hence a throw from Prepare also returns
    // 0.
    ooClass::Prepare((ooClass*)roots[kWork], 0, 1);
    result = (ooClass*)roots[kWork];
  });
  ooGCFrame_PopResult(&frame, result);
  OO_JNI_EXIT("DefineClass(\"%s\") : 0x%08X\n", name != 0 ? name : "NULL", OO_JNI_P(result));
  ooJNI_Leave();
  return (jclass)result;
}

jclass ooJNI_FindClass(JNIEnv* env, const char* name) {
  OO_JNI_ENTRY(env, "ooJNI_FindClass(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(name));
  ooJNI_Enter();
  ooClass* klass = 0;
  ooJNI_Try([&] {
    // Thrown inside the try frame like the failures below, so a null name ends up as a pending
    // NullPointerException and a null return.
    if (name == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
    // The loader of the calling thread, never read through env: a wrong env must not
    // choose the loader.
    ooThreadUnix* thread = ooJNI_Self();
    ooObject* loader = thread != 0 ? thread->fJNIClassLoader : 0;
    if (ooJNI_Verbose()) ooJNI_Printf("loader from thread %p\n", (void*)loader);
    klass = ooNameSpace::LoadClass(ooNameSpace::sInstance, name, loader, 1, 1, 1, 0, 0);
    // Covers a LoadClass that returns 0 without throwing. If it throws, this line is not reached
    // and its own throwable becomes the pending one.
    if (klass == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name));
  });
  // Recording the class as a local reference comes after the try frame. A null klass passes
  // through as null and keeps the exception already pending.
  jclass result = ooJNI_Local(klass);
  OO_JNI_EXIT("FindClass(\"%s\") : 0x%08X\n", name != 0 ? name : "<NULL>", OO_JNI_P(result));
  ooJNI_Leave();
  return result;
}

jclass ooJNI_GetSuperclass(JNIEnv* env, jclass klass) {
  OO_JNI_ENTRY(env, "ooJNI_GetSuperclass(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass));
  ooJNI_Enter();
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  // Stays 0 for an interface, which is an ordinary answer without an exception. Only a null or
  // cleared klass raises NullPointerException.
  ooClass* result = 0;
  if (target == 0) {
    ooJNI_PendNullPointer();
  } else if (!target->IsInterface()) {
    result = target->fSuperClass;
  }
  OO_JNI_EXIT("GetSuperclass(0x%08X) : 0x%08X\n", OO_JNI_P(target), OO_JNI_P(result));
  ooJNI_Leave();
  return (jclass)result;
}

jboolean ooJNI_IsAssignableFrom(JNIEnv* env, jclass from, jclass to) {
  OO_JNI_ENTRY(env, "ooJNI_IsAssignableFrom(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(from), OO_JNI_P(to));
  // Returns before MustComplete is entered, so there is nothing to leave. No exception is made
  // pending for a null argument.
  if (from == 0 || to == 0) return JNI_FALSE;
  ooJNI_Enter();
  ooClass* source = (ooClass*)ooJNI_Unwrap(from);
  ooClass* target = (ooClass*)ooJNI_Unwrap(to);
  jboolean result = JNI_FALSE;
  if (source != 0 && target != 0) {
    // The arguments change places: JNI asks whether from can be cast to to, while the VM's query
    // takes the target first. For from String and to Object it becomes IsAssignableFrom(Object,
    // String), which is true.
    result = source == target || ooClass::IsAssignableFrom(target, source) ? JNI_TRUE : JNI_FALSE;
  }
  ooJNI_Leave();
  OO_JNI_EXIT("IsAssignableFrom(0x%08X, 0x%08X) : %d\n", OO_JNI_P(source), OO_JNI_P(target), result);
  return result;
}

jmethodID ooJNI_GetMethodID(JNIEnv* env, jclass klass, const char* name, const char* signature) {
  OO_JNI_ENTRY(env, "ooJNI_GetMethodID(0x%08X, 0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass),
               OO_JNI_P(name), OO_JNI_P(signature));
  // The ID is the record's address in the form lookupMember returned it; 0 comes with a pending
  // exception unless an argument was null or a cleared reference.
  return (jmethodID)lookupMember(env, klass, name, signature, kMethod);
}

jmethodID ooJNI_GetStaticMethodID(JNIEnv* env, jclass klass, const char* name, const char* signature) {
  OO_JNI_ENTRY(env, "ooJNI_GetStaticMethodID(0x%08X, 0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass),
               OO_JNI_P(name), OO_JNI_P(signature));
  return (jmethodID)lookupMember(env, klass, name, signature, kStaticMethod);
}

jfieldID ooJNI_GetFieldID(JNIEnv* env, jclass klass, const char* name, const char* signature) {
  OO_JNI_ENTRY(env, "ooJNI_GetFieldID(0x%08X, 0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass),
               OO_JNI_P(name), OO_JNI_P(signature));
  return (jfieldID)lookupMember(env, klass, name, signature, kField);
}

jfieldID ooJNI_GetStaticFieldID(JNIEnv* env, jclass klass, const char* name, const char* signature) {
  OO_JNI_ENTRY(env, "ooJNI_GetStaticFieldID(0x%08X, 0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass),
               OO_JNI_P(name), OO_JNI_P(signature));
  return (jfieldID)lookupMember(env, klass, name, signature, kStaticField);
}

jfieldID ooJNI_FromReflectedField(JNIEnv* env, jobject field) {
  OO_JNI_ENTRY(env, "ooJNI_FromReflectedField(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(field));
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(field);
  // The reflection object keeps the record's address in a Java int, so the ID is carried as 32
  // unsigned bits and widened through uintptr_t only on return.
  u32 id = 0;
  ooJNI_Try([&] {
    // An object of another class leaves id at 0, and no exception is raised for it.
    if (ooObject::InstanceOf(object, ooWellKnown_Class(kWK_Field))) id = (u32)ooWellKnown_GetInt(kWK_Field_nativeref, object);
  });
  OO_JNI_EXIT("FromReflectedField(0x%08X) : 0x%08X\n", OO_JNI_P(object), id);
  ooJNI_Leave();
  return (jfieldID)(uintptr_t)id;
}

jmethodID ooJNI_FromReflectedMethod(JNIEnv* env, jobject method) {
  OO_JNI_ENTRY(env, "ooJNI_FromReflectedMethod(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(method));
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(method);
  u32 id = 0;
  ooJNI_Try([&] {
    // Methods and constructors both lead to ooMethod records, but each class has its own nativeref
    // field, so the class has to be known before the field is read.
    if (ooObject::InstanceOf(object, ooWellKnown_Class(kWK_Method))) {
      id = (u32)ooWellKnown_GetInt(kWK_Method_nativeref, object);
    } else if (ooObject::InstanceOf(object, ooWellKnown_Class(kWK_Constructor))) {
      id = (u32)ooWellKnown_GetInt(kWK_Constructor_nativeref, object);
    }
  });
  OO_JNI_EXIT("FromReflectedMethod(0x%08X) : 0x%08X\n", OO_JNI_P(object), id);
  ooJNI_Leave();
  return (jmethodID)(uintptr_t)id;
}

jobject ooJNI_ToReflectedField(JNIEnv* env, jclass klass, jfieldID id, jboolean isStatic) {
  OO_JNI_ENTRY(env, "ooJNI_ToReflectedField(0x%08X, 0x%08X, 0x%08X, %d)", OO_JNI_P(env), OO_JNI_P(klass),
               OO_JNI_P(id), isStatic);
  if (klass == 0 || id == 0) return 0;
  ooJNI_Enter();
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  ooField* field = (ooField*)id;
  if (target == 0) {
    ooJNI_Leave();
    return 0;
  }
  ooObject* made = 0;
  bool ran = ooJNI_Try([&] {
    // Compares with the class that declares the field, so klass has to be that very class and not
    // one that inherits the field.
    if (target == field->fClass) made = ooReflect_NewField(field);
  });
  // The check of ran keeps a throwable from the body in place: after a throw its own exception is
  // already pending and must not be replaced.
  if (ran && made == 0) ooJNI_PendNew([] { return ooException::OutOfMemory(); });
  jobject result = ooJNI_Local(made);
  // isStatic takes no part in building the object; it is only printed.
  OO_JNI_EXIT("ToReflectedField(\"%s\", \"%s\", \"%s\", %d) : 0x%08X\n", textOf(target->fName), textOf(field->fName),
              textOf(field->fSignature), isStatic, OO_JNI_P(result));
  ooJNI_Leave();
  return result;
}

jobject ooJNI_ToReflectedMethod(JNIEnv* env, jclass klass, jmethodID id, jboolean isStatic) {
  OO_JNI_ENTRY(env, "ooJNI_ToReflectedMethod(0x%08X, 0x%08X, 0x%08X, %d)", OO_JNI_P(env), OO_JNI_P(klass),
               OO_JNI_P(id), isStatic);
  if (klass == 0 || id == 0) return 0;
  ooJNI_Enter();
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  ooMethod* method = (ooMethod*)id;
  if (target == 0) {
    ooJNI_Leave();
    return 0;
  }
  ooObject* made = 0;
  bool ran = ooJNI_Try([&] {
    // As for fields, klass has to be the declaring class itself, not a subclass through which the
    // ID was found.
    if (target == method->fClass) made = ooReflect_NewMethod(method, 0);
  });
  if (ran && made == 0) ooJNI_PendNew([] { return ooException::OutOfMemory(); });
  // made is a bare pointer until this call records it as a local reference, so nothing that
  // allocates may come between the two once it is set.
  jobject result = ooJNI_Local(made);
  OO_JNI_EXIT("ToReflectedMethod(\"%s\", \"%s\", \"%s\", %d) : 0x%08X\n", textOf(target->fName),
              textOf(method->fName), textOf(method->fSignature), isStatic, OO_JNI_P(result));
  ooJNI_Leave();
  return result;
}

}  // extern "C"
