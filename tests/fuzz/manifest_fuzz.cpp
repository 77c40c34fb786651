// Fuzz target of the manifest reader: any bytes as a manifest's text, searched for the headers
// -jar reads and for a name taken from the input. Each value found must match a second,
// independent reading of the header rules (a header starts a line, its name is matched without
// case and followed by ':', spaces follow, the value runs to the line's end and on through each
// continuation line that starts with a space, that space dropped; an empty value is absent;
// nothing is found in a manifest where a continuation line comes first or after an empty line),
// and its split into system properties must give the pairs an independent split gives.
// Input: a name length (u8), the name, then the manifest text (a NUL ends either early).
#include <ctype.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "classes/ooJar.h"
#include "tests/fuzz/fuzz_process.h"

namespace {

typedef std::vector<std::pair<std::string, std::string>> Pairs;

void check(bool condition) {
  if (!condition) abort();
}

bool LineEnd(char c) { return c == '\r' || c == '\n'; }

// The start of the line after the one at at (a break is CR LF, CR or LF); the end at the end.
size_t NextLine(const std::string& text, size_t at) {
  while (at < text.size() && !LineEnd(text[at])) at++;
  if (at < text.size() && text[at] == '\r') at++;
  if (at < text.size() && text[at] == '\n') at++;
  return at;
}

// Every line that starts with a space follows a line that is not empty.
bool ContinuationsFollowLines(const std::string& text) {
  size_t before = 0;  // length of the line before, 0 at the start
  for (size_t line = 0; line < text.size(); line = NextLine(text, line)) {
    if (text[line] == ' ' && before == 0) return false;
    size_t end = line;
    while (end < text.size() && !LineEnd(text[end])) end++;
    before = end - line;
  }
  return true;
}

bool Reference(const std::string& text, const std::string& name, std::string* value) {
  if (!ContinuationsFollowLines(text)) return false;
  for (size_t line = 0; line < text.size(); line = NextLine(text, line)) {
    if (text.size() - line <= name.size() || text[line + name.size()] != ':') continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; i++) same = tolower((uint8_t)text[line + i]) == tolower((uint8_t)name[i]);
    if (!same) continue;
    size_t at = line + name.size() + 1;
    while (at < text.size() && text[at] == ' ') at++;
    value->clear();
    for (;;) {
      while (at < text.size() && !LineEnd(text[at])) value->push_back(text[at++]);
      size_t next = NextLine(text, at);
      if (next >= text.size() || text[next] != ' ') break;
      at = next + 1;
    }
    return !value->empty();
  }
  return false;
}

// Pieces between commas; blanks and tabs before the key skipped; the first '=' ends the key
// (none: the empty value); pieces with an empty key left out.
Pairs ReferenceProperties(const std::string& value) {
  Pairs pairs;
  size_t start = 0;
  for (;;) {
    size_t comma = value.find(',', start);
    std::string piece = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t key = piece.find_first_not_of(" \t");
    if (key != std::string::npos) {
      size_t equals = piece.find('=', key);
      std::string name = piece.substr(key, equals == std::string::npos ? std::string::npos : equals - key);
      std::string rest = equals == std::string::npos ? "" : piece.substr(equals + 1);
      if (!name.empty()) pairs.push_back(std::make_pair(name, rest));
    }
    if (comma == std::string::npos) return pairs;
    start = comma + 1;
  }
}

void Collect(void* context, const char* key, const char* value) {
  ((Pairs*)context)->push_back(std::make_pair(std::string(key), std::string(value)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  if (size < 1) return 0;
  size_t nameLength = data[0] < size - 1 ? data[0] : size - 1;
  std::string ownName((const char*)data + 1, nameLength);
  std::string text((const char*)data + 1 + nameLength, size - 1 - nameLength);
  text.resize(strlen(text.c_str()));
  ownName.resize(strlen(ownName.c_str()));
  // The reader gets a block of exactly the text and its NUL, so a read past it is seen.
  char* manifest = (char*)malloc(text.size() + 1);
  memcpy(manifest, text.c_str(), text.size() + 1);
  const std::string names[] = {"Main-Class", "Class-Path", "System-Properties", "Main-Class-Args", ownName};
  for (const std::string& name : names) {
    // A name that starts with a space or holds ':' can never be a header's name.
    if (name.empty() || name[0] == ' ' || name.find(':') != std::string::npos) continue;
    char* found = ooJar_FindAttribute(manifest, name.c_str());
    std::string expected;
    bool present = Reference(text, name, &expected);
    check((found != 0) == present);
    if (found == 0) continue;
    check(expected == found);
    Pairs pairs;
    ooJar_SplitSystemProperties(found, Collect, &pairs);
    check(pairs == ReferenceProperties(expected));
    delete[] found;
  }
  free(manifest);
  return 0;
}
