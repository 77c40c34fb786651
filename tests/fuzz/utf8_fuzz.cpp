// Fuzz target of modified UTF-8 decoding and of the standard UTF-8 to UTF-16 conversion. The
// well-formed prefix ooUTF8_ValidPrefixLength finds must decode, in whole chars, to chars that
// encode (in shortest forms: the decoder also takes longer ones) and decode back the same, and
// count as many chars in the counting functions;
// the lenient decoders must stop at the NUL of a NUL-terminated copy; the conversion must stay
// inside its target in every mode, and in strict mode agree with a decoder written here.
// Input: a mode byte (the conversion's target size, in units), then the text.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "objects/ooUTF8.h"
#include "tests/fuzz/fuzz_process.h"

namespace {

void checkAt(bool condition, int line) {
  if (!condition) {
    fprintf(stderr, "utf8_fuzz.cpp:%d: check failed\n", line);
    abort();
  }
}
#define check(condition) checkAt(condition, __LINE__)

// Standard UTF-8, shortest forms only, surrogate values allowed as ooUTF8_IsLegalSequence
// allows them: the units, or false at the first sequence that is not one.
bool DecodeStandard(const u8* bytes, size_t length, std::vector<u16>* units) {
  for (size_t i = 0; i < length;) {
    u8 lead = bytes[i];
    u32 more = lead < 0x80 ? 0 : lead >= 0xC2 && lead <= 0xDF ? 1 : (lead & 0xF0) == 0xE0 ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : 9;
    if (more == 9 || (more > 0 && i + more >= length)) return false;
    u32 value = more == 0 ? lead : lead & (0x3F >> more);
    for (u32 k = 1; k <= more; k++) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      value = value << 6 | (bytes[i + k] & 0x3F);
    }
    if ((more == 2 && value < 0x800) || (more == 3 && (value < 0x10000 || value > 0x10FFFF))) return false;
    if (value > 0xFFFF) {
      units->push_back((u16)(0xD800 + ((value - 0x10000) >> 10)));
      units->push_back((u16)(0xDC00 + ((value - 0x10000) & 0x3FF)));
    } else {
      units->push_back((u16)value);
    }
    i += 1 + more;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  if (size < 1) return 0;
  u32 targetUnits = data[0];
  size_t length = size - 1;
  // Exact-size copies, so that a read past the end is seen.
  u8* counted = (u8*)malloc(length > 0 ? length : 1);
  memcpy(counted, data + 1, length);
  u8* terminated = (u8*)malloc(length + 1);
  memcpy(terminated, data + 1, length);
  terminated[length] = 0;

  // The well-formed prefix round-trips.
  u32 prefix = ooUTF8_ValidPrefixLength(counted, (u32)length);
  check(prefix <= length);
  std::vector<u16> chars;
  const u8* cursor = counted;
  while (cursor < counted + prefix) chars.push_back((u16)ooUTF8_DecodeChar(&cursor));
  check(cursor == counted + prefix);
  // Encoded again they decode the same.
  std::vector<u8> encoded(3 * chars.size() + 1);
  u8* out = encoded.data();
  i32 left = (i32)encoded.size();
  for (u16 ch : chars) left = ooUTF8_EncodeChar(&out, left, ch);
  u32 encodedLength = (u32)(out - encoded.data());
  check(left >= 0 && encodedLength <= prefix && ooUTF8_ValidPrefixLength(encoded.data(), encodedLength) == encodedLength);
  check(ooUTF8_Length(chars.data(), (u32)chars.size()) == encodedLength + 1);
  cursor = encoded.data();
  for (u16 ch : chars) check(ooUTF8_DecodeChar(&cursor) == ch);
  u32 count = 0;
  check(ooUTF8_CountCharsValid(counted, prefix, &count) == 1 && count == chars.size());
  if (prefix == length) check(memchr(counted, 0, length) == 0);

  // The lenient walks stop at the NUL.
  u32 countedChars = 0;
  ooUTF8_CountCharsValid(counted, (u32)length, &countedChars);
  check(countedChars <= length);
  u32 walked = ooUTF8_CountChars(terminated);
  cursor = terminated;
  for (u32 i = 0; i < walked; i++) ooUTF8_SkipChar(&cursor);
  check(cursor <= terminated + strlen((const char*)terminated));

  // The conversion stays inside its target; strict mode agrees with the decoder above.
  std::vector<u16> reference;
  bool standard = DecodeStandard(counted, length, &reference);
  for (int mode : {kConversionStrict, kConversionLenient, kConversionReplace}) {
    u16* target = (u16*)malloc((targetUnits > 0 ? targetUnits : 1) * sizeof(u16));
    const u8* source = counted;
    u16* unit = target;
    int result = ConvertUTF8toUTF16(&source, counted + length, &unit, target + targetUnits, mode);
    check(result >= kConversionOK && result <= kConversionSourceIllegal);
    check(source >= counted && source <= counted + length && unit >= target && unit <= target + targetUnits);
    if (mode == kConversionReplace) check(result != kConversionSourceIllegal && result != kConversionSourceExhausted);
    if (mode == kConversionStrict && standard && reference.size() <= targetUnits) {
      check(result == kConversionOK && (size_t)(unit - target) == reference.size());
      check(reference.empty() || memcmp(target, reference.data(), reference.size() * sizeof(u16)) == 0);
    }
    if (mode == kConversionStrict && result == kConversionOK) check(standard || memchr(counted, 0xC0, length) != 0);
    free(target);
  }
  free(terminated);
  free(counted);
  return 0;
}
