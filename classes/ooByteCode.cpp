// Code records: the tables behind the code, pc-to-line mapping and release. Tables are read
// in their stored order, never sorted; the record is one native block booked under ByteCode.
#include "classes/ooByteCode.h"

#include "memory/ooNativeAlloc.h"
#include "verifier/ooDataFlow.h"

namespace {

// Words (u16) of each table kind's entry.
const u32 kExceptionEntryWords = 4;
const u32 kLineEntryWords = 2;
const u32 kLocalEntryWords = 5;

// The tables are u16 arrays, so an odd code length is rounded up: 5 bytes of code put the first
// table at fCode + 6.
u16* afterCode(ooByteCode* code) { return (u16*)(code->fCode + ((code->fCodeLength + 1u) & ~1u)); }

// One count word plus the entries: a line table of 3 entries is 7 words long.
u16* skipTable(u16* table, u32 entryWords) { return table + 1 + table[0] * entryWords; }

}  // namespace

u16* ooByteCode::GetExceptionTable(ooByteCode* code) {
  return (code->fFlags & kExceptionTable) ? afterCode(code) : 0;
}

u16* ooByteCode::GetLineNumberTable(ooByteCode* code) {
  if ((code->fFlags & kLineNumberTable) == 0) return 0;
  u16* table = afterCode(code);
  if (code->fFlags & kExceptionTable) table = skipTable(table, kExceptionEntryWords);
  return table;
}

u16* ooByteCode::GetLocalVariableTable(ooByteCode* code) {
  if ((code->fFlags & kLocalVariableTable) == 0) return 0;
  u16* table = afterCode(code);
  // An absent table takes no space, not even a count word, so only flagged tables are stepped
  // over.
  if (code->fFlags & kExceptionTable) table = skipTable(table, kExceptionEntryWords);
  if (code->fFlags & kLineNumberTable) table = skipTable(table, kLineEntryWords);
  return table;
}

i32 ooByteCode::PCToLine(ooByteCode* code, i32 pc) {
  i32 index;
  return PCToLine(code, pc, &index);
}

i32 ooByteCode::PCToLine(ooByteCode* code, i32 pc, i32* outIndex) {
  *outIndex = -1;
  const u16* table = GetLineNumberTable(code);
  if (table == 0 || table[0] == 0) return -1;
  u32 count = table[0];
  const u16* entries = table + 1;
  u32 found = count - 1;
  for (u32 i = 0; i + 1 < count; i++) {
    if (entries[2 * i] <= pc && pc < entries[2 * (i + 1)]) {
      found = i;
      break;
    }
  }
  *outIndex = (i32)found;
  return entries[2 * found + 1];
}

void ooByteCode::Free(ooByteCode* code) {
  if (code == 0) return;
  // Both calls take the record, so they come before its block is deleted.
  ooDataFlow_FreeCode(code);
  ooMemory_RemoveNativeUsage(kNativeByteCode, code);
  ::operator delete(code);
}
