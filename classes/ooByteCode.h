// Code records: a method's normalised bytecode followed by its exception, line-number and
// local-variable tables (only those whose flag is set, each a u16 count then the entries).
// fCode must start 4-byte aligned: switch padding is computed on addresses.
#ifndef OO_BYTECODE_H
#define OO_BYTECODE_H

#include "platform/ooTypes.h"

struct ooMethod;

// Layout (i386, 12-byte head): 0 fStackSize(16)  2 fLocalSize(16)  4 fFlags(16)
// 6 fCodeLength(16)  8 fFlowInfo  12 fCode (padded to an even length), then the tables.
struct ooByteCode {
  u16 fStackSize;     // max_stack
  u16 fLocalSize;     // max_locals
  u16 fFlags;
  u16 fCodeLength;    // bytes of code, before padding
  void* fFlowInfo;    // data-flow block structure, 0 until first needed
  u8 fCode[];

  enum : u16 {
    kExceptionTable = 0x1,
    kLineNumberTable = 0x2,
    kLocalVariableTable = 0x4,
    kBackwardBranch = 0x8,
    kFlaggedInstruction = 0x10,  // an instruction marked in the opcode flag table
  };

  // The tables behind the code, each {u16 count, entries}; 0 when the record has none.
  // Entries: exception {start, end, handler, catch type}, line {start pc, line},
  // local variable {start pc, length, name, descriptor, slot}.
  static u16* GetExceptionTable(ooByteCode* code);
  static u16* GetLineNumberTable(ooByteCode* code);
  static u16* GetLocalVariableTable(ooByteCode* code);

  // The source line of a pc offset: the first entry (in stored order) whose range holds the pc,
  // else the last entry's line; -1 without a line table.
  static i32 PCToLine(ooByteCode* code, i32 pc);
  // The same, with the index of the entry that gave the line (-1 without a line table).
  static i32 PCToLine(ooByteCode* code, i32 pc, i32* outIndex);

  // Releases the record (native heap, booked under ByteCode). A null record is ignored.
  static void Free(ooByteCode* code);

  // Builds the record and normalises the code (ooByteCodeNormalize.cpp). Each table is the
  // class-file bytes starting with the big-endian count (holding all its counted entries), or
  // 0. The method's class supplies the constant-pool count. Throws ClassFormatError for empty
  // code or a length, max_stack or max_locals above 0xFFFF, VerifyError for malformed
  // instructions and for opcodes no class file holds (186 and the VM's own 202-255); on a
  // throw the record is freed and nothing is attached to the method. The result is booked
  // under ByteCode.
  static ooByteCode* Create(ooMethod* method, const u8* code, u32 length, u32 maxStack, u32 maxLocals,
                            const u8* exceptionTable, const u8* lineTable, const u8* localTable);
  // The pass itself, into a record with room for the padded code and the tables.
  static void Normalize(ooByteCode* record, ooMethod* method, const u8* code, u32 length, u32 maxStack,
                        u32 maxLocals, const u8* exceptionTable, const u8* lineTable, const u8* localTable);
  // The start pc of the first entry with that line, else of the first entry whose line and its
  // successor's bracket it; else -1 when strict, otherwise the last entry's pc. -1 without a table.
  static i32 LineToPC(ooByteCode* code, i32 line, int strict);
  // For stepping over the source line at instruction: 1 with *outEnd at the first instruction
  // reached on another line; 0 when the line can end only by a branch, switch, return, throw
  // or breakpoint, or never. *outFlag is always cleared.
  static int GetLineExit(ooByteCode* code, void* unused, u8* instruction, u8** outEnd, int* outFlag);
  // Moves to the instruction that runs next when that needs no operand values: false, without
  // moving, at conditional branches, ret, switches, returns, athrow and breakpoints; goto
  // follows its offset. A breakpoint byte is read as the opcode it covers.
  static bool NextInstruction(u8** instruction);
  // Pairs: quickening may replace the opcode of an instruction by one that also runs the
  // instruction after it, which keeps its own bytes (a jump to it runs it alone). A reader of
  // code takes a pair's opcode as its first instruction's, length included. Pairs are only
  // formed in a VM without a debugger, so no patch ever covers one. In class files the five
  // opcodes are reserved, and normalisation refuses them.
  enum : u8 {
    kPairAload0Getfield = 0xD0,  // aload_0, then getfield_qr or getfielda_qr
    kPairIloadLoad = 0xEB,       // iload n, then iload, fload or aload m (or a load pair)
    kPairAloadLoad = 0xFA,       // aload n, then the same
    kPairDupStore = 0xD7,        // dup, then astore n
    kPairAloadMonitorexit = 0xE7,  // aload n, then monitorexit
  };
  static u8 FirstOfPair(u8 opcode) {
    switch (opcode) {
      case kPairAload0Getfield: return 0x2A;
      case kPairIloadLoad: return 0x15;
      case kPairAloadLoad: return 0x19;
      case kPairDupStore: return 0x59;
      case kPairAloadMonitorexit: return 0x19;
      default: return opcode;
    }
  }
  // Opcode length and flag tables (256 entries each, ooOpcodeTables.cpp).
  static const u8 kOpcodeLength[256];
  static const u8 kOpcodeFlags[256];
};

static_assert(offsetof(ooByteCode, fStackSize) == 0, "code record layout");
static_assert(offsetof(ooByteCode, fLocalSize) == 2, "code record layout");
static_assert(offsetof(ooByteCode, fFlags) == 4, "code record layout");
static_assert(offsetof(ooByteCode, fCodeLength) == 6, "code record layout");
static_assert(offsetof(ooByteCode, fFlowInfo) == 8, "code record layout");
static_assert(offsetof(ooByteCode, fCode) == 12, "code record layout");
static_assert(sizeof(ooByteCode) == 12, "code record layout");

#endif
