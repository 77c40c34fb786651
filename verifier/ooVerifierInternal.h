// The verifier's working records: arenas, class names and reference types, type states,
// basic blocks, subroutines and the per-class context. Everything lives in the context's two
// arenas (types for the class, states for the method) and goes when the class is done; nothing
// here holds a Java object other than class records, which never move. Every function that
// checks may throw VerifyError or ClassFormatError, and may load (so collect) through
// ooVerifier_LoadName.
#ifndef OO_VERIFIER_INTERNAL_H
#define OO_VERIFIER_INTERNAL_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooJClass;
struct ooMethod;
struct ooNameSpace;
struct ooString;

// ---------------------------------------------------------------------------------
// Arenas: chained chunks of 4096 bytes (a larger request gets a chunk of its own, rounded up
// to 4096 with the header). Requests are rounded to 4 bytes and zeroed; a reset keeps the
// chunks for reuse; everything is freed at once.

struct ooVerifierChunk {
  ooVerifierChunk* fNext;
  u32 fSize;  // bytes of data after the header
  u32 fUsed;
};

struct ooVerifierArena {
  ooVerifierChunk* fFirst;
  ooVerifierChunk* fCurrent;
  u32 fBytes;  // chunk bytes held, headers included
};

void* ooVerifierArena_Alloc(ooVerifierArena* arena, u32 size);
void ooVerifierArena_Reset(ooVerifierArena* arena);
void ooVerifierArena_Free(ooVerifierArena* arena);

// ---------------------------------------------------------------------------------
// Types. A slot's type code: the primitive kinds below 21, reference types from 21 up (index
// into the context's type table + 21).

enum : u16 {
  kTypeFloat = 6,
  kTypeDouble = 7,
  kTypeInt = 10,  // also boolean, byte, char and short values
  kTypeLong = 11,
  kTypeAnyArray = 13,     // an expectation only
  kTypeNull = 15,         // aconst_null; as an expectation: any reference
  kTypeUnusable = 16,     // an unset local; as an expectation: anything
  kTypeReturnAddress = 17,
  kTypeLong2 = 18,        // second slot of a long
  kTypeDouble2 = 19,      // second slot of a double
  kTypeConflict = 20,     // unlike values merged: usable by nothing
  kTypeFirstReference = 21,
};

// Descriptor kinds of type records ('V' 3 .. '(' 14).
enum : u8 {
  kKindVoid = 3,
  kKindBoolean = 4,
  kKindChar = 5,
  kKindFloat = 6,
  kKindDouble = 7,
  kKindByte = 8,
  kKindShort = 9,
  kKindInt = 10,
  kKindLong = 11,
  kKindClass = 12,
  kKindArray = 13,
  kKindMethod = 14,
};

struct ooVerifierType;

// One per distinct class name or array descriptor, in the context's 17-bucket table.
struct ooVerifierName {
  ooVerifierName* fNext;       // bucket chain
  const char* fText;           // NUL-terminated copy in the type arena
  u32 fLength;
  u32 fHash;
  u8 fLoaded;                  // a load was tried (fClass 0 afterwards: it failed)
  ooClass* fClass;             // prepared class record, 0 until loaded
  ooVerifierType* fType;       // the reference type of this name, 0 until first asked for
};

// A reference type: a class (kKindClass) or an array (kKindArray).
struct ooVerifierType {
  ooVerifierName* fName;       // class name, or the array's descriptor
  u8 fKind;
  u8 fElementKind;             // arrays: kind of the element (kKindBoolean .. kKindArray)
  u16 fCode;                   // its type code
  u16 fDimensions;             // arrays
  ooVerifierType* fElement;    // arrays of references: the element type, made on demand
  ooVerifierType* fSuper;      // classes: the superclass type, made on demand (0 for Object)
};

// ---------------------------------------------------------------------------------
// States. A slot holds a type code, a value word and flags. The value word of an uninitialised
// object is the pc of its new (kValueThis for the uninitialised this of a constructor), of a
// return address the index of its subroutine, otherwise 0.

enum : u8 {
  kSlotInitialized = 0x1,
  kSlotAmbiguous = 0x2,  // merged from unlike uninitialised values: may never be initialised
};

const u32 kValueThis = 0xFFFFFFFFu;

struct ooVerifierSlot {
  u32 fValue;
  u16 fCode;
  u8 fFlags;
  u8 fUnused;
};
static_assert(sizeof(ooVerifierSlot) == 8, "slot layout");

// The state at a point of the method: the locals and the operand stack, the subroutines whose
// body it lies in (a bit per subroutine) and whether the super or this constructor has been
// called on every path there. Each block keeps the state at its entry.
struct ooVerifierState {
  ooVerifierSlot* fLocals;   // max_locals slots
  ooVerifierSlot* fStack;    // max_stack slots, fDepth in use
  u32* fChain;               // subroutine bit set, context fChainWords words
  u16 fDepth;
  u8 fThisInitialized;
};

// ---------------------------------------------------------------------------------
// Basic blocks.

enum : u8 {
  kBlockRet = 1,
  kBlockAthrow = 2,
  kBlockReturn = 3,
  kBlockFallThrough = 4,
  kBlockGoto = 5,
  kBlockJsr = 6,
  kBlockBranch = 7,
  kBlockSwitch = 8,
};

enum : u16 {
  kBlockEntered = 0x1,      // the entry state is valid
  kBlockQueued = 0x2,       // on the work list
  kBlockHandler = 0x4,      // an exception handler starts here
  kBlockInTry = 0x8,        // covered by at least one handler
  kBlockIllegal = 0x10,     // reaching it is an error (a branch beyond the code)
  kBlockJsrSeen = 0x20,     // kind 6: fJsrLocals is valid
};

struct ooVerifierSubroutine;

struct ooVerifierBlock {
  ooVerifierBlock* fNext;       // pc order
  ooVerifierBlock* fWorkNext;   // work list
  u32 fStart;
  u32 fLength;
  u16 fFlags;
  u8 fKind;
  u8 fLastOpcode;
  u32 fLastPc;                  // pc of the last instruction
  ooVerifierState fEntry;
  ooVerifierBlock* fTarget;     // kinds 5, 6, 7
  ooVerifierBlock** fTargets;   // kind 8: the switch targets, default last
  u32 fTargetCount;
  ooVerifierSubroutine* fSubroutine;  // kind 6: the subroutine called
  // Kind 6: the state at the jsr (before the return address is pushed), for the returns.
  ooVerifierSlot* fJsrLocals;
  u32* fJsrChain;
  u8 fJsrThisInitialized;
  u16 fExceptionCode;           // handler blocks: the merged caught type
  u16* fHandlers;               // indexes of the handlers covering the block
  u16 fHandlerCount;
};

// A jsr target. Its one ret returns to every jsr that calls it.
struct ooVerifierSubroutine {
  ooVerifierBlock* fEntry;
  ooVerifierBlock* fRet;        // the block ending in its ret, 0 until one is met
  u32* fWritten;                // locals written in its body (bit set of max_locals)
  ooVerifierBlock** fCallers;   // the jsr blocks calling it
  u32 fCallerCount;
  u32 fIndex;
};

struct ooVerifierHandler {
  u32 fStart;
  u32 fEnd;
  u32 fHandlerPc;
  u32 fCatchIndex;
  ooVerifierBlock* fBlock;
};

// ---------------------------------------------------------------------------------
// The context of one class's verification.

const u32 kVerifierNameBuckets = 17;

struct ooVerifierContext {
  u8 fAllowReturnAddress;       // a return address may be popped (astore)
  ooJClass* fClass;
  ooMethod* fMethod;
  u8 fLoadFailed;               // a class the check needed could not be loaded
  ooVerifierArena fTypeArena;   // names and types: the class's lifetime
  ooVerifierArena fStateArena;  // blocks and states: one method's lifetime
  u32 fArenaPeak;               // largest chunk bytes both arenas held at once
  const u8* fCode;
  u32 fCodeLength;

  // Types of the class and of the method.
  u16 fClassType;
  u16 fObjectType;
  u16 fThrowableType;
  u16 fClassClassType;
  u16 fStringType;
  char fReturnKind;             // the descriptor letter of the return type
  u16 fReturnType;              // its code (0 for void)
  bool fIsConstructor;          // <init> of a class other than java/lang/Object

  ooVerifierType** fTypes;      // the type table: code - 21 -> type
  u32 fTypeCount;
  u32 fTypeCapacity;
  ooVerifierName* fBuckets[kVerifierNameBuckets];

  // The method being checked.
  u16 fMaxStack;
  u16 fMaxLocals;
  u32 fPc;                      // the instruction being checked
  ooVerifierBlock* fFirstBlock;
  ooVerifierBlock* fCurrentBlock;
  ooVerifierBlock** fBlockAt;   // per pc: the block starting there, else 0
  ooVerifierBlock* fWorkHead;
  ooVerifierBlock* fWorkTail;
  ooVerifierState fState;       // the current state
  ooVerifierState fReturnState; // a state returning from a subroutine, being built
  ooVerifierHandler* fHandlers;
  u32 fHandlerCount;
  ooVerifierSubroutine** fSubroutines;
  u32 fSubroutineCount;
  u32 fChainWords;              // words of a subroutine bit set
  u32 fLocalWords;              // words of a locals bit set
};

// ---------------------------------------------------------------------------------
// Names, types and the constant pool (ooVerifierTypes.cpp).

ooVerifierName* ooVerifier_Name(ooVerifierContext* context, const char* text, u32 length);
// The class record of a class name, loaded and prepared with the verified class's loader on
// first need; a failure sets fLoadFailed and is thrown on.
ooClass* ooVerifier_LoadName(ooVerifierContext* context, ooVerifierName* name);
ooVerifierType* ooVerifier_TypeOf(ooVerifierContext* context, u16 code);
// The type's code: the next one of the type table when the type is first used.
u16 ooVerifier_TypeCode(ooVerifierContext* context, ooVerifierType* type);
// The reference type of a class name or array descriptor (checked), as a code.
u16 ooVerifier_ReferenceCode(ooVerifierContext* context, const char* text, u32 length);
// The slot code of the field descriptor starting at *cursor (advanced past it); *outKind gets
// the descriptor kind. Descriptor faults throw ClassFormatError.
u16 ooVerifier_ParseFieldType(ooVerifierContext* context, const char** cursor, u8* outKind);
// The slot code of a whole field descriptor.
u16 ooVerifier_FieldTypeCode(ooVerifierContext* context, const char* descriptor, u8* outKind);
// The type of one array dimension deeper; the element type of an array (0 for primitive
// elements).
u16 ooVerifier_ArrayOf(ooVerifierContext* context, u16 code);
ooVerifierType* ooVerifier_Element(ooVerifierContext* context, ooVerifierType* array);
// May a value of type actual stand where expected is wanted? Both reference codes.
bool ooVerifier_IsAssignable(ooVerifierContext* context, u16 actual, u16 expected);
// Throws unless actual may stand where expected is wanted (0x109, 0x10a).
void ooVerifier_CheckType(ooVerifierContext* context, u16 actual, u16 expected);
// A type code as messages name it: a primitive's Java name, a class's name in slash form or an
// array's descriptor. As an expectation, the null code reads "reference" (any will do).
const char* ooVerifier_TypeText(ooVerifierContext* context, u16 code, bool expectation);
// VerifyError 0x109 with both types named.
void ooVerifier_TypeMismatch(ooVerifierContext* context, u16 expected, u16 actual) __attribute__((noreturn));
// VerifyError with one of the table's texts whose "%s" stands for a constant-pool index.
void ooVerifier_PoolError(u32 code, u32 index) __attribute__((noreturn));
// The merge of two distinct reference codes.
u16 ooVerifier_MergeReferences(ooVerifierContext* context, u16 entry, u16 incoming);
bool ooVerifier_IsSubclassName(ooVerifierContext* context, ooClass* klass, const char* name);

// Constant-pool readers. Each checks the index ("constant pool index out of range") and the
// entry's kind (the table's codes).
u8 ooVerifier_PoolTag(ooVerifierContext* context, u32 index);
const char* ooVerifier_ClassRefName(ooVerifierContext* context, u32 index, u32* outLength);
struct ooVerifierMemberRef {
  const char* fClassName;
  u32 fClassLength;
  const char* fName;
  const char* fDescriptor;
};
// tag: the member kind the opcode needs (9 field, 10 method, 11 interface method). The texts
// are copies in the method's arena.
void ooVerifier_MemberRef(ooVerifierContext* context, u32 index, u8 tag, ooVerifierMemberRef* out);

// ---------------------------------------------------------------------------------
// Blocks and checking (ooVerifierBlocks.cpp, ooVerifierCheck.cpp).

// The structure and block passes and the handler table of the context's method.
void ooVerifier_BuildBlocks(ooVerifierContext* context, ooMethod* method);
// Runs the data flow from the method's first block until no state changes.
void ooVerifier_CheckMethodFlow(ooVerifierContext* context);
// Checks a block from its entry state: its instructions, then the flow into its successors
// (and the handlers covering it), which queues those whose entry states change.
void ooVerifier_CheckBlock(ooVerifierContext* context, ooVerifierBlock* block);
// Pops a value of the current state's stack that must fit expected (a slot code; long and double
// take both slots); an uninitialised object fits only where allowUninitialized says so.
ooVerifierSlot ooVerifier_Pop(ooVerifierContext* context, u16 expected, bool allowUninitialized = false);

#endif
