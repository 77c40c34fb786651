// Arrays in the interpreter: newarray, loads and stores of every element size with their
// widening, arraylength, and the checks (null array, index range, negative size, store type).
#include "interp_support.h"

namespace {

class ArraysTest : public JavaTest {};

const char* const kArrays = "interp/Arrays";

TEST_F(ArraysTest, ElementsOfEverySizeRoundTrip) {
  EXPECT_EQ(CallStatic(kArrays, "intAt", "(II)I", 5, 4).Int(), 40);
  EXPECT_EQ(CallStatic(kArrays, "byteRoundTrip", "(I)I", 0xFF).Int(), -1);
  EXPECT_EQ(CallStatic(kArrays, "charRoundTrip", "(I)I", 0xFFFF).Int(), 65535);
  EXPECT_EQ(CallStatic(kArrays, "shortRoundTrip", "(I)I", 0x8000).Int(), -32768);
  EXPECT_EQ(CallStatic(kArrays, "booleanRoundTrip", "(Z)Z", 1).Narrow(ooJValue::kBoolean), 1);
  i64 longSum = 0;
  for (i64 i = 0; i < 6; i++) longSum += 0x100000000LL * i + i;
  EXPECT_EQ(CallStatic(kArrays, "longSum", "(I)J", 6).Long(), longSum);
  EXPECT_EQ(CallStatic(kArrays, "doubleSum", "(I)D", 4).Double(), (0 + 0.5 + 1 + 1.5) + (0 + 0.25 + 0.5 + 0.75));
  EXPECT_EQ(CallStatic(kArrays, "newArrayLength", "(I)I", 0).Int(), 0);
}

// Bytes and chars written by VM code, not by Java stores: the loads alone widen them.
TEST_F(ArraysTest, LoadsWidenByteSignedAndCharUnsigned) {
  ooArray* bytes = NewJavaArray("[B", 1);
  ooArray* chars = NewJavaArray("[C", 1);
  ASSERT_TRUE(bytes != nullptr && chars != nullptr);
  bytes->fBoolean[0] = 0xFF;
  chars->fChar[0] = 0xFFFF;
  EXPECT_EQ(CallStatic(kArrays, "firstByte", "([B)I", bytes).Int(), -1);
  EXPECT_EQ(CallStatic(kArrays, "firstChar", "([C)I", chars).Int(), 65535);
  ooArray* ints = NewJavaArray("[I", 3);
  EXPECT_EQ(CallStatic(kArrays, "length", "([I)I", ints).Int(), 3);
}

TEST_F(ArraysTest, ChecksThrowTheirExceptions) {
  struct {
    const char* what;
    JavaResult result;
    const char* thrown;
  } cases[] = {
      // A null array fails before its index is looked at, whatever the index.
      {"load, null array, index 0", CallStatic(kArrays, "nullIntAt", "(I)I", 0), "java/lang/NullPointerException"},
      {"load, null array, index -1", CallStatic(kArrays, "nullIntAt", "(I)I", -1), "java/lang/NullPointerException"},
      {"load, null array, index 1000", CallStatic(kArrays, "nullIntAt", "(I)I", 1000),
       "java/lang/NullPointerException"},
      {"store, null array, index -1", CallStatic(kArrays, "nullIntStore", "(I)V", -1),
       "java/lang/NullPointerException"},
      {"length of null", CallStatic(kArrays, "nullLength", "()I"), "java/lang/NullPointerException"},
      {"index -1", CallStatic(kArrays, "intAt", "(II)I", 3, -1), "java/lang/ArrayIndexOutOfBoundsException"},
      {"index = length", CallStatic(kArrays, "intAt", "(II)I", 3, 3), "java/lang/ArrayIndexOutOfBoundsException"},
      {"index INT_MIN", CallStatic(kArrays, "intAt", "(II)I", 3, (int)0x80000000),
       "java/lang/ArrayIndexOutOfBoundsException"},
      {"length -1", CallStatic(kArrays, "newArrayLength", "(I)I", -1), "java/lang/NegativeArraySizeException"},
  };
  for (auto& c : cases) EXPECT_EQ(c.result.fClass, c.thrown) << c.what << " " << c.result;
}

// aastore on arrays the test makes (anewarray comes with the object handlers).
TEST_F(ArraysTest, ReferenceStoresAreChecked) {
  ooArray* strings = NewJavaArray("[Ljava/lang/String;", 2);
  ooObject* bird = NewJavaObject("interp/Bird");
  ooString* text = JavaString("quirn");
  ASSERT_TRUE(strings != nullptr && bird != nullptr && text != nullptr);
  const char* store = "([Ljava/lang/Object;ILjava/lang/Object;)V";
  EXPECT_TRUE(CallStatic(kArrays, "store", store, strings, 0, text).Void());
  EXPECT_EQ(strings->fObject[0], (ooObject*)text);
  EXPECT_EQ(CallStatic(kArrays, "store", store, strings, 1, bird).fClass, "java/lang/ArrayStoreException");
  EXPECT_EQ(strings->fObject[1], nullptr);
  EXPECT_EQ(CallStatic(kArrays, "store", store, strings, 2, text).fClass,
            "java/lang/ArrayIndexOutOfBoundsException");
  // null fits every reference array.
  EXPECT_TRUE(CallStatic(kArrays, "store", store, strings, 0, (ooObject*)nullptr).Void());
  EXPECT_EQ(strings->fObject[0], nullptr);
}

}  // namespace
