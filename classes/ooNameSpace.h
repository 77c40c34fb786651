// The NameSpace record: the registry of classes without a loader, the class path, the
// constant-string (interned name) table, the signature-key table and the well-known classes and
// names. Every table is read and written only under "NameSpace::Lock" (entered through fLock).
#ifndef OO_NAMESPACE_H
#define OO_NAMESPACE_H

#include "classes/ooClassPath.h"
#include "memory/ooObjectTable.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooTypes.h"

struct ooClass;
struct ooMethod;
struct ooArray;
struct ooObject;
struct ooString;

// A node of the signature-key table: a system-heap block {next, key text with its NUL}.
struct ooSignatureKeyNode {
  ooSignatureKeyNode* fNext;
  char fKey[];
};

// A node of the class-loader registry: a loader that announced itself, held through a weak
// handle of the Java heap (a node whose handle reads 0 is dead and goes at the next purge).
// Nodes are read and changed only under the Java heap's lock.
struct ooClassLoaderNode {
  ooWeakHandle fHandle;
  ooClassLoaderNode* fNext;
  ooClassLoaderNode* fPrevious;

  // The loader, or 0 once it has been collected.
  static ooObject* GetLoader(ooClassLoaderNode* node);
  // The loader's ClassLoader.classesData (a Class[]) or 0, and ClassLoader.classesCount (0 for a
  // dead loader; never more than classesData holds).
  static ooArray* GetClassesData(ooClassLoaderNode* node);
  static i32 GetClassesCount(ooClassLoaderNode* node);
};

// A node of the pushed-loader list. Nodes are appended fully built and never removed, so the
// list is walked without the lock.
struct ooPushedLoader {
  ooPushedLoader* volatile fNext;
  ooObject* fLoader;  // a global reference of the Java heap
};

struct ooNameSpace {
  // Class table.
  u32 fClassTableSize;       // 256 buckets
  u32 fClassCount;           // classes now in the table
  u32 fTotalClassCount;      // classes ever added
  ooClass** fClassTable;     // bucket heads; records chain through ooClass::fLink
  ooClassPath fClassPath;    // class sources {first, last, count}
  // One-dimensional primitive array classes by newarray type code (4 [Z ... 11 [J).
  ooClass* fJArrayClasses[12];
  void* fDebugger;           // kept by the debug server
  ooCriticalSectionMD fLockStore;  // "NameSpace::Lock"
  ooCriticalSectionMD* fLock;      // &fLockStore: every entry goes through this word

  // Constant-string table: interned Strings chained through ooString::fLink.
  u32 fConstStrTabSize;      // buckets, a power of two
  u32 fConstStrCount;
  ooString** fConstStrHT;

  u8 fCoreClassesLoaded;
  u8 fMethodEventMode;       // selects the traced invoker variants

  // Interned attribute names, in this order.
  ooString* fAttrib_NORQ;
  ooString* fAttrib_Code;
  ooString* fAttrib_Synthetic;
  ooString* fAttrib_Deprecated;
  ooString* fAttrib_Exceptions;
  ooString* fAttrib_SourceDir;
  ooString* fAttrib_SourceFile;
  ooString* fAttrib_AbsoluteSourcePath;
  ooString* fAttrib_InnerClasses;
  ooString* fAttrib_ConstantValue;
  ooString* fAttrib_LineNumberTable;
  ooString* fAttrib_LocalVariableTable;
  ooString* fAttrib_ActualAccessFlags;
  ooString* fAttrib_StackMapTable;
  ooString* fAttrib_Signature;
  ooString* fAttrib_AnnotationDefault;
  ooString* fAttrib_EnclosingClass;
  ooString* fAttrib_EnclosingMethod;
  ooString* fAttrib_LocalVariableTypeTable;
  ooString* fAttrib_RuntimeVisibleAnnotations;
  ooString* fAttrib_RuntimeInvisibleAnnotations;
  ooString* fAttrib_RuntimeVisibleParameterAnnotations;
  ooString* fAttrib_RuntimeInvisibleParameterAnnotations;
  ooString* fAttrib_serialVersionUID;

  // Core classes.
  ooClass* fObjectClass;
  ooClass* fClassClass;
  ooClass* fClassLoaderClass;
  ooClass* fStringClass;
  ooClass* fThrowableClass;
  ooClass* fCloneableClass;
  ooClass* fCloneableArrayClass;
  ooClass* fSerializableClass;
  ooClass* fSerializableArrayClass;
  ooClass* fExternalizableClass;
  ooClass* fErrorClass;

  // Primitive classes, in the order void, boolean, byte, char, short, int, float, long, double.
  union {
    struct {
      ooClass* fVoidClass;
      ooClass* fBooleanClass;
      ooClass* fByteClass;
      ooClass* fCharClass;
      ooClass* fShortClass;
      ooClass* fIntClass;
      ooClass* fFloatClass;
      ooClass* fLongClass;
      ooClass* fDoubleClass;
    };
    ooClass* fPrimitiveClasses[9];
  };

  // Array classes.
  ooClass* fObjectArrayClass;
  ooClass* fClassArrayClass;
  ooClass* fStringArrayClass;
  ooClass* fBooleanArrayClass;
  ooClass* fByteArrayClass;
  ooClass* fCharArrayClass;
  ooClass* fShortArrayClass;
  ooClass* fIntArrayClass;
  ooClass* fFloatArrayClass;
  ooClass* fLongArrayClass;
  ooClass* fDoubleArrayClass;

  // Well-known names, interned in this order by ooNameSpace::Create.
  ooString* fName_Object;               // "java/lang/Object"
  ooString* fName_Class;                // "java/lang/Class"
  ooString* fName_ClassLoader;          // "java/lang/ClassLoader"
  ooString* fName_String;               // "java/lang/String"
  ooString* fName_VMSupport;            // "norq/lang/VMSupport"
  ooString* fName_PhantomReference;     // "java/lang/ref/PhantomReference"
  ooClass* fPhantomReferenceClass;
  ooString* fName_WeakReference;        // "java/lang/ref/WeakReference"
  ooClass* fWeakReferenceClass;
  ooString* fName_SoftReference;        // "java/lang/ref/SoftReference"
  ooClass* fSoftReferenceClass;
  ooString* fName_Throwable;            // "java/lang/Throwable"
  ooString* fName_Cloneable;            // "java/lang/Cloneable"
  ooString* fName_Serializable;         // "java/io/Serializable"
  ooString* fName_Externalizable;       // "java/io/Externalizable"
  ooString* fName_Error;                // "java/lang/Error"
  ooString* fName_PrivilegedAction;     // "java/security/PrivilegedAction"
  ooString* fName_StringBuffer;         // "java/lang/StringBuffer"
  ooString* fName_StringBuilder;        // "java/lang/StringBuilder"
  ooString* fName_AbstractStringBuilder;  // "java/lang/AbstractStringBuilder"
  ooString* fName_init;                 // "<init>"
  ooString* fName_clinit;               // "<clinit>"
  ooString* fName_finalize;             // "finalize"
  ooString* fName_methodProfilerStop;   // "methodProfilerStop"
  ooString* fName_readObject;           // "readObject"
  ooString* fName_writeObject;          // "writeObject"
  ooString* fName_writeReplace;         // "writeReplace"
  ooString* fName_readResolve;          // "readResolve"
  ooString* fName_serialPersistentFields;  // "serialPersistentFields"
  ooString* fSig_Z;                     // "Z"
  ooString* fSig_B;                     // "B"
  ooString* fSig_C;                     // "C"
  ooString* fSig_S;                     // "S"
  ooString* fSig_I;                     // "I"
  ooString* fSig_J;                     // "J"
  ooString* fSig_F;                     // "F"
  ooString* fSig_D;                     // "D"
  ooString* fSig_Class;                 // "Ljava/lang/Class;"
  ooString* fSig_String;                // "Ljava/lang/String;"
  ooString* fSig_readObject;            // "(Ljava/io/ObjectInputStream;)V"
  ooString* fSig_writeObject;           // "(Ljava/io/ObjectOutputStream;)V"
  ooString* fSig_writeReplace;          // "()Ljava/lang/Object;"
  ooString* fSig_readResolve;           // "()Ljava/lang/Object;" (the same String)
  ooString* fSig_ObjectStreamFieldArray;  // "[Ljava/io/ObjectStreamField;"
  ooString* fSig_V;                     // "()V"

  ooPushedLoader* volatile fPushedLoaders;  // class loaders asked after the class path, in order

  // Native libraries met on the class path: interned paths.
  ooString** fNativeLibraryNames;
  u32 fNativeLibraryCount;

  // Class-loader registry: count, first and last node (ooClassLoaderRegistry.cpp).
  u32 fClassLoaderCount;
  ooClassLoaderNode* fFirstClassLoader;
  ooClassLoaderNode* fLastClassLoader;

  // Signature-key table.
  u32 fSigKeyTabSize;        // buckets, a power of two
  u32 fSigKeyCount;
  ooSignatureKeyNode** fSigKeyHT;

  // Bucket counts.
  static const u32 kClassTableSize = 256;
  static const u32 kConstStrTableSize = 4096;
  static const u32 kSigKeyTableSize = 4096;
  // Bytes of a text that feed the name hash.
  static const u32 kHashPrefix = 40;

  // Creation: the record (malloc-style allocator, zeroed), its lock, the three tables and the
  // interned attribute and well-known names. Throws OutOfMemoryError.
  static ooNameSpace* Create(ooNameSpace** outNameSpace);

  static void EnterLock(ooNameSpace* nameSpace);
  static void LeaveLock(ooNameSpace* nameSpace);

  // Interning (ooSymbolTable.cpp). length -1: up to the NUL. May allocate (and so collect)
  // and throw (OutOfMemoryError; UTFDataFormatException for bad modified UTF-8).
  static ooString* InternConstString(ooNameSpace* nameSpace, const char* utf8, i32 length);
  // As InternConstString, but a new String takes each byte as one char.
  static ooString* InternCString(ooNameSpace* nameSpace, const char* bytes, i32 length);
  // The String.intern core: the equal entry, or string itself added (weak-marked when weak).
  static ooString* InternStringObject(ooNameSpace* nameSpace, ooString* string, int weak);
  // Look-ups that never create: Find takes the lock, Lookup expects the caller to hold it.
  static ooString* FindConstString(ooNameSpace* nameSpace, const char* utf8, i32 length);
  static ooString* LookupConstString(ooNameSpace* nameSpace, const char* utf8, u32 length);
  // Inserts string (lock held): the equal entry already present, or string itself.
  static ooString* AddConstString(ooNameSpace* nameSpace, ooString* string);
  static ooString* AddConstStringLocked(ooNameSpace* nameSpace, ooString* string);
  // Interns string's text followed by text.
  static ooString* InternConcat(ooNameSpace* nameSpace, ooString* string, const char* text);

  // The table's copy of the method's signature key, added when absent (ooSignature.cpp).
  // Throws OutOfMemoryError when no node can be had.
  static const char* InternSignatureKey(ooNameSpace* nameSpace, ooMethod* method);

  // Appends the interned path to the native-library list; answers 1.
  static int AddNativeLibraryName(ooNameSpace* nameSpace, const char* path);

  // The VM's NameSpace (ooNameSpaceLoad.cpp and neighbours).
  static ooNameSpace* sInstance;
  // Creates sInstance: 0, or -1 when creation gave nothing.
  static int Startup();
  static void Shutdown();
  static void LoadCoreClasses(ooNameSpace* nameSpace);
  static void LoadNativeLibraries(ooNameSpace* nameSpace);

  // Class loading. Names are in slash form; each throws what loading throws.
  static ooClass* LoadClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader, int link, int prepare,
                            int initialize, int throwClassNotFound, int bootOnly);
  static ooClass* LoadSystemClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader,
                                  int throwClassNotFound, int bootOnly);
  static ooClass* LoadArrayClass(ooNameSpace* nameSpace, const char* descriptor, ooObject* classLoader,
                                 int bootOnly);
  static ooClass* GetArrayClassOf(ooNameSpace* nameSpace, ooClass* klass);
  // Switches method events on or off: every loaded method without a special invoker gets the
  // plain or traced entry points (under "NameSpace::Lock").
  static void SetMethodEventMode(ooNameSpace* nameSpace, bool on);
  static ooClass* ClassFromDescriptor(ooNameSpace* nameSpace, const char* descriptor, ooObject* classLoader,
                                      int bootOnly);
  static ooClass* FindPrimitiveClass(ooNameSpace* nameSpace, const char* name);
  static void AddClass(ooNameSpace* nameSpace, ooClass* klass);
  static ooClass* FindSystemClass(ooNameSpace* nameSpace, const char* name);
  static ooClass* FindArrayClass(ooNameSpace* nameSpace, ooClass* element, u32 dimensions);
  // Loads a preloaded-class bundle; answers the end of what was read.
  static const u8* LoadClassBundle(ooNameSpace* nameSpace, const u8* bytes, u32 size, ooObject* classLoader);
  static void PushClassLoader(ooNameSpace* nameSpace, ooObject* loader);
  static ooClass* FindClassInPushedLoaders(ooNameSpace* nameSpace, const char* name);
  // System resources of the class path.
  static ooObject* GetSystemResourceAsArray(ooNameSpace* nameSpace, const char* name);
  static ooString* GetSystemResourcePath(ooNameSpace* nameSpace, const char* name);
  static u8* GetSystemResourceBytes(ooNameSpace* nameSpace, const char* name, u32* outSize);
  static ooObject* GetSystemResourceAsStream(ooNameSpace* nameSpace, const char* name);
  static void VerifyClass(ooNameSpace* nameSpace, ooClass* klass);

  // The class-loader registry (ooClassLoaderRegistry.cpp). Every operation runs under the Java
  // heap's lock and purges dead nodes first. The counts and arrays add the classes that
  // registered loaders keep (their classesData) to those of the class table; they may allocate.
  static void AddClassLoader(ooNameSpace* nameSpace, ooObject* loader);
  static void PurgeClassLoaders(ooNameSpace* nameSpace);
  static u32 GetClassLoaderCount(ooNameSpace* nameSpace);
  static ooClassLoaderNode* GetClassLoaderNode(ooNameSpace* nameSpace, u32 index);
  static ooClassLoaderNode* FindClassLoaderNode(ooNameSpace* nameSpace, ooObject* loader);
  static u32 GetLoadedClassCount(ooNameSpace* nameSpace);
  static u32 GetTotalLoadedClassCount(ooNameSpace* nameSpace);
  // A Class[]: the class table bucket by bucket, then (unless systemOnly) each loader's classes
  // in registry order.
  static ooArray* GetAllLoadedClasses(ooNameSpace* nameSpace, bool systemOnly);
  // A copy of the loader's classes; empty for a loader that never registered.
  static ooArray* GetClassesOfLoader(ooNameSpace* nameSpace, ooObject* loader);
  // The first class of the class table whose name or simple name is name ('.' read as '/').
  static ooClass* FindLoadedClassByName(ooNameSpace* nameSpace, const char* name);
  // Runs task with "NameSpace::Lock" held, the shared class buffer and one zeroed object root;
  // the buffer is released and the lock left before a throw of task travels on. Answers what
  // task answers; the root's object stays reachable in the thread's result slot.
  typedef void* (*ClassBufferTask)(ooNameSpace* nameSpace, ooClassBuffer* buffer, ooObject** root, void* context);
  static void* WithClassBuffer(ooNameSpace* nameSpace, ClassBufferTask task, void* context);
  // The not-found failure of the loads: ClassNotFoundException or NoClassDefFoundError with the
  // name; before the exception classes exist, prints "Failed to load class : <name>" and throws
  // the text "failed to load system classes" with the tag "char*".
  static void ThrowNotFound(const char* name, int throwClassNotFound) __attribute__((noreturn));
};

static_assert(offsetof(ooNameSpace, fClassTable) == 12, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fJArrayClasses) == 28, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fDebugger) == 76, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fLockStore) == 80, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fLock) == 128, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fConstStrTabSize) == 132, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fConstStrHT) == 140, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fCoreClassesLoaded) == 144, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fMethodEventMode) == 145, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fAttrib_NORQ) == 148, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fObjectClass) == 148 + 24 * 4, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fVoidClass) == 148 + 35 * 4, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fPrimitiveClasses) == 148 + 35 * 4, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fObjectArrayClass) == 148 + 44 * 4, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fName_Object) == 148 + 55 * 4, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fSig_V) == 148 + 99 * 4, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fPushedLoaders) == 148 + 100 * 4, "NameSpace layout");
static_assert(offsetof(ooNameSpace, fSigKeyHT) == 148 + 108 * 4, "NameSpace layout");
static_assert(sizeof(ooNameSpace) == 148 + 109 * 4, "NameSpace layout");

#endif
