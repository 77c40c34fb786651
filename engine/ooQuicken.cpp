// Quickening: the first execution of an instruction that names a constant resolves it and
// rewrites the instruction into its quick form. Resolution runs outside the class lock; the
// rewrite writes the operand bytes before the opcode byte (another thread that reads the new
// opcode also sees its operands) and keeps a debugger breakpoint that covers the instruction.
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

// Reads the instruction under the class lock. Another thread may have rewritten it already:
// then its opcode is returned through outCurrent and the caller dispatches that.
bool stillStandard(ooClass* klass, u8* pc, u8 expected, u8* outCurrent, bool* outBreakpoint) {
  ooClass::Lock(klass);
  u8 current = __atomic_load_n(pc, __ATOMIC_ACQUIRE);
  ooClass::Unlock(klass);
  *outCurrent = current;
  *outBreakpoint = current == kBreakpoint;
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
// ready once, here.
void initializeForStaticUse(ooClass* klass) {
  if ((klass->fFlags & ooClass::CLASSINITIALIZED) == 0) ooClass::Prepare(klass, 1, 1);
}

}  // namespace

u8 ooInterpreter_QuickenClassRef(ooClass* klass, u8 opcode, ooMethod* method, u8* pc) {
  u8 current;
  bool breakpoint;
  if (!stillStandard(klass, pc, opcode, &current, &breakpoint)) return current;
  u32 index = opcode == kLdc ? pc[1] : ooCode_U16(pc + 1);
  ooJClass::ResolveClassRef((ooJClass*)klass, index, opcode == kNew ? 1 : 0);
  return rewrite(klass, pc, quickClassOpcode(opcode), 0, 0, breakpoint);
}

u8 ooInterpreter_QuickenFieldRef(ooClass* klass, u8 opcode, ooMethod* method, u8* pc) {
  u8 current;
  bool breakpoint;
  if (!stillStandard(klass, pc, opcode, &current, &breakpoint)) return current;
  bool isStatic = opcode == kGetStatic || opcode == kPutStatic;
  bool isWrite = opcode == kPutStatic || opcode == kPutField;
  ooField* field = ooJClass::ResolveFieldRef((ooJClass*)klass, ooCode_U16(pc + 1), isStatic, 1, isWrite);
  if (isStatic) initializeForStaticUse(field->fClass);
  bool wide = (field->fFlags & ooField::WIDE64) != 0;
  bool reference = (field->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF)) != 0;
  u32 wordOffset = field->fOffset / 4;
  u8 operands[2] = {(u8)wordOffset, (u8)(wordOffset >> 8)};
  switch (opcode) {
    case kGetStatic: return rewrite(klass, pc, wide ? 0xEF : 0xEE, 0, 0, breakpoint);
    case kPutStatic: return rewrite(klass, pc, wide ? 0xF3 : 0xF2, 0, 0, breakpoint);
    case kGetField:
      if (wide) return rewrite(klass, pc, 0xF1, 0, 0, breakpoint);
      if (wordOffset < 0x10000) return rewrite(klass, pc, reference ? 0xED : 0xEC, operands, 2, breakpoint);
      return rewrite(klass, pc, 0xF0, 0, 0, breakpoint);
    default:
      if (wide) return rewrite(klass, pc, 0xF5, 0, 0, breakpoint);
      if (wordOffset < 0x10000) return rewrite(klass, pc, reference ? 0xF7 : 0xF6, operands, 2, breakpoint);
      return rewrite(klass, pc, reference && ooMemory::sGenerational ? 0xF9 : 0xF4, 0, 0, breakpoint);
  }
}

u8 ooInterpreter_QuickenInvoke(ooClass* klass, u8 opcode, ooMethod* method, u8* pc) {
  u8 current;
  bool breakpoint;
  if (!stillStandard(klass, pc, opcode, &current, &breakpoint)) return current;
  int kind = opcode == kInvokeStatic ? 1 : opcode == kInvokeSpecial ? 2 : 0;
  ooMethod* callee = ooJClass::ResolveMethodRef((ooJClass*)klass, ooCode_U16(pc + 1), kind, 1);
  // Package access across class loaders: refused at every execution (nothing is rewritten).
  if ((callee->fFlags & ooMethod::ACCESS_MASK) == ooMethod::PACKAGE &&
      callee->fClass->fClassLoader != klass->fClassLoader) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalAccessError(ooString_EnsureUTF8(callee->fName)));
  }
  if (opcode == kInvokeStatic) initializeForStaticUse(callee->fClass);
  // A method without a method-table slot cannot be overridden: called directly.
  if (opcode == kInvokeVirtual && callee->fOffset == 0) return rewrite(klass, pc, 0xE4, 0, 0, breakpoint);
  if (opcode == kInvokeVirtual && (callee->fFlags & ooMethod::FINAL) != 0) {
    if (ooOptions::sInstance.fVerboseInline) {
      ooFormat_printf("[inline] Changed virtual call to non-virtual %s.%s%s at %s.%s%s\n",
                      ooString_EnsureUTF8(callee->fClass->fName), ooString_EnsureUTF8(callee->fName),
                      ooString_EnsureUTF8(callee->fSignature), ooString_EnsureUTF8(klass->fName),
                      ooString_EnsureUTF8(method->fName), ooString_EnsureUTF8(method->fSignature));
    }
    return rewrite(klass, pc, 0xE4, 0, 0, breakpoint);
  }
  switch (opcode) {
    case kInvokeVirtual: return rewrite(klass, pc, 0xE3, 0, 0, breakpoint);
    case kInvokeSpecial: return rewrite(klass, pc, 0xE4, 0, 0, breakpoint);
    case kInvokeStatic: return rewrite(klass, pc, 0xE5, 0, 0, breakpoint);
    default: return rewrite(klass, pc, 0xE6, 0, 0, breakpoint);
  }
}
