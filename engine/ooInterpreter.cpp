// The threaded interpreter: every handler, invoker and return routine is a label of the one
// function run(), reached through computed goto. State lives in run()'s locals; before any
// call that may allocate, resolve, block, run Java or throw, a handler spills the cached top
// and publishes frame, pc, sp and locals in the activation's 'JAVA' link frame, which the
// collector, the stack walkers and the re-entry after a throw read.
//
// Stack words: the operand stack grows down; sp is its lowest occupied word and the top
// operand is cached in `top`. A long or double has its low word nearer the top (in `top`
// while cached), its high word at the higher address; in locals n, n+1 the high word is in
// local n (local n at locals - 4n). Either way the pair is one little-endian 64-bit value.
#include "engine/ooInterpreter.h"

#include <string.h>
#include <sys/types.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooEventRequest.h"
#include "engine/ooArith.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooFrame.h"
#include "engine/ooInterpreterInternal.h"
#include "engine/ooInvokers.h"
#include "engine/ooJavaStack.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooMethodTrace.h"
#include "engine/ooNativeCall.h"
#include "engine/ooNativeCallStub.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooMemory.h"
#include "memory/ooTLABNew.h"
#include "natives/lang/ooDouble.h"
#include "natives/lang/ooUnsafeNatives.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "platform/ooCriticalSection.h"
#include "threads/ooThread.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

// The invoker and return-routine words; run()'s set-up pass fills them while the program is
// initialised, before any class can be linked.
void* ooInvoker_Interpreted;
void* ooInvoker_InterpretedTraced;
void* ooInvoker_InterpretedSync;
void* ooInvoker_InterpretedSyncTraced;
void* ooInvoker_InterpretedStaticSync;
void* ooInvoker_InterpretedStaticSyncTraced;
void* ooInvoker_Native;
void* ooInvoker_NativeTraced;
void* ooInvoker_NativeStub;
void* ooInvoker_Abstract;
void* ooInvoker_FirstCall;
void* ooReturn_Void;
void* ooReturn_VoidTraced;
void* ooReturn_VoidSync;
void* ooReturn_VoidSyncTraced;
void* ooReturn_Word;
void* ooReturn_WordTraced;
void* ooReturn_WordSync;
void* ooReturn_WordSyncTraced;
void* ooReturn_Reference;
void* ooReturn_ReferenceTraced;
void* ooReturn_ReferenceSync;
void* ooReturn_ReferenceSyncTraced;
void* ooReturn_Long;
void* ooReturn_LongTraced;
void* ooReturn_LongSync;
void* ooReturn_LongSyncTraced;

void* sDispatchTable[kDispatchTableSize];
void* sPristineDispatchTable[kDispatchTableSize];
void* sSuspendCheckEntry;
void* sStepCheckEntry;

namespace {

// One activation: what run() needs again after a throw has unwound its C frame.
struct ooActivation {
  ooILinkFrame* fLink;
  ooThreadUnix* fThread;
  ooCatchHandler fHandler;
};

// The live table's base mode: pristine, or the step check while a debugger single-steps.
// A world stop overrides it while being set up; DisableSuspendCheck restores it.
bool sStepMode;
bool sStopBeingSetUp;

inline ooClass* classOf(ooObject* object) { return ((ooVTable*)(object->fVTable & kVTableAddressMask))->fClass; }
inline u32* constantsOf(ooMethod* method) { return ((ooJClass*)method->fClass)->fConstants; }
inline i32 negated(u32 index) {
  i32 value = -(i32)index;
  __asm__("" : "+r"(value));
  return value;
}
inline u64 pair(u32 high, u32 low) { return ((u64)high << 32) | low; }
// A two-word value in memory: one little-endian 64-bit quantity, low word first.
inline u64 load64(const u32* low) {
  u64 value;
  memcpy(&value, low, 8);
  return value;
}
inline void store64(u32* low, u64 value) { memcpy(low, &value, 8); }

// The instance field of the object's class (or a superclass) at the word index, 0 when none.
ooField* instanceFieldAt(ooObject* object, u32 wordIndex) {
  for (ooClass* klass = classOf(object); klass != 0; klass = klass->fSuperClass) {
    for (u32 i = 0; i < klass->fFieldCount; i++) {
      ooField* field = &klass->fFields[i];
      if ((field->fFlags & ooField::STATIC) == 0 && field->fOffset == wordIndex * 4) return field;
    }
  }
  return 0;
}

// invokeinterface's slot caches. The u16 after the instruction's constant index names the
// entry of the receiver's interface table that ooClass::LookupInterfaceMethod found last; a
// second, shared table keeps a slot per receiver class and site (hashed from both), so that a
// site that sees several classes finds each one's slot too. A slot is only a hint: it is taken
// when the receiver's own table has an entry there with the method's name and descriptor, and
// that entry is public, else the lookup scans. Other threads rewrite both caches unlocked, u16 at
// a time; a stale, torn or colliding slot costs a scan, never a wrong target, so no class and
// target pair has to be updated atomically. A table belongs to the receiver's class, which the
// live receiver keeps loaded; a class made later at the same address has a table of its own,
// which the check reads.
const u32 kInterfaceSlotCount = 2048;
u16 sInterfaceSlots[kInterfaceSlotCount];

inline const u32* interfaceTableOf(ooObject* receiver) {
  return (const u32*)((ooVTable*)(receiver->fVTable & kVTableAddressMask))->fITable;
}

inline u32 interfaceSlotIndex(ooObject* receiver, const u8* pc) {
  return (((receiver->fVTable & kVTableAddressMask) >> 4) ^ (u32)(uintptr_t)pc) & (kInterfaceSlotCount - 1);
}

// The entry at slot when it is the target of resolved, else 0.
inline ooMethod* interfaceEntryAt(const u32* table, u32 slot, ooMethod* resolved) {
  if (table == 0 || slot - 1 >= table[0] - 1) return 0;
  ooMethod* entry = (ooMethod*)(uintptr_t)table[slot];
  if (entry == 0 || entry->fName != resolved->fName || entry->fSignature != resolved->fSignature ||
      (entry->fFlags & ooMethod::ACCESS_MASK) != ooMethod::PUBLIC) {
    return 0;
  }
  return entry;
}

inline ooMethod* cachedInterfaceTarget(ooObject* receiver, ooMethod* resolved, const u8* pc) {
  u16 slot;
  memcpy(&slot, pc + 3, sizeof(slot));
  return interfaceEntryAt(interfaceTableOf(receiver), slot, resolved);
}

inline ooMethod* sharedInterfaceTarget(ooObject* receiver, ooMethod* resolved, const u8* pc) {
  u32 slot = __atomic_load_n(&sInterfaceSlots[interfaceSlotIndex(receiver, pc)], __ATOMIC_RELAXED);
  return interfaceEntryAt(interfaceTableOf(receiver), slot, resolved);
}

// After the lookup: the slot it left in the instruction, for this class at this site.
inline void rememberInterfaceSlot(ooObject* receiver, const u8* pc) {
  u16 slot;
  memcpy(&slot, pc + 3, sizeof(slot));
  __atomic_store_n(&sInterfaceSlots[interfaceSlotIndex(receiver, pc)], slot, __ATOMIC_RELAXED);
}

// The field watch of a field instruction, off the fast path: an access (value 0) or a
// modification of a watched field is reported. field 0: find it by the object's word index.
// An instance access on null is left to the instruction's null check.
__attribute__((noinline)) void watchField(ooField* field, u32 wordIndex, ooObject* object, bool isStatic,
                                          const u32* value) {
  if (!isStatic && object == 0) return;
  if (field == 0) field = instanceFieldAt(object, wordIndex);
  if (field == 0 || !ooDebugServer_IsFieldWatched(field)) return;
  ooDebugServer::OnFieldAccessOrModification(isStatic ? 0 : object, field, (void*)value);
}
inline float asFloat(u32 bits) {
  float value;
  memcpy(&value, &bits, 4);
  return value;
}
inline u32 floatBits(float value) {
  u32 bits;
  memcpy(&bits, &value, 4);
  return bits;
}
inline double asDouble(u64 bits) {
  double value;
  memcpy(&value, &bits, 8);
  return value;
}
inline u64 doubleBits(double value) {
  u64 bits;
  memcpy(&bits, &value, 8);
  return bits;
}

// The inline monitor paths of synchronized methods and blocks, on the monitor's critical
// section with the protocol of ooCriticalSection_Enter and _Leave (a locked change of
// fLockCount, plain stores of the owner's fields); an object without monitor goes through the
// monitor store.

inline ooCriticalSectionMD* monitorOf(ooObject* object) {
  return (ooCriticalSectionMD*)(uintptr_t)__atomic_load_n(&object->fMonitor, __ATOMIC_ACQUIRE);
}

// The uncontended and the recursive enter: false, with nothing changed, when the object has no
// monitor yet or another thread holds it. Only the owner ever writes its own id into
// fOwningThread, so reading it there proves ownership.
inline bool tryMonitorEnter(ooThreadUnix* thread, ooObject* object, u32 ownerID) {
  ooCriticalSectionMD* monitor = monitorOf(object);
  if (monitor == 0) return false;
  if (__atomic_load_n(&monitor->fOwningThread, __ATOMIC_RELAXED) == ownerID) {
    __atomic_add_fetch(&monitor->fLockCount, 1, __ATOMIC_ACQUIRE);
    monitor->fEnterCount++;
    return true;
  }
  i32 free = -1;
  if (!__atomic_compare_exchange_n(&monitor->fLockCount, &free, 0, false, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED)) {
    return false;
  }
  monitor->fEnterCount = 1;
  __atomic_store_n(&monitor->fOwningThread, ownerID, __ATOMIC_RELAXED);
  monitor->fRetAddr = 0xFFFFFFFF;
  thread->fHeldSections++;
  return true;
}

// The same for monitorenter, which mostly takes a free monitor: the swap comes first and the
// owner test only after it fails.
inline bool tryMonitorEnterFree(ooThreadUnix* thread, ooObject* object, u32 ownerID) {
  ooCriticalSectionMD* monitor = monitorOf(object);
  if (monitor == 0) return false;
  i32 free = -1;
  if (__atomic_compare_exchange_n(&monitor->fLockCount, &free, 0, false, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED)) {
    monitor->fEnterCount = 1;
    __atomic_store_n(&monitor->fOwningThread, ownerID, __ATOMIC_RELAXED);
    monitor->fRetAddr = 0xFFFFFFFF;
    thread->fHeldSections++;
    return true;
  }
  if (__atomic_load_n(&monitor->fOwningThread, __ATOMIC_RELAXED) != ownerID) return false;
  __atomic_add_fetch(&monitor->fLockCount, 1, __ATOMIC_ACQUIRE);
  monitor->fEnterCount++;
  return true;
}

// The allocation-area paths of new and newarray, kept out of the interpreter's loop: inlined
// there, their register demand made the compiler keep the cached top of stack in memory in
// every handler (loops and field kernels ran 10-20% more instructions).
__attribute__((noinline)) ooObject* newInstanceFast(ooThreadUnix* thread, ooClass* klass) {
  return ooTLAB_NewInstance(thread, klass);
}
__attribute__((noinline)) ooArray* newArrayFast(ooThreadUnix* thread, ooClass* arrayClass, i32 length) {
  return ooTLAB_NewArray(thread, arrayClass, length);
}

// May block and throw: the caller has published its state.
void monitorEnter(ooThreadUnix* thread, ooObject* object, u32 ownerID) {
  ooCriticalSectionMD* monitor = monitorOf(object);
  if (monitor == 0) {
    ooObjMonitor_Enter(object);
    return;
  }
  if (__atomic_add_fetch(&monitor->fLockCount, 1, __ATOMIC_ACQUIRE) != 0) {
    if (monitor->fOwningThread == ownerID) {
      monitor->fEnterCount++;
      return;
    }
    ooCriticalSection_Wait(monitor);  // hands the monitor over, counted as held
  } else {
    monitor->fEnterCount = 1;
    monitor->fOwningThread = ownerID;
    thread->fHeldSections++;
  }
  monitor->fRetAddr = 0xFFFFFFFF;
}

// 0 on success; otherwise the thread does not own the monitor. Wakes a waiting thread; never
// blocks or throws, so the caller need not publish its state.
inline int monitorExit(ooThreadUnix* thread, ooObject* object, u32 ownerID) {
  ooCriticalSectionMD* monitor = monitorOf(object);
  if (monitor == 0 || monitor->fOwningThread != ownerID) return ooObjMonitor_Exit(object, 1);
  if (--monitor->fEnterCount != 0) {
    __atomic_sub_fetch(&monitor->fLockCount, 1, __ATOMIC_RELEASE);
    return 0;
  }
  monitor->fOwningThread = 0;
  thread->fHeldSections--;
  if (__atomic_sub_fetch(&monitor->fLockCount, 1, __ATOMIC_RELEASE) >= 0) ooCriticalSection_Signal(monitor);
  return 0;
}

void patchEntries(void* entry) {
  for (u32 i = kDispatchTableSize - 1; i >= 1; i--) __atomic_store_n(&sDispatchTable[i], entry, __ATOMIC_RELAXED);
}

void restoreBaseMode() {
  if (sStepMode) {
    patchEntries(sStepCheckEntry);
    return;
  }
  for (u32 i = kDispatchTableSize - 1; i >= 1; i--) {
    __atomic_store_n(&sDispatchTable[i], sPristineDispatchTable[i], __ATOMIC_RELAXED);
  }
}

// The body. With act 0 it only publishes its labels into the tables and the invoker words.
// pending: 0 to start at the published state, else the exception to dispatch there.
void run(ooActivation* act, ooObject* pending) __attribute__((noinline));

}  // namespace

// Dispatch: one relaxed table load and an indirect jump; entries are re-read every time, so
// that patches take effect at the next instruction. NEXT reads the next opcode before it moves
// pc, which keeps both in their registers.
#define DISPATCH() goto* __atomic_load_n(&sDispatchTable[*pc], __ATOMIC_RELAXED)
#define DISPATCH_PRISTINE(opcode) goto* sPristineDispatchTable[(opcode)]
#define NEXT(length)                                                   \
  do {                                                                 \
    u32 opcode_ = pc[length];                                          \
    pc += (length);                                                    \
    goto* __atomic_load_n(&sDispatchTable[opcode_], __ATOMIC_RELAXED); \
  } while (0)

// Stack words move with explicit offsets and a separate pointer update: with sp in a fixed
// register the compiler makes poor code of *--sp and *sp++.
#define LOCAL(n) locals[-(i32)(n)]
// Local n for an n read from the code: the negated index goes into the address itself (the
// empty asm keeps the compiler from turning it back into a shift and a subtraction).
#define LOCAL_AT(n) locals[negated(n)]
// The pushed values never read sp or top: they are evaluated after the spill, straight into
// top's register.
#define PUSH(value)        \
  do {                     \
    sp[-1] = top;          \
    sp -= 1;               \
    top = (value);         \
  } while (0)
// A two-word value given as its words.
#define PUSH2(high, low)   \
  do {                     \
    sp[-1] = top;          \
    sp[-2] = (high);       \
    sp -= 2;               \
    top = (low);           \
  } while (0)
#define PUSH64(value)                 \
  do {                                \
    u64 pushed_ = (value);            \
    PUSH2((u32)(pushed_ >> 32), (u32)pushed_); \
  } while (0)
#define SPILL() (sp[-1] = top, sp -= 1)
#define UNSPILL() (top = sp[0], sp += 1)
// The two-word value on top (low word in top, high word at sp) and its replacement, both
// through the free word below sp, where the pair forms one 64-bit quantity. The word is free
// whenever top holds a value: the frame's check leaves room for it.
#define TOP64() (sp[-1] = top, load64(sp - 1))
#define SET_TOP64(value)       \
  do {                         \
    store64(sp - 1, (value));  \
    top = sp[-1];              \
  } while (0)
#define PUBLISH() (link->fFP = frame, link->fPC = pc, link->fSP = sp, link->fFSP = locals)
#define RELOAD() (constants = constantsOf(method))
// The exception exits: the operand stack is emptied, the state published, then the creator
// runs and the exception exit takes its object.
#define RAISE(creator)               \
  do {                               \
    sp = (u32*)frame;                \
    PUBLISH();                       \
    pending = (creator);             \
    goto exception_exit;             \
  } while (0)
#define NULL_CHECK(object) \
  if ((object) == 0) RAISE(ooException::NullPointer())
#define ARRAY_CHECK(array, index)                                   \
  do {                                                              \
    NULL_CHECK(array);                                              \
    if ((u32)(index) >= (u32)(array)->fLength) RAISE(ooException::ArrayIndexOutOfBounds()); \
  } while (0)

namespace {

void run(ooActivation* act, ooObject* pending) {
  // Opcode to handler; opcodes with the same effect share one.
  static void* const kHandlers[kDispatchTableSize] = {
      // 0x00: nop, aconst_null, iconst_m1, iconst_0..5, lconst_0/1, fconst_0..2, dconst_0/1
      &&op_nop, &&op_push0, &&op_iconst_m1, &&op_push0, &&op_iconst_1, &&op_iconst_2, &&op_iconst_3,
      &&op_iconst_4, &&op_iconst_5, &&op_push00, &&op_lconst_1, &&op_push0, &&op_fconst_1, &&op_fconst_2,
      &&op_push00, &&op_dconst_1,
      // 0x10: bipush, sipush, ldc, ldc_w, ldc2_w, iload, lload, fload, dload, aload, iload_0..3,
      // lload_0/1
      &&op_bipush, &&op_sipush, &&op_ldc, &&op_ldc_w, &&op_ldc2_w, &&op_load, &&op_load2, &&op_load, &&op_load2,
      &&op_load, &&op_load_0, &&op_load_1, &&op_load_2, &&op_load_3, &&op_load2_0, &&op_load2_1,
      // 0x20: lload_2/3, fload_0..3, dload_0..3, aload_0..3, iaload, laload
      &&op_load2_2, &&op_load2_3, &&op_load_0, &&op_load_1, &&op_load_2, &&op_load_3, &&op_load2_0,
      &&op_load2_1, &&op_load2_2, &&op_load2_3, &&op_load_0, &&op_load_1, &&op_load_2, &&op_load_3,
      &&op_iaload, &&op_laload,
      // 0x30: faload, daload, aaload, baload, caload, saload, istore, lstore, fstore, dstore,
      // astore, istore_0..3, lstore_0
      &&op_iaload, &&op_laload, &&op_iaload, &&op_baload, &&op_caload, &&op_saload, &&op_store, &&op_store2,
      &&op_store, &&op_store2, &&op_store, &&op_store_0, &&op_store_1, &&op_store_2, &&op_store_3,
      &&op_store2_0,
      // 0x40: lstore_1..3, fstore_0..3, dstore_0..3, astore_0..3, iastore
      &&op_store2_1, &&op_store2_2, &&op_store2_3, &&op_store_0, &&op_store_1, &&op_store_2, &&op_store_3,
      &&op_store2_0, &&op_store2_1, &&op_store2_2, &&op_store2_3, &&op_store_0, &&op_store_1, &&op_store_2,
      &&op_store_3, &&op_iastore,
      // 0x50: lastore, fastore, dastore, aastore, bastore, castore, sastore, pop, pop2, dup,
      // dup_x1, dup_x2, dup2, dup2_x1, dup2_x2, swap
      &&op_lastore, &&op_iastore, &&op_lastore, &&op_aastore, &&op_bastore, &&op_castore, &&op_castore,
      &&op_pop, &&op_pop2, &&op_dup, &&op_dup_x1, &&op_dup_x2, &&op_dup2, &&op_dup2_x1, &&op_dup2_x2,
      &&op_swap,
      // 0x60: add, sub, mul, div (i, l, f, d each)
      &&op_iadd, &&op_ladd, &&op_fadd, &&op_dadd, &&op_isub, &&op_lsub, &&op_fsub, &&op_dsub, &&op_imul,
      &&op_lmul, &&op_fmul, &&op_dmul, &&op_idiv, &&op_ldiv, &&op_fdiv, &&op_ddiv,
      // 0x70: rem, neg (i, l, f, d), ishl, lshl, ishr, lshr, iushr, lushr, iand, land
      &&op_irem, &&op_lrem, &&op_frem, &&op_drem, &&op_ineg, &&op_lneg, &&op_fneg, &&op_dneg, &&op_ishl,
      &&op_lshl, &&op_ishr, &&op_lshr, &&op_iushr, &&op_lushr, &&op_iand, &&op_land,
      // 0x80: ior, lor, ixor, lxor, iinc, i2l, i2f, i2d, l2i, l2f, l2d, f2i, f2l, f2d, d2i, d2l
      &&op_ior, &&op_lor, &&op_ixor, &&op_lxor, &&op_iinc, &&op_i2l, &&op_i2f, &&op_i2d, &&op_l2i, &&op_l2f,
      &&op_l2d, &&op_f2i, &&op_f2l, &&op_f2d, &&op_d2i, &&op_d2l,
      // 0x90: d2f, i2b, i2c, i2s, lcmp, fcmpl, fcmpg, dcmpl, dcmpg, ifeq, ifne, iflt, ifge,
      // ifgt, ifle, if_icmpeq
      &&op_d2f, &&op_i2b, &&op_i2c, &&op_i2s, &&op_lcmp, &&op_fcmpl, &&op_fcmpg, &&op_dcmpl, &&op_dcmpg,
      &&op_ifeq, &&op_ifne, &&op_iflt, &&op_ifge, &&op_ifgt, &&op_ifle, &&op_if_icmpeq,
      // 0xA0: if_icmpne, if_icmplt, if_icmpge, if_icmpgt, if_icmple, if_acmpeq, if_acmpne,
      // goto, jsr, ret, tableswitch, lookupswitch, ireturn, lreturn, freturn, dreturn
      &&op_if_icmpne, &&op_if_icmplt, &&op_if_icmpge, &&op_if_icmpgt, &&op_if_icmple, &&op_if_icmpeq,
      &&op_if_icmpne, &&op_goto, &&op_jsr, &&op_ret, &&op_tableswitch, &&op_lookupswitch, &&op_return,
      &&op_return, &&op_return, &&op_return,
      // 0xB0: areturn, return, getstatic, putstatic, getfield, putfield, invokevirtual,
      // invokespecial, invokestatic, invokeinterface, reserved, new, newarray, anewarray,
      // arraylength, athrow
      &&op_return, &&op_return, &&op_getstatic, &&op_putstatic, &&op_getfield, &&op_putfield,
      &&op_invokevirtual, &&op_invokespecial, &&op_invokestatic, &&op_invokeinterface, &&op_invalid, &&op_new,
      &&op_newarray, &&op_anewarray,
      &&op_arraylength, &&op_athrow,
      // 0xC0: checkcast, instanceof, monitorenter, monitorexit, wide, multianewarray, ifnull,
      // ifnonnull, goto_w, jsr_w, invokevirtual_rq, invokevirtual_rtq, execute, ignore, nop3, nop2
      &&op_checkcast, &&op_instanceof, &&op_monitorenter, &&op_monitorexit, &&op_invalid, &&op_multianewarray,
      &&op_ifeq, &&op_ifne, &&op_goto_w, &&op_jsr_w, &&op_invokevirtual_rq, &&op_invokevirtual_rtq,
      &&op_invalid, &&op_invalid, &&op_nop3, &&op_nop2,
      // 0xD0: aload_0 getfield pair, ret_w, new_q, checkcast_q, instanceof_q, anewarray_q, multianewarray_q,
      // dup astore pair, iload_w, lload_w, fload_w, dload_w, aload_w, istore_w, lstore_w, fstore_w
      &&op_aload_0_getfield, &&op_ret_w, &&op_new_q, &&op_checkcast_q, &&op_instanceof_q, &&op_anewarray_q,
      &&op_multianewarray_q, &&op_dup_store, &&op_load_w, &&op_load2_w, &&op_load_w, &&op_load2_w,
      &&op_load_w, &&op_store_w, &&op_store2_w, &&op_store_w,
      // 0xE0: dstore_w, astore_w, iinc_w, invokevirtual_q, invokespecial_q, invokestatic_q,
      // invokeinterface_q, aload monitorexit pair, ldc_q, ldc_w_q, ldc2_w_q, iload load pair, getfield_qr,
      // getfielda_qr, getstatic_q, getstatic2_q
      &&op_store2_w, &&op_store_w, &&op_iinc_w, &&op_invokevirtual_q, &&op_invokespecial_q,
      &&op_invokestatic_q, &&op_invokeinterface_q, &&op_aload_monitorexit, &&op_ldc_q, &&op_ldc_w_q, &&op_ldc2_w_q,
      &&op_load_load, &&op_getfield_qr, &&op_getfield_qr, &&op_getstatic_q, &&op_getstatic2_q,
      // 0xF0: getfield_q, getfield2_q, putstatic_q, putstatic2_q, putfield_q, putfield2_q,
      // putfield_qr, putfielda_qr, putstatica_q, putfielda_q, aload load pair, translate, log0, log1,
      // invalid, breakpoint
      &&op_getfield_q, &&op_getfield2_q, &&op_putstatic_q, &&op_putstatic2_q, &&op_putfield_q,
      &&op_putfield2_q, &&op_putfield_qr, &&op_putfielda_qr, &&op_putstatic_q, &&op_putfielda_q,
      &&op_load_load, &&op_invalid, &&op_log0, &&op_log1, &&op_invalid, &&op_breakpoint,
  };

  if (act == 0) {
    for (u32 i = 0; i < kDispatchTableSize; i++) {
      sPristineDispatchTable[i] = kHandlers[i];
      sDispatchTable[i] = kHandlers[i];
    }
    // The routines, in the order of the words they go to.
    static void* const kRoutines[] = {
        &&suspend_check, &&step_check, &&invoker_interpreted, &&invoker_interpreted_traced,
        &&invoker_interpreted_sync, &&invoker_interpreted_sync_traced, &&invoker_interpreted_static_sync, &&invoker_interpreted_static_sync_traced,
        &&invoker_native, &&invoker_native_traced, &&invoker_native_stub, &&invoker_abstract, &&invoker_first_call,
        &&return_void, &&return_void_traced, &&return_void_sync, &&return_void_sync_traced,
        &&return_word, &&return_word_traced, &&return_word_sync, &&return_word_sync_traced,
        &&return_reference, &&return_reference_traced, &&return_reference_sync, &&return_reference_sync_traced,
        &&return_long, &&return_long_traced, &&return_long_sync, &&return_long_sync_traced,
    };
    void** const words[] = {
        &sSuspendCheckEntry, &sStepCheckEntry, &ooInvoker_Interpreted, &ooInvoker_InterpretedTraced,
        &ooInvoker_InterpretedSync, &ooInvoker_InterpretedSyncTraced, &ooInvoker_InterpretedStaticSync, &ooInvoker_InterpretedStaticSyncTraced,
        &ooInvoker_Native, &ooInvoker_NativeTraced, &ooInvoker_NativeStub, &ooInvoker_Abstract, &ooInvoker_FirstCall,
        &ooReturn_Void, &ooReturn_VoidTraced, &ooReturn_VoidSync, &ooReturn_VoidSyncTraced,
        &ooReturn_Word, &ooReturn_WordTraced, &ooReturn_WordSync, &ooReturn_WordSyncTraced,
        &ooReturn_Reference, &ooReturn_ReferenceTraced, &ooReturn_ReferenceSync, &ooReturn_ReferenceSyncTraced,
        &ooReturn_Long, &ooReturn_LongTraced, &ooReturn_LongSync, &ooReturn_LongSyncTraced,
    };
    for (u32 i = 0; i < sizeof(kRoutines) / sizeof(kRoutines[0]); i++) *words[i] = kRoutines[i];
    return;
  }

  ooThreadUnix* const thread = act->fThread;
  ooILinkFrame* const link = act->fLink;
  const u32 ownerID = ooThread_GetCurrentID();
  ooFrame* frame = link->fFP;
  // pc, sp and locals are touched by nearly every handler: pinned to registers of their own
  // (i386 has seven, and left to itself the allocator moves one of them to memory); top is left
  // to the allocator, which keeps it in a register too. The checking build keeps its frame
  // pointer in ebp and pins only pc and sp.
#if defined(QUIRN_CHECKING)
  register u8* pc __asm__("edi") = (u8*)link->fPC;
  register u32* sp __asm__("esi") = link->fSP;
  u32* locals = link->fFSP;
#else
  register u8* pc __asm__("ebx") = (u8*)link->fPC;
  register u32* sp __asm__("ebp") = link->fSP;
  register u32* locals __asm__("edi") = link->fFSP;
#endif
  ooMethod* method = frame->fMethod;
  u32* constants = constantsOf(method);
  u32 top = 0;
  // The invokers' entry state: callee, receiver depth below sp (-1: no arguments), length
  // of the invoke instruction.
  ooMethod* callee = 0;
  i32 depth = 0;
  u32 invokeLength = 3;
  // The return routines' flavour: exit hook wanted, monitor to leave.
  bool traced = false;
  // The direct natives' object and the address of the addressed word in it.
  ooObject* directObject = 0;
  u8* directSlot = 0;
  // The standard opcode a resolving handler was dispatched for. The byte at pc is not read
  // again: another thread may have rewritten it meanwhile, or a breakpoint may cover it.
  u8 standard = 0;
  // The field watch's cold state: where to come back to and what to report.
  void* watchResume = 0;
  ooField* watchedField = 0;
  bool watchStatic = false;
  i32 watchObjectSlot = -1;
  i32 watchValueSlot = -1;

  if (pending != 0) goto exception_exit;
  DISPATCH();

  // ---- Constants -------------------------------------------------------------------------

op_nop:
  NEXT(1);
op_nop2:
  NEXT(2);
op_nop3:
  NEXT(3);
// Constants go into top's register by an instruction of their own: as plain values the
// compiler loaded every constant push's jump target into an extra register first. The pushes
// spill the old top as PUSH does, then load the constant.
#define LOAD_TOP_CONSTANT(value) __asm__("movl %1, %0" : "=c"(top) : "i"(value))
#define PUSH_CONSTANT(value)      \
  do {                            \
    PUSH(top);                    \
    LOAD_TOP_CONSTANT(value);     \
  } while (0)
#define PUSH2_CONSTANT(high, low) \
  do {                            \
    PUSH2((high), top);           \
    LOAD_TOP_CONSTANT(low);       \
  } while (0)
op_push0:
  PUSH_CONSTANT(0);
  NEXT(1);
op_iconst_m1:
  PUSH_CONSTANT(0xFFFFFFFF);
  NEXT(1);
op_iconst_1:
  PUSH_CONSTANT(1);
  NEXT(1);
op_iconst_2:
  PUSH_CONSTANT(2);
  NEXT(1);
op_iconst_3:
  PUSH_CONSTANT(3);
  NEXT(1);
op_iconst_4:
  PUSH_CONSTANT(4);
  NEXT(1);
op_iconst_5:
  PUSH_CONSTANT(5);
  NEXT(1);
op_push00:
  PUSH2_CONSTANT(0, 0);
  NEXT(1);
op_lconst_1:
  PUSH2_CONSTANT(0, 1);
  NEXT(1);
op_fconst_1:
  PUSH_CONSTANT(0x3F800000);
  NEXT(1);
op_fconst_2:
  PUSH_CONSTANT(0x40000000);
  NEXT(1);
op_dconst_1:
  PUSH2_CONSTANT(0x3FF00000, 0);
  NEXT(1);
#undef LOAD_TOP_CONSTANT
#undef PUSH_CONSTANT
#undef PUSH2_CONSTANT
op_bipush:
  PUSH((u32)(i32)(i8)pc[1]);
  NEXT(2);
op_sipush:
  PUSH((u32)(i32)ooCode_S16(pc + 1));
  NEXT(3);

op_ldc:
  standard = 0x12;
  goto ldc;
op_ldc_w:
  standard = 0x13;
  goto ldc;
ldc: {
  // ldc and ldc_w: constants that need no resolution quicken at once; class constants go to
  // the class resolver.
  u8 opcode = standard;
  u32 index = opcode == 0x12 ? pc[1] : ooCode_U16(pc + 1);
  u8* tags = ((ooJClass*)method->fClass)->fTags;
  u8 tag = tags[index];
  u8 base = tag & (u8)~ooJClass::kResolved;
  if ((tag & ooJClass::kResolved) != 0 || base == ooJClass::kInteger || base == ooJClass::kFloat ||
      base == ooJClass::kString) {
    u8 quick = opcode == 0x12 ? 0xE8 : 0xE9;
    __atomic_store_n(&tags[index], (u8)(tag | ooJClass::kResolved), __ATOMIC_RELAXED);
    __atomic_store_n(pc, quick, __ATOMIC_RELEASE);
    ooDebugServer::UpdatePatchedOpcode(pc, quick);
    DISPATCH_PRISTINE(quick);
  }
  if (base != ooJClass::kClass) RAISE(ooException::VirtualMachine());
  SPILL();
  PUBLISH();
  u8 next = ooInterpreter_QuickenClassRef(method->fClass, opcode, method, pc);
  UNSPILL();
  RELOAD();
  DISPATCH_PRISTINE(next);
}
op_ldc2_w: {
  u32 index = ooCode_U16(pc + 1);
  u8* tags = ((ooJClass*)method->fClass)->fTags;
  u8 tag = tags[index];
  u8 base = tag & (u8)~ooJClass::kResolved;
  if (base < ooJClass::kLong || base > ooJClass::kClass) RAISE(ooException::VirtualMachine());
  __atomic_store_n(&tags[index], (u8)(tag | ooJClass::kResolved), __ATOMIC_RELAXED);
  __atomic_store_n(pc, (u8)0xEA, __ATOMIC_RELEASE);
  ooDebugServer::UpdatePatchedOpcode(pc, 0xEA);
  DISPATCH_PRISTINE(0xEA);
}
op_ldc_q:
  PUSH(constants[pc[1]]);
  NEXT(2);
op_ldc_w_q:
  PUSH(constants[ooCode_U16(pc + 1)]);
  NEXT(3);
op_ldc2_w_q: {
  u32 index = ooCode_U16(pc + 1);
  PUSH2(constants[index + 1], constants[index]);
  NEXT(3);
}

  // ---- Locals ------------------------------------------------------------------------------

op_load:
  PUSH(LOCAL_AT(pc[1]));
  NEXT(2);
op_load_0:
  PUSH(LOCAL(0));
  NEXT(1);
op_load_1:
  PUSH(LOCAL(1));
  NEXT(1);
op_load_2:
  PUSH(LOCAL(2));
  NEXT(1);
op_load_3:
  PUSH(LOCAL(3));
  NEXT(1);
op_load_w:
  PUSH(LOCAL_AT(ooCode_U16(pc + 1)));
  NEXT(3);
op_load2: {
  u32 n = pc[1];
  PUSH2(LOCAL_AT(n), locals[negated(n) - 1]);
  NEXT(2);
}
op_load2_0:
  PUSH2(LOCAL(0), LOCAL(1));
  NEXT(1);
op_load2_1:
  PUSH2(LOCAL(1), LOCAL(2));
  NEXT(1);
op_load2_2:
  PUSH2(LOCAL(2), LOCAL(3));
  NEXT(1);
op_load2_3:
  PUSH2(LOCAL(3), LOCAL(4));
  NEXT(1);
op_load2_w: {
  u32 n = ooCode_U16(pc + 1);
  PUSH2(LOCAL(n), LOCAL(n + 1));
  NEXT(3);
}
// Pairs of two-byte loads (iload or aload n, then iload, fload or aload m): both pushed.
op_load_load:
  PUSH2(LOCAL_AT(pc[1]), LOCAL_AT(pc[3]));
  NEXT(4);
op_store:
  LOCAL_AT(pc[1]) = top;
  UNSPILL();
  NEXT(2);
op_store_0:
  LOCAL(0) = top;
  UNSPILL();
  NEXT(1);
op_store_1:
  LOCAL(1) = top;
  UNSPILL();
  NEXT(1);
op_store_2:
  LOCAL(2) = top;
  UNSPILL();
  NEXT(1);
op_store_3:
  LOCAL(3) = top;
  UNSPILL();
  NEXT(1);
op_store_w:
  LOCAL_AT(ooCode_U16(pc + 1)) = top;
  UNSPILL();
  NEXT(4);

#define STORE2(n)       \
  LOCAL(n) = sp[0];     \
  LOCAL((n) + 1) = top; \
  top = sp[1];          \
  sp += 2
op_store2: {
  u32 n = pc[1];
  LOCAL_AT(n) = sp[0];
  locals[negated(n) - 1] = top;
  top = sp[1];
  sp += 2;
  NEXT(2);
}
op_store2_0:
  STORE2(0);
  NEXT(1);
op_store2_1:
  STORE2(1);
  NEXT(1);
op_store2_2:
  STORE2(2);
  NEXT(1);
op_store2_3:
  STORE2(3);
  NEXT(1);
op_store2_w: {
  u32 n = ooCode_U16(pc + 1);
  STORE2(n);
  NEXT(3);
}
#undef STORE2
op_iinc:
  LOCAL_AT(pc[1]) += (u32)(i32)(i8)pc[2];
  NEXT(3);
op_iinc_w:
  LOCAL_AT(ooCode_U16(pc + 1)) += (u32)(i32)ooCode_S16(pc + 3);
  NEXT(6);

  // ---- Arrays: the array lies below the index; a store has its value on top ---------------

op_iaload: {
  ooArray* array = (ooArray*)(uintptr_t)sp[0];
  ARRAY_CHECK(array, top);
  top = (u32)array->fInt[top];
  sp += 1;
  NEXT(1);
}
op_laload: {
  ooArray* array = (ooArray*)(uintptr_t)sp[0];
  ARRAY_CHECK(array, top);
  const u32* element = (const u32*)&array->fLong[top];
  sp[0] = element[1];
  top = element[0];
  NEXT(1);
}
op_baload: {
  ooArray* array = (ooArray*)(uintptr_t)sp[0];
  ARRAY_CHECK(array, top);
  top = (u32)(i32)array->fByte[top];
  sp += 1;
  NEXT(1);
}
op_caload: {
  ooArray* array = (ooArray*)(uintptr_t)sp[0];
  ARRAY_CHECK(array, top);
  top = array->fChar[top];
  sp += 1;
  NEXT(1);
}
op_saload: {
  ooArray* array = (ooArray*)(uintptr_t)sp[0];
  ARRAY_CHECK(array, top);
  top = (u32)(i32)array->fShort[top];
  sp += 1;
  NEXT(1);
}
op_iastore: {
  ooArray* array = (ooArray*)(uintptr_t)sp[1];
  ARRAY_CHECK(array, sp[0]);
  array->fInt[sp[0]] = (i32)top;
  top = sp[2];
  sp += 3;
  NEXT(1);
}
op_lastore: {
  ooArray* array = (ooArray*)(uintptr_t)sp[2];
  ARRAY_CHECK(array, sp[1]);
  u32* element = (u32*)&array->fLong[sp[1]];
  element[0] = top;
  element[1] = sp[0];
  top = sp[3];
  sp += 4;
  NEXT(1);
}
op_bastore: {
  ooArray* array = (ooArray*)(uintptr_t)sp[1];
  ARRAY_CHECK(array, sp[0]);
  array->fByte[sp[0]] = (i8)top;
  top = sp[2];
  sp += 3;
  NEXT(1);
}
op_castore: {
  ooArray* array = (ooArray*)(uintptr_t)sp[1];
  ARRAY_CHECK(array, sp[0]);
  array->fChar[sp[0]] = (u16)top;
  top = sp[2];
  sp += 3;
  NEXT(1);
}
op_aastore: {
  // Null takes the plain path: no type check, no barrier.
  if (top == 0) goto op_iastore;
  PUBLISH();
  ooArray* array = (ooArray*)(uintptr_t)sp[1];
  ARRAY_CHECK(array, sp[0]);
  ooArray_StoreObjectChecked(array, (i32)sp[0], (ooObject*)(uintptr_t)top);
  top = sp[2];
  sp += 3;
  NEXT(1);
}

  // ---- Stack ------------------------------------------------------------------------------

op_pop:
  UNSPILL();
  NEXT(1);
op_pop2:
  top = sp[1];
  sp += 2;
  NEXT(1);
op_dup:
  SPILL();
  NEXT(1);
// dup and astore n: the value stays on top and goes into the local.
op_dup_store:
  LOCAL_AT(pc[2]) = top;
  NEXT(3);
op_dup_x1: {
  u32 v2 = sp[0];
  sp[0] = top;
  sp[-1] = v2;
  sp -= 1;
  NEXT(1);
}
op_dup_x2: {
  u32 v2 = sp[0], v3 = sp[1];
  sp--;
  sp[2] = top;
  sp[1] = v3;
  sp[0] = v2;
  NEXT(1);
}
op_dup2: {
  u32 v2 = sp[0];
  sp -= 2;
  sp[1] = top;
  sp[0] = v2;
  NEXT(1);
}
op_dup2_x1: {
  u32 v2 = sp[0], v3 = sp[1];
  sp -= 2;
  sp[3] = v2;
  sp[2] = top;
  sp[1] = v3;
  sp[0] = v2;
  NEXT(1);
}
op_dup2_x2: {
  u32 v2 = sp[0], v3 = sp[1], v4 = sp[2];
  sp -= 2;
  sp[4] = v2;
  sp[3] = top;
  sp[2] = v4;
  sp[1] = v3;
  sp[0] = v2;
  NEXT(1);
}
op_swap: {
  u32 v2 = sp[0];
  sp[0] = top;
  top = v2;
  NEXT(1);
}

  // ---- Arithmetic: value1 is the deeper operand ---------------------------------------------

#define INT_BINARY(expression) \
  {                            \
    u32 a = sp[0];             \
    u32 b = top;               \
    top = (expression);        \
    sp += 1;                   \
    NEXT(1);                   \
  }
// Two longs or doubles: a (value1) in memory at sp + 1, b (value2) with its low word in top
// and its high word at sp. The result replaces a: its high word at the new sp, low word in top.
#define LONG_BINARY(expression)      \
  {                                  \
    u64 a = load64(sp + 1);          \
    u64 b = TOP64();                 \
    u64 result_ = (expression);      \
    store64(sp + 1, result_);        \
    top = (u32)result_;              \
    sp += 2;                         \
    NEXT(1);                         \
  }
#define LONG_RESULT(value) SET_TOP64(value)
// Bit-wise and additive long operations on the words themselves.
#define LONG_WORDS(lowExpression, highExpression) \
  {                                               \
    u32 aLow = sp[1], aHigh = sp[2];              \
    u32 bLow = top, bHigh = sp[0];                \
    top = (lowExpression);                        \
    sp[2] = (highExpression);                     \
    sp += 2;                                      \
    NEXT(1);                                      \
  }

op_iadd:
  INT_BINARY(a + b);
op_isub:
  INT_BINARY(a - b);
op_imul:
  INT_BINARY(a * b);
op_iand:
  INT_BINARY(a & b);
op_ior:
  INT_BINARY(a | b);
op_ixor:
  INT_BINARY(a ^ b);
op_ishl:
  INT_BINARY(a << (b & 31));
op_ishr:
  INT_BINARY((u32)((i32)a >> (b & 31)));
op_iushr:
  INT_BINARY(a >> (b & 31));
op_ineg:
  top = 0u - top;
  NEXT(1);
op_idiv: {
  i32 divisor = (i32)top;
  i32 dividend = (i32)sp[0];
  if (divisor == 0) RAISE(ooException::Arithmetic());
  i32 quotient;
  if (divisor == 2) {
    quotient = (dividend + (i32)((u32)dividend >> 31)) >> 1;
  } else if (divisor == -1) {
    quotient = (i32)(0u - (u32)dividend);  // 0x80000000 stays itself, without a division
  } else {
    quotient = dividend / divisor;
  }
  sp += 1;
  top = (u32)quotient;
  NEXT(1);
}
op_irem: {
  i32 divisor = (i32)top;
  i32 dividend = (i32)sp[0];
  if (divisor == 0) RAISE(ooException::Arithmetic());
  sp += 1;
  top = divisor == -1 ? 0 : (u32)(dividend % divisor);
  NEXT(1);
}

// Additive long operations on the words, with the carry or borrow between them: through a
// 64-bit quantity in memory the compiler took SSE registers, which the emulator runs slowly.
// The low word is made in top's register (ecx), which leaves eax to the dispatch.
op_ladd: {
  u32 high = sp[2];
  __asm__("addl %[aLow], %[top]\n\tadcl %[bHigh], %[high]"
          : [top] "+c"(top), [high] "+r"(high)
          : [aLow] "m"(sp[1]), [bHigh] "m"(sp[0])
          : "cc");
  sp[2] = high;
  sp += 2;
  NEXT(1);
}
op_lsub: {
  u32 low = sp[1], high = sp[2];
  __asm__("subl %[top], %[low]\n\tsbbl %[bHigh], %[high]\n\tmovl %[low], %[top]"
          : [top] "+c"(top), [low] "+r"(low), [high] "+r"(high)
          : [bHigh] "m"(sp[0])
          : "cc");
  sp[2] = high;
  sp += 2;
  NEXT(1);
}
op_land:
  LONG_WORDS(aLow & bLow, aHigh & bHigh);
op_lor:
  LONG_WORDS(aLow | bLow, aHigh | bHigh);
op_lxor:
  LONG_WORDS(aLow ^ bLow, aHigh ^ bHigh);
op_lmul: {
  // The low 64 bits of the product: one 32 x 32 -> 64 multiply (aLow in eax, the high half into
  // edx) and the two cross products added to its high half. Written out, as the compiler's
  // version of the same kept two temporaries in memory.
  u32 low = sp[1], high = sp[2];
  u32 bHigh = sp[0];
  __asm__("imull %[top], %[high]\n\t"
          "imull %[low], %[bHigh]\n\t"
          "addl %[high], %[bHigh]\n\t"
          "mull %[top]\n\t"
          "addl %[bHigh], %[high]\n\t"
          "movl %[low], %[top]"
          : [top] "+c"(top), [low] "+a"(low), [high] "+d"(high), [bHigh] "+r"(bHigh)
          :
          : "cc");
  sp[2] = high;
  sp += 2;
  NEXT(1);
}
op_ldiv:
  if (sp[0] == 0 && top == 0) RAISE(ooException::Arithmetic());
  LONG_BINARY((u64)ooArith_LDiv((i64)a, (i64)b));
op_lrem:
  if (sp[0] == 0 && top == 0) RAISE(ooException::Arithmetic());
  LONG_BINARY((u64)ooArith_LRem((i64)a, (i64)b));
op_lneg: {
  u32 low = top;
  top = 0u - low;
  sp[0] = 0u - sp[0] - (low != 0 ? 1u : 0u);
  NEXT(1);
}
// Long shifts: the long lies below the int count, which is taken & 63. The count is top's
// register (cl): the double shift and the shift use its low five bits, bit 5 moves one word
// into the other; the low word of the result goes back there. The word that ends below the
// result's low word is shifted where it lies in memory.
op_lshl: {
  u32 low = sp[0];
  __asm__("shldl %%cl, %[low], %[high]\n\t"
          "sall %%cl, %[low]\n\t"
          "testb $32, %%cl\n\t"
          "je 1f\n\t"
          "movl %[low], %[high]\n\t"
          "xorl %[low], %[low]\n"
          "1:\n\t"
          "movl %[low], %[top]"
          : [top] "+c"(top), [low] "+r"(low), [high] "+m"(sp[1])
          :
          : "cc");
  sp += 1;
  NEXT(1);
}
// Right shifts: high keeps the old high word for the double shift and for a count above 31.
#define LONG_RIGHT_SHIFT(shift, across)                                                         \
  {                                                                                            \
    u32 high = sp[1];                                                                          \
    __asm__("shrdl %%cl, %[high], %[lowWord]\n\t" shift " %%cl, %[highWord]\n\t"                 \
            "testb $32, %%cl\n\tje 1f\n\t" across "\n1:\n\tmovl %[lowWord], %[top]"             \
            : [top] "+c"(top), [high] "+r"(high), [lowWord] "+m"(sp[0]), [highWord] "+m"(sp[1]) \
            :                                                                                  \
            : "cc");                                                                           \
    sp += 1;                                                                                   \
    NEXT(1);                                                                                   \
  }
// Counts above 31: the low word is the old high word shifted by the count's low five bits.
op_lshr:
  LONG_RIGHT_SHIFT("sarl", "sarl %%cl, %[high]\n\tmovl %[high], %[lowWord]\n\tsarl $31, %[high]\n\tmovl %[high], %[highWord]");
op_lushr:
  LONG_RIGHT_SHIFT("shrl", "shrl %%cl, %[high]\n\tmovl %[high], %[lowWord]\n\tmovl $0, %[highWord]");
#undef LONG_RIGHT_SHIFT

#define FLOAT_BINARY(expression)      \
  {                                   \
    float a = asFloat(sp[0]);         \
    float b = asFloat(top);           \
    sp += 1;                          \
    top = floatBits(expression);      \
    NEXT(1);                          \
  }
#define DOUBLE_BINARY(expression)                 \
  {                                               \
    double a = asDouble(load64(sp + 1));          \
    double b = asDouble(TOP64());                 \
    double result_ = (expression);                \
    memcpy(sp + 1, &result_, 8);                  \
    top = sp[1];                                  \
    sp += 2;                                      \
    NEXT(1);                                      \
  }
op_fadd:
  FLOAT_BINARY(a + b);
op_fsub:
  FLOAT_BINARY(a - b);
op_fmul:
  FLOAT_BINARY(a * b);
op_fdiv:
  FLOAT_BINARY(a / b);
op_frem:
  FLOAT_BINARY(ooMath_FloatRemainder(a, b));
op_dadd:
  DOUBLE_BINARY(a + b);
op_dsub:
  DOUBLE_BINARY(a - b);
op_dmul:
  DOUBLE_BINARY(a * b);
op_ddiv:
  DOUBLE_BINARY(a / b);
op_drem:
  DOUBLE_BINARY(ooMath_DoubleRemainder(a, b));
#undef FLOAT_BINARY
#undef DOUBLE_BINARY
// Sign flips, bit-wise: zeros and NaNs too.
op_fneg:
  top ^= 0x80000000u;
  NEXT(1);
op_dneg:
  sp[0] ^= 0x80000000u;
  NEXT(1);

  // ---- Conversions and comparisons ----------------------------------------------------------

op_i2l:
  sp[-1] = (u32)((i32)top >> 31);
  sp -= 1;
  NEXT(1);
op_i2f:
  top = floatBits((float)(i32)top);
  NEXT(1);
op_i2d: {
  // The conversion alone in asm: the compiler's own clears the register first.
  double value;
  __asm__("cvtsi2sdl %1, %0" : "=x"(value) : "r"(top));
  memcpy(sp - 2, &value, 8);
  top = sp[-2];
  sp -= 1;
  NEXT(1);
}
op_l2i:
  sp += 1;
  NEXT(1);
op_l2f: {
  i64 value = (i64)TOP64();
  sp += 1;
  top = floatBits((float)value);
  NEXT(1);
}
op_l2d: {
  i64 value = (i64)TOP64();
  LONG_RESULT(doubleBits((double)value));
  NEXT(1);
}
op_f2i:
  top = (u32)ooArith_F2I(asFloat(top));
  NEXT(1);
op_f2l: {
  float value = asFloat(top);
  sp -= 1;
  LONG_RESULT((u64)ooArith_F2L(value));
  NEXT(1);
}
op_f2d: {
  float value = asFloat(top);
  sp -= 1;
  LONG_RESULT(doubleBits((double)value));
  NEXT(1);
}
op_d2i: {
  double value = asDouble(TOP64());
  sp += 1;
  top = (u32)ooArith_D2I(value);
  NEXT(1);
}
op_d2l: {
  double value = asDouble(TOP64());
  LONG_RESULT((u64)ooArith_D2L(value));
  NEXT(1);
}
op_d2f: {
  double value = asDouble(TOP64());
  sp += 1;
  top = floatBits((float)value);
  NEXT(1);
}
op_i2b:
  top = (u32)(i32)(i8)top;
  NEXT(1);
op_i2c:
  top = (u16)top;
  NEXT(1);
op_i2s:
  top = (u32)(i32)(i16)top;
  NEXT(1);
op_lcmp: {
  i64 a = (i64)load64(sp + 1);
  i64 b = (i64)TOP64();
  sp += 3;
  top = a > b ? 1 : a == b ? 0 : 0xFFFFFFFF;
  NEXT(1);
}
op_fcmpl: {
  float a = asFloat(sp[0]);
  sp += 1;
  top = (u32)ooArith_FCmpL(a, asFloat(top));
  NEXT(1);
}
op_fcmpg: {
  float a = asFloat(sp[0]);
  sp += 1;
  top = (u32)ooArith_FCmpG(a, asFloat(top));
  NEXT(1);
}
op_dcmpl: {
  double a = asDouble(load64(sp + 1));
  double b = asDouble(TOP64());
  sp += 3;
  top = (u32)ooArith_DCmpL(a, b);
  NEXT(1);
}
op_dcmpg: {
  double a = asDouble(load64(sp + 1));
  double b = asDouble(TOP64());
  sp += 3;
  top = (u32)ooArith_DCmpG(a, b);
  NEXT(1);
}
op_log0:
  top = top == 0 ? 1 : 0;
  NEXT(pc[1]);
op_log1:
  top = top != 0 ? 1 : 0;
  NEXT(pc[1]);

  // ---- Branches: offsets are relative to the branch opcode ---------------------------------

// The compares branch on the flags of one test or compare of the operands where they are, made
// before they are popped: in C the compiler kept copies of the words for it.
#define IF_ZERO_JUMP(jump, taken)                                                  \
  __asm__ goto("testl %0, %0\n\t" jump " %l[" #taken "]" : : "r"(top) : "cc" : taken); \
  UNSPILL();                                                                       \
  NEXT(3);                                                                         \
  taken:                                                                           \
  UNSPILL();                                                                       \
  NEXT(ooCode_S16(pc + 1))
op_ifeq:
  IF_ZERO_JUMP("je", ifeq_taken);
op_ifne:
  IF_ZERO_JUMP("jne", ifne_taken);
op_iflt:
  IF_ZERO_JUMP("js", iflt_taken);
op_ifge:
  IF_ZERO_JUMP("jns", ifge_taken);
op_ifgt:
  IF_ZERO_JUMP("jg", ifgt_taken);
op_ifle:
  IF_ZERO_JUMP("jle", ifle_taken);
#undef IF_ZERO_JUMP
// value1 in memory against value2 in top.
#define IF_COMPARE_JUMP(jump, taken)                                                          \
  __asm__ goto("cmpl %1, %0\n\t" jump " %l[" #taken "]" : : "m"(sp[0]), "r"(top) : "cc" : taken); \
  top = sp[1];                                                                                \
  sp += 2;                                                                                    \
  NEXT(3);                                                                                    \
  taken:                                                                                      \
  top = sp[1];                                                                                \
  sp += 2;                                                                                    \
  NEXT(ooCode_S16(pc + 1))
op_if_icmpeq:
  IF_COMPARE_JUMP("je", if_icmpeq_taken);
op_if_icmpne:
  IF_COMPARE_JUMP("jne", if_icmpne_taken);
op_if_icmplt:
  IF_COMPARE_JUMP("jl", if_icmplt_taken);
op_if_icmpge:
  IF_COMPARE_JUMP("jge", if_icmpge_taken);
op_if_icmpgt:
  IF_COMPARE_JUMP("jg", if_icmpgt_taken);
op_if_icmple:
  IF_COMPARE_JUMP("jle", if_icmple_taken);
#undef IF_COMPARE_JUMP
op_goto:
  NEXT(ooCode_S16(pc + 1));
op_goto_w:
  NEXT(ooCode_S32(pc + 1));
// The return address is the code address of the jsr's last byte; ret resumes one byte on.
op_jsr:
  PUSH((u32)(uintptr_t)(pc + 2));
  NEXT(ooCode_S16(pc + 1));
op_jsr_w:
  PUSH((u32)(uintptr_t)(pc + 4));
  NEXT(ooCode_S32(pc + 1));
op_ret:
  pc = (u8*)(uintptr_t)LOCAL(pc[1]) + 1;
  DISPATCH();
op_ret_w:
  pc = (u8*)(uintptr_t)LOCAL(ooCode_U16(pc + 1)) + 1;
  DISPATCH();
op_tableswitch: {
  const u8* table = (const u8*)(((uintptr_t)pc + 4) & ~(uintptr_t)3);
  i32 key = (i32)top;
  UNSPILL();
  i32 low = ooCode_S32(table + 4), high = ooCode_S32(table + 8);
  if (key < low || key > high) NEXT(ooCode_S32(table));
  NEXT(ooCode_S32(table + 12 + 4 * (u32)(key - low)));
}
op_lookupswitch: {
  const u8* table = (const u8*)(((uintptr_t)pc + 4) & ~(uintptr_t)3);
  i32 key = (i32)top;
  UNSPILL();
  i32 count = ooCode_S32(table + 4);
  for (i32 i = 0; i < count; i++) {
    if (ooCode_S32(table + 8 + 8 * i) == key) NEXT(ooCode_S32(table + 12 + 8 * i));
  }
  NEXT(ooCode_S32(table));
}

  // ---- Fields ------------------------------------------------------------------------------

op_getstatic:
  standard = 0xB2;
  goto field_ref;
op_putstatic:
  standard = 0xB3;
  goto field_ref;
op_getfield:
  standard = 0xB4;
  goto field_ref;
op_putfield:
  standard = 0xB5;
  goto field_ref;
field_ref: {
  SPILL();
  PUBLISH();
  u8 next = ooInterpreter_QuickenFieldRef(method->fClass, standard, method, pc);
  UNSPILL();
  RELOAD();
  DISPATCH_PRISTINE(next);
}
#define FIELD() ((ooField*)(uintptr_t)constants[ooCode_U16(pc + 1)])
// While any field is watched: off to field_watch, which reports the access with the operand
// stack spilled and the state published (the hook may collect, wait for the debugger or read the
// frame), reloads, and comes back to resume, after the test. objectSlot and valueSlot index the
// spilled stack (-1: none). The test is one compare with memory and a branch to the handler's
// cold block.
#define WATCH(resume, field, isStatic, objectSlot, valueSlot)                                 \
  __asm__ goto("cmpl $0, %0\n\tjne %l1" : : "m"(ooDebugServer_sWatchedFieldCount) : "cc"   \
               : resume##_report);                                                           \
  if (0) {                                                                                    \
    resume##_report:                                                                          \
    watchResume = &&resume;                                                                   \
    watchedField = (field);                                                                   \
    watchStatic = (isStatic);                                                                 \
    watchObjectSlot = (objectSlot);                                                           \
    watchValueSlot = (valueSlot);                                                             \
    goto field_watch;                                                                         \
  }                                                                                           \
  resume:
op_getstatic_q:
  WATCH(op_getstatic_q_watched, FIELD(), true, -1, -1);
  PUSH(*(u32*)FIELD()->fAddress);
  NEXT(3);
op_getstatic2_q: {
  WATCH(op_getstatic2_q_watched, FIELD(), true, -1, -1);
  const u32* words = (const u32*)FIELD()->fAddress;
  PUSH2(words[1], words[0]);
  NEXT(3);
}
op_putstatic_q:
  WATCH(op_putstatic_q_watched, FIELD(), true, -1, 0);
  *(u32*)FIELD()->fAddress = top;
  UNSPILL();
  NEXT(3);
op_putstatic2_q: {
  WATCH(op_putstatic2_q_watched, FIELD(), true, -1, 0);
  u32* words = (u32*)FIELD()->fAddress;
  words[0] = top;
  words[1] = sp[0];
  top = sp[1];
  sp += 2;
  NEXT(3);
}
op_getfield_q: {
  WATCH(op_getfield_q_watched, FIELD(), false, 0, -1);
  u8* object = (u8*)(uintptr_t)top;
  NULL_CHECK(object);
  top = *(u32*)(object + FIELD()->fOffset);
  NEXT(3);
}
op_getfield2_q: {
  WATCH(op_getfield2_q_watched, FIELD(), false, 0, -1);
  u8* object = (u8*)(uintptr_t)top;
  NULL_CHECK(object);
  const u32* words = (const u32*)(object + FIELD()->fOffset);
  sp[-1] = words[1];
  sp -= 1;
  top = words[0];
  NEXT(3);
}
op_getfield_qr: {
  WATCH(op_getfield_qr_watched, 0, false, 0, -1);
  u32* object = (u32*)(uintptr_t)top;
  NULL_CHECK(object);
  top = object[ooCode_U16(pc + 1)];
  NEXT(3);
}
// aload_0 and the word read after it. While a field is watched, aload_0 runs alone and the read
// reports itself. A null receiver fails at the read's pc.
op_aload_0_getfield: {
  __asm__ goto("cmpl $0, %0\n\tjne %l1" : : "m"(ooDebugServer_sWatchedFieldCount) : "cc" : op_load_0);
  u32* object = (u32*)(uintptr_t)LOCAL(0);
  if (object == 0) {
    pc += 1;
    RAISE(ooException::NullPointer());
  }
  PUSH(object[ooCode_U16(pc + 2)]);
  NEXT(4);
}
op_putfield_q: {
  WATCH(op_putfield_q_watched, FIELD(), false, 1, 0);
  u8* object = (u8*)(uintptr_t)sp[0];
  NULL_CHECK(object);
  *(u32*)(object + FIELD()->fOffset) = top;
  top = sp[1];
  sp += 2;
  NEXT(3);
}
op_putfield2_q: {
  WATCH(op_putfield2_q_watched, FIELD(), false, 2, 0);
  u8* object = (u8*)(uintptr_t)sp[1];
  NULL_CHECK(object);
  u32* words = (u32*)(object + FIELD()->fOffset);
  words[0] = top;
  words[1] = sp[0];
  top = sp[2];
  sp += 3;
  NEXT(3);
}
op_putfield_qr: {
  WATCH(op_putfield_qr_watched, 0, false, 1, 0);
  u32* object = (u32*)(uintptr_t)sp[0];
  NULL_CHECK(object);
  object[ooCode_U16(pc + 1)] = top;
  top = sp[1];
  sp += 2;
  NEXT(3);
}
op_putfielda_q: {
  WATCH(op_putfielda_q_watched, FIELD(), false, 1, 0);
  ooObject* object = (ooObject*)(uintptr_t)sp[0];
  NULL_CHECK(object);
  ooMemory_SetReference(object, (ooObject**)((u8*)object + FIELD()->fOffset), (ooObject*)(uintptr_t)top);
  top = sp[1];
  sp += 2;
  NEXT(3);
}
op_putfielda_qr: {
  WATCH(op_putfielda_qr_watched, 0, false, 1, 0);
  ooObject* object = (ooObject*)(uintptr_t)sp[0];
  NULL_CHECK(object);
  ooMemory_SetReference(object, (ooObject**)object + ooCode_U16(pc + 1), (ooObject*)(uintptr_t)top);
  top = sp[1];
  sp += 2;
  NEXT(3);
}
field_watch:
  SPILL();
  PUBLISH();
  watchField(watchedField, ooCode_U16(pc + 1), watchObjectSlot < 0 ? 0 : (ooObject*)(uintptr_t)sp[watchObjectSlot],
             watchStatic, watchValueSlot < 0 ? 0 : &sp[watchValueSlot]);
  UNSPILL();
  RELOAD();
  goto *watchResume;
#undef WATCH
#undef FIELD

  // ---- Invocations -------------------------------------------------------------------------

op_invokevirtual:
  standard = 0xB6;
  goto invoke_ref;
op_invokespecial:
  standard = 0xB7;
  goto invoke_ref;
op_invokestatic:
  standard = 0xB8;
  goto invoke_ref;
op_invokeinterface:
  standard = 0xB9;
  goto invoke_ref;
invoke_ref: {
  SPILL();
  PUBLISH();
  u8 next = ooInterpreter_QuickenInvoke(method->fClass, standard, method, pc);
  UNSPILL();
  RELOAD();
  DISPATCH_PRISTINE(next);
}
op_invokestatic_q:
  callee = (ooMethod*)(uintptr_t)constants[ooCode_U16(pc + 1)];
  depth = (i32)callee->fNumArgs - 1;
  invokeLength = 3;
  SPILL();
  goto* callee->fInvoker;
op_invokespecial_q: {
  callee = (ooMethod*)(uintptr_t)constants[ooCode_U16(pc + 1)];
  depth = (i32)callee->fNumArgs - 1;
  invokeLength = 3;
  SPILL();
  NULL_CHECK(sp[depth]);
  goto* callee->fInvoker;
}
op_invokevirtual_q: {
  ooMethod* resolved = (ooMethod*)(uintptr_t)constants[ooCode_U16(pc + 1)];
  depth = (i32)resolved->fNumArgs - 1;
  invokeLength = 3;
  SPILL();
  ooObject* receiver = (ooObject*)(uintptr_t)sp[depth];
  NULL_CHECK(receiver);
  callee = (ooMethod*)(uintptr_t)((u32*)((ooVTable*)(receiver->fVTable & kVTableAddressMask))->fMTable)[resolved->fOffset];
  goto* callee->fInvoker;
}
op_invokeinterface_q: {
  ooMethod* resolved = (ooMethod*)(uintptr_t)constants[ooCode_U16(pc + 1)];
  depth = (i32)resolved->fNumArgs - 1;
  invokeLength = 5;
  SPILL();
  ooObject* receiver = (ooObject*)(uintptr_t)sp[depth];
  NULL_CHECK(receiver);
  ooMethod* cached = cachedInterfaceTarget(receiver, resolved, pc);
  if (__builtin_expect(cached == 0, 0)) goto invokeinterface_lookup;
  callee = cached;
  goto* cached->fInvoker;
}
invokeinterface_lookup: {
  ooObject* receiver = (ooObject*)(uintptr_t)sp[depth];
  ooMethod* resolved = (ooMethod*)(uintptr_t)constants[ooCode_U16(pc + 1)];
  callee = sharedInterfaceTarget(receiver, resolved, pc);
  if (callee != 0) goto* callee->fInvoker;
  PUBLISH();
  callee = ooClass::LookupInterfaceMethod(classOf(receiver), resolved, pc);
  RELOAD();
  // The receiver is still at depth: the lookup does not collect.
  rememberInterfaceSlot((ooObject*)(uintptr_t)sp[depth], pc);
  goto* callee->fInvoker;
}
op_invokevirtual_rq: {
  u32 operand = ooCode_U16(pc + 1);
  depth = (i32)((operand >> 11) & 7);
  invokeLength = 3;
  SPILL();
  ooObject* receiver = (ooObject*)(uintptr_t)sp[depth];
  NULL_CHECK(receiver);
  callee = (ooMethod*)(uintptr_t)((u32*)((ooVTable*)(receiver->fVTable & kVTableAddressMask))->fMTable)[operand & 0x7FF];
  goto* callee->fInvoker;
}
op_invokevirtual_rtq: {
  u32 operand = ooCode_U16(pc + 1);
  depth = 0;
  invokeLength = 3;
  SPILL();
  ooObject* receiver = (ooObject*)(uintptr_t)sp[0];
  NULL_CHECK(receiver);
  callee = (ooMethod*)(uintptr_t)((u32*)((ooVTable*)(receiver->fVTable & kVTableAddressMask))->fMTable)[operand & 0x3FFF];
  goto* callee->fInvoker;
}

  // ---- Objects and arrays --------------------------------------------------------------------

op_new:
  standard = 0xBB;
  goto class_ref;
op_anewarray:
  standard = 0xBD;
  goto class_ref;
op_checkcast:
  standard = 0xC0;
  goto class_ref;
op_instanceof:
  standard = 0xC1;
  goto class_ref;
op_multianewarray:
  standard = 0xC5;
  goto class_ref;
class_ref: {
  SPILL();
  PUBLISH();
  u8 next = ooInterpreter_QuickenClassRef(method->fClass, standard, method, pc);
  UNSPILL();
  RELOAD();
  DISPATCH_PRISTINE(next);
}
op_new_q: {
  ooObject* made = newInstanceFast(thread, (ooClass*)(uintptr_t)constants[ooCode_U16(pc + 1)]);
  if (made != 0) {
    PUSH((u32)(uintptr_t)made);
    NEXT(3);
  }
  SPILL();
  PUBLISH();
  ooObject* object =
      ooClass_NewInstanceForThread(thread, (ooClass*)(uintptr_t)constants[ooCode_U16(pc + 1)]);
  top = (u32)(uintptr_t)object;
  thread->fResultObject = 0;
  RELOAD();
  NEXT(3);
}
op_newarray: {
  i32 count = (i32)top;
  if (count < 0) RAISE(ooException::NegativeArraySize());
  ooClass* arrayClass = method->fClass->fNameSpace->fJArrayClasses[pc[1]];
  ooArray* made = newArrayFast(thread, arrayClass, count);
  if (made != 0) {
    top = (u32)(uintptr_t)made;
    NEXT(2);
  }
  PUBLISH();
  top = (u32)(uintptr_t)ooArray_NewForThread(thread, arrayClass, count);
  thread->fResultObject = 0;
  RELOAD();
  NEXT(2);
}
op_anewarray_q: {
  i32 count = (i32)top;
  if (count < 0) RAISE(ooException::NegativeArraySize());
  PUBLISH();
  ooClass* element = (ooClass*)(uintptr_t)constants[ooCode_U16(pc + 1)];
  ooArray* made = element->fArrayClass != 0 ? newArrayFast(thread, element->fArrayClass, count) : 0;
  if (made != 0) {
    top = (u32)(uintptr_t)made;
    NEXT(3);
  }
  ooClass* arrayClass = ooNameSpace::GetArrayClassOf(method->fClass->fNameSpace, element);
  top = (u32)(uintptr_t)ooArray_NewForThread(thread, arrayClass, count);
  thread->fResultObject = 0;
  RELOAD();
  NEXT(3);
}
op_multianewarray_q: {
  u32 dimensions = pc[3];
  SPILL();
  PUBLISH();
  ooClass* arrayClass = (ooClass*)(uintptr_t)constants[ooCode_U16(pc + 1)];
  // The counts lie first dimension deepest: the last one at sp, the first at the highest
  // address, which is the order the builder reads them in from the base it is given.
  ooArray* array = ooArrayClass_NewMultiArray(arrayClass, (i32)dimensions, (const i32*)sp);
  sp += dimensions;
  top = (u32)(uintptr_t)array;
  thread->fResultObject = 0;
  RELOAD();
  NEXT(4);
}
op_arraylength: {
  ooArray* array = (ooArray*)(uintptr_t)top;
  NULL_CHECK(array);
  top = (u32)array->fLength;
  NEXT(1);
}
op_checkcast_q: {
  ooObject* object = (ooObject*)(uintptr_t)top;
  if (object != 0) {
    ooClass* target = (ooClass*)(uintptr_t)constants[ooCode_U16(pc + 1)];
    ooClass* actual = classOf(object);
    if (actual != target) {
      SPILL();
      PUBLISH();
      int assignable = ooClass::IsAssignableFrom(target, actual);
      UNSPILL();
      if (!assignable) RAISE(ooException::ClassCast((ooString*)0));
    }
  }
  NEXT(3);
}
op_instanceof_q: {
  ooObject* object = (ooObject*)(uintptr_t)top;
  if (object != 0) {
    ooClass* target = (ooClass*)(uintptr_t)constants[ooCode_U16(pc + 1)];
    ooClass* actual = classOf(object);
    top = actual == target ? 1 : (ooClass::IsAssignableFrom(target, actual) ? 1 : 0);
  }
  NEXT(3);
}
op_athrow:
  NULL_CHECK(top);
  sp = (u32*)frame;
  PUBLISH();
  pending = (ooObject*)(uintptr_t)top;
  goto exception_exit;

  // ---- Monitors ----------------------------------------------------------------------------

// The monitor instructions go through the hooks of the monitor store; while the hooks are the
// real ones, their uncontended and recursive paths are taken inline, as synchronized methods
// take them.
op_monitorenter:
  if (__builtin_expect(ooObjMonitor::sEnterProc == ooObjMonitor_DoEnter && top != 0 &&
                           tryMonitorEnterFree(thread, (ooObject*)(uintptr_t)top, ownerID),
                       1)) {
    UNSPILL();
    NEXT(1);
  }
  goto monitorenter_slow;
monitorenter_slow: {
  ooObject* object = (ooObject*)(uintptr_t)top;
  NULL_CHECK(object);
  UNSPILL();
  PUBLISH();
  ooObjMonitor_Enter(object);
  RELOAD();
  NEXT(1);
}
op_monitorexit:
  if (__builtin_expect(ooObjMonitor::sExitProc == ooObjMonitor_DoExit && top != 0 &&
                           monitorExit(thread, (ooObject*)(uintptr_t)top, ownerID) == 0,
                       1)) {
    UNSPILL();
    NEXT(1);
  }
  goto monitorexit_slow;
// aload n and monitorexit of that object; anything but the plain exit goes the instruction's
// slow way with the object pushed, at the monitorexit.
op_aload_monitorexit: {
  u32 object = LOCAL_AT(pc[1]);
  if (__builtin_expect(ooObjMonitor::sExitProc == ooObjMonitor_DoExit && object != 0 &&
                           monitorExit(thread, (ooObject*)(uintptr_t)object, ownerID) == 0,
                       1)) {
    NEXT(3);
  }
  PUSH(object);
  pc += 2;
  goto monitorexit_slow;
}
monitorexit_slow: {
  // A null object, the hooks, or a monitor this thread does not hold (monitorExit has changed
  // nothing then).
  ooObject* object = (ooObject*)(uintptr_t)top;
  NULL_CHECK(object);
  if (ooObjMonitor::sExitProc != ooObjMonitor_DoExit && ooObjMonitor_Exit(object, 1) == 0) {
    UNSPILL();
    NEXT(1);
  }
  RAISE(ooException::IllegalMonitorState());
}

  // ---- Invokers: callee, depth and invokeLength set, top spilled ---------------------------

// The new frame: locals in place of the arguments, then fLocalSize - fNumArgs further words,
// a spare word and the ooFrame; its operand stack starts below it. A frame (with its operand
// stack) that does not fit above the Java stack's limit raises StackOverflowError at the
// invoke instruction, in the caller.
#define BUILD_FRAME()                                                                            \
  {                                                                                              \
    ooByteCode* code_ = callee->fByteCode;                                                       \
    u32* calleeLocals_ = sp + depth;                                                             \
    ooFrame* newFrame_ = (ooFrame*)(calleeLocals_ - code_->fLocalSize) - 1;                       \
    if ((uintptr_t)newFrame_ - 4 * ((uintptr_t)code_->fStackSize + 2) < thread->fJavaStackLimit) {  \
      RAISE(ooException::StackOverflowAt(thread->fJavaStackLimit, (u32)(uintptr_t)newFrame_,     \
                                         thread->fJavaStackSize));                               \
    }                                                                                            \
    newFrame_->fPC = pc + invokeLength;                                                          \
    newFrame_->fFP = frame;                                                                      \
    newFrame_->fSyncObject = 0;                                                                  \
    newFrame_->fInvokerReturn = (u32)(uintptr_t)callee->fInvokerReturn;                          \
    newFrame_->fMethod = callee;                                                                 \
    newFrame_->fFSP = locals;                                                                    \
    newFrame_->fPCDelta = (u16)invokeLength;                                                     \
    method = callee;                                                                             \
    RELOAD();                                                                                    \
    frame = newFrame_;                                                                           \
    locals = calleeLocals_;                                                                      \
    pc = code_->fCode;                                                                           \
    sp = (u32*)newFrame_;                                                                        \
    top = 0;                                                                                     \
  }

invoker_interpreted:
  BUILD_FRAME();
  DISPATCH();
invoker_interpreted_traced:
  BUILD_FRAME();
  PUBLISH();
  ooMethodTrace_Enter(thread, frame, method);
  RELOAD();
  DISPATCH();
invoker_interpreted_sync:
  BUILD_FRAME();
  frame->fSyncObject = (ooObject*)(uintptr_t)LOCAL(0);
  goto enter_frame_monitor;
invoker_interpreted_sync_traced:
  BUILD_FRAME();
  PUBLISH();
  ooMethodTrace_Enter(thread, frame, method);
  frame->fSyncObject = (ooObject*)(uintptr_t)LOCAL(0);
  goto enter_frame_monitor;
invoker_interpreted_static_sync:
  BUILD_FRAME();
  frame->fSyncObject = method->fClass;
  goto enter_frame_monitor;
invoker_interpreted_static_sync_traced:
  BUILD_FRAME();
  PUBLISH();
  ooMethodTrace_Enter(thread, frame, method);
  frame->fSyncObject = method->fClass;
  goto enter_frame_monitor;
enter_frame_monitor:
  if (!tryMonitorEnter(thread, frame->fSyncObject, ownerID)) {
    PUBLISH();
    monitorEnter(thread, frame->fSyncObject, ownerID);
    RELOAD();
  }
  DISPATCH();
#undef BUILD_FRAME

invoker_native:
  traced = false;
  goto call_native;
invoker_native_stub:
  // As the plain native invoker; its own entry point (the no-op keeps the address apart).
  __asm__ volatile("nop");
  if (__builtin_expect((callee->fVMFlags & ooMethod::VM_DIRECT_MASK) != 0, 0)) goto native_direct;
  traced = false;
  goto call_native;
// The direct kinds (ooNativeCallStub.h): each does what its native does, on the arguments in
// the operand stack, and pushes the result. The Unsafe ones find the object below the long
// offset (slots depth - 1 and depth - 3, low word); a null object or offset 0 goes the general
// way, whose native throws NullPointerException from its own frame. Nothing here collects,
// blocks or throws, so no state is published.
native_direct: {
  static void* const kDirect[16] = {
      &&native_general, &&direct_cas_int, &&direct_cas_long, &&direct_cas_object, &&direct_get_int,
      &&direct_put_int, &&direct_put_ordered_int, &&direct_get_long, &&direct_put_long, &&direct_get_object,
      &&direct_put_object, &&direct_put_object_volatile, &&direct_put_ordered_object, &&direct_current_thread,
      &&native_general, &&native_general,
  };
  u32 kind = (callee->fVMFlags & ooMethod::VM_DIRECT_MASK) >> ooMethod::VM_DIRECT_SHIFT;
  if (kind == kNativeDirectCurrentThread) goto direct_current_thread;
  directObject = (ooObject*)(uintptr_t)sp[depth - 1];
  u32 offset = sp[depth - 3];
  if (directObject == 0 || offset == 0) goto native_general;
  directSlot = (u8*)directObject + offset;
  goto* kDirect[kind];
}
// The native's arguments (count words) give way to a one-word result, none, or a long.
#define DIRECT_WORD(count, value) \
  {                               \
    u32 result_ = (value);        \
    sp += (count);                \
    top = result_;                \
    pc += invokeLength;           \
    DISPATCH();                   \
  }
#define DIRECT_VOID(count) \
  {                        \
    sp += (count);         \
    UNSPILL();             \
    pc += invokeLength;    \
    DISPATCH();            \
  }
direct_cas_int: {
  i32 expected = (i32)sp[1];
  DIRECT_WORD(6, __atomic_compare_exchange_n((volatile i32*)directSlot, &expected, (i32)sp[0], false,
                                             __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST) ? 1u : 0u);
}
direct_cas_long:
  // The long words are only 4-aligned: the native's locked cmpxchg8b.
  DIRECT_WORD(8, (u32)ooUnsafe_compareAndSwapLong(0, directObject, (i64)(u64)sp[depth - 3], (i64)pair(sp[3], sp[2]),
                                                  (i64)pair(sp[1], sp[0])));
direct_cas_object: {
  ooObject* expected = (ooObject*)(uintptr_t)sp[1];
  ooObject* value = (ooObject*)(uintptr_t)sp[0];
  if (!__atomic_compare_exchange_n((ooObject* volatile*)directSlot, &expected, value, false, __ATOMIC_SEQ_CST,
                                   __ATOMIC_SEQ_CST)) {
    DIRECT_WORD(6, 0);
  }
  ooMemory_WriteBarrier(directObject, value);
  DIRECT_WORD(6, 1);
}
direct_get_int:
  DIRECT_WORD(4, (u32)__atomic_load_n((volatile i32*)directSlot, __ATOMIC_SEQ_CST));
direct_put_int:
  __atomic_store_n((volatile i32*)directSlot, (i32)sp[0], __ATOMIC_SEQ_CST);
  DIRECT_VOID(5);
direct_put_ordered_int:
  __atomic_store_n((volatile i32*)directSlot, (i32)sp[0], __ATOMIC_RELEASE);
  DIRECT_VOID(5);
direct_get_long: {
  // The high word deeper, in memory, the low word cached.
  u64 value = (u64)ooUnsafe_getLong(0, directObject, (i64)(u64)sp[0]);
  sp += 3;
  sp[0] = (u32)(value >> 32);
  top = (u32)value;
  pc += invokeLength;
  DISPATCH();
}
direct_put_long:
  ooUnsafe_putLong(0, directObject, (i64)(u64)sp[2], (i64)pair(sp[1], sp[0]));
  DIRECT_VOID(6);
direct_get_object:
  DIRECT_WORD(4, (u32)(uintptr_t)__atomic_load_n((ooObject* volatile*)directSlot, __ATOMIC_SEQ_CST));
direct_put_object:
  __atomic_store_n((ooObject**)directSlot, (ooObject*)(uintptr_t)sp[0], __ATOMIC_RELAXED);
  ooMemory_WriteBarrier(directObject, (ooObject*)(uintptr_t)sp[0]);
  DIRECT_VOID(5);
direct_put_object_volatile:
  __atomic_store_n((ooObject* volatile*)directSlot, (ooObject*)(uintptr_t)sp[0], __ATOMIC_SEQ_CST);
  ooMemory_WriteBarrier(directObject, (ooObject*)(uintptr_t)sp[0]);
  DIRECT_VOID(5);
direct_put_ordered_object:
  __atomic_store_n((ooObject* volatile*)directSlot, (ooObject*)(uintptr_t)sp[0], __ATOMIC_RELEASE);
  ooMemory_WriteBarrier(directObject, (ooObject*)(uintptr_t)sp[0]);
  DIRECT_VOID(5);
direct_current_thread:
  DIRECT_WORD(0, (u32)(uintptr_t)thread->fJavaThread);
#undef DIRECT_WORD
#undef DIRECT_VOID
native_general:
  traced = false;
  goto call_native;
invoker_native_traced:
  traced = true;
  PUBLISH();
  ooMethodTrace_EnterNative(thread, frame, callee);
  goto call_native;
call_native:
  // Published at the invoke instruction, so that a throw from the native is dispatched there.
  PUBLISH();
  pc += invokeLength;
  sp = ooNative_Invoke(thread, callee, sp);
  thread->fResultObject = 0;
  if (traced) {
    PUBLISH();
    ooMethodTrace_ExitNative(thread, frame, callee);
  }
  UNSPILL();
  RELOAD();
  DISPATCH();

invoker_abstract:
  RAISE(ooException::AbstractMethod((const char*)0));

invoker_first_call:
  PUBLISH();
  ooMethod::VerifyOnFirstCall(callee);
  RELOAD();
  goto* callee->fInvoker;

  // ---- Returns: one handler for the six opcodes; the frame's routine knows the kind -------

op_return:
  goto*(void*)(uintptr_t)frame->fInvokerReturn;

// The traced forms publish with the result spilled, call the exit hook, and take it back.
#define TRACE_EXIT()                                            \
  SPILL();                                                      \
  PUBLISH();                                                    \
  ooMethodTrace_Exit(thread, frame, frame->fPC, method);        \
  UNSPILL()
// The synchronized forms leave the frame's monitor; failing, IllegalMonitorStateException at
// the return instruction.
#define EXIT_FRAME_MONITOR()                                                                   \
  if (monitorExit(thread, frame->fSyncObject, ownerID) != 0) RAISE(ooException::IllegalMonitorState())

return_void_sync_traced:
  EXIT_FRAME_MONITOR();
  TRACE_EXIT();
  goto return_void;
return_void_sync:
  EXIT_FRAME_MONITOR();
  goto return_void;
return_void_traced:
  TRACE_EXIT();
  goto return_void;
// Back in the caller: its frame, method, constants, locals and the pc after the invoke. The
// arguments end at the returning frame's locals, with the caller's own words above them.
#define RESTORE_CALLER(returnPC) \
  locals = frame->fFSP;          \
  frame = frame->fFP;            \
  method = frame->fMethod;       \
  RELOAD();                      \
  pc = (returnPC)

return_void: {
  u8* returnPC = (u8*)frame->fPC;
  if (returnPC == 0) goto leave_activation;
  sp = locals + 1;
  RESTORE_CALLER(returnPC);
  UNSPILL();
  DISPATCH();
}

// The reference routines behave as the one-word ones but are entry points of their own: each
// ends in the plain reference routine, whose no-op keeps every address apart.
return_reference_sync_traced:
  EXIT_FRAME_MONITOR();
  TRACE_EXIT();
  goto return_reference;
return_reference_sync:
  EXIT_FRAME_MONITOR();
  goto return_reference;
return_reference_traced:
  TRACE_EXIT();
  goto return_reference;
return_reference:
  __asm__ volatile("nop");
  goto return_word;
return_word_sync_traced:
  EXIT_FRAME_MONITOR();
  TRACE_EXIT();
  goto return_word;
return_word_sync:
  EXIT_FRAME_MONITOR();
  goto return_word;
return_word_traced:
  TRACE_EXIT();
  goto return_word;
return_word: {
  u8* returnPC = (u8*)frame->fPC;
  if (returnPC == 0) goto leave_activation;
  sp = locals + 1;
  RESTORE_CALLER(returnPC);
  DISPATCH();
}

return_long_sync_traced:
  EXIT_FRAME_MONITOR();
  TRACE_EXIT();
  goto return_long;
return_long_sync:
  EXIT_FRAME_MONITOR();
  goto return_long;
return_long_traced:
  TRACE_EXIT();
  goto return_long;
return_long: {
  u8* returnPC = (u8*)frame->fPC;
  if (returnPC == 0) goto leave_activation;
  locals[0] = sp[0];
  sp = locals;
  RESTORE_CALLER(returnPC);
  DISPATCH();
}
#undef TRACE_EXIT
#undef EXIT_FRAME_MONITOR
#undef RESTORE_CALLER

leave_activation: {
  // The first frame returned: the result's low word is top, its high word (two-word results
  // only) at sp; the link frame's fResultType tells nothing here, so both are stored.
  thread->fLinkFrameQueue = link->fPrevious;
  link->fResult = pair(sp[0], top);
  ooCatchHandler_Pop(&act->fHandler);
  return;
}

  // ---- Checks the patched table dispatches to ------------------------------------------------

suspend_check:
  SPILL();
  PUBLISH();
  ooThread::CheckSuspendAndException(thread);
  UNSPILL();
  DISPATCH();

step_check:
  if (thread->fStepperAction == 0 || thread->fStepperAction == 5) DISPATCH_PRISTINE(*pc);
  goto breakpoint_hook;

op_breakpoint:
  if (method->fClass->fNameSpace->fDebugger == 0) RAISE(ooException::VirtualMachine());
  goto breakpoint_hook;

breakpoint_hook: {
  SPILL();
  PUBLISH();
  u8 opcode = ooDebugServer::HandleTrap();
  UNSPILL();
  RELOAD();
  DISPATCH_PRISTINE(opcode);
}

op_invalid:
  RAISE(ooException::VirtualMachine());

  // ---- Exceptions --------------------------------------------------------------------------

exception_exit: {
  sp = (u32*)frame;
  PUBLISH();
  ooHandlerSearch search = {frame, pc, sp, locals, 0};
  ooInterpreter_FindHandler(thread, pending, &search);
  pending = search.fException;
  if (search.fFrame == 0) {
    ooCatchHandler_Pop(&act->fHandler);
    thread->fLinkFrameQueue = link->fPrevious;
    ooInterpreter_Rethrow(pending);
  }
  frame = search.fFrame;
  pc = search.fPC;
  sp = search.fSP;
  locals = search.fLocals;
  method = frame->fMethod;
  RELOAD();
  // The exception is the only operand: the bottom word and the top.
  *--sp = (u32)(uintptr_t)pending;
  top = (u32)(uintptr_t)pending;
  pending = 0;
  DISPATCH();
}
}

// The labels exist once run() has been through its set-up pass, before any class links.
struct ooInterpreterSetup {
  ooInterpreterSetup() { run(0, 0); }
} sSetup;

// The published state that re-entry after a throw resumes from.
void* mapThrownValue(ooCatchHandler* handler) {
  void* value = handler->fValue;
  bool isObject = ooCatchHandler_IsType(handler, kCatchTypeObject);
  handler->fValue = 0;
  handler->fType = 0;
  if (isObject && value != 0) return value;
  return ooException::InternalError("ooInterpreter_Execute", __LINE__);
}

}  // namespace

void ooInterpreter_Execute(ooMethod* method, u32* args, ooILinkFrame* linkFrame) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  linkFrame->fType = kLinkFrameJava;
  ooByteCode* code = method->fByteCode;
  if (code == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::AbstractMethod((const char*)0));

  // Both stacks are checked at every entry: the machine stack for the VM code that runs
  // between activations, the Java stack for the frame.
  volatile u32 here = 0;
  if ((u32)(uintptr_t)&here < thread->fOutOfStackLimit) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::StackOverflow());
  }
  // A nested activation starts below the innermost enclosing one's published operand stack.
  u32* below = 0;
  for (ooILinkFrame* outer = thread->fLinkFrameQueue; outer != 0; outer = outer->fPrevious) {
    if (outer->fType == kLinkFrameJava) {
      below = outer->fSP;
      break;
    }
  }
  if (below == 0) below = ooJavaStack_Top(thread);
  if (below == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::PreallocatedOutOfMemory());
  u32* locals = below - 1;
  ooFrame* frame = (ooFrame*)(locals - code->fLocalSize) - 1;
  if ((uintptr_t)frame - 4 * ((uintptr_t)code->fStackSize + 2) < thread->fJavaStackLimit) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::StackOverflowAt(thread->fJavaStackLimit,
                                                                        (u32)(uintptr_t)frame,
                                                                        thread->fJavaStackSize));
  }
  for (u32 i = 0; i < method->fNumArgs; i++) locals[-(i32)i] = args[i];

  frame->fMethod = method;
  frame->fDepth = 0;
  frame->fPCDelta = 0;
  frame->fFP = 0;
  frame->fFSP = locals;
  frame->fPC = 0;
  frame->fSyncObject = 0;
  frame->fInvokerReturn = (u32)(uintptr_t)method->fInvokerReturn;
  linkFrame->fFP = frame;
  linkFrame->fPC = code->fCode;
  linkFrame->fSP = (u32*)frame;
  linkFrame->fFSP = locals;
  // Linked before the entry hook: a debugger stopped there reads this frame, and a collection
  // there scans its arguments. A throw from the hook unwinds the link with it.
  linkFrame->fPrevious = thread->fLinkFrameQueue;
  thread->fLinkFrameQueue = linkFrame;
  ooMethodTrace_EnterFirstCall(thread, frame, method);
  if ((method->fFlags & ooMethod::SYNC) != 0) {
    frame->fSyncObject = (method->fFlags & ooMethod::STATIC) != 0 ? (ooObject*)method->fClass : (ooObject*)(uintptr_t)locals[0];
    monitorEnter(ooThread_GetCurrent(), frame->fSyncObject, ooThread_GetCurrentID());
  }

  ooActivation act;
  act.fLink = linkFrame;
  act.fThread = thread;
  ooCatchHandler_Push(&act.fHandler);
  act.fHandler.fLinkFrameMark = linkFrame;
  ooObject* pending = 0;
  if (ooRegisters_SetJmp(&act.fHandler.fRegisters) != 0) pending = (ooObject*)mapThrownValue(&act.fHandler);
  run(&act, pending);
}

void ooInterpreter_EnableSuspendCheck() {
  sStopBeingSetUp = true;
  patchEntries(sSuspendCheckEntry);
}

void ooInterpreter_DisableSuspendCheck() {
  sStopBeingSetUp = false;
  restoreBaseMode();
}

void ooInterpreter_SetSingleStep(ooNameSpace* nameSpace, bool on) {
  if (nameSpace == 0 || nameSpace->fDebugger == 0) return;
  ooThreadQueue::Enter();
  sStepMode = on;
  if (!sStopBeingSetUp) restoreBaseMode();
  ooThreadQueue::Leave();
}

void ooInterpreter_Rethrow(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

void ooInterpreter_GetLocation(ooFrame* frame, const u8* address, ooMethod** outMethod, i32* outOffset) {
  *outMethod = 0;
  *outOffset = 0;
  if (frame == 0 || address == 0) return;
  ooMethod* method = frame->fMethod;
  *outMethod = method;
  if (method == 0 || method->fByteCode == 0 || (method->fFlags & ooMethod::NATIVE) != 0) return;
  *outOffset = (i32)(address - method->fByteCode->fCode);
}

u64 ooInterpreter_ReadStackWide(const void* address) {
  const u32* words = (const u32*)address;
  return pair(words[1], words[0]);
}
