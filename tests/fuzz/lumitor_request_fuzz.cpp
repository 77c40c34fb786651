// Fuzz target of the status server's request reader: any bytes as one receive. The reader must
// stay inside the bytes it was given and its name buffer, and every name it hands on for a
// look-up must stay inside the page archive (no ".." segment, backslash or control byte).
// Input: the received bytes, cut to the server's receive size.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "debug/status/ooLumitorRequest.h"
#include "tests/fuzz/fuzz_process.h"

namespace {

const size_t kReceiveLimit = 1025;

void check(bool condition) {
  if (!condition) __builtin_trap();
}

bool safeName(const char* name) {
  size_t length = strlen(name);
  for (size_t i = 0; i < length; i++) {
    unsigned char c = (unsigned char)name[i];
    if (c == '\\' || c < 0x20 || c == 0x7F) return false;
    bool segmentStart = i == 0 || name[i - 1] == '/';
    bool segmentEnd = i + 2 == length || (i + 2 < length && name[i + 2] == '/');
    if (segmentStart && segmentEnd && c == '.' && name[i + 1] == '.') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  if (size > kReceiveLimit) size = kReceiveLimit;
  ooLumitorRequest request;
  memset(&request, 0xA5, sizeof request);
  ooLumitorRequest_Parse(data, (u32)size, &request);
  check(request.fAction <= kLumitorFile);
  check(request.fType != nullptr);
  check(memchr(request.fName, 0, sizeof request.fName) != nullptr);
  if (request.fAction == kLumitorError) check(request.fStatus == 400 || request.fStatus == 501);
  if (request.fAction == kLumitorPage) check(ooLumitorRequest_IsNamedPage(request.fName));
  if (request.fAction == kLumitorFile || request.fAction == kLumitorPage) {
    check(request.fName[0] != '/');
    check(safeName(request.fName));
    check(strcmp(request.fType, ooLumitorRequest_TypeOf(request.fName)) == 0);
  }
  return 0;
}
