// Typed values: boxing, unboxing, the widening conversions and the array element cores with
// their checks.
#include <string.h>

#include "engine/ooJValue.h"
#include "engine/ooReflect.h"
#include "engine/ooWellKnown.h"
#include "objects/ooArray.h"
#include "tests/unit/common/java_harness.h"

namespace {

// Starts the Java VM once for the suite, because boxing, strings and arrays need real Java
// objects. The helpers below build typed values without calling the code under test, so a test can
// compare its results with known payloads.
class JValueTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

// Booleans, chars and the smaller integers also go in through fLong, so the tests can read any
// integral kind back from that one member.
ooJValue Typed(u8 type, i64 integer) {
  ooJValue value;
  value.fType = type;
  value.fValue.fLong = integer;
  return value;
}

// A kFloat value carries its payload as a double too, which is why the checks below read fDouble
// for both floating kinds.
ooJValue TypedReal(u8 type, double real) {
  ooJValue value;
  value.fType = type;
  value.fValue.fDouble = real;
  return value;
}

ooJValue Reference(ooObject* object) {
  ooJValue value;
  value.fType = ooJValue::kReference;
  // Clears the full 64-bit payload first, so that no indeterminate bytes remain beside a pointer
  // narrower than the payload.
  value.fValue.fLong = 0;
  value.fValue.fObject = object;
  return value;
}

// The class name of what body threw, "" when it returned.
template <typename F>
std::string Thrown(F body) {
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(body, &result);
  return result.Threw() ? result.fClass : "";
}

TEST_F(JValueTest, PayloadWordsAreLowFirst) {
  ooJValue slot;
  // The low word comes first: 0x89ABCDEF and 0x01234567 combine to 0x0123456789ABCDEF.
  EXPECT_EQ(ooJValue_SetLong(&slot, 0x89ABCDEFu, 0x01234567u), 0x0123456789ABCDEFLL);
  EXPECT_EQ(ooJValue_GetLong(&slot), 0x0123456789ABCDEFLL);
  EXPECT_EQ(slot.fValue.fWords[0], 0x89ABCDEFu);
  ooJValue_SetDouble(&slot, -2.5);
  EXPECT_EQ(ooJValue_GetDouble(&slot), -2.5);
  // Both words must be overwritten here, or part of the bits of -2.5 would remain.
  EXPECT_EQ(ooJValue_SetLong(&slot, 0, 0), 0);
}

TEST_F(JValueTest, BoxingGivesWrappersAndPassesReferences) {
  // The payload 5 is there to be ignored: a value of kind kNone boxes to null without throwing.
  ooJValue none = Typed(ooJValue::kNone, 5);
  ooObject* boxed = 0;
  EXPECT_EQ(Thrown([&] { boxed = ooJValue_Box(&none); }), "");
  EXPECT_EQ(boxed, nullptr);
  ooObject* string = JavaString("same");
  ooJValue reference = Reference(string);
  // Compares pointers, so a reference must come back as the very same object and not in a new
  // wrapper.
  EXPECT_EQ(ooJValue_Box(&reference), string);

  // fValue is both the input to boxing and the value expected back from unboxing.
  struct Case {
    ooJValue fValue;
    const char* fClass;
  } cases[] = {
      {Typed(ooJValue::kBoolean, 1), "java/lang/Boolean"},  {Typed(ooJValue::kByte, -3), "java/lang/Byte"},
      {Typed(ooJValue::kChar, 'x'), "java/lang/Character"}, {Typed(ooJValue::kShort, -300), "java/lang/Short"},
      {Typed(ooJValue::kInt, -70000), "java/lang/Integer"},  {Typed(ooJValue::kLong, 1LL << 40), "java/lang/Long"},
      {TypedReal(ooJValue::kFloat, 1.5), "java/lang/Float"}, {TypedReal(ooJValue::kDouble, -0.25), "java/lang/Double"},
  };
  for (const Case& c : cases) {
    ooObject* object = ooJValue_Box(&c.fValue);
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(ooObject::GetClassName(object), c.fClass);
    // Unboxing gives the same type and value back.
    ooJValue back;
    ooJValue boxedValue = Reference(object);
    ooJValue_Unbox(&back, &boxedValue, 0);
    EXPECT_EQ(back.fType, c.fValue.fType) << c.fClass;
    // For the floating kinds this compares the bits of the double. 1.5 and -0.25 are exact in
    // binary, so even the trip through a 32-bit Float changes nothing.
    EXPECT_EQ(back.fValue.fLong, c.fValue.fValue.fLong) << c.fClass;
  }
}

TEST_F(JValueTest, UnboxingOtherObjectsRefusesOrPassesThrough) {
  ooObject* string = JavaString("text");
  ooJValue value = Reference(string);
  ooJValue out;
  // The last argument chooses what happens to an object that is no wrapper: 0 throws, 1 hands the
  // reference through.
  EXPECT_EQ(Thrown([&] { ooJValue_Unbox(&out, &value, 0); }), "java/lang/IllegalArgumentException");
  ooJValue_Unbox(&out, &value, 1);
  EXPECT_EQ(out.fType, ooJValue::kReference);
  EXPECT_EQ(out.fValue.fObject, string);
  ooJValue null = Reference(0);
  // A null reference gets the same exception as a wrong object, not a NullPointerException.
  EXPECT_EQ(Thrown([&] { ooJValue_Unbox(&out, &null, 0); }), "java/lang/IllegalArgumentException");
  ooJValue primitive = Typed(ooJValue::kInt, 4);
  // A value that is already primitive needs no unboxing and comes out with its kind and payload
  // unchanged.
  ooJValue_Unbox(&out, &primitive, 1);
  EXPECT_EQ(out.fType, ooJValue::kInt);
  EXPECT_EQ(out.fValue.fLong, 4);
}

TEST_F(JValueTest, WideningAcceptsExactlyTheLanguagesConversions) {
  // fReal is compared for the targets 'F' and 'D', fInteger for the other accepted rows; refused
  // rows use neither. Long to float is accepted although it loses precision: 16777217 becomes
  // 16777216. Byte to char is refused, as a char cannot hold negative values.
  struct Case {
    char fLetter;
    ooJValue fValue;
    bool fAccepted;
    i64 fInteger;   // the converted integral value
    double fReal;   // or the converted floating value
  } cases[] = {
      {'I', Typed(ooJValue::kChar, 0xFFFF), true, 0xFFFF, 0},
      {'I', Typed(ooJValue::kLong, 1), false, 0, 0},
      {'S', Typed(ooJValue::kChar, 1), false, 0, 0},
      {'S', Typed(ooJValue::kByte, -1), true, -1, 0},
      {'C', Typed(ooJValue::kByte, 1), false, 0, 0},
      {'J', Typed(ooJValue::kInt, -5), true, -5, 0},
      {'J', TypedReal(ooJValue::kFloat, 1.0), false, 0, 0},
      {'F', Typed(ooJValue::kLong, (1LL << 24) + 1), true, 0, 16777216.0},
      {'D', Typed(ooJValue::kLong, -3), true, 0, -3.0},
      {'D', TypedReal(ooJValue::kFloat, 0.5), true, 0, 0.5},
      {'F', TypedReal(ooJValue::kDouble, 0.5), false, 0, 0},
      {'Z', Typed(ooJValue::kInt, 1), false, 0, 0},
      {'Z', Typed(ooJValue::kBoolean, 1), true, 1, 0},
      {'L', Typed(ooJValue::kInt, 1), false, 0, 0},
  };
  for (const Case& c : cases) {
    // Conversion works in place, so a copy keeps the table's value for the comparison after a
    // refusal.
    ooJValue value = c.fValue;
    // The third argument is the set of source kinds to accept, here just those that widen to the
    // target letter.
    bool accepted = ooJValue_Convert(&value, c.fLetter, ooJValue_WideningSources(c.fLetter));
    EXPECT_EQ(accepted, c.fAccepted) << c.fLetter << " from " << (int)c.fValue.fType;
    if (!accepted) {
      EXPECT_EQ(value.fType, c.fValue.fType) << "a refused value stays unchanged";
      continue;
    }
    EXPECT_EQ(value.fType, ooJValue_TypeOfLetter(c.fLetter));
    if (c.fLetter == 'F' || c.fLetter == 'D') {
      EXPECT_EQ(value.fValue.fDouble, c.fReal) << c.fLetter;
    } else {
      EXPECT_EQ(value.fValue.fLong, c.fInteger) << c.fLetter;
    }
  }
}

TEST_F(JValueTest, FloatingToIntegralTruncatesTowardZeroAndSaturates) {
  // With every bit set no source kind is refused, which lets through the narrowing conversions
  // that the widening sets exclude.
  u32 all = ~0u;
  // Targets 'I' and 'J' drop the fraction, 'I' clamps 1e20 to 2147483647, and NaN gives 0. The
  // narrower targets keep only their low bits: 300.7 becomes 300, and 300 - 256 = 44 as a byte,
  // while -1.0 becomes -1, which is 0xFFFF as a char.
  struct Case {
    char fLetter;
    double fReal;
    i64 fExpected;
  } cases[] = {
      {'J', -2.9, -2}, {'J', 2.9, 2}, {'I', 1e20, 2147483647}, {'I', -1e20, -2147483647LL - 1},
      {'J', 0.0 / 0.0, 0}, {'B', 300.7, 44}, {'C', -1.0, 0xFFFF},
  };
  for (const Case& c : cases) {
    ooJValue value = TypedReal(ooJValue::kDouble, c.fReal);
    ASSERT_TRUE(ooJValue_Convert(&value, c.fLetter, all));
    EXPECT_EQ(value.fValue.fLong, c.fExpected) << c.fLetter << " " << c.fReal;
  }
}

TEST_F(JValueTest, ArrayElementsAreReadAndStoredWithTheirChecks) {
  // The arrays stay reachable (and are re-read) across the allocations below.
  ooObject* roots[6];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // The position here is the index used in roots and array() below: 0 is int[], 1 long[], 2
  // short[], 3 boolean[], 4 int[][] and 5 Object[].
  const char* const classes[] = {"[I", "[J", "[S", "[Z", "[[I", "[Ljava/lang/Object;"};
  for (int i = 0; i < 6; i++) {
    roots[i] = NewJavaArray(classes[i], 3);
    ASSERT_NE(roots[i], nullptr);
  }
  // Reads the root again at each use, so no ooArray pointer is held across a call that may
  // allocate.
  auto array = [&](int i) { return (ooArray*)roots[i]; };

  ooJValue seven = Typed(ooJValue::kInt, 7);
  ooJValue boxedSeven = Reference(ooJValue_Box(&seven));
  EXPECT_EQ(Thrown([&] { ooReflect_ArraySet(roots[0], 0, &boxedSeven); }), "");
  EXPECT_EQ(array(0)->fInt[0], 7);
  // The Integer is unboxed and then widened, so an int 7 may go into a long[].
  EXPECT_EQ(Thrown([&] { ooReflect_ArraySet(roots[1], 0, &boxedSeven); }), "");
  EXPECT_EQ(array(1)->fLong[0], 7);
  // The kind decides, not the value: 7 would fit a short, but int to short is no widening.
  EXPECT_EQ(Thrown([&] { ooReflect_ArraySet(roots[2], 0, &boxedSeven); }), "java/lang/IllegalArgumentException");
  ooJValue letter = Typed(ooJValue::kChar, 'A');
  ooJValue boxedLetter = Reference(ooJValue_Box(&letter));
  EXPECT_EQ(Thrown([&] { ooReflect_ArraySet(roots[0], 1, &boxedLetter); }), "");
  // The char widens to its code, 65.
  EXPECT_EQ(array(0)->fInt[1], 'A');
  ooJValue null = Reference(0);
  // Null holds no value to unbox for an int element, whereas the Object[] below takes it as an
  // ordinary reference.
  EXPECT_EQ(Thrown([&] { ooReflect_ArraySet(roots[0], 0, &null); }), "java/lang/IllegalArgumentException");
  ooJValue text = Reference(JavaString("x"));
  EXPECT_EQ(Thrown([&] { ooReflect_ArraySet(roots[5], 0, &text); }), "");
  EXPECT_EQ(Thrown([&] { ooReflect_ArraySet(roots[5], 0, &null); }), "");
  // The null replaced the string stored just before, so this shows a real store and not an
  // untouched element.
  EXPECT_EQ(array(5)->fObject[0], nullptr);
  // A reference the component type does not take is refused and nothing is stored.
  EXPECT_EQ(Thrown([&] { ooReflect_ArraySet(roots[4], 0, &text); }), "java/lang/IllegalArgumentException");
  EXPECT_EQ(array(4)->fObject[0], nullptr);

  ooJValue out;
  // The arrays have length 3, so 3 is the first index past the end.
  EXPECT_EQ(Thrown([&] { ooReflect_ArrayGet(&out, roots[0], 3); }), "java/lang/ArrayIndexOutOfBoundsException");
  EXPECT_EQ(Thrown([&] { ooReflect_ArrayGet(&out, roots[0], -1); }), "java/lang/ArrayIndexOutOfBoundsException");
  EXPECT_EQ(Thrown([&] { ooReflect_ArrayGet(&out, 0, 0); }), "java/lang/NullPointerException");
  // An object that is no array is told apart from a null array, which gives a
  // NullPointerException.
  EXPECT_EQ(Thrown([&] { ooReflect_ArrayGet(&out, JavaString("no array"), 0); }), "java/lang/IllegalArgumentException");
  // A boolean element holding 2 reads as true.
  array(3)->fBoolean[0] = 2;
  ooReflect_ArrayGet(&out, roots[3], 0);
  EXPECT_EQ(out.fType, ooJValue::kBoolean);
  EXPECT_EQ(out.fValue.fLong, 1);
  // An int[][] element is a reference.
  ooReflect_ArrayGet(&out, roots[4], 0);
  // The element is null at this point, so the kind must come from the component type and not from
  // the stored object.
  EXPECT_EQ(out.fType, ooJValue::kReference);
  // The frame and the roots live on this function's stack, so the frame must be unlinked before
  // returning.
  ooLinkFrame_Pop(&frame);
}

}  // namespace
