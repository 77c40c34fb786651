// Joining command lines with password values masked.
#include "options/ooCommandLine.h"

#include <string.h>
#include <strings.h>

// Builds a printable command line in two passes: one adds up the bytes each argument will take,
// the other writes into a buffer of that size. shownLength and appendShown must agree on when and
// how an argument is masked, or the writes would not fit the buffer.
static const char kMask[] = "****";

bool ooCommandLine_IsPasswordOption(const char* argument) {
  if (argument == 0 || argument[0] != '-') return false;
  const char* end = strchr(argument, '=');
  size_t length = end != 0 ? (size_t)(end - argument) : strlen(argument);
  // Only the name before '=' is searched: in "-keypass=ab" the length is 8 and i = 4 matches.
  for (size_t i = 1; i + 4 <= length; i++) {
    if (strncasecmp(argument + i, "pass", 4) == 0) return true;
  }
  return false;
}

// Appends one argument as shown, masked when `masked` or when it defines a password.
static size_t shownLength(const char* argument, bool masked) {
  if (masked) return sizeof(kMask) - 1;
  const char* equals = strchr(argument, '=');
  // "-keypass=ab" counts 9 + 4 = 13 bytes.
  if (equals != 0 && ooCommandLine_IsPasswordOption(argument)) return (size_t)(equals + 1 - argument) + sizeof(kMask) - 1;
  return strlen(argument);
}

static char* appendShown(char* out, const char* argument, bool masked) {
  const char* equals = strchr(argument, '=');
  if (!masked && equals != 0 && ooCommandLine_IsPasswordOption(argument)) {
    size_t keep = (size_t)(equals + 1 - argument);
    memcpy(out, argument, keep);
    out += keep;
    masked = true;
  }
  const char* text = masked ? kMask : argument;
  size_t length = strlen(text);
  memcpy(out, text, length);
  return out + length;
}

char* ooCommandLine_Join(int argc, char** argv, int first, bool trailingBlank) {
  // The 1 is for the closing zero, all that an empty range needs.
  size_t total = 1;
  for (int i = first; i < argc; i++) {
    // IsPasswordOption refuses a null, so strchr never gets one.
    bool masked = i > first && ooCommandLine_IsPasswordOption(argv[i - 1]) && strchr(argv[i - 1], '=') == 0;
    total += shownLength(argv[i] != 0 ? argv[i] : "", masked) + 1;
  }
  char* line = new char[total];
  char* out = line;
  for (int i = first; i < argc; i++) {
    bool masked = i > first && ooCommandLine_IsPasswordOption(argv[i - 1]) && strchr(argv[i - 1], '=') == 0;
    if (!trailingBlank && i > first) *out++ = ' ';
    out = appendShown(out, argv[i] != 0 ? argv[i] : "", masked);
    if (trailingBlank) *out++ = ' ';
  }
  *out = 0;
  return line;
}
