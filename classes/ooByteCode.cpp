// Code records: release. The record is one native block booked under ByteCode.
#include "classes/ooByteCode.h"

#include "classes/ooClassSeams.h"
#include "memory/ooNativeAlloc.h"

void ooByteCode::Free(ooByteCode* code) {
  if (code == 0) return;
  ooClassSeam_FreeAnalyses(code);
  ooMemory_RemoveNativeUsage(kNativeByteCode, code);
  ::operator delete(code);
}
