// Class records: every loaded class, interface, array type and primitive type is one ooClass,
// itself a Java object of class java/lang/Class in the Java heap. Names are interned Strings and
// compare by pointer; the layout below is read by machine-code handlers and must not move.
#ifndef OO_CLASS_H
#define OO_CLASS_H

#include "objects/ooObject.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooTypes.h"

struct ooString;
struct ooMethod;
struct ooField;
struct ooNameSpace;
struct ooInnerClass;

// Layout (i386, 220 bytes; offsets in decimal):
//   0 fVTable        4 fMonitor        8 fName          12 fPackageName   16 fLink
//  20 fSuperName/fSuperClass           24 fFlags(16)    26 fInternal(16)  28 fMoreFlags(16)
//  30 fInterfaceCount(16)  32 fAccessFlags(16)  34 fInnerClassCount(16)  36 fMethodCount(16)
//  38 fFieldCount(16)  40 fStaticSize   44 fRecordSize   48 fInstanceSize  52 fMethods
//  56 fFields       60 fNameSpace     64 fClassLock (48)                  112 fSerialUID (8)
// 120 fInnerClasses 124 fReflectionCache  128 fStaticData  132 fCVTable   136 fMVTable
// 140 fVTableSize  144 fITable       148 fITableSize   152 fGCTable      156 fGCTableSize
// 160 fGCStaticTable  164 fGCStaticTableSize  168 fFinalizerLinkOffset
// 172 fInterfaceNames/fInterfaceClasses  176 fThrows  180 fPrincipal  184 fPermissionSet
// 188 fClassLoader 192 fSigners      196 fDebugInfo    200 fArrayClass   204 fClinit
// 208 fInitLock    212 fInitLockUsers  216 fProtectionDomain
// The object header's fVTable is java/lang/Class's fCVTable (two low flag bits kept).
struct ooClass : ooObject {
  ooString* fName;         // slash form: "java/lang/String", "[I", "[Ljava/lang/Object;", "int"
  ooString* fPackageName;  // 0 until first asked for; then cached (the empty name: unnamed package)
  ooClass* fLink;          // next record in the same class-table bucket
  union {
    ooString* fSuperName;  // until field layout (RELATEDLOADED)
    ooClass* fSuperClass;  // afterwards; 0 only for java/lang/Object
  };
  u16 fFlags;             // member-flag encoding, see the enum below
  u16 fInternal;          // kind and layout flags
  u16 fMoreFlags;         // further state flags
  u16 fInterfaceCount;    // direct superinterfaces
  u16 fAccessFlags;       // class-file access flags as read (ACC_SUPER 0x20 included)
  u16 fInnerClassCount;
  u16 fMethodCount;
  u16 fFieldCount;
  u32 fStaticSize;        // bytes of fStaticData
  u32 fRecordSize;        // bytes of this record (ooClass, ooJClass, ooPrimitiveClass or ooArrayClass)
  u32 fInstanceSize;      // bytes of an instance, header included
  ooMethod* fMethods;     // fMethodCount records
  ooField* fFields;       // fFieldCount records
  ooNameSpace* fNameSpace;  // the NameSpace that defined the class
  ooCriticalSectionMD fClassLock;  // "Class::Lock"; used only for classes without a loader
  u64 fSerialUID;         // valid with HASSERIALUID
  ooInnerClass* fInnerClasses;  // fInnerClassCount InnerClasses records (Class Meta), or 0
  u32* fReflectionCache;  // eight words, 0 until first used
  u8* fStaticData;        // static fields; an array class points at its own fDimensions
  ooVTable* fCVTable;     // {class, fMVTable, fITable}: what instances carry in their header
  u32* fMVTable;          // fVTableSize words, the three header words included
  u32 fVTableSize;
  u32* fITable;           // word 0 = entry count + 1, then one ooMethod* per entry
  u32 fITableSize;        // entries of fITable
  u32* fGCTable;          // offsets of reference instance fields, inherited ones first
  u32 fGCTableSize;
  u32** fGCStaticTable;   // addresses of reference static fields
  u32 fGCStaticTableSize;
  u32 fFinalizerLinkOffset;  // valid with FINALIZATION
  union {
    ooString** fInterfaceNames;   // until field layout
    ooClass** fInterfaceClasses;  // afterwards
  };
  void* fThrows;          // chain of declared-exception blocks, each starting with the next link
  ooObject* fPrincipal;
  ooObject* fPermissionSet;
  ooObject* fClassLoader;  // 0 for classes of the boot class path
  ooObject* fSigners;      // Object[] given by ClassLoader.setSigners, or 0
  ooString** fDebugInfo;   // 0 until needed; {source file, source directory, absolute path}
  ooClass* fArrayClass;    // cached one-dimension-deeper array class (system classes), or 0
  ooMethod* fClinit;       // <clinit>, found at link time, or 0
  ooCriticalSectionMD* fInitLock;  // "Class::InitLock" while an initialisation is under way
  u32 fInitLockUsers;      // threads using fInitLock
  ooObject* fProtectionDomain;

  // fFlags: the member-flag encoding shared with methods and fields. The two low bits hold
  // the access kind.
  enum : u16 {
    PACKAGE = 0x0,
    PUBLIC = 0x1,
    PRIVATE = 0x2,
    PROTECTED = 0x3,
    ACCESS_MASK = 0x3,
    ABSTRACT = 0x8,            // abstract class or interface
    FINAL = 0x10,
    PRIMITIVE = 0x20,
    INTERFACE = 0x80,
    RESOLVED = 0x100,          // linked: method tables built, verification done
    CLASSINITIALIZED = 0x400,  // <clinit> has completed
    CLASSINITIALIZING = 0x800, // <clinit> is under way
    DEPRECATED = 0x1000,
    VALUETYPE = 0x2000,        // the eight non-void primitive classes
    STRINGBUILDER = 0x4000,    // StringBuffer, StringBuilder, AbstractStringBuilder
  };

  // fInternal.
  enum : u16 {
    FINALIZATION = 0x1,        // instances need finalization
    STATIC_REFERENCES = 0x2,   // some static field holds a reference
    SUPER_REFERENCES = 0x4,    // a superclass has reference fields
    ARRAYCLASS = 0x10,
    INITIALIZED = 0x20,        // linking has completed
    RELATEDLOADED = 0x40,      // field layout done: superclass and interfaces loaded
    INVALIDCLASS = 0x80,       // preparation, linking or initialisation failed, for good
    HASSERIALUID = 0x100,
    HASREADOBJECT = 0x200,
    HASWRITEOBJECT = 0x400,
    CLONEABLE = 0x800,
    SERIALIZABLE = 0x1000,
    EXTERNALIZABLE = 0x2000,
    REFERENCES = 0x4000,       // some instance field (or array element) holds a reference
    BUSY = 0x8000,             // being laid out or linked; a second attempt is a circularity
  };

  // fMoreFlags.
  enum : u16 {
    MORE_COLLECTABLE = 0x1,    // unloadable although it has no class loader
    MORE_PREPARSED = 0x2,      // read from a pre-parsed image
    MORE_WEAKREF = 0x4,        // java/lang/ref/WeakReference and subclasses
    MORE_SOFTREF = 0x8,
    MORE_PHANTOMREF = 0x10,
    MORE_WRITEREPLACE = 0x20,  // declares writeReplace()Ljava/lang/Object;
    MORE_READRESOLVE = 0x40,   // declares readResolve()Ljava/lang/Object;
    MORE_SERIALFIELDS = 0x80,  // declares private static final serialPersistentFields
    MORE_ENUM = 0x100,
    MORE_BOOTSOURCE = 0x200,   // came from a boot class-path entry
  };

  // Class-file access flags that the records read.
  enum : u16 {
    ACC_PUBLIC = 0x1,
    ACC_FINAL = 0x10,
    ACC_SUPER = 0x20,
    ACC_INTERFACE = 0x200,
    ACC_ABSTRACT = 0x400,
  };

  bool IsArray() const { return (fInternal & ARRAYCLASS) != 0; }
  bool IsPrimitive() const { return (fFlags & PRIMITIVE) != 0; }
  bool IsInterface() const { return (fFlags & INTERFACE) != 0; }

  // Primitive and array class records (ooPrimitiveClass.cpp, ooArrayClass.cpp). May collect:
  // the caller protects what it holds. typeLetter is one of "VZBCSIFJD".
  static ooClass* NewPrimitiveClass(ooNameSpace* nameSpace, const char* name, const char* typeLetter,
                                    u32 slotSize, u32 valueSize, int prepare);
  // Stores the new record in *outRecord (a GC root of the caller) as soon as it exists.
  static ooClass* NewArrayClass(ooNameSpace* nameSpace, ooClass* element, u32 dimensions,
                                ooClass** outRecord, ooObject* classLoader);
  // '[' per dimension, then "L<name>;" or the element's primitive letter; interned.
  static ooString* MakeArrayName(ooClass* element, ooNameSpace* nameSpace, u32 dimensions);

  // Releases the native blocks hanging off the record (unloading); every freed field becomes 0.
  // Those blocks come from ::operator new and are booked in their categories (Method Blocks,
  // Field Blocks, Class Meta, Const Pool, Static Data, VTables, CVTables, ITables, GCTables,
  // GCStaticTables); code records through ooByteCode::Free. The heap block is the collector's.
  static void FreeNativeData(ooClass* klass);

  // The class lock: "Class::Lock" for a class without a loader, else the loader's monitor.
  static void Lock(ooClass* klass);
  static void Unlock(ooClass* klass);

  // Class-table buckets: CRC-32 of the name (or of d '[' and the element's name or letter),
  // modulo tableSize.
  static u32 HashName(ooString* name, u32 tableSize);
  static u32 HashArrayName(ooClass* element, u32 dimensions, u32 tableSize);

  // Interned names: the part after the last '/'; the part before it (cached in fPackageName,
  // 0 for the unnamed package); the language-style type name ("java.lang.String[][]").
  static ooString* GetSimpleName(ooClass* klass);
  static ooString* GetPackageName(ooClass* klass);
  static ooString* GetTypeName(ooClass* klass, int qualified);

  // fDebugInfo, made (three zero words) on first call.
  static ooString** GetDebugInfo(ooClass* klass);

  // Preparation and linking (ooClassLink.cpp; the tables in ooClassTables.cpp) and
  // initialisation (ooClassInit.cpp). Each throws what the step throws; a failed step marks the
  // class INVALIDCLASS for good. After a failed preparation or linking every later Prepare or
  // Link of it throws NoClassDefFoundError; after a failed initialisation only those asked to
  // initialise do. EnsureInitialized and Initialize answer 0 for a class (or superclass) whose
  // initialisation failed; the thread whose <clinit> failed gets its throwable.
  static void Prepare(ooClass* klass, int link, int initialize);
  static void LayoutFields(ooClass* klass);
  static void Link(ooClass* klass, int initialize);
  static ooMethod* BuildMethodTables(ooClass* klass);
  static void BuildGCTables(ooClass* klass);
  static void LinkInterfaces(ooClass* klass);
  static int EnsureInitialized(ooClass* klass);
  static int Initialize(ooClass* klass);
  // Subtype tests, the no-argument constructor and package equality (ooSubtype.cpp).
  static int ImplementsInterface(ooClass* klass, ooClass* interface);
  static int IsSubclassOf(ooClass* klass, ooClass* other);
  static int IsAssignableFrom(ooClass* target, ooClass* source);
  static ooMethod* FindDefaultConstructor(ooClass* klass);
  // Same runtime package: same interned package name and same defining loader.
  static int IsSamePackage(ooClass* klass, ooClass* other);

  // Layout's native binding (engine/ooNativeTable.cpp): each row of the first registered
  // built-in table of the class's name replaces the body of the class's first non-native method
  // with the row's name and full descriptor; that method becomes native.
  static void BindBuiltinNatives(ooClass* klass);

  // Member lookup and interface dispatch (ooMemberLookup.cpp). descriptor 0 matches any.
  // The throwing forms throw NoSuchMethodError, NoSuchFieldError or IncompatibleClassChangeError;
  // dispatch also IllegalAccessError for a non-public implementation. None allocates otherwise.
  static ooMethod* FindMethod(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic,
                              int throwMode);
  static ooMethod* FindInterfaceMethod(ooClass* interface, ooString* name, ooString* descriptor);
  static ooField* FindField(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic,
                            int throwIfMissing);
  static ooMethod* LookupInterfaceMethod(ooClass* receiver, ooMethod* method, u8* instruction);
  static ooMethod* FindInterfaceMethodImpl(ooClass* receiver, ooMethod* method);

  // The reflection cache (engine/ooReflect.cpp): eight words hung off fReflectionCache, made
  // zeroed under "NameSpace::Lock" on first use. 0 the dotted name String, 1 public
  // constructors, 2 public methods, 3 public fields, 4 declared constructors, 5 declared
  // methods, 6 declared fields, 7 unused. Words are written through the write barrier with the
  // class as holder and never change once set; callers must not change the arrays.
  enum : u32 {
    kCacheName = 0,
    kCacheConstructors = 1,
    kCacheMethods = 2,
    kCacheFields = 3,
    kCacheDeclaredConstructors = 4,
    kCacheDeclaredMethods = 5,
    kCacheDeclaredFields = 6,
    kCacheWords = 8,
  };
  static u32* GetReflectionCache(ooClass* klass);
  // Word 0, made on first use (may collect).
  static ooString* GetNameString(ooClass* klass);
  static void SetCachedWord(ooClass* klass, u32 word, ooObject* value);
  static void SetCachedConstructors(ooClass* klass, ooArray* array) { SetCachedWord(klass, kCacheConstructors, (ooObject*)array); }
  static void SetCachedMethods(ooClass* klass, ooArray* array) { SetCachedWord(klass, kCacheMethods, (ooObject*)array); }
  static void SetCachedFields(ooClass* klass, ooArray* array) { SetCachedWord(klass, kCacheFields, (ooObject*)array); }
  static void SetCachedDeclaredConstructors(ooClass* klass, ooArray* array) {
    SetCachedWord(klass, kCacheDeclaredConstructors, (ooObject*)array);
  }
  static void SetCachedDeclaredMethods(ooClass* klass, ooArray* array) {
    SetCachedWord(klass, kCacheDeclaredMethods, (ooObject*)array);
  }
  static void SetCachedDeclaredFields(ooClass* klass, ooArray* array) {
    SetCachedWord(klass, kCacheDeclaredFields, (ooObject*)array);
  }
};

OO_ASSERT_OFFSET(ooClass, fVTable, 0)
OO_ASSERT_OFFSET(ooClass, fMonitor, 4)
OO_ASSERT_OFFSET(ooClass, fName, 8)
OO_ASSERT_OFFSET(ooClass, fPackageName, 12)
OO_ASSERT_OFFSET(ooClass, fLink, 16)
OO_ASSERT_OFFSET(ooClass, fSuperName, 20)
OO_ASSERT_OFFSET(ooClass, fSuperClass, 20)
OO_ASSERT_OFFSET(ooClass, fFlags, 24)
OO_ASSERT_OFFSET(ooClass, fInternal, 26)
OO_ASSERT_OFFSET(ooClass, fMoreFlags, 28)
OO_ASSERT_OFFSET(ooClass, fInterfaceCount, 30)
OO_ASSERT_OFFSET(ooClass, fAccessFlags, 32)
OO_ASSERT_OFFSET(ooClass, fInnerClassCount, 34)
OO_ASSERT_OFFSET(ooClass, fMethodCount, 36)
OO_ASSERT_OFFSET(ooClass, fFieldCount, 38)
OO_ASSERT_OFFSET(ooClass, fStaticSize, 40)
OO_ASSERT_OFFSET(ooClass, fRecordSize, 44)
OO_ASSERT_OFFSET(ooClass, fInstanceSize, 48)
OO_ASSERT_OFFSET(ooClass, fMethods, 52)
OO_ASSERT_OFFSET(ooClass, fFields, 56)
OO_ASSERT_OFFSET(ooClass, fNameSpace, 60)
OO_ASSERT_OFFSET(ooClass, fClassLock, 64)
OO_ASSERT_OFFSET(ooClass, fSerialUID, 112)
OO_ASSERT_OFFSET(ooClass, fInnerClasses, 120)
OO_ASSERT_OFFSET(ooClass, fReflectionCache, 124)
OO_ASSERT_OFFSET(ooClass, fStaticData, 128)
OO_ASSERT_OFFSET(ooClass, fCVTable, 132)
OO_ASSERT_OFFSET(ooClass, fMVTable, 136)
OO_ASSERT_OFFSET(ooClass, fVTableSize, 140)
OO_ASSERT_OFFSET(ooClass, fITable, 144)
OO_ASSERT_OFFSET(ooClass, fITableSize, 148)
OO_ASSERT_OFFSET(ooClass, fGCTable, 152)
OO_ASSERT_OFFSET(ooClass, fGCTableSize, 156)
OO_ASSERT_OFFSET(ooClass, fGCStaticTable, 160)
OO_ASSERT_OFFSET(ooClass, fGCStaticTableSize, 164)
OO_ASSERT_OFFSET(ooClass, fFinalizerLinkOffset, 168)
OO_ASSERT_OFFSET(ooClass, fInterfaceNames, 172)
OO_ASSERT_OFFSET(ooClass, fInterfaceClasses, 172)
OO_ASSERT_OFFSET(ooClass, fThrows, 176)
OO_ASSERT_OFFSET(ooClass, fPrincipal, 180)
OO_ASSERT_OFFSET(ooClass, fPermissionSet, 184)
OO_ASSERT_OFFSET(ooClass, fClassLoader, 188)
OO_ASSERT_OFFSET(ooClass, fSigners, 192)
OO_ASSERT_OFFSET(ooClass, fDebugInfo, 196)
OO_ASSERT_OFFSET(ooClass, fArrayClass, 200)
OO_ASSERT_OFFSET(ooClass, fClinit, 204)
OO_ASSERT_OFFSET(ooClass, fInitLock, 208)
OO_ASSERT_OFFSET(ooClass, fInitLockUsers, 212)
OO_ASSERT_OFFSET(ooClass, fProtectionDomain, 216)
static_assert(sizeof(ooClass) == 220, "class record layout");

// One record of a class's InnerClasses table, as the class file gives it.
struct ooInnerClass {
  ooString* fInner;  // the inner class's name
  ooString* fOuter;  // the outer class's name; 0 when none
  ooString* fName;   // the simple name; 0 for an anonymous class
  u32 fFlags;        // the inner class's class-file access flags
};
static_assert(sizeof(ooInnerClass) == 16, "inner-class record layout");

// May a value of class source be stored where the type is `dimensions` levels of array over
// element (0: element itself)? The array store check asks this of an array's component type.
int ooClass_ArrayTypeAccepts(u32 dimensions, ooClass* element, ooClass* source);

// The header word for a new class record of the NameSpace: java/lang/Class's fCVTable, or 0
// while that class does not exist (start-up sets the word later).
u32 ooClass_InitialVTable(ooNameSpace* nameSpace);

#endif
