// TEMPORARY stand-in for the code-record builder while it is built elsewhere: records laid
// out as the real builder lays them out (code, then the tables in native order), without
// normalisation. Deleted when ooByteCode::Create is on the main line.
#include <string.h>

#include "classes/ooByteCode.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "memory/ooNativeAlloc.h"

// Defines a 256-entry constant table and builds a code record in a single allocation. Create sizes
// the block with TableBytes, copies the code in, then lets CopyTable append each table that has
// entries and return where the next one starts. A flag bit in the record marks each table written.
// Tables arrive as big-endian byte pairs and are stored as native u16 values.
const u8 ooByteCode::kOpcodeLength[256] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    2, 3, 2, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 0, 0, 1, 1, 1, 1,
    1, 1, 3, 3, 3, 3, 3, 3, 3, 5, 5, 3, 2, 3, 1, 1,
    3, 3, 1, 1, 1, 4, 3, 3, 5, 5, 3, 3, 8, 8, 3, 2,
    1, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4,
    4, 4, 6, 3, 3, 3, 5, 5, 2, 3, 3, 1, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 8, 2, 2, 1, 1,
};

namespace {

// A table is a two-byte count followed by count entries of words u16 each: one exception entry
// gives 2 + 2 * 4 * 1 = 10 bytes. Null takes no room.
u32 TableBytes(const u8* table, u32 words) { return table == nullptr ? 0 : 2 + 2 * words * (table[0] << 8 | table[1]); }

u8* CopyTable(u8* out, const u8* table, u32 words) {
  u32 count = table[0] << 8 | table[1];
  u16* p = (u16*)out;
  *p++ = (u16)count;
  for (u32 i = 0; i < count * words; i++) *p++ = (u16)(table[2 + 2 * i] << 8 | table[3 + 2 * i]);
  return (u8*)p;
}

}  // namespace

ooByteCode* ooByteCode::Create(ooMethod* method, const u8* code, u32 length, u32 maxStack, u32 maxLocals,
                               const u8* exceptionTable, const u8* lineTable, const u8* localTable) {
  if (length == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat(0));
  // Rounded up to even so that the tables behind the code are aligned for u16: 3 bytes of code
  // take 4, while fCodeLength stays 3.
  u32 padded = (length + 1) & ~1u;
  u32 size = sizeof(ooByteCode) + padded + TableBytes(exceptionTable, 4) + TableBytes(lineTable, 2) +
             TableBytes(localTable, 5);
  ooByteCode* record = (ooByteCode*)::operator new(size);
  memset(record, 0, size);
  ooMemory_AddNativeUsage(kNativeByteCode, record);
  record->fStackSize = (u16)maxStack;
  record->fLocalSize = (u16)maxLocals;
  record->fCodeLength = (u16)length;
  memcpy(record->fCode, code, length);
  u8* p = record->fCode + padded;
  const u8* tables[3] = {exceptionTable, lineTable, localTable};
  const u32 words[3] = {4, 2, 5};
  const u16 flags[3] = {kExceptionTable, kLineNumberTable, kLocalVariableTable};
  for (int i = 0; i < 3; i++) {
    // A table with count 0 is treated like a null one: no flag and no bytes written, although size
    // did reserve its two count bytes.
    if (tables[i] == nullptr || (tables[i][0] == 0 && tables[i][1] == 0)) continue;
    record->fFlags |= flags[i];
    p = CopyTable(p, tables[i], words[i]);
  }
  return record;
}

