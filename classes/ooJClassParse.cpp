// Making a class record and filling it from bytes: the dispatch on the magic, the class-file
// header, constant pool, interfaces and class attributes, the length rule and the marks of the
// VM's intrinsic methods. Pre-parsed images (0xCAFEBABF) are taken only from the archive reader
// that issued them: their prefix carries table addresses that bytes from anywhere else must
// never be able to name. Every index a class file gives is checked against the pool before its
// slot is read, verified or not; interning may collect, so hold no object pointer of your own
// across a read of a text.
#include "classes/ooJClass.h"

#include <string.h>

#include "classes/ooAccessFlags.h"
#include "classes/ooAnnotation.h"
#include "classes/ooClassReader.h"
#include "classes/ooConstantPool.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooJClassPreparsed.h"
#include "classes/ooMethod.h"
#include "classes/ooNameCheck.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARReader.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"

namespace {

const u32 kClassFileMagic = 0xCAFEBABE;
const u32 kFirstMajor = 45;
const u32 kLastMajor = 50;

__attribute__((noreturn)) void Refuse(const char* message = 0) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat(message));
}

u32 Checked(ooClassReader* reader, u32 value) {
  if (reader->fFailed) Refuse();
  return value;
}

u32 U1(ooClassReader* reader) { return Checked(reader, ooClassReader_ReadU1(reader)); }
u32 U2(ooClassReader* reader) { return Checked(reader, ooClassReader_ReadU2(reader)); }
u32 U4(ooClassReader* reader) { return Checked(reader, ooClassReader_ReadU4(reader)); }
u32 Left(ooClassReader* reader) { return ooClassReader_Left(reader); }

void Skip(ooClassReader* reader, u32 length) {
  if (length > Left(reader)) Refuse();
  reader->fPosition += length;
}

ooConstantPool PoolOf(ooJClass* klass) {
  ooConstantPool pool;
  pool.fConstants = klass->fConstants;
  pool.fTags = klass->fTags;
  return pool;
}

bool IsIndex(ooJClass* klass, u32 index, u8 tag) {
  ooConstantPool pool = PoolOf(klass);
  return ooConstantPool_IsIndex(&pool, index, tag);
}

// The symbol of a Utf8 or Class slot named by a u16 index.
ooString* SymbolAt(ooJClass* klass, u32 index, u8 tag) {
  if (!IsIndex(klass, index, tag)) Refuse();
  return (ooString*)(uintptr_t)klass->fConstants[index];
}

ooString* ReadText(ooJClass* klass, ooClassReader* reader) { return SymbolAt(klass, U2(reader), kUtf8); }
ooString* ReadClassName(ooJClass* klass, ooClassReader* reader) { return SymbolAt(klass, U2(reader), kClass); }

const char* TextOf(ooString* symbol) { return ooString_EnsureUTF8(symbol); }

void* NewBooked(u32 size, ooNativeCategory category) {
  void* block = ::operator new(size);
  memset(block, 0, size);
  ooMemory_AddNativeUsage(category, block);
  return block;
}

// A Utf8 entry's symbol, "NameSpace::Lock" held. A new symbol of a class with a loader is
// weak (the table may drop it with the loader's classes); a symbol a class without a loader
// uses is strong. Text that is not well-formed modified UTF-8 is refused, verified or not: a
// lead byte without its continuation bytes would be read as another character, and a NUL
// would cut the name C-text readers see.
ooString* InternText(ooJClass* klass, const u8* text, u32 length) {
  if (!ooNameCheck_ModifiedUTF8(text, length)) Refuse("Illegal UTF8 string in constant pool");
  ooNameSpace* nameSpace = klass->fNameSpace;
  ooString* found = ooNameSpace::LookupConstString(nameSpace, (const char*)text, length);
  if (found != 0) {
    if (klass->fClassLoader == 0) found->fUTFLengthFlags &= ~kStringWeakIntern;
    return found;
  }
  ooString* made = ooString_NewEx(text, (i32)length, 0);
  made = ooNameSpace::AddConstString(nameSpace, made);
  if (klass->fClassLoader != 0) made->fUTFLengthFlags |= kStringWeakIntern;
  return made;
}

// The class flags from a class-file access word; the word itself is kept for reflection.
// DEPRECATED, set by an attribute, survives a second call (InnerClasses).
void SetAccessFlags(ooJClass* klass, u32 access) {
  u32 flags;
  u32 moreFlags;
  if (!ooAccessFlags_TranslateClass(access, &flags, &moreFlags)) Refuse();
  klass->fAccessFlags = (u16)access;
  klass->fFlags = (u16)(flags | (klass->fFlags & ooClass::DEPRECATED));
  klass->fMoreFlags |= (u16)moreFlags;
  if (moreFlags & kClassMoreEnum) {
    klass->fSerialUID = 0;
    klass->fInternal |= ooClass::HASSERIALUID;
  }
}

// An attribute's bytes as a reader of their own; the outer reader moves past them.
ooClassReader AttributeReader(ooClassReader* reader, u32 length) {
  const u8* start = reader->fPosition;
  Skip(reader, length);
  ooClassReader inner;
  ooClassReader_Init(&inner, start, length);
  return inner;
}

ooAnnotationList* ReadAnnotationList(ooJClass* klass, ooClassReader* reader, u32 length) {
  ooClassReader inner = AttributeReader(reader, length);
  ooConstantPool pool = PoolOf(klass);
  ooAnnotationList* list = ooAnnotation_ParseList(&pool, &inner, false);
  if (inner.fFailed || Left(&inner) != 0) {
    ooAnnotation_FreeList(list);
    Refuse();
  }
  return list;
}

// "InnerClasses": records of {inner class, outer class or 0, simple name or 0, flags}. The
// record naming the class itself gives its flags; it may not turn a class into an interface or
// back, since the members were checked as the class-file word said.
void ParseInnerClasses(ooJClass* klass, ooClassReader* reader, u32 length) {
  ooClassReader inner = AttributeReader(reader, length);
  u32 count = U2(&inner);
  if (length < 10 || length < 2 + 8 * count) Refuse();
  if (klass->fInnerClasses != 0) Refuse();
  ooInnerClass* records = (ooInnerClass*)NewBooked(count * sizeof(ooInnerClass), kNativeClassMeta);
  klass->fInnerClasses = records;
  for (u32 i = 0; i < count; i++) {
    ooInnerClass* record = &records[i];
    record->fInner = ReadClassName(klass, &inner);
    u32 outer = U2(&inner);
    record->fOuter = outer != 0 ? SymbolAt(klass, outer, kClass) : 0;
    u32 name = U2(&inner);
    record->fName = name != 0 ? SymbolAt(klass, name, kUtf8) : 0;
    record->fFlags = U2(&inner);
    klass->fInnerClassCount = (u16)(i + 1);
    if (record->fInner == klass->fName) {
      if (((record->fFlags ^ klass->fAccessFlags) & kAccInterface) != 0) Refuse();
      // ACC_SUPER is no inner-class flag; invokespecial still reads it from the word.
      SetAccessFlags(klass, record->fFlags | (klass->fAccessFlags & ooClass::ACC_SUPER));
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------
// Constant pool

void ooJClass::ParseConstantPool(ooJClass* klass, ooClassReader* reader) {
  // Every entry after slot 0 takes at least three bytes.
  u32 count = U2(reader);
  if (count == 0 || count - 1 > Left(reader) / 3) Refuse();
  u8* tags = (u8*)NewBooked(ConstantPoolBytes(count), kNativeConstPool);
  u32* constants = (u32*)(tags + ((count + 3) & ~3u));
  constants[0] = 1;  // slots filled so far: the collector reads no further
  klass->fTags = tags;
  klass->fConstants = constants;

  // Interning inserts into the namespace's constant-string table.
  ooILinkFrame lock;
  ooCSectionFrame_Push(&lock, klass->fNameSpace->fLock);
  u32 next = 1;
  while (next < count) {
    u32 tag = U1(reader);
    u32 value;
    u32 high = 0;
    u32 width = 1;
    switch (tag) {
      case kUtf8: {
        u32 length = U2(reader);
        const u8* text = reader->fPosition;
        Skip(reader, length);
        value = (u32)(uintptr_t)InternText(klass, text, length);
        break;
      }
      case kInteger:
      case kFloat:
        value = U4(reader);
        break;
      case kLong:
      case kDouble:
        // Both halves must lie inside the pool.
        if (next + 1 >= count) Refuse();
        width = 2;
        high = U4(reader);
        value = U4(reader);
        break;
      case kClass:
      case kString:
        value = U2(reader);
        break;
      case kFieldref:
      case kMethodref:
      case kInterfaceMethodref:
      case kNameAndType: {
        u32 low = U2(reader);
        value = low | U2(reader) << 16;
        break;
      }
      default:
        Refuse();
    }
    constants[next] = value;
    tags[next] = (u8)tag;
    if (width == 2) {
      constants[next + 1] = high;
      tags[next + 1] = 0;
    }
    next += width;
    constants[0] = next;
  }
  ooCSectionFrame_Pop(&lock);

  // Indexes inside the pool may point forward: checked once every slot is known, for every
  // class, since resolution and the parsers read slots by the tag these checks promise.
  for (u32 i = 1; i < count; i++) {
    u32 low = constants[i] & 0xFFFF;
    u32 high = constants[i] >> 16;
    bool ok = true;
    switch (tags[i]) {
      case kClass: {
        if (!IsIndex(klass, constants[i], kUtf8)) Refuse();
        const char* name = TextOf((ooString*)(uintptr_t)constants[constants[i]]);
        if (!ooNameCheck_ClassConstantFormat(name)) Refuse(ooNameCheck_FormatErrorText(name, true));
        break;
      }
      case kString:
        ok = IsIndex(klass, constants[i], kUtf8);
        break;
      case kFieldref:
      case kMethodref:
      case kInterfaceMethodref:
        ok = IsIndex(klass, low, kClass) && IsIndex(klass, high, kNameAndType);
        break;
      case kNameAndType:
        ok = IsIndex(klass, low, kUtf8) && IsIndex(klass, high, kUtf8);
        break;
      default:
        break;
    }
    if (!ok) Refuse();
  }
  // Class and String slots hold the symbol of the text they name (Utf8 slots never change).
  for (u32 i = 1; i < count; i++) {
    if (tags[i] == kClass || tags[i] == kString) constants[i] = constants[constants[i]];
  }
}

// ---------------------------------------------------------------------------------
// Interfaces and class attributes

void ooJClass::ParseInterfaces(ooJClass* klass, ooClassReader* reader) {
  u32 count = U2(reader);
  if (count > Left(reader) / 2) Refuse();
  if (count == 0) return;
  bool verified = IsVerified(klass);
  ooString** names = (ooString**)NewBooked(count * sizeof(ooString*), kNativeClassMeta);
  klass->fInterfaceNames = names;
  for (u32 i = 0; i < count; i++) {
    names[i] = ReadClassName(klass, reader);
    if (verified && !ooNameCheck_ClassName(TextOf(names[i]))) Refuse();
    klass->fInterfaceCount = (u16)(i + 1);
  }
  // Symbols are interned: one name is one object.
  u64* keys = (u64*)::operator new(count * sizeof(u64));
  for (u32 i = 0; i < count; i++) keys[i] = (u32)(uintptr_t)names[i];
  bool repeated = ooNameCheck_HasDuplicates(keys, count);
  ::operator delete(keys);
  if (repeated) Refuse("Duplicate interface name");
}

void ooJClass::ParseClassAttributes(ooJClass* klass, ooClassReader* reader) {
  ooNameSpace* nameSpace = klass->fNameSpace;
  u32 count = U2(reader);
  for (u32 a = 0; a < count; a++) {
    ooString* name = ReadText(klass, reader);
    u32 length = U4(reader);
    if (name == nameSpace->fAttrib_SourceFile || name == nameSpace->fAttrib_SourceDir) {
      if (length != 2) Refuse();
      ooString* text = ReadText(klass, reader);
      GetDebugInfo(klass)[name == nameSpace->fAttrib_SourceFile ? 0 : 1] = text;
    } else if (name == nameSpace->fAttrib_AbsoluteSourcePath) {
      if (length != 2) Refuse();
      ReadText(klass, reader);
    } else if (name == nameSpace->fAttrib_InnerClasses) {
      ParseInnerClasses(klass, reader, length);
    } else if (name == nameSpace->fAttrib_Deprecated) {
      if (length != 0) Refuse();
      klass->fFlags |= DEPRECATED;
    } else if (name == nameSpace->fAttrib_Synthetic) {
      if (length != 0) Refuse();
    } else if (name == nameSpace->fAttrib_EnclosingMethod) {
      if (length != 4) Refuse();
      u32 classIndex = U2(reader);
      u32 nameAndType = U2(reader);
      if (!IsIndex(klass, classIndex, kClass)) Refuse();
      if (nameAndType != 0 && !IsIndex(klass, nameAndType, kNameAndType)) Refuse();
      klass->fEnclosingClassIndex = (u16)classIndex;
      klass->fEnclosingNameAndTypeIndex = (u16)nameAndType;
    } else if (name == nameSpace->fAttrib_Signature) {
      if (length != 2) Refuse();
      ooString* signature = ReadText(klass, reader);
      ooClassAnnotations* block = GetAnnotationBlock(klass);
      if (block->fSignature != 0) Refuse();
      block->fSignature = signature;
    } else if (name == nameSpace->fAttrib_RuntimeVisibleAnnotations ||
               (name == nameSpace->fAttrib_RuntimeInvisibleAnnotations && ooOptions::sInstance.fInvisible)) {
      bool visible = name == nameSpace->fAttrib_RuntimeVisibleAnnotations;
      ooClassAnnotations* block = GetAnnotationBlock(klass);
      if ((visible ? block->fVisible : block->fInvisible) != 0) Refuse();
      ooAnnotationList* list = ReadAnnotationList(klass, reader, length);
      (visible ? block->fVisible : block->fInvisible) = list;
    } else {
      Skip(reader, length);
    }
  }
}

// ---------------------------------------------------------------------------------
// The class file

u32 ooJClass::ParseClassFile(ooJClass* klass, ooClassReader* reader) {
  U2(reader);  // minor version: not looked at
  u32 major = U2(reader);
  if (major < kFirstMajor || major > kLastMajor) Refuse();
  ParseConstantPool(klass, reader);

  ooNameSpace* nameSpace = klass->fNameSpace;
  u32 access = U2(reader);
  u32 thisIndex = U2(reader);
  klass->fName = SymbolAt(klass, thisIndex, kClass);
  u32 superIndex = U2(reader);
  klass->fSuperName = superIndex != 0 ? SymbolAt(klass, superIndex, kClass) : 0;
  if (klass->fSuperName == 0) {
    if (klass->fName != nameSpace->fName_Object) Refuse();
  } else if (access & kAccInterface) {
    if (klass->fSuperName == klass->fName) {
      ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassCircularity(klass->fName));
    }
    if (klass->fSuperName != nameSpace->fName_Object) Refuse();
  }
  if (IsVerified(klass)) {
    if (!ooNameCheck_ClassName(TextOf(klass->fName))) Refuse();
    if (klass->fSuperName != 0 && !ooNameCheck_ClassName(TextOf(klass->fSuperName))) Refuse();
  }
  SetAccessFlags(klass, access);

  ParseInterfaces(klass, reader);
  ParseFields(klass, reader);
  ParseMethods(klass, reader);
  ParseClassAttributes(klass, reader);
  return thisIndex;
}

namespace {

// Sets `flag` on every method of the class with one of the (name, descriptor) pairs.
void MarkMethods(ooJClass* klass, const char* const (*pairs)[2], u32 count, u16 flag) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    for (u32 p = 0; p < count; p++) {
      if (strcmp(ooString_EnsureUTF8(method->fName), pairs[p][0]) == 0 &&
          strcmp(ooString_EnsureUTF8(method->fSignature), pairs[p][1]) == 0) {
        method->fFlags |= flag;
      }
    }
  }
}

// The string classes' methods that the interpreter runs by its own routines.
void MarkIntrinsics(ooJClass* klass) {
  static const char* const kBuilderMethods[][2] = {{"toString", "()Ljava/lang/String;"}};
  static const char* const kStringMethods[][2] = {
      {"indexOf", "(Ljava/lang/String;I)I"}, {"charAt", "(I)C"}, {"charAtNative", "(I)C"}};
  ooNameSpace* nameSpace = klass->fNameSpace;
  ooString* name = klass->fName;
  if (name == nameSpace->fName_StringBuffer || name == nameSpace->fName_StringBuilder ||
      name == nameSpace->fName_AbstractStringBuilder) {
    MarkMethods(klass, kBuilderMethods, 1, ooMethod::INTRINSIC);
    klass->fFlags |= ooClass::STRINGBUILDER;
  } else if (name == nameSpace->fName_String) {
    MarkMethods(klass, kStringMethods, 3, ooMethod::INTRINSIC);
  }
}

u32 ReadMagic(const u8* bytes, u32 length) {
  if (length < 4) return 0;
  return (u32)bytes[0] << 24 | (u32)bytes[1] << 16 | (u32)bytes[2] << 8 | bytes[3];
}

// The bytes used: stored for a caller that reads on (bundles), else they must be all.
u32 CheckLength(ooClassReader* reader, u32 length, u32* outConsumed) {
  u32 consumed = (u32)(reader->fPosition - reader->fStart);
  if (outConsumed != 0) {
    *outConsumed = consumed;
  } else if (consumed != length) {
    Refuse("Invalid class file length");
  }
  return consumed;
}

}  // namespace

ooJClass* ooJClass::Allocate(ooNameSpace* nameSpace, ooObject* classLoader, ooObject* protectionDomain,
                             ooJClass** outRecord) {
  // The allocation may collect and move the loader and the domain.
  ooGCFrame roots;
  ooObject* slots[2];
  ooGCFrame_Push(&roots, slots, sizeof slots);
  slots[0] = classLoader;
  slots[1] = protectionDomain;
  ooJClass* klass =
      (ooJClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooJClass), ooClass_InitialVTable(nameSpace));
  *outRecord = klass;
  klass->fRecordSize = sizeof(ooJClass);
  klass->fNameSpace = nameSpace;
  klass->fClassLoader = slots[0];
  klass->fProtectionDomain = slots[1];
  ooCriticalSection_Init(&klass->fClassLock, "Class::Lock");
  ooLinkFrame_Pop(&roots);
  return klass;
}

u32 ooJClass::Parse(ooJClass* klass, const u8* bytes, u32 length, u32* outConsumed) {
  if (sJVMPIEventEnabled && ReadMagic(bytes, length) == kClassFileMagic) {
    const u8* hooked = bytes;
    u32 hookedLength = length;
    ooJVMPI_PostClassLoadHook(bytes, length, &hooked, &hookedLength);
    bytes = hooked;
    length = hookedLength;
  }
  ooClassReader reader;
  ooClassReader_Init(&reader, bytes, length);
  u32 magic = U4(&reader);
  if (magic == kClassFileMagic) {
    u32 thisIndex = ParseClassFile(klass, &reader);
    u32 consumed = CheckLength(&reader, length, outConsumed);
    klass->fConstants[thisIndex] = (u32)(uintptr_t)klass;
    klass->fTags[thisIndex] |= kResolved;
    return consumed;
  }
  if (magic != kQARImageMagic) Refuse();

  ooQARReader* archive = ooQARReader_ClaimImage(bytes, length);
  if (archive == 0) Refuse("class image not issued by a class archive");
  ooImageTables tables;
  ooImageTables_FromReader(&tables, archive);
  ParsePreparsed(klass, &reader, &tables);
  u32 consumed = CheckLength(&reader, length, outConsumed);
  MarkIntrinsics(klass);
  return consumed;
}
