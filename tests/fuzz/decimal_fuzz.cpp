// Fuzz target of the decimal-to-binary conversions: any bytes, each taken as one char (0 to 255),
// as the text of Double.parseDouble and Float.parseFloat in a started VM. Each call returns or
// throws NumberFormatException, nothing else; where the text lies in the grammar that Java and
// the C library share (an optional sign, digits with an optional point or a point and digits,
// an optional exponent with an optional sign), it must return, and the bits must be strtod's
// and strtof's (the nearest value, ties to even).
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "engine/ooLinkFrame.h"
#include "objects/ooString.h"
#include "tests/fuzz/fuzz_java.h"

namespace {

ooMethod* sParseDouble;
ooMethod* sParseFloat;

void check(bool condition) {
  if (!condition) abort();
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// [+-]? (digits ('.' digits?)? | '.' digits) ([eE] [+-]? digits)?
bool CommonGrammar(const std::string& text) {
  size_t at = 0;
  size_t size = text.size();
  if (at < size && (text[at] == '+' || text[at] == '-')) at++;
  size_t whole = at;
  while (at < size && Digit(text[at])) at++;
  bool digits = at > whole;
  if (at < size && text[at] == '.') {
    size_t fraction = ++at;
    while (at < size && Digit(text[at])) at++;
    digits = digits || at > fraction;
  }
  if (!digits) return false;
  if (at < size && (text[at] == 'e' || text[at] == 'E')) {
    at++;
    if (at < size && (text[at] == '+' || text[at] == '-')) at++;
    size_t exponent = at;
    while (at < size && Digit(text[at])) at++;
    if (at == exponent) return false;
  }
  return at == size;
}

// Calls the parser with the text as a new String; answers what it threw, 0 when it returned.
ooObject* Parse(ooMethod* method, const std::string& text, ooJValue* out) {
  u16* chars = new u16[text.size() + 1];
  for (size_t i = 0; i < text.size(); i++) chars[i] = (u8)text[i];
  ooObject* roots[1] = {0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  roots[0] = ooString_NewFromUnicode(chars, (i32)text.size());
  delete[] chars;
  ooObject* thrown = FuzzJavaCall(out, method, 0, roots[0]);
  ooLinkFrame_Pop(&frame);
  return thrown;
}

void CheckThrown(ooObject* thrown, bool common) {
  if (thrown == 0) return;
  check(!common);
  check(strcmp(ooObject::GetClassName(thrown), "java/lang/NumberFormatException") == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartFuzzJava("-Xmx64M");
  sParseDouble = FuzzJavaMethod(FuzzJavaClass("java/lang/Double"), "parseDouble", "(Ljava/lang/String;)D");
  sParseFloat = FuzzJavaMethod(FuzzJavaClass("java/lang/Float"), "parseFloat", "(Ljava/lang/String;)F");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  std::string text((const char*)data, size);
  bool common = CommonGrammar(text);

  ooJValue value;
  ooObject* thrown = Parse(sParseDouble, text, &value);
  CheckThrown(thrown, common);
  if (common) {
    check(value.fType == ooJValue::kDouble);
    double expected = strtod(text.c_str(), 0);
    check(memcmp(&expected, &value.fValue.fDouble, sizeof expected) == 0);
  }

  thrown = Parse(sParseFloat, text, &value);
  CheckThrown(thrown, common);
  if (common) {
    check(value.fType == ooJValue::kFloat);
    float expected = strtof(text.c_str(), 0);
    float got = (float)value.fValue.fDouble;
    check(memcmp(&expected, &got, sizeof expected) == 0);
  }
  return 0;
}
