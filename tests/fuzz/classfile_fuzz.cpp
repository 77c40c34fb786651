// Fuzz target of the class-file parser: any bytes as one class file, parsed into a new class
// record of a started VM (verified or not, invisible annotations kept or not) and, when asked,
// laid out and linked against the class library. Each step must build its records or throw a
// Java error (ClassFormatError, VerifyError, NoClassDefFoundError and their kin), never read
// or write outside what it was given. The class never enters the class table.
// Input: an options byte (bit 0 verification, bit 1 lay out and link, bit 2 -Xinvisible), then
// the class file.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooJClass.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "launcher/ooVM.h"
#include "objects/ooObject.h"
#include "options/ooOptions.h"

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

}  // namespace

// Records and refused inputs' throwables stay in the Java heap, which nothing collects in this
// process: a large heap lets long runs go on.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // A native heap of its own: operator new serves libFuzzer's bookkeeping too.
  static char* arguments[] = {(char*)"quirn", (char*)"-Xmx400M", (char*)"-Xnmx256M", (char*)"-cp",
                              (char*)"/nonexistent", (char*)"NoMainClass", 0};
  static ooVM sVM;
  if (sVM.Initialize(6, arguments) != 0 || ooNameSpace::sInstance == 0) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  u32 options = data[0];
  u32 length = (u32)(size - 1);
  u8* bytes = new u8[length > 0 ? length : 1];
  memcpy(bytes, data + 1, length);
  ooOptions::sInstance.fVerifyBootClasses = ooOptions::sInstance.fVerifyClassFiles = (options & 1) ? 1 : 0;
  ooOptions::sInstance.fInvisible = (options & 4) ? 1 : 0;
  bool link = (options & 2) != 0;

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
  } else {
    ooCatchHandler_Pop(&handler);
    if (!ooCatchHandler_IsType(&handler, kCatchTypeObject) || handler.fValue == 0) abort();
  }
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
