// Array classes: by descriptor at every depth, one dimension deeper, bad element letters, and
// one record per array class when threads race for it.
#include <pthread.h>

#include <string>
#include <vector>

#include "namespace_support.h"

namespace {

// Loads array classes by descriptor and checks each returned record against its element class, its
// dimension count and what the other look-ups give for the same pair. CountInTable walks the class
// table itself, so a duplicate record shows up even when two loads agree. The tests share one
// NameSpace per process, so records made by one test stay in the table for the next.
ooNameSpace* NS() { return TestNameSpace(); }

class ArrayClasses : public WorldTest {};

ooClass* LoadArray(const char* descriptor) { return ooNameSpace::LoadArrayClass(NS(), descriptor, nullptr, 0); }

// Records of the class table that are array classes of (element, dimensions).
int CountInTable(ooClass* element, u32 dimensions) {
  // Follows each bucket along fLink without taking the NameSpace lock, so call it while no other
  // thread is loading; the racing test joins its threads first.
  int count = 0;
  for (u32 i = 0; i < NS()->fClassTableSize; i++) {
    for (ooClass* klass = NS()->fClassTable[i]; klass != nullptr; klass = klass->fLink) {
      if (!klass->IsArray()) continue;
      ooArrayClass* array = ooArrayClass::From(klass);
      if (array->fElementClass == element && array->fDimensions == dimensions) count++;
    }
  }
  return count;
}

TEST_F(ArrayClasses, TheNameSpacesOwnRecordsWithoutTheClassPath) {
  // The count is compared again at the end: if it has not moved, these loads were answered from
  // records the NameSpace already held.
  int requests = ClassPathRequests();
  EXPECT_EQ(NS()->fIntArrayClass, LoadArray("[I"));
  EXPECT_EQ(NS()->fObjectArrayClass, LoadArray("[Ljava/lang/Object;"));
  EXPECT_EQ(NS()->fStringArrayClass, ooNameSpace::LoadClass(NS(), "[Ljava/lang/String;", nullptr, 0, 1, 1, 0, 0));
  EXPECT_EQ(requests, ClassPathRequests());
}

TEST_F(ArrayClasses, EveryDepthOverPrimitiveAndClassElements) {
  struct {
    const char* element;  // descriptor of the element
    ooClass* klass;       // 0: loaded by name
  } elements[] = {{"Z", NS()->fBooleanClass}, {"D", NS()->fDoubleClass}, {"Lnstest/Elem;", nullptr}};
  for (auto& e : elements) {
    ooClass* previous = nullptr;
    for (u32 d = 1; d <= 6; d++) {
      // For d = 3 and "Z" this gives "[[[Z", which is both the descriptor to load and the expected
      // name of the class.
      std::string descriptor = std::string(d, '[') + e.element;
      ooClass* array = LoadArray(descriptor.c_str());
      ASSERT_NE(nullptr, array) << descriptor;
      EXPECT_EQ(descriptor, NameOf(array));
      ooArrayClass* record = ooArrayClass::From(array);
      EXPECT_EQ(d, record->fDimensions);
      // The look-up waits until the array has been loaded, because loading the array is what
      // brings in nstest/Elem; FindSystemClass alone loads nothing.
      ooClass* element = e.klass != nullptr ? e.klass : ooNameSpace::FindSystemClass(NS(), "nstest/Elem");
      EXPECT_EQ(element, record->fElementClass) << descriptor;
      EXPECT_EQ(array, LoadArray(descriptor.c_str())) << "one record per array class";
      EXPECT_EQ(array, ooNameSpace::FindArrayClass(NS(), element, d));
      EXPECT_EQ(1, CountInTable(element, d)) << descriptor;
      // The previous record has d - 1 dimensions, so going one deeper from it must lead to this
      // same record. At d = 1 there is no previous one.
      if (previous != nullptr) {
        EXPECT_EQ(array, ooNameSpace::GetArrayClassOf(NS(), previous)) << descriptor;
      }
      previous = array;
    }
  }
}

TEST_F(ArrayClasses, BadElementsNameTheDescriptor) {
  for (const char* descriptor : {"[Q", "[[V", "[", "[Lnstest/NoSuchElement;", "[Lnstest/Unterminated"}) {
    Thrown thrown = CatchCall([&] { LoadArray(descriptor); });
    EXPECT_EQ("java/lang/NoClassDefFoundError", thrown.fClass) << descriptor;
    // The well-formed descriptor fails on its element, so the message is the element's name. The
    // others, such as "[[V", are reported whole.
    std::string expected = std::string(descriptor) == "[Lnstest/NoSuchElement;" ? "nstest/NoSuchElement" : descriptor;
    EXPECT_EQ(expected, thrown.fMessage) << descriptor;
  }
}

TEST_F(ArrayClasses, OneDimensionDeeper) {
  ooClass* intArray2 = LoadArray("[[I");
  ooClass* intArray3 = ooNameSpace::GetArrayClassOf(NS(), intArray2);
  EXPECT_EQ("[[[I", NameOf(intArray3));
  EXPECT_EQ(intArray3, LoadArray("[[[I"));
  EXPECT_EQ(NS()->fIntArrayClass, ooNameSpace::GetArrayClassOf(NS(), NS()->fIntClass));

  // A class's first array class is made once and cached in the class.
  ooClass* cached = ooNameSpace::LoadClass(NS(), "nstest/Cached", nullptr, 0, 1, 1, 0, 0);
  // Holds while nothing else in the process has asked for an array of nstest/Cached, so keep that
  // name to this test.
  EXPECT_EQ(nullptr, cached->fArrayClass);
  ooClass* array = ooNameSpace::GetArrayClassOf(NS(), cached);
  EXPECT_EQ("[Lnstest/Cached;", NameOf(array));
  EXPECT_EQ(array, cached->fArrayClass);
  EXPECT_EQ(array, LoadArray("[Lnstest/Cached;"));
  EXPECT_EQ(array, ooNameSpace::GetArrayClassOf(NS(), cached));

  Thrown thrown = CatchCall([] { ooNameSpace::GetArrayClassOf(NS(), NS()->fVoidClass); });
  EXPECT_EQ("java/lang/IllegalArgumentException", thrown.fClass);
}

// Threads the VM does not know race for the same array classes.
TEST_F(ArrayClasses, RacingThreadsEndWithOneRecord) {
  const int kThreads = 4;
  // Depths run from d + 2 = 2 to 13. "[J" is left out because start-up has already made it, and
  // there would be nothing to race for.
  const int kDepths = 12;
  struct Result {
    ooClass* classes[kDepths];
  } results[kThreads] = {};
  std::vector<pthread_t> threads(kThreads);
  for (int t = 0; t < kThreads; t++) {
    pthread_create(
        &threads[t], nullptr,
        [](void* argument) -> void* {
          // Each thread writes to its own Result, so the array needs no lock.
          Result* result = (Result*)argument;
          for (int d = 0; d < kDepths; d++) {
            std::string descriptor = std::string(d + 2, '[') + "J";
            result->classes[d] = LoadArray(descriptor.c_str());
          }
          return nullptr;
        },
        &results[t]);
  }
  // The joins must come before the checks: the threads write into this stack frame, and the table
  // is counted without a lock.
  for (pthread_t thread : threads) pthread_join(thread, nullptr);
  for (int d = 0; d < kDepths; d++) {
    ASSERT_NE(nullptr, results[0].classes[d]);
    for (int t = 1; t < kThreads; t++) EXPECT_EQ(results[0].classes[d], results[t].classes[d]) << d;
    // Equal pointers do not rule out a spare record left behind by a losing thread, so the table
    // is counted as well.
    EXPECT_EQ(1, CountInTable(NS()->fLongClass, d + 2)) << d;
  }
}

}  // namespace
