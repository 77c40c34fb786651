// Fuzz target of the split of the manifest's Main-Class-Args value into program arguments: any
// bytes (up to the first NUL) as the value. The arguments appended must be those of a second,
// independent reading of the rules: trailing blanks, tabs, CRs and LFs dropped; arguments
// separated by blanks and tabs; one that begins with a double quote runs to the next double
// quote or the end (the quotes dropped), and the next argument may start right after it; a
// double quote inside an unquoted argument starts it anew after the quote; at most 52.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "classes/ooJar.h"
#include "options/ooOptions.h"
#include "tests/fuzz/fuzz_process.h"

namespace {

void check(bool condition) {
  if (!condition) abort();
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> Split(std::string value) {
  while (!value.empty() && (Blank(value.back()) || value.back() == '\r' || value.back() == '\n')) value.pop_back();
  std::vector<std::string> pieces;
  size_t at = 0;
  while (pieces.size() < 52) {
    while (at < value.size() && Blank(value[at])) at++;
    if (at == value.size()) break;
    std::string piece;
    if (value[at] == '"') {
      size_t close = value.find('"', at + 1);
      if (close == std::string::npos) close = value.size();
      piece = value.substr(at + 1, close - at - 1);
      at = close + 1;
    } else {
      size_t end = at;
      while (end < value.size() && !Blank(value[end])) end++;
      piece = value.substr(at, end - at);
      size_t quote = piece.rfind('"');
      if (quote != std::string::npos) piece = piece.substr(quote + 1);
      at = end + 1;
    }
    pieces.push_back(piece);
    if (at >= value.size()) break;
  }
  return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  std::string value((const char*)data, strnlen((const char*)data, size));
  std::vector<std::string> expected = Split(value);

  char* copy = new char[value.size() + 1];
  memcpy(copy, value.c_str(), value.size() + 1);
  ooOptions* options = &ooOptions::sInstance;
  ooJar_AddMainClassArgs(copy);
  delete[] copy;

  check(options->fArgumentCount == (i32)expected.size());
  for (size_t i = 0; i < expected.size(); i++) check(expected[i] == options->fArguments[i]);
  for (i32 i = 0; i < options->fArgumentCount; i++) delete[] options->fArguments[i];
  options->fArgumentCount = 0;
  return 0;
}
