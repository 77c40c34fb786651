// CRC-32 over a table built at compile time.
#include "platform/ooCRC32.h"

namespace {

// Computes a reflected CRC-32 a byte at a time: each table entry holds the effect of eight shift
// steps on one byte value, and both hash functions feed their bytes through Step.
struct CRCTable {
  u32 fEntries[256];
  constexpr CRCTable() : fEntries() {
    for (u32 i = 0; i < 256; i++) {
      u32 c = i;
      for (int k = 0; k < 8; k++) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
      fEntries[i] = c;
    }
  }
};
constexpr CRCTable sTable;

inline u32 Step(u32 crc, u8 byte) { return (crc >> 8) ^ sTable.fEntries[(crc ^ byte) & 0xFF]; }

}  // namespace

u32 ooCRC32_String(const char* text, u32 n) {
  // n is tested first, so text is not read when n is 0.
  if (n == 0 || text[0] == 0) return 0;
  u32 crc = 0xFFFFFFFFu;
  for (u32 i = 0; i < n && text[i] != 0; i++) crc = Step(crc, (u8)text[i]);
  return crc ^ 0xFFFFFFFFu;
}

u32 ooCRC32_Word(u32 value) {
  u32 crc = 0xFFFFFFFFu;
  for (int shift = 24; shift >= 0; shift -= 8) crc = Step(crc, (u8)(value >> shift));
  return crc ^ 0xFFFFFFFFu;
}
