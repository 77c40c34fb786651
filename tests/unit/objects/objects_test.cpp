// The object and array model: array sizes and their limits, multi-dimensional arrays, the
// store check, instances, clone, class names and the write barrier.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>

#include "memory/ooTLAB.h"
#include "memory/ooWriteBarrier.h"
#include "objects_support.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"

namespace {

// Heap bytes taken by body.
u32 UsedBy(const std::function<void()>& body) {
  u32 before = ooMemory::sJavaHeap->fUsed;
  body();
  return ooMemory::sJavaHeap->fUsed - before;
}

// Checks that body threw the named exception and allocated nothing but that exception.
void ExpectThrowsBeforeAllocating(const char* thrown, ooObject* (*make)(), const std::function<void()>& body) {
  // The exception alone first: the first of its class may bring more with it.
  UsedBy([&] { Thrown([&] { ooCatchHandler_Throw(kCatchTypeObject, make()); }); });
  u32 exceptionOnly = UsedBy([&] { Thrown([&] { ooCatchHandler_Throw(kCatchTypeObject, make()); }); });
  // (Native blocks come from the same heap: the thrown name is compared inside.)
  bool threw = false;
  u32 used = UsedBy([&] { threw = Thrown(body) == thrown; });
  EXPECT_TRUE(threw) << thrown;
  EXPECT_EQ(exceptionOnly, used) << thrown;
}

class Objects : public testing::Test {
 protected:
  void SetUp() override {
    w = &ClassWorld::Get();
    heap = ooMemory::sJavaHeap;
  }
  void TearDown() override { SetYoungActive(0); }
  // Young collection switched on or off as a collection does it: the thread's allocation area is
  // given back with it, so that the next objects take the new age.
  static void SetYoungActive(u8 on) {
    ooMemory::sYoungActive = on;
    ooTLAB_Release(ooThread_GetCurrent());
  }
  ClassWorld* w = nullptr;
  ooMemory* heap = nullptr;
};

TEST_F(Objects, ArraySizes) {
  EXPECT_EQ(16u, ooArray_ByteSize(4, 16, 0));
  EXPECT_EQ(24u, ooArray_ByteSize(1, 16, 5));
  EXPECT_EQ(24u, ooArray_ByteSize(2, 16, 3));
  EXPECT_EQ(32u, ooArray_ByteSize(8, 16, 2));
  ooArray* empty = ooArray_New(w->ArrayOf(w->fInt), 0);
  EXPECT_EQ(0, empty->fLength);
  EXPECT_EQ(0u, empty->fSpare);
  EXPECT_EQ(16u + 4, ooMemory::BlockSize(heap, empty));  // payload and header, a small block
  ooArray* bytes = ooArray_New(w->ArrayOf(w->fByte), 5);
  EXPECT_EQ(5, bytes->fLength);
  EXPECT_EQ(24u + 4, ooMemory::BlockSize(heap, bytes));
  for (int i = 0; i < 5; i++) EXPECT_EQ(0, bytes->fByte[i]);
  EXPECT_EQ(w->ArrayOf(w->fByte), ooObject_Class(bytes));
  EXPECT_EQ(1, ooObject::IsArray(bytes));
}

TEST_F(Objects, ArrayLengthErrors) {
  EXPECT_EQ("java/lang/NullPointerException", Thrown([] { ooArray_New(nullptr, 1); }));
  ExpectThrowsBeforeAllocating("java/lang/NegativeArraySizeException", ooException::NegativeArraySize,
                               [&] { ooArray_New(w->ArrayOf(w->fInt), -1); });
  struct Case {
    ooClass* klass;
    i32 length;
  } tooLarge[] = {
      {w->ArrayOf(w->fLong), 0x4000000},   // 0x20000010 bytes
      {w->ArrayOf(w->fInt), 0x7FFFFFFF},   // wraps in 32 bits
      {w->ArrayOf(w->fLong), 0x20000002},  // wraps to a small size
      {w->ArrayOf(w->fByte), 0x1FFFFFF0},  // size + 4 beyond the field
  };
  for (const Case& c : tooLarge) {
    ExpectThrowsBeforeAllocating("java/lang/OutOfMemoryError", ooException::OutOfMemory,
                                 [&] { ooArray_New(c.klass, c.length); });
  }
}

TEST_F(Objects, MultiDimensionalArrays) {
  ooClass* int3 = w->ArrayOf(w->fInt, 3);
  // lengths[n - 1] is the outermost dimension.
  i32 lengths[3] = {4, 3, 2};
  ooArray* outer = ooArrayClass_NewMultiArray(int3, 3, lengths);
  EXPECT_EQ(int3, ooObject_Class(outer));
  ASSERT_EQ(2, outer->fLength);
  for (int i = 0; i < 2; i++) {
    ooArray* middle = outer->fArray[i];
    EXPECT_EQ(w->ArrayOf(w->fInt, 2), ooObject_Class(middle));
    ASSERT_EQ(3, middle->fLength);
    for (int j = 0; j < 3; j++) {
      EXPECT_EQ(w->ArrayOf(w->fInt), ooObject_Class(middle->fArray[j]));
      EXPECT_EQ(4, middle->fArray[j]->fLength);
    }
  }
  EXPECT_NE(outer->fArray[0], outer->fArray[1]);
  // Fewer levels than dimensions leave the inner arrays null.
  i32 one[1] = {5};
  ooArray* partial = ooArrayClass_NewMultiArray(int3, 1, one);
  EXPECT_EQ(5, partial->fLength);
  EXPECT_EQ(nullptr, partial->fArray[4]);
  // Reflection's form builds the classes outward from the element.
  i32 two[2] = {1, 2};
  ooArray* strings = ooClass_NewMultiArray(w->fString, 2, two);
  EXPECT_EQ(w->ArrayOf(w->fString, 2), ooObject_Class(strings));
  EXPECT_EQ(w->ArrayOf(w->fString), ooObject_Class(strings->fArray[1]));
  EXPECT_EQ(1, strings->fArray[1]->fLength);
}

TEST_F(Objects, MultiDimensionalErrors) {
  ooClass* int3 = w->ArrayOf(w->fInt, 3);
  i32 lengths[300];
  for (i32& length : lengths) length = 1;
  EXPECT_EQ("java/lang/IndexOutOfBoundsException", Thrown([&] { ooArrayClass_NewMultiArray(int3, 257, lengths); }));
  EXPECT_EQ("java/lang/IndexOutOfBoundsException", Thrown([&] { ooArrayClass_NewMultiArray(int3, 4, lengths); }));
  EXPECT_EQ("java/lang/IndexOutOfBoundsException", Thrown([&] { ooClass_NewMultiArray(w->fInt, 257, lengths); }));
  EXPECT_EQ("java/lang/NegativeArraySizeException", Thrown([&] { ooArrayClass_NewMultiArray(int3, -1, lengths); }));
  EXPECT_EQ("java/lang/NegativeArraySizeException", Thrown([&] { ooClass_NewMultiArray(w->fInt, -2, lengths); }));
  EXPECT_EQ("java/lang/NullPointerException", Thrown([&] { ooArrayClass_NewMultiArray(nullptr, 1, lengths); }));
  EXPECT_EQ("java/lang/NullPointerException", Thrown([&] { ooClass_NewMultiArray(w->fInt, 1, nullptr); }));
  // A negative inner length is found before anything is made.
  i32 innerNegative[3] = {-1, 2, 2};
  ExpectThrowsBeforeAllocating("java/lang/NegativeArraySizeException", ooException::NegativeArraySize,
                               [&] { ooArrayClass_NewMultiArray(int3, 3, innerNegative); });
}

TEST_F(Objects, StoreCheck) {
  ooObject* string = (ooObject*)ooString_NewFromCString("s");
  ooObject* plain = ooClass_NewInstance(w->fPlain, 0);
  ooObject* integer = ooClass_NewInstance(w->fInteger, 0);
  ooObject* ints = ooArray_New(w->ArrayOf(w->fInt), 1);
  ooObject* ints2 = ooArray_New(w->ArrayOf(w->fInt, 2), 1);
  ooObject* strings = ooArray_New(w->ArrayOf(w->fString), 1);
  ooObject* objects2 = ooArray_New(w->ArrayOf(w->fObject, 2), 1);
  struct Case {
    ooClass* array;
    ooObject* value;
    bool stored;
  } cases[] = {
      {w->ArrayOf(w->fObject), plain, true},
      {w->ArrayOf(w->fObject), ints, true},
      {w->ArrayOf(w->fObject, 2), string, false},     // a String is no Object[]
      {w->ArrayOf(w->fObject, 2), strings, true},
      {w->ArrayOf(w->fObject, 2), ints, false},       // int[] is no Object[]
      {w->ArrayOf(w->fObject, 3), strings, false},    // String[] is no Object[][]
      {w->ArrayOf(w->fObject, 3), objects2, true},
      {w->ArrayOf(w->fCloneable), plain, false},      // checked like every other array
      {w->ArrayOf(w->fCloneable), ints, true},
      {w->ArrayOf(w->fCloneable, 2), ints2, true},    // int[][] is a Cloneable[]
      {w->ArrayOf(w->fCloneable, 2), ints, false},
      {w->ArrayOf(w->fSerializable), string, true},
      {w->ArrayOf(w->fSerializable), integer, true},  // through its superclass
      {w->ArrayOf(w->fSerializable), plain, false},
      {w->ArrayOf(w->fNumber), integer, true},
      {w->ArrayOf(w->fInteger), plain, false},
      {w->ArrayOf(w->fString), string, true},
      {w->ArrayOf(w->fString), plain, false},
      {w->ArrayOf(w->fLong, 2), ints, false},
      {w->ArrayOf(w->fInt, 2), ints, true},
      {w->ArrayOf(w->fInt), string, false},           // not an object array at all
  };
  for (const Case& c : cases) {
    ooArray* array = ooArray_New(c.array, 2);
    std::string name = ooObject::GetClassName(array);
    EXPECT_EQ(c.stored ? "" : "java/lang/ArrayStoreException",
              Thrown([&] { ooArray_StoreObjectChecked(array, 1, c.value); }))
        << name << " <- " << ooObject::GetClassName(c.value);
    EXPECT_EQ(c.stored ? c.value : nullptr, array->fObject[1]) << name;
    EXPECT_EQ(c.stored ? "" : "java/lang/IllegalArgumentException",
              Thrown([&] { ooArray_StoreObject(array, 0, c.value, 0); }));
    EXPECT_EQ("", Thrown([&] { ooArray_StoreObjectChecked(array, 0, nullptr); }));  // null is never checked
  }
  ooArray* array = ooArray_New(w->ArrayOf(w->fObject), 2);
  // A String made before its class existed has no class word: only an Object[] takes it.
  ooObject* early = ooString_New("early", -1);
  early->fVTable = 0;
  EXPECT_EQ("", Thrown([&] { ooArray_StoreObjectChecked(array, 0, early); }));
  EXPECT_EQ("java/lang/ArrayStoreException",
            Thrown([&] { ooArray_StoreObjectChecked(ooArray_New(w->ArrayOf(w->fString), 1), 0, early); }));
  EXPECT_EQ("java/lang/ArrayIndexOutOfBoundsException", Thrown([&] { ooArray_StoreObjectChecked(array, 2, plain); }));
  EXPECT_EQ("java/lang/ArrayIndexOutOfBoundsException", Thrown([&] { ooArray_StoreObjectChecked(array, -1, plain); }));
  EXPECT_EQ("java/lang/NullPointerException", Thrown([&] { ooArray_StoreObjectChecked(nullptr, 0, plain); }));
}

TEST_F(Objects, AssignabilityAndCasts) {
  ooObject* integer = ooClass_NewInstance(w->fInteger, 0);
  EXPECT_EQ(1, ooObject::InstanceOf(integer, w->fNumber));
  EXPECT_EQ(1, ooObject::InstanceOf(integer, w->fSerializable));
  EXPECT_EQ(1, ooObject::InstanceOf(integer, w->fObject));
  EXPECT_EQ(0, ooObject::InstanceOf(integer, w->fString));
  EXPECT_EQ(0, ooObject::InstanceOf(nullptr, w->fObject));
  EXPECT_EQ(1, ooObject_IsAssignable(w->ArrayOf(w->fObject), w->ArrayOf(w->fString, 2)));
  EXPECT_EQ(0, ooObject_IsAssignable(w->ArrayOf(w->fInt), w->ArrayOf(w->fObject)));
  EXPECT_EQ(1, ooObject_IsAssignable(w->fSerializable, w->ArrayOf(w->fInt)));
  EXPECT_EQ(0, ooObject_IsAssignable(w->ArrayOf(w->fLong), w->ArrayOf(w->fInt)));
  EXPECT_EQ(0, ooObject_IsAssignable(w->fInt, w->fLong));
  EXPECT_EQ("", Thrown([&] { ooObject::CheckCast(integer, w->fNumber); }));
  EXPECT_EQ("", Thrown([&] { ooObject::CheckCast(nullptr, w->fString); }));
  EXPECT_EQ("java/lang/ClassCastException", Thrown([&] { ooObject::CheckCast(integer, w->fString); }));
}

TEST_F(Objects, Instances) {
  ooObject* plain = ooClass_NewInstance(w->fPlain, 0);
  EXPECT_EQ(w->fPlain, ooObject_Class(plain));
  EXPECT_EQ((u32)w->fPlain->fCVTable, plain->fVTable);
  EXPECT_EQ(0u, plain->fMonitor);
  EXPECT_EQ(0u, ((u32*)plain)[2]);
  EXPECT_EQ(0, ooObject::IsArray(plain));
  EXPECT_EQ(w->fNameSpace, ooObject::GetNameSpace(plain));
  EXPECT_EQ("java/lang/InstantiationException", Thrown([&] { ooClass_NewInstance(w->fNumber, 0); }));
  EXPECT_EQ("java/lang/InstantiationException", Thrown([&] { ooClass_NewInstance(w->fCloneable, 0); }));
  EXPECT_EQ("java/lang/NullPointerException", Thrown([&] { ooClass_NewInstance(nullptr, 0); }));
  // A class that was never prepared cannot have instances yet.
  ooClass* unprepared = w->MakeClass("test/Unprepared", ooClass::PUBLIC, 0, w->fObject, {}, 8);
  unprepared->fFlags &= ~ooClass::RESOLVED;
  EXPECT_EQ("", Thrown([&] { ooClass_NewInstance(unprepared, 0); }));  // it has its vtable
  unprepared->fCVTable = nullptr;
  EXPECT_EQ("java/lang/NoClassDefFoundError", Thrown([&] { ooClass_NewInstance(unprepared, 0); }));
  // Finalizable instances are chained on the heap's list through their link word.
  ooObject* first = ooClass_NewInstance(w->fFinalizable, 0);
  EXPECT_EQ(first, heap->fFinalizable);
  ooObject* second = ooClass_NewInstance(w->fFinalizable, 0);
  EXPECT_EQ(second, heap->fFinalizable);
  EXPECT_EQ((u32)first, ((u32*)second)[4]);
}

TEST_F(Objects, Clone) {
  EXPECT_EQ("java/lang/NullPointerException", Thrown([] { ooObject::Clone(nullptr); }));
  // Arrays: the elements are copied, the monitor is not.
  ooArray* ints = ooArray_New(w->ArrayOf(w->fInt), 3);
  for (int i = 0; i < 3; i++) ints->fInt[i] = 100 + i;
  ints->fMonitor = 0x1234;
  ooArray* copy = (ooArray*)ooObject::Clone(ints);
  EXPECT_NE(ints, copy);
  EXPECT_EQ(ooObject_Class(ints), ooObject_Class(copy));
  EXPECT_EQ(3, copy->fLength);
  EXPECT_EQ(0, memcmp(ints->fInt, copy->fInt, 12));
  EXPECT_EQ(0u, copy->fMonitor);
  ooArray* longs = ooArray_New(w->ArrayOf(w->fLong), 2);
  longs->fLong[1] = 0x123456789LL;
  EXPECT_EQ(0x123456789LL, ((ooArray*)ooObject::Clone(longs))->fLong[1]);
  // Instances: only Cloneable classes; fields and header copied, monitor cleared.
  ooObject* plain = ooClass_NewInstance(w->fPlain, 0);
  EXPECT_EQ("java/lang/CloneNotSupportedException", Thrown([&] { ooObject::Clone(plain); }));
  ooObject* original = ooClass_NewInstance(w->fCloneablePlain, 0);
  ((ooObject**)original)[2] = plain;
  ((u32*)original)[3] = 77;
  original->fMonitor = 0x5678;
  ooObject* twin = ooObject::Clone(original);
  EXPECT_EQ(original->fVTable, twin->fVTable);
  EXPECT_EQ(plain, ((ooObject**)twin)[2]);
  EXPECT_EQ(77u, ((u32*)twin)[3]);
  EXPECT_EQ(0u, twin->fMonitor);
  // A finalizable copy keeps its own finalizer link.
  ooObject* finalizable = ooClass_NewInstance(w->fFinalizable, 0);
  ((u32*)finalizable)[2] = 5;
  ((u32*)finalizable)[3] = 6;
  ooObject* finalizableCopy = ooObject::Clone(finalizable);
  EXPECT_EQ(5u, ((u32*)finalizableCopy)[2]);
  EXPECT_EQ(6u, ((u32*)finalizableCopy)[3]);
  EXPECT_EQ((u32)finalizable, ((u32*)finalizableCopy)[4]);  // its own registration
  EXPECT_EQ(finalizableCopy, heap->fFinalizable);
}

TEST_F(Objects, ClassNames) {
  ooObject* plain = ooClass_NewInstance(w->fPlain, 0);
  ooArray* strings = ooArray_New(w->ArrayOf(w->fString, 2), 1);
  u32 local = 0;
  struct Case {
    const void* pointer;
    std::string name;
  } cases[] = {
      {plain, "test/Plain"},
      {strings, "[[Ljava/lang/String;"},
      {w->fObject, ""},                        // class records made without a class word
      {(u8*)plain + 4, "<INVALID>"},           // inside a block
      {nullptr, "<INVALID>"},
      {&local, "<INVALID>"},                   // not in the heap
  };
  for (const Case& c : cases) EXPECT_EQ(c.name, ooObject::GetClassName(c.pointer));
  // A class word whose class is no heap object.
  static ooVTable bogus = {(ooClass*)&local, nullptr, nullptr};
  ooObject* odd = ooClass_NewInstance(w->fPlain, 0);
  odd->fVTable = (u32)&bogus;
  EXPECT_STREQ("<INVALIDCLASS>", ooObject_ClassName(odd));
  // The formatter prints objects through the same name.
  char text[100];
  ooFormat_snprintf(text, sizeof(text), "%O", plain);
  char expected[100];
  snprintf(expected, sizeof(expected), "0x%08X:test/Plain", (unsigned)(uintptr_t)plain);
  EXPECT_STREQ(expected, text);
  ooFormat_snprintf(text, sizeof(text), "%O", (u8*)plain + 4);
  EXPECT_NE(nullptr, strstr(text, "<INVALID>"));
}

TEST_F(Objects, BarrierDirtiesTheHolderCard) {
  ASSERT_NE(nullptr, heap->fOlderCards);
  ooObject* old = ooClass_NewInstance(w->fPlain, 0);
  ooObject* otherOld = ooClass_NewInstance(w->fPlain, 0);
  SetYoungActive(1);
  ooObject* young = ooClass_NewInstance(w->fPlain, 0);
  ooObject* youngHolder = ooClass_NewInstance(w->fPlain, 0);
  ASSERT_NE(0u, HeaderOf(young) & ooHeapBlockHeader::kYoung);
  ASSERT_EQ(0u, HeaderOf(old) & ooHeapBlockHeader::kYoung);
  u32 words = (heap->fHighAddress - heap->fLowAddress) / 4096 + 1;
  auto dirtyCards = [&] {
    std::vector<u32> cards;
    for (u32 i = 0; i < words; i++) {
      for (u32 bit = 0; bit < 32; bit++) {
        if (heap->fOlderCards[i] & (1u << bit)) cards.push_back(i * 32 + bit);
      }
    }
    return cards;
  };
  memset(heap->fOlderCards, 0, words * 4);
  ooObject** field = &((ooObject**)old)[2];
  // Null, old values and young holders dirty nothing.
  ooMemory_SetReference(old, field, nullptr);
  ooMemory_SetReference(old, field, otherOld);
  ooMemory_SetReference(youngHolder, &((ooObject**)youngHolder)[2], young);
  EXPECT_TRUE(dirtyCards().empty());
  ooMemory_SetReference(old, field, young);
  EXPECT_EQ(young, *field);
  u32 card = ((u32)old - heap->fLowAddress) >> 7;
  EXPECT_EQ(std::vector<u32>{card}, dirtyCards());
  // After a bulk copy the array's card is dirtied whatever it holds.
  memset(heap->fOlderCards, 0, words * 4);
  EXPECT_EQ(otherOld, ooMemory_DirtyCard(otherOld));
  EXPECT_EQ(std::vector<u32>{((u32)otherOld - heap->fLowAddress) >> 7}, dirtyCards());
  memset(heap->fOlderCards, 0, words * 4);
  ooMemory_DirtyCard(young);
  EXPECT_TRUE(dirtyCards().empty());
  // A null holder throws before the slot is touched.
  ooObject* slot = otherOld;
  EXPECT_EQ("java/lang/NullPointerException", Thrown([&] { ooMemory_SetReference(nullptr, &slot, young); }));
  EXPECT_EQ(otherOld, slot);
  // Without young collection the barrier does nothing.
  SetYoungActive(0);
  ooMemory_SetReference(old, field, young);
  EXPECT_TRUE(dirtyCards().empty());
}

TEST_F(Objects, MakeOldPromotesAStringWithItsChars) {
  SetYoungActive(1);
  ooString* string = ooString_New("young", -1);
  ooObject* plain = ooClass_NewInstance(w->fPlain, 0);
  ASSERT_NE(nullptr, string->fUnicodeChars);
  ASSERT_NE(0u, HeaderOf(string) & ooHeapBlockHeader::kYoung);
  ASSERT_NE(0u, HeaderOf(string->fUnicodeChars) & ooHeapBlockHeader::kYoung);
  ooMemory::MakeOld(heap, string);
  ooMemory::MakeOld(heap, plain);
  EXPECT_EQ(0u, HeaderOf(string) & ooHeapBlockHeader::kYoung);
  EXPECT_EQ(0u, HeaderOf(string->fUnicodeChars) & ooHeapBlockHeader::kYoung);
  EXPECT_EQ(0u, HeaderOf(plain) & ooHeapBlockHeader::kYoung);
  EXPECT_EQ(ooHeapBlockHeader::kObject, HeaderOf(plain) & ooHeapBlockHeader::kTypeMask);
}

TEST_F(Objects, CopiesOfReferenceArraysAreOnTheirCard) {
  SetYoungActive(1);
  // A copy too large to be young holds young references after the block copy.
  ooArray* source = ooArray_New(w->ArrayOf(w->fObject), 6000);
  ooObject* young = ooClass_NewInstance(w->fPlain, 0);
  ooMemory_SetReference(source, &source->fObject[10], young);
  u32 words = (heap->fHighAddress - heap->fLowAddress) / 4096 + 1;
  memset(heap->fOlderCards, 0, words * 4);
  ooArray* copy = (ooArray*)ooObject::Clone(source);
  ASSERT_EQ(0u, HeaderOf(copy) & ooHeapBlockHeader::kYoung);
  EXPECT_EQ(young, copy->fObject[10]);
  u32 offset = (u32)copy - heap->fLowAddress;
  EXPECT_NE(0u, heap->fOlderCards[offset >> 12] & (1u << ((offset >> 7) & 31)));
  // The multi-dimensional builder stores through the barrier as well.
  memset(heap->fOlderCards, 0, words * 4);
  i32 lengths[2] = {1, 6000};
  ooArray* outer = ooClass_NewMultiArray(w->fInt, 2, lengths);
  ASSERT_EQ(0u, HeaderOf(outer) & ooHeapBlockHeader::kYoung);
  offset = (u32)outer - heap->fLowAddress;
  EXPECT_NE(0u, heap->fOlderCards[offset >> 12] & (1u << ((offset >> 7) & 31)));
}

}  // namespace
