// String case mapping by language: the Turkish rules for a language beginning "tr" (reachable
// from Java only through a Locale, which the class library does not have yet).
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

}  // namespace
