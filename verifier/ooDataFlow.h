// Data-flow analysis: which locals and operand-stack slots hold references at a pc of a method,
// and how deep the stack is, for the debug server's frame commands. The code is split into
// basic blocks once per code record (its fFlowInfo); reference bits are propagated with an
// intersection at merges; a query re-simulates from the start of the block holding the pc,
// inside a subroutine from the locals at the jsr whose return address the frame holds.
// Analyses are cached, least recently used first, at most 10 besides the one in use. The cache
// is global and unlocked: its one caller is the debug server's command handling.
// Memory comes from the system heap; when it is short the cache is emptied and the request
// tried once more, then the VM ends (-49). Code that cannot be analysed (a branch into an
// instruction, a bad switch, code that runs off its end) is answered with a failure (0).
#ifndef OO_DATAFLOW_H
#define OO_DATAFLOW_H

#include "platform/ooTypes.h"
#include "verifier/ooBitSet.h"

struct ooByteCode;
struct ooMethod;
struct ooDataFlowBlock;
struct ooDataFlowAnalysis;

// Block flags.
enum : u16 {
  kFlowTryStart = 0x2,      // a try range starts in the block
  kFlowInTry = 0x4,         // the block lies in a try range
  kFlowJsrTarget = 0x8,     // a subroutine entry
  kFlowLookupswitch = 0x10, // the block ends in lookupswitch
  kFlowBackwardTarget = 0x40,  // the target of a backward edge
};

// Block kinds: how control leaves the block.
enum : u32 {
  kFlowFallThrough = 0,
  kFlowGoto = 1,
  kFlowJsr = 2,
  kFlowBranch = 3,
  kFlowSwitch = 4,
  kFlowReturn = 5,
  kFlowRet = 6,
  kFlowEnd = 7,  // athrow, or code that ends on a nop
};

struct ooDataFlowSwitch {
  u32 fCount;                  // targets, the default included
  u32 fPc;                     // pc of the switch
  i32 fLow;                    // tableswitch's low value, else 0
  ooDataFlowBlock** fTargets;  // the jump targets in table order, then the default
};

struct ooDataFlowBlock {
  u8 fLastOpcode;
  u16 fFlags;
  ooDataFlowBlock* fNext;              // pc order
  ooDataFlowBlock* fEntryPredecessor;  // a predecessor of lower index (the jsr for a jsr target)
  u16 fIndex;                          // 1-based, pc order
  u16 fPredecessorCount;               // starts at 1
  u8 fVisits;                          // propagation visits, saturating at 255
  u32 fStart;
  u32 fLength;
  i32 fEntryDepth;                     // top index of the stack on entry, -1 = empty
  ooBitSet fEntryLocals;
  ooBitSet fEntryStack;
  void* fTarget;                       // the target block (kinds 1-3) or the switch record (4)
  u32 fKind;
};

struct ooFlowInfo {
  u32 fZero;
  u32 fBlockCount;
  ooDataFlowBlock** fBlocks;           // pc order, then 0
  ooDataFlowAnalysis* fAnalysis;       // the cached analysis, 0 when none
};

struct ooDataFlowAnalysis {
  ooByteCode* fCode;
  ooMethod* fMethod;
  ooDataFlowAnalysis* fNext;           // LRU list: towards the most recently used
  ooDataFlowAnalysis* fPrevious;
  u8* fPC;                             // the pc the maps were last computed for
  ooBitSet fLocals;                    // bit i: local i holds a reference (fLocalSize bits)
  ooBitSet fStack;                     // bit i: stack slot i (0 = bottom) does (fStackSize bits)
  i32 fDepth;                          // top index of the stack, -1 = empty
};

// The maps at pc (an address in the method's code) for a frame whose locals lie below
// localsBase (local n at localsBase - 4n) and whose return address (for a pc at a subroutine's
// first instruction) is returnAddress. 0 when no analysis can be made (the method is then
// reported with the INTERNAL ERROR line; the VM runs on).
ooDataFlowAnalysis* ooDataFlow_GetReferenceMaps(ooMethod* method, u8* pc, u32* localsBase, u8* returnAddress);
// The cached analysis of the code, made when absent (and added to the cache); 0 when none can
// be made.
ooDataFlowAnalysis* ooDataFlow_Analyze(ooByteCode* code, ooMethod* method);
// Builds the code's flow info on first use: 1, or 0 when the code cannot be analysed.
int ooDataFlow_FindBlocks(ooByteCode* code);
// Frees one cached analysis and its code's flow info; never the analysis in use.
void ooDataFlow_Free(ooDataFlowAnalysis* analysis);
// Frees every cached analysis except the one in use.
void ooDataFlow_FreeAll();
// Frees what the analysis keeps of a code record that is going away, the analysis in use
// included (ooByteCode::Free).
void ooDataFlow_FreeCode(ooByteCode* code);
// The allocator (system heap) and its release.
void* ooDataFlow_Alloc(u32 size);
void ooDataFlow_Release(void* block);

// The cache, for tests and the debug server's status: analyses held, the one in use, the least
// recently used.
u32 ooDataFlow_CachedCount();
ooDataFlowAnalysis* ooDataFlow_InUse();
ooDataFlowAnalysis* ooDataFlow_LeastRecentlyUsed();

#endif
