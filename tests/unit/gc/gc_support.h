// Shared helpers of the collector tests: the VM of this process (started once, by the first case
// that runs and with its options: a case whose options matter runs alone, as unit.cmake lists),
// forced collections, instance counts by heap walk, the heap verifier's verdict and global roots.
// Objects a test holds in C++ variables are roots only through a global reference or a GC frame;
// anything else may be freed or moved by the next collection.
#ifndef GC_SUPPORT_H
#define GC_SUPPORT_H

#include <string>
#include <vector>

#include "classes/ooClass.h"
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "memory/ooObjectTable.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooWriteBarrier.h"
#include "tests/unit/common/java_harness.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

inline void StartGCVM(const std::vector<std::string>& options = {}) { StartJavaVM(QUIRN_JAVA_FIXTURE, options); }

inline ooMemory* JavaHeap() { return ooMemory::sJavaHeap; }

// A collection with the calling thread's result object cleared first (the last object made is
// kept there until its maker stores it). Answers the bytes reclaimed.
inline u32 Collect(int reason = kGCFull) {
  ooThread_GetCurrent()->fResultObject = nullptr;
  return ooMemory::RequestGC(JavaHeap(), reason);
}

// Objects of the class (slash form) in the Java heap, by a walk over every block.
inline u32 CountInstances(const char* className) {
  static ooClass* sSought;
  static u32 sCount;
  sSought = JavaClass(className);
  sCount = 0;
  ooMemoryWalkRecord record;
  ooMemory::WalkBlocks(JavaHeap(), &record, [](ooMemoryWalkRecord* r) {
    if (r->fKind == 4 && r->fClass == (u32)(uintptr_t)sSought) sCount++;
    return 1;
  });
  return sCount;
}

// What the heap verifier prints ("" for a sound heap).
inline std::string VerifierReport(ooMemory* heap = ooMemory::sJavaHeap) {
  testing::internal::CaptureStdout();
  int result = ooMemory::VerifyHeap(heap);
  std::string text = testing::internal::GetCapturedStdout();
  if (result != 0 && text.empty()) text = "(reported without text)";
  return text;
}

// A global reference held for the scope.
struct GlobalRoot {
  ooObject* fObject;
  explicit GlobalRoot(ooObject* object) : fObject(ooMemory_AddGlobalRef(object)) {}
  ~GlobalRoot() { Drop(); }
  void Drop() {
    if (fObject != nullptr) ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, fObject);
    fObject = nullptr;
  }
  ooObject* Get() const { return fObject; }
};

// The stress seam and its verification off for the scope (a test whose steps count
// collections, need one compaction state from one collection to the next, or corrupt the heap
// on purpose), as configured afterwards.
struct NoStressSeam {
  ooGCStress fSaved = ooMemory_sStress;
  NoStressSeam() {
    ooMemory_sStress.fEvery = 0;
    ooMemory_sStress.fVerify = 0;
  }
  ~NoStressSeam() { ooMemory_sStress = fSaved; }
};

// The header word of an object (the allocator keeps some heap words poisoned).
OO_NO_SANITIZE_ADDRESS inline u32 HeaderWord(const void* object) { return *((const volatile u32*)object - 1); }

// The result of a call that answers an object, rooted at once.
inline ooObject* ObjectOf(const JavaResult& result) { return result.Object(); }

#endif
