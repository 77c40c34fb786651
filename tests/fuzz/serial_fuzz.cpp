// Fuzz target of object streams: any bytes as the contents of a ByteArrayInputStream read through
// an ObjectInputStream of a started VM, object after object (at most sixteen) until something is
// thrown. The class library's serializable classes are reachable by name. Any Java throwable
// ends the input, except OutOfMemoryError: a stream of a few kilobytes must not make the reader
// ask for more memory than the heap holds. A crash or a hang is a finding too.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "engine/ooLinkFrame.h"
#include "objects/ooArray.h"
#include "tests/fuzz/fuzz_java.h"

namespace {

ooClass* sByteArrayClass;
ooClass* sByteStreamClass;
ooClass* sObjectStreamClass;
ooMethod* sByteStreamInit;
ooMethod* sObjectStreamInit;
ooMethod* sReadObject;

enum { kMaxObjects = 16 };

// False (the input is done) after a throw; aborts on an OutOfMemoryError.
bool Survived(ooObject* thrown) {
  if (thrown == 0) return true;
  if (strcmp(ooObject::GetClassName(thrown), "java/lang/OutOfMemoryError") == 0) abort();
  return false;
}

// The steps that allocate before the first call, in a try frame: the byte array and both
// streams without their constructors, in roots. False when one threw.
__attribute__((noinline)) bool Allocate(const uint8_t* data, size_t size, ooObject** roots) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) != 0) {
    ooCatchHandler_Pop(&handler);
    if (!ooCatchHandler_IsType(&handler, kCatchTypeObject) || handler.fValue == 0) abort();
    return Survived((ooObject*)handler.fValue);
  }
  ooArray* bytes = ooArray_New(sByteArrayClass, (i32)size);
  roots[0] = bytes;
  memcpy(bytes->fByte, data, size);
  roots[1] = ooClass_NewInstance(sByteStreamClass, 0);
  roots[2] = ooClass_NewInstance(sObjectStreamClass, 0);
  ooCatchHandler_Pop(&handler);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartFuzzJava("-Xmx32M");
  sByteArrayClass = FuzzJavaClass("[B");
  sByteStreamClass = FuzzJavaClass("java/io/ByteArrayInputStream");
  sObjectStreamClass = FuzzJavaClass("java/io/ObjectInputStream");
  sByteStreamInit = FuzzJavaMethod(sByteStreamClass, "<init>", "([B)V");
  sObjectStreamInit = FuzzJavaMethod(sObjectStreamClass, "<init>", "(Ljava/io/InputStream;)V");
  sReadObject = FuzzJavaMethod(sObjectStreamClass, "readObject", "()Ljava/lang/Object;");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  // The array and the streams live in GC roots while the input runs.
  ooObject* roots[3] = {0, 0, 0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  ooJValue result;
  if (Allocate(data, size, roots) && Survived(FuzzJavaCall(&result, sByteStreamInit, roots[1], roots[0])) &&
      Survived(FuzzJavaCall(&result, sObjectStreamInit, roots[2], roots[1]))) {
    for (int i = 0; i < kMaxObjects && Survived(FuzzJavaCall(&result, sReadObject, roots[2])); i++) {
    }
  }
  ooLinkFrame_Pop(&frame);
  return 0;
}
