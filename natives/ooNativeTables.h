// The program's built-in native tables, declared in registration order (ooNativeTables.inc).
// Each table is defined next to its natives; a table whose natives are not written yet is
// defined without rows in ooNativeTables.cpp, so that every class keeps its place in the order.
#ifndef OO_NATIVETABLES_H
#define OO_NATIVETABLES_H

#include "engine/ooNativeTable.h"
#include "platform/ooTypes.h"

#define OO_NATIVE_TABLE(symbol, className, rows) extern ooNativeTable ooNatives_##symbol;
#include "natives/ooNativeTables.inc"
#undef OO_NATIVE_TABLE

enum : u32 {
#define OO_NATIVE_TABLE(symbol, className, rows) kNativeTableIndex_##symbol,
#include "natives/ooNativeTables.inc"
#undef OO_NATIVE_TABLE
  kNativeTableCount
};

// Every table, in registration order.
extern ooNativeTable* const kNativeTables[kNativeTableCount];

// Registers every table in that order (start-up, before the core classes load).
void ooNativeTables_RegisterAll();

#endif
