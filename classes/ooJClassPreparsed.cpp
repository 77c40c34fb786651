// The pre-parsed image parser: constant pool, class header, fields with their static data,
// methods with their code, throws lists and annotations, into the records of a class. Every
// block is hung on the class record as soon as it exists, so that a throw leaves nothing
// behind but the record its caller abandons; temporary tables live in a pointer frame.
// Interning may collect: hold no object pointer of your own across a read of a text.
#include "classes/ooJClassPreparsed.h"

#include <string.h>

#include "classes/ooAccessFlags.h"
#include "classes/ooAnnotation.h"
#include "classes/ooByteCode.h"
#include "classes/ooClassReader.h"
#include "classes/ooConstantPool.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooMethod.h"
#include "classes/ooNameCheck.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "objects/ooUTF8.h"
#include "options/ooOptions.h"

namespace {

// ---------------------------------------------------------------------------------
// Reading

__attribute__((noreturn)) void Refuse() { ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat(0)); }

u32 Checked(ooClassReader* reader, u32 value) {
  if (reader->fFailed) Refuse();
  return value;
}

u32 Number(ooClassReader* reader) { return Checked(reader, ooClassReader_ReadVarInt(reader)); }
u32 Byte(ooClassReader* reader) { return Checked(reader, ooClassReader_ReadU1(reader)); }
u32 Word(ooClassReader* reader) { return Checked(reader, ooClassReader_ReadU4(reader)); }
u32 Left(ooClassReader* reader) { return ooClassReader_Left(reader); }

void Skip(ooClassReader* reader, u32 length) {
  if (length > Left(reader)) Refuse();
  reader->fPosition += length;
}

// A number that must fit a 16-bit field of the records.
u32 Number16(ooClassReader* reader) {
  u32 value = Number(reader);
  if (value > 0xFFFF) Refuse();
  return value;
}

ooConstantPool PoolOf(ooJClass* klass) {
  ooConstantPool pool;
  pool.fConstants = klass->fConstants;
  pool.fTags = klass->fTags;
  return pool;
}

ooString* SymbolAt(ooJClass* klass, u32 index, u8 tag) {
  ooConstantPool pool = PoolOf(klass);
  if (!ooConstantPool_IsIndex(&pool, index, tag)) Refuse();
  return (ooString*)(uintptr_t)klass->fConstants[index];
}

ooString* ReadText(ooJClass* klass, ooClassReader* reader) { return SymbolAt(klass, Number(reader), kString); }
ooString* ReadClassName(ooJClass* klass, ooClassReader* reader) { return SymbolAt(klass, Number(reader), kClass); }

const char* TextOf(ooString* symbol) { return ooString_EnsureUTF8(symbol); }

// The bytes of a verified class's texts: no NUL, no byte of F0 and above.
void CheckVerifiedText(const u8* text, u32 length) {
  for (u32 i = 0; i < length; i++) {
    if (text[i] == 0 || text[i] >= 0xF0) Refuse();
  }
}

// ---------------------------------------------------------------------------------
// Flag numbers and the optional parts they announce

// Optional parts of classes, fields and methods, whatever bit a version gives them.
enum : u32 {
  kPartSourceFile = 1u << 0,
  kPartSignature = 1u << 1,
  kPartVisible = 1u << 2,
  kPartInvisible = 1u << 3,
  kPartDeprecated = 1u << 4,
  kPartConstant = 1u << 5,
  kPartSynthetic = 1u << 6,
  kPartCode = 1u << 7,
  kPartExceptions = 1u << 8,
  kPartVisibleParameters = 1u << 9,
  kPartInvisibleParameters = 1u << 10,
  kPartDefault = 1u << 11,
  kPartPrecompiled = 1u << 12,
};

// A part and its bit in version 0 (0: the version has none) and in version 1.
struct PartBit {
  u32 fPart;
  u32 fBitV0;
  u32 fBitV1;
};

const PartBit kClassParts[] = {
    {kPartSourceFile, 0x100, 0x400}, {kPartSignature, 0, 0x002}, {kPartVisible, 0, 0x008},
    {kPartInvisible, 0, 0x010},      {kPartDeprecated, 0x800, 0x004},
};
const PartBit kFieldParts[] = {
    {kPartConstant, 0x100, 0x100}, {kPartSignature, 0, 0x002},      {kPartVisible, 0, 0x008},
    {kPartInvisible, 0, 0x010},    {kPartSynthetic, 0x1000, 0x001}, {kPartDeprecated, 0x800, 0x004},
};
const PartBit kMethodParts[] = {
    {kPartCode, 0x040, 0x100},          {kPartExceptions, 0x080, 0x200},
    {kPartSignature, 0, 0x002},         {kPartVisible, 0, 0x008},
    {kPartInvisible, 0, 0x010},         {kPartVisibleParameters, 0, 0x400},
    {kPartInvisibleParameters, 0, 0x800}, {kPartDefault, 0, 0x1000},
    {kPartPrecompiled, 0x200, 0x8000},  {kPartDeprecated, 0, 0x004},
};

struct Flags {
  u32 fAccess;  // class-file access flags
  u32 fParts;   // kPart bits
};

// Version 0: the number itself, its access bits under accessMaskV0. Version 1: an index into
// the integer table, whose entry holds the access flags high and the presence bits low.
template <u32 N>
Flags ReadFlags(ooClassReader* reader, const ooImageTables* tables, u32 accessMaskV0, const PartBit (&parts)[N]) {
  u32 number = Number(reader);
  u32 presence;
  Flags flags;
  if (tables->fVersion == 0) {
    flags.fAccess = number & accessMaskV0;
    presence = number;
  } else {
    if (number >= tables->fIntegerCount) Refuse();
    u32 word = tables->fIntegers[number];
    flags.fAccess = word >> 16;
    presence = word & 0xFFFF;
  }
  flags.fParts = 0;
  for (u32 i = 0; i < N; i++) {
    u32 bit = tables->fVersion == 0 ? parts[i].fBitV0 : parts[i].fBitV1;
    if (bit != 0 && (presence & bit) != 0) flags.fParts |= parts[i].fPart;
  }
  return flags;
}

// ---------------------------------------------------------------------------------
// Texts

// Inline: NUL-terminated, or a 0 byte, a length and that many bytes (which may hold NULs).
ooString* ReadInlineText(ooJClass* klass, ooClassReader* reader) {
  u32 left = Left(reader);
  if (left == 0) Refuse();
  const u8* text = reader->fPosition;
  u32 length;
  if (*text == 0) {
    reader->fPosition++;
    length = Number(reader);
    text = reader->fPosition;
    Skip(reader, length);
  } else {
    const u8* nul = (const u8*)memchr(text, 0, left);
    if (nul == 0) Refuse();
    length = (u32)(nul - text);
    reader->fPosition = nul + 1;
  }
  return ooJClass::InternSymbol(klass, text, length, klass->fNameSpace);
}

// A string of the archive's pool: interned the first time, then taken from its record.
ooString* ReadPoolText(ooJClass* klass, ooClassReader* reader, const ooImageTables* tables) {
  u32 number = Number(reader);
  if (number == 0 || number >= tables->fStringCount) Refuse();
  ooQARString* record = &tables->fStrings[number];
  if (record->fText == 0) Refuse();
  if (record->fSymbol == 0) {
    u32 length = (u32)strlen(record->fText);
    record->fSymbol = ooJClass::InternSymbol(klass, (const u8*)record->fText, length, klass->fNameSpace);
  } else if (ooJClass::IsVerified(klass)) {
    CheckVerifiedText((const u8*)record->fText, (u32)strlen(record->fText));
  }
  return record->fSymbol;
}

// ---------------------------------------------------------------------------------
// Annotations

ooAnnotationList* ReadAnnotationList(ooJClass* klass, ooClassReader* reader) {
  ooConstantPool pool = PoolOf(klass);
  ooAnnotationList* list = ooAnnotation_ParseList(&pool, reader, true);
  if (reader->fFailed) Refuse();
  return list;
}

bool KeepInvisible() { return ooOptions::sInstance.fInvisible != 0; }

// Invisible annotations are read in any case and kept only with -Xinvisible.
ooAnnotationList* ReadInvisibleList(ooJClass* klass, ooClassReader* reader) {
  ooAnnotationList* list = ReadAnnotationList(klass, reader);
  if (KeepInvisible()) return list;
  ooAnnotation_FreeList(list);
  return 0;
}

ooAnnotationList** ReadParameterLists(ooJClass* klass, ooClassReader* reader, u8* outCount) {
  ooConstantPool pool = PoolOf(klass);
  ooAnnotationList** lists = ooAnnotation_ParseParameterLists(&pool, reader, 0, outCount, true);
  if (reader->fFailed) Refuse();
  return lists;
}

// The Signature and the two annotation lists of a class, field or method: recordOf() answers
// the annotation record to store in, made on first use, so only a present part makes one.
template <typename RecordOf>
void ReadSignatureAndAnnotations(ooJClass* klass, ooClassReader* reader, u32 parts, RecordOf recordOf) {
  if (parts & kPartSignature) {
    ooString* signature = ReadText(klass, reader);
    recordOf()->fSignature = signature;
  }
  if (parts & kPartVisible) {
    auto* record = recordOf();
    record->fVisible = ReadAnnotationList(klass, reader);
  }
  if (parts & kPartInvisible) {
    ooAnnotationList* list = ReadInvisibleList(klass, reader);
    if (list != 0) recordOf()->fInvisible = list;
  }
}

// ---------------------------------------------------------------------------------
// Blocks hung on the class

void* NewBooked(u32 size, ooNativeCategory category) {
  void* block = ::operator new(size);
  memset(block, 0, size);
  ooMemory_AddNativeUsage(category, block);
  return block;
}

// ---------------------------------------------------------------------------------
// Fields

}  // namespace

// ---------------------------------------------------------------------------------

bool ooJClass::IsVerified(ooJClass* klass) {
  const ooOptions* options = &ooOptions::sInstance;
  if ((klass->fClassLoader == 0 ? options->fVerifyBootClasses : options->fVerifyLoaderClasses) != 0) return true;
  // Class files come from outside and are checked unless -noverify; pre-parsed images, which
  // the packer made, are trusted.
  return options->fVerifyClassFiles != 0 && (klass->fMoreFlags & MORE_PREPARSED) == 0;
}

ooString* ooJClass::InternSymbol(ooJClass* klass, const u8* text, u32 length, ooNameSpace* nameSpace) {
  if (IsVerified(klass)) CheckVerifiedText(text, length);
  // A text interning cannot decode is a fault of the image, not of a String.
  u32 chars;
  if (!ooUTF8_CountCharsValid(text, length, &chars)) Refuse();
  return ooNameSpace::InternConstString(nameSpace, (const char*)text, (i32)length);
}

void ooJClass::ParsePreparsedConstants(ooJClass* klass, ooClassReader* reader, const ooImageTables* tables) {
  // Every slot after slot 0 takes at least one byte, and member references hold 16-bit indexes.
  u32 count = Number(reader);
  if (count == 0 || count > 0xFFFF || count - 1 > Left(reader)) Refuse();
  u8* block = (u8*)NewBooked(ConstantPoolBytes(count), kNativeConstPool);
  u32* constants = (u32*)(block + ((count + 3) & ~3u));
  constants[0] = 1;  // slots filled so far: the collector reads no further
  klass->fTags = block;
  klass->fConstants = constants;

  ooILinkFrame lock;
  ooCSectionFrame_Push(&lock, klass->fNameSpace->fLock);
  u32 next = 1;
  while (next < count) {
    u32 tag = Byte(reader);
    u32 run = Number(reader);
    u32 width = (tag == kLong || tag == kDouble) ? 2 : 1;
    if (run > (count - next) / width) Refuse();
    for (u32 i = 0; i < run; i++) {
      u8 vmTag = (u8)tag;
      u32 value;
      u32 high = 0;
      switch (tag) {
        case kImageInlineText:
          vmTag = kString;
          value = (u32)(uintptr_t)ReadInlineText(klass, reader);
          break;
        case kImageInlineClass:
          vmTag = kClass;
          value = (u32)(uintptr_t)ReadInlineText(klass, reader);
          break;
        case kImagePoolText:
          vmTag = kString;
          value = (u32)(uintptr_t)ReadPoolText(klass, reader, tables);
          break;
        case kImagePoolClass:
          vmTag = kClass;
          value = (u32)(uintptr_t)ReadPoolText(klass, reader, tables);
          break;
        case kInteger:
          value = Number(reader);
          break;
        case kFloat:
          value = Word(reader);
          break;
        case kLong:
        case kDouble:
          high = Word(reader);
          value = Word(reader);
          break;
        case kFieldref:
        case kMethodref:
        case kInterfaceMethodref:
        case kNameAndType: {
          u32 low = Number16(reader);
          value = low | Number16(reader) << 16;
          break;
        }
        default:
          Refuse();
      }
      constants[next] = value;
      block[next] = vmTag;
      if (width == 2) {
        constants[next + 1] = high;
        block[next + 1] = 0;
      }
      next += width;
      constants[0] = next;
    }
  }
  ooCSectionFrame_Pop(&lock);

  // Indexes inside the pool may point forward: checked once every slot is known.
  ooConstantPool pool = PoolOf(klass);
  for (u32 i = 1; i < count; i++) {
    u32 low = constants[i] & 0xFFFF;
    u32 high = constants[i] >> 16;
    switch (block[i]) {
      case kFieldref:
      case kMethodref:
      case kInterfaceMethodref:
        if (!ooConstantPool_IsIndex(&pool, low, kClass) || !ooConstantPool_IsIndex(&pool, high, kNameAndType)) {
          Refuse();
        }
        break;
      case kNameAndType:
        if (!ooConstantPool_IsIndex(&pool, low, kString) || !ooConstantPool_IsIndex(&pool, high, kString)) Refuse();
        break;
      default:
        break;
    }
  }
}

void ooJClass::ParsePreparsed(ooJClass* klass, ooClassReader* reader, const ooImageTables* tables) {
  // The prefix: version, then the addresses of the issuing reader's tables (its claim checked
  // them; the tables given are used).
  u32 version = Word(reader);
  Word(reader);
  Word(reader);
  if (version > 1 || version != tables->fVersion) Refuse();
  klass->fMoreFlags |= (u16)MORE_PREPARSED;  // before any read asks whether the class is verified

  ParsePreparsedConstants(klass, reader, tables);
  ooNameSpace* nameSpace = klass->fNameSpace;
  Flags flags = ReadFlags(reader, tables, kImageAccessMaskV0, kClassParts);
  klass->fName = ReadClassName(klass, reader);
  u32 superIndex = Number(reader);
  klass->fSuperName = superIndex != 0 ? SymbolAt(klass, superIndex, kClass) : 0;
  if (klass->fSuperName == 0 && klass->fName != nameSpace->fName_Object) Refuse();
  if ((flags.fAccess & kAccInterface) && klass->fSuperName != nameSpace->fName_Object) Refuse();
  bool verified = IsVerified(klass);
  if (verified) {
    if (!ooNameCheck_ClassName(TextOf(klass->fName))) Refuse();
    if (klass->fSuperName != 0 && !ooNameCheck_ClassName(TextOf(klass->fSuperName))) Refuse();
  }

  u32 classFlags;
  u32 moreFlags;
  if (!ooAccessFlags_TranslateClass(flags.fAccess, &classFlags, &moreFlags)) Refuse();
  klass->fAccessFlags = (u16)flags.fAccess;
  klass->fFlags = (u16)classFlags;
  klass->fMoreFlags |= (u16)(moreFlags | MORE_PREPARSED);
  if (moreFlags & kClassMoreEnum) {
    klass->fSerialUID = 0;
    klass->fInternal |= HASSERIALUID;
  }

  if (flags.fParts & kPartSourceFile) {
    ooString* sourceFile = ReadText(klass, reader);
    ooClass::GetDebugInfo(klass)[0] = sourceFile;
  }
  ReadSignatureAndAnnotations(klass, reader, flags.fParts, [klass] { return GetAnnotationBlock(klass); });
  if (flags.fParts & kPartDeprecated) klass->fFlags |= DEPRECATED;

  // Each interface takes at least one byte.
  u32 interfaceCount = Number(reader);
  if (interfaceCount > 0xFFFF || interfaceCount > Left(reader)) Refuse();
  if (interfaceCount != 0) {
    ooString** names = (ooString**)NewBooked(interfaceCount * sizeof(ooString*), kNativeClassMeta);
    klass->fInterfaceNames = names;
    for (u32 i = 0; i < interfaceCount; i++) {
      names[i] = ReadClassName(klass, reader);
      if (verified && !ooNameCheck_ClassName(TextOf(names[i]))) Refuse();
    }
    klass->fInterfaceCount = (u16)interfaceCount;
  }

  ParsePreparsedFields(klass, reader, tables);
  ParsePreparsedMethods(klass, reader, tables);
}

void ooJClass::ParsePreparsedFields(ooJClass* klass, ooClassReader* reader, const ooImageTables* tables) {
  // A field takes at least three bytes: flags, name and descriptor.
  u32 count = Number(reader);
  if (count > 0xFFFF || count > Left(reader) / 3) Refuse();
  if (count == 0) return;
  ooNameSpace* nameSpace = klass->fNameSpace;
  ooField* fields = (ooField*)NewBooked(count * sizeof(ooField), kNativeFieldBlocks);
  klass->fFields = fields;
  klass->fFieldCount = (u16)count;
  bool verified = IsVerified(klass);
  u32 staticSize = 0;

  for (u32 i = 0; i < count; i++) {
    ooField* field = &fields[i];
    Flags flags = ReadFlags(reader, tables, kImageAccessMaskV0, kFieldParts);
    field->fName = ReadText(klass, reader);
    field->fSignature = ReadText(klass, reader);
    field->fClass = klass;
    field->fModifiers = (u16)flags.fAccess;
    u32 fieldFlags;
    if (!ooAccessFlags_TranslateField(flags.fAccess, klass->IsInterface(), TextOf(field->fSignature), &fieldFlags)) {
      Refuse();
    }
    if (verified) {
      for (u32 j = 0; j < i; j++) {
        if (fields[j].fName == field->fName && fields[j].fSignature == field->fSignature) Refuse();
      }
      if (!ooNameCheck_FieldName(TextOf(field->fName)) || !ooNameCheck_FieldSignature(TextOf(field->fSignature))) {
        Refuse();
      }
    }
    bool isStatic = (fieldFlags & ooField::STATIC) != 0;
    if (isStatic) {
      staticSize += (fieldFlags & ooField::WIDE64) ? 8 : 4;
      if (field->fName == nameSpace->fName_serialPersistentFields &&
          field->fSignature == nameSpace->fSig_ObjectStreamFieldArray &&
          (fieldFlags & ooField::ACCESS_MASK) == ooField::PRIVATE && (fieldFlags & ooField::FINAL)) {
        klass->fMoreFlags |= MORE_SERIALFIELDS;
      }
    }
    if (flags.fParts & kPartConstant) {
      // Only a static field takes its constant; its index waits in the offset word until the
      // static data exist.
      u32 index = Number(reader);
      if (isStatic) {
        if (!ConstantFitsField(klass, index, field->fSignature)) Refuse();
        fieldFlags |= ooField::CONSTANT;
        field->fOffset = index;
      }
    }
    ReadSignatureAndAnnotations(klass, reader, flags.fParts,
                                [klass, field] { return GetFieldAnnotations(klass, field); });
    if (flags.fParts & kPartSynthetic) fieldFlags |= ooField::SYNTHETIC;
    if (flags.fParts & kPartDeprecated) fieldFlags |= ooField::DEPRECATED;
    field->fFlags = (u16)fieldFlags;
  }
  klass->fStaticSize = staticSize;
  if (staticSize != 0) LayoutStatics(klass);
}

namespace {

// Exceptions of one method: a count and class indexes, pushed on the class's fThrows chain.
void ReadThrows(ooJClass* klass, ooClassReader* reader, ooMethod* method) {
  u32 count = Number(reader);
  if (count > 0xFFFF || count > Left(reader)) Refuse();
  ooThrowsList* list = ooJClass::NewThrowsList(klass, method, count);
  for (u32 i = 0; i < count; i++) {
    list->fNames[i] = ReadClassName(klass, reader);
    list->fCount = (u16)(i + 1);
  }
}

}  // namespace

void ooJClass::ParsePreparsedMethods(ooJClass* klass, ooClassReader* reader, const ooImageTables* tables) {
  // A method takes at least three bytes: flags, name and descriptor.
  u32 count = Number(reader);
  if (count > 0xFFFF || count > Left(reader) / 3) Refuse();
  if (count == 0) return;
  ooMethod* methods = (ooMethod*)NewBooked(count * sizeof(ooMethod), kNativeMethodBlocks);
  klass->fMethods = methods;
  klass->fMethodCount = (u16)count;
  bool verified = IsVerified(klass);

  for (u32 i = 0; i < count; i++) {
    ooMethod* method = &methods[i];
    Flags flags = ReadFlags(reader, tables, kImageMethodAccessMaskV0, kMethodParts);
    method->fName = ReadText(klass, reader);
    method->fSignature = ReadText(klass, reader);
    method->fClass = klass;
    method->fModifiers = (u16)flags.fAccess;
    const char* name = TextOf(method->fName);
    const char* descriptor = TextOf(method->fSignature);
    u32 methodFlags;
    if (!ooAccessFlags_TranslateMethod(flags.fAccess, klass->IsInterface(), name, descriptor, &methodFlags)) {
      Refuse();
    }
    method->fFlags = (u16)methodFlags;
    ooMethod::ComputeNumArgs(method);
    if (method->fNumArgs > 255) Refuse();
    if (verified) {
      for (u32 j = 0; j < i; j++) {
        if (methods[j].fName == method->fName && methods[j].fSignature == method->fSignature) Refuse();
      }
      if (!ooNameCheck_MethodName(name) || !ooNameCheck_MethodSignature(descriptor)) Refuse();
    }

    // Bytecode for exactly the methods that run it: not native, not abstract.
    bool bodiless = (methodFlags & (ooMethod::NATIVE | ooMethod::ABSTRACT)) != 0;
    if (((flags.fParts & kPartCode) != 0) == bodiless) Refuse();
    if (flags.fParts & kPartCode) ParsePreparsedCode(klass, reader, method);
    if (flags.fParts & kPartExceptions) ReadThrows(klass, reader, method);
    ReadSignatureAndAnnotations(klass, reader, flags.fParts,
                                [klass, method] { return GetMethodAnnotations(klass, method); });
    if (flags.fParts & kPartVisibleParameters) {
      ooMethodAnnotations* record = GetMethodAnnotations(klass, method);
      record->fVisibleParameters = ReadParameterLists(klass, reader, &record->fVisibleParameterCount);
    }
    if (flags.fParts & kPartInvisibleParameters) {
      u8 parameters = 0;
      ooAnnotationList** lists = ReadParameterLists(klass, reader, &parameters);
      if (KeepInvisible() && lists != 0) {
        ooMethodAnnotations* record = GetMethodAnnotations(klass, method);
        record->fInvisibleParameters = lists;
        record->fInvisibleParameterCount = parameters;
      } else {
        ooAnnotation_FreeParameterLists(lists, parameters);
      }
    }
    if (flags.fParts & kPartDefault) {
      ooMethodAnnotations* record = GetMethodAnnotations(klass, method);
      ooConstantPool pool = PoolOf(klass);
      ooAnnotation_ParseElementValue(&pool, reader, &record->fDefault, true);
      if (reader->fFailed) Refuse();
    }
    // Precompiled bodies are native code from the archive: never taken, only stepped over.
    if (flags.fParts & kPartPrecompiled) Skip(reader, Number(reader));
    if ((methodFlags & ooMethod::STATIC) == 0) MarkSpecialMethod(klass, method);
  }
}

namespace {

// One code table rebuilt in the class-file layout: a big-endian u16 count, then entries of
// `words` big-endian u16 values. Entries are checked against the code and the pool as they
// are copied: handlers and lines inside the code, catch types naming classes, variable
// names and descriptors naming texts.
struct TableKind {
  u32 fFlag;
  u32 fWords;
};
const TableKind kTables[3] = {{kImageCodeExceptions, 4}, {kImageCodeLines, 2}, {kImageCodeLocals, 5}};

void PutU16BE(u8* out, u32 value) {
  out[0] = (u8)(value >> 8);
  out[1] = (u8)value;
}

const u8* RebuildTable(ooJClass* klass, ooClassReader* reader, u32 kind, u32 codeLength, u8* local,
                       u32 localSize, void** outBlock) {
  u32 words = kTables[kind].fWords;
  // Each value takes at least one byte.
  u32 count = Number(reader);
  if (count > 0xFFFF || count > Left(reader) / words) Refuse();
  u32 size = 2 + 2 * words * count;
  u8* out = local;
  if (size > localSize) {
    out = (u8*)ooMemory_Malloc(size);
    *outBlock = out;
  }
  PutU16BE(out, count);
  u8* p = out + 2;
  ooConstantPool pool = PoolOf(klass);
  for (u32 e = 0; e < count; e++) {
    u32 v[5];
    for (u32 w = 0; w < words; w++) {
      v[w] = Number16(reader);
      PutU16BE(p, v[w]);
      p += 2;
    }
    bool ok = true;
    if (kind == 0) {
      ok = v[0] < v[1] && v[1] <= codeLength && v[2] < codeLength &&
           (v[3] == 0 || ooConstantPool_IsIndex(&pool, v[3], kClass));
    } else if (kind == 1) {
      ok = v[0] < codeLength;
    } else {
      ok = ooConstantPool_IsIndex(&pool, v[2], kString) && ooConstantPool_IsIndex(&pool, v[3], kString);
    }
    if (!ok) Refuse();
  }
  return out;
}

}  // namespace

void ooJClass::ParsePreparsedCode(ooJClass* klass, ooClassReader* reader, ooMethod* method) {
  u32 tableFlags = Byte(reader);
  if (tableFlags & ~(kImageCodeExceptions | kImageCodeLines | kImageCodeLocals)) Refuse();
  u32 maxStack = Number16(reader);
  u32 maxLocals = Number16(reader);
  u32 length = Number(reader);
  if (length == 0 || length > 0xFFFF) Refuse();
  const u8* code = reader->fPosition;  // taken in place
  Skip(reader, length);

  // Tables of up to 256 bytes are built here, larger ones in blocks that a throw frees.
  u8 local[3][256];
  void* blocks[3];
  ooILinkFrame owned;
  ooPtrFrame_Push(&owned, blocks, sizeof blocks);
  const u8* tables[3] = {0, 0, 0};
  for (u32 k = 0; k < 3; k++) {
    if (tableFlags & kTables[k].fFlag) {
      tables[k] = RebuildTable(klass, reader, k, length, local[k], sizeof local[k], &blocks[k]);
    }
  }
  ooByteCode* record = ooByteCode::Create(method, code, length, maxStack, maxLocals, tables[0], tables[1], tables[2]);
  ooPtrFrame_Pop(&owned);
  for (u32 k = 0; k < 3; k++) ooMemory_Free(blocks[k]);
  if (method->fByteCode != 0 && (method->fFlags & ooMethod::NATIVE) == 0) ooByteCode::Free(method->fByteCode);
  method->fByteCode = record;
}
