// Creation of the NameSpace record with its lock, tables and interned names, and the VM's one
// NameSpace. The names are interned in the order of the record's fields; nothing here runs
// before the lock exists.
#include "classes/ooNameSpace.h"

#include <new>
#include <string.h>

#include "engine/ooCatchHandler.h"
#include "memory/ooNativeAlloc.h"

namespace {

// A zeroed bucket array booked under VM Hashes; a failure throws "ooObject*" with no object.
template <typename T>
T* newBuckets(u32 count, bool booked) {
  T* buckets = (T*)::operator new(count * sizeof(T), std::nothrow);
  if (buckets == 0) ooCatchHandler_Throw(kCatchTypeObject, 0);
  memset(buckets, 0, count * sizeof(T));
  if (booked) ooMemory_AddNativeUsage(kNativeVMHashes, buckets);
  return buckets;
}

// The attribute names in field order from fAttrib_NORQ.
const char* const kInternedNames[] = {
    "NORQ", "Code", "Synthetic", "Deprecated", "Exceptions", "SourceDir", "SourceFile",
    "AbsoluteSourcePath", "InnerClasses", "ConstantValue", "LineNumberTable",
    "LocalVariableTable", "ActualAccessFlags", "StackMapTable", "Signature", "AnnotationDefault",
    "EnclosingClass", "EnclosingMethod", "LocalVariableTypeTable", "RuntimeVisibleAnnotations",
    "RuntimeInvisibleAnnotations", "RuntimeVisibleParameterAnnotations",
    "RuntimeInvisibleParameterAnnotations", "serialVersionUID",
};

// The well-known names in field order from fName_Object; 0 marks a class-record word.
const char* const kWellKnownNames[] = {
    "java/lang/Object", "java/lang/Class", "java/lang/ClassLoader", "java/lang/String",
    "norq/lang/VMSupport", "java/lang/ref/PhantomReference", 0, "java/lang/ref/WeakReference", 0,
    "java/lang/ref/SoftReference", 0, "java/lang/Throwable", "java/lang/Cloneable",
    "java/io/Serializable", "java/io/Externalizable", "java/lang/Error",
    "java/security/PrivilegedAction", "java/lang/StringBuffer", "java/lang/StringBuilder",
    "java/lang/AbstractStringBuilder", "<init>", "<clinit>", "finalize", "methodProfilerStop",
    "readObject", "writeObject", "writeReplace", "readResolve", "serialPersistentFields", "Z", "B",
    "C", "S", "I", "J", "F", "D", "Ljava/lang/Class;", "Ljava/lang/String;",
    "(Ljava/io/ObjectInputStream;)V", "(Ljava/io/ObjectOutputStream;)V", "()Ljava/lang/Object;",
    "()Ljava/lang/Object;", "[Ljava/io/ObjectStreamField;", "()V",
};

static_assert(sizeof(kInternedNames) / sizeof(kInternedNames[0]) ==
                  (offsetof(ooNameSpace, fObjectClass) - offsetof(ooNameSpace, fAttrib_NORQ)) / 4,
              "one attribute name per field");
static_assert(sizeof(kWellKnownNames) / sizeof(kWellKnownNames[0]) ==
                  (offsetof(ooNameSpace, fPushedLoaders) - offsetof(ooNameSpace, fName_Object)) / 4,
              "one well-known name per field");

void internInto(ooNameSpace* nameSpace, ooString** first, const char* const* names, u32 count) {
  for (u32 i = 0; i < count; i++) {
    if (names[i] != 0) first[i] = ooNameSpace::InternConstString(nameSpace, names[i], -1);
  }
}

}  // namespace

ooNameSpace* ooNameSpace::Create(ooNameSpace** outNameSpace) {
  ooNameSpace* nameSpace = (ooNameSpace*)ooMemory_Malloc(sizeof(ooNameSpace));
  memset(nameSpace, 0, sizeof(ooNameSpace));
  *outNameSpace = nameSpace;
  nameSpace->fLock = &nameSpace->fLockStore;
  ooCriticalSection_Init(nameSpace->fLock, "NameSpace::Lock");
  nameSpace->fClassTableSize = kClassTableSize;
  nameSpace->fClassTable = newBuckets<ooClass*>(kClassTableSize, true);
  nameSpace->fConstStrTabSize = kConstStrTableSize;
  nameSpace->fConstStrHT = newBuckets<ooString*>(kConstStrTableSize, true);
  nameSpace->fSigKeyTabSize = kSigKeyTableSize;
  nameSpace->fSigKeyHT = newBuckets<ooSignatureKeyNode*>(kSigKeyTableSize, false);
  internInto(nameSpace, &nameSpace->fAttrib_NORQ, kInternedNames,
             sizeof(kInternedNames) / sizeof(kInternedNames[0]));
  internInto(nameSpace, &nameSpace->fName_Object, kWellKnownNames,
             sizeof(kWellKnownNames) / sizeof(kWellKnownNames[0]));
  return nameSpace;
}

void ooNameSpace::EnterLock(ooNameSpace* nameSpace) { ooCriticalSection_Enter(nameSpace->fLock); }

void ooNameSpace::LeaveLock(ooNameSpace* nameSpace) { ooCriticalSection_Leave(nameSpace->fLock); }

ooNameSpace* ooNameSpace::sInstance;

int ooNameSpace::Startup() {
  Create(&sInstance);
  return sInstance != 0 ? 0 : -1;
}

// The record stays allocated: class records and archive handles still point at it.
void ooNameSpace::Shutdown() { sInstance = 0; }
