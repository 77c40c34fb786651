// Making a class record and filling it from bytes: the dispatch on the magic, the length rule
// and the marks of the VM's intrinsic methods. Pre-parsed images (0xCAFEBABF) are taken only
// from the archive reader that issued them: their prefix carries table addresses that bytes
// from anywhere else must never be able to name.
#include "classes/ooJClass.h"

#include <string.h>

#include "classes/ooClassReader.h"
#include "classes/ooJClassPreparsed.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARReader.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooMemory.h"
#include "objects/ooString.h"

namespace {

const u32 kClassFileMagic = 0xCAFEBABE;

__attribute__((noreturn)) void Refuse(const char* message) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat(message));
}

// Standard class files: not read by this VM yet.
u32 ParseClassFile(ooJClass* klass, const u8* bytes, u32 length) {
  Refuse("class files are not supported yet");
}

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
  ooClassReader reader;
  ooClassReader_Init(&reader, bytes, length);
  u32 magic = ooClassReader_ReadU4(&reader);
  if (reader.fFailed) Refuse(0);
  if (magic == kClassFileMagic) return ParseClassFile(klass, bytes, length);
  if (magic != kQARImageMagic) Refuse(0);

  ooQARReader* archive = ooQARReader_ClaimImage(bytes, length);
  if (archive == 0) Refuse("class image not issued by a class archive");
  ooImageTables tables;
  ooImageTables_FromReader(&tables, archive);
  ParsePreparsed(klass, &reader, &tables);
  u32 consumed = (u32)(reader.fPosition - reader.fStart);
  if (outConsumed != 0) {
    *outConsumed = consumed;
  } else if (consumed != length) {
    Refuse("Invalid class file length");
  }
  MarkIntrinsics(klass);
  return consumed;
}
