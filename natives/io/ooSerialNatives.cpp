// Natives of norq/comm/Serial. There are no serial lines here: every native answers at once
// and opens nothing; reads and writes check their array region as a working port would, then
// answer -1.
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "platform/ooTypes.h"

namespace {

i32 checkRegion(ooArray* array, i32 offset, i32 length) {
  if (array == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  i32 size = array->fLength;
  if (offset < 0 || length < 0 || length > size - offset || offset > size - length) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayIndexOutOfBounds());
  }
  return -1;
}

}  // namespace

extern "C" {

i32 ooSerial_nativeInitialize() { return 0; }
i32 ooSerial_nativeOpen(i32, i32, i32) { return 0; }
i32 ooSerial_nativeGet(i32, i32) { return 0; }
i32 ooSerial_nativeSet(i32, i32, i32) { return 0; }
i32 ooSerial_nativeNextEvent(i32) { return 0; }
i32 ooSerial_nativeClose(i32) { return 0; }
i32 ooSerial_nativeRead(i32, ooArray* array, i32 offset, i32 length) { return checkRegion(array, offset, length); }
i32 ooSerial_nativeWrite(i32, ooArray* array, i32 offset, i32 length) { return checkRegion(array, offset, length); }

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"nativeInitialize", "()I", (void*)ooSerial_nativeInitialize},
    {"nativeOpen", "(III)I", (void*)ooSerial_nativeOpen},
    {"nativeGet", "(II)I", (void*)ooSerial_nativeGet},
    {"nativeSet", "(III)I", (void*)ooSerial_nativeSet},
    {"nativeNextEvent", "(I)I", (void*)ooSerial_nativeNextEvent},
    {"nativeClose", "(I)I", (void*)ooSerial_nativeClose},
    {"nativeRead", "(I[BII)I", (void*)ooSerial_nativeRead},
    {"nativeWrite", "(I[BII)I", (void*)ooSerial_nativeWrite},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_norq_comm_Serial = {"norq/comm/Serial", kRows, 0, 0};
