// Fuzz target of the pre-parsed image parser: any bytes as one class image over the archive
// tables the input carries, parsed into a class record (verified or not, invisible annotations
// kept or not) and then released. The parser must build the records or throw
// ClassFormatError or VerifyError, never read or write outside what it was given.
// Input: an options byte (bit 0 the format version, bit 1 verification, bit 2 -Xinvisible),
// the u32 big-endian length of a "constpool" entry, that entry (version 1: u16 K, K u32 flag
// words; then u16 N and N-1 NUL-terminated strings), then the image after its prefix.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "classes/ooClassReader.h"
#include "classes/ooJClass.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooJClassPreparsed.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooRegisters.h"
#include "tests/fuzz/fuzz_world.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"

namespace {

ooNameSpace* sNameSpace;

u32 BE(const uint8_t* p, u32 n) {
  u32 value = 0;
  for (u32 i = 0; i < n; i++) value = value << 8 | p[i];
  return value;
}

// The archive tables of one input; false when its constpool entry is malformed (that entry is
// the QAR reader's to check, and is fuzzed there).
struct InputTables {
  ooImageTables fTables;
  std::vector<u32> fIntegers;
  std::vector<ooQARString> fStrings;
  std::string fText;

  bool Read(u32 version, const uint8_t* p, u32 size) {
    u32 at = 0;
    if (version == 1) {
      if (size < 2) return false;
      u32 count = BE(p, 2);
      at = 2;
      if ((size - at) / 4 < count) return false;
      for (u32 i = 0; i < count; i++, at += 4) fIntegers.push_back(BE(p + at, 4));
    }
    if (size - at < 2) return false;
    u32 strings = BE(p + at, 2);
    at += 2;
    fText.assign((const char*)p + at, size - at);
    fStrings.push_back(ooQARString{0, 0});
    size_t offset = 0;
    for (u32 i = 1; i < strings; i++) {
      size_t nul = fText.find('\0', offset);
      if (nul == std::string::npos) return false;
      fStrings.push_back(ooQARString{0, 0});
      fStrings.back().fText = (const char*)(uintptr_t)offset;  // made a pointer below
      offset = nul + 1;
    }
    for (u32 i = 1; i < fStrings.size(); i++) fStrings[i].fText = fText.c_str() + (uintptr_t)fStrings[i].fText;
    fTables.fVersion = version;
    fTables.fStrings = fStrings.data();
    fTables.fStringCount = (u32)fStrings.size();
    fTables.fIntegers = version == 1 ? fIntegers.data() : 0;
    fTables.fIntegerCount = version == 1 ? (u32)fIntegers.size() : 0;
    return true;
  }
};

void FreeAnnotations(ooJClass* klass) {
  ooClassAnnotations* block = klass->fAnnotations;
  if (block == 0) return;
  ooAnnotation_FreeList(block->fVisible);
  ooAnnotation_FreeList(block->fInvisible);
  for (ooFieldAnnotations* field = block->fFields; field != 0;) {
    ooFieldAnnotations* next = field->fNext;
    ooAnnotation_FreeList(field->fVisible);
    ooAnnotation_FreeList(field->fInvisible);
    ::operator delete(field);
    field = next;
  }
  for (ooMethodAnnotations* method = block->fMethods; method != 0;) {
    ooMethodAnnotations* next = method->fNext;
    ooAnnotation_FreeList(method->fVisible);
    ooAnnotation_FreeList(method->fInvisible);
    ooAnnotation_FreeParameterLists(method->fVisibleParameters, method->fVisibleParameterCount);
    ooAnnotation_FreeParameterLists(method->fInvisibleParameters, method->fInvisibleParameterCount);
    ooAnnotation_FreeElementValue(&method->fDefault);
    ::operator delete(method);
    method = next;
  }
  ::operator delete(block);
  klass->fAnnotations = 0;
}

}  // namespace

// Refused inputs leave their throwables in the Java heap, and nothing collects it in this
// process: a large heap lets long runs go on.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  sNameSpace = StartFuzzWorld("-Xmx400M");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  if (size < 5) return 0;
  u32 options = data[0];
  u32 version = options & 1;
  u32 poolSize = BE(data + 1, 4);
  if (poolSize > size - 5) return 0;
  InputTables tables;
  if (!tables.Read(version, data + 5, poolSize)) return 0;
  const uint8_t* body = data + 5 + poolSize;
  u32 bodySize = (u32)(size - 5 - poolSize);

  // The image with its prefix, in a block of exactly its size.
  u32 length = kQARImagePrefixSize + bodySize;
  u8* image = new u8[length];
  ooQARReader::PutU32BE(image, kQARImageMagic);
  ooQARReader::PutU32BE(image + 4, version);
  ooQARReader::PutU32BE(image + 8, (u32)(uintptr_t)tables.fTables.fStrings);
  ooQARReader::PutU32BE(image + 12, (u32)(uintptr_t)tables.fTables.fIntegers);
  memcpy(image + kQARImagePrefixSize, body, bodySize);

  ooOptions::sInstance.fVerifyBootClasses = (options & 2) ? 1 : 0;
  ooOptions::sInstance.fInvisible = (options & 4) ? 1 : 0;
  // The record itself needs no Java heap: parsing fills its words and hangs blocks on it.
  ooJClass* klass = (ooJClass*)calloc(1, sizeof(ooJClass));
  klass->fRecordSize = sizeof(ooJClass);
  klass->fNameSpace = sNameSpace;
  ooCriticalSection_Init(&klass->fClassLock, "Class::Lock");

  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooClassReader reader;
    ooClassReader_Init(&reader, image, length);
    ooClassReader_ReadU4(&reader);
    ooJClass::ParsePreparsed(klass, &reader, &tables.fTables);
    if (reader.fPosition > reader.fEnd) abort();
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    const char* thrown = ooObject::GetClassName(ooCatchHandler_GetException(&handler));
    if (strcmp(thrown, "java/lang/ClassFormatError") != 0 && strcmp(thrown, "java/lang/VerifyError") != 0) abort();
  }
  FreeAnnotations(klass);
  ooClass::FreeNativeData(klass);
  free(klass);
  delete[] image;
  return 0;
}
