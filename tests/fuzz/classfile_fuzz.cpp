// Fuzz target of the class-file parser: any bytes as one class file, parsed into a new class
// record of a started VM (verified or not, invisible annotations kept or not) and, when asked,
// laid out and linked against the class library. Each step must build its records or throw a
// Java error (ClassFormatError, VerifyError, NoClassDefFoundError and their kin), never read
// or write outside what it was given; what it accepts must pass a second, independent reading.
// The class never enters the class table.
// Input: an options byte (bit 0 verification, bit 1 lay out and link, bit 2 -Xinvisible, bit 3
// a collection before every eighth allocation of the input, so that the collector meets
// records half made), then the class file.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "classes/ooClass.h"
#include "classes/ooJClass.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "launcher/ooVM.h"
#include "memory/ooCollector.h"
#include "memory/ooTLAB.h"
#include "objects/ooObject.h"
#include "options/ooOptions.h"
#include "threads/ooThread.h"
#include "tests/fuzz/fuzz_java.h"

namespace {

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

// A second reading of a class file the parser accepted, independent of the VM's reader: the
// layout walks exactly to the end, the pool holds only the version's tags, the class's own
// entries are Class entries, every text is modified UTF-8 when checked, and the record has the
// file's fields and methods. Aborts when an accepted file breaks a rule.
struct Reading {
  const u8* fData;
  u32 fSize;
  u32 fAt = 0;
  u32 U1() {
    if (fAt >= fSize) abort();
    return fData[fAt++];
  }
  u32 U2() {
    u32 high = U1();
    return high << 8 | U1();
  }
  u32 U4() {
    u32 high = U2();
    return high << 16 | U2();
  }
  void Skip(u32 count) {
    if (count > fSize - fAt) abort();
    fAt += count;
  }
};

bool IsModifiedUTF8(const u8* text, u32 length) {
  for (u32 i = 0; i < length;) {
    u8 lead = text[i];
    u32 more = lead >= 0x01 && lead <= 0x7F ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
    if (more == 3 || i + more >= length) return false;
    for (u32 k = 1; k <= more; k++) {
      if ((text[i + k] & 0xC0) != 0x80) return false;
    }
    i += 1 + more;
  }
  return true;
}

void SkipAttributes(Reading* in) {
  for (u32 count = in->U2(); count > 0; count--) {
    in->U2();
    in->Skip(in->U4());
  }
}

// Returns the member count of the part read.
u32 Members(Reading* in) {
  u32 count = in->U2();
  for (u32 i = 0; i < count; i++) {
    in->Skip(6);
    SkipAttributes(in);
  }
  return count;
}

void CheckAccepted(const u8* data, u32 size, bool verified, ooJClass* klass) {
  Reading in{data, size};
  if (in.U4() != 0xCAFEBABE) abort();
  in.U2();
  u32 major = in.U2();
  if (major < 45 || major > 50) abort();
  u32 count = in.U2();
  std::vector<u8> tags(count);
  for (u32 index = 1; index < count; index++) {
    u8 tag = (u8)in.U1();
    tags[index] = tag;
    if (tag == 1) {
      u32 length = in.U2();
      u32 at = in.fAt;
      in.Skip(length);
      if (verified && !IsModifiedUTF8(data + at, length)) abort();
    } else if (tag == 3 || tag == 4 || (tag >= 9 && tag <= 12)) {
      in.Skip(4);
    } else if (tag == 5 || tag == 6) {
      in.Skip(8);
      index++;
    } else if (tag == 7 || tag == 8) {
      in.Skip(2);
    } else {
      abort();
    }
  }
  in.U2();
  u32 self = in.U2();
  u32 superIndex = in.U2();
  if (self == 0 || self >= count || tags[self] != 7) abort();
  if (superIndex != 0 && (superIndex >= count || tags[superIndex] != 7)) abort();
  in.Skip(2 * in.U2());
  u32 fields = Members(&in);
  u32 methods = Members(&in);
  SkipAttributes(&in);
  if (in.fAt != size) abort();
  if (klass->fFieldCount != fields || klass->fMethodCount != methods) abort();
}

}  // namespace

// Records and refused inputs' throwables stay in the Java heap, which nothing collects in this
// process: a large heap lets long runs go on.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartFuzzJava("-Xmx400M");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  if (size < 1) return 0;
  u32 options = data[0];
  u32 length = (u32)(size - 1);
  u8* bytes = new u8[length > 0 ? length : 1];
  memcpy(bytes, data + 1, length);
  ooOptions::sInstance.fVerifyBootClasses = ooOptions::sInstance.fVerifyClassFiles = (options & 1) ? 1 : 0;
  ooOptions::sInstance.fInvisible = (options & 4) ? 1 : 0;
  bool link = (options & 2) != 0;
  ooGCStress stress = ooMemory_sStress;
  if ((options & 8) != 0) {
    // Every allocation takes the counted, locked path once the thread's area is given back.
    ooTLAB_Release(ooThread_GetCurrent());
    ooMemory_sStress.fEvery = 8;
    ooMemory_sStress.fAllocations = 0;
    ooMemory_sStress.fFullEvery = 4;
    ooMemory_sStress.fVerify = 0;
  }

  // The record lives in a GC root while the input runs.
  ooObject* roots[1] = {0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooJClass::Allocate(ooNameSpace::sInstance, 0, 0, (ooJClass**)&roots[0]);
    ooJClass::Parse((ooJClass*)roots[0], bytes, length);
    if (link) ooClass::Prepare((ooClass*)roots[0], 1, 0);
    ooCatchHandler_Pop(&handler);
    CheckAccepted(bytes, length, (options & 1) != 0, (ooJClass*)roots[0]);
  } else {
    ooCatchHandler_Pop(&handler);
    if (!ooCatchHandler_IsType(&handler, kCatchTypeObject) || handler.fValue == 0) abort();
  }
  ooMemory_sStress = stress;
  ooJClass* klass = (ooJClass*)roots[0];
  ooLinkFrame_Pop(&frame);
  // A class that took part in linking may be named by the tables of others: it stays.
  if (klass != 0 && !link) {
    FreeAnnotations(klass);
    ooClass::FreeNativeData(klass);
  }
  delete[] bytes;
  return 0;
}
