// The members of a class file: fields with their attributes and the static-data block, methods
// with their Code, Exceptions and annotation attributes; and the member rules both parsers
// share (static layout, constant fit, special-method marks, throws blocks). Every block is hung
// on the class record as soon as it exists, so a throw leaves nothing behind but the record its
// caller abandons. Each member attribute is read through a reader bounded by its length and must
// be used exactly; code tables are checked against the code and the pool before the code record
// copies them.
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
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"

namespace {

__attribute__((noreturn)) void Refuse(const char* message = 0) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat(message));
}

u32 Checked(ooClassReader* reader, u32 value) {
  if (reader->fFailed) Refuse();
  return value;
}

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

ooString* SymbolAt(ooJClass* klass, u32 index, u8 tag) {
  if (!IsIndex(klass, index, tag)) Refuse();
  return (ooString*)(uintptr_t)klass->fConstants[index];
}

ooString* ReadText(ooJClass* klass, ooClassReader* reader) { return SymbolAt(klass, U2(reader), kUtf8); }

const char* TextOf(ooString* symbol) { return ooString_EnsureUTF8(symbol); }

void* NewBooked(u32 size, ooNativeCategory category) {
  void* block = ::operator new(size);
  memset(block, 0, size);
  ooMemory_AddNativeUsage(category, block);
  return block;
}

bool KeepInvisible() { return ooOptions::sInstance.fInvisible != 0; }

// An attribute's bytes as a reader of their own; the outer reader moves past them.
ooClassReader AttributeReader(ooClassReader* reader, u32 length) {
  const u8* start = reader->fPosition;
  Skip(reader, length);
  ooClassReader inner;
  ooClassReader_Init(&inner, start, length);
  return inner;
}

// An attribute must be read exactly to its end.
void ExpectEnd(ooClassReader* inner) {
  if (inner->fFailed || Left(inner) != 0) Refuse();
}

// The visible list, or with -Xinvisible the invisible one, of an annotation attribute; *slot
// must still be empty.
void ReadAnnotationList(ooJClass* klass, ooClassReader* inner, ooAnnotationList** slot) {
  if (*slot != 0) Refuse();
  ooConstantPool pool = PoolOf(klass);
  ooAnnotationList* list = ooAnnotation_ParseList(&pool, inner, false);
  if (inner->fFailed || Left(inner) != 0) {
    ooAnnotation_FreeList(list);
    Refuse();
  }
  *slot = list;
}

void ReadParameterLists(ooJClass* klass, ooClassReader* inner, u32 length, ooAnnotationList*** slot,
                        u8* outCount) {
  if (*slot != 0) Refuse();
  ooConstantPool pool = PoolOf(klass);
  u8 count = 0;
  ooAnnotationList** lists = ooAnnotation_ParseParameterLists(&pool, inner, length, &count, false);
  if (inner->fFailed || Left(inner) != 0) {
    ooAnnotation_FreeParameterLists(lists, count);
    Refuse();
  }
  *slot = lists;
  *outCount = count;
}

// java/lang/Object's finalize: a lone return, or one instruction of the kinds below followed
// by a return.
bool IsEmptyFinalizer(ooMethod* method) {
  ooByteCode* code = method->fByteCode;
  if (code == 0 || (method->fFlags & ooMethod::NATIVE)) return false;
  const u8 kReturn = 0xB1;
  u32 length = code->fCodeLength;
  if (length == 1 && code->fCode[0] == kReturn) return true;
  u8 op = code->fCode[0];
  u32 size = ooByteCode::kOpcodeLength[0xFB];
  return (op == 0xFB || op == 0xCC || op == 0xCD) && size != 0 && length == size + 1 && code->fCode[size] == kReturn;
}

// A local-variable row {start, length, name, descriptor, slot}: its range lies in the code, its
// name and descriptor are texts, the descriptor a field type by its grammar, and its slot (two
// for long and double) is one of the frame's locals, which debuggers read by these rows.
// Verified classes also need a legal name and type.
bool IsLocalVariable(ooJClass* klass, const u32* v, u32 codeLength, u32 maxLocals, bool verified) {
  if (v[0] >= codeLength || v[0] + v[1] > codeLength) return false;
  if (!IsIndex(klass, v[2], kUtf8) || !IsIndex(klass, v[3], kUtf8)) return false;
  const char* descriptor = TextOf(SymbolAt(klass, v[3], kUtf8));
  if (!ooNameCheck_FieldDescriptorFormat(descriptor)) return false;
  u32 slots = descriptor[0] == 'J' || descriptor[0] == 'D' ? 2 : 1;
  if (v[4] + slots > maxLocals) return false;
  return !verified ||
         (ooNameCheck_FieldName(TextOf(SymbolAt(klass, v[2], kUtf8))) && ooNameCheck_FieldSignature(descriptor));
}

// Whether two local-variable rows share start, length, name and slot. Rows that name one
// text through two constant-pool entries are not told apart.
bool HasDuplicateLocals(const u8* bytes, u32 count) {
  if (count < 2) return false;
  u64* keys = (u64*)::operator new(count * sizeof(u64));
  const u8* p = bytes + 2;
  for (u32 e = 0; e < count; e++, p += 10) {
    u64 start = (u32)p[0] << 8 | p[1], length = (u32)p[2] << 8 | p[3], name = (u32)p[4] << 8 | p[5];
    u64 slot = (u32)p[8] << 8 | p[9];
    keys[e] = start << 48 | length << 32 | slot << 16 | name;
  }
  bool repeated = ooNameCheck_HasDuplicates(keys, count);
  ::operator delete(keys);
  return repeated;
}

// The u16 values of a code table's entries, checked: exception entries {start, end, handler,
// catch type} cover code and name a Class or nothing; lines start inside the code; local
// variables as IsLocalVariable says, each row once. bytes: the table, starting with its count.
void CheckCodeTable(ooJClass* klass, const u8* bytes, u32 entryWords, u32 codeLength, u32 maxLocals) {
  u32 count = (u32)bytes[0] << 8 | bytes[1];
  const u8* p = bytes + 2;
  bool verified = entryWords == 5 && ooJClass::IsVerified(klass);
  for (u32 e = 0; e < count; e++) {
    u32 v[5];
    for (u32 w = 0; w < entryWords; w++, p += 2) v[w] = (u32)p[0] << 8 | p[1];
    bool ok;
    if (entryWords == 4) {
      ok = v[0] < v[1] && v[1] <= codeLength && v[2] < codeLength && (v[3] == 0 || IsIndex(klass, v[3], kClass));
    } else if (entryWords == 2) {
      ok = v[0] < codeLength;
    } else {
      ok = IsLocalVariable(klass, v, codeLength, maxLocals, verified);
    }
    if (!ok) Refuse();
  }
  if (entryWords == 5 && HasDuplicateLocals(bytes, count)) Refuse();
}

// A LineNumberTable or LocalVariableTable attribute: a count and exactly that many entries.
const u8* ReadCodeTable(ooJClass* klass, ooClassReader* inner, u32 entryWords, u32 codeLength, u32 maxLocals) {
  const u8* table = inner->fPosition;
  u32 count = U2(inner);
  Skip(inner, count * entryWords * 2);
  ExpectEnd(inner);
  CheckCodeTable(klass, table, entryWords, codeLength, maxLocals);
  return table;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Rules both parsers share

bool ooJClass::ConstantFitsField(ooJClass* klass, u32 index, ooString* descriptor) {
  u8 tag;
  const char* text = TextOf(descriptor);
  if (descriptor == klass->fNameSpace->fSig_String) {
    tag = kString;
  } else if (text[0] != 0 && text[1] == 0) {
    switch (text[0]) {
      case 'Z': case 'B': case 'C': case 'S': case 'I': tag = kInteger; break;
      case 'F': tag = kFloat; break;
      case 'J': tag = kLong; break;
      case 'D': tag = kDouble; break;
      default: return false;
    }
  } else {
    return false;
  }
  return IsIndex(klass, index, tag);
}

void ooJClass::LayoutStatics(ooJClass* klass) {
  ooNameSpace* nameSpace = klass->fNameSpace;
  u8* data = (u8*)NewBooked(klass->fStaticSize, kNativeStaticData);
  klass->fStaticData = data;
  u8* next = data;
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    ooField* field = &klass->fFields[i];
    if ((field->fFlags & ooField::STATIC) == 0) continue;
    u32 width = (field->fFlags & ooField::WIDE64) ? 8 : 4;
    u32 index = field->fOffset;
    field->fAddress = next;
    if (field->fFlags & ooField::CONSTANT) {
      memcpy(next, &klass->fConstants[index], width);  // a long or double: low word first
      if (field->fName == nameSpace->fAttrib_serialVersionUID && TextOf(field->fSignature)[0] == 'J') {
        u64 value;
        memcpy(&value, next, sizeof value);
        klass->fSerialUID = value;
        klass->fInternal |= HASSERIALUID;
      }
    }
    next += width;
  }
}

void ooJClass::MarkSpecialMethod(ooJClass* klass, ooMethod* method) {
  ooNameSpace* nameSpace = klass->fNameSpace;
  ooString* name = method->fName;
  ooString* signature = method->fSignature;
  if (name == nameSpace->fName_finalize && signature == nameSpace->fSig_V) {
    // Only java/lang/Object has no superclass; its empty finalize needs no finalization.
    if (!(IsEmptyFinalizer(method) && klass->fSuperName == 0)) klass->fInternal |= FINALIZATION;
  } else if (name == nameSpace->fName_readObject && signature == nameSpace->fSig_readObject) {
    klass->fInternal |= HASREADOBJECT;
  } else if (name == nameSpace->fName_writeObject && signature == nameSpace->fSig_writeObject) {
    klass->fInternal |= HASWRITEOBJECT;
  } else if (name == nameSpace->fName_writeReplace && signature == nameSpace->fSig_writeReplace) {
    klass->fMoreFlags |= MORE_WRITEREPLACE;
  } else if (name == nameSpace->fName_readResolve && signature == nameSpace->fSig_readResolve) {
    klass->fMoreFlags |= MORE_READRESOLVE;
  }
}

ooThrowsList* ooJClass::NewThrowsList(ooJClass* klass, ooMethod* method, u32 count) {
  ooThrowsList* list = (ooThrowsList*)NewBooked(sizeof(ooThrowsList) + count * sizeof(ooString*), kNativeClassMeta);
  list->fNext = (ooThrowsList*)klass->fThrows;
  list->fMethod = method;
  klass->fThrows = list;
  return list;
}

// Whether two of the members have the same name and descriptor. Symbols are interned, so a
// pair of texts is a pair of objects; sorting the pairs keeps a class of many members from
// costing quadratic time. Nothing collects while the keys are made and compared.
namespace {

template <typename Member>
bool HasDuplicateMembers(const Member* members, u32 count) {
  if (count < 2) return false;
  u64* keys = (u64*)::operator new(count * sizeof(u64));
  for (u32 i = 0; i < count; i++) {
    keys[i] = (u64)(u32)(uintptr_t)members[i].fName << 32 | (u32)(uintptr_t)members[i].fSignature;
  }
  bool repeated = ooNameCheck_HasDuplicates(keys, count);
  ::operator delete(keys);
  return repeated;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Fields

void ooJClass::ParseFields(ooJClass* klass, ooClassReader* reader) {
  // A field takes at least eight bytes: flags, name, descriptor and attribute count.
  u32 count = U2(reader);
  if (count > Left(reader) / 8) Refuse();
  if (count == 0) return;
  ooNameSpace* nameSpace = klass->fNameSpace;
  ooField* fields = (ooField*)NewBooked(count * sizeof(ooField), kNativeFieldBlocks);
  klass->fFields = fields;
  klass->fFieldCount = (u16)count;
  bool verified = IsVerified(klass);
  u32 staticSize = 0;

  for (u32 i = 0; i < count; i++) {
    ooField* field = &fields[i];
    u32 access = U2(reader);
    field->fName = ReadText(klass, reader);
    field->fSignature = ReadText(klass, reader);
    field->fClass = klass;
    field->fModifiers = (u16)access;
    u32 flags;
    if (!ooAccessFlags_TranslateField(access, klass->IsInterface(), TextOf(field->fSignature), &flags)) Refuse();
    if (!ooNameCheck_FieldDescriptorFormat(TextOf(field->fSignature))) {
      Refuse(ooNameCheck_FormatErrorText(TextOf(field->fSignature), false));
    }
    if (verified) {
      if (!ooNameCheck_FieldName(TextOf(field->fName)) || !ooNameCheck_FieldSignature(TextOf(field->fSignature))) {
        Refuse();
      }
    }
    bool isStatic = (flags & ooField::STATIC) != 0;
    if (isStatic) {
      staticSize += (flags & ooField::WIDE64) ? 8 : 4;
      if (field->fName == nameSpace->fName_serialPersistentFields &&
          field->fSignature == nameSpace->fSig_ObjectStreamFieldArray &&
          (flags & ooField::ACCESS_MASK) == ooField::PRIVATE && (flags & ooField::FINAL)) {
        klass->fMoreFlags |= MORE_SERIALFIELDS;
      }
    }

    bool haveConstant = false;
    u32 attributes = U2(reader);
    for (u32 a = 0; a < attributes; a++) {
      ooString* name = ReadText(klass, reader);
      u32 length = U4(reader);
      ooClassReader inner = AttributeReader(reader, length);
      if (name == nameSpace->fAttrib_ConstantValue) {
        if (haveConstant) Refuse();
        haveConstant = true;
        if (!isStatic) continue;  // an instance field takes no constant
        // Its index waits in the offset word until the static data exist.
        u32 index = U2(&inner);
        ExpectEnd(&inner);
        if (!ConstantFitsField(klass, index, field->fSignature)) Refuse();
        flags |= ooField::CONSTANT;
        field->fOffset = index;
      } else if (name == nameSpace->fAttrib_Deprecated) {
        ExpectEnd(&inner);
        flags |= ooField::DEPRECATED;
      } else if (name == nameSpace->fAttrib_Synthetic) {
        ExpectEnd(&inner);
        flags |= ooField::SYNTHETIC;
      } else if (name == nameSpace->fAttrib_ActualAccessFlags) {
        U2(&inner);
        ExpectEnd(&inner);
      } else if (name == nameSpace->fAttrib_Signature) {
        ooString* signature = ReadText(klass, &inner);
        ExpectEnd(&inner);
        ooFieldAnnotations* record = GetFieldAnnotations(klass, field);
        if (record->fSignature != 0) Refuse();
        record->fSignature = signature;
      } else if (name == nameSpace->fAttrib_RuntimeVisibleAnnotations) {
        ReadAnnotationList(klass, &inner, &GetFieldAnnotations(klass, field)->fVisible);
      } else if (name == nameSpace->fAttrib_RuntimeInvisibleAnnotations && KeepInvisible()) {
        ReadAnnotationList(klass, &inner, &GetFieldAnnotations(klass, field)->fInvisible);
      }
    }
    field->fFlags = (u16)flags;
  }
  if (HasDuplicateMembers(fields, count)) Refuse();
  klass->fStaticSize = staticSize;
  if (staticSize != 0) LayoutStatics(klass);
}

// ---------------------------------------------------------------------------------
// Methods

void ooJClass::ParseMethods(ooJClass* klass, ooClassReader* reader) {
  // A method takes at least eight bytes: flags, name, descriptor and attribute count.
  u32 count = U2(reader);
  if (count > Left(reader) / 8) Refuse();
  if (count == 0) return;
  ooNameSpace* nameSpace = klass->fNameSpace;
  ooMethod* methods = (ooMethod*)NewBooked(count * sizeof(ooMethod), kNativeMethodBlocks);
  klass->fMethods = methods;
  klass->fMethodCount = (u16)count;
  bool verified = IsVerified(klass);

  for (u32 i = 0; i < count; i++) {
    ooMethod* method = &methods[i];
    u32 access = U2(reader);
    method->fName = ReadText(klass, reader);
    method->fSignature = ReadText(klass, reader);
    method->fClass = klass;
    method->fModifiers = (u16)access;
    const char* name = TextOf(method->fName);
    const char* descriptor = TextOf(method->fSignature);
    u32 flags;
    if (!ooAccessFlags_TranslateMethod(access, klass->IsInterface(), name, descriptor, &flags)) Refuse();
    method->fFlags = (u16)flags;
    if (!ooNameCheck_MethodDescriptorFormat(descriptor)) Refuse(ooNameCheck_FormatErrorText(descriptor, false));
    ooMethod::ComputeNumArgs(method);
    if (method->fNumArgs > 255) Refuse();
    if (verified && (!ooNameCheck_MethodName(name) || !ooNameCheck_MethodSignature(descriptor))) Refuse();

    bool haveCode = false;
    bool haveExceptions = false;
    u32 attributes = U2(reader);
    for (u32 a = 0; a < attributes; a++) {
      ooString* attribute = ReadText(klass, reader);
      u32 length = U4(reader);
      ooClassReader inner = AttributeReader(reader, length);
      if (attribute == nameSpace->fAttrib_Code) {
        if (haveCode) Refuse();
        haveCode = true;
        ParseCode(klass, &inner, method);
      } else if (attribute == nameSpace->fAttrib_Exceptions) {
        if (haveExceptions) Refuse();
        haveExceptions = true;
        ParseExceptions(klass, &inner, method);
      } else if (attribute == nameSpace->fAttrib_Deprecated || attribute == nameSpace->fAttrib_Synthetic) {
        ExpectEnd(&inner);
      } else if (attribute == nameSpace->fAttrib_ActualAccessFlags) {
        U2(&inner);
        ExpectEnd(&inner);
      } else if (attribute == nameSpace->fAttrib_Signature) {
        ooString* signature = ReadText(klass, &inner);
        ExpectEnd(&inner);
        ooMethodAnnotations* record = GetMethodAnnotations(klass, method);
        if (record->fSignature != 0) Refuse();
        record->fSignature = signature;
      } else if (attribute == nameSpace->fAttrib_AnnotationDefault) {
        ooMethodAnnotations* record = GetMethodAnnotations(klass, method);
        if (record->fDefault.fTag != 0) Refuse();
        ooConstantPool pool = PoolOf(klass);
        ooElementValue value;
        ooAnnotation_ParseElementValue(&pool, &inner, &value, false);
        if (inner.fFailed || Left(&inner) != 0) {
          if (!inner.fFailed) ooAnnotation_FreeElementValue(&value);
          Refuse();
        }
        record->fDefault = value;
      } else if (attribute == nameSpace->fAttrib_RuntimeVisibleAnnotations) {
        ReadAnnotationList(klass, &inner, &GetMethodAnnotations(klass, method)->fVisible);
      } else if (attribute == nameSpace->fAttrib_RuntimeInvisibleAnnotations && KeepInvisible()) {
        ReadAnnotationList(klass, &inner, &GetMethodAnnotations(klass, method)->fInvisible);
      } else if (attribute == nameSpace->fAttrib_RuntimeVisibleParameterAnnotations) {
        ooMethodAnnotations* record = GetMethodAnnotations(klass, method);
        ReadParameterLists(klass, &inner, length, &record->fVisibleParameters, &record->fVisibleParameterCount);
      } else if (attribute == nameSpace->fAttrib_RuntimeInvisibleParameterAnnotations && KeepInvisible()) {
        ooMethodAnnotations* record = GetMethodAnnotations(klass, method);
        ReadParameterLists(klass, &inner, length, &record->fInvisibleParameters,
                           &record->fInvisibleParameterCount);
      }
      // Anything else, the precompiled-code attribute included, is skipped: precompiled
      // bodies are never taken.
    }

    // Bytecode for exactly the methods that run it: not native, not abstract.
    bool bodiless = (method->fFlags & (ooMethod::NATIVE | ooMethod::ABSTRACT)) != 0;
    if (haveCode == bodiless) Refuse();
    if ((method->fFlags & ooMethod::STATIC) == 0) MarkSpecialMethod(klass, method);
  }
  if (HasDuplicateMembers(methods, count)) Refuse();
}

void ooJClass::ParseCode(ooJClass* klass, ooClassReader* reader, ooMethod* method) {
  ooNameSpace* nameSpace = klass->fNameSpace;
  u32 maxStack = U2(reader);
  u32 maxLocals = U2(reader);
  u32 length = U4(reader);
  if (length == 0 || length > 0xFFFF) Refuse();
  const u8* code = reader->fPosition;  // taken in place: the code record copies it
  Skip(reader, length);
  const u8* exceptions = reader->fPosition;
  u32 handlers = U2(reader);
  Skip(reader, handlers * 8);
  CheckCodeTable(klass, exceptions, 4, length, maxLocals);

  const u8* lines = 0;
  const u8* locals = 0;
  u32 attributes = U2(reader);
  for (u32 a = 0; a < attributes; a++) {
    ooString* name = ReadText(klass, reader);
    u32 attributeLength = U4(reader);
    ooClassReader inner = AttributeReader(reader, attributeLength);
    if (name == nameSpace->fAttrib_LineNumberTable) {
      lines = ReadCodeTable(klass, &inner, 2, length, maxLocals);
    } else if (name == nameSpace->fAttrib_LocalVariableTable) {
      locals = ReadCodeTable(klass, &inner, 5, length, maxLocals);
    }
  }
  ExpectEnd(reader);

  ooByteCode* record = ooByteCode::Create(method, code, length, maxStack, maxLocals, exceptions, lines, locals);
  if (method->fByteCode != 0 && (method->fFlags & ooMethod::NATIVE) == 0) ooByteCode::Free(method->fByteCode);
  method->fByteCode = record;
  // A synchronized method whose code touches nothing another thread could see runs unlocked.
  if ((method->fFlags & ooMethod::SYNC) && (record->fFlags & ooByteCode::kFlaggedInstruction) == 0) {
    method->fFlags &= (u16)~ooMethod::SYNC;
  }
}

void ooJClass::ParseExceptions(ooJClass* klass, ooClassReader* reader, ooMethod* method) {
  u32 count = U2(reader);
  if (count * 2 != Left(reader)) Refuse();
  ooThrowsList* list = NewThrowsList(klass, method, count);
  for (u32 i = 0; i < count; i++) {
    list->fNames[i] = SymbolAt(klass, U2(reader), kClass);
    list->fCount = (u16)(i + 1);
  }
}
