// Sweeping: small lists and runs rebuilt in address order, sub-heaps and segments that hold
// nothing given back, weak handles and object IDs of dead objects cleared, droppable interns
// leaving the table, and a class defined with a class loader of its own unloaded once (its
// event delivered after the world runs again).
#include <regex>

#include "classes/ooClassPath.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooNameSpace.h"
#include "gc_support.h"
#include "objects/ooArray.h"
#include "threads/ooThreadQueue.h"

namespace {

OO_NO_SANITIZE_ADDRESS u32 Peek(const u32* address) { return *(const volatile u32*)address; }

// Sub-heaps of the Java heap, by a walk over its segments.
std::vector<u32*> SubHeaps(ooMemory* heap) {
  std::vector<u32*> found;
  for (u32* segment = heap->fHeapList; segment != nullptr; segment = (u32*)Peek(segment)) {
    u32* end = (u32*)((u8*)segment + (Peek(segment + 1) & ooHeapBlockHeader::kSizeMask));
    for (u32* block = segment + 3; block < end && Peek(block) != 0; block = (u32*)((u8*)block + (Peek(block) & ooHeapBlockHeader::kSizeMask))) {
      if ((Peek(block) & ooHeapBlockHeader::kTypeMask) == ooHeapBlockHeader::kSubHeap) found.push_back(block);
    }
  }
  return found;
}

bool Inside(u32* subHeap, u32* block) {
  return block > subHeap && block < (u32*)((u8*)subHeap + (Peek(subHeap) & ooHeapBlockHeader::kSizeMask));
}

// Every small block of the sub-heap is free.
bool AllFree(u32* subHeap) {
  u32* closer = (u32*)((u8*)subHeap + (Peek(subHeap) & ooHeapBlockHeader::kSizeMask) - 8);
  for (u32* block = subHeap + 1; block < closer; block = (u32*)((u8*)block + (Peek(block) & ooHeapBlockHeader::kSizeMask))) {
    if ((Peek(block) & ooHeapBlockHeader::kTypeMask) != ooHeapBlockHeader::kFree) return false;
    if ((Peek(block) & ooHeapBlockHeader::kSizeMask) == 0) return false;
  }
  return true;
}

TEST(Sweep, SmallListsAreInAddressOrderAndEmptySubHeapsAndSegmentsGoBack) {
  StartGCVM({"-Xms2M", "-Xmx64M"});
  ooMemory* heap = JavaHeap();
  Collect();
  u32 initial = heap->fHeapSize;
  // Enough small objects to fill sub-heaps in new segments, every other one kept.
  GlobalRoot array(ObjectOf(CallStatic("gc/Graphs", "array", "(I)[Ljava/lang/Object;", 100000)));
  Collect();
  u32 grown = heap->fHeapSize;
  ASSERT_GT(grown, initial) << "the objects fit the heap as it was: no new segments to return";
  ooArray* nodes = (ooArray*)array.Get();
  for (i32 i = 0; i < nodes->fLength; i += 2) nodes->fObject[i] = nullptr;
  Collect();
  EXPECT_EQ(50000u, CountInstances("gc/Node"));

  for (u32 c = 0; c < kSmallClassCount; c++) {
    u32 previous = 0;
    for (u32* block = heap->fSmallFree[c]; block != nullptr; block = (u32*)Peek(block + 1)) {
      ASSERT_GT((u32)(uintptr_t)block, previous) << "class " << c;
      previous = (u32)(uintptr_t)block;
    }
  }
  u32 previousRun = 0;
  std::vector<u32*> subHeaps = SubHeaps(heap);
  for (u32* run = heap->fSmallRun; run != nullptr; run = (u32*)Peek(run + 1)) {
    ASSERT_GT((u32)(uintptr_t)run, previousRun);
    previousRun = (u32)(uintptr_t)run;
    for (u32* subHeap : subHeaps) {
      if (Inside(subHeap, run)) {
        EXPECT_FALSE(AllFree(subHeap)) << "a run in a sub-heap that holds nothing";
      }
    }
  }

  // Everything dropped: sub-heaps that hold nothing dissolve, and whole free segments return.
  array.Drop();
  Collect();
  EXPECT_EQ(0u, CountInstances("gc/Node"));
  for (u32* subHeap : SubHeaps(heap)) {
    if (heap->fSubHeapRest != nullptr && Inside(subHeap, heap->fSubHeapRest)) continue;
    EXPECT_FALSE(AllFree(subHeap)) << "an empty sub-heap stayed";
  }
  for (u32* run = heap->fSmallRun; run != nullptr; run = (u32*)Peek(run + 1)) {
    for (u32* subHeap : SubHeaps(heap)) {
      if (Inside(subHeap, run)) {
        EXPECT_FALSE(AllFree(subHeap));
      }
    }
  }
  EXPECT_LT(heap->fHeapSize, grown) << "segments that became free went back to the system";
  for (u32* segment = heap->fHeapList; segment != nullptr; segment = (u32*)Peek(segment)) {
    u32 length = Peek(segment + 1) & ooHeapBlockHeader::kSizeMask;
    EXPECT_FALSE(Peek(segment + 3) == length - 12) << "a segment of one free block stayed";
  }
  EXPECT_EQ("", VerifierReport());
}

// A request that takes all but one word of a sub-heap's rest leaves that word as a free
// fragment of its header alone, just below the sub-heap's closing word: the sweep keeps it off
// the lists, whose link word would be the closing word.
TEST(Sweep, AOneWordFragmentAtTheEndOfASubHeapStaysOffTheLists) {
  StartGCVM();
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  std::vector<void*> raw;
  u32* fragment = nullptr;
  // Raw blocks of 12 bytes carve the rest down to 92..100 bytes, one block leaves 52, the last
  // 4 (block sizes run from 12 to 48). Blocks served from the lists leave the rest as it is.
  for (int i = 0; i < 100000 && fragment == nullptr; i++) {
    u32* rest = heap->fSubHeapRest;
    u32 size = rest != nullptr ? Peek(rest) & ooHeapBlockHeader::kSizeMask : 0;
    u32 take = size == 0 ? 44 : size > 100 ? 12 : size > 52 ? size - 52 : size - 4;
    if (take < 12) take = 12;
    void* block = ooMemory::AllocMem(heap, take - 4);
    ASSERT_NE(nullptr, block);
    raw.push_back(block);
    if ((u32*)block - 1 == rest && take == size - 4) fragment = (u32*)((u8*)rest + take);
  }
  ASSERT_NE(nullptr, fragment);
  ASSERT_EQ(4u, Peek(fragment));
  ASSERT_EQ(kSubHeapCloser, Peek(fragment + 1));
  Collect();
  EXPECT_EQ(kSubHeapCloser, Peek(fragment + 1));
  EXPECT_EQ("", VerifierReport());
  for (void* block : raw) ooMemory::FreeMem(heap, block);
  Collect();
  EXPECT_EQ("", VerifierReport());
}

struct Delivery {
  ooGCEventKind fKind;
  std::string fSignature;
  u32 fID;
  bool fWorldRunning;
  bool fHeapLockFree;
};
std::vector<Delivery> sDeliveries;

void RecordEvent(ooGCEventKind kind, const char* signature, u32 id) {
  ooMemory* heap = ooMemory::sJavaHeap;
  sDeliveries.push_back({kind, signature, id, ooThreadQueue::sStopDepth == 0,
                         heap->fLock->fOwningThread != ooThread_GetCurrentID()});
}

TEST(Sweep, DeadObjectsLoseTheirWeakHandlesAndIDs) {
  StartGCVM();
  ooMemory* heap = JavaHeap();
  GlobalRoot kept(ObjectOf(CallStatic("gc/Graphs", "list", "(I)Lgc/Node;", 2)));
  ooWeakHandle keptHandle = ooMemory_NewJavaWeakHandle(kept.Get());
  u32 keptID = ooMemory::GetObjectID(heap, kept.Get());

  ooObject* doomed = ObjectOf(CallStatic("gc/Graphs", "list", "(I)Lgc/Node;", 1));
  ooWeakHandle doomedHandle = ooMemory_NewJavaWeakHandle(doomed);
  u32 doomedID = ooMemory::GetObjectID(heap, doomed);
  ASSERT_NE(doomedID, keptID);
  ASSERT_EQ(doomed, ooMemory::GetObjectForID(heap, doomedID));

  sDeliveries.clear();
  ooGCEvent_sSink = RecordEvent;
  Collect();
  ooGCEvent_sSink = nullptr;
  EXPECT_EQ(nullptr, ooMemory_GetJavaWeakHandleObject(doomedHandle));
  EXPECT_EQ(nullptr, ooMemory::GetObjectForID(heap, doomedID));
  EXPECT_EQ(kept.Get(), ooMemory_GetJavaWeakHandleObject(keptHandle));
  EXPECT_EQ(kept.Get(), ooMemory::GetObjectForID(heap, keptID));
  EXPECT_EQ(keptID, ooMemory::GetObjectID(heap, kept.Get()));

  // OBJECT_FREE for the object that had an ID, delivered once the world runs and the heap lock
  // is free.
  int frees = 0;
  for (const Delivery& d : sDeliveries) {
    if (d.fKind != kGCEventObjectFree) continue;
    frees++;
    EXPECT_EQ(doomedID, d.fID);
    EXPECT_TRUE(d.fWorldRunning);
    EXPECT_TRUE(d.fHeapLockFree);
  }
  EXPECT_EQ(1, frees);
  ooMemory_DeleteJavaWeakHandle(keptHandle);
  ooMemory_DeleteJavaWeakHandle(doomedHandle);
}

TEST(Sweep, DroppableInternsLeaveTheTableWhenNothingHoldsThem) {
  StartGCVM();
  NoStressSeam seam;  // the steps below count on the collections they make themselves
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooNameSpace::InternStringObject(nameSpace, ooString_New("gc-weak-dropped", -1), 1);
  GlobalRoot held(ooNameSpace::InternStringObject(nameSpace, ooString_New("gc-weak-held", -1), 1));
  ooString* strong = JavaString("gc-strong-intern");
  ASSERT_NE(nullptr, ooNameSpace::FindConstString(nameSpace, "gc-weak-dropped", -1));
  u32 count = nameSpace->fConstStrCount;
  Collect();
  EXPECT_EQ(nullptr, ooNameSpace::FindConstString(nameSpace, "gc-weak-dropped", -1));
  EXPECT_EQ(held.Get(), ooNameSpace::FindConstString(nameSpace, "gc-weak-held", -1));
  EXPECT_EQ(strong, ooNameSpace::FindConstString(nameSpace, "gc-strong-intern", -1));
  EXPECT_EQ(count - 1, nameSpace->fConstStrCount);
  EXPECT_EQ("", VerifierReport());
}

// gc/Unloadable defined again with a gc/TestLoader of its own (no constructor run), recorded in
// the loader's classesData as defineClass records it.
ooClass* DefineWithLoader(ooObject* loader) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = loader;
  static u8 buffer[1 << 16];
  u8* data = buffer;
  u32 length = sizeof(buffer);
  int boot = 0;
  EXPECT_TRUE(ooClassPath::FindClass(&nameSpace->fClassPath, "gc/Unloadable", &data, &length, &boot));
  ooClass* klass = nullptr;
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(
      [&] {
        ooJClass::Allocate(nameSpace, nullptr, nullptr, (ooJClass**)&roots[1]);
        ooJClass::Parse((ooJClass*)roots[1], data, length);
        klass = (ooClass*)roots[1];
        ooClass::Prepare(klass, 1, 1);
        klass->fClassLoader = roots[0];
        ooClass* loaderClass = JavaClass("java/lang/ClassLoader");
        ooField* dataField =
            ooClass::FindField(loaderClass, JavaString("classesData"), JavaString("[Ljava/lang/Class;"), 0, 1);
        ooField* countField = ooClass::FindField(loaderClass, JavaString("classesCount"), JavaString("I"), 0, 1);
        ooClass* arrayClass = JavaClass("[Ljava/lang/Class;");
        // Nothing allocates between the array and its store into the loader.
        ooArray* classes = ooArray_New(arrayClass, 4);
        ooMemory_SetReference(classes, &classes->fObject[0], klass);
        ooMemory_SetReference(roots[0], (ooObject**)((u8*)roots[0] + dataField->fOffset), classes);
        *(i32*)((u8*)roots[0] + countField->fOffset) = 1;
      },
      &result);
  EXPECT_FALSE(result.Threw()) << result;
  ooLinkFrame_Pop(&frame);
  return klass;
}

int Count(const std::string& text, const std::string& pattern) {
  std::regex expression(pattern);
  return (int)std::distance(std::sregex_iterator(text.begin(), text.end(), expression), std::sregex_iterator());
}

TEST(Sweep, AClassOfADroppedLoaderIsUnloadedOnceAndItsEventComesAfterTheWorldRuns) {
  StartGCVM({"-verbose:gc"});
  NoStressSeam seam;  // the steps below count on the collections they make themselves
  GlobalRoot loader(NewJavaObject("gc/TestLoader"));
  ooClass* klass = DefineWithLoader(loader.Get());
  ASSERT_NE(klass, nullptr);
  u32 classes = JavaHeap()->fClassCount;

  testing::internal::CaptureStdout();
  Collect();
  std::string kept = testing::internal::GetCapturedStdout();
  EXPECT_EQ(0, Count(kept, "\\[Unloading class ")) << kept;
  EXPECT_EQ(classes, JavaHeap()->fClassCount) << "the loader holds its class";

  sDeliveries.clear();
  ooGCEvent_sSink = RecordEvent;
  loader.Drop();
  testing::internal::CaptureStdout();
  Collect();
  Collect();
  Collect();
  std::string text = testing::internal::GetCapturedStdout();
  ooGCEvent_sSink = nullptr;
  EXPECT_EQ(1, Count(text, "\\[Unloading class gc/Unloadable\\]\n")) << text;
  EXPECT_EQ(1, Count(text, "\\[Unloading class ")) << "classes of the NameSpace never go\n" << text;
  EXPECT_EQ(classes - 1, JavaHeap()->fClassCount);
  int unloads = 0;
  for (const Delivery& d : sDeliveries) {
    if (d.fKind != kGCEventClassUnload) continue;
    unloads++;
    EXPECT_EQ("Lgc/Unloadable;", d.fSignature);
    EXPECT_TRUE(d.fWorldRunning);
    EXPECT_TRUE(d.fHeapLockFree);
  }
  EXPECT_EQ(1, unloads);
  EXPECT_EQ("", VerifierReport());
}

}  // namespace
