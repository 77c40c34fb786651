// The registration order and the tables whose natives are not written yet: each has its
// class name and no rows, so that the class behaves as if it had no table until its natives
// arrive (a row then moves the table into the natives' own file).
#include "natives/ooNativeTables.h"

ooNativeTable* const kNativeTables[kNativeTableCount] = {
#define OO_NATIVE_TABLE(symbol, className, rows) &ooNatives_##symbol,
#include "natives/ooNativeTables.inc"
#undef OO_NATIVE_TABLE
};

void ooNativeTables_RegisterAll() {
  for (u32 i = 0; i < kNativeTableCount; i++) ooNativeTable_Register(kNativeTables[i]);
}

namespace {
__attribute__((unused)) ooNativeMethodEntry kNoRows[] = {{0, 0, 0}};
}  // namespace

#define OO_TABLE_WITHOUT_ROWS(symbol, className) ooNativeTable ooNatives_##symbol = {className, kNoRows, 0, 0};

