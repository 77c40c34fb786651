// Annotation values as objects, from hand-made records: the element kinds that need no class
// file to go wrong, and the failures of values whose types, constants or elements are missing.
#include <string.h>

#include "engine/ooAnnotationObjects.h"
#include "engine/ooJValue.h"
#include "objects/ooArray.h"
#include "tests/unit/common/java_harness.h"

namespace {

// Starts the Java VM once for the whole suite, since the tests look up classes and create Java
// strings and objects. The tests build ooElementValue and ooAnnotation records by hand, pass them
// to the ooAnnotation functions, and check either the object made or the class name of what was
// thrown.
class AnnotationValueTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

// What the two words hold depends on the tag: 'I' keeps its value in word0, '[' an element address
// and a count, 'c' a type descriptor, and 'e' a type descriptor and a constant name.
ooElementValue Value(u32 tag, u32 word0, u32 word1 = 0) {
  ooElementValue value;
  value.fTag = tag;
  value.fWord0 = word0;
  value.fWord1 = word1;
  return value;
}

// Standard output of body.
template <typename F>
std::string Printed(F body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

// Record words are 32 bits wide, so the string's address must fit in 32 bits to survive the cast.
u32 Symbol(const char* text) { return (u32)(uintptr_t)JavaString(text); }

// The object made, or the class name of what was thrown in *outThrown.
ooObject* Create(ooClass* owner, ooClass* expected, const ooElementValue* value, std::string* outThrown) {
  // Stays null when the call throws, because the assignment in the lambda is then not reached.
  ooObject* made = 0;
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { made = ooAnnotation_CreateElementValue(owner, expected, value); }, &result);
  *outThrown = result.Threw() ? result.fClass : "";
  return made;
}

TEST_F(AnnotationValueTest, PrimitiveValuesBecomeWrappers) {
  ooClass* owner = JavaClass("rfx/Shade");
  ASSERT_NE(owner, nullptr);
  std::string thrown;
  ooElementValue five = Value('I', 5);
  ooObject* integer = Create(owner, JavaClass("java/lang/Integer"), &five, &thrown);
  EXPECT_EQ(thrown, "");
  EXPECT_STREQ(ooObject::GetClassName(integer), "java/lang/Integer");
  // A boolean stored with only its high word set is still true.
  ooElementValue high = Value('Z', 0, 1);
  ooObject* flag = Create(owner, JavaClass("java/lang/Boolean"), &high, &thrown);
  ASSERT_NE(flag, nullptr);
  ooJValue boxed = {}, out;
  boxed.fType = ooJValue::kReference;
  boxed.fValue.fObject = flag;
  // With 0 as the last argument an object that is no wrapper throws here instead of passing
  // through unchanged.
  ooJValue_Unbox(&out, &boxed, 0);
  EXPECT_EQ(out.fType, ooJValue::kBoolean);
  // Words 0 and 1, read low first, make 4294967296, yet the value that comes back is exactly 1.
  EXPECT_EQ(out.fValue.fLong, 1);
}

TEST_F(AnnotationValueTest, ArraysTakeOnlyElementsOfTheirKind) {
  ooClass* owner = JavaClass("rfx/Shade");
  ooClass* intArray = JavaClass("[I");
  ASSERT_TRUE(owner && intArray);
  std::string thrown;
  ooElementValue elements[2] = {Value('I', 1), Value('I', 2)};
  // The record holds the address of elements, not a copy, so the change to elements[1] below
  // reaches the same array value.
  ooElementValue array = Value('[', (u32)(uintptr_t)elements, 2);
  ooObject* made = Create(owner, intArray, &array, &thrown);
  EXPECT_EQ(thrown, "");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(((ooArray*)made)->fLength, 2);
  EXPECT_EQ(((ooArray*)made)->fInt[1], 2);
  // The tag decides, not the value: a long 2 would fit an int, but it is not narrowed into an
  // int[].
  elements[1] = Value('J', 2);
  Create(owner, intArray, &array, &thrown);
  EXPECT_EQ(thrown, "java/lang/ArrayStoreException");
  // The expected type is checked as well: an array value for a type that is no array is a format
  // error, not a store error.
  Create(owner, JavaClass("java/lang/Integer"), &array, &thrown);
  EXPECT_EQ(thrown, "java/lang/annotation/AnnotationFormatError");
}

TEST_F(AnnotationValueTest, MissingTypesAndConstantsAreReported) {
  ooClass* owner = JavaClass("rfx/Shade");
  ASSERT_NE(owner, nullptr);
  std::string thrown;
  ooElementValue type = Value('c', Symbol("Lrfx/Gone;"));
  Create(owner, JavaClass("java/lang/Class"), &type, &thrown);
  EXPECT_EQ(thrown, "java/lang/TypeNotPresentException");
  ooElementValue present = Value('e', Symbol("Lrfx/Shade;"), Symbol("DARK"));
  ooObject* dark = Create(owner, owner, &present, &thrown);
  EXPECT_EQ(thrown, "");
  EXPECT_STREQ(ooObject::GetClassName(dark), "rfx/Shade");
  // The enum type resolves this time and only the constant is absent, which gives a different
  // exception from a missing type.
  ooElementValue missing = Value('e', Symbol("Lrfx/Shade;"), Symbol("DIM"));
  Create(owner, owner, &missing, &thrown);
  EXPECT_EQ(thrown, "java/lang/EnumConstantNotPresentException");
  // String does have a static field of this name, so the refusal comes from String not being an
  // enum rather than from a failed lookup.
  ooElementValue notEnum = Value('e', Symbol("Ljava/lang/String;"), Symbol("CASE_INSENSITIVE_ORDER"));
  Create(owner, owner, &notEnum, &thrown);
  EXPECT_EQ(thrown, "java/lang/annotation/AnnotationFormatError");
}

TEST_F(AnnotationValueTest, AnElementWithoutItsMethodSpoilsTheAnnotation) {
  ooClass* owner = JavaClass("rfx/Shade");
  ASSERT_NE(owner, nullptr);
  ooAnnotation annotation;
  annotation.fType = JavaString("Lrfx/Mark;");
  annotation.fPairCount = 1;
  annotation.fUnused = 0;
  annotation.fPairs[0].fName = JavaString("shade");
  annotation.fPairs[0].fValue = Value('I', 1);
  // Starts as a non-null marker, so the null check below proves that the call returned null and
  // not that made was left unassigned.
  ooObject* made = (ooObject*)1;
  std::string printed = Printed([&] {
    JavaResult result;
    result.fCalled = true;
    java_harness::RunCaught([&] { made = ooAnnotation_CreateAnnotation(owner, &annotation); }, &result);
    EXPECT_FALSE(result.Threw()) << result;
  });
  // The failure is printed and the result is null; no exception reaches the caller.
  EXPECT_EQ(printed, "FAILED TO CREATE ANNOTATION rfx/Mark.shade\n");
  EXPECT_EQ(made, nullptr);
  // With the element the type declares, the annotation is made.
  annotation.fPairs[0].fName = JavaString("level");
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { made = ooAnnotation_CreateAnnotation(owner, &annotation); }, &result);
  EXPECT_FALSE(result.Threw()) << result;
  ASSERT_NE(made, nullptr);
}

}  // namespace
