// Class records: every loaded class, interface, array type and primitive type is one ooClass,
// itself a Java object of class java/lang/Class in the Java heap. Names are interned Strings and
// compare by pointer; the layout below is read by machine-code handlers and must not move.
#ifndef OO_CLASS_H
#define OO_CLASS_H

#include "platform/ooCriticalSection.h"
#include "platform/ooTypes.h"

struct ooObject;
struct ooString;
struct ooVTable;
struct ooMethod;
struct ooField;
struct ooNameSpace;

// Layout (i386, 216 bytes; offsets in decimal):
//   0 fVTable        4 fMonitor        8 fName          12 fPackageName   16 fLink
//  20 fSuperName/fSuperClass           24 fFlags(16)    26 fInternal(16)  28 fMoreFlags(16)
//  30 fInterfaceCount(16)  32 fAccessFlags(16)  34 fInnerClassCount(16)  36 fMethodCount(16)
//  38 fFieldCount(16)  40 fStaticSize   44 fRecordSize   48 fInstanceSize  52 fMethods
//  56 fFields       60 fNameSpace     64 fClassLock (48)                  112 fSerialUID (8)
// 120 fInnerClasses 124 fReflectionCache  128 fStaticData  132 fCVTable   136 fMVTable
// 140 fVTableSize  144 fITable       148 fITableSize   152 fGCTable      156 fGCTableSize
// 160 fGCStaticTable  164 fGCStaticTableSize  168 fFinalizerLinkOffset
// 172 fInterfaceNames/fInterfaceClasses  176 fThrows  180 fPrincipal  184 fPermissionSet
// 188 fClassLoader 192 fDebugInfo    196 fArrayClass   200 fClinit       204 fInitLock
// 208 fInitLockUsers  212 fProtectionDomain
struct ooClass {
  // The object header (ooObject): java/lang/Class's fCVTable with two low flag bits, and the
  // monitor word (0 until first locked or hashed).
  u32 fVTable;
  u32 fMonitor;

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
  void* fInnerClasses;    // inner-class table, laid out by the parser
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

  // fProtectionDomain; with create set and none present, runs Class.createProtectionDomain.
  static ooObject* GetProtectionDomain(ooClass* klass, int create);
  // fDebugInfo, made (three zero words) on first call.
  static ooString** GetDebugInfo(ooClass* klass);
};

static_assert(offsetof(ooClass, fVTable) == 0, "class record layout");
static_assert(offsetof(ooClass, fMonitor) == 4, "class record layout");
static_assert(offsetof(ooClass, fName) == 8, "class record layout");
static_assert(offsetof(ooClass, fPackageName) == 12, "class record layout");
static_assert(offsetof(ooClass, fLink) == 16, "class record layout");
static_assert(offsetof(ooClass, fSuperName) == 20, "class record layout");
static_assert(offsetof(ooClass, fSuperClass) == 20, "class record layout");
static_assert(offsetof(ooClass, fFlags) == 24, "class record layout");
static_assert(offsetof(ooClass, fInternal) == 26, "class record layout");
static_assert(offsetof(ooClass, fMoreFlags) == 28, "class record layout");
static_assert(offsetof(ooClass, fInterfaceCount) == 30, "class record layout");
static_assert(offsetof(ooClass, fAccessFlags) == 32, "class record layout");
static_assert(offsetof(ooClass, fInnerClassCount) == 34, "class record layout");
static_assert(offsetof(ooClass, fMethodCount) == 36, "class record layout");
static_assert(offsetof(ooClass, fFieldCount) == 38, "class record layout");
static_assert(offsetof(ooClass, fStaticSize) == 40, "class record layout");
static_assert(offsetof(ooClass, fRecordSize) == 44, "class record layout");
static_assert(offsetof(ooClass, fInstanceSize) == 48, "class record layout");
static_assert(offsetof(ooClass, fMethods) == 52, "class record layout");
static_assert(offsetof(ooClass, fFields) == 56, "class record layout");
static_assert(offsetof(ooClass, fNameSpace) == 60, "class record layout");
static_assert(offsetof(ooClass, fClassLock) == 64, "class record layout");
static_assert(offsetof(ooClass, fSerialUID) == 112, "class record layout");
static_assert(offsetof(ooClass, fInnerClasses) == 120, "class record layout");
static_assert(offsetof(ooClass, fReflectionCache) == 124, "class record layout");
static_assert(offsetof(ooClass, fStaticData) == 128, "class record layout");
static_assert(offsetof(ooClass, fCVTable) == 132, "class record layout");
static_assert(offsetof(ooClass, fMVTable) == 136, "class record layout");
static_assert(offsetof(ooClass, fVTableSize) == 140, "class record layout");
static_assert(offsetof(ooClass, fITable) == 144, "class record layout");
static_assert(offsetof(ooClass, fITableSize) == 148, "class record layout");
static_assert(offsetof(ooClass, fGCTable) == 152, "class record layout");
static_assert(offsetof(ooClass, fGCTableSize) == 156, "class record layout");
static_assert(offsetof(ooClass, fGCStaticTable) == 160, "class record layout");
static_assert(offsetof(ooClass, fGCStaticTableSize) == 164, "class record layout");
static_assert(offsetof(ooClass, fFinalizerLinkOffset) == 168, "class record layout");
static_assert(offsetof(ooClass, fInterfaceNames) == 172, "class record layout");
static_assert(offsetof(ooClass, fInterfaceClasses) == 172, "class record layout");
static_assert(offsetof(ooClass, fThrows) == 176, "class record layout");
static_assert(offsetof(ooClass, fPrincipal) == 180, "class record layout");
static_assert(offsetof(ooClass, fPermissionSet) == 184, "class record layout");
static_assert(offsetof(ooClass, fClassLoader) == 188, "class record layout");
static_assert(offsetof(ooClass, fDebugInfo) == 192, "class record layout");
static_assert(offsetof(ooClass, fArrayClass) == 196, "class record layout");
static_assert(offsetof(ooClass, fClinit) == 200, "class record layout");
static_assert(offsetof(ooClass, fInitLock) == 204, "class record layout");
static_assert(offsetof(ooClass, fInitLockUsers) == 208, "class record layout");
static_assert(offsetof(ooClass, fProtectionDomain) == 212, "class record layout");
static_assert(sizeof(ooClass) == 216, "class record layout");

#endif
