// Data-flow analysis; see the header. Code is normalised (little-endian operands, combined
// wide forms) and may be quickened: the quick forms' stack effects come from their operands
// or from the resolved members they name. A debugger's breakpoint byte is read as the opcode
// it covers. Every read of the code, the constant pool and the frame is bounds-checked: bad
// code makes the analysis fail, never read astray.
#include "verifier/ooDataFlow.h"

#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "launcher/ooPendingStages.h"
#include "launcher/ooVMExit.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "platform/ooFormat.h"

namespace {

// Finds out which locals and operand stack slots of a method hold object references at a given pc.
// The code is cut into basic blocks, reference bits are simulated through them until each block's
// entry state settles, and a query then replays one block from its entry state up to the pc.
// Blocks hang off the code object and own their entry sets; finished analyses sit in a list
// ordered by use. A query must mark its analysis as in use before it allocates, because running
// out of memory empties the rest of that list. Nothing here takes a lock.
const u32 kMaxCached = 10;

u32 sCount;                       // analyses in the list
// Set by ooDataFlow_GetReferenceMaps before it queries. Eviction and ooDataFlow_FreeAll pass over
// it, so the result handed out outlives allocations made meanwhile.
ooDataFlowAnalysis* sInUse;       // never evicted
ooDataFlowAnalysis* sHead;        // least recently used
ooDataFlowAnalysis* sTail;

// Values up to 201 are the standard JVM opcodes; the higher ones are this VM's own forms. The
// range tests and case ranges below depend on the numeric order, for instance kIreturn to kReturn
// covering the six return instructions.
enum : u8 {
  kNop = 0,
  kAconstNull = 1,
  kLdc = 18,
  kLdcW = 19,
  kLdc2W = 20,
  kAload = 25,
  kAaload = 50,
  kIstore = 54,
  kAstore = 58,
  kAstore0 = 75,
  kIfeq = 153,
  kIfAcmpne = 166,
  kGoto = 167,
  kJsr = 168,
  kRet = 169,
  kTableswitch = 170,
  kLookupswitch = 171,
  kIreturn = 172,
  kReturn = 177,
  kAthrow = 191,
  kWide = 196,
  kMultianewarray = 197,
  kIfnull = 198,
  kIfnonnull = 199,
  kGotoW = 200,
  kJsrW = 201,
  kWideRet = 209,
  kWideAstore = 225,
  kLookupswitchNoPairs = 254,
  kBreakpoint = 255,
};

// Operands may lie at odd addresses, so the value is put together byte by byte instead of being
// read through a wider pointer.
inline i32 read32(const u8* p) { return (i32)((u32)p[0] | ((u32)p[1] << 8) | ((u32)p[2] << 16) | ((u32)p[3] << 24)); }
inline i16 read16(const u8* p) { return (i16)(p[0] | (p[1] << 8)); }
inline u16 readU16(const u8* p) { return (u16)(p[0] | (p[1] << 8)); }
// Switch operands start at the next multiple of 4 after the opcode, counted from the start of the
// code: pc 5 gives (5 + 4) & ~3 = 8, pc 4 gives 8 and pc 3 gives 4.
inline u32 switchOperands(u32 pc) { return (pc + 4u) & ~3u; }

// The byte is loaded once, so the breakpoint test and the result work on the same value even if
// the opcode is rewritten in between. Every walk over the code goes through here, which keeps
// breakpoints out of the analysis.
u8 opcodeAt(ooByteCode* code, u32 pc) {
  u8* p = code->fCode + pc;
  u8 op = __atomic_load_n(p, __ATOMIC_ACQUIRE);
  return op == kBreakpoint ? ooDebugServer::GetOriginalOpcode(p, op) : ooByteCode::FirstOfPair(op);
}

bool isConditional(u8 op) { return (op >= kIfeq && op <= kIfAcmpne) || op == kIfnull || op == kIfnonnull; }

// The instruction's length, 0 when it does not fit in the code or names no instruction here.
u32 instructionLength(ooByteCode* code, u32 pc, u8 op) {
  u32 length = code->fCodeLength;
  const u8* c = code->fCode;
  if (op == kTableswitch || op == kLookupswitch) {
    u32 operands = switchOperands(pc);
    // The fixed part must fit before it is read: default, low and high for a tableswitch (12
    // bytes), default and pair count for a lookupswitch (8 bytes).
    if ((u64)operands + (op == kTableswitch ? 12 : 8) > length) return 0;
    u64 end;
    if (op == kTableswitch) {
      i32 low = read32(c + operands + 4);
      i32 high = read32(c + operands + 8);
      if (high < low) return 0;
      // With pc 5, low 1 and high 3 the operands start at 8, end is 8 + 12 + 4 * 3 = 32 and the
      // length is 27. The 64-bit sum keeps extreme bounds from wrapping round to a small size.
      end = operands + 12 + 4 * (u64)((i64)high - low + 1);
    } else {
      i32 pairs = read32(c + operands + 4);
      if (pairs < 0) return 0;
      end = operands + 8 + 8 * (u64)pairs;
    }
    return end <= length ? (u32)(end - pc) : 0;
  }
  // A wide prefix or a lookupswitch without pairs leaves code that is not normalised.
  if (op == kWide || op == kLookupswitchNoPairs) return 0;
  // A table entry of 0 comes back as 0 too, which callers take as a failure; a walk that added it
  // to pc would never move on.
  u32 size = ooByteCode::kOpcodeLength[op];
  return pc + size <= length ? size : 0;
}

// Branch offset of a branch instruction (4 bytes for goto_w and jsr_w).
i64 branchTarget(ooByteCode* code, u32 pc, u8 op) {
  // Offsets count from the opcode's own pc. The signed 64-bit result lets markLeaders reject a
  // target below 0 or past the end before it is used as an index.
  const u8* p = code->fCode + pc + 1;
  return (i64)pc + ((op == kGotoW || op == kJsrW) ? read32(p) : read16(p));
}

// Anything other than kFlowFallThrough ends a block, so the kind of a block is the kind of its
// last instruction. Instructions that may throw do not end one; handlers are fed from the whole
// block instead.
u32 blockKind(u8 op) {
  if (isConditional(op)) return kFlowBranch;
  switch (op) {
    case kGoto:
    case kGotoW: return kFlowGoto;
    case kJsr:
    case kJsrW: return kFlowJsr;
    case kRet:
    case kWideRet: return kFlowRet;
    case kTableswitch:
    case kLookupswitch: return kFlowSwitch;
    case kIreturn ... kReturn: return kFlowReturn;
    case kAthrow: return kFlowEnd;
    default: return kFlowFallThrough;
  }
}

// ---------------------------------------------------------------------------------
// Flow info

void freeFlowInfo(ooByteCode* code) {
  // Frees the blocks, their entry sets and switch records, but not info->fAnalysis: whoever calls
  // this deals with the analysis itself. It also copes with a half-built structure, as left by a
  // failed buildBlocks.
  ooFlowInfo* info = (ooFlowInfo*)code->fFlowInfo;
  if (info == 0) return;
  if (info->fBlocks != 0) {
    for (u32 i = 0; i < info->fBlockCount; i++) {
      ooDataFlowBlock* block = info->fBlocks[i];
      if (block == 0) continue;
      // A block that was never reached has zeroed sets from newBlock, for which the free does
      // nothing.
      ooBitSet_Free(&block->fEntryLocals);
      ooBitSet_Free(&block->fEntryStack);
      if (block->fKind == kFlowSwitch && block->fTarget != 0) {
        ooDataFlowSwitch* record = (ooDataFlowSwitch*)block->fTarget;
        if (record->fTargets != 0) ooDataFlow_Release(record->fTargets);
        ooDataFlow_Release(record);
      }
      ooDataFlow_Release(block);
    }
    ooDataFlow_Release(info->fBlocks);
  }
  ooDataFlow_Release(info);
  code->fFlowInfo = 0;
}

// The block starting exactly at pc, or 0.
ooDataFlowBlock* blockStartingAt(ooFlowInfo* info, i64 pc) {
  // Relies on fBlocks being in ascending order of fStart, as buildBlocks creates them. The 64-bit
  // pc allows a computed branch target to be passed without narrowing it first.
  u32 low = 0, high = info->fBlockCount;
  while (low < high) {
    u32 middle = (low + high) / 2;
    ooDataFlowBlock* block = info->fBlocks[middle];
    if ((i64)block->fStart == pc) return block;
    if ((i64)block->fStart < pc) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return 0;
}

// The block holding pc (pc inside the code).
ooDataFlowBlock* blockHolding(ooFlowInfo* info, u32 pc) {
  // Keeps the start of block low at or below pc, which holds from the outset because the first
  // block starts at 0. With starts 0, 8 and 20 and pc 12, low moves to 1, high drops to 2, and
  // block 1 is returned. There must be at least one block.
  u32 low = 0, high = info->fBlockCount;
  while (high - low > 1) {
    u32 middle = (low + high) / 2;
    if (info->fBlocks[middle]->fStart <= pc) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return info->fBlocks[low];
}

// A successor edge from source to target.
void addEdge(ooDataFlowBlock* source, ooDataFlowBlock* target, bool jsr) {
  // fEntryPredecessor links form the path query follows to find the subroutine a block belongs to.
  // A backward edge that is not a jsr sets no link, so apart from jsr edges the path leads to
  // lower indexes.
  target->fPredecessorCount++;
  if (jsr) {
    target->fFlags |= kFlowJsrTarget;
    target->fEntryPredecessor = source;
  } else if (target->fIndex <= source->fIndex) {
    target->fFlags |= kFlowBackwardTarget;
  } else {
    target->fEntryPredecessor = source;
  }
}

// Pass 1: the leaders. Branch and switch targets get 2 (and 4 when met twice), try ranges and
// handlers 1. False when the code cannot be split.
bool markLeaders(ooByteCode* code, u8* map) {
  // Walks the instructions one after another, so a target is checked here only for lying inside
  // the code. Whether it falls on an instruction start is left to buildBlocks, which sees the
  // finished map.
  u32 length = code->fCodeLength;
  const u8* c = code->fCode;
  u32 pc = 0;
  while (pc < length) {
    u8 op = opcodeAt(code, pc);
    u32 size = instructionLength(code, pc, op);
    if (size == 0) return false;
    if (isConditional(op) || op == kGoto || op == kJsr || op == kGotoW || op == kJsrW) {
      i64 target = branchTarget(code, pc, op);
      if (target < 0 || target >= length) return false;
      if (map[target] & 2) map[target] |= 4;
      map[target] |= 2;
    } else if (op == kTableswitch || op == kLookupswitch) {
      u32 operands = switchOperands(pc);
      // instructionLength has already shown that low, high or the pair count are in order and that
      // all entries fit, so the subtraction and the reads need no further check.
      u32 count = op == kTableswitch ? (u32)((i64)read32(c + operands + 8) - read32(c + operands + 4) + 1)
                                     : (u32)read32(c + operands + 4);
      // One turn more than there are cases: the last one handles the default offset, which is
      // stored first in the operands. A lookupswitch entry is 8 bytes, and + 12 skips the match
      // value of the pair to reach its offset.
      for (u32 i = 0; i <= count; i++) {
        i32 offset;
        if (i == count) {
          offset = read32(c + operands);
        } else {
          offset = op == kTableswitch ? read32(c + operands + 12 + 4 * i) : read32(c + operands + 12 + 8 * i);
        }
        i64 target = (i64)pc + offset;
        if (target < 0 || target >= length) return false;
        if (map[target] & 2) map[target] |= 4;
        map[target] |= 2;
      }
    }
    pc += size;
  }
  // The walk must end exactly at the end of the code.
  if (pc != length) return false;
  const u16* table = ooByteCode::GetExceptionTable(code);
  u32 entries = table != 0 ? table[0] : 0;
  for (u32 e = 0; e < entries; e++) {
    const u16* entry = table + 1 + 4 * e;
    // Each entry is start, end, handler and a fourth value not used here. The end is exclusive, so
    // it may equal the code length, while start and handler must be real positions and the range
    // may not be empty.
    if (entry[0] >= length || entry[1] > length || entry[0] >= entry[1] || entry[2] >= length) return false;
    for (u32 k = 0; k < 3; k++) {
      // Marking both ends of a range makes blocks begin there, so a block lies wholly inside or
      // wholly outside each range. propagate depends on this when it tests a block's start alone.
      if (entry[k] < length && map[entry[k]] == 0) map[entry[k]] = 1;
    }
  }
  return true;
}

// Indexes start at 1, so arrays kept per block are addressed with fIndex - 1. The predecessor
// count starts at 1 as well and is therefore one above the edges counted. Depth -1 means an empty
// stack.
ooDataFlowBlock* newBlock(u32 start, u32 index) {
  ooDataFlowBlock* block = (ooDataFlowBlock*)ooDataFlow_Alloc(sizeof(ooDataFlowBlock));
  memset(block, 0, sizeof(ooDataFlowBlock));
  block->fStart = start;
  block->fIndex = (u16)index;
  block->fPredecessorCount = 1;
  block->fEntryDepth = -1;
  return block;
}

// Pass 2: the blocks and their edges. False when the code cannot be analysed.
bool buildBlocks(ooByteCode* code, ooFlowInfo* info, const u8* map) {
  u32 length = code->fCodeLength;
  const u8* c = code->fCode;
  // Count first: the block array is one allocation.
  u32 count = 0;
  // True when the previous instruction ended its block; starting as true makes pc 0 open the first
  // one. Both passes must use the same test, or the array sized by the first would not match the
  // blocks made by the second.
  bool ends = true;
  for (u32 pc = 0; pc < length;) {
    u8 op = opcodeAt(code, pc);
    u32 size = instructionLength(code, pc, op);
    // Any mark inside an instruction, whether from a branch, a switch or the exception table,
    // makes the code unusable.
    for (u32 i = 1; i < size; i++) {
      if (map[pc + i] != 0) return false;  // a branch into an instruction
    }
    if (ends || map[pc] != 0) count++;
    ends = blockKind(op) != kFlowFallThrough;
    pc += size;
  }
  info->fBlocks = (ooDataFlowBlock**)ooDataFlow_Alloc((count + 1) * sizeof(ooDataFlowBlock*));
  memset(info->fBlocks, 0, (count + 1) * sizeof(ooDataFlowBlock*));
  info->fBlockCount = count;
  // Not null after the loop below, because ooDataFlow_FindBlocks turns away code of length 0 and
  // the first instruction opens a block.
  ooDataFlowBlock* current = 0;
  u32 made = 0;
  ends = true;
  for (u32 pc = 0; pc < length;) {
    u8 op = opcodeAt(code, pc);
    u32 size = instructionLength(code, pc, op);
    if (ends || map[pc] != 0) {
      ooDataFlowBlock* block = newBlock(pc, made + 1);
      info->fBlocks[made++] = block;
      if (current != 0) current->fNext = block;
      current = block;
    }
    // Overwritten for each instruction, so once the block is closed these fields describe its last
    // instruction and its full length.
    current->fLastOpcode = op;
    current->fLength = pc + size - current->fStart;
    current->fKind = blockKind(op);
    ends = current->fKind != kFlowFallThrough;
    pc += size;
  }
  // Code that ends without a control transfer: only a final nop (a wide ret's padding) may.
  if (current->fKind == kFlowFallThrough) {
    if (current->fLastOpcode != kNop) return false;
    current->fKind = kFlowEnd;
  }

  // Edges need a second round because a forward branch refers to a block that the loop above had
  // not made yet.
  for (u32 i = 0; i < count; i++) {
    ooDataFlowBlock* block = info->fBlocks[i];
    u32 last = block->fStart + block->fLength;
    u32 lastPc = block->fStart;
    // Only the end of the block is recorded, not where its last instruction starts, and branch
    // offsets are relative to that start; hence the walk.
    for (u32 pc = block->fStart; pc < last; pc += instructionLength(code, pc, opcodeAt(code, pc))) lastPc = pc;
    u8 op = block->fLastOpcode;
    u32 kind = block->fKind;
    if (kind == kFlowFallThrough || kind == kFlowJsr || kind == kFlowBranch) {
      // Execution would run off the end of the code, as with a conditional branch or a jsr as the
      // very last instruction.
      if (block->fNext == 0) return false;
      block->fNext->fPredecessorCount++;
      block->fNext->fEntryPredecessor = block;
    }
    if (kind == kFlowGoto || kind == kFlowJsr || kind == kFlowBranch) {
      ooDataFlowBlock* target = blockStartingAt(info, branchTarget(code, lastPc, op));
      if (target == 0) return false;
      block->fTarget = target;
      addEdge(block, target, kind == kFlowJsr);
    } else if (kind == kFlowSwitch) {
      u32 operands = switchOperands(lastPc);
      bool table = op == kTableswitch;
      u32 targets = table ? (u32)((i64)read32(c + operands + 8) - read32(c + operands + 4) + 1)
                          : (u32)read32(c + operands + 4);
      ooDataFlowSwitch* record = (ooDataFlowSwitch*)ooDataFlow_Alloc(sizeof(ooDataFlowSwitch));
      memset(record, 0, sizeof(ooDataFlowSwitch));
      // Attached while still zeroed, so that a failure further down leaves a record that
      // freeFlowInfo can find and free, whether or not its target array exists yet.
      block->fTarget = record;
      if (!table) block->fFlags |= kFlowLookupswitch;
      // The default target takes the last place: a switch with three cases has fCount 4, with the
      // default in fTargets[3].
      record->fCount = targets + 1;
      record->fPc = lastPc;
      record->fLow = table ? read32(c + operands + 4) : 0;
      record->fTargets = (ooDataFlowBlock**)ooDataFlow_Alloc(record->fCount * sizeof(ooDataFlowBlock*));
      for (u32 t = 0; t <= targets; t++) {
        i32 offset = t == targets ? read32(c + operands)
                     : table      ? read32(c + operands + 12 + 4 * t)
                                  : read32(c + operands + 12 + 8 * t);
        ooDataFlowBlock* target = blockStartingAt(info, (i64)lastPc + offset);
        if (target == 0) return false;
        record->fTargets[t] = target;
        addEdge(block, target, false);
      }
    }
  }

  const u16* table = ooByteCode::GetExceptionTable(code);
  u32 entries = table != 0 ? table[0] : 0;
  for (u32 e = 0; e < entries; e++) {
    const u16* entry = table + 1 + 4 * e;
    // The range's start was marked as a leader, so this block begins exactly there. The end is a
    // leader too unless it equals the code length, so the loop below stops on a block boundary.
    ooDataFlowBlock* block = blockHolding(info, entry[0]);
    block->fFlags |= kFlowTryStart;
    for (; block != 0 && block->fStart < entry[1]; block = block->fNext) block->fFlags |= kFlowInTry;
  }
  return true;
}

// ---------------------------------------------------------------------------------
// Simulation

struct Simulation {
  ooByteCode* fCode;
  ooJClass* fClass;
  // These point at the caller's working sets, which the simulation changes in place; block entry
  // states are copied before use.
  ooBitSet* fLocals;
  ooBitSet* fStack;
  ooBitSet* fHandlerLocals;  // the locals a handler may see, or 0
  // Index of the top stack slot, not a count: -1 is an empty stack and 0 means one word.
  i32 fDepth;
  // Once set it stays set until the caller resets it, so helpers can report a problem without a
  // return value and simulateTo checks after each instruction.
  bool fFailed;
};

// With a stack size of 2, depths 0 and 1 are valid; a push at depth 1 finds 1 + 1 >= 2 and fails
// before any bit is written.
void push(Simulation* s, bool reference) {
  if (s->fDepth + 1 >= (i32)s->fStack->fCount) {
    s->fFailed = true;
    return;
  }
  s->fDepth++;
  ooBitSet_Assign(s->fStack, (u32)s->fDepth, reference);
}

void pushWords(Simulation* s, u32 words, bool reference) {
  // A long or double fills two slots and neither holds a reference, whatever the caller passed.
  for (u32 i = 0; i < words; i++) push(s, reference && words == 1);
}

void pop(Simulation* s, u32 words) {
  for (u32 i = 0; i < words; i++) {
    if (s->fDepth < 0) {
      s->fFailed = true;
      return;
    }
    // Clearing on the way down keeps the bits above the top at zero, so a finished stack map shows
    // no references in unused slots.
    ooBitSet_Clear(s->fStack, (u32)s->fDepth);
    s->fDepth--;
  }
}

// below counts down from the top, 0 being the top itself.
bool topBit(Simulation* s, u32 below) {
  i32 slot = s->fDepth - (i32)below;
  if (slot < 0) {
    s->fFailed = true;
    return false;
  }
  return ooBitSet_Get(s->fStack, (u32)slot);
}

void setTop(Simulation* s, bool reference) {
  if (s->fDepth < 0) {
    s->fFailed = true;
    return;
  }
  ooBitSet_Assign(s->fStack, (u32)s->fDepth, reference);
}

bool localFits(Simulation* s, u32 index, u32 words) {
  // Widened so that an index near the top of the range cannot wrap and pass the test.
  if ((u64)index + words > s->fLocals->fCount) {
    s->fFailed = true;
    return false;
  }
  return true;
}

// Takes the same kinds as storeLocal. A reference load copies the local's bit instead of assuming
// true, so a local whose bit was lost in a merge pushes a non-reference.
void loadLocal(Simulation* s, u32 index, u32 kind) {
  if (kind == 4) {
    if (localFits(s, index, 1)) push(s, ooBitSet_Get(s->fLocals, index));
    return;
  }
  pushWords(s, kind == 1 || kind == 3 ? 2 : 1, false);
}

// kind: 0 int, 1 long, 2 float, 3 double, 4 reference (or return address).
void storeLocal(Simulation* s, u32 index, u32 kind) {
  u32 words = kind == 1 || kind == 3 ? 2 : 1;
  if (!localFits(s, index, words)) return;
  if (kind == 4) {
    // astore is also how a subroutine saves its return address. The bit comes from the stack,
    // where jsr pushed a non-reference, so such a local is not reported as an object.
    bool reference = topBit(s, 0);
    pop(s, 1);
    ooBitSet_Assign(s->fLocals, index, reference);
    // An exception may strike before or after this store, so the handler's view of a local can
    // lose its reference bit but not gain one. A reference stored over an int still reads as a
    // non-reference in the handler.
    if (!reference && s->fHandlerLocals != 0) ooBitSet_Clear(s->fHandlerLocals, index);
    return;
  }
  pop(s, words);
  for (u32 i = 0; i < words; i++) {
    ooBitSet_Clear(s->fLocals, index + i);
    if (s->fHandlerLocals != 0) ooBitSet_Clear(s->fHandlerLocals, index + i);
  }
}

// The descriptor of the member a field or invoke instruction names, resolved or not; 0 when
// the pool does not hold one there.
const char* memberDescriptor(Simulation* s, u32 index) {
  ooJClass* klass = s->fClass;
  // Entry 0 of the pool holds its size, so valid indexes run from 1 to that size - 1.
  if (klass->fConstants == 0 || index == 0 || index >= klass->fConstants[0]) return 0;
  u8 tag = klass->fTags[index];
  u8 base = tag & (u8)~ooJClass::kResolved;
  u32 word = klass->fConstants[index];
  if (base != ooJClass::kFieldref && base != ooJClass::kMethodref && base != ooJClass::kInterfaceMethodref) return 0;
  // Once resolved, the entry is a pointer to the field or method itself, so the descriptor is
  // taken from there rather than through the pool.
  if (tag & ooJClass::kResolved) {
    ooString* descriptor = base == ooJClass::kFieldref ? ((ooField*)word)->fSignature : ((ooMethod*)word)->fSignature;
    return ooString_EnsureUTF8(descriptor);
  }
  // An unresolved entry has the name-and-type index in its upper half: 0x00070003 leads to entry
  // 7, whose own upper half is the index of the descriptor text. Each index is checked before it
  // is followed.
  u32 pair = word >> 16;
  if (pair == 0 || pair >= klass->fConstants[0] || (klass->fTags[pair] & 0x7F) != ooJClass::kNameAndType) return 0;
  u32 text = klass->fConstants[pair] >> 16;
  if (text == 0 || text >= klass->fConstants[0]) return 0;
  u8 textTag = klass->fTags[text] & 0x7F;
  if (textTag != ooJClass::kUtf8 && textTag != ooJClass::kString) return 0;
  return ooString_EnsureUTF8((ooString*)klass->fConstants[text]);
}

// Words a field of the descriptor takes, and whether it is a reference.
u32 fieldWords(const char* descriptor, bool* outReference) {
  *outReference = descriptor[0] == 'L' || descriptor[0] == '[';
  return descriptor[0] == 'J' || descriptor[0] == 'D' ? 2 : 1;
}

void fieldAccess(Simulation* s, u32 index, bool isStatic, bool isPut) {
  const char* descriptor = memberDescriptor(s, index);
  if (descriptor == 0) {
    s->fFailed = true;
    return;
  }
  bool reference;
  u32 words = fieldWords(descriptor, &reference);
  if (isPut) {
    // A put takes the value and, for an instance field, the object beneath it; a get takes the
    // object alone and pushes the value.
    pop(s, words + (isStatic ? 0 : 1));
  } else {
    if (!isStatic) pop(s, 1);
    pushWords(s, words, reference);
  }
}

void invoke(Simulation* s, u32 index, bool isStatic) {
  const char* descriptor = memberDescriptor(s, index);
  if (descriptor == 0 || descriptor[0] != '(') {
    s->fFailed = true;
    return;
  }
  // Starts with the receiver, if any. For an instance method with (JI[D)V the count is 1 + 2 + 1 +
  // 1 = 5 words.
  u32 words = isStatic ? 0 : 1;
  const char* p = descriptor + 1;
  while (*p != ')' && *p != 0) {
    // Looks at the first character before the brackets are skipped, so an array of long counts as
    // one word and a plain long as two.
    words += (*p == 'J' || *p == 'D') ? 2 : 1;
    while (*p == '[') p++;
    if (*p == 'L') {
      while (*p != ';' && *p != 0) p++;
    }
    if (*p != 0) p++;
  }
  // The text ended before the closing bracket, so there is no result type to read at p[1].
  if (*p != ')') {
    s->fFailed = true;
    return;
  }
  pop(s, words);
  char result = p[1];
  if (result == 'V') return;
  pushWords(s, result == 'J' || result == 'D' ? 2 : 1, result == 'L' || result == '[');
}

// A quick invocation's encoded result: 0 none, 1 one word, 2 a reference, 3 two words.
void pushEncodedResult(Simulation* s, u32 result) {
  if (result == 1) push(s, false);
  if (result == 2) push(s, true);
  if (result == 3) pushWords(s, 2, false);
}

bool constantIsReference(Simulation* s, u32 index) {
  ooJClass* klass = s->fClass;
  if (klass->fConstants == 0 || index >= klass->fConstants[0]) {
    s->fFailed = true;
    return false;
  }
  u8 tag = klass->fTags[index] & 0x7F;
  // Class and string constants are pushed as objects; other tags count as plain one-word values.
  return tag == ooJClass::kClass || tag == ooJClass::kString;
}

// The word operations, bits moving with the values.
void stackOperation(Simulation* s, u8 op) {
  static const u8 kTaken[9] = {1, 2, 1, 2, 3, 2, 3, 4, 2};   // pop .. swap: words read
  u32 taken = kTaken[op - 87];
  // Checked up front so that the reads below stay within the stack; depth + 1 is the number of
  // words on it.
  if (s->fDepth + 1 < (i32)taken) {
    s->fFailed = true;
    return;
  }
  // The bits are saved before popping because pop clears them. For dup_x1 with a reference on top
  // of an int, w is {true, false}; the pushes leave reference, int, reference from the bottom up.
  bool w[4];
  for (u32 i = 0; i < taken; i++) w[i] = ooBitSet_Get(s->fStack, (u32)(s->fDepth - i));  // w[0] = top
  switch (op) {
    case 87: pop(s, 1); break;   // pop
    case 88: pop(s, 2); break;   // pop2
    case 89: push(s, w[0]); break;  // dup
    case 90:  // dup_x1
      pop(s, 2); push(s, w[0]); push(s, w[1]); push(s, w[0]);
      break;
    case 91:  // dup_x2
      pop(s, 3); push(s, w[0]); push(s, w[2]); push(s, w[1]); push(s, w[0]);
      break;
    case 92:  // dup2
      push(s, w[1]); push(s, w[0]);
      break;
    case 93:  // dup2_x1
      pop(s, 3); push(s, w[1]); push(s, w[0]); push(s, w[2]); push(s, w[1]); push(s, w[0]);
      break;
    case 94:  // dup2_x2
      pop(s, 4); push(s, w[1]); push(s, w[0]); push(s, w[3]); push(s, w[2]); push(s, w[1]); push(s, w[0]);
      break;
    default:  // swap
      pop(s, 2); push(s, w[0]); push(s, w[1]);
      break;
  }
}

// Words popped and pushed by the plain arithmetic, conversion and comparison opcodes (96-152).
void arithmetic(Simulation* s, u8 op) {
  // Indexed by opcode - 96. For lshl (121) entry 25 gives 3 words popped, a long and its int shift
  // count, and 2 pushed. No result is a reference, so one pushWords call serves them all.
  static const u8 kPopped[57] = {
      2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4,  // add, sub, mul, div, rem
      1, 2, 1, 2,                                                  // neg
      2, 3, 2, 3, 2, 3,                                            // shifts
      2, 4, 2, 4, 2, 4,                                            // and, or, xor
      0,                                                           // iinc
      1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2, 1, 1, 1,                 // conversions
      4, 2, 2, 4, 4};                                              // comparisons
  static const u8 kPushed[57] = {
      1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2,
      1, 2, 1, 2,
      1, 2, 1, 2, 1, 2,
      1, 2, 1, 2, 1, 2,
      0,
      2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 1,
      1, 1, 1, 1, 1};
  pop(s, kPopped[op - 96]);
  pushWords(s, kPushed[op - 96], false);
}

// One instruction at pc.
void simulate(Simulation* s, u32 pc, u8 op) {
  const u8* c = s->fCode->fCode;
  const u8* p = c + pc;
  // Follows the effect on locals and stack only; where control goes next is decided from the
  // block's kind in propagate. Quick forms share a case with the plain opcode where their effect
  // is worked out the same way.
  switch (op) {
    case kAconstNull: push(s, true); break;
    case 2 ... 8: case 11 ... 13: case 16: case 17: push(s, false); break;   // int and float constants
    case 9: case 10: case 14: case 15: pushWords(s, 2, false); break;          // long and double constants
    case kLdc: case 232: push(s, constantIsReference(s, p[1])); break;
    case kLdcW: case 233: push(s, constantIsReference(s, readU16(p + 1))); break;
    case kLdc2W: case 234: pushWords(s, 2, false); break;
    case 21 ... 25: loadLocal(s, p[1], op - 21u); break;
    // The short forms come in groups of four per kind: aload_2 is 44, 44 - 26 = 18, so the local
    // is 18 % 4 = 2 and the kind 18 / 4 = 4, a reference.
    case 26 ... 45: loadLocal(s, (op - 26u) % 4, (op - 26u) / 4); break;
    case 216 ... 220: loadLocal(s, readU16(p + 1), op - 216u); break;
    case 46: case 48: case 51 ... 53: pop(s, 2); push(s, false); break;      // one-word array loads
    case 47: case 49: pop(s, 2); pushWords(s, 2, false); break;              // laload, daload
    case kAaload: {
      // The array lies below the index. Its bit is read before the pop and passed on to the
      // element, so loading from a slot known to hold a reference yields a reference.
      bool array = topBit(s, 1);
      pop(s, 2);
      push(s, array);
      break;
    }
    case kIstore ... kAstore: storeLocal(s, p[1], op - (u32)kIstore); break;
    case 59 ... 78: storeLocal(s, (op - 59u) % 4, (op - 59u) / 4); break;
    case 221 ... kWideAstore: storeLocal(s, readU16(p + 1), op - 221u); break;
    case 79: case 81: case 83 ... 86: pop(s, 3); break;                     // array stores
    case 80: case 82: pop(s, 4); break;                                       // lastore, dastore
    case 87 ... 95: stackOperation(s, op); break;
    case 96 ... 152: arithmetic(s, op); break;
    case kIfeq ... 158: case kTableswitch: case kLookupswitch: pop(s, 1); break;
    case 159 ... kIfAcmpne: pop(s, 2); break;
    case kJsr: case kJsrW: push(s, false); break;
    case kRet: if (localFits(s, p[1], 1)) ooBitSet_Clear(s->fLocals, p[1]); break;
    case kWideRet: if (localFits(s, readU16(p + 1), 1)) ooBitSet_Clear(s->fLocals, readU16(p + 1)); break;
    case kIreturn: case 174: case 176: pop(s, 1); break;
    case 173: case 175: pop(s, 2); break;
    case 178: case 238: case 239: fieldAccess(s, readU16(p + 1), true, false); break;       // getstatic
    case 179: case 242: case 243: case 248: fieldAccess(s, readU16(p + 1), true, true); break;  // putstatic
    case 180: case 240: case 241: fieldAccess(s, readU16(p + 1), false, false); break;      // getfield
    case 181: case 244: case 245: case 249: fieldAccess(s, readU16(p + 1), false, true); break;  // putfield
    case 182: case 183: case 185: case 227: case 228: case 230: invoke(s, readU16(p + 1), false); break;
    case 184: case 229: invoke(s, readU16(p + 1), true); break;
    case 202: {  // invokevirtual_rq: bits 11-13 the words popped - 1, bits 14-15 the result
      // For operand 0x8800, bits 11-13 hold 1, so two words are popped, and the top two bits hold
      // 2, so a reference is pushed.
      u32 operand = readU16(p + 1);
      pop(s, ((operand >> 11) & 7) + 1);
      pushEncodedResult(s, operand >> 14);
      break;
    }
    case 203:  // invokevirtual_rtq: the receiver alone
      pop(s, 1);
      pushEncodedResult(s, readU16(p + 1) >> 14);
      break;
    case 231:  // invokeinterface_rq: the byte after the operand encodes words and result
      // A byte of 0x41 pops (0x41 & 0x3F) + 1 = 2 words and pushes result code 1, a single
      // non-reference word.
      pop(s, (p[3] & 0x3F) + 1u);
      pushEncodedResult(s, p[3] >> 6);
      break;
    case 187: case 210: push(s, true); break;                    // new
    case 188: case 189: case 213: pop(s, 1); push(s, true); break;  // newarray, anewarray
    // The number of dimensions follows the two-byte class index, and each dimension is one int on
    // the stack.
    case kMultianewarray: case 214: pop(s, p[3]); push(s, true); break;
    case 190: case 193: case 212: case 236: setTop(s, false); break;  // arraylength, instanceof, getfield_qr
    case 237: setTop(s, true); break;                             // getfielda_qr
    case 246: case 247: pop(s, 2); break;                         // putfield_qr, putfielda_qr
    case kAthrow: case 194: case 195: case kIfnull: case kIfnonnull: pop(s, 1); break;
    default: break;  // nop, goto, the nop forms, checkcast, iinc, return and the like
  }
}

// Simulates from the block's start up to (not including) pc; false when pc is not an
// instruction start of the block or the simulation fails.
bool simulateTo(Simulation* s, ooDataFlowBlock* block, u32 pc) {
  // The instruction at pc itself is not carried out: the state left behind is the one just before
  // it. Passing the block's end therefore gives the block's exit state.
  u32 at = block->fStart;
  while (at < pc) {
    u8 op = opcodeAt(s->fCode, at);
    u32 size = instructionLength(s->fCode, at, op);
    if (size == 0) return false;
    simulate(s, at, op);
    if (s->fFailed) return false;
    at += size;
  }
  // at jumps past a pc that lies in the middle of an instruction, and the two then differ.
  return at == pc;
}

// ---------------------------------------------------------------------------------
// Propagation

struct Propagation {
  ooFlowInfo* fInfo;
  // fQueued keeps a block from being on this stack twice, so room for one entry per block is
  // enough.
  ooDataFlowBlock** fWork;  // a stack of blocks to process
  u8* fQueued;              // per block index
  u32 fWorkCount;
};

// Merges a state arriving over one edge into the block's entry state and queues the block when
// that changes. After the first arrival only the locals are merged; the entry stack and depth stay
// as the first edge left them.
void propagateInto(Propagation* run, ooDataFlowBlock* block, const ooBitSet* locals, const ooBitSet* stack, i32 depth) {
  if (block == 0) return;
  bool first = block->fVisits == 0;
  // Stops at 255 rather than wrapping to 0, which would make a reached block look unreached here
  // and in query.
  if (block->fVisits < 255) block->fVisits++;
  bool changed;
  if (first) {
    ooBitSet_Init(&block->fEntryLocals, locals->fCount);
    ooBitSet_Init(&block->fEntryStack, stack->fCount);
    ooBitSet_Copy(&block->fEntryLocals, locals);
    ooBitSet_Copy(&block->fEntryStack, stack);
    block->fEntryDepth = depth;
    // The first arrival must queue the block even when no bit is set, or its code would not be
    // simulated at all.
    changed = true;
  } else {
    // A local counts as a reference only if it is one on every path so far. Bits can just
    // disappear, so each block is queued a limited number of times and the loop in propagate ends.
    changed = ooBitSet_AndWith(&block->fEntryLocals, locals);
  }
  if (changed && !run->fQueued[block->fIndex - 1]) {
    run->fQueued[block->fIndex - 1] = 1;
    run->fWork[run->fWorkCount++] = block;
  }
}

bool propagate(ooByteCode* code, ooMethod* method, ooFlowInfo* info, const ooBitSet* initialLocals) {
  u32 blocks = info->fBlockCount;
  Propagation run;
  run.fInfo = info;
  run.fWork = (ooDataFlowBlock**)ooDataFlow_Alloc((blocks + 1) * sizeof(ooDataFlowBlock*));
  run.fQueued = (u8*)ooDataFlow_Alloc(blocks + 1);
  memset(run.fQueued, 0, blocks + 1);
  run.fWorkCount = 0;
  ooBitSet locals, stack, handlerLocals, handlerStack;
  ooBitSet_Init(&locals, code->fLocalSize);
  ooBitSet_Init(&stack, code->fStackSize);
  ooBitSet_Init(&handlerLocals, code->fLocalSize);
  ooBitSet_Init(&handlerStack, code->fStackSize);
  const u16* table = ooByteCode::GetExceptionTable(code);
  u32 entries = table != 0 ? table[0] : 0;
  // A handler is entered with the exception on the stack, so code with handlers needs at least one
  // stack slot.
  bool ok = entries == 0 || code->fStackSize >= 1;
  if (ok) {
    ooBitSet_ClearAll(&stack);
    propagateInto(&run, info->fBlocks[0], initialLocals, &stack, -1);
    if (code->fStackSize >= 1) ooBitSet_Set(&handlerStack, 0);
  }
  Simulation s;
  s.fCode = code;
  s.fClass = (ooJClass*)method->fClass;
  while (ok && run.fWorkCount != 0) {
    ooDataFlowBlock* block = run.fWork[--run.fWorkCount];
    run.fQueued[block->fIndex - 1] = 0;
    ooBitSet_Copy(&locals, &block->fEntryLocals);
    ooBitSet_Copy(&stack, &block->fEntryStack);
    // Starts from the entry locals and loses a bit at each non-reference store, so what remains
    // are locals that hold references throughout the block, wherever the exception occurs.
    ooBitSet_Copy(&handlerLocals, &block->fEntryLocals);
    s.fLocals = &locals;
    s.fStack = &stack;
    s.fHandlerLocals = &handlerLocals;
    s.fDepth = block->fEntryDepth;
    s.fFailed = false;
    if (!simulateTo(&s, block, block->fStart + block->fLength)) {
      ok = false;
      break;
    }
    if (block->fFlags & kFlowInTry) {
      for (u32 e = 0; e < entries; e++) {
        const u16* entry = table + 1 + 4 * e;
        if (entry[0] <= block->fStart && block->fStart < entry[1]) {
          // The handler sees an empty stack but for the exception, hence the separate stack with
          // bit 0 set and depth 0.
          propagateInto(&run, blockStartingAt(info, entry[2]), &handlerLocals, &handlerStack, 0);
        }
      }
    }
    switch (block->fKind) {
      case kFlowFallThrough:
        propagateInto(&run, block->fNext, &locals, &stack, s.fDepth);
        break;
      case kFlowGoto:
        propagateInto(&run, (ooDataFlowBlock*)block->fTarget, &locals, &stack, s.fDepth);
        break;
      case kFlowJsr:
        propagateInto(&run, (ooDataFlowBlock*)block->fTarget, &locals, &stack, s.fDepth);
        // Back from the subroutine: the return address is gone.
        ooBitSet_Clear(&stack, (u32)s.fDepth);
        // The block after the jsr gets the caller's own locals and the depth before the call. A
        // ret passes nothing on, since its return point is not known from the code alone.
        propagateInto(&run, block->fNext, &locals, &stack, s.fDepth - 1);
        break;
      case kFlowBranch:
        propagateInto(&run, block->fNext, &locals, &stack, s.fDepth);
        propagateInto(&run, (ooDataFlowBlock*)block->fTarget, &locals, &stack, s.fDepth);
        break;
      case kFlowSwitch: {
        ooDataFlowSwitch* record = (ooDataFlowSwitch*)block->fTarget;
        for (u32 t = 0; t < record->fCount; t++) propagateInto(&run, record->fTargets[t], &locals, &stack, s.fDepth);
        break;
      }
      // Returns, athrow and ret have no successor to feed here.
      default:
        break;
    }
  }
  // Failures leave the loop instead of returning, so the working sets are freed on every way out.
  // The flow info is left for ooDataFlow_Analyze to free.
  ooBitSet_Free(&locals);
  ooBitSet_Free(&stack);
  ooBitSet_Free(&handlerLocals);
  ooBitSet_Free(&handlerStack);
  ooDataFlow_Release(run.fWork);
  ooDataFlow_Release(run.fQueued);
  return ok;
}

// The locals at entry: the receiver, then a bit for each reference parameter.
void initialLocals(ooMethod* method, ooBitSet* locals) {
  // Longs and doubles advance the slot by two: an instance method with (IJLA;)V has its receiver
  // in 0, the int in 1, the long in 2 and 3 and the reference in 4, so bits 0 and 4 are set.
  u32 slot = 0;
  if ((method->fFlags & ooMethod::STATIC) == 0) {
    if (slot < locals->fCount) ooBitSet_Set(locals, slot);
    slot++;
  }
  const char* p = ooString_EnsureUTF8(method->fSignature);
  if (*p == '(') p++;
  while (*p != ')' && *p != 0) {
    bool reference = *p == 'L' || *p == '[';
    u32 words = (*p == 'J' || *p == 'D') ? 2 : 1;
    while (*p == '[') p++;
    if (*p == 'L') {
      while (*p != ';' && *p != 0) p++;
    }
    if (*p != 0) p++;
    // Tested against the size because the descriptor may call for more slots than the code
    // declares.
    if (reference && slot < locals->fCount) ooBitSet_Set(locals, slot);
    slot += words;
  }
}

// ---------------------------------------------------------------------------------
// The cache

void unlink(ooDataFlowAnalysis* analysis) {
  // Does nothing to the list for an analysis that is not in it: its links are 0 and it is neither
  // head nor tail. Clearing the links afterwards keeps that true after removal.
  if (analysis->fPrevious != 0) {
    analysis->fPrevious->fNext = analysis->fNext;
  } else if (sHead == analysis) {
    sHead = analysis->fNext;
  }
  if (analysis->fNext != 0) {
    analysis->fNext->fPrevious = analysis->fPrevious;
  } else if (sTail == analysis) {
    sTail = analysis->fPrevious;
  }
  analysis->fNext = analysis->fPrevious = 0;
}

void appendAtTail(ooDataFlowAnalysis* analysis) {
  analysis->fPrevious = sTail;
  analysis->fNext = 0;
  if (sTail != 0) {
    sTail->fNext = analysis;
  } else {
    sHead = analysis;
  }
  sTail = analysis;
}

// Frees the code's flow info along with the analysis, so no block structure is left pointing at
// freed memory. It does not touch sInUse; a caller releasing that analysis must clear it first.
void release(ooDataFlowAnalysis* analysis) {
  unlink(analysis);
  sCount--;
  ooBitSet_Free(&analysis->fLocals);
  ooBitSet_Free(&analysis->fStack);
  freeFlowInfo(analysis->fCode);
  ooDataFlow_Release(analysis);
}

// Locals that stores in blocks reachable from the subroutine entry may have changed (nested
// subroutines included; a ret ends a path).
void writtenInSubroutine(ooByteCode* code, ooFlowInfo* info, ooDataFlowBlock* entry, ooBitSet* written) {
  u32 blocks = info->fBlockCount;
  u8* seen = (u8*)ooDataFlow_Alloc(blocks);
  memset(seen, 0, blocks);
  ooDataFlowBlock** work = (ooDataFlowBlock**)ooDataFlow_Alloc(blocks * sizeof(ooDataFlowBlock*));
  u32 count = 0;
  work[count++] = entry;
  // Marked when queued, not when processed, so each block enters the work stack once and an array
  // of one entry per block suffices.
  seen[entry->fIndex - 1] = 1;
  while (count != 0) {
    ooDataFlowBlock* block = work[--count];
    for (u32 pc = block->fStart; pc < block->fStart + block->fLength;) {
      u8 op = opcodeAt(code, pc);
      const u8* p = code->fCode + pc;
      // 0xFFFFFFFF stands for an instruction that stores to no local.
      u32 index = 0xFFFFFFFF, words = 1;
      if (op >= kIstore && op <= kAstore) {
        index = p[1];
        words = (op == 55 || op == 57) ? 2 : 1;
      } else if (op >= 59 && op <= 78) {
        index = (op - 59u) % 4;
        // For opcode 64, 64 - 59 = 5 gives local 1 and kind 1, a long, so locals 1 and 2 are both
        // marked.
        words = ((op - 59u) / 4 == 1 || (op - 59u) / 4 == 3) ? 2 : 1;
      } else if (op >= 221 && op <= kWideAstore) {
        index = readU16(p + 1);
        words = (op == 222 || op == 224) ? 2 : 1;
      }
      for (u32 i = 0; i < words && index != 0xFFFFFFFF; i++) {
        if (index + i < written->fCount) ooBitSet_Set(written, index + i);
      }
      pc += instructionLength(code, pc, op);
    }
    ooDataFlowBlock* next[2] = {0, 0};
    ooDataFlowSwitch* record = 0;
    switch (block->fKind) {
      case kFlowFallThrough: next[0] = block->fNext; break;
      case kFlowGoto: next[0] = (ooDataFlowBlock*)block->fTarget; break;
      case kFlowJsr:
      case kFlowBranch:
        // For a jsr both the nested subroutine and the code after it are followed, as stores in
        // either may run before control comes back.
        next[0] = block->fNext;
        next[1] = (ooDataFlowBlock*)block->fTarget;
        break;
      case kFlowSwitch: record = (ooDataFlowSwitch*)block->fTarget; break;
      default: break;
    }
    u32 targets = record != 0 ? record->fCount : 2;
    for (u32 t = 0; t < targets; t++) {
      ooDataFlowBlock* target = record != 0 ? record->fTargets[t] : next[t];
      if (target != 0 && !seen[target->fIndex - 1]) {
        seen[target->fIndex - 1] = 1;
        work[count++] = target;
      }
    }
  }
  ooDataFlow_Release(seen);
  ooDataFlow_Release(work);
}

// The local a subroutine stores its return address in (its first instruction), or -1.
i32 returnAddressLocal(ooByteCode* code, ooDataFlowBlock* block) {
  // Only the block's first instruction is looked at. A subroutine that begins in any other way
  // gives -1, and query then falls back on the merged entry state.
  u8 op = opcodeAt(code, block->fStart);
  const u8* p = code->fCode + block->fStart;
  if (op == kAstore) return p[1];
  if (op >= kAstore0 && op <= kAstore0 + 3) return op - kAstore0;
  if (op == kWideAstore) return readU16(p + 1);
  return -1;
}

// The maps at pc (an offset inside the code); false when they cannot be had.
bool query(ooDataFlowAnalysis* analysis, u32 pc, u32* localsBase, u8* returnAddress) {
  ooByteCode* code = analysis->fCode;
  ooFlowInfo* info = (ooFlowInfo*)code->fFlowInfo;
  // The sets are reused from one query to the next, so they are emptied before any early return
  // can hand them out.
  ooBitSet_ClearAll(&analysis->fLocals);
  ooBitSet_ClearAll(&analysis->fStack);
  analysis->fDepth = -1;
  // The position just past the last instruction is accepted and answered with empty maps; anything
  // beyond it is an error.
  if (pc >= code->fCodeLength) return pc == code->fCodeLength;
  ooDataFlowBlock* block = blockHolding(info, pc);
  if (block->fVisits == 0) return true;  // unreachable code: nothing holds a reference
  Simulation s;
  s.fCode = code;
  s.fClass = (ooJClass*)analysis->fMethod->fClass;
  s.fLocals = &analysis->fLocals;
  s.fStack = &analysis->fStack;
  // Exception handlers matter only while propagating; with 0 here storeLocal leaves them out.
  s.fHandlerLocals = 0;
  s.fFailed = false;

  // Inside a subroutine, the locals come from the jsr whose return address the frame holds.
  // The chain is walked at most once per block: jsr edges may lead back up.
  ooDataFlowBlock* at = block;
  for (u32 steps = 0; at != 0 && steps <= info->fBlockCount; steps++, at = at->fEntryPredecessor) {
    if ((at->fFlags & kFlowJsrTarget) == 0) continue;
    i32 local = returnAddressLocal(code, at);
    if (local < 0) break;
    u8* address = returnAddress;
    // On the subroutine's first instruction the return address has not been stored yet, so the
    // caller's returnAddress is used. After that it is read from the frame, where locals lie at
    // descending addresses from localsBase.
    if (pc != at->fStart) {
      if (localsBase == 0 || (u32)local >= code->fLocalSize) break;
      address = (u8*)(uintptr_t)localsBase[-local];
    }
    u8* start = code->fCode;
    // A return address follows its jsr, so it lies above the code's start and may equal its end.
    // Other values are no return address into this code, and the search goes on with the next
    // predecessor.
    if (address <= start || address > start + code->fCodeLength) continue;
    u32 back = (u32)(address - start);
    // back - 1 is the last byte of the jsr. For a three-byte jsr at 10, back is 13 and the block
    // holding 12 must be a reached jsr block that ends at exactly 13.
    ooDataFlowBlock* jsr = blockHolding(info, back - 1);
    if (jsr->fKind != kFlowJsr || jsr->fStart + jsr->fLength != back || jsr->fVisits == 0) continue;
    // The locals at the jsr; those the subroutine may have written before this block come
    // from this block's entry instead.
    ooBitSet stack;
    // A scratch stack, as the run through the jsr's block is needed for its locals alone; the
    // reported stack comes from the subroutine's block.
    ooBitSet_Init(&stack, code->fStackSize);
    ooBitSet_Copy(&stack, &jsr->fEntryStack);
    ooBitSet_Copy(&analysis->fLocals, &jsr->fEntryLocals);
    s.fStack = &stack;
    s.fDepth = jsr->fEntryDepth;
    bool ok = simulateTo(&s, jsr, back);
    ooBitSet_Free(&stack);
    if (!ok) return false;
    ooBitSet written;
    ooBitSet_Init(&written, code->fLocalSize);
    writtenInSubroutine(code, info, at, &written);
    for (u32 i = 0; i < written.fCount; i++) {
      // The block's entry state is a merge over all callers and may have lost a reference that
      // only this caller holds. Locals the subroutine leaves alone therefore keep the caller's
      // bit, and only those it may write use the merged one.
      if (ooBitSet_Get(&written, i)) ooBitSet_Assign(&analysis->fLocals, i, ooBitSet_Get(&block->fEntryLocals, i));
    }
    ooBitSet_Free(&written);
    ooBitSet_Copy(&analysis->fStack, &block->fEntryStack);
    s.fStack = &analysis->fStack;
    s.fDepth = block->fEntryDepth;
    s.fFailed = false;
    if (!simulateTo(&s, block, pc)) return false;
    analysis->fDepth = s.fDepth;
    return true;
  }
  // Outside a subroutine, or when no matching jsr was found, the merged entry state is the
  // answer's starting point.
  ooBitSet_Copy(&analysis->fLocals, &block->fEntryLocals);
  ooBitSet_Copy(&analysis->fStack, &block->fEntryStack);
  s.fDepth = block->fEntryDepth;
  if (!simulateTo(&s, block, pc)) return false;
  analysis->fDepth = s.fDepth;
  return true;
}

}  // namespace

void* ooDataFlow_Alloc(u32 size) {
  // Callers use the result without a null test. An analysis still being built is not in the list
  // yet, so emptying the cache here leaves it and its blocks alone.
  void* block = ooMemory_SystemAllocNoThrow(size);
  if (block == 0) {
    ooDataFlow_FreeAll();
    block = ooMemory_SystemAllocNoThrow(size);
  }
  if (block == 0) {
    ooFormat_fatalf("NORQ Fatal Error: All memory exhausted during GC.\n");
    ooVM_Exit(-49, 0);
  }
  return block;
}

void ooDataFlow_Release(void* block) {
  if (block != 0) ooMemory_SystemFree(block);
}

int ooDataFlow_FindBlocks(ooByteCode* code) {
  if (code->fFlowInfo != 0) return 1;
  if (code->fCodeLength == 0) return 0;
  ooFlowInfo* info = (ooFlowInfo*)ooDataFlow_Alloc(sizeof(ooFlowInfo));
  memset(info, 0, sizeof(ooFlowInfo));
  // Attached before the passes run, so that after a failure freeFlowInfo can reach and free
  // whatever was built. It also resets fFlowInfo to 0, which lets a later call try again.
  code->fFlowInfo = info;
  u8* map = (u8*)ooDataFlow_Alloc(code->fCodeLength);
  memset(map, 0, code->fCodeLength);
  bool ok = markLeaders(code, map) && buildBlocks(code, info, map);
  ooDataFlow_Release(map);
  if (!ok) freeFlowInfo(code);
  return ok ? 1 : 0;
}

// Returns the existing analysis when the code has one. The cache limit is not applied here, so the
// list may grow past it until the next ooDataFlow_GetReferenceMaps.
ooDataFlowAnalysis* ooDataFlow_Analyze(ooByteCode* code, ooMethod* method) {
  if (code == 0 || !ooDataFlow_FindBlocks(code)) return 0;
  ooFlowInfo* info = (ooFlowInfo*)code->fFlowInfo;
  if (info->fAnalysis != 0) return info->fAnalysis;
  ooDataFlowAnalysis* analysis = (ooDataFlowAnalysis*)ooDataFlow_Alloc(sizeof(ooDataFlowAnalysis));
  memset(analysis, 0, sizeof(ooDataFlowAnalysis));
  analysis->fCode = code;
  analysis->fMethod = method;
  analysis->fDepth = -1;
  ooBitSet_Init(&analysis->fLocals, code->fLocalSize);
  ooBitSet_Init(&analysis->fStack, code->fStackSize);
  // Borrows the result's own set to carry the state at method entry; it is cleared again once
  // propagation is done.
  initialLocals(method, &analysis->fLocals);
  if (!propagate(code, method, info, &analysis->fLocals)) {
    // Not linked or counted yet, so the pieces are freed one by one: release would lower sCount
    // for an entry that was never added.
    ooBitSet_Free(&analysis->fLocals);
    ooBitSet_Free(&analysis->fStack);
    ooDataFlow_Release(analysis);
    freeFlowInfo(code);
    return 0;
  }
  ooBitSet_ClearAll(&analysis->fLocals);
  info->fAnalysis = analysis;
  appendAtTail(analysis);
  sCount++;
  return analysis;
}

// A method whose code cannot be analysed even with the cache emptied is reported; the query
// fails and its caller (a debugger's command) answers with its own error: the VM runs on, since
// one method's maps are no reason to end every thread.
static void reportFailure(ooMethod* method) {
  const char* className = method->fClass != 0 && method->fClass->fName != 0 ? ooString_EnsureUTF8(method->fClass->fName) : "";
  const char* name = method->fName != 0 ? ooString_EnsureUTF8(method->fName) : "";
  const char* descriptor = method->fSignature != 0 ? ooString_EnsureUTF8(method->fSignature) : "";
  ooFormat_printf("NOR-Q INTERNAL ERROR: Data flow analysis failed for method %s.%s%s\n", className, name, descriptor);
}

ooDataFlowAnalysis* ooDataFlow_GetReferenceMaps(ooMethod* method, u8* pc, u32* localsBase, u8* returnAddress) {
  ooByteCode* code = method->fByteCode;
  if (code == 0) return 0;
  ooDataFlowAnalysis* analysis = ooDataFlow_Analyze(code, method);
  if (analysis == 0) {
    // The second attempt gives up the previous result too, so that ooDataFlow_FreeAll can empty
    // the whole cache. Maps handed out earlier are gone from here on.
    sInUse = 0;
    ooDataFlow_FreeAll();
    analysis = ooDataFlow_Analyze(code, method);
    if (analysis == 0) {
      reportFailure(method);
      return 0;
    }
  }
  // Must come before the eviction below and before query, whose allocations may empty the cache;
  // otherwise the analysis could be freed while in use.
  sInUse = analysis;
  while (sCount > kMaxCached && sHead != 0 && sHead != sInUse) release(sHead);
  // Moves the analysis to the recently used end, since eviction takes from the head. The count
  // does not change.
  unlink(analysis);
  appendAtTail(analysis);
  if (pc < code->fCode || pc > code->fCode + code->fCodeLength) return 0;
  analysis->fPC = pc;
  if (!query(analysis, (u32)(pc - code->fCode), localsBase, returnAddress)) return 0;
  // The cache keeps ownership, and the next query on the same code overwrites these maps in place,
  // so a caller must be done with them before asking again.
  return analysis;
}

void ooDataFlow_Free(ooDataFlowAnalysis* analysis) {
  if (analysis == 0 || analysis == sInUse) return;
  release(analysis);
}

void ooDataFlow_FreeAll() {
  ooDataFlowAnalysis* analysis = sHead;
  while (analysis != 0) {
    // Read first, because release unlinks and frees the entry.
    ooDataFlowAnalysis* next = analysis->fNext;
    if (analysis != sInUse) release(analysis);
    analysis = next;
  }
}

void ooDataFlow_FreeCode(ooByteCode* code) {
  ooFlowInfo* info = (ooFlowInfo*)code->fFlowInfo;
  if (info == 0) return;
  ooDataFlowAnalysis* analysis = info->fAnalysis;
  if (analysis == 0) {
    freeFlowInfo(code);
    return;
  }
  // The code goes away: its analysis cannot stay in use.
  if (analysis == sInUse) sInUse = 0;
  // This frees the flow info as well, so code->fFlowInfo is 0 afterwards in both branches and a
  // second call returns at once.
  release(analysis);
}

u32 ooDataFlow_CachedCount() { return sCount; }
ooDataFlowAnalysis* ooDataFlow_InUse() { return sInUse; }
// The first candidate for eviction, or 0 when the cache is empty.
ooDataFlowAnalysis* ooDataFlow_LeastRecentlyUsed() { return sHead; }
