// Annotations read in both encodings into the stored records, and the refusals: bad tags,
// bad or mismatched indexes, counts beyond the bytes, runaway nesting, attribute lengths.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "classes/ooAnnotation.h"
#include "qar_builder.h"

using namespace qartest;

namespace {

// The parser hands symbols back as the pointers it found in the pool, and here those are plain C
// strings, so the cast undoes the one made in Pool.
const char* Text(ooString* symbol) { return (const char*)symbol; }

// A pool whose text slots hold C text in place of interned symbols. Texts exist twice:
// as image texts (kString) and as class-file texts (kUtf8).
struct Pool {
  // Slot numbers are the indexes written into the test bytes. They start at 1 because slot 0 holds
  // the pool's size. The kUtf8 copies must stay exactly five slots after their kString twins,
  // since Enc::T adds 5, and a long or double takes two slots, low word first.
  enum Slot : u32 {
    kType = 1, kValue, kKind, kRed, kOther,   // kString
    kTypeU, kValueU, kKindU, kRedU, kOtherU,  // kUtf8
    kMinus5, kOne, kLongLow, kLongHigh, kDoubleLow, kDoubleHigh, kFloatBits, kCount
  };
  u32 constants[kCount];
  u8 tags[kCount];
  // The view points into this object's own arrays, so it is valid only while this Pool lives, and
  // a copied Pool would still view the original.
  ooConstantPool view;

  void Set(u32 slot, u8 tag, u32 value) {
    tags[slot] = tag;
    constants[slot] = value;
  }
  // Fills the slots by hand. The literals outlive the constructor, but a slot has only 32 bits, so
  // their addresses must fit in that many.
  Pool() {
    memset(tags, 0, sizeof tags);
    const char* texts[] = {"LAnno;", "value", "LKind;", "RED", "other"};
    for (u32 i = 0; i < 5; i++) {
      Set(kType + i, ::kString, (u32)(uintptr_t)texts[i]);
      Set(kTypeU + i, ::kUtf8, (u32)(uintptr_t)texts[i]);
    }
    Set(kMinus5, ::kInteger, (u32)-5);
    Set(kOne, ::kInteger, 1);
    Set(kLongLow, ::kLong, 0x89ABCDEF);
    // The high half carries tag 0, so only the low slot can be named as a Long. Together the two
    // words are 0x0123456789ABCDEF.
    Set(kLongHigh, 0, 0x01234567);
    double d = -2.25;
    u64 bits;
    memcpy(&bits, &d, 8);
    Set(kDoubleLow, ::kDouble, (u32)bits);
    Set(kDoubleHigh, 0, (u32)(bits >> 32));
    float f = 1.5f;
    u32 fbits;
    memcpy(&fbits, &f, 4);
    Set(kFloatBits, ::kFloat, fbits);
    // The size counts slot 0 as well, so kCount is the first index outside the pool, which the
    // refusal test uses.
    constants[0] = kCount;
    view.fConstants = constants;
    view.fTags = tags;
  }
};

// Numbers of one encoding; texts are the kString slots in images, the kUtf8 ones in class files.
struct Enc {
  // True selects the image encoding with variable-length numbers, false the class-file encoding
  // with two-byte ones.
  bool preparsed;
  std::string N(u32 v) const { return preparsed ? VarInt(v) : BE16(v); }
  // For example, kValue is slot 2 in an image and slot 7, its kUtf8 twin, in a class file.
  std::string T(u32 stringSlot) const { return N(preparsed ? stringSlot : stringSlot + 5); }
};

// @Anno(value=-5, other=..., ...) with one pair of every kind.
std::string EveryKind(const Enc& e) {
  std::string s = e.T(Pool::kType) + e.N(11);
  s += e.T(Pool::kValue) + "I" + e.N(Pool::kMinus5);
  s += e.T(Pool::kOther) + "Z" + e.N(Pool::kOne);
  // A long is named by its low slot alone; the reader has to fetch the high word from the slot
  // after it.
  s += e.T(Pool::kOther) + "J" + e.N(Pool::kLongLow);
  s += e.T(Pool::kOther) + "D" + e.N(Pool::kDoubleLow);
  s += e.T(Pool::kOther) + "F" + e.N(Pool::kFloatBits);
  s += e.T(Pool::kOther) + "s" + e.T(Pool::kRed);
  s += e.T(Pool::kOther) + "c" + e.T(Pool::kKind);
  s += e.T(Pool::kOther) + "e" + e.T(Pool::kKind) + e.T(Pool::kRed);
  s += e.T(Pool::kOther) + "@" + e.T(Pool::kKind) + e.N(1) + e.T(Pool::kValue) + "S" + e.N(Pool::kMinus5);
  // Array items have no names, just a tag and a value. The second item is itself an array with no
  // items.
  s += e.T(Pool::kOther) + "[" + e.N(2) + "B" + e.N(Pool::kOne) + "[" + e.N(0);
  s += e.T(Pool::kOther) + "C" + e.N(Pool::kOne);
  return s;
}

// fWord0 is the low half of a 64-bit value and fWord1 the high half.
u64 Words(const ooElementValue& v) { return (u64)v.fWord1 << 32 | v.fWord0; }

double AsDouble(const ooElementValue& v) {
  u64 bits = Words(v);
  double d;
  memcpy(&d, &bits, 8);
  return d;
}

// Runs the same annotation through both encodings and expects identical records, so the stored
// form must not depend on where the bytes came from.
TEST(Annotation, EveryElementKindInBothEncodings) {
  Pool pool;
  for (bool preparsed : {true, false}) {
    Enc e{preparsed};
    std::string bytes = e.N(1) + EveryKind(e);
    ooClassReader reader;
    ooClassReader_Init(&reader, (const u8*)bytes.data(), (u32)bytes.size());
    ooAnnotationList* list = ooAnnotation_ParseList(&pool.view, &reader, preparsed);
    ASSERT_FALSE(reader.fFailed) << preparsed << " at " << (reader.fPosition - reader.fStart) << " of " << bytes.size();
    ASSERT_NE(nullptr, list);
    // Every byte must be consumed; a kind read with the wrong width would leave the position
    // elsewhere.
    EXPECT_EQ(reader.fEnd, reader.fPosition);
    ASSERT_EQ(1, list->fCount);
    ooAnnotation* a = list->fAnnotations[0];
    EXPECT_STREQ("LAnno;", Text(a->fType));
    ASSERT_EQ(11, a->fPairCount);
    EXPECT_STREQ("value", Text(a->fPairs[0].fName));
    const ooElementValue* v[11];
    for (int i = 0; i < 11; i++) v[i] = &a->fPairs[i].fValue;
    EXPECT_EQ('I', v[0]->fTag);
    // Integers are sign-extended over both words: -5 is stored as fWord0 0xFFFFFFFB and fWord1
    // 0xFFFFFFFF.
    EXPECT_EQ((u64)(i64)-5, Words(*v[0]));
    EXPECT_EQ('Z', v[1]->fTag);
    EXPECT_EQ(1u, Words(*v[1]));
    EXPECT_EQ('J', v[2]->fTag);
    EXPECT_EQ(0x0123456789ABCDEFull, Words(*v[2]));
    EXPECT_EQ(-2.25, AsDouble(*v[3]));
    EXPECT_EQ('F', v[4]->fTag);
    // A float is stored widened to a double, so it is read back through both words.
    EXPECT_EQ(1.5, AsDouble(*v[4]));
    EXPECT_STREQ("RED", Text((ooString*)(uintptr_t)v[5]->fWord0));
    EXPECT_STREQ("LKind;", Text((ooString*)(uintptr_t)v[6]->fWord0));
    EXPECT_EQ('e', v[7]->fTag);
    // An enum value uses both words as pointers: the type in fWord0 and the constant's name in
    // fWord1.
    EXPECT_STREQ("LKind;", Text((ooString*)(uintptr_t)v[7]->fWord0));
    EXPECT_STREQ("RED", Text((ooString*)(uintptr_t)v[7]->fWord1));
    ASSERT_EQ('@', v[8]->fTag);
    const ooAnnotation* nested = (const ooAnnotation*)(uintptr_t)v[8]->fWord0;
    EXPECT_STREQ("LKind;", Text(nested->fType));
    ASSERT_EQ(1, nested->fPairCount);
    EXPECT_EQ('S', nested->fPairs[0].fValue.fTag);
    EXPECT_EQ((u64)(i64)-5, Words(nested->fPairs[0].fValue));
    ASSERT_EQ('[', v[9]->fTag);
    // The item count is the low 16 bits of fWord1; the items' address is in fWord0.
    ASSERT_EQ(2u, v[9]->fWord1 & 0xFFFF);
    const ooElementValue* items = (const ooElementValue*)(uintptr_t)v[9]->fWord0;
    EXPECT_EQ('B', items[0].fTag);
    EXPECT_EQ('[', items[1].fTag);
    // An empty array has no item storage, so both words are 0.
    EXPECT_EQ(0u, items[1].fWord0);
    EXPECT_EQ(0u, items[1].fWord1);
    EXPECT_EQ('C', v[10]->fTag);
    ooAnnotation_FreeList(list);
  }
}

TEST(Annotation, RefusalsLeaveNothingBehind) {
  Pool pool;
  Enc image{true};
  Enc file{false};
  std::string deep;
  // Each level is an array of one item, and the innermost is a valid int, so the depth is the only
  // reason to refuse it.
  for (int i = 0; i < kAnnotationMaxDepth + 1; i++) deep += "[" + image.N(1);
  deep += "I" + image.N(Pool::kOne);
  std::string deepAt = image.T(Pool::kType) + image.N(1);
  // The same depth built from annotations: each level's single pair holds the next annotation.
  for (int i = 0; i < kAnnotationMaxDepth + 1; i++) deepAt += image.T(Pool::kValue) + "@" + image.T(Pool::kType) + image.N(1);
  deepAt += image.T(Pool::kValue) + "I" + image.N(Pool::kOne);
  struct Case {
    const char* what;
    bool preparsed;
    std::string bytes;  // one annotation list
  } cases[] = {
      {"unknown tag", true, image.N(1) + image.T(Pool::kType) + image.N(1) + image.T(Pool::kValue) + "X" + image.N(1)},
      {"index 0", true, image.N(1) + image.N(0) + image.N(0)},
      {"index past the pool", true, image.N(1) + image.N(Pool::kCount) + image.N(0)},
      {"text index naming an Integer", true, image.N(1) + image.N(Pool::kMinus5) + image.N(0)},
      {"image text of tag kUtf8", true, image.N(1) + image.N(Pool::kTypeU) + image.N(0)},
      {"class-file text of tag kString", false, file.N(1) + file.N(Pool::kType) + file.N(0)},
      {"Integer index naming a Float", true,
       image.N(1) + image.T(Pool::kType) + image.N(1) + image.T(Pool::kValue) + "I" + image.N(Pool::kFloatBits)},
      {"Long index naming a Double", false,
       file.N(1) + file.T(Pool::kType) + file.N(1) + file.T(Pool::kValue) + "J" + file.N(Pool::kDoubleLow)},
      {"cut in a pair", true, image.N(1) + image.T(Pool::kType) + image.N(2) + image.T(Pool::kValue) + "I"},
      {"more pairs than bytes", true, image.N(1) + image.T(Pool::kType) + image.N(1000) + image.T(Pool::kValue)},
      {"huge array", true,
       image.N(1) + image.T(Pool::kType) + image.N(1) + image.T(Pool::kValue) + "[" + image.N(0x7FFFFFFF)},
      {"more annotations than bytes", false, file.N(0xFFFF) + file.T(Pool::kType) + file.N(0)},
      {"six-group varint", true, std::string("\x81\x80\x80\x80\x80\x00", 6)},
      {"arrays nested too deep", true,
       image.N(1) + image.T(Pool::kType) + image.N(1) + image.T(Pool::kValue) + deep},
      {"annotations nested too deep", true, image.N(1) + deepAt},
  };
  for (const Case& c : cases) {
    ooClassReader reader;
    ooClassReader_Init(&reader, (const u8*)c.bytes.data(), (u32)c.bytes.size());
    EXPECT_EQ(nullptr, ooAnnotation_ParseList(&pool.view, &reader, c.preparsed)) << c.what;
    // The flag is what tells a refusal apart, because a null list alone can also mean an empty
    // one, as the parameter test shows.
    EXPECT_TRUE(reader.fFailed) << c.what;
  }
  // One level less than the limit is read.
  std::string fits;
  for (int i = 0; i < kAnnotationMaxDepth - 1; i++) fits += "[" + image.N(1);
  fits += "I" + image.N(Pool::kOne);
  std::string bytes = image.N(1) + image.T(Pool::kType) + image.N(1) + image.T(Pool::kValue) + fits;
  ooClassReader reader;
  ooClassReader_Init(&reader, (const u8*)bytes.data(), (u32)bytes.size());
  ooAnnotationList* list = ooAnnotation_ParseList(&pool.view, &reader, true);
  EXPECT_FALSE(reader.fFailed);
  EXPECT_NE(nullptr, list);
  ooAnnotation_FreeList(list);
}

// Three parameters with one, no and two annotations. A class-file annotation without pairs takes 4
// bytes here, so the whole is 1 + (2 + 4) + 2 + (2 + 8) = 19 bytes; a stated length of 18 or 20 is
// refused although the reader itself holds all 19.
TEST(Annotation, ParameterListsAndTheirLength) {
  Pool pool;
  for (bool preparsed : {true, false}) {
    Enc e{preparsed};
    std::string one = e.T(Pool::kType) + e.N(0);
    std::string bytes = std::string(1, '\3') + e.N(1) + one + e.N(0) + e.N(2) + one + one;
    for (int delta : {0, 1, -1}) {
      ooClassReader reader;
      ooClassReader_Init(&reader, (const u8*)bytes.data(), (u32)bytes.size());
      // Starts at a wrong value so that the 0 expected after a refusal must have been written by
      // the call.
      u8 count = 99;
      ooAnnotationList** lists =
          ooAnnotation_ParseParameterLists(&pool.view, &reader, (u32)((int)bytes.size() + delta), &count, preparsed);
      // Images carry no attribute length; class files must use theirs exactly.
      bool ok = preparsed || delta == 0;
      EXPECT_EQ(!ok, (bool)reader.fFailed) << preparsed << delta;
      if (!ok) {
        EXPECT_EQ(nullptr, lists);
        EXPECT_EQ(0, count);
        continue;
      }
      ASSERT_EQ(3, count);
      ASSERT_NE(nullptr, lists[0]);
      EXPECT_EQ(1, lists[0]->fCount);
      // A parameter without annotations gets a null entry, not a list of length 0, so users of the
      // array must test each entry.
      EXPECT_EQ(nullptr, lists[1]);
      ASSERT_NE(nullptr, lists[2]);
      EXPECT_EQ(2, lists[2]->fCount);
      ooAnnotation_FreeParameterLists(lists, count);
    }
  }
}

}  // namespace
