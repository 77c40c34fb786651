// Quickening: the first execution of an instruction that names a constant resolves it and
// rewrites the instruction into its quick form. Resolution runs outside the class lock; the
// rewrite writes the operand bytes before the opcode byte (another thread that reads the new
// opcode also sees its operands) and keeps a debugger breakpoint that covers the instruction.
// A call of a trivial callee may be replaced by the callee's stack effect; only where the call
// cannot owe a NullPointerException (invokestatic, constructors), or where the replacement
// keeps the null check (getters).
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooInterpreter.h"
#include "engine/ooInterpreterInternal.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooMemory.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"

namespace {

enum : u8 {
  kLdc = 0x12,
  kGetStatic = 0xB2,
  kPutStatic = 0xB3,
  kGetField = 0xB4,
  kPutField = 0xB5,
  kInvokeVirtual = 0xB6,
  kInvokeSpecial = 0xB7,
  kInvokeStatic = 0xB8,
  kInvokeInterface = 0xB9,
  kNew = 0xBB,
  kAnewarray = 0xBD,
  kCheckcast = 0xC0,
  kInstanceof = 0xC1,
  kMultianewarray = 0xC5,
  kBreakpoint = 0xFF,
};

// The quick form of each class-constant opcode.
u8 quickClassOpcode(u8 opcode) {
  switch (opcode) {
    case kLdc: return 0xE8;
    case 0x13: return 0xE9;
    case kNew: return 0xD2;
    case kCheckcast: return 0xD3;
    case kInstanceof: return 0xD4;
    case kAnewarray: return 0xD5;
    default: return 0xD6;  // multianewarray
  }
}

// The instruction as read under the class lock: its opcode byte and its constant index.
struct Instruction {
  u8 fOpcode;
  bool fBreakpoint;  // a debugger's 0xFF covers the instruction
  u32 fIndex;        // u8 operand of ldc, else the u16 operand
};

// Reads the instruction under the class lock: the operands with the opcode, since a rewrite
// by another thread may replace them (field word offsets, inlined bodies). False when the
// instruction is no longer the standard one: dispatch its fOpcode instead.
bool readStandard(ooClass* klass, u8* pc, u8 expected, Instruction* out) {
  ooClass::Lock(klass);
  u8 current = __atomic_load_n(pc, __ATOMIC_ACQUIRE);
  out->fIndex = expected == kLdc ? pc[1] : ooCode_U16(pc + 1);
  ooClass::Unlock(klass);
  out->fOpcode = current;
  out->fBreakpoint = current == kBreakpoint;
  return current == expected || current == kBreakpoint;
}

// Writes the new operand bytes (count may be 0), then the opcode; a breakpoint over the
// instruction keeps its byte and records the new opcode under it.
u8 rewrite(ooClass* klass, u8* pc, u8 opcode, const u8* operands, u32 count, bool breakpoint) {
  ooClass::Lock(klass);
  if (__atomic_load_n(pc, __ATOMIC_ACQUIRE) != opcode) {
    for (u32 i = 0; i < count; i++) __atomic_store_n(&pc[1 + i], operands[i], __ATOMIC_RELAXED);
    __atomic_store_n(pc, opcode, __ATOMIC_RELEASE);
    if (breakpoint) ooDebugServer::UpdatePatchedOpcode(pc, opcode);
  }
  ooClass::Unlock(klass);
  return opcode;
}

// Statics and invokestatic reach into their class without any further check: it is made
// ready once, here. False while the class is still being initialised (by this thread, which
// may use it meanwhile): the quick form then runs this once without being written, so that
// other threads still meet the initialisation check.
bool initializeForStaticUse(ooClass* klass) {
  if ((klass->fFlags & ooClass::CLASSINITIALIZED) == 0) ooClass::Prepare(klass, 1, 1);
  return (__atomic_load_n(&klass->fFlags, __ATOMIC_ACQUIRE) & ooClass::CLASSINITIALIZED) != 0;
}

// ---- Call-site inlining -------------------------------------------------------------------

enum : u8 {
  kNop = 0x00,
  kAconstNull = 0x01,
  kIconstM1 = 0x02,
  kIconst5 = 0x08,
  kLconst0 = 0x09,
  kDconst1 = 0x0F,
  kBipush = 0x10,
  kSipush = 0x11,
  kAload0 = 0x2A,
  kPop = 0x57,
  kPop2 = 0x58,
  kIreturn = 0xAC,
  kLreturn = 0xAD,
  kFreturn = 0xAE,
  kDreturn = 0xAF,
  kAreturn = 0xB0,
  kReturn = 0xB1,
  kNop3 = 0xCE,
  kNop2 = 0xCF,
  kGetFieldQr = 0xEC,
  kGetFieldaQr = 0xED,
  kGetFieldQ = 0xF0,
};

// Which patterns a call site may use. A body pattern drops the call and its null check, so it
// is only for calls whose receiver cannot be null: invokestatic and constructors.
struct InlineKinds {
  bool fBody;    // `return` and the constant patterns
  bool fGetter;  // aload_0, getfield_q, return: keeps the null check in getfield_qr
};

// Appends the pops of n argument slots (pop2 per pair, pop for an odd one).
u32 appendPops(u8* out, u32 n) {
  u32 at = 0;
  for (; n >= 2; n -= 2) out[at++] = kPop2;
  if (n == 1) out[at++] = kPop;
  return at;
}

// The replacement of a call whose callee body is `return` or pushes one constant and returns
// it; false when the body is none of those or the pops and the constant do not fit in three
// bytes. Long, float and double constants only without arguments.
bool matchBody(const u8* code, u32 length, u32 n, u8 out[3]) {
  u8 constant[3];
  u32 constantLength;
  u32 maxArgs;
  u8 op = code[0];
  if (op == kReturn) {
    constantLength = 0;
    maxArgs = 6;
  } else if (length >= 2 && op >= kAconstNull && op <= kIconst5 && code[1] == (op == kAconstNull ? kAreturn : kIreturn)) {
    constant[0] = op;
    constantLength = 1;
    maxArgs = 4;
  } else if (length >= 2 && op >= kLconst0 && op <= kDconst1 &&
             code[1] == (op <= 0x0A ? kLreturn : op <= 0x0D ? kFreturn : kDreturn)) {
    constant[0] = op;
    constantLength = 1;
    maxArgs = 0;
  } else if (length >= 3 && op == kBipush && code[2] == kIreturn) {
    constant[0] = op;
    constant[1] = code[1];
    constantLength = 2;
    maxArgs = 2;
  } else if (length >= 4 && op == kSipush && code[3] == kIreturn) {
    memcpy(constant, code, 3);  // operand already in code order
    constantLength = 3;
    maxArgs = 0;
  } else {
    return false;
  }
  if (n > maxArgs) return false;
  u32 at = appendPops(out, n);
  memcpy(out + at, constant, constantLength);
  at += constantLength;
  switch (3 - at) {
    case 3: out[0] = kNop3, out[1] = kNop, out[2] = kNop; break;
    case 2:
      if (op == kAconstNull) {
        out[1] = kNop, out[2] = kNop;
      } else {
        out[1] = kNop2, out[2] = kNop;
      }
      break;
    case 1: out[2] = kNop; break;
    default: break;
  }
  return true;
}

// A getter `aload_0, getfield_q index, ireturn | freturn | areturn` of an instance callee with
// only its receiver becomes the field read itself, getfield_qr or getfielda_qr with the word
// offset. The callee's getfield must already be in its getfield_q form. A word offset the
// two-byte operand cannot hold (or 0, the header) leaves the call as it is.
bool matchGetter(ooMethod* callee, u32 n, u8 out[3]) {
  if (n != 1 || (callee->fFlags & ooMethod::STATIC) != 0) return false;
  ooByteCode* byteCode = callee->fByteCode;
  const u8* code = byteCode->fCode;
  if (byteCode->fCodeLength < 5 || ooByteCode::FirstOfPair(code[0]) != kAload0) return false;
  if (__atomic_load_n(&code[1], __ATOMIC_ACQUIRE) != kGetFieldQ) return false;
  u8 returnOp = code[4];
  if (returnOp != kIreturn && returnOp != kFreturn && returnOp != kAreturn) return false;
  ooField* field = ooJClass::ResolveFieldRef((ooJClass*)callee->fClass, ooCode_U16(code + 2), 0, 1, 0);
  if ((field->fFlags & ooField::WIDE64) != 0) return false;
  u32 wordOffset = field->fOffset / 4;
  if (wordOffset == 0 || wordOffset >= 0x10000) return false;
  out[0] = returnOp == kAreturn ? kGetFieldaQr : kGetFieldQr;
  out[1] = (u8)wordOffset;
  out[2] = (u8)(wordOffset >> 8);
  return true;
}

// The three bytes that replace the call of callee from caller, when inlining is allowed there
// and a pattern matches.
bool tryInline(ooClass* caller, ooMethod* callee, InlineKinds kinds, u8 out[3]) {
  if (!kinds.fBody && !kinds.fGetter) return false;
  if (caller->fNameSpace->fDebugger != 0 || ooOptions::sInstance.fNoInline) return false;
  // A method the verifier refused keeps failing at each call, and a synchronized one must
  // still take its monitor (and wait for it): inlining would hide both.
  if ((callee->fFlags & (ooMethod::NATIVE | ooMethod::ABSTRACT | ooMethod::SYNC)) != 0 || callee->fByteCode == 0 ||
      (callee->fVMFlags & ooMethod::VM_VERIFYFAILED) != 0) {
    return false;
  }
  u32 n = callee->fNumArgs;
  if (kinds.fBody && matchBody(callee->fByteCode->fCode, callee->fByteCode->fCodeLength, n, out)) return true;
  return kinds.fGetter && matchGetter(callee, n, out);
}

void printCallSite(const char* what, ooMethod* callee, ooClass* klass, ooMethod* method) {
  ooFormat_printf("[inline] %s %s.%s%s at %s.%s%s\n", what, ooString_EnsureUTF8(callee->fClass->fName),
                  ooString_EnsureUTF8(callee->fName), ooString_EnsureUTF8(callee->fSignature),
                  ooString_EnsureUTF8(klass->fName), ooString_EnsureUTF8(method->fName),
                  ooString_EnsureUTF8(method->fSignature));
}

// ---- Pairs ---------------------------------------------------------------------------------

enum : u8 {
  kIload = 0x15,
  kFload = 0x17,
  kAload = 0x19,
  kAstore = 0x3A,
  kDup = 0x59,
  kMonitorexit = 0xC3,
  kTableswitch = 0xAA,
  kLookupswitch = 0xAB,
  kLookupswitchNoPairs = 0xFE,
};
const u16 kPairsFormed = 0x20;     // code record flag: the pass ran at the method's first quickening
const u32 kPairScanLimit = 2048;  // longer methods keep their code as it is

// A two-byte load whose whole effect is to push local pc[1]: the second half of a load pair.
inline bool isWordLoad(u8 op) {
  return op == kIload || op == kFload || op == kAload || op == ooByteCode::kPairIloadLoad ||
         op == ooByteCode::kPairAloadLoad;
}

// The instruction's length from its operands; 0 to stop the walk.
u32 lengthAt(const u8* c, u32 pc, u8 op) {
  u32 operands = (pc + 4u) & ~3u;
  i32 words[3];
  switch (op) {
    case kTableswitch:
      memcpy(words, c + operands, 12);
      return operands + 12 + 4 * (u32)(words[2] - words[1] + 1) - pc;
    case kLookupswitch:
      memcpy(words, c + operands, 8);
      return operands + 8 + 8 * (u32)words[1] - pc;
    case kLookupswitchNoPairs:
    case kBreakpoint:
      return 0;
    default:
      return ooByteCode::kOpcodeLength[ooByteCode::FirstOfPair(op)];
  }
}

bool pairsAllowed(ooClass* klass, ooByteCode* code) {
  if (code == 0 || code->fCodeLength > kPairScanLimit) return false;
  return !ooOptions::sInstance.fDebug && klass->fNameSpace->fDebugger == 0;
}

// Walks the method's instructions, once, at its first quickening, and gives each first
// instruction of a known pair its pair opcode, once the second is in its final form. Only
// instruction starts are rewritten (an operand byte may look like an opcode), so the walk starts
// at the method's first byte. A thread running the code meanwhile reads either opcode, and both
// run the same instructions.
void formPairs(ooClass* klass, ooMethod* method) {
  ooByteCode* code = method->fByteCode;
  if (!pairsAllowed(klass, code) || (code->fFlags & kPairsFormed) != 0) return;
  u8* c = code->fCode;
  u32 length = code->fCodeLength;
  ooClass::Lock(klass);
  code->fFlags |= kPairsFormed;
  u32 pc = 0;
  while (pc < length) {
    u8 op = __atomic_load_n(c + pc, __ATOMIC_ACQUIRE);
    u32 size = lengthAt(c, pc, op);
    if (size == 0 || pc + size >= length) break;
    u8 next = __atomic_load_n(c + pc + size, __ATOMIC_ACQUIRE);
    u8 pair = 0;
    if (op == kAload0 && (next == kGetFieldQr || next == kGetFieldaQr)) pair = ooByteCode::kPairAload0Getfield;
    else if (op == kIload && isWordLoad(next)) pair = ooByteCode::kPairIloadLoad;
    else if (op == kAload && isWordLoad(next)) pair = ooByteCode::kPairAloadLoad;
    else if (op == kDup && next == kAstore) pair = ooByteCode::kPairDupStore;
    else if (op == kAload && next == kMonitorexit) pair = ooByteCode::kPairAloadMonitorexit;
    if (pair != 0) __atomic_store_n(c + pc, pair, __ATOMIC_RELEASE);
    pc += size;
  }
  ooClass::Unlock(klass);
}

// After the getfield at offset at became a quick word read: the one pair it can complete is
// with an aload_0 just before it (every other pair was formed by the method's first walk). Only
// a walk from the method's first byte tells whether that byte starts an instruction, so the
// walk runs only when the byte holds aload_0, and stops there.
void pairWithLoadBefore(ooClass* klass, ooMethod* method, u32 at) {
  ooByteCode* code = method->fByteCode;
  if (!pairsAllowed(klass, code)) return;
  if ((code->fFlags & kPairsFormed) == 0) {
    formPairs(klass, method);
    return;
  }
  u8* c = code->fCode;
  if (at == 0 || at >= code->fCodeLength || __atomic_load_n(c + at - 1, __ATOMIC_ACQUIRE) != kAload0) return;
  ooClass::Lock(klass);
  u32 pc = 0;
  while (pc < at - 1) {
    u32 size = lengthAt(c, pc, __atomic_load_n(c + pc, __ATOMIC_ACQUIRE));
    if (size == 0) break;
    pc += size;
  }
  u8 next = __atomic_load_n(c + at, __ATOMIC_ACQUIRE);
  if (pc == at - 1 && (next == kGetFieldQr || next == kGetFieldaQr)) {
    __atomic_store_n(c + pc, ooByteCode::kPairAload0Getfield, __ATOMIC_RELEASE);
  }
  ooClass::Unlock(klass);
}

}  // namespace

u8 ooInterpreter_QuickenClassRef(ooClass* klass, u8 opcode, ooMethod* method, u8* pc) {
  Instruction instruction;
  if (!readStandard(klass, pc, opcode, &instruction)) return instruction.fOpcode;
  ooJClass::ResolveClassRef((ooJClass*)klass, instruction.fIndex, opcode == kNew ? 1 : 0);
  u8 quick = rewrite(klass, pc, quickClassOpcode(opcode), 0, 0, instruction.fBreakpoint);
  formPairs(klass, method);
  return quick;
}

u8 ooInterpreter_QuickenFieldRef(ooClass* klass, u8 opcode, ooMethod* method, u8* pc) {
  Instruction instruction;
  if (!readStandard(klass, pc, opcode, &instruction)) return instruction.fOpcode;
  bool breakpoint = instruction.fBreakpoint;
  bool isStatic = opcode == kGetStatic || opcode == kPutStatic;
  bool isWrite = opcode == kPutStatic || opcode == kPutField;
  ooField* field = ooJClass::ResolveFieldRef((ooJClass*)klass, instruction.fIndex, isStatic, 1, isWrite);
  bool wide = (field->fFlags & ooField::WIDE64) != 0;
  if (opcode != kGetField) formPairs(klass, method);
  if (isStatic && !initializeForStaticUse(field->fClass)) {
    if (opcode == kGetStatic) return wide ? 0xEF : 0xEE;
    return wide ? 0xF3 : 0xF2;
  }
  bool reference = (field->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF)) != 0;
  u32 wordOffset = field->fOffset / 4;
  u8 operands[2] = {(u8)wordOffset, (u8)(wordOffset >> 8)};
  switch (opcode) {
    case kGetStatic: return rewrite(klass, pc, wide ? 0xEF : 0xEE, 0, 0, breakpoint);
    case kPutStatic: return rewrite(klass, pc, wide ? 0xF3 : 0xF2, 0, 0, breakpoint);
    case kGetField:
      if (wide) return rewrite(klass, pc, 0xF1, 0, 0, breakpoint);
      if (wordOffset < 0x10000) {
        // The word read can pair with an aload_0 before it.
        u8 quick = rewrite(klass, pc, reference ? 0xED : 0xEC, operands, 2, breakpoint);
        pairWithLoadBefore(klass, method, (u32)(pc - method->fByteCode->fCode));
        return quick;
      }
      return rewrite(klass, pc, 0xF0, 0, 0, breakpoint);
    default:
      if (wide) return rewrite(klass, pc, 0xF5, 0, 0, breakpoint);
      if (wordOffset < 0x10000) return rewrite(klass, pc, reference ? 0xF7 : 0xF6, operands, 2, breakpoint);
      return rewrite(klass, pc, reference && ooMemory::sGenerational ? 0xF9 : 0xF4, 0, 0, breakpoint);
  }
}

u8 ooInterpreter_QuickenInvoke(ooClass* klass, u8 opcode, ooMethod* method, u8* pc) {
  Instruction instruction;
  if (!readStandard(klass, pc, opcode, &instruction)) return instruction.fOpcode;
  bool breakpoint = instruction.fBreakpoint;
  int kind = opcode == kInvokeStatic ? 1 : opcode == kInvokeSpecial ? 2 : 0;
  ooMethod* callee = ooJClass::ResolveMethodRef((ooJClass*)klass, instruction.fIndex, kind, 1);
  // Package access across class loaders: refused at every execution (nothing is rewritten).
  if ((callee->fFlags & ooMethod::ACCESS_MASK) == ooMethod::PACKAGE &&
      callee->fClass->fClassLoader != klass->fClassLoader) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalAccessError(ooString_EnsureUTF8(callee->fName)));
  }
  if (opcode == kInvokeStatic && !initializeForStaticUse(callee->fClass)) return 0xE5;
  // A virtual call of a method that cannot be overridden (final, or private: no method-table
  // slot) is made directly.
  bool direct = opcode == kInvokeVirtual &&
                ((callee->fFlags & ooMethod::FINAL) != 0 || callee->fOffset == 0);
  bool constructor = (callee->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) == ooMethod::CONSTRUCTOR;
  InlineKinds kinds = {opcode == kInvokeStatic || (opcode == kInvokeSpecial && constructor),
                       opcode == kInvokeSpecial || direct};
  formPairs(klass, method);
  u8 body[3];
  if (tryInline(klass, callee, kinds, body)) {
    if (ooOptions::sInstance.fVerboseInline) printCallSite("Inlined call site", callee, klass, method);
    return rewrite(klass, pc, body[0], body + 1, 2, breakpoint);
  }
  if (direct) {
    if (ooOptions::sInstance.fVerboseInline) printCallSite("Changed virtual call to non-virtual", callee, klass, method);
    return rewrite(klass, pc, 0xE4, 0, 0, breakpoint);
  }
  switch (opcode) {
    case kInvokeVirtual: return rewrite(klass, pc, 0xE3, 0, 0, breakpoint);
    case kInvokeSpecial: return rewrite(klass, pc, 0xE4, 0, 0, breakpoint);
    case kInvokeStatic: return rewrite(klass, pc, 0xE5, 0, 0, breakpoint);
    default: return rewrite(klass, pc, 0xE6, 0, 0, breakpoint);
  }
}
