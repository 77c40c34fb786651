// The verifier's type system: class-name records, reference types and their codes, descriptor
// parsing, assignability and the merge of reference types, and the constant-pool readers.
// Classes are loaded (prepared, never linked) only when a question needs their hierarchy, so
// a class is loaded at most once per verification; a failed load marks the method.
#include <stdio.h>
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooClassState.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooRegisters.h"
#include "objects/ooString.h"
#include "verifier/ooVerifierError.h"
#include "verifier/ooVerifierInternal.h"

namespace {

// The limit on array dimensions in a class file. A descriptor with 255 leading brackets is
// accepted here and one with 256 is refused.
const u32 kMaxDimensions = 255;

// FNV-1a over the bytes. The cast to u8 keeps the result the same whether char is signed or not,
// and the product wraps at 32 bits by design. The same hash picks the bucket and is stored in the
// name record, so changing it affects nothing outside the table.
u32 hashText(const char* text, u32 length) {
  u32 hash = 2166136261u;
  for (u32 i = 0; i < length; i++) hash = (hash ^ (u8)text[i]) * 16777619u;
  return hash;
}

const char* textOf(ooString* string) { return ooString_EnsureUTF8(string); }

// Returns 0 for a letter that is no primitive, including 'V', 'L' and '['. Callers use that zero
// as the answer "not primitive", which works because no descriptor kind has the value 0.
u8 primitiveKind(char letter) {
  switch (letter) {
    case 'Z': return kKindBoolean;
    case 'C': return kKindChar;
    case 'F': return kKindFloat;
    case 'D': return kKindDouble;
    case 'B': return kKindByte;
    case 'S': return kKindShort;
    case 'I': return kKindInt;
    case 'J': return kKindLong;
    default: return 0;
  }
}

// The slot code of a value of a primitive kind.
u16 primitiveCode(u8 kind) {
  // Boolean, byte, char, short and int all end in the default, since they share one slot code. A
  // class or array kind would end there too, so callers must have ruled those out first.
  switch (kind) {
    case kKindFloat: return kTypeFloat;
    case kKindDouble: return kTypeDouble;
    case kKindLong: return kTypeLong;
    default: return kTypeInt;
  }
}

// Relies on the primitive kinds being contiguous, 4 to 11. Void (3), class (12), array (13) and
// the zero of an unset element kind fall outside.
bool isPrimitiveKind(u8 kind) { return kind >= kKindBoolean && kind <= kKindLong; }

}  // namespace

// Codes are handed out once and never change: the first type registered gets 21, the second 22.
// Zero means no code yet, which holds for a fresh record because the arena zeroes its memory.
u16 ooVerifier_TypeCode(ooVerifierContext* context, ooVerifierType* type) {
  if (type->fCode != 0) return type->fCode;
  if (context->fTypeCount == context->fTypeCapacity) {
    if (context->fTypeCount >= 0xFFFFu - kTypeFirstReference) ooVerifier_ThrowVerifyError("too many types");
    // The table starts at 64 entries and doubles. The old table stays in the type arena, which can
    // only be released as a whole. Type records themselves do not move, so pointers to them stay
    // valid across growth.
    u32 capacity = context->fTypeCapacity == 0 ? 64 : 2 * context->fTypeCapacity;
    ooVerifierType** table =
        (ooVerifierType**)ooVerifierArena_Alloc(&context->fTypeArena, capacity * sizeof(ooVerifierType*));
    if (context->fTypeCount != 0) memcpy(table, context->fTypes, context->fTypeCount * sizeof(ooVerifierType*));
    context->fTypes = table;
    context->fTypeCapacity = capacity;
  }
  context->fTypes[context->fTypeCount] = type;
  type->fCode = (u16)(kTypeFirstReference + context->fTypeCount++);
  return type->fCode;
}

namespace {

// The reference type of a name: a class for a name, an array for a descriptor (whose syntax
// the caller has checked).
ooVerifierType* typeOfName(ooVerifierContext* context, ooVerifierName* name) {
  // One name gives one type record, and so one code. Every test in this file that takes equal
  // codes for the same type depends on this cache.
  if (name->fType != 0) return name->fType;
  ooVerifierType* type = (ooVerifierType*)ooVerifierArena_Alloc(&context->fTypeArena, sizeof(ooVerifierType));
  type->fName = name;
  if (name->fText[0] == '[') {
    type->fKind = kKindArray;
    u32 dimensions = 0;
    while (name->fText[dimensions] == '[') dimensions++;
    // For "[[I" this gives 2 dimensions and an element kind of array, since the element is "[I".
    // For "[I" it gives 1 dimension and an element kind of int.
    type->fDimensions = (u16)dimensions;
    char element = name->fText[1];
    type->fElementKind = element == '[' ? (u8)kKindArray : element == 'L' ? (u8)kKindClass : primitiveKind(element);
  } else {
    type->fKind = kKindClass;
  }
  // The record is tied to its name and given a code at once, so callers may read fCode straight
  // from the result.
  name->fType = type;
  ooVerifier_TypeCode(context, type);
  return type;
}

bool isObjectCode(ooVerifierContext* context, u16 code) { return code == context->fObjectType; }

// Loads the class if its superclass is not known yet, so it can throw. The answer is 0 for an
// interface as well as for Object, which ends a climb there. That 0 is not cached, but asking
// again costs no second load, since the name record keeps its class.
ooVerifierType* superType(ooVerifierContext* context, ooVerifierType* type) {
  if (type->fSuper != 0) return type->fSuper;
  ooClass* klass = ooVerifier_LoadName(context, type->fName);
  ooClass* super = klass->IsInterface() ? 0 : klass->fSuperClass;
  if (super == 0) return 0;
  const char* text = textOf(super->fName);
  type->fSuper = typeOfName(context, ooVerifier_Name(context, text, ooString_UTFLength(super->fName)));
  return type->fSuper;
}

// Text entries: Utf8 in class files, String in pre-parsed images.
const char* poolText(ooVerifierContext* context, u32 index, u32 errorCode) {
  u8 tag = ooVerifier_PoolTag(context, index);
  // The error code comes from the caller, because what a bad text entry means depends on the entry
  // that pointed to it. The index reported is that of the text entry itself.
  if (tag != ooJClass::kUtf8 && tag != ooJClass::kString) ooVerifier_PoolError(errorCode, index);
  return textOf((ooString*)context->fClass->fConstants[index]);
}

// Does not check the index. Callers must have passed it through ooVerifier_PoolTag first.
bool resolvedEntry(ooVerifierContext* context, u32 index) {
  return (context->fClass->fTags[index] & ooJClass::kResolved) != 0;
}

}  // namespace

// Interns a text: equal bytes give the same record for as long as the type arena lives. The text
// need not be NUL-terminated and may lie inside another name's text, as it does when
// ooVerifier_Element cuts a descriptor, because a new record gets its own terminated copy.
ooVerifierName* ooVerifier_Name(ooVerifierContext* context, const char* text, u32 length) {
  u32 hash = hashText(text, length);
  ooVerifierName** bucket = &context->fBuckets[hash % kVerifierNameBuckets];
  for (ooVerifierName* name = *bucket; name != 0; name = name->fNext) {
    // Hash and length are compared first, so memcmp runs only on a likely match and never reads
    // past the shorter text.
    if (name->fHash == hash && name->fLength == length && memcmp(name->fText, text, length) == 0) return name;
  }
  ooVerifierName* name = (ooVerifierName*)ooVerifierArena_Alloc(&context->fTypeArena, sizeof(ooVerifierName));
  char* copy = (char*)ooVerifierArena_Alloc(&context->fTypeArena, length + 1);
  memcpy(copy, text, length);
  copy[length] = 0;
  name->fText = copy;
  name->fLength = length;
  name->fHash = hash;
  name->fNext = *bucket;
  *bucket = name;
  return name;
}

ooClass* ooVerifier_LoadName(ooVerifierContext* context, ooVerifierName* name) {
  // A name already tried is not loaded again. After a failure, later requests get a NoClassDef
  // exception made here, not the one the loader threw the first time.
  if (name->fLoaded) {
    if (name->fClass != 0) return name->fClass;
    context->fLoadFailed = 1;
    ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name->fText));
  }
  // Set before the load, so that a throw out of it leaves the mark with fClass still 0, which is
  // how a failure is remembered.
  name->fLoaded = 1;
  ooJClass* self = context->fClass;
  // The class being verified is matched by name and answered from the context, without asking its
  // loader.
  if (strcmp(textOf(self->fName), name->fText) == 0) {
    name->fClass = self;
    return self;
  }
  ooClass* klass = 0;
  // The load runs under a local handler so that a failure can be noted in fLoadFailed before it
  // travels on. The handler lives in this stack frame and must be popped on both paths.
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    klass = ooNameSpace::LoadClass(self->fNameSpace, name->fText, self->fClassLoader, 0, 1, 0, 0, 0);
    ooCatchHandler_Pop(&handler);
  } else {
    // Popped before the rethrow, otherwise the throw would come back to this same handler. The
    // type and value are passed on unchanged.
    ooCatchHandler_Pop(&handler);
    context->fLoadFailed = 1;
    ooCatchHandler_Throw(handler.fType, handler.fValue);
  }
  // A class name that loads a primitive or array class names no class a value can have.
  if (klass == 0 || klass->IsPrimitive() || klass->IsArray()) {
    context->fLoadFailed = 1;
    ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name->fText));
  }
  name->fClass = klass;
  return klass;
}

ooVerifierType* ooVerifier_TypeOf(ooVerifierContext* context, u16 code) {
  // Codes below 21 have no table entry. Callers must deal with primitives, null, conflict and the
  // like before they come here.
  ooAssert(code >= kTypeFirstReference && (u32)(code - kTypeFirstReference) < context->fTypeCount);
  return context->fTypes[code - kTypeFirstReference];
}

u16 ooVerifier_ParseFieldType(ooVerifierContext* context, const char** cursor, u8* outKind) {
  const char* start = *cursor;
  const char* p = start;
  u32 dimensions = 0;
  while (*p == '[') {
    dimensions++;
    p++;
  }
  // Checked before any name is built, which also keeps the count within the 16 bits of
  // fDimensions.
  if (dimensions > kMaxDimensions) ooVerifier_ThrowClassFormatError("Array with too many dimensions");
  // The cursor and outKind are written only after the syntax has passed, so a descriptor that
  // throws leaves both untouched.
  u8 kind = primitiveKind(*p);
  if (kind != 0) {
    p++;
  } else if (*p == 'L') {
    const char* semicolon = strchr(p + 1, ';');
    if (semicolon == 0) ooVerifier_ThrowClassFormatError("missing semicolon in class reference in signature");
    if (semicolon == p + 1) ooVerifier_ThrowClassFormatError("Invalid class type");
    for (const char* c = p + 1; c < semicolon; c++) {
      if (*c == '[' || *c == '.') ooVerifier_ThrowClassFormatError("Invalid class type");
    }
    kind = kKindClass;
    p = semicolon + 1;
  } else if (*p == 'V') {
    // void is a return type only: no dimension may come before it.
    if (dimensions != 0) ooVerifier_ThrowClassFormatError("Dimension not allowed in array type signature");
    *cursor = p + 1;
    *outKind = kKindVoid;
    // Void has no slot code. A caller that cannot accept it must look at outKind, as
    // ooVerifier_FieldTypeCode does.
    return 0;
  } else if (dimensions != 0) {
    ooVerifier_ThrowClassFormatError("Invalid array signature");
  } else {
    ooVerifier_ThrowClassFormatError1("Invalid type \"%s\"", start);
  }
  *cursor = p;
  if (dimensions != 0) {
    *outKind = kKindArray;
    // An array is named by its whole descriptor, brackets included.
    return typeOfName(context, ooVerifier_Name(context, start, (u32)(p - start)))->fCode;
  }
  *outKind = kind;
  if (kind == kKindClass) {
    // A class is named without its 'L' and ';'. For "Ljava/lang/String;" the span is 18 characters
    // and the name the 16 after the 'L'. This gives the same record as the plain name from a
    // constant-pool class entry.
    return typeOfName(context, ooVerifier_Name(context, start + 1, (u32)(p - start - 2)))->fCode;
  }
  return primitiveCode(kind);
}

u16 ooVerifier_FieldTypeCode(ooVerifierContext* context, const char* descriptor, u8* outKind) {
  const char* p = descriptor;
  u16 code = ooVerifier_ParseFieldType(context, &p, outKind);
  if (*outKind == kKindVoid) ooVerifier_ThrowClassFormatError("invalid field type");
  // Text left after one complete type, as in "II", is refused here, since the parser stops after
  // the first type.
  if (*p != 0) ooVerifier_ThrowClassFormatError("invalid field signature");
  return code;
}

u16 ooVerifier_ReferenceCode(ooVerifierContext* context, const char* text, u32 length) {
  if (length == 0) ooVerifier_ThrowClassFormatError("invalid CP type entry");
  if (text[0] != '[') {
    for (u32 i = 0; i < length; i++) {
      if (text[i] == ';' || text[i] == '[') ooVerifier_ThrowClassFormatError("Invalid class type");
    }
    return typeOfName(context, ooVerifier_Name(context, text, length))->fCode;
  }
  // An array class named by the constant pool: its element must be a type of values.
  u32 element = 0;
  while (element < length && text[element] == '[') element++;
  // The parser would refuse "[V" as well; testing here gives the message meant for a constant-pool
  // entry.
  if (element < length && text[element] == 'V') ooVerifier_ThrowClassFormatError("Invalid array element type in array");
  const char* p = text;
  u8 kind;
  u16 code = ooVerifier_ParseFieldType(context, &p, &kind);
  // The parser works on NUL-terminated text and ignores length, so the two are compared
  // afterwards. An entry such as "[IX" stops after two characters and is refused.
  if (kind != kKindArray || (u32)(p - text) != length) ooVerifier_ThrowClassFormatError("invalid CP type entry");
  return code;
}

// Takes reference codes only. It builds the deeper descriptor and interns it, so asking twice
// gives the same code.
u16 ooVerifier_ArrayOf(ooVerifierContext* context, u16 code) {
  ooVerifierType* type = ooVerifier_TypeOf(context, code);
  ooVerifierName* name = type->fName;
  if (type->fKind == kKindArray && type->fDimensions >= kMaxDimensions) {
    ooVerifier_ThrowClassFormatError("Array with too many dimensions");
  }
  // An array needs one more '['; a class needs '[', 'L' and ';'. "java/lang/String" with 16
  // characters becomes a descriptor of 19.
  u32 length = type->fKind == kKindArray ? name->fLength + 1 : name->fLength + 3;
  // Scratch text, so the method's arena will do: ooVerifier_Name copies it into the type arena if
  // the name is new.
  char* text = (char*)ooVerifierArena_Alloc(&context->fStateArena, length + 1);
  text[0] = '[';
  if (type->fKind == kKindArray) {
    memcpy(text + 1, name->fText, name->fLength);
  } else {
    text[1] = 'L';
    memcpy(text + 2, name->fText, name->fLength);
    text[length - 1] = ';';
  }
  return typeOfName(context, ooVerifier_Name(context, text, length))->fCode;
}

ooVerifierType* ooVerifier_Element(ooVerifierContext* context, ooVerifierType* array) {
  if (array->fElement != 0) return array->fElement;
  // An array of primitives has no element record. Callers that read fCode from the result must
  // test the element kinds first, as the assignability and merge code do.
  if (array->fElementKind != kKindClass && array->fElementKind != kKindArray) return 0;
  ooVerifierName* name = array->fName;
  // Undoes ooVerifier_ArrayOf: one '[' is dropped for nested arrays, while '[', 'L' and ';' are
  // dropped for an array of a class, so 19 characters become 16.
  ooVerifierName* element = array->fElementKind == kKindArray
                                ? ooVerifier_Name(context, name->fText + 1, name->fLength - 1)
                                : ooVerifier_Name(context, name->fText + 2, name->fLength - 3);
  array->fElement = typeOfName(context, element);
  return array->fElement;
}

// A null actual is accepted at once and never reaches the type table. Any other pair must be two
// codes from 21 up. The question may load classes and so may throw.
bool ooVerifier_IsAssignable(ooVerifierContext* context, u16 actual, u16 expected) {
  if (actual == expected || actual == kTypeNull) return true;
  ooVerifierType* from = ooVerifier_TypeOf(context, actual);
  ooVerifierType* to = ooVerifier_TypeOf(context, expected);
  if (to->fKind == kKindClass) {
    // Tested before the load below, so passing a value as Object needs no class at all.
    if (isObjectCode(context, expected)) return true;
    ooClass* target = ooVerifier_LoadName(context, to->fName);
    // Interfaces are checked when the call is made, as they are for every class type.
    if (target->IsInterface()) return true;
    // An array fits Object or an interface, both settled above, but no other class.
    if (from->fKind != kKindClass) return false;
    ooClass* source = ooVerifier_LoadName(context, from->fName);
    // By name along the superclass chain: the verified class stands for itself here, and its
    // record is the one being linked.
    return !source->IsInterface() && ooVerifier_IsSubclassName(context, source, to->fName->fText);
  }
  if (from->fKind != kKindArray) return false;
  u8 fromKind = from->fElementKind;
  u8 toKind = to->fElementKind;
  // Primitive elements must be of the same kind, with byte and boolean interchangeable because
  // baload and bastore serve both. An int array therefore does not fit an array of Object, while
  // an array of int arrays does, its elements being references.
  if (isPrimitiveKind(fromKind) || isPrimitiveKind(toKind)) {
    if (fromKind == toKind) return true;
    return (fromKind == kKindByte || fromKind == kKindBoolean) && (toKind == kKindByte || toKind == kKindBoolean);
  }
  // Arrays of references are compared by element. Each round removes one dimension from both
  // sides, so the recursion ends at a class or a primitive array.
  return ooVerifier_IsAssignable(context, ooVerifier_Element(context, from)->fCode,
                                 ooVerifier_Element(context, to)->fCode);
}

const char* ooVerifier_TypeText(ooVerifierContext* context, u16 code, bool expectation) {
  switch (code) {
    case kTypeFloat: return "float";
    case kTypeDouble: return "double";
    case kTypeInt: return "int";
    case kTypeLong: return "long";
    case kTypeAnyArray: return "array";
    case kTypeNull: return expectation ? "reference" : "null";
    case kTypeUnusable: return expectation ? "any" : "unset";
    case kTypeReturnAddress: return "return address";
    case kTypeLong2: return "long (second word)";
    case kTypeDouble2: return "double (second word)";
    case kTypeConflict: return "conflict";
    default: break;
  }
  // Keeps a low code without a text of its own away from the type table.
  if (code < kTypeFirstReference) return "unknown";
  return ooVerifier_TypeOf(context, code)->fName->fText;
}

void ooVerifier_TypeMismatch(ooVerifierContext* context, u16 expected, u16 actual) {
  ooVerifier_ThrowVerifyError2(ooVerifier_ErrorText(kVerifyTypeMismatch), ooVerifier_TypeText(context, expected, true),
                               ooVerifier_TypeText(context, actual, false));
}

void ooVerifier_PoolError(u32 code, u32 index) {
  char text[16];
  // A 32-bit index has at most 10 digits, so the buffer holds it with its terminator.
  snprintf(text, sizeof(text), "%u", (unsigned)index);
  ooVerifier_ThrowVerifyError1(ooVerifier_ErrorText(code), text);
}

void ooVerifier_CheckType(ooVerifierContext* context, u16 actual, u16 expected) {
  // Equality comes first so that a return address passes where one is expected; anywhere else it
  // gets the separate error below.
  if (actual == expected || expected == kTypeUnusable) return;
  if (actual == kTypeReturnAddress) ooVerifier_Error(kVerifyCodeAddress);
  // Unset, conflict and second-word codes lie between null and the first reference and count as no
  // reference. They fail every test below and end in the mismatch.
  bool reference = actual == kTypeNull || actual >= kTypeFirstReference;
  if (expected == kTypeNull && reference) return;
  if (expected == kTypeAnyArray && reference) {
    if (actual == kTypeNull || ooVerifier_TypeOf(context, actual)->fKind == kKindArray) return;
  }
  if (expected >= kTypeFirstReference && reference && ooVerifier_IsAssignable(context, actual, expected)) return;
  ooVerifier_TypeMismatch(context, expected, actual);
}

// Both codes must be real reference types; null has no table entry and has to be merged by the
// caller. The result is one both types can stand for, with Object as the last resort.
u16 ooVerifier_MergeReferences(ooVerifierContext* context, u16 entry, u16 incoming) {
  if (entry == incoming) return entry;
  ooVerifierType* a = ooVerifier_TypeOf(context, entry);
  ooVerifierType* b = ooVerifier_TypeOf(context, incoming);
  if (a->fKind == kKindArray || b->fKind == kKindArray) {
    // An array and a class share only Object here, even where the class is an interface.
    if (a->fKind != b->fKind) return context->fObjectType;
    // Equal primitive arrays returned at the top, so a primitive element on either side means the
    // arrays differ and only Object is left.
    bool referenceElements = !isPrimitiveKind(a->fElementKind) && !isPrimitiveKind(b->fElementKind);
    if (!referenceElements) return context->fObjectType;
    // Merges the elements and adds the dimension back. An array of String and an array of Integer
    // give an array of Object.
    u16 element = ooVerifier_MergeReferences(context, ooVerifier_Element(context, a)->fCode,
                                             ooVerifier_Element(context, b)->fCode);
    return ooVerifier_ArrayOf(context, element);
  }
  // Since every reference fits an interface, an interface on either side is settled by these two
  // tests. If both are interfaces the entry type stays, so the result can depend on the order of
  // the arguments.
  if (ooVerifier_IsAssignable(context, incoming, entry)) return entry;
  if (ooVerifier_IsAssignable(context, entry, incoming)) return incoming;
  // Climbs from the entry type to the first superclass the incoming type fits. For Integer and
  // Long, neither fits the other, but Long fits Number, the superclass of Integer, so Number is
  // the result. Object accepts everything and ends the climb at the latest.
  for (ooVerifierType* super = superType(context, a); super != 0; super = superType(context, super)) {
    if (ooVerifier_IsAssignable(context, incoming, super->fCode)) return super->fCode;
  }
  return context->fObjectType;
}

bool ooVerifier_IsSubclassName(ooVerifierContext* context, ooClass* klass, const char* name) {
  // The class itself counts, so a class is a subclass of its own name. A null class gives false.
  for (ooClass* c = klass; c != 0; c = ooClassState_LaidOutSuper(c)) {
    if (strcmp(textOf(c->fName), name) == 0) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------
// Constant pool

u8 ooVerifier_PoolTag(ooVerifierContext* context, u32 index) {
  const u32* constants = context->fClass->fConstants;
  // Word 0 of the constants holds the count, with slot 0 included, so valid indexes run from 1 to
  // count - 1. Without a pool the count is 0 and every index is refused.
  u32 count = constants != 0 ? constants[0] : 0;
  if (index == 0 || index >= count) ooVerifier_ThrowVerifyError("constant pool index out of range");
  // The resolved bit is masked off so that callers can compare kinds whether or not the entry has
  // been resolved.
  return context->fClass->fTags[index] & (u8)~ooJClass::kResolved;
}

const char* ooVerifier_ClassRefName(ooVerifierContext* context, u32 index, u32* outLength) {
  if (ooVerifier_PoolTag(context, index) != ooJClass::kClass) ooVerifier_PoolError(kVerifyNotClassRef, index);
  u32 word = context->fClass->fConstants[index];
  // Resolving a class entry replaces its name string with the class record, so the same word is
  // read in two ways depending on the resolved bit.
  ooString* name = resolvedEntry(context, index) ? ((ooClass*)word)->fName : (ooString*)word;
  const char* text = textOf(name);
  *outLength = ooString_UTFLength(name);
  return text;
}

namespace {

// A copy in the method's arena: the texts outlive the loads (and collections) that follow.
const char* keep(ooVerifierContext* context, const char* text, u32 length) {
  char* copy = (char*)ooVerifierArena_Alloc(&context->fStateArena, length + 1);
  memcpy(copy, text, length);
  copy[length] = 0;
  return copy;
}

// Replaces the borrowed pointers with copies, so all three texts and the class length must be set
// before the call.
void keepAll(ooVerifierContext* context, ooVerifierMemberRef* out) {
  out->fClassName = keep(context, out->fClassName, out->fClassLength);
  out->fName = keep(context, out->fName, (u32)strlen(out->fName));
  out->fDescriptor = keep(context, out->fDescriptor, (u32)strlen(out->fDescriptor));
}

}  // namespace

void ooVerifier_MemberRef(ooVerifierContext* context, u32 index, u8 tag, ooVerifierMemberRef* out) {
  u8 found = ooVerifier_PoolTag(context, index);
  if (found != tag) ooVerifier_PoolError(tag == ooJClass::kFieldref ? kVerifyNotFieldRef : kVerifyBadEntryForOpcode, index);
  // Unresolved, the word packs two indexes: the class in the low half and the name-and-type in the
  // high half. 0x00090005 means class entry 5 and name-and-type entry 9. Resolved, it is a pointer
  // to the member record.
  u32 word = context->fClass->fConstants[index];
  if (resolvedEntry(context, index)) {
    // Resolved already (reflection may resolve entries before linking): the member itself.
    ooString* name;
    ooString* descriptor;
    ooClass* owner;
    if (tag == ooJClass::kFieldref) {
      ooField* field = (ooField*)word;
      name = field->fName;
      descriptor = field->fSignature;
      owner = field->fClass;
    } else {
      ooMethod* method = (ooMethod*)word;
      name = method->fName;
      descriptor = method->fSignature;
      owner = method->fClass;
    }
    // The resolved word no longer holds a class index, so the class name comes from the record the
    // member belongs to.
    out->fClassName = textOf(owner->fName);
    out->fClassLength = ooString_UTFLength(owner->fName);
    out->fName = textOf(name);
    out->fDescriptor = textOf(descriptor);
    keepAll(context, out);
    return;
  }
  out->fClassName = ooVerifier_ClassRefName(context, word & 0xFFFF, &out->fClassLength);
  u32 nameAndType = word >> 16;
  if (ooVerifier_PoolTag(context, nameAndType) != ooJClass::kNameAndType) {
    ooVerifier_PoolError(kVerifyNotNameAndType, nameAndType);
  }
  // Packed the same way, with the name index in the low half and the descriptor index in the high
  // half. Each index goes through poolText, which checks its range and kind.
  u32 pair = context->fClass->fConstants[nameAndType];
  out->fName = poolText(context, pair & 0xFFFF, kVerifyNotNameAndType);
  out->fDescriptor = poolText(context, pair >> 16, kVerifyNotNameAndType);
  keepAll(context, out);
}
