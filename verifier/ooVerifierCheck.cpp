// The data flow of the verifier: the initial state, the work list of blocks, merging states
// at block entries, the instruction rules, constructors, subroutines (jsr/ret) and exception
// handlers. A block is checked again whenever its entry state changes; merges only move slots
// up (towards Object, unusable and conflict), subroutine sets only shrink and written-locals
// sets only grow, so the work list runs dry.
//
// Subroutines: a state carries the set of subroutines whose body it lies in. A ret returns to
// every jsr of its subroutine, with the locals the body wrote from the ret's state and the others
// from the jsr's. A return address whose subroutine leaves the set becomes unusable, so a ret
// can only use an address whose subroutine stayed entered on every path from its jsr.
#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooClassState.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "launcher/ooPendingStages.h"
#include "objects/ooString.h"
#include "verifier/ooVerifierError.h"
#include "verifier/ooVerifierInternal.h"

namespace {

// Mostly the first and last opcodes of ranges, which checkInstruction uses as case ranges and
// subtracts to get an index, so the values must stay consecutive within a range. The wide forms
// have opcodes of their own here (209 to 226) with a two-byte local index.
enum : u8 {
  kNop = 0,
  kAconstNull = 1,
  kIconstM1 = 2,
  kIconst5 = 8,
  kLconst0 = 9,
  kLconst1 = 10,
  kFconst0 = 11,
  kFconst2 = 13,
  kDconst0 = 14,
  kDconst1 = 15,
  kBipush = 16,
  kSipush = 17,
  kLdc = 18,
  kLdcW = 19,
  kLdc2W = 20,
  kIload = 21,
  kAload = 25,
  kIload0 = 26,
  kAload3 = 45,
  kIaload = 46,
  kSaload = 53,
  kIstore = 54,
  kAstore = 58,
  kIstore0 = 59,
  kAstore3 = 78,
  kIastore = 79,
  kAastore = 83,
  kSastore = 86,
  kPop = 87,
  kPop2 = 88,
  kDup = 89,
  kDupX1 = 90,
  kDupX2 = 91,
  kDup2 = 92,
  kDup2X1 = 93,
  kDup2X2 = 94,
  kSwap = 95,
  kIadd = 96,
  kDrem = 115,
  kIneg = 116,
  kDneg = 119,
  kIshl = 120,
  kLushr = 125,
  kIand = 126,
  kLxor = 131,
  kIinc = 132,
  kI2l = 133,
  kI2s = 147,
  kLcmp = 148,
  kDcmpg = 152,
  kIfeq = 153,
  kIfle = 158,
  kIfIcmpeq = 159,
  kIfIcmple = 164,
  kIfAcmpeq = 165,
  kIfAcmpne = 166,
  kGoto = 167,
  kJsr = 168,
  kRet = 169,
  kTableswitch = 170,
  kLookupswitch = 171,
  kIreturn = 172,
  kLreturn = 173,
  kFreturn = 174,
  kDreturn = 175,
  kAreturn = 176,
  kReturn = 177,
  kGetstatic = 178,
  kPutstatic = 179,
  kGetfield = 180,
  kPutfield = 181,
  kInvokevirtual = 182,
  kInvokespecial = 183,
  kInvokestatic = 184,
  kInvokeinterface = 185,
  kNew = 187,
  kNewarray = 188,
  kAnewarray = 189,
  kArraylength = 190,
  kAthrow = 191,
  kCheckcast = 192,
  kInstanceof = 193,
  kMonitorenter = 194,
  kMonitorexit = 195,
  kMultianewarray = 197,
  kIfnull = 198,
  kIfnonnull = 199,
  kGotoW = 200,
  kJsrW = 201,
  kWideRet = 209,
  kWideIload = 216,
  kWideAload = 220,
  kWideIstore = 221,
  kWideAstore = 225,
  kWideIinc = 226,
  kBreakpoint = 255,
};

// Reads the low byte first, so the bytes 0x34 0x12 give 0x1234. Class files store operands high
// byte first, so the code must already have its operands in this order when it gets here.
inline u16 readU16(const u8* p) { return (u16)(p[0] | (p[1] << 8)); }

// Codes from kTypeFirstReference up stand for concrete types that ooVerifier_TypeOf can look up.
// kTypeNull lies outside that range, so it needs its own test and must not be passed on as if it
// had a type record.
bool isReference(u16 code) { return code == kTypeNull || code >= kTypeFirstReference; }
// True for ambiguous slots as well, since mergeSlot sets kSlotAmbiguous without kSlotInitialized.
// Code that accepts uninitialised objects must therefore test for ambiguity separately, as
// constructorCall does.
bool isUninitialized(const ooVerifierSlot* slot) {
  return slot->fCode >= kTypeFirstReference && (slot->fFlags & kSlotInitialized) == 0;
}
bool isSecondHalf(u16 code) { return code == kTypeLong2 || code == kTypeDouble2; }
bool isWide(u16 code) { return code == kTypeLong || code == kTypeDouble; }
// Meant for the two wide codes only: anything that is not kTypeLong gets the double's upper half,
// so test with isWide first.
u16 secondHalf(u16 code) { return code == kTypeLong ? kTypeLong2 : kTypeDouble2; }

// The value word is 0, so two plain slots of the same code always compare equal in sameSlot. Slots
// that need an identity (an object not yet constructed, a return address) are built by hand
// instead.
ooVerifierSlot plainSlot(u16 code) {
  ooVerifierSlot slot = {0, code, kSlotInitialized, 0};
  return slot;
}

// One bit per subroutine, 32 to a word: subroutine 37 is bit 5 of word 1.
bool chainHas(const u32* chain, u32 index) { return (chain[index / 32] >> (index % 32)) & 1; }

ooVerifierState* stateOf(ooVerifierContext* context) { return &context->fState; }

// Sizes depend on the method alone, so any two states of one method can be copied or merged slot
// by slot. The depth and the contents are left for the caller to fill, and the arrays belong to
// the arena.
void allocateState(ooVerifierContext* context, ooVerifierState* state) {
  ooVerifierArena* arena = &context->fStateArena;
  state->fLocals = (ooVerifierSlot*)ooVerifierArena_Alloc(arena, context->fMaxLocals * sizeof(ooVerifierSlot));
  state->fStack = (ooVerifierSlot*)ooVerifierArena_Alloc(arena, context->fMaxStack * sizeof(ooVerifierSlot));
  state->fChain = (u32*)ooVerifierArena_Alloc(arena, context->fChainWords * 4);
}

// Copies the contents into arrays that the target already owns, so changing the working state
// later leaves a stored entry alone. Stack slots at or above the depth are not copied and must not
// be read.
void copyState(ooVerifierContext* context, ooVerifierState* to, const ooVerifierState* from) {
  memcpy(to->fLocals, from->fLocals, context->fMaxLocals * sizeof(ooVerifierSlot));
  memcpy(to->fStack, from->fStack, from->fDepth * sizeof(ooVerifierSlot));
  memcpy(to->fChain, from->fChain, context->fChainWords * 4);
  to->fDepth = from->fDepth;
  to->fThisInitialized = from->fThisInitialized;
}

// Return addresses of subroutines the state no longer lies in become unusable.
void dropStaleReturnAddresses(ooVerifierContext* context, ooVerifierState* state) {
  // For a return address the value word is the subroutine's index, which is what the set is asked
  // for. This has to run whenever a state gets a smaller set than the one its slots were made
  // under.
  for (u32 i = 0; i < context->fMaxLocals; i++) {
    ooVerifierSlot* slot = &state->fLocals[i];
    if (slot->fCode == kTypeReturnAddress && !chainHas(state->fChain, slot->fValue)) *slot = plainSlot(kTypeUnusable);
  }
  for (u32 i = 0; i < state->fDepth; i++) {
    ooVerifierSlot* slot = &state->fStack[i];
    if (slot->fCode == kTypeReturnAddress && !chainHas(state->fChain, slot->fValue)) *slot = plainSlot(kTypeUnusable);
  }
}

bool sameSlot(const ooVerifierSlot* a, const ooVerifierSlot* b) {
  return a->fCode == b->fCode && a->fValue == b->fValue && a->fFlags == b->fFlags;
}

// Merges an incoming slot into an entry slot; true when the entry changed.
bool mergeSlot(ooVerifierContext* context, ooVerifierSlot* entry, const ooVerifierSlot* incoming) {
  // Two uninitialised objects made by the same new instruction carry the same value word and leave
  // here unchanged, so they can still be constructed after the paths join.
  if (sameSlot(entry, incoming)) return false;
  ooVerifierSlot old = *entry;
  u16 a = entry->fCode;
  u16 b = incoming->fCode;
  if (a == b) {
    // A String from the new at 12 meeting a String from the new at 30 has equal flags but
    // different value words, and the second half of the test catches it. Two initialised objects
    // of one type need no change.
    if (a >= kTypeFirstReference) {
      // Objects of one type, told apart by their initialisation: any difference makes a value
      // that no constructor call may initialise.
      if (((entry->fFlags ^ incoming->fFlags) & kSlotInitialized) != 0 || isUninitialized(entry)) {
        // The entry keeps its type and value word, and the flag alone bars it from a constructor
        // call. Merging into an entry that is already ambiguous changes nothing, so it does not
        // queue the block again.
        entry->fFlags = kSlotAmbiguous;
      }
    } else if (a == kTypeReturnAddress) {
      *entry = plainSlot(kTypeConflict);
    }
  } else if (a == kTypeUnusable || b == kTypeUnusable) {
    *entry = plainSlot(kTypeUnusable);
  } else if (a == kTypeConflict || b == kTypeConflict) {
    *entry = plainSlot(kTypeConflict);
  } else if (a == kTypeNull && b >= kTypeFirstReference) {
    *entry = *incoming;
    // On one path there is no object to construct, so the merged slot may not be given to a
    // constructor.
    if (isUninitialized(incoming)) entry->fFlags = kSlotAmbiguous;
  } else if (b == kTypeNull && a >= kTypeFirstReference) {
    if (isUninitialized(entry)) entry->fFlags = kSlotAmbiguous;
  } else if (a >= kTypeFirstReference && b >= kTypeFirstReference) {
    // An object not yet constructed has exactly one type, so no common supertype is looked for.
    // The entry's own type code stays, and the value word is cleared so that it no longer points
    // to a particular new.
    if (isUninitialized(entry) || isUninitialized(incoming)) {
      entry->fFlags = kSlotAmbiguous;
      entry->fValue = 0;
    } else {
      *entry = plainSlot(ooVerifier_MergeReferences(context, a, b));
    }
  } else {
    *entry = plainSlot(kTypeConflict);
  }
  // Several branches above may write back what was already there, such as unusable onto unusable.
  // Comparing with the saved slot reports real changes only; without that, loops in the code would
  // queue their blocks forever.
  return !sameSlot(entry, &old);
}

// A first-in, first-out list linked through the blocks themselves. The queued flag keeps a block
// from being linked twice, which would cut the list by overwriting its fWorkNext.
void enqueue(ooVerifierContext* context, ooVerifierBlock* block) {
  if (block->fFlags & kBlockQueued) return;
  block->fFlags |= kBlockQueued;
  block->fWorkNext = 0;
  if (context->fWorkTail != 0) {
    context->fWorkTail->fWorkNext = block;
  } else {
    context->fWorkHead = block;
  }
  context->fWorkTail = block;
}

// The flag is cleared before the block is checked, so a block that loops to itself or changes its
// own entry can be queued again while it is being worked on.
ooVerifierBlock* dequeue(ooVerifierContext* context) {
  ooVerifierBlock* block = context->fWorkHead;
  if (block == 0) return 0;
  context->fWorkHead = block->fWorkNext;
  if (context->fWorkHead == 0) context->fWorkTail = 0;
  block->fFlags &= (u16)~kBlockQueued;
  return block;
}

// Passes a state into a block's entry: the first time a copy, later a merge.
void flowInto(ooVerifierContext* context, ooVerifierBlock* target, const ooVerifierState* state) {
  // A null target means control runs past the last instruction. Here and throughout, the code
  // relies on ooVerifier_Error not returning, since the next line already uses what was tested.
  if (target == 0) ooVerifier_Error(kVerifyEndOfCode);
  // Bytes that form no valid instruction are an error only once some path leads to them.
  if (target->fFlags & kBlockIllegal) ooVerifier_Error(kVerifyReachableIllegalCode);
  ooVerifierState* entry = &target->fEntry;
  // Entry states are made on first arrival, so a block that no path reaches gets no state and its
  // instructions are not checked. It is queued without a comparison, because it has never been
  // run.
  if ((target->fFlags & kBlockEntered) == 0) {
    allocateState(context, entry);
    copyState(context, entry, state);
    target->fFlags |= kBlockEntered;
    enqueue(context, target);
    return;
  }
  // Stacks of different depth cannot be merged: a block reached once with 2 slots and once with 3
  // is rejected, whatever the slots hold.
  if (entry->fDepth != state->fDepth) ooVerifier_Error(kVerifyStackDepths);
  bool changed = false;
  // The call stands on the right of |=, so it runs for every slot even after a change was found.
  // With a short-circuiting || the remaining slots would stay unmerged.
  for (u32 i = 0; i < context->fMaxLocals; i++) changed |= mergeSlot(context, &entry->fLocals[i], &state->fLocals[i]);
  for (u32 i = 0; i < state->fDepth; i++) changed |= mergeSlot(context, &entry->fStack[i], &state->fStack[i]);
  bool chainChanged = false;
  for (u32 w = 0; w < context->fChainWords; w++) {
    // Only subroutines common to all paths survive: 011 merged with 110 leaves 010.
    u32 merged = entry->fChain[w] & state->fChain[w];
    if (merged != entry->fChain[w]) chainChanged = true;
    entry->fChain[w] = merged;
  }
  if (chainChanged) dropStaleReturnAddresses(context, entry);
  // Goes from 1 to 0 only, so at a join a constructor's object counts as initialised only if it
  // was on each path so far.
  if (entry->fThisInitialized && !state->fThisInitialized) {
    entry->fThisInitialized = 0;
    changed = true;
  }
  if (changed || chainChanged) enqueue(context, target);
}

// The locals as they stand may reach every handler covering the current block.
void flowToHandlers(ooVerifierContext* context) {
  // Called at the start of a block and again after changes to the locals, so a handler's entry
  // merges the locals of the points in the block at which an exception could arise.
  ooVerifierBlock* block = context->fCurrentBlock;
  if (block->fHandlerCount == 0) return;
  // The handler starts with the exception on its stack, so a method with max_stack 0 cannot enter
  // one.
  if (context->fMaxStack < 1) ooVerifier_Error(kVerifyStackOverflow);
  ooVerifierState* state = stateOf(context);
  // A shallow copy that shares the locals and the subroutine set with the working state and
  // replaces only the stack. That works because flowInto copies or merges contents and keeps no
  // pointer to what it was given.
  ooVerifierState handlerState = *state;
  ooVerifierSlot exception[1];
  handlerState.fStack = exception;
  handlerState.fDepth = 1;
  // The block holds indexes into the context's handler table. The one stack slot is refilled for
  // each handler with the type that handler catches.
  for (u32 i = 0; i < block->fHandlerCount; i++) {
    ooVerifierBlock* target = context->fHandlers[block->fHandlers[i]].fBlock;
    exception[0] = plainSlot(target->fExceptionCode);
    flowInto(context, target, &handlerState);
  }
}

// ---------------------------------------------------------------------------------
// The operand stack and the locals

void push(ooVerifierContext* context, ooVerifierSlot slot) {
  // The limit counts slots, so with max_stack 3 and two slots in use an int still fits, but the
  // second half of a long does not.
  ooVerifierState* state = stateOf(context);
  if (state->fDepth >= context->fMaxStack) ooVerifier_Error(kVerifyStackOverflow);
  state->fStack[state->fDepth++] = slot;
}

// Pushes a value of the slot code (two slots for long and double).
void pushType(ooVerifierContext* context, u16 code) {
  // The lower half goes first and the upper half ends on top. ooVerifier_Pop and the group checks
  // of the word operations depend on this order.
  push(context, plainSlot(code));
  if (isWide(code)) push(context, plainSlot(secondHalf(code)));
}

// Takes the slot as it is, without looking at its type or initialisation. The caller has to judge
// both.
ooVerifierSlot popSlot(ooVerifierContext* context) {
  ooVerifierState* state = stateOf(context);
  if (state->fDepth == 0) ooVerifier_Error(kVerifyStackUnderflow);
  return state->fStack[--state->fDepth];
}

}  // namespace

// Pops a value that must fit expected (a slot code; long and double take both slots). An
// uninitialised object fits only where allowUninitialized says so.
ooVerifierSlot ooVerifier_Pop(ooVerifierContext* context, u16 expected, bool allowUninitialized) {
  // The upper half lies on top and is checked first. Each half has its own code, so a long cannot
  // be taken as a double, nor can halves of two different values pass for one.
  if (isWide(expected)) {
    ooVerifierSlot upper = popSlot(context);
    ooVerifier_CheckType(context, upper.fCode, secondHalf(expected));
    ooVerifierSlot lower = popSlot(context);
    ooVerifier_CheckType(context, lower.fCode, expected);
    return lower;
  }
  ooVerifierSlot slot = popSlot(context);
  // Handled before the type check because a return address is not a reference. fAllowReturnAddress
  // is set around the pop of astore, and any other reference pop refuses the address.
  if (slot.fCode == kTypeReturnAddress) {
    if (expected == kTypeReturnAddress || context->fAllowReturnAddress) return slot;
    ooVerifier_Error(kVerifyCodeAddress);
  }
  // Covers ambiguous objects too. Callers that pass allowUninitialized get the slot back with its
  // flags and value word, so they can carry on its identity.
  if (isUninitialized(&slot) && !allowUninitialized) ooVerifier_Error(kVerifyUninitializedUse);
  if (isUninitialized(&slot) && expected >= kTypeFirstReference) {
    // Only its own type: the object has no other type until it is constructed.
    if (slot.fCode != expected) ooVerifier_TypeMismatch(context, expected, slot.fCode);
    return slot;
  }
  ooVerifier_CheckType(context, slot.fCode, expected);
  return slot;
}

namespace {

// Adds in 64 bits so that the sum cannot wrap. With max_locals 4, a long at local 3 needs 3 + 2 =
// 5 and fails, while an int there fits.
void checkLocalIndex(ooVerifierContext* context, u32 index, u32 slots) {
  if ((u64)index + slots > context->fMaxLocals) ooVerifier_Error(kVerifyIllegalLocal);
}

// The current block lies in the body of every subroutine of the state's set: a write there is
// one the subroutine makes.
void noteWritten(ooVerifierContext* context, u32 index) {
  ooVerifierState* state = stateOf(context);
  for (u32 s = 0; s < context->fSubroutineCount; s++) {
    // With nested subroutines several bits are set, and a write in the inner body is recorded for
    // the outer ones as well, since their callers also see it after returning.
    if (!chainHas(state->fChain, s)) continue;
    ooVerifierSubroutine* sub = context->fSubroutines[s];
    u32 bit = 1u << (index % 32);
    // The ret's block is queued only when the bit is new. Queuing it at every write would keep the
    // work list from emptying.
    if ((sub->fWritten[index / 32] & bit) == 0) {
      sub->fWritten[index / 32] |= bit;
      if (sub->fRet != 0) enqueue(context, sub->fRet);  // its returns carry one more local
    }
  }
}

// For a long or double both halves are looked at, because a later store may have overwritten one
// of them. kTypeNull as the expected code stands for aload, which takes any reference.
void loadLocal(ooVerifierContext* context, u32 index, u16 expected) {
  ooVerifierState* state = stateOf(context);
  if (isWide(expected)) {
    checkLocalIndex(context, index, 2);
    ooVerifier_CheckType(context, state->fLocals[index].fCode, expected);
    ooVerifier_CheckType(context, state->fLocals[index + 1].fCode, secondHalf(expected));
    pushType(context, expected);
    return;
  }
  checkLocalIndex(context, index, 1);
  ooVerifierSlot slot = state->fLocals[index];
  if (expected == kTypeNull) {
    if (slot.fCode == kTypeReturnAddress) ooVerifier_Error(kVerifyCodeAddress);
    if (!isReference(slot.fCode)) ooVerifier_TypeMismatch(context, kTypeNull, slot.fCode);
    // The slot is pushed whole, with its value word and flags. After a constructor call on the
    // stack copy, initializeObject uses them to find the local it came from.
    push(context, slot);  // uninitialised objects too: constructors are called on them
    return;
  }
  ooVerifier_CheckType(context, slot.fCode, expected);
  push(context, plainSlot(expected));
}

// Writes slot (and its second half for long and double) to a local. A value that overlapped
// half of a long or double leaves the other half unusable.
void storeLocal(ooVerifierContext* context, u32 index, ooVerifierSlot slot) {
  // The old contents must be examined before the new slot is written, as their codes tell which
  // neighbours lose their other half.
  ooVerifierState* state = stateOf(context);
  u32 slots = isWide(slot.fCode) ? 2 : 1;
  checkLocalIndex(context, index, slots);
  ooVerifierSlot* locals = state->fLocals;
  // With a long in locals 2 and 3, a store to local 3 hits its upper half, so local 2 can no
  // longer be read as a long.
  if (index > 0 && isSecondHalf(locals[index].fCode)) locals[index - 1] = plainSlot(kTypeUnusable);
  u32 last = index + slots - 1;
  // The same from the other side: a store to local 2 leaves the upper half in local 3 orphaned. A
  // long stored at 1 and 2 over one at 2 and 3 also ends here, as its last slot replaces a lower
  // half.
  if (isWide(locals[last].fCode) && last + 1 < context->fMaxLocals) locals[last + 1] = plainSlot(kTypeUnusable);
  locals[index] = slot;
  if (slots == 2) locals[index + 1] = plainSlot(secondHalf(slot.fCode));
  for (u32 i = 0; i < slots; i++) noteWritten(context, index + i);
  // An exception later in the block would show the handler the new value, so the locals are passed
  // on after every store and not just at the block's start.
  flowToHandlers(context);
}

// ---------------------------------------------------------------------------------
// Members and descriptors

struct MethodType {
  u16* fArguments;  // slot codes, one per parameter
  // Parameters and argument words differ when wide types occur: (IJ)V has fCount 2 and fSlots 3.
  u32 fCount;
  u32 fSlots;       // argument words
  u16 fReturn;      // slot code, 0 for void
  u8 fReturnKind;
};

// Splits a descriptor such as (IJ)V into slot codes. ooVerifier_ParseFieldType moves p past each
// type, so the loop stands at the next parameter or at the closing parenthesis.
void parseMethodDescriptor(ooVerifierContext* context, const char* descriptor, MethodType* out) {
  if (descriptor[0] != '(') ooVerifier_ThrowClassFormatError1("Invalid type \"%s\"", descriptor);
  // Every parameter takes at least one character, so the descriptor's length is an upper bound for
  // the count and the array needs no growing.
  u32 most = (u32)strlen(descriptor);
  out->fArguments = (u16*)ooVerifierArena_Alloc(&context->fStateArena, most * sizeof(u16));
  out->fCount = 0;
  out->fSlots = 0;
  const char* p = descriptor + 1;
  while (*p != ')') {
    // Catches a descriptor that ends before its closing parenthesis, which would otherwise be read
    // past its end.
    if (*p == 0) ooVerifier_ThrowClassFormatError("invalid field signature");
    u8 kind;
    u16 code = ooVerifier_ParseFieldType(context, &p, &kind);
    if (kind == kKindVoid) ooVerifier_ThrowClassFormatError("invalid field type");
    out->fArguments[out->fCount++] = code;
    out->fSlots += isWide(code) ? 2 : 1;
  }
  p++;
  out->fReturn = ooVerifier_ParseFieldType(context, &p, &out->fReturnKind);
  if (*p != 0) ooVerifier_ThrowClassFormatError("Invalid method return signature");
}

u16 classRefType(ooVerifierContext* context, u32 index) {
  u32 length;
  const char* name = ooVerifier_ClassRefName(context, index, &length);
  return ooVerifier_ReferenceCode(context, name, length);
}

u16 classNameType(ooVerifierContext* context, const char* name, u32 length) {
  return ooVerifier_ReferenceCode(context, name, length);
}

// The first name comes with a length and need not end in a zero. Comparing the lengths first keeps
// memcmp within both strings.
bool namesEqual(const char* a, u32 aLength, const char* b) { return strlen(b) == aLength && memcmp(a, b, aLength) == 0; }

const char* verifiedName(ooVerifierContext* context) { return ooString_EnsureUTF8(context->fClass->fName); }

// A protected member declared in another package, named through a superclass, may be used on
// objects of the verified class (or its subclasses) only; clone() of an array is public. The
// package that counts is the declaring class's: a subclass in another package between the two
// does not make a member of the verified class's own package protected from it.
void checkProtected(ooVerifierContext* context, u16 objectCode, const ooVerifierMemberRef* ref, bool isMethod) {
  // Null has no type to check against the verified class, so it passes.
  if (objectCode < kTypeFirstReference) return;
  ooVerifierType* objectType = ooVerifier_TypeOf(context, objectCode);
  if (objectCode == context->fClassType) return;
  ooJClass* self = context->fClass;
  ooClass* super = ooClassState_LaidOutSuper(self);
  if (super == 0) return;
  // The name in the reference comes with a length, while the subclass test wants a zero-terminated
  // string. The buffer holds up to 255 characters and the terminator.
  char local[256];
  if (ref->fClassLength >= sizeof local) return;  // no class name this long is a superclass here
  memcpy(local, ref->fClassName, ref->fClassLength);
  local[ref->fClassLength] = 0;
  // The restriction applies only when the named class is a superclass of the verified class.
  // References through unrelated classes are not judged here.
  if (!ooVerifier_IsSubclassName(context, super, local)) return;
  ooClass* owner = ooVerifier_LoadName(context, ooVerifier_Name(context, ref->fClassName, ref->fClassLength));
  ooNameSpace* nameSpace = self->fNameSpace;
  ooString* name = ooNameSpace::FindConstString(nameSpace, ref->fName, -1);
  ooString* descriptor = ooNameSpace::FindConstString(nameSpace, ref->fDescriptor, -1);
  if (name == 0 || descriptor == 0) return;
  u16 flags;
  ooClass* declaring;
  if (isMethod) {
    // Finds the member from the named class so that its flags and its declaring class can be read.
    // A member that is not found passes: this check reports nothing but misuse of protected
    // members.
    ooMethod* method = ooClass::FindMethod(owner, name, descriptor, 0, 0);
    if (method == 0) return;
    flags = method->fFlags;
    declaring = method->fClass;
    // The lookup for an array's clone() can end at the protected method of Object, which would
    // wrongly refuse int[].clone().
    if (objectType->fKind == kKindArray && strcmp(ref->fName, "clone") == 0) return;
  } else {
    ooField* field = ooClass::FindField(owner, name, descriptor, 0, 0);
    if (field == 0) return;
    flags = field->fFlags;
    declaring = field->fClass;
  }
  if ((flags & ooMethod::ACCESS_MASK) != ooMethod::PROTECTED) return;
  // A package is identified by its name together with its class loader, so equal package names
  // under two loaders do not count as the same.
  if (declaring->fClassLoader == self->fClassLoader && ooClass::IsSamePackage(declaring, self)) return;
  if (!ooVerifier_IsAssignable(context, objectCode, context->fClassType)) {
    ooVerifier_TypeMismatch(context, context->fClassType, objectCode);
  }
}

// Whether the verified class itself declares the field.
bool declaresField(ooVerifierContext* context, const ooVerifierMemberRef* ref) {
  // Superclasses are left out on purpose: before the super constructor has run, only the class's
  // own fields may be stored. Name and descriptor must both match, since two fields may share a
  // name and differ in type.
  ooJClass* self = context->fClass;
  if (!namesEqual(ref->fClassName, ref->fClassLength, verifiedName(context))) return false;
  for (u32 i = 0; i < self->fFieldCount; i++) {
    ooField* field = &self->fFields[i];
    if (strcmp(ooString_EnsureUTF8(field->fName), ref->fName) == 0 &&
        strcmp(ooString_EnsureUTF8(field->fSignature), ref->fDescriptor) == 0) {
      return true;
    }
  }
  return false;
}

void fieldInstruction(ooVerifierContext* context, u8 op, u32 index) {
  ooVerifierMemberRef ref;
  ooVerifier_MemberRef(context, index, ooJClass::kFieldref, &ref);
  u8 kind;
  u16 type = ooVerifier_FieldTypeCode(context, ref.fDescriptor, &kind);
  switch (op) {
    case kGetstatic:
      pushType(context, type);
      break;
    case kPutstatic:
      ooVerifier_Pop(context, type);
      break;
    case kGetfield: {
      u16 owner = classNameType(context, ref.fClassName, ref.fClassLength);
      // Uninitialised objects are refused here, even this: a field cannot be read before the
      // constructor call.
      ooVerifierSlot object = ooVerifier_Pop(context, owner);
      checkProtected(context, object.fCode, &ref, false);
      pushType(context, type);
      break;
    }
    default: {  // putfield
      // The value lies above the object, so it has to go first. Only then is the top slot the
      // object that the test below looks at.
      ooVerifier_Pop(context, type);
      u16 owner = classNameType(context, ref.fClassName, ref.fClassLength);
      ooVerifierState* state = stateOf(context);
      // Compilers store this$0 and captured values before the super constructor runs.
      bool uninitializedThis = state->fDepth > 0 && isUninitialized(&state->fStack[state->fDepth - 1]) &&
                               state->fStack[state->fDepth - 1].fValue == kValueThis &&
                               (state->fStack[state->fDepth - 1].fFlags & kSlotAmbiguous) == 0 &&
                               declaresField(context, &ref);
      // The exemption is for this alone. An object fresh from new, or an ambiguous one, is still
      // refused, as is this when the field is inherited.
      ooVerifierSlot object = ooVerifier_Pop(context, owner, uninitializedThis);
      checkProtected(context, object.fCode, &ref, false);
      break;
    }
  }
}

// Every slot holding the uninitialised object (type and value word) becomes initialised.
void initializeObject(ooVerifierContext* context, const ooVerifierSlot* object) {
  // The usual new, dup, invokespecial leaves a second copy of the object behind, and others may
  // have been stored. All copies have to change together, or the rest would stay unusable.
  ooVerifierState* state = stateOf(context);
  bool localsChanged = false;
  for (u32 i = 0; i < context->fMaxLocals; i++) {
    ooVerifierSlot* slot = &state->fLocals[i];
    // All three parts must match, so another object of the same type from a different new stays
    // uninitialised. The caller passes its own popped copy, which does not change while the slots
    // are overwritten.
    if (slot->fCode == object->fCode && slot->fValue == object->fValue && slot->fFlags == object->fFlags) {
      *slot = plainSlot(slot->fCode);
      // The local's type changes without a store, so it counts as a write and a subroutine's ret
      // hands it to the callers.
      noteWritten(context, i);
      localsChanged = true;
    }
  }
  for (u32 i = 0; i < state->fDepth; i++) {
    ooVerifierSlot* slot = &state->fStack[i];
    if (slot->fCode == object->fCode && slot->fValue == object->fValue && slot->fFlags == object->fFlags) {
      *slot = plainSlot(slot->fCode);
    }
  }
  if (object->fValue == kValueThis) state->fThisInitialized = 1;
  if (localsChanged) flowToHandlers(context);
}

void constructorCall(ooVerifierContext* context, const ooVerifierMemberRef* ref) {
  // The arguments are already gone, so the object is on top. It is popped raw because
  // ooVerifier_Pop would refuse an uninitialised one.
  ooVerifierSlot object = popSlot(context);
  // Also turns away null, whose code lies below the reference types.
  if (object.fCode < kTypeFirstReference) ooVerifier_Error(kVerifyInitIllegalType);
  if (object.fFlags & kSlotInitialized) ooVerifier_Error(kVerifyInitTwice);
  if (object.fFlags & kSlotAmbiguous) ooVerifier_Error(kVerifyUninitializedUse);
  // On this, a constructor may call one of its own class or of the direct superclass, but not of a
  // class further up. For a class without a superclass only its own remain.
  if (object.fValue == kValueThis) {
    ooClass* super = ooClassState_LaidOutSuper(context->fClass);
    bool own = namesEqual(ref->fClassName, ref->fClassLength, verifiedName(context));
    bool direct = super != 0 && namesEqual(ref->fClassName, ref->fClassLength, ooString_EnsureUTF8(super->fName));
    if (!own && !direct) ooVerifier_Error(kVerifyInitIllegalType);
    // If the call threw, a handler in the same method could go on with a half-built object, so the
    // block holding it must not be covered by any.
    if (context->fCurrentBlock->fHandlerCount != 0) ooVerifier_Error(kVerifyCatchSuperInit);
  } else {
    ooVerifierType* type = ooVerifier_TypeOf(context, object.fCode);
    // The constructor must belong to exactly the class that new named. Calling a superclass's
    // constructor would leave the object's own part unconstructed.
    if (!namesEqual(ref->fClassName, ref->fClassLength, type->fName->fText)) ooVerifier_Error(kVerifyInitIllegalType);
  }
  initializeObject(context, &object);
}

void invokeInstruction(ooVerifierContext* context, u8 op, u32 pc) {
  const u8* code = context->fCode;
  u32 index = readU16(code + pc + 1);
  ooVerifierMemberRef ref;
  ooVerifier_MemberRef(context, index, op == kInvokeinterface ? ooJClass::kInterfaceMethodref : ooJClass::kMethodref,
                       &ref);
  bool constructor = false;
  // Of the names starting with '<' only <init> may be invoked, and only by invokespecial. A call
  // to <clinit> ends in the error.
  if (ref.fName[0] == '<') {
    if (op != kInvokespecial || strcmp(ref.fName, "<init>") != 0) ooVerifier_Error(kVerifyInvokeSpecialName);
    constructor = true;
  }
  MethodType type;
  parseMethodDescriptor(context, ref.fDescriptor, &type);
  if (op == kInvokeinterface) {
    // The count operand includes the object: for (IJ)V the arguments take 3 words, so it must be
    // 4.
    if (code[pc + 3] != type.fSlots + 1) ooVerifier_Error(kVerifyInterfaceArguments);
    if (code[pc + 4] != 0) ooVerifier_Error(kVerifyPadding);
  }
  // The last argument is on top, so the parameters are popped from the end. The test before the
  // decrement makes an empty list skip the loop with an unsigned index.
  for (u32 i = type.fCount; i-- > 0;) ooVerifier_Pop(context, type.fArguments[i]);
  if (constructor) {
    if (type.fReturnKind != kKindVoid) ooVerifier_Error(kVerifyInitIllegalType);
    constructorCall(context, &ref);
  } else if (op != kInvokestatic) {
    u16 owner = classNameType(context, ref.fClassName, ref.fClassLength);
    ooVerifierSlot object = ooVerifier_Pop(context, owner);
    // Interface methods are public, so the protected rule can be left out for invokeinterface.
    if (op != kInvokeinterface) checkProtected(context, object.fCode, &ref, true);
  }
  if (type.fReturnKind != kKindVoid) pushType(context, type.fReturn);
}

void ldcInstruction(ooVerifierContext* context, u8 op, u32 index) {
  u8 tag = ooVerifier_PoolTag(context, index);
  // Constants of two slots load only through ldc2_w and those of one slot only through the other
  // two. Mixing them would give the stack a depth other than the one at run time.
  if (op == kLdc2W) {
    if (tag == ooJClass::kLong) return pushType(context, kTypeLong);
    if (tag == ooJClass::kDouble) return pushType(context, kTypeDouble);
    ooVerifier_Error(kVerifyConstantValue);
  }
  switch (tag) {
    case ooJClass::kInteger: return pushType(context, kTypeInt);
    case ooJClass::kFloat: return pushType(context, kTypeFloat);
    case ooJClass::kString: return pushType(context, context->fStringType);
    case ooJClass::kClass: return pushType(context, context->fClassClassType);
    default: ooVerifier_Error(kVerifyConstantValue);
  }
}

// The slot code of a type letter of the arithmetic table.
u16 letterCode(char letter) {
  // The default takes in 'I', the only other letter in the tables below.
  switch (letter) {
    case 'J': return kTypeLong;
    case 'F': return kTypeFloat;
    case 'D': return kTypeDouble;
    default: return kTypeInt;
  }
}

// Arithmetic, conversions and comparisons (96-152): operand letters and the result letter.
// "IIJ" reads: pops I, then I, pushes J; a leading '-' means one operand.
const char* arithmeticForm(u8 op) {
  static const char* const kBinary[4] = {"III", "JJJ", "FFF", "DDD"};
  static const char* const kUnary[4] = {"-II", "-JJ", "-FF", "-DD"};
  static const char* const kShift[2] = {"III", "IJJ"};  // count on top
  static const char* const kConversions[] = {"-IJ", "-IF", "-ID", "-JI", "-JF", "-JD", "-FI", "-FJ",
                                             "-FD", "-DI", "-DJ", "-DF", "-II", "-II", "-II"};
  static const char* const kCompares[] = {"JJI", "FFI", "FFI", "DDI", "DDI"};
  // The opcodes cycle through int, long, float and double. With iadd at 96, ladd gives (97 - 96) %
  // 4 = 1, "JJJ", and drem gives 19 % 4 = 3, "DDD".
  if (op <= kDrem) return kBinary[(op - kIadd) % 4];
  if (op <= kDneg) return kUnary[op - kIneg];
  // The shift count is an int whatever is shifted. lshl (121) gives index 1, "IJJ": pop the int
  // count, pop the long, push a long.
  if (op <= kLushr) return kShift[(op - kIshl) % 2];
  if (op <= kLxor) return kBinary[(op - kIand) % 2];
  // Opcode 132 (iinc) lies between the logical operations and the conversions. It works on a
  // local, so checkInstruction handles it without coming here.
  if (op >= kI2l && op <= kI2s) return kConversions[op - kI2l];
  return kCompares[op - kLcmp];
}

void arithmetic(ooVerifierContext* context, u8 op) {
  const char* form = arithmeticForm(op);
  if (form[0] == '-') {
    ooVerifier_Pop(context, letterCode(form[1]));
  } else {
    // The first letter is the operand on top. The order matters only for the long shifts, whose
    // operands differ.
    ooVerifier_Pop(context, letterCode(form[0]));
    ooVerifier_Pop(context, letterCode(form[1]));
  }
  pushType(context, letterCode(form[2]));
}

// The array an array instruction of the element kind wants, as messages name it.
const char* arrayText(u8 kind) {
  switch (kind) {
    case kKindBoolean: return "[Z";
    case kKindChar: return "[C";
    case kKindFloat: return "[F";
    case kKindDouble: return "[D";
    case kKindByte: return "[B";
    case kKindShort: return "[S";
    case kKindInt: return "[I";
    case kKindLong: return "[J";
    default: return "[Ljava/lang/Object;";
  }
}

// Array element: the array slot must be null or an array whose elements suit the opcode.
// kinds: the element kinds accepted (two for byte and boolean).
ooVerifierType* popArray(ooVerifierContext* context, u8 kind, u8 otherKind) {
  ooVerifierSlot array = ooVerifier_Pop(context, kTypeNull);
  // A null array is no type error, since the access throws at run time. The caller gets 0 and has
  // to manage without an element type.
  if (array.fCode == kTypeNull) return 0;
  ooVerifierType* type = ooVerifier_TypeOf(context, array.fCode);
  if (type->fKind != kKindArray) ooVerifier_Error(kVerifyExpectedArray);
  u8 element = type->fElementKind;
  bool references = kind == kKindClass;
  // For references any array of classes or of arrays will do. For primitives the kind must match
  // exactly, except that byte instructions also serve boolean arrays, passed as otherKind.
  if (references ? (element != kKindClass && element != kKindArray) : (element != kind && element != otherKind)) {
    ooVerifier_ThrowVerifyError2(ooVerifier_ErrorText(kVerifyTypeMismatch), arrayText(kind),
                                 ooVerifier_TypeText(context, array.fCode, false));
  }
  return type;
}

// Element kinds of the array loads and stores, in opcode order: int, long, float, double,
// reference, byte (or boolean), char, short.
const u8 kArrayKinds[8] = {kKindInt, kKindLong, kKindFloat, kKindDouble, kKindClass, kKindByte, kKindChar, kKindShort};
// Runs parallel to kArrayKinds: the code of the element once it is on the operand stack. Boolean,
// byte, char and short are ints there, and kTypeNull stands for any reference.
const u16 kArrayValues[8] = {kTypeInt, kTypeLong, kTypeFloat, kTypeDouble, kTypeNull, kTypeInt, kTypeInt, kTypeInt};

void arrayLoad(ooVerifierContext* context, u8 op) {
  // iaload is 46, so baload (51) gives 5, the byte entry, in both tables.
  u32 which = op - kIaload;
  ooVerifier_Pop(context, kTypeInt);
  u8 kind = kArrayKinds[which];
  ooVerifierType* array = popArray(context, kind, kind == kKindByte ? (u8)kKindBoolean : kind);
  if (kind != kKindClass) return pushType(context, kArrayValues[which]);
  // Nothing is known about the elements of null, so null itself is pushed, which fits wherever a
  // reference is wanted.
  if (array == 0) return pushType(context, kTypeNull);
  pushType(context, ooVerifier_Element(context, array)->fCode);
}

void arrayStore(ooVerifierContext* context, u8 op) {
  u32 which = op - kIastore;
  u8 kind = kArrayKinds[which];
  if (kind != kKindClass) {
    // From the top down: the value, the index, the array.
    ooVerifier_Pop(context, kArrayValues[which]);
    ooVerifier_Pop(context, kTypeInt);
    popArray(context, kind, kind == kKindByte ? (u8)kKindBoolean : kind);
    return;
  }
  // aastore: the array lies below the value and the index.
  ooVerifierState* state = stateOf(context);
  // The array is inspected in place before anything is popped, so the depth must be known to cover
  // all three slots first.
  if (state->fDepth < 3) ooVerifier_Error(kVerifyStackUnderflow);
  u16 arrayCode = state->fStack[state->fDepth - 3].fCode;
  bool referenceArray = arrayCode == kTypeNull;
  if (arrayCode >= kTypeFirstReference) {
    ooVerifierType* arrayType = ooVerifier_TypeOf(context, arrayCode);
    referenceArray = arrayType->fKind == kKindArray &&
                     (arrayType->fElementKind == kKindClass || arrayType->fElementKind == kKindArray);
  }
  if (!referenceArray) ooVerifier_Error(kVerifyArrayStoreType);
  // Any reference will do: whether it fits the elements is the store's run-time check
  // (ArrayStoreException), for arrays of arrays as for arrays of classes.
  ooVerifier_Pop(context, kTypeNull);
  // These pops repeat part of the test above but also refuse uninitialised objects, both as the
  // value and in the array's place.
  ooVerifier_Pop(context, kTypeInt);
  ooVerifier_Pop(context, kTypeNull);
}

// Word operations: the lowest slot of each group moved must not be the upper half of a long
// or double (the top slot of a group never is its lower half: that always has its upper half
// right above it).
void checkGroups(ooVerifierContext* context, u32 needed, const u32* lowest, u32 count) {
  ooVerifierState* state = stateOf(context);
  // The entries of lowest are distances from the top, 1 being the top slot, and none may exceed
  // needed. This test then keeps the indexing below within the stack.
  if (state->fDepth < needed) ooVerifier_Error(kVerifyStackUnderflow);
  for (u32 i = 0; i < count; i++) {
    // pop on a long finds its upper half at distance 1 and fails. pop2 on the same long finds the
    // lower half at distance 2 and passes, taking the whole value.
    if (isSecondHalf(state->fStack[state->fDepth - lowest[i]].fCode)) ooVerifier_Error(kVerifyDoubleOrLong);
  }
}

void stackInstruction(ooVerifierContext* context, u8 op) {
  ooVerifierState* state = stateOf(context);
  // Points into the same array push writes to. After each push the depth is larger, so the indexes
  // in the cases below count from the new top.
  ooVerifierSlot* s = state->fStack;
  switch (op) {
    case kPop: {
      static const u32 groups[] = {1};
      checkGroups(context, 1, groups, 1);
      state->fDepth -= 1;
      break;
    }
    case kPop2: {
      static const u32 groups[] = {2};
      checkGroups(context, 2, groups, 1);
      state->fDepth -= 2;
      break;
    }
    case kDup: {
      static const u32 groups[] = {1};
      checkGroups(context, 1, groups, 1);
      push(context, s[state->fDepth - 1]);
      break;
    }
    case kDupX1: {
      static const u32 groups[] = {1, 2};
      checkGroups(context, 2, groups, 2);
      // The values are saved first because the slots are overwritten. From v2 v1 the push gives v2
      // v1 v1, and the two writes turn that into v1 v2 v1.
      ooVerifierSlot v1 = s[state->fDepth - 1], v2 = s[state->fDepth - 2];
      push(context, v1);
      s[state->fDepth - 2] = v2;
      s[state->fDepth - 3] = v1;
      break;
    }
    case kDupX2: {
      // Distance 2 is not tested, so v3 v2 may be one long. It is distance 3 that must not cut a
      // value in two.
      static const u32 groups[] = {1, 3};
      checkGroups(context, 3, groups, 2);
      ooVerifierSlot v1 = s[state->fDepth - 1], v2 = s[state->fDepth - 2], v3 = s[state->fDepth - 3];
      push(context, v1);
      s[state->fDepth - 2] = v2;
      s[state->fDepth - 3] = v3;
      s[state->fDepth - 4] = v1;
      break;
    }
    case kDup2: {
      static const u32 groups[] = {2};
      checkGroups(context, 2, groups, 1);
      ooVerifierSlot v1 = s[state->fDepth - 1], v2 = s[state->fDepth - 2];
      push(context, v2);
      push(context, v1);
      break;
    }
    case kDup2X1: {
      static const u32 groups[] = {2, 3};
      checkGroups(context, 3, groups, 2);
      ooVerifierSlot v1 = s[state->fDepth - 1], v2 = s[state->fDepth - 2], v3 = s[state->fDepth - 3];
      // Turns v3 v2 v1 into v2 v1 v3 v2 v1. The pushes make the two new top slots, and the three
      // writes fill everything below them.
      push(context, v2);
      push(context, v1);
      s[state->fDepth - 3] = v3;
      s[state->fDepth - 4] = v1;
      s[state->fDepth - 5] = v2;
      break;
    }
    case kDup2X2: {
      static const u32 groups[] = {2, 4};
      checkGroups(context, 4, groups, 2);
      ooVerifierSlot v1 = s[state->fDepth - 1], v2 = s[state->fDepth - 2], v3 = s[state->fDepth - 3],
                     v4 = s[state->fDepth - 4];
      // Turns v4 v3 v2 v1 into v2 v1 v4 v3 v2 v1. Each pair may be one wide value or two single
      // ones.
      push(context, v2);
      push(context, v1);
      s[state->fDepth - 3] = v3;
      s[state->fDepth - 4] = v4;
      s[state->fDepth - 5] = v1;
      s[state->fDepth - 6] = v2;
      break;
    }
    default: {  // swap
      static const u32 groups[] = {1, 2};
      checkGroups(context, 2, groups, 2);
      // Both slots must be single values. A long cannot be swapped with anything, as its halves
      // would be parted.
      ooVerifierSlot v1 = s[state->fDepth - 1];
      s[state->fDepth - 1] = s[state->fDepth - 2];
      s[state->fDepth - 2] = v1;
      break;
    }
  }
}

// The slot code of a load or store opcode's kind: i, l, f, d, a.
u16 kindCode(u32 kind) {
  static const u16 kCodes[5] = {kTypeInt, kTypeLong, kTypeFloat, kTypeDouble, kTypeNull};
  return kCodes[kind];
}

void storeInstruction(ooVerifierContext* context, u32 kind, u32 index) {
  if (kind != 4) {
    u16 code = kindCode(kind);
    ooVerifier_Pop(context, code);
    storeLocal(context, index, plainSlot(code));
    return;
  }
  // astore also takes return addresses and uninitialised objects.
  context->fAllowReturnAddress = 1;
  // The permission to take return addresses lasts for this one pop. The slot is stored as popped,
  // so its subroutine index or new address survives the trip through the local.
  ooVerifierSlot slot = ooVerifier_Pop(context, kTypeNull, true);
  context->fAllowReturnAddress = 0;
  storeLocal(context, index, slot);
}

void checkReturn(ooVerifierContext* context, u8 op) {
  // The character after the ')' of the method's descriptor. It tells apart the small integer
  // types, which all share one slot code.
  char kind = context->fReturnKind;
  switch (op) {
    case kIreturn:
      if (kind != 'Z' && kind != 'C' && kind != 'B' && kind != 'S' && kind != 'I') ooVerifier_Error(kVerifyReturnType);
      ooVerifier_Pop(context, kTypeInt);
      break;
    case kLreturn:
    case kFreturn:
    case kDreturn:
      if (kind != (op == kLreturn ? 'J' : op == kFreturn ? 'F' : 'D')) ooVerifier_Error(kVerifyReturnType);
      ooVerifier_Pop(context, context->fReturnType);
      break;
    case kAreturn:
      // A class or an array type both return through areturn. The pop then checks the value
      // against the declared type and refuses uninitialised objects.
      if (kind != 'L' && kind != '[') ooVerifier_Error(kVerifyReturnType);
      ooVerifier_Pop(context, context->fReturnType);
      break;
    default:
      if (kind != 'V') ooVerifier_Error(kVerifyReturnType);
      // A constructor may return only if its object was initialised on every path to this point.
      if (context->fIsConstructor && !stateOf(context)->fThisInitialized) ooVerifier_Error(kVerifySuperNotInitialized);
      break;
  }
}

// One instruction's effect on the state (control flow is the block's).
void checkInstruction(ooVerifierContext* context, u32 pc, u8 op) {
  const u8* code = context->fCode;
  switch (op) {
    // Nothing changes on the stack here. The return address of a jsr is pushed by callSubroutine,
    // and a ret works on its local in returnFromSubroutine, both after the block's last
    // instruction.
    case kNop:
    case kGoto:
    case kGotoW:
    case kJsr:
    case kJsrW:
    case kRet:
    case kWideRet:
      break;
    case kAconstNull:
      pushType(context, kTypeNull);
      break;
    case kIconstM1 ... kIconst5:
    case kBipush:
    case kSipush:
      pushType(context, kTypeInt);
      break;
    case kLconst0:
    case kLconst1:
      pushType(context, kTypeLong);
      break;
    case kFconst0 ... kFconst2:
      pushType(context, kTypeFloat);
      break;
    case kDconst0:
    case kDconst1:
      pushType(context, kTypeDouble);
      break;
    case kLdc:
      ldcInstruction(context, op, code[pc + 1]);
      break;
    case kLdcW:
    case kLdc2W:
      ldcInstruction(context, op, readU16(code + pc + 1));
      break;
    case kIload ... kAload:
      loadLocal(context, code[pc + 1], kindCode(op - kIload));
      break;
    case kIload0 ... kAload3:
      // The short forms come in groups of four locals per kind. aload_1 is 43, so 43 - 26 = 17
      // gives local 17 % 4 = 1 and kind 17 / 4 = 4, a reference.
      loadLocal(context, (op - kIload0) % 4, kindCode((op - kIload0) / 4));
      break;
    case kWideIload ... kWideAload:
      loadLocal(context, readU16(code + pc + 1), kindCode(op - kWideIload));
      break;
    case kIaload ... kSaload:
      arrayLoad(context, op);
      break;
    case kIstore ... kAstore:
      storeInstruction(context, op - kIstore, code[pc + 1]);
      break;
    case kIstore0 ... kAstore3:
      // The same split as for the loads, but storeInstruction takes the kind before the index
      // while loadLocal takes the index first.
      storeInstruction(context, (op - kIstore0) / 4, (op - kIstore0) % 4);
      break;
    case kWideIstore ... kWideAstore:
      storeInstruction(context, op - kWideIstore, readU16(code + pc + 1));
      break;
    case kIastore ... kSastore:
      arrayStore(context, op);
      break;
    case kPop ... kSwap:
      stackInstruction(context, op);
      break;
    case kIadd ... kLxor:
    case kI2l ... kDcmpg:
      arithmetic(context, op);
      break;
    case kIinc:
    case kWideIinc: {
      u32 index = op == kIinc ? code[pc + 1] : readU16(code + pc + 1);
      checkLocalIndex(context, index, 1);
      // The local stays an int, so neither a store nor a pass to the handlers is needed.
      ooVerifier_CheckType(context, stateOf(context)->fLocals[index].fCode, kTypeInt);
      break;
    }
    case kIfeq ... kIfle:
    case kTableswitch:
    case kLookupswitch:
      ooVerifier_Pop(context, kTypeInt);
      break;
    case kIfIcmpeq ... kIfIcmple:
      ooVerifier_Pop(context, kTypeInt);
      ooVerifier_Pop(context, kTypeInt);
      break;
    case kIfAcmpeq:
    case kIfAcmpne:
      ooVerifier_Pop(context, kTypeNull);
      ooVerifier_Pop(context, kTypeNull);
      break;
    case kIfnull:
    case kIfnonnull:
    case kMonitorenter:
    case kMonitorexit:
      ooVerifier_Pop(context, kTypeNull);
      break;
    case kIreturn ... kReturn:
      checkReturn(context, op);
      break;
    case kGetstatic ... kPutfield:
      fieldInstruction(context, op, readU16(code + pc + 1));
      break;
    case kInvokevirtual ... kInvokeinterface:
      invokeInstruction(context, op, pc);
      break;
    case kNew: {
      u32 length;
      const char* name = ooVerifier_ClassRefName(context, readU16(code + pc + 1), &length);
      u16 type = ooVerifier_ReferenceCode(context, name, length);
      if (ooVerifier_TypeOf(context, type)->fKind != kKindClass) ooVerifier_Error(kVerifyNewType);
      // The instruction's own address becomes the value word, which is how copies of this object
      // are told from those of another new. Flags of 0 mark it as not yet constructed.
      ooVerifierSlot slot = {pc, type, 0, 0};
      push(context, slot);
      break;
    }
    case kNewarray: {
      u8 atype = code[pc + 1];
      // The range test comes before the table is indexed. The descriptors there are read as two
      // characters, such as [I.
      if (atype < 4 || atype > 11) ooVerifier_Error(kVerifyNewarrayType);
      ooVerifier_Pop(context, kTypeInt);
      const char* descriptor = ooVerifier_NewarrayDescriptors[atype];
      pushType(context, ooVerifier_ReferenceCode(context, descriptor, 2));
      break;
    }
    case kAnewarray: {
      ooVerifier_Pop(context, kTypeInt);
      pushType(context, ooVerifier_ArrayOf(context, classRefType(context, readU16(code + pc + 1))));
      break;
    }
    case kMultianewarray: {
      u32 dimensions = code[pc + 3];
      if (dimensions < 1) ooVerifier_Error(kVerifyMultianewarrayDimensions);
      u16 type = classRefType(context, readU16(code + pc + 1));
      ooVerifierType* record = ooVerifier_TypeOf(context, type);
      if (record->fKind != kKindArray || record->fDimensions < dimensions) ooVerifier_Error(kVerifyAnewarrayType);
      for (u32 i = 0; i < dimensions; i++) ooVerifier_Pop(context, kTypeInt);
      pushType(context, type);
      break;
    }
    case kArraylength:
      ooVerifier_Pop(context, kTypeAnyArray);
      pushType(context, kTypeInt);
      break;
    case kAthrow: {
      ooVerifierSlot thrown = ooVerifier_Pop(context, kTypeNull);
      // Throwing null is allowed here, as it ends in a NullPointerException at run time.
      if (thrown.fCode != kTypeNull && !ooVerifier_IsAssignable(context, thrown.fCode, context->fThrowableType)) {
        ooVerifier_ThrowVerifyError1(ooVerifier_ErrorText(kVerifyNotThrowable),
                                     ooVerifier_TypeText(context, thrown.fCode, false));
      }
      break;
    }
    case kCheckcast:
      // The operand need only be a constructed reference or null, since whether it fits is decided
      // at run time. From here on it counts as the named type.
      ooVerifier_Pop(context, kTypeNull);
      pushType(context, classRefType(context, readU16(code + pc + 1)));
      break;
    case kInstanceof:
      classRefType(context, readU16(code + pc + 1));
      ooVerifier_Pop(context, kTypeNull);
      pushType(context, kTypeInt);
      break;
    default:
      ooVerifier_Error(kVerifyIllegalOpcode);
  }
}

// No uninitialised object may be carried into a block already passed (a loop could make a
// second one of the same new while the first is still around).
void checkBackwardBranch(ooVerifierContext* context, ooVerifierBlock* target) {
  // A jump to the current block's own start counts as backward too. A missing target is left to
  // flowInto, which reports it.
  if (target == 0 || target->fStart > context->fCurrentBlock->fLastPc) return;
  ooVerifierState* state = stateOf(context);
  for (u32 i = 0; i < state->fDepth; i++) {
    if (isUninitialized(&state->fStack[i])) ooVerifier_Error(kVerifyUninitializedBackwards);
  }
  for (u32 i = 0; i < context->fMaxLocals; i++) {
    if (isUninitialized(&state->fLocals[i])) ooVerifier_Error(kVerifyUninitializedBackwards);
  }
}

void branchTo(ooVerifierContext* context, ooVerifierBlock* target) {
  // Used for jumps, while a fall-through goes straight to flowInto, since it only moves forward.
  checkBackwardBranch(context, target);
  flowInto(context, target, stateOf(context));
}

void callSubroutine(ooVerifierContext* context, ooVerifierBlock* block) {
  ooVerifierState* state = stateOf(context);
  ooVerifierSubroutine* sub = block->fSubroutine;
  // The subroutine's bit is already set when the jsr lies in its own body, directly or through
  // others it called.
  if (chainHas(state->fChain, sub->fIndex)) ooVerifier_Error(kVerifyRecursiveJsr);
  // The block may be checked many times. The buffers are allocated once and overwritten with the
  // newest state on each pass.
  if ((block->fFlags & kBlockJsrSeen) == 0) {
    block->fJsrLocals =
        (ooVerifierSlot*)ooVerifierArena_Alloc(&context->fStateArena, context->fMaxLocals * sizeof(ooVerifierSlot));
    block->fJsrChain = (u32*)ooVerifierArena_Alloc(&context->fStateArena, context->fChainWords * 4);
    block->fFlags |= kBlockJsrSeen;
  }
  // Saved before the address is pushed and the bit is set, so returnFromSubroutine restores the
  // locals and the set as they were outside the subroutine.
  memcpy(block->fJsrLocals, state->fLocals, context->fMaxLocals * sizeof(ooVerifierSlot));
  memcpy(block->fJsrChain, state->fChain, context->fChainWords * 4);
  block->fJsrThisInitialized = state->fThisInitialized;
  ooVerifierSlot address = {sub->fIndex, kTypeReturnAddress, kSlotInitialized, 0};
  push(context, address);
  // Must be set before the state flows on, or a later cleanup would take the address just pushed
  // for a stale one.
  state->fChain[sub->fIndex / 32] |= 1u << (sub->fIndex % 32);
  branchTo(context, sub->fEntry);
  // A known ret returns here too, with this jsr's locals.
  if (sub->fRet != 0) enqueue(context, sub->fRet);
}

void returnFromSubroutine(ooVerifierContext* context, ooVerifierBlock* block) {
  ooVerifierState* state = stateOf(context);
  const u8* code = context->fCode;
  u32 pc = block->fLastPc;
  u32 index = block->fLastOpcode == kRet ? code[pc + 1] : readU16(code + pc + 1);
  checkLocalIndex(context, index, 1);
  ooVerifierSlot address = state->fLocals[index];
  ooVerifier_CheckType(context, address.fCode, kTypeReturnAddress);
  // The slot's value is an index into this table, valid only after the check that the slot is a
  // return address.
  ooVerifierSubroutine* sub = context->fSubroutines[address.fValue];
  if (!chainHas(state->fChain, sub->fIndex)) ooVerifier_Error(kVerifyReturnAddressUnusable);
  // Each subroutine has one ret block. Recording it lets noteWritten and callSubroutine queue it
  // when its result may change.
  if (sub->fRet != 0 && sub->fRet != block) ooVerifier_Error(kVerifyMultipleRets);
  sub->fRet = block;
  for (u32 i = 0; i < context->fMaxLocals; i++) {
    // The address is spent once the ret is taken. Clearing it in the working state comes first,
    // because the loop over the callers copies from there.
    ooVerifierSlot* slot = &state->fLocals[i];
    if (slot->fCode == kTypeReturnAddress && slot->fValue == sub->fIndex) *slot = plainSlot(kTypeUnusable);
  }
  for (u32 i = 0; i < state->fDepth; i++) {
    ooVerifierSlot* slot = &state->fStack[i];
    if (slot->fCode == kTypeReturnAddress && slot->fValue == sub->fIndex) *slot = plainSlot(kTypeUnusable);
  }
  ooVerifierState* back = &context->fReturnState;
  for (u32 c = 0; c < sub->fCallerCount; c++) {
    ooVerifierBlock* caller = sub->fCallers[c];
    // A jsr that has not been checked yet has no saved locals. When it is, callSubroutine queues
    // this block again.
    if ((caller->fFlags & kBlockJsrSeen) == 0) continue;
    for (u32 i = 0; i < context->fMaxLocals; i++) {
      // If the body wrote only local 3, local 3 comes from the ret and the rest from the jsr. One
      // caller can so keep an int in a local where another keeps a float.
      bool written = (sub->fWritten[i / 32] >> (i % 32)) & 1;
      back->fLocals[i] = written ? state->fLocals[i] : caller->fJsrLocals[i];
    }
    // The stack comes entirely from the ret, so values pushed or popped in the body are seen by
    // each caller.
    memcpy(back->fStack, state->fStack, state->fDepth * sizeof(ooVerifierSlot));
    back->fDepth = state->fDepth;
    // Back in the caller the set is that of its jsr, so the subroutine just left is no longer in
    // it.
    memcpy(back->fChain, caller->fJsrChain, context->fChainWords * 4);
    // The object counts as initialised if that happened before the jsr or inside the body.
    back->fThisInitialized = state->fThisInitialized | caller->fJsrThisInitialized;
    // The locals taken from the ret may hold addresses of subroutines this caller does not lie in.
    dropStaleReturnAddresses(context, back);
    flowInto(context, caller->fNext, back);
  }
}

}  // namespace

void ooVerifier_CheckBlock(ooVerifierContext* context, ooVerifierBlock* block) {
  context->fCurrentBlock = block;
  ooVerifierState* state = stateOf(context);
  // Works on a copy, so the entry changes through merges alone and the block can be run again from
  // it.
  copyState(context, state, &block->fEntry);
  // The first instruction may throw before any store, so the handlers need the locals as they are
  // on entry.
  flowToHandlers(context);
  u32 end = block->fStart + block->fLength;
  for (u32 pc = block->fStart; pc < end;) {
    context->fPc = pc;
    u8* p = (u8*)context->fCode + pc;
    // A debugger's breakpoint replaces the opcode byte but not the operands, so the original
    // opcode is fetched and checked with the operands in place.
    u8 op = *p == kBreakpoint ? ooDebugServer::GetOriginalOpcode(p, *p) : *p;
    checkInstruction(context, pc, op);
    // Only a block's last instruction may be a switch, whose length the table does not give.
    pc = pc == block->fLastPc ? end : pc + ooByteCode::kOpcodeLength[op];
  }
  switch (block->fKind) {
    case kBlockFallThrough:
      flowInto(context, block->fNext, state);
      break;
    case kBlockGoto:
      branchTo(context, block->fTarget);
      break;
    case kBlockBranch:
      // Both ways get the same state, as the operands of the comparison were already popped.
      flowInto(context, block->fNext, state);
      branchTo(context, block->fTarget);
      break;
    case kBlockSwitch:
      for (u32 i = 0; i < block->fTargetCount; i++) branchTo(context, block->fTargets[i]);
      break;
    case kBlockJsr:
      callSubroutine(context, block);
      break;
    case kBlockRet:
      returnFromSubroutine(context, block);
      break;
    default:  // return, athrow
      break;
  }
}

namespace {

// The state at the method's entry: this (uninitialised in a constructor), the parameters,
// the remaining locals unusable. A parameter whose first slot does not fit in max_locals is a
// ClassFormatError; only the second half of a long or double missing is a VerifyError.
void initialState(ooVerifierContext* context, const MethodType* type) {
  ooVerifierState* state = stateOf(context);
  for (u32 i = 0; i < context->fMaxLocals; i++) state->fLocals[i] = plainSlot(kTypeUnusable);
  state->fDepth = 0;
  memset(state->fChain, 0, context->fChainWords * 4);
  // Methods that are not constructors keep this value, so their states never differ in it at a
  // join.
  state->fThisInitialized = 1;
  u32 next = 0;
  ooMethod* method = context->fMethod;
  if ((method->fFlags & ooMethod::STATIC) == 0) {
    if (context->fMaxLocals < 1) ooVerifier_FormatError(kVerifyParameterLocals);
    if (context->fIsConstructor) {
      // kValueThis takes the place of a new's address, which lets constructorCall and putfield
      // recognise this wherever it is copied.
      ooVerifierSlot self = {kValueThis, context->fClassType, 0, 0};
      state->fLocals[0] = self;
      state->fThisInitialized = 0;
    } else {
      state->fLocals[0] = plainSlot(context->fClassType);
    }
    next = 1;
  }
  // The error is put off until all parameters are placed, so a later one without a slot is
  // reported first. With max_locals 2, a static (IJ)V ends in the VerifyError, while (IJI)V gets
  // the ClassFormatError.
  bool halfMissing = false;
  for (u32 i = 0; i < type->fCount; i++) {
    u16 code = type->fArguments[i];
    if (next >= context->fMaxLocals) ooVerifier_FormatError(kVerifyParameterLocals);
    state->fLocals[next++] = plainSlot(code);
    if (isWide(code)) {
      if (next >= context->fMaxLocals) {
        halfMissing = true;
      } else {
        state->fLocals[next] = plainSlot(secondHalf(code));
      }
      // Advances even when the half is missing, so the next parameter is tested against its true
      // position.
      next++;
    }
  }
  if (halfMissing) ooVerifier_Error(kVerifyParameterLocals);
}

}  // namespace

void ooVerifier_CheckMethodFlow(ooVerifierContext* context) {
  MethodType type;
  parseMethodDescriptor(context, ooString_EnsureUTF8(context->fMethod->fSignature), &type);
  // The search cannot fail, because the parse above throws for a descriptor without a ')'.
  const char* close = strchr(ooString_EnsureUTF8(context->fMethod->fSignature), ')');
  context->fReturnKind = close[1];
  context->fReturnType = type.fReturn;
  // One working state and one for returns serve the whole method. Both must exist before the first
  // block is checked.
  allocateState(context, &context->fState);
  allocateState(context, &context->fReturnState);
  initialState(context, &type);
  context->fWorkHead = context->fWorkTail = 0;
  context->fCurrentBlock = context->fFirstBlock;
  // The method's start is treated like any other entry: the state is copied and the block queued.
  // If code jumps back to the first instruction, that state is merged into this one.
  flowInto(context, context->fFirstBlock, &context->fState);
  for (ooVerifierBlock* block = dequeue(context); block != 0; block = dequeue(context)) ooVerifier_CheckBlock(context, block);
}
