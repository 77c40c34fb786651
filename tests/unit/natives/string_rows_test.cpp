// String and StringBuffer rows seen below Java: case mapping by language (the Turkish rules
// for a language beginning "tr", reachable from Java only through a Locale, which the class
// library does not have yet) and the StringBuffer methods the built-in rows take over.
#include <string>

#include "natives_support.h"

namespace {

struct CaseRow {
  bool upper;
  const char* text;
  const char* language;  // 0: null
  const char* expected;  // UTF-8
};

TEST_F(NativesTest, CaseMappingFollowsTheLanguage) {
  ooMethod* toUpper = JavaMethod("java/lang/String", "toUpperCaseNative", "(Ljava/lang/String;)Ljava/lang/String;");
  ooMethod* toLower = JavaMethod("java/lang/String", "toLowerCaseNative", "(Ljava/lang/String;)Ljava/lang/String;");
  const CaseRow rows[] = {
      {true, "title", "tr", "T\xC4\xB0TLE"},     // i -> U+0130
      {false, "TITLE", "tr", "t\xC4\xB1tle"},    // I -> U+0131
      {true, "title", "trk", "T\xC4\xB0TLE"},    // the first two bytes decide
      {true, "title", "en", "TITLE"},
      {false, "TITLE", 0, "title"},
      {true, "title", "t", "TITLE"},
      {false, "\xC3\x89T\xC3\x89", "tr", "\xC3\xA9t\xC3\xA9"},
  };
  for (const CaseRow& row : rows) {
    ooObject* language = row.language != 0 ? (ooObject*)JavaString(row.language) : 0;
    JavaResult result = CallMethod(row.upper ? toUpper : toLower, (ooObject*)JavaString(row.text), language);
    EXPECT_EQ(row.expected, JavaText(result.Object())) << row.text << " " << (row.language ? row.language : "null");
  }
}

TEST_F(NativesTest, StringBufferRowsTakeOverTheJavaBodies) {
  const char* const methods[][2] = {
      {"<init>", "()V"},
      {"<init>", "(I)V"},
      {"<init>", "(Ljava/lang/String;)V"},
      {"toString", "()Ljava/lang/String;"},
      {"append", "(Ljava/lang/String;)Ljava/lang/StringBuffer;"},
      {"append", "(C)Ljava/lang/StringBuffer;"},
  };
  ASSERT_NE(nullptr, JavaClass("java/lang/StringBuffer"));
  for (const auto& method : methods) {
    ooMethod* found = JavaMethod("java/lang/StringBuffer", method[0], method[1]);
    ASSERT_NE(nullptr, found) << method[0] << method[1];
    EXPECT_NE(0, found->fFlags & ooMethod::NATIVE) << method[0] << method[1];
    EXPECT_NE(nullptr, found->fNativeProc) << method[0] << method[1];
  }
  // The other appends stay Java.
  ooMethod* appendInt = JavaMethod("java/lang/StringBuffer", "append", "(I)Ljava/lang/StringBuffer;");
  ASSERT_NE(nullptr, appendInt);
  EXPECT_EQ(0, appendInt->fFlags & ooMethod::NATIVE);
}

}  // namespace
