// Code-record construction: the normalisation pass (operands to native order, short local
// forms, wide folded into combined opcodes) and the copy of the tables; then the readers that
// walk normalised code. The walk never reads past fCodeLength, and a throw leaves no record.
#include "classes/ooByteCode.h"

#include <string.h>

#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooNativeAlloc.h"

namespace {

// The opcodes the pass and the readers treat by name.
enum : u8 {
  kSipush = 17,
  kLdcW = 19,
  kLdc2W = 20,
  kIload = 21,    // iload, lload, fload, dload, aload: 21-25
  kIload0 = 26,   // first of the four short forms of each kind
  kAload = 25,
  kIstore = 54,   // istore .. astore: 54-58
  kAstore = 58,
  kIstore0 = 59,
  kIinc = 132,
  kIfeq = 153,
  kIfAcmpne = 166,
  kGoto = 167,
  kJsr = 168,
  kRet = 169,
  kTableswitch = 170,
  kLookupswitch = 171,
  kIreturn = 172,
  kReturn = 177,
  kGetstatic = 178,
  kInvokeinterface = 185,
  kInvokedynamic = 186,
  kNew = 187,
  kAnewarray = 189,
  kAthrow = 191,
  kCheckcast = 192,
  kInstanceof = 193,
  kWide = 196,
  kMultianewarray = 197,
  kIfnull = 198,
  kIfnonnull = 199,
  kGotoW = 200,
  kJsrW = 201,
  kFirstVMOpcode = 202,
  kWideRet = 209,
  kWideIload = 216,
  kWideIstore = 221,
  kWideIinc = 226,
  kLookupswitchNoPairs = 254,
  kBreakpoint = 255,
};

// Words (u16) of each table kind's entry.
const u32 kExceptionEntryWords = 4;
const u32 kLineEntryWords = 2;
const u32 kLocalEntryWords = 5;

__attribute__((noreturn)) void throwVerifyError() {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::Verify((const char*)0));
}

__attribute__((noreturn)) void throwClassFormatError() {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat((const char*)0));
}

// The record's u16 fields cannot hold more; a larger value would be cut silently.
void checkSizes(u32 length, u32 maxStack, u32 maxLocals) {
  if (length == 0 || length > 0xFFFF || maxStack > 0xFFFF || maxLocals > 0xFFFF) throwClassFormatError();
}

inline u32 paddedLength(u32 length) { return (length + 1u) & ~1u; }

inline u16 readBigEndian16(const u8* p) { return (u16)((p[0] << 8) | p[1]); }
inline i16 readNative16(const u8* p) { return (i16)(p[0] | (p[1] << 8)); }
inline i32 readNative32(const u8* p) { return (i32)((u32)p[0] | ((u32)p[1] << 8) | ((u32)p[2] << 16) | ((u32)p[3] << 24)); }

inline void swap2(u8* p) {
  u8 t = p[0];
  p[0] = p[1];
  p[1] = t;
}

inline void reverse4(u8* p) {
  u8 t = p[0];
  p[0] = p[3];
  p[3] = t;
  t = p[1];
  p[1] = p[2];
  p[2] = t;
}

// Bytes a class-file table takes behind the code once copied: count word and entries; 0 when
// the table is absent or empty.
u32 tableBytes(const u8* table, u32 entryWords) {
  if (table == 0) return 0;
  u32 count = readBigEndian16(table);
  return count == 0 ? 0 : 2 * (1 + count * entryWords);
}

u16* copyTable(ooByteCode* record, u16* out, const u8* table, u32 entryWords, u16 flag) {
  if (table == 0) return out;
  u32 count = readBigEndian16(table);
  if (count == 0) return out;
  u32 words = 1 + count * entryWords;
  for (u32 i = 0; i < words; i++) out[i] = readBigEndian16(table + 2 * i);
  record->fFlags |= flag;
  return out + words;
}

// The first operand byte of a switch: past the padding to the next 4-byte boundary. fCode is
// 4-byte aligned, so offsets and addresses agree.
inline u32 switchOperands(u32 pc) { return (pc + 4u) & ~3u; }

// Folds the wide instruction at pc into its combined opcode; answers the walk's step.
u32 foldWide(u8* code, u32 pc, u32 length) {
  if (pc + 1 >= length) throwVerifyError();
  u8* p = code + pc;
  u8 inner = p[1];
  u8 combined;
  if (inner == kIinc) {
    combined = kWideIinc;
  } else if (inner >= kIload && inner <= kAload) {
    combined = (u8)(kWideIload + (inner - kIload));
  } else if (inner >= kIstore && inner <= kAstore) {
    combined = (u8)(kWideIstore + (inner - kIstore));
  } else if (inner == kRet) {
    combined = kWideRet;
  } else {
    throwVerifyError();
  }
  // The class-file form: wide, opcode, u16 index, and for iinc an s16 increment.
  u32 formLength = inner == kIinc ? 6 : 4;
  if (pc + formLength > length) throwVerifyError();
  u8 indexHigh = p[2];
  u8 indexLow = p[3];
  p[0] = combined;
  p[1] = indexLow;
  p[2] = indexHigh;
  if (inner == kIinc) {
    u8 incrementHigh = p[4];
    u8 incrementLow = p[5];
    p[3] = incrementLow;
    p[4] = incrementHigh;
    p[5] = 0;
  } else {
    p[3] = 0;
  }
  // wide ret steps 3: its trailing zero byte is walked (and run) as a nop.
  return ooByteCode::kOpcodeLength[combined];
}

}  // namespace

ooByteCode* ooByteCode::Create(ooMethod* method, const u8* code, u32 length, u32 maxStack, u32 maxLocals,
                               const u8* exceptionTable, const u8* lineTable, const u8* localTable) {
  checkSizes(length, maxStack, maxLocals);
  u32 size = sizeof(ooByteCode) + paddedLength(length) + tableBytes(exceptionTable, kExceptionEntryWords) +
             tableBytes(lineTable, kLineEntryWords) + tableBytes(localTable, kLocalEntryWords);
  ooByteCode* record = (ooByteCode*)::operator new(size);
  ooAssert(((u32)record->fCode & 3) == 0);
  // Until the pass has succeeded the block is owned by a pointer frame: a throw frees it.
  ooILinkFrame frame;
  void* blocks[1];
  ooPtrFrame_Push(&frame, blocks, sizeof blocks);
  blocks[0] = record;
  Normalize(record, method, code, length, maxStack, maxLocals, exceptionTable, lineTable, localTable);
  ooPtrFrame_Pop(&frame);
  ooMemory_AddNativeUsage(kNativeByteCode, record);
  return record;
}

void ooByteCode::Normalize(ooByteCode* record, ooMethod* method, const u8* code, u32 length, u32 maxStack,
                           u32 maxLocals, const u8* exceptionTable, const u8* lineTable, const u8* localTable) {
  checkSizes(length, maxStack, maxLocals);
  record->fStackSize = (u16)maxStack;
  record->fLocalSize = (u16)maxLocals;
  record->fFlags = 0;
  record->fCodeLength = (u16)length;
  record->fFlowInfo = 0;
  u8* c = record->fCode;
  memcpy(c, code, length);
  if (length & 1) c[length] = 0;

  u32* constants = ((ooJClass*)method->fClass)->fConstants;
  u32 constantCount = constants != 0 ? constants[0] : 0;

  u8 flagged = 0;
  bool backward = false;
  u32 pc = 0;
  while (pc < length) {
    u8* p = c + pc;
    u8 op = *p;
    u32 step = kOpcodeLength[op];
    if (pc + step > length) throwVerifyError();
    flagged |= kOpcodeFlags[op];
    switch (op) {
      case kSipush:
      case kLdcW:
      case kLdc2W:
        swap2(p + 1);
        break;
      case kIload ... kAload:
        if (p[1] <= 3) {
          p[0] = (u8)(kIload0 + 4 * (op - kIload) + p[1]);
          p[1] = 0;
        }
        break;
      case kIstore ... kAstore:
        if (p[1] <= 3) {
          p[0] = (u8)(kIstore0 + 4 * (op - kIstore) + p[1]);
          p[1] = 0;
        }
        break;
      case kIfeq ... kJsr:
      case kIfnull:
      case kIfnonnull:
        swap2(p + 1);
        if (readNative16(p + 1) < 0) backward = true;
        break;
      case kGotoW:
      case kJsrW:
        reverse4(p + 1);
        if (readNative32(p + 1) < 0) backward = true;
        break;
      case kTableswitch: {
        // default, low, high, then high - low + 1 offsets.
        u32 operands = switchOperands(pc);
        if (operands + 12 > length) throwVerifyError();
        for (u32 i = 0; i < 3; i++) reverse4(c + operands + 4 * i);
        i32 low = readNative32(c + operands + 4);
        i32 high = readNative32(c + operands + 8);
        // An empty range would give the instruction a negative length.
        if (high < low) throwVerifyError();
        u64 count = (u64)((i64)high - low + 1);
        u64 end = operands + 12 + 4 * count;
        if (end > length) throwVerifyError();
        for (u32 i = 0; i < (u32)count; i++) reverse4(c + operands + 12 + 4 * i);
        step = (u32)end - pc;
        break;
      }
      case kLookupswitch: {
        // default, npairs, then npairs {match, offset}.
        u32 operands = switchOperands(pc);
        if (operands + 8 > length) throwVerifyError();
        reverse4(c + operands);
        reverse4(c + operands + 4);
        u32 pairs = (u32)readNative32(c + operands + 4);
        if (pairs == 0xFFFFFFFFu) {
          p[0] = kLookupswitchNoPairs;
          step = length - pc;  // the rest of the code is left as it is
          break;
        }
        u64 end = operands + 8 + 8 * (u64)pairs;
        if (end > length) throwVerifyError();
        for (u32 i = 0; i < 2 * pairs; i++) reverse4(c + operands + 8 + 4 * i);
        step = (u32)end - pc;
        break;
      }
      case kGetstatic ... kInvokeinterface:
      case kNew:
      case kAnewarray:
      case kCheckcast:
      case kInstanceof:
      case kMultianewarray:
        swap2(p + 1);
        if ((u32)(u16)readNative16(p + 1) >= constantCount) throwVerifyError();
        break;
      case kWide:
        step = foldWide(c, pc, length);
        break;
      case kInvokedynamic:
      case kFirstVMOpcode ... kBreakpoint:
        // The VM's own forms (quick, pair, combined wide, breakpoint) run on operands that
        // quickening resolved and on pairs it checked: from a class file, verified or not,
        // they would run on anything.
        throwVerifyError();
      default:
        break;
    }
    pc += step;
  }
  if (flagged) record->fFlags |= kFlaggedInstruction;
  if (backward) record->fFlags |= kBackwardBranch;

  u16* tables = (u16*)(c + paddedLength(length));
  tables = copyTable(record, tables, exceptionTable, kExceptionEntryWords, kExceptionTable);
  tables = copyTable(record, tables, lineTable, kLineEntryWords, kLineNumberTable);
  copyTable(record, tables, localTable, kLocalEntryWords, kLocalVariableTable);
}

i32 ooByteCode::LineToPC(ooByteCode* code, i32 line, int strict) {
  const u16* table = GetLineNumberTable(code);
  if (table == 0 || table[0] == 0) return -1;
  u32 count = table[0];
  const u16* entries = table + 1;
  for (u32 i = 0; i < count; i++) {
    if (entries[2 * i + 1] == line) return entries[2 * i];
  }
  for (u32 i = 0; i + 1 < count; i++) {
    if (entries[2 * i + 1] <= line && line <= entries[2 * (i + 1) + 1]) return entries[2 * i];
  }
  return strict ? -1 : entries[2 * (count - 1)];
}

bool ooByteCode::NextInstruction(u8** instruction) {
  u8* p = *instruction;
  u8 op = FirstOfPair(*p);
  if (op == kBreakpoint) op = ooDebugServer::GetOriginalOpcode(p, op);
  switch (op) {
    case kIfeq ... kIfAcmpne:
    case kRet:
    case kTableswitch:
    case kLookupswitch:
    case kIreturn ... kReturn:
    case kAthrow:
    case kWide:
    case kIfnull:
    case kIfnonnull:
    case kGotoW:
    case kWideRet:
    case kBreakpoint:
      return false;
    case kGoto:
      *instruction = p + readNative16(p + 1);
      return true;
    default:
      *instruction = p + kOpcodeLength[op];
      return true;
  }
}

int ooByteCode::GetLineExit(ooByteCode* code, void* unused, u8* instruction, u8** outEnd, int* outFlag) {
  *outEnd = 0;
  *outFlag = 0;
  const u16* table = GetLineNumberTable(code);
  if (table == 0) return 0;
  u8* start = code->fCode;
  u8* codeEnd = start + code->fCodeLength;
  if (instruction < start || instruction >= codeEnd) return 0;
  i32 pc = (i32)(instruction - start);
  u32 count = table[0];
  const u16* entries = table + 1;
  u8* rangeEnd = 0;
  for (u32 i = 0; i < count && rangeEnd == 0; i++) {
    i32 from = entries[2 * i];
    i32 to = i + 1 < count ? entries[2 * (i + 1)] : code->fCodeLength;
    if (from <= pc && pc < to) rangeEnd = start + to;
  }
  if (rangeEnd == 0) return 0;
  *outEnd = rangeEnd;
  i32 line = PCToLine(code, pc);
  // Stepping is deterministic, so more steps than the code has bytes means a loop that never
  // leaves the line: no exit.
  u8* position = instruction;
  for (u32 steps = 0; steps < code->fCodeLength; steps++) {
    if (!NextInstruction(&position)) return 0;
    if (position == instruction) return 0;
    if (position < start || position >= codeEnd) return 0;
    if (position >= instruction && position < rangeEnd) continue;
    if (PCToLine(code, (i32)(position - start)) != line) {
      *outEnd = position;
      return 1;
    }
  }
  return 0;
}
