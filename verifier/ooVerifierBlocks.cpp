// The structure of a method for the verifier: the structure pass (instruction boundaries,
// branch and switch targets, switch tables), the exception handlers, the basic blocks with
// their successors and subroutines, and the handlers covering each block. Code is the
// normalised form: operands little-endian, wide forms combined, switch padding computed on
// addresses (the code starts 4-byte aligned).
#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "launcher/ooPendingStages.h"
#include "verifier/ooVerifierError.h"
#include "verifier/ooVerifierInternal.h"

namespace {

// Turns a method's byte code into the block graph the data flow runs on. ooVerifier_BuildBlocks
// first has structurePass check every instruction and mark the jump targets in a map with one byte
// per pc, then adds the handler table's pcs to the same map. Two walks over the code cut it at the
// marks, the first counting blocks and the second filling one array. Only then are successors,
// subroutines and handlers attached, since each of these looks blocks up by pc. Everything is
// allocated in the state arena, so it lasts until that arena's next reset.
enum : u8 {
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
  kIfnull = 198,
  kIfnonnull = 199,
  kGotoW = 200,
  kJsrW = 201,
  kWideRet = 209,
  kLookupswitchNoPairs = 254,
  kBreakpoint = 255,
};

// Map marks, one byte per pc.
enum : u8 {
  // Either mark starts a block; the block walks only test for a nonzero byte.
  kMarkRange = 1,   // a try range starts or ends, or a handler starts
  kMarkTarget = 2,  // a branch or switch target
};

// Built byte by byte, so the operand may lie at an odd address.
inline i32 read32(const u8* p) { return (i32)((u32)p[0] | ((u32)p[1] << 8) | ((u32)p[2] << 16) | ((u32)p[3] << 24)); }
// The cast extends the sign, which backward branches need: bytes FE FF give -2.
inline i16 read16(const u8* p) { return (i16)(p[0] | (p[1] << 8)); }
// The first multiple of 4 after the opcode byte: pc 5 and pc 7 both give 8, pc 8 gives 12.
inline u32 switchOperands(u32 pc) { return (pc + 4u) & ~3u; }

u8 opcodeAt(ooVerifierContext* context, u32 pc) {
  u8* p = (u8*)context->fCode + pc;
  // A breakpoint replaces the opcode in the code itself, so the original has to be fetched to size
  // and classify the instruction.
  return *p == kBreakpoint ? ooDebugServer::GetOriginalOpcode(p, *p) : *p;
}

bool isConditional(u8 op) { return (op >= kIfeq && op <= kIfAcmpne) || op == kIfnull || op == kIfnonnull; }

// The instruction's length; switches are sized from their operands, which must lie in the code.
u32 instructionLength(ooVerifierContext* context, u32 pc, u8 op) {
  const u8* code = context->fCode;
  u32 length = context->fCodeLength;
  if (op == kTableswitch || op == kLookupswitch) {
    u32 operands = switchOperands(pc);
    u32 head = op == kTableswitch ? 12 : 8;
    // The fixed words (default, low and high, or default and pair count) must lie in the code
    // before they are read below.
    if ((u64)operands + head > length) ooVerifier_Error(kVerifyEndOfOpcode);
    u64 end;
    if (op == kTableswitch) {
      i32 low = read32(code + operands + 4);
      i32 high = read32(code + operands + 8);
      if (high < low) ooVerifier_Error(kVerifyTableswitchRange);
      // Computed in 64 bits, because the full range of low and high has 2^32 entries and would
      // wrap to 0. With low 1 and high 3 the table ends 12 + 4 * 3 = 24 bytes after operands.
      end = operands + 12 + 4 * (u64)((i64)high - low + 1);
    } else {
      i32 pairs = read32(code + operands + 4);
      if (pairs < 0) ooVerifier_Error(kVerifyLookupswitchPairs);
      end = operands + 8 + 8 * (u64)pairs;
    }
    if (end > length) ooVerifier_Error(kVerifyEndOfOpcode);
    // Counted from the opcode, so padding is included: a switch at pc 5 with operands at 8 and end
    // at 32 is 27 bytes long.
    return (u32)(end - pc);
  }
  u32 size = ooByteCode::kOpcodeLength[op];
  // A length of 0 stands for no valid instruction, and would also keep the loops that advance by
  // size from ending.
  if (size == 0 || pc + size > length) ooVerifier_Error(kVerifyEndOfOpcode);
  return size;
}

// Targets outside the code are passed over here without an error; linkBlock later flags the block
// that jumps there as kBlockIllegal.
void markTarget(ooVerifierContext* context, u8* map, i64 target) {
  if (target >= 0 && target < (i64)context->fCodeLength) map[target] |= kMarkTarget;
}

// The structure pass: every instruction fits, switches are well formed, targets are marked.
void structurePass(ooVerifierContext* context, u8* map) {
  const u8* code = context->fCode;
  u32 length = context->fCodeLength;
  u32 pc = 0;
  while (pc < length) {
    u8 op = opcodeAt(context, pc);
    // 254 is what normalisation leaves of a lookupswitch with -1 pairs; a wide prefix left over
    // names no instruction it could combine with.
    if (op == kLookupswitchNoPairs) ooVerifier_Error(kVerifyLookupswitchPairs);
    if (op == kWide) ooVerifier_Error(kVerifyWidePrefix);
    u32 size = instructionLength(context, pc, op);
    if (isConditional(op) || op == kGoto || op == kJsr) {
      // Branch offsets count from the branch's own opcode, not from the next instruction.
      markTarget(context, map, (i64)pc + read16(code + pc + 1));
    } else if (op == kGotoW || op == kJsrW) {
      markTarget(context, map, (i64)pc + read32(code + pc + 1));
    } else if (op == kTableswitch) {
      u32 operands = switchOperands(pc);
      markTarget(context, map, (i64)pc + read32(code + operands));
      // Fits in 32 bits because instructionLength has already held the table to the code's length:
      // low -1 and high 2 give 4 entries.
      u32 count = (u32)((i64)read32(code + operands + 8) - read32(code + operands + 4) + 1);
      for (u32 i = 0; i < count; i++) markTarget(context, map, (i64)pc + read32(code + operands + 12 + 4 * i));
    } else if (op == kLookupswitch) {
      u32 operands = switchOperands(pc);
      markTarget(context, map, (i64)pc + read32(code + operands));
      u32 pairs = (u32)read32(code + operands + 4);
      for (u32 i = 0; i < pairs; i++) {
        const u8* pair = code + operands + 8 + 8 * i;
        // Keys must rise strictly, so duplicates are refused too. pair - 8 is the key of the pair
        // before.
        if (i > 0 && read32(pair) <= read32(pair - 8)) ooVerifier_Error(kVerifyLookupswitchOrder);
        markTarget(context, map, (i64)pc + read32(pair + 4));
      }
    }
    pc += size;
  }
}

u8 blockKind(u8 op) {
  if (isConditional(op)) return kBlockBranch;
  switch (op) {
    case kGoto:
    case kGotoW: return kBlockGoto;
    case kJsr:
    case kJsrW: return kBlockJsr;
    case kRet:
    case kWideRet: return kBlockRet;
    case kTableswitch:
    case kLookupswitch: return kBlockSwitch;
    case kIreturn ... kReturn: return kBlockReturn;
    case kAthrow: return kBlockAthrow;
    // Doubles as the answer for instructions that do not end a block, which is how the block walks
    // use it.
    default: return kBlockFallThrough;
  }
}

// The block starting at target, or 0 when none does (outside the code).
ooVerifierBlock* blockAt(ooVerifierContext* context, i64 target) {
  if (target < 0 || target >= (i64)context->fCodeLength) return 0;
  return context->fBlockAt[target];
}

void linkBlock(ooVerifierContext* context, ooVerifierBlock* block) {
  const u8* code = context->fCode;
  u32 pc = block->fLastPc;
  u8 op = block->fLastOpcode;
  if (block->fKind == kBlockGoto || block->fKind == kBlockJsr || block->fKind == kBlockBranch) {
    i32 offset = (op == kGotoW || op == kJsrW) ? read32(code + pc + 1) : read16(code + pc + 1);
    block->fTarget = blockAt(context, (i64)pc + offset);
    // Only flagged: building goes on, and fTarget stays 0, which findSubroutines checks for.
    if (block->fTarget == 0) block->fFlags |= kBlockIllegal;
  } else if (block->fKind == kBlockSwitch) {
    u32 operands = switchOperands(pc);
    i32 defaultOffset = read32(code + operands);
    u32 count = op == kTableswitch ? (u32)((i64)read32(code + operands + 8) - read32(code + operands + 4) + 1)
                                   : (u32)read32(code + operands + 4);
    ooVerifierBlock** targets =
        (ooVerifierBlock**)ooVerifierArena_Alloc(&context->fStateArena, (count + 1) * sizeof(ooVerifierBlock*));
    for (u32 i = 0; i < count; i++) {
      // A lookupswitch pair is key then offset, so the offset of pair i lies 4 bytes into it: pair
      // 1 starts at operands + 16 and its offset at operands + 20.
      const u8* word = op == kTableswitch ? code + operands + 12 + 4 * i : code + operands + 12 + 8 * i;
      targets[i] = blockAt(context, (i64)pc + read32(word));
      if (targets[i] == 0) block->fFlags |= kBlockIllegal;
    }
    // The default comes last, after the table's own targets, so fTargetCount is at least 1.
    targets[count] = blockAt(context, (i64)pc + defaultOffset);
    if (targets[count] == 0) block->fFlags |= kBlockIllegal;
    block->fTargets = targets;
    block->fTargetCount = count + 1;
  }
}

// Subroutines: one record per distinct jsr target, with the jsr blocks that call it.
void findSubroutines(ooVerifierContext* context, u32 blockCount) {
  ooVerifierArena* arena = &context->fStateArena;
  ooVerifierSubroutine** byBlock = (ooVerifierSubroutine**)ooVerifierArena_Alloc(arena, blockCount * sizeof(void*));
  u32 count = 0;
  for (ooVerifierBlock* b = context->fFirstBlock; b != 0; b = b->fNext) {
    if (b->fKind != kBlockJsr || b->fTarget == 0) continue;
    // The blocks form one array in pc order, so the pointer difference is the block's index.
    u32 index = (u32)(b->fTarget - context->fFirstBlock);
    ooVerifierSubroutine* sub = byBlock[index];
    if (sub == 0) {
      sub = (ooVerifierSubroutine*)ooVerifierArena_Alloc(arena, sizeof(ooVerifierSubroutine));
      sub->fEntry = b->fTarget;
      sub->fIndex = count++;
      byBlock[index] = sub;
    }
    sub->fCallerCount++;
    // Set on the calling jsr block, not on the entry block; the last loop here finds the callers
    // by it.
    b->fSubroutine = sub;
  }
  context->fSubroutineCount = count;
  context->fSubroutines = (ooVerifierSubroutine**)ooVerifierArena_Alloc(arena, (count + 1) * sizeof(void*));
  // One bit per subroutine plus a spare word: none gives 1 word, 40 give 3.
  context->fChainWords = (count + 31) / 32 + 1;
  for (u32 i = 0; i < blockCount; i++) {
    ooVerifierSubroutine* sub = byBlock[i];
    if (sub == 0) continue;
    context->fSubroutines[sub->fIndex] = sub;
    sub->fWritten = (u32*)ooVerifierArena_Alloc(arena, context->fLocalWords * 4);
    sub->fCallers = (ooVerifierBlock**)ooVerifierArena_Alloc(arena, sub->fCallerCount * sizeof(void*));
    // The count has sized the array; it now restarts at 0 as the fill position and ends at the
    // same value.
    sub->fCallerCount = 0;
  }
  for (ooVerifierBlock* b = context->fFirstBlock; b != 0; b = b->fNext) {
    ooVerifierSubroutine* sub = b->fSubroutine;
    if (sub != 0) sub->fCallers[sub->fCallerCount++] = b;
  }
}

// Exception handlers: their blocks, the caught types (merged per handler block) and the
// handlers covering each block.
void setUpHandlers(ooVerifierContext* context) {
  ooVerifierArena* arena = &context->fStateArena;
  for (u32 h = 0; h < context->fHandlerCount; h++) {
    ooVerifierHandler* handler = &context->fHandlers[h];
    ooVerifierBlock* block = context->fBlockAt[handler->fHandlerPc];
    if (block == 0) ooVerifier_ThrowVerifyError("Couldn't find basic block at offset");
    handler->fBlock = block;
    // A catch index of 0 catches everything, so the type stays Throwable.
    u16 caught = context->fThrowableType;
    if (handler->fCatchIndex != 0) {
      u32 length;
      const char* name = ooVerifier_ClassRefName(context, handler->fCatchIndex, &length);
      caught = ooVerifier_ReferenceCode(context, name, length);
      if (!ooVerifier_IsAssignable(context, caught, context->fThrowableType)) ooVerifier_Error(kVerifyCatchType);
    }
    // The flag tells whether an earlier table entry already gave this block a type. It has to be
    // tested before it is set below; otherwise the first type would be merged with an unset one.
    block->fExceptionCode = (block->fFlags & kBlockHandler)
                                ? ooVerifier_MergeReferences(context, block->fExceptionCode, caught)
                                : caught;
    block->fFlags |= kBlockHandler;
    // Start and end of a range were both marked, so a block begins at each and none straddles the
    // end. Testing a block's start is therefore enough.
    for (ooVerifierBlock* b = context->fBlockAt[handler->fStart]; b != 0 && b->fStart < handler->fEnd; b = b->fNext) {
      b->fHandlerCount++;
    }
  }
  for (ooVerifierBlock* b = context->fFirstBlock; b != 0; b = b->fNext) {
    if (b->fHandlerCount == 0) continue;
    b->fHandlers = (u16*)ooVerifierArena_Alloc(arena, b->fHandlerCount * sizeof(u16));
    // Reset to serve as the fill position in the loop below, which visits the same blocks as the
    // counting loop.
    b->fHandlerCount = 0;
    b->fFlags |= kBlockInTry;
  }
  for (u32 h = 0; h < context->fHandlerCount; h++) {
    ooVerifierHandler* handler = &context->fHandlers[h];
    for (ooVerifierBlock* b = context->fBlockAt[handler->fStart]; b != 0 && b->fStart < handler->fEnd; b = b->fNext) {
      // The outer loop runs in table order, so each block lists its handlers in the order in which
      // the JVM searches them. The index fits u16 because the table's own count is one.
      b->fHandlers[b->fHandlerCount++] = (u16)h;
    }
  }
}

}  // namespace

void ooVerifier_BuildBlocks(ooVerifierContext* context, ooMethod* method) {
  ooVerifierArena* arena = &context->fStateArena;
  ooByteCode* record = method->fByteCode;
  u32 length = context->fCodeLength;
  // One zeroed mark byte per pc. checkMethod has refused empty code, so there is at least one byte
  // and one block.
  u8* map = (u8*)ooVerifierArena_Alloc(arena, length);
  // Has to finish before any block is cut, since a later instruction may jump back into code
  // already passed.
  structurePass(context, map);

  // Handler table: entries inside the code, ranges not empty; their pcs start blocks.
  const u16* table = ooByteCode::GetExceptionTable(record);
  u32 handlerCount = table != 0 ? table[0] : 0;
  context->fHandlers = (ooVerifierHandler*)ooVerifierArena_Alloc(arena, (handlerCount + 1) * sizeof(ooVerifierHandler));
  context->fHandlerCount = handlerCount;
  for (u32 h = 0; h < handlerCount; h++) {
    // Entries of four u16 (start, end, handler, catch index) follow the count word: entry 2 begins
    // at table[9].
    const u16* entry = table + 1 + 4 * h;
    u32 start = entry[0], end = entry[1], handlerPc = entry[2];
    if (start >= length || end > length || handlerPc >= length || end <= start) {
      ooVerifier_Error(kVerifyHandlerOffsets);
    }
    ooVerifierHandler* handler = &context->fHandlers[h];
    handler->fStart = start;
    handler->fEnd = end;
    handler->fHandlerPc = handlerPc;
    handler->fCatchIndex = entry[3];
    map[start] |= kMarkRange;
    // end is exclusive and may equal length, where the map has no byte.
    if (end < length) map[end] |= kMarkRange;
    map[handlerPc] |= kMarkRange;
  }

  // Blocks: every operand byte unmarked; a block ends after a control transfer or before a
  // marked pc.
  context->fBlockAt = (ooVerifierBlock**)ooVerifierArena_Alloc(arena, length * sizeof(ooVerifierBlock*));
  ooVerifierBlock* blocks = 0;
  u32 blockCount = 0;
  // First count, so that the blocks are one array (index = position).
  bool ends = true;
  for (u32 pc = 0; pc < length;) {
    u8 op = opcodeAt(context, pc);
    u32 size = instructionLength(context, pc, op);
    for (u32 i = 1; i < size; i++) {
      // A mark inside an instruction means a jump, range or handler pc that is no instruction
      // boundary: a 3-byte goto at 10 and a target of 11 end here.
      if (map[pc + i] != 0) ooVerifier_Error(kVerifyIllegalJumpTarget);
    }
    if (ends || map[pc] != 0) blockCount++;
    ends = blockKind(op) != kBlockFallThrough;
    pc += size;
  }
  blocks = (ooVerifierBlock*)ooVerifierArena_Alloc(arena, blockCount * sizeof(ooVerifierBlock));
  ooVerifierBlock* current = 0;
  u32 next = 0;
  ends = true;
  for (u32 pc = 0; pc < length;) {
    u8 op = opcodeAt(context, pc);
    u32 size = instructionLength(context, pc, op);
    // Must be the same test as in the counting walk, as the array has exactly blockCount entries.
    if (ends || map[pc] != 0) {
      ooVerifierBlock* block = &blocks[next++];
      block->fStart = pc;
      if (current != 0) current->fNext = block;
      current = block;
      context->fBlockAt[pc] = block;
    }
    // Overwritten by every instruction of the block, so the last one's values remain.
    current->fLastOpcode = op;
    current->fLastPc = pc;
    // A block from pc 4 whose last instruction is 3 bytes at pc 9 has length 8.
    current->fLength = pc + size - current->fStart;
    current->fKind = blockKind(op);
    ends = current->fKind != kBlockFallThrough;
    pc += size;
  }
  context->fFirstBlock = blocks;

  // Waits until fBlockAt is complete, because forward jumps name blocks later in the code.
  // findSubroutines in turn needs the fTarget set here.
  for (ooVerifierBlock* b = blocks; b != 0; b = b->fNext) linkBlock(context, b);
  findSubroutines(context, blockCount);
  setUpHandlers(context);
}
