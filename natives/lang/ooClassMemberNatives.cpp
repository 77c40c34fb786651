// java/lang/Class member natives: the six member lists kept in the reflection cache, the
// single-member lookups, the member classes, and the nesting, Signature and annotation rows.
// A cached list is handed out itself: Class's Java methods copy it for user code.
#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooAnnotationObjects.h"
#include "engine/ooException.h"
#include "engine/ooReflect.h"
#include "engine/ooWellKnown.h"
#include "memory/ooWriteBarrier.h"
#include "natives/ooNativeFrame.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"

#include <string.h>

namespace {

// Answers reflection queries on a class by walking its field, method and inner-class records and
// wrapping the matches in Java objects. A member list is built by running one walk twice over a
// Collector, first to count and then to fill, and is kept in the class's reflection cache for
// later calls. Single-member lookups bypass that cache, search the records directly and wrap the
// match anew. Creating objects or loading classes can move objects, so arrays and arguments still
// needed are held in ooNativeRoots frames and read again from there. Primitive and array classes
// give empty lists and no matches.
__attribute__((noreturn)) void throwJava(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }
__attribute__((noreturn)) void throwNull() { throwJava(ooException::NullPointer()); }

// A class without a name space of its own uses the shared instance. Symbol lookup and class
// loading both go through this choice.
ooNameSpace* nameSpaceOf(ooClass* klass) {
  return klass->fNameSpace != 0 ? klass->fNameSpace : ooNameSpace::sInstance;
}

// Both bits are masked, so a method flagged CONSTRUCTOR and STATIC together is no constructor.
// isOrdinary rejects it too, which keeps it out of the method lists and the constructor lists
// alike.
bool isConstructor(ooMethod* method) { return (method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) == ooMethod::CONSTRUCTOR; }
bool isOrdinary(ooMethod* method) { return (method->fFlags & ooMethod::CONSTRUCTOR) == 0; }
// Compares the whole access field and not a single bit. It is applied to field flags as well as
// method flags, so the two must share this layout.
bool isPublic(u16 flags) { return (flags & ooMethod::ACCESS_MASK) == ooMethod::PUBLIC; }

// Guards the reading of member records and the casts to ooJClass further down, which hold only for
// classes that pass this test.
bool isPlainClass(ooClass* klass) { return !klass->IsPrimitive() && !klass->IsArray(); }

// The class's direct superinterfaces (laid out: class records).
ooClass** interfacesOf(ooClass* klass, u32* outCount) {
  *outCount = klass->fInterfaceCount;
  return klass->fInterfaceClasses;
}

// A list being built: a counting pass (fArray 0) and a filling pass over the same walk.
struct Collector {
  // Points at the root slot and not at the array, so a collection that moves the array during the
  // fill is seen at the next read.
  ooObject** fRoot;  // the array, in the caller's GC frame; 0 while counting
  // Members met so far; in the filling pass also the next free index. It goes on counting past the
  // array's end so that buildList can notice a mismatch.
  u32 fCount;

  // A second walk that meets more members than the first is refused after it (InternalError);
  // nothing is stored past the array.
  void AddField(ooField* field) {
    if (*fRoot != 0 && fCount < (u32)((ooArray*)*fRoot)->fLength) {
      // The element is made before the slot address is worked out, because making it can move the
      // array. Until it is stored it is held only in a local, so nothing that allocates may come
      // between these two steps.
      ooObject* element = ooReflect_NewField(field);
      ooMemory_SetReference(*fRoot, &((ooArray*)*fRoot)->fObject[fCount], element);
    }
    fCount++;
  }
  void AddMethod(ooMethod* method) {
    if (*fRoot != 0 && fCount < (u32)((ooArray*)*fRoot)->fLength) {
      // No Class[] exists during a list walk, so 0 is passed where the lookups pass the caller's
      // parameter array.
      ooObject* element = ooReflect_NewMethod(method, 0);
      ooMemory_SetReference(*fRoot, &((ooArray*)*fRoot)->fObject[fCount], element);
    }
    fCount++;
  }
};

// A walk must report the same number of members on both runs, in a stable order, since the first
// run fixes the array's length.
typedef void (*Walk)(ooClass* klass, Collector* collector);

// Counts, allocates the array of the well-known array class, fills it and caches it.
ooObject* buildList(ooClass* klass, u32 word, ooWellKnownIndex arrayClass, Walk walk) {
  ooNativeRoots<1> roots;
  roots.Push();
  Collector collector = {&roots[0], 0};
  // roots[0] is still null here, so the Add methods only count. With two ordinary methods and one
  // constructor, walkDeclaredMethods leaves fCount at 2, the array gets length 2, and the second
  // walk fills indexes 0 and 1.
  if (isPlainClass(klass)) walk(klass, &collector);
  u32 count = collector.fCount;
  roots[0] = ooArray_New(ooWellKnown_Class(arrayClass), (i32)count);
  // The count doubles as the store index, so it has to restart at 0 before the filling pass.
  collector.fCount = 0;
  if (isPlainClass(klass)) walk(klass, &collector);
  // Catches a second walk that met fewer members as well as one that met more. It comes before the
  // caching, so a partly filled list is not kept.
  if (collector.fCount != count) throwJava(ooException::Internal("member count"));
  ooClass::SetCachedWord(klass, word, roots[0]);
  return roots.PopResult(roots[0]);
}

ooObject* cachedList(ooClass* klass, u32 word, ooWellKnownIndex arrayClass, Walk walk, bool link) {
  // Runs even when the list is already cached. Callers pass false when their walk prepares the
  // classes it visits.
  if (link) ooClass::Prepare(klass, 1, 0);
  u32* cache = ooClass::GetReflectionCache(klass);
  // A zero word means the list was not built yet. An empty list is cached as an array of length 0,
  // so it is not built again.
  if (cache[word] != 0) return (ooObject*)(uintptr_t)cache[word];
  return buildList(klass, word, arrayClass, walk);
}

// Takes the fields in record order with no access test, so private ones are included.
void walkDeclaredFields(ooClass* klass, Collector* collector) {
  for (u32 i = 0; i < klass->fFieldCount; i++) collector->AddField(&klass->fFields[i]);
}

void walkDeclaredMethods(ooClass* klass, Collector* collector) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    if (isOrdinary(&klass->fMethods[i])) collector->AddMethod(&klass->fMethods[i]);
  }
}

void walkDeclaredConstructors(ooClass* klass, Collector* collector) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    if (isConstructor(&klass->fMethods[i])) collector->AddMethod(&klass->fMethods[i]);
  }
}

void walkPublicConstructors(ooClass* klass, Collector* collector) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (isConstructor(method) && isPublic(method->fFlags)) collector->AddMethod(method);
  }
}

// An interface's fields after those of its superinterfaces.
void walkInterfaceFields(ooClass* interface, Collector* collector) {
  // Has to come before the superinterface and field records are read below.
  ooClass::Prepare(interface, 1, 0);
  u32 count;
  ooClass** interfaces = interfacesOf(interface, &count);
  for (u32 i = 0; i < count; i++) walkInterfaceFields(interfaces[i], collector);
  // No public test is needed: the class file format requires interface fields to be public.
  walkDeclaredFields(interface, collector);
}

// Every interface met depth first from the class, then from its superclass.
void walkAllInterfaceFields(ooClass* klass, Collector* collector) {
  for (ooClass* at = klass; at != 0; at = at->fSuperClass) {
    // Prepares each superclass on the way up. walkClassChainFields relies on this, as it reads the
    // same classes without preparing them.
    ooClass::Prepare(at, 1, 0);
    if (at->IsInterface()) {
      // The recursion already covers the superinterfaces, so the superclass link of an interface
      // is not followed.
      walkInterfaceFields(at, collector);
      return;
    }
    u32 count;
    ooClass** interfaces = interfacesOf(at, &count);
    for (u32 i = 0; i < count; i++) walkInterfaceFields(interfaces[i], collector);
  }
}

void walkClassChainFields(ooClass* klass, Collector* collector) {
  if (klass == 0) return;
  walkClassChainFields(klass->fSuperClass, collector);  // the most distant superclass first
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    if (isPublic(klass->fFields[i].fFlags)) collector->AddField(&klass->fFields[i]);
  }
}

void walkPublicFields(ooClass* klass, Collector* collector) {
  // Must run first, because it prepares the classes that the second walk reads. For B extends A,
  // with B implementing I, the order is I's fields, A's public fields, then B's.
  walkAllInterfaceFields(klass, collector);
  if (!klass->IsInterface()) walkClassChainFields(klass, collector);
}

void walkInterfaceMethods(ooClass* interface, Collector* collector) {
  ooClass::Prepare(interface, 1, 0);
  // Own methods come before those of the superinterfaces, the reverse of the field order. Access
  // flags are not tested here, unlike in the walks over classes.
  for (u32 i = 0; i < interface->fMethodCount; i++) {
    if (isOrdinary(&interface->fMethods[i])) collector->AddMethod(&interface->fMethods[i]);
  }
  u32 count;
  ooClass** interfaces = interfacesOf(interface, &count);
  for (u32 i = 0; i < count; i++) walkInterfaceMethods(interfaces[i], collector);
}

void walkStaticAndUnslotted(ooClass* klass, Collector* collector) {
  if (klass == 0) return;
  walkStaticAndUnslotted(klass->fSuperClass, collector);
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (!isOrdinary(method) || !isPublic(method->fFlags)) continue;
    // Complements the method-table loop in walkPublicMethods, which skips static methods and
    // cannot meet slotless ones. Without this test a public virtual method would be listed twice.
    if ((method->fFlags & ooMethod::STATIC) != 0 || method->fOffset == 0) collector->AddMethod(method);
  }
}

// A class: the public virtual methods in method-table order (each once, as its most derived
// override), then the public static or slotless methods, most distant superclass first.
void walkPublicMethods(ooClass* klass, Collector* collector) {
  if (klass->IsInterface()) {
    walkInterfaceMethods(klass, collector);
    return;
  }
  // Method entries are read from index 3 on, and fVTableSize counts the leading ones too: a size
  // of 6 means entries 3, 4 and 5 are examined.
  for (u32 i = 3; i < klass->fVTableSize; i++) {
    ooMethod* method = (ooMethod*)(uintptr_t)klass->fMVTable[i];
    // A slot may be empty, so the null test has to come before the flags are read.
    if (method == 0 || !isOrdinary(method) || !isPublic(method->fFlags)) continue;
    if ((method->fFlags & ooMethod::STATIC) != 0) continue;
    collector->AddMethod(method);
  }
  walkStaticAndUnslotted(klass, collector);
}

// The name as a String compares with a member's interned name.
bool sameName(ooString* name, ooString* memberName) { return name == memberName || ooString_Compare(name, memberName) == 0; }

// Copies a Java String's text for a message (cut at the buffer's size).
void messageText(ooString* string, char* buffer, u32 size) { ooString_GetUTFChars(string, buffer, size, 0, 0); }

// A null name stands for a constructor and is reported as <init>. The name is copied to a local
// buffer first, so the message does not depend on the String staying in place while the exception
// is created.
__attribute__((noreturn)) void noSuchMethod(ooClass* klass, ooString* name) {
  char text[256];
  if (name != 0) {
    messageText(name, text, sizeof(text));
  } else {
    strcpy(text, "<init>");
  }
  throwJava(ooException::NoSuchMethodException(ooString_EnsureUTF8(klass->fName), text));
}

ooField* findPublicFieldIn(ooClass* klass, ooString* symbol);

// An interface's public fields, then its superinterfaces'.
ooField* findInterfaceField(ooClass* interface, ooString* symbol) {
  // Names are compared by pointer, so symbol must be the interned string and not a caller's
  // String. findPublicFieldIn also passes ordinary classes here, not just interfaces.
  for (u32 i = 0; i < interface->fFieldCount; i++) {
    ooField* field = &interface->fFields[i];
    if (field->fName == symbol && isPublic(field->fFlags)) return field;
  }
  u32 count;
  ooClass** interfaces = interfacesOf(interface, &count);
  for (u32 i = 0; i < count; i++) {
    ooField* field = findInterfaceField(interfaces[i], symbol);
    if (field != 0) return field;
  }
  return 0;
}

ooField* findPublicFieldIn(ooClass* klass, ooString* symbol) {
  for (ooClass* at = klass; at != 0; at = at->fSuperClass) {
    ooField* field = findInterfaceField(at, symbol);  // own fields first, then the interfaces'
    if (field != 0) return field;
    if (at->IsInterface()) break;
  }
  return 0;
}

// The lookups read the name and the Class[] from the caller's roots (wanted[0], wanted[1]) at
// each step: matching a parameter type can load a class, and a collection can move them.
ooMethod* findMethodIn(ooClass* klass, ooObject* const* wanted, bool publicOnly) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (!isOrdinary(method) || (publicOnly && !isPublic(method->fFlags))) continue;
    // The name is compared first because matching parameter types is the costly step and can load
    // classes. The first match in record order wins.
    if (sameName((ooString*)wanted[0], method->fName) &&
        ooReflect_MatchParameterTypes(klass, (ooArray* const*)&wanted[1], method)) {
      return method;
    }
  }
  return 0;
}

ooMethod* findInterfaceMethod(ooClass* interface, ooObject* const* wanted) {
  // The interface's own methods take precedence; after that the superinterfaces are searched depth
  // first until one matches.
  ooMethod* method = findMethodIn(interface, wanted, true);
  if (method != 0) return method;
  u32 count;
  ooClass** interfaces = interfacesOf(interface, &count);
  for (u32 i = 0; i < count && method == 0; i++) method = findInterfaceMethod(interfaces[i], wanted);
  return method;
}

ooMethod* findConstructor(ooClass* klass, ooArray* const* types, bool publicOnly) {
  // Interfaces, primitives and arrays have no constructor to find, so callers get 0 and need no
  // test of their own.
  if (klass->IsInterface() || !isPlainClass(klass)) return 0;
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (!isConstructor(method) || (publicOnly && !isPublic(method->fFlags))) continue;
    if (ooReflect_MatchParameterTypes(klass, types, method)) return method;
  }
  return 0;
}

// The InnerClasses record naming the class as inner class (the last one), or 0.
ooInnerClass* innerRecordOf(ooClass* klass) {
  ooInnerClass* found = 0;
  for (u32 i = 0; i < klass->fInnerClassCount; i++) {
    // Compares names by pointer, which relies on the record and the class sharing the same
    // interned string.
    if (klass->fInnerClasses[i].fInner == klass->fName) found = &klass->fInnerClasses[i];
  }
  return found;
}

ooClass* loadByName(ooClass* klass, ooString* name) {
  // Uses the class's own loader, so a name from its records resolves as it would for the class
  // itself.
  return ooNameSpace::LoadClass(nameSpaceOf(klass), ooString_EnsureUTF8(name), klass->fClassLoader, 0, 1, 0, 0, 0);
}

ooObject* memberClasses(ooClass* klass, bool publicOnly) {
  ooNativeRoots<1> roots;
  roots.Push();
  u32 count = 0;
  // Pass 0 counts the matching records without loading anything; pass 1 allocates the array and
  // loads the classes. With two member records of which one is public, publicOnly gives an array
  // of length 1.
  for (int pass = 0; pass < 2; pass++) {
    if (pass == 1) roots[0] = ooArray_New(ooWellKnown_Class(kWK_Array_Class), (i32)count);
    u32 at = 0;
    for (u32 i = 0; isPlainClass(klass) && i < klass->fInnerClassCount; i++) {
      ooInnerClass* record = &klass->fInnerClasses[i];
      // The InnerClasses attribute also lists nested classes that are merely referred to, and the
      // class itself when it is nested. Only records that name this class as the outer one are its
      // members.
      if (record->fOuter != klass->fName || record->fInner == klass->fName) continue;
      // Public access is judged by the flags in the record, so a class that is filtered out is
      // never loaded.
      if (publicOnly && (record->fFlags & 0x1) == 0) continue;
      if (pass == 0) {
        count++;
        continue;
      }
      ooClass* inner = loadByName(klass, record->fInner);
      if (inner == 0) continue;
      ooClass::Prepare(inner, 0, 0);
      // roots[0] is read only now, after the load, which may have moved the array. The bound keeps
      // stores inside the length fixed by pass 0.
      if (at < count) ooMemory_SetReference(roots[0], &((ooArray*)roots[0])->fObject[at++], inner);
    }
  }
  return roots.PopResult(roots[0]);
}

}  // namespace

ooObject* ooReflect_FindDeclaredConstructor(ooClass* klass, ooArray* types, int throwIfMissing) {
  if (klass == 0) throwNull();
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = types;
  ooClass::Prepare(klass, 1, 0);
  ooMethod* method = findConstructor(klass, (ooArray* const*)&roots[0], false);
  if (method == 0) {
    // Popped by hand because this path can return normally. noSuchMethod needs nothing from the
    // frame, since a constructor is reported without a String.
    roots.Pop();
    if (throwIfMissing) noSuchMethod(klass, 0);
    return 0;
  }
  // The parameter array is taken from the root and not from types, which may be out of date after
  // the matching loaded classes.
  ooObject* object = ooReflect_NewMethod(method, (ooArray*)roots[0]);
  return roots.PopResult(object);
}

extern "C" {

ooObject* ooClassNative_nativeGetFields(ooClass* klass) {
  // Passes false because walkPublicFields prepares the class, its superclasses and their
  // interfaces itself.
  return cachedList(klass, ooClass::kCacheFields, kWK_Array_Field, walkPublicFields, false);
}
ooObject* ooClassNative_nativeGetMethods(ooClass* klass) {
  return cachedList(klass, ooClass::kCacheMethods, kWK_Array_Method, walkPublicMethods, true);
}
ooObject* ooClassNative_nativeGetConstructors(ooClass* klass) {
  return cachedList(klass, ooClass::kCacheConstructors, kWK_Array_Constructor, walkPublicConstructors, true);
}
ooObject* ooClassNative_nativeGetDeclaredFields(ooClass* klass) {
  return cachedList(klass, ooClass::kCacheDeclaredFields, kWK_Array_Field, walkDeclaredFields, true);
}
ooObject* ooClassNative_nativeGetDeclaredMethods(ooClass* klass) {
  return cachedList(klass, ooClass::kCacheDeclaredMethods, kWK_Array_Method, walkDeclaredMethods, true);
}
ooObject* ooClassNative_nativeGetDeclaredConstructors(ooClass* klass) {
  return cachedList(klass, ooClass::kCacheDeclaredConstructors, kWK_Array_Constructor, walkDeclaredConstructors,
                    true);
}

ooObject* ooClassNative_nativeGetField(ooClass* klass, ooString* name) {
  if (name == 0) throwNull();
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = name;
  ooClass::Prepare(klass, 1, 0);
  char text[256];
  // The text is copied while the name is still rooted; the exception below is created after the
  // frame is popped.
  messageText((ooString*)roots[0], text, sizeof(text));
  // A name never interned names no field.
  ooString* symbol = ooNameSpace::FindConstString(nameSpaceOf(klass), ooString_EnsureUTF8((ooString*)roots[0]),
                                                  (i32)ooString_UTFLength((ooString*)roots[0]));
  // Both conditions guard the search: symbol is 0 for a name that was never interned, and only a
  // plain class has field records to walk.
  ooField* field = symbol != 0 && isPlainClass(klass) ? findPublicFieldIn(klass, symbol) : 0;
  roots.Pop();
  if (field == 0) throwJava(ooException::NoSuchFieldException(ooString_EnsureUTF8(klass->fName), text));
  return ooReflect_NewField(field);
}

ooObject* ooClassNative_nativeGetDeclaredField(ooClass* klass, ooString* name) {
  if (name == 0) throwNull();
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = name;
  ooClass::Prepare(klass, 1, 0);
  ooField* found = 0;
  // Searches this class alone, at any access level. The names are compared by content, so no
  // interned symbol has to be looked up first.
  for (u32 i = 0; isPlainClass(klass) && i < klass->fFieldCount && found == 0; i++) {
    if (sameName((ooString*)roots[0], klass->fFields[i].fName)) found = &klass->fFields[i];
  }
  if (found == 0) {
    char text[256];
    messageText((ooString*)roots[0], text, sizeof(text));
    throwJava(ooException::NoSuchFieldException(ooString_EnsureUTF8(klass->fName), text));
  }
  roots.Pop();
  return ooReflect_NewField(found);
}

ooObject* ooClassNative_nativeGetMethod(ooClass* klass, ooString* name, ooArray* types) {
  if (name == 0) throwNull();
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = name;
  roots[1] = types;
  ooClass::Prepare(klass, 1, 0);
  ooObject* const* wanted = &roots[0];
  ooMethod* method = 0;
  if (isPlainClass(klass)) {
    if (klass->IsInterface()) {
      method = findInterfaceMethod(klass, wanted);
    } else {
      // The whole superclass chain is tried before any interface. If a superclass has a public m()
      // and the class implements an interface that also declares it, the superclass's method is
      // returned.
      for (ooClass* at = klass; at != 0 && method == 0; at = at->fSuperClass) {
        method = findMethodIn(at, wanted, true);
      }
      // An abstract class's interface methods.
      for (ooClass* at = klass; at != 0 && method == 0; at = at->fSuperClass) {
        u32 count;
        ooClass** interfaces = interfacesOf(at, &count);
        for (u32 i = 0; i < count && method == 0; i++) method = findInterfaceMethod(interfaces[i], wanted);
      }
    }
  }
  // noSuchMethod does not return, so method is non-null from here on.
  if (method == 0) noSuchMethod(klass, (ooString*)roots[0]);
  ooObject* object = ooReflect_NewMethod(method, (ooArray*)roots[1]);
  return roots.PopResult(object);
}

ooObject* ooClassNative_nativeGetDeclaredMethod(ooClass* klass, ooString* name, ooArray* types) {
  if (name == 0) throwNull();
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = name;
  roots[1] = types;
  ooClass::Prepare(klass, 1, 0);
  // Passing false admits methods of any access level. Superclasses and interfaces are not
  // searched.
  ooMethod* method = isPlainClass(klass) ? findMethodIn(klass, &roots[0], false) : 0;
  if (method == 0) noSuchMethod(klass, (ooString*)roots[0]);
  ooObject* object = ooReflect_NewMethod(method, (ooArray*)roots[1]);
  return roots.PopResult(object);
}

ooObject* ooClassNative_nativeGetConstructor(ooClass* klass, ooArray* types) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = types;
  ooClass::Prepare(klass, 1, 0);
  // Differs from the declared lookup in passing true, so a matching constructor that is not public
  // counts as missing.
  ooMethod* method = findConstructor(klass, (ooArray* const*)&roots[0], true);
  if (method == 0) noSuchMethod(klass, 0);
  ooObject* object = ooReflect_NewMethod(method, (ooArray*)roots[0]);
  return roots.PopResult(object);
}

ooObject* ooClassNative_nativeGetDeclaredConstructor(ooClass* klass, ooArray* types) {
  // The last argument asks for an exception, so a missing constructor does not come back as null.
  return ooReflect_FindDeclaredConstructor(klass, types, 1);
}

ooObject* ooClassNative_nativeGetClasses(ooClass* klass) { return memberClasses(klass, true); }
ooObject* ooClassNative_nativeGetDeclaredClasses(ooClass* klass) { return memberClasses(klass, false); }

// ---------------------------------------------------------------------------------
// Nesting, Signature and annotations

ooObject* ooClassNative_getDeclaringClass(ooClass* klass) {
  if (!isPlainClass(klass)) return 0;
  ooInnerClass* record = innerRecordOf(klass);
  // The class file format leaves the outer class empty for local and anonymous classes, so those
  // return null here just as top-level classes do.
  if (record == 0 || record->fOuter == 0) return 0;
  return loadByName(klass, record->fOuter);
}

ooObject* ooClassNative_getEnclosingClass(ooClass* klass) {
  if (!isPlainClass(klass)) return 0;
  ooInnerClass* record = innerRecordOf(klass);
  if (record == 0) return 0;
  // A member class is enclosed by its outer class. A local or anonymous class has no outer name in
  // its record, so ooJClass is asked instead.
  if (record->fOuter != 0) return loadByName(klass, record->fOuter);
  return ooJClass::GetEnclosingClass(static_cast<ooJClass*>(klass));
}

i32 ooClassNative_isAnonymousClass(ooClass* klass) {
  if (!isPlainClass(klass)) return 0;
  ooInnerClass* record = innerRecordOf(klass);
  // In the InnerClasses attribute an anonymous class has a record without a simple name. A class
  // with no record at all is not nested and gives 0.
  return record != 0 && record->fName == 0 ? 1 : 0;
}

// The method named by the EnclosingMethod attribute as a Method (wantConstructor false) or a
// Constructor (true); null otherwise.
static ooObject* enclosingMember(ooClass* klass, bool wantConstructor) {
  if (!isPlainClass(klass)) return 0;
  ooClass::Prepare(klass, 1, 0);
  ooMethod* method = ooJClass::GetEnclosingMethod(static_cast<ooJClass*>(klass));
  if (method == 0) return 0;
  bool constructor = (method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) == ooMethod::CONSTRUCTOR;
  // The second test rejects a method flagged both CONSTRUCTOR and STATIC. For it constructor is
  // false, so it would otherwise pass as an ordinary method when wantConstructor is false.
  if (constructor != wantConstructor || ((method->fFlags & ooMethod::CONSTRUCTOR) != 0 && !constructor)) return 0;
  return ooReflect_NewMethod(method, 0);
}

ooObject* ooClassNative_getEnclosingMethod(ooClass* klass) { return enclosingMember(klass, false); }
ooObject* ooClassNative_getEnclosingConstructor(ooClass* klass) { return enclosingMember(klass, true); }

ooObject* ooClassNative_getSignatureAttribute(ooClass* klass) {
  if (!isPlainClass(klass)) return 0;
  ooClass::Prepare(klass, 1, 0);
  ooClassAnnotations* block = static_cast<ooJClass*>(klass)->fAnnotations;
  // Null is returned both when the class has no annotation block and when the block holds no
  // signature.
  return block != 0 ? block->fSignature : 0;
}

ooObject* ooClassNative_getDeclaredAnnotationsImpl(ooClass* klass) {
  if (!isPlainClass(klass)) return 0;
  ooClass::Prepare(klass, 1, 0);
  ooClassAnnotations* block = static_cast<ooJClass*>(klass)->fAnnotations;
  // Without visible annotations the result is null and not an empty array, so the caller has to
  // handle null.
  if (block == 0 || block->fVisible == 0) return 0;
  return ooAnnotation_CreateAnnotationArray(klass, block->fVisible);
}

}  // extern "C"
