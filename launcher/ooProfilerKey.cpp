// The profiler key block and the build-key table. Both are filled by static initialisation,
// before any thread runs; afterwards only the thread-list head and the GC log's two words
// change. The table's record offsets come from the records themselves (offsetof), never retyped.
#include "launcher/ooProfilerKey.h"

#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooFrame.h"
#include "memory/ooMemory.h"
#include "memory/ooNodePool.h"
#include "memory/ooObjectTable.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

// Publishes the VM's record layouts, flag values and opcode numbers as named 32-bit values that
// can be read straight from memory. Two constant row lists and the opcode mnemonics are copied,
// one slot after another, into a flat table; two key blocks then carry the table's address, slot
// count and slot size. A static object's constructor does this work, so no caller has to start it.
// The thread-list head is read again later, once start-up has set up the primordial thread. Lookup
// by name scans the table from its first slot and relies on the used slots having no gap.
ooProfilerKeyBlock ooProfilerKey_sBlock;
// Filled by the same routine as the first block but through a separate call, and it points at the
// same table. A value changed in one block after that does not reach the other, so an update has
// to write both, as the thread-list refresh does.
ooProfilerKeyBlock ooProfilerKey_sBlockCopy;
// Static storage starts as zeros, and that is what marks the end of the used part: an unfilled
// slot has an empty name. With the present lists, 208 record rows, 38 constant rows and 256
// opcodes fill slots 0 to 501, and slots 502 to 509 stay empty.
ooBuildKey ooProfilerKey_sTable[kBuildKeyCount];

namespace {

// Mnemonics by opcode; 202-254 are the VM's own forms, 255 the breakpoint patch.
const char* const kOpcodeNames[256] = {
    "nop", "aconst_null", "iconst_m1", "iconst_0", "iconst_1", "iconst_2", "iconst_3", "iconst_4",
    "iconst_5", "lconst_0", "lconst_1", "fconst_0", "fconst_1", "fconst_2", "dconst_0", "dconst_1",
    "bipush", "sipush", "ldc", "ldc_w", "ldc2_w", "iload", "lload", "fload",
    "dload", "aload", "iload_0", "iload_1", "iload_2", "iload_3", "lload_0", "lload_1",
    "lload_2", "lload_3", "fload_0", "fload_1", "fload_2", "fload_3", "dload_0", "dload_1",
    "dload_2", "dload_3", "aload_0", "aload_1", "aload_2", "aload_3", "iaload", "laload",
    "faload", "daload", "aaload", "baload", "caload", "saload", "istore", "lstore",
    "fstore", "dstore", "astore", "istore_0", "istore_1", "istore_2", "istore_3", "lstore_0",
    "lstore_1", "lstore_2", "lstore_3", "fstore_0", "fstore_1", "fstore_2", "fstore_3", "dstore_0",
    "dstore_1", "dstore_2", "dstore_3", "astore_0", "astore_1", "astore_2", "astore_3", "iastore",
    "lastore", "fastore", "dastore", "aastore", "bastore", "castore", "sastore", "pop",
    "pop2", "dup", "dup_x1", "dup_x2", "dup2", "dup2_x1", "dup2_x2", "swap",
    "iadd", "ladd", "fadd", "dadd", "isub", "lsub", "fsub", "dsub",
    "imul", "lmul", "fmul", "dmul", "idiv", "ldiv", "fdiv", "ddiv",
    "irem", "lrem", "frem", "drem", "ineg", "lneg", "fneg", "dneg",
    "ishl", "lshl", "ishr", "lshr", "iushr", "lushr", "iand", "land",
    "ior", "lor", "ixor", "lxor", "iinc", "i2l", "i2f", "i2d",
    "l2i", "l2f", "l2d", "f2i", "f2l", "f2d", "d2i", "d2l",
    "d2f", "i2b", "i2c", "i2s", "lcmp", "fcmpl", "fcmpg", "dcmpl",
    "dcmpg", "ifeq", "ifne", "iflt", "ifge", "ifgt", "ifle", "if_icmpeq",
    "if_icmpne", "if_icmplt", "if_icmpge", "if_icmpgt", "if_icmple", "if_acmpeq", "if_acmpne", "goto",
    "jsr", "ret", "tableswitch", "lookupswitch", "ireturn", "lreturn", "freturn", "dreturn",
    "areturn", "return", "getstatic", "putstatic", "getfield", "putfield", "invokevirtual", "invokespecial",
    "invokestatic", "invokeinterface", "invokedynamic", "new", "newarray", "anewarray", "arraylength", "athrow",
    "checkcast", "instanceof", "monitorenter", "monitorexit", "wide", "multianewarray", "ifnull", "ifnonnull",
    "goto_w", "jsr_w", "vm202", "vm203", "vm204", "vm205", "vm206", "vm207",
    "vm208", "wide_ret", "vm210", "vm211", "vm212", "vm213", "vm214", "vm215",
    "wide_iload", "wide_lload", "wide_fload", "wide_dload", "wide_aload", "wide_istore", "wide_lstore", "wide_fstore",
    "wide_dstore", "wide_astore", "wide_iinc", "vm227", "vm228", "vm229", "vm230", "vm231",
    "vm232", "vm233", "vm234", "vm235", "vm236", "vm237", "vm238", "vm239",
    "vm240", "vm241", "vm242", "vm243", "vm244", "vm245", "vm246", "vm247",
    "vm248", "vm249", "vm250", "vm251", "vm252", "vm253", "vm254", "breakpoint",
};

// One source row for the table. The name is only pointed at here; setKey copies its characters
// into the slot, so a reader of the table has no pointer to follow.
struct ooKeyRow {
  const char* fName;
  u32 fValue;
};

// Offsets are taken from records that are not all standard-layout (some have virtual bases or
// constructors); their data members still sit at fixed offsets on this target.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
#define OO_KEY_FIELD(record, field) {"__" #record "_" #field "_key", (u32)offsetof(record, field)},
// For a nested record the key's name has to be given separately, because turning ooMemory::Block
// into text would put the colons into the key. With ooMemory_Block as the name, the row for fStart
// becomes "__ooMemory_Block_fStart_key", while offsetof still gets the real type.
#define OO_KEY_FIELD2(name, record, field) {"__" #name "_" #field "_key", (u32)offsetof(record, field)},
// Gives keys such as "__ooObject_sizeof_key". Like the field macros it ends in a comma, which is
// why the rows below are written without one.
#define OO_KEY_SIZE(name, record) {"__" #name "_sizeof_key", (u32)sizeof(record)},
// The field names become part of the key text, so renaming a field in its record forces an edit
// here and also changes the key that a reader looks up. Moving a field needs no edit, since its
// offset is worked out again at the next build. Row order matters only to a reader that goes by
// slot: ooProfilerKey_Find goes by name, and would return the first of two equal names.
const ooKeyRow kRecordKeys[] = {
    OO_KEY_SIZE(ooObject, ooObject)
    OO_KEY_SIZE(ooArray, ooArray)
    OO_KEY_SIZE(ooString, ooString)
    OO_KEY_SIZE(ooClass, ooClass)
    OO_KEY_SIZE(ooJClass, ooJClass)
    OO_KEY_SIZE(ooMethod, ooMethod)
    OO_KEY_SIZE(ooField, ooField)
    OO_KEY_SIZE(ooByteCode, ooByteCode)
    OO_KEY_SIZE(ooFrame, ooFrame)
    OO_KEY_SIZE(ObjectRef, ObjectRef)
    OO_KEY_SIZE(ooMemoryChunk, ooMemoryChunk)
    OO_KEY_SIZE(ooObjMonitor, ooObjMonitor)
    OO_KEY_SIZE(ooMemory_Block, ooMemory::Block)
    OO_KEY_FIELD(ooVTable, fClass)
    OO_KEY_FIELD(ooVTable, fMTable)
    OO_KEY_FIELD(ooVTable, fITable)
    OO_KEY_FIELD(ooObject, fVTable)
    OO_KEY_FIELD(ooObject, fMonitor)
    OO_KEY_FIELD(ooArray, fLength)
    OO_KEY_FIELD(ooArray, fSpare)
    OO_KEY_FIELD(ooString, fUnicodeOffset)
    OO_KEY_FIELD(ooString, fCharLength)
    OO_KEY_FIELD(ooString, fUnicodeChars)
    OO_KEY_FIELD(ooString, fHashCode)
    OO_KEY_FIELD(ooString, fUTFLengthFlags)
    OO_KEY_FIELD(ooString, fLink)
    OO_KEY_FIELD(ooString, fUTFText)
    OO_KEY_FIELD(ooString, fInlineText)
    OO_KEY_FIELD(ooClass, fName)
    OO_KEY_FIELD(ooClass, fPackageName)
    OO_KEY_FIELD(ooClass, fLink)
    OO_KEY_FIELD(ooClass, fFlags)
    OO_KEY_FIELD(ooClass, fInternal)
    OO_KEY_FIELD(ooClass, fMoreFlags)
    OO_KEY_FIELD(ooClass, fInterfaceCount)
    OO_KEY_FIELD(ooClass, fAccessFlags)
    OO_KEY_FIELD(ooClass, fInnerClassCount)
    OO_KEY_FIELD(ooClass, fMethodCount)
    OO_KEY_FIELD(ooClass, fFieldCount)
    OO_KEY_FIELD(ooClass, fStaticSize)
    OO_KEY_FIELD(ooClass, fRecordSize)
    OO_KEY_FIELD(ooClass, fInstanceSize)
    OO_KEY_FIELD(ooClass, fMethods)
    OO_KEY_FIELD(ooClass, fFields)
    OO_KEY_FIELD(ooClass, fNameSpace)
    OO_KEY_FIELD(ooClass, fClassLock)
    OO_KEY_FIELD(ooClass, fSerialUID)
    OO_KEY_FIELD(ooClass, fInnerClasses)
    OO_KEY_FIELD(ooClass, fReflectionCache)
    OO_KEY_FIELD(ooClass, fStaticData)
    OO_KEY_FIELD(ooClass, fCVTable)
    OO_KEY_FIELD(ooClass, fMVTable)
    OO_KEY_FIELD(ooClass, fVTableSize)
    OO_KEY_FIELD(ooClass, fITable)
    OO_KEY_FIELD(ooClass, fITableSize)
    OO_KEY_FIELD(ooClass, fGCTable)
    OO_KEY_FIELD(ooClass, fGCTableSize)
    OO_KEY_FIELD(ooClass, fGCStaticTable)
    OO_KEY_FIELD(ooClass, fGCStaticTableSize)
    OO_KEY_FIELD(ooClass, fFinalizerLinkOffset)
    OO_KEY_FIELD(ooClass, fThrows)
    OO_KEY_FIELD(ooClass, fPrincipal)
    OO_KEY_FIELD(ooClass, fPermissionSet)
    OO_KEY_FIELD(ooClass, fClassLoader)
    OO_KEY_FIELD(ooClass, fSigners)
    OO_KEY_FIELD(ooClass, fDebugInfo)
    OO_KEY_FIELD(ooClass, fArrayClass)
    OO_KEY_FIELD(ooClass, fClinit)
    OO_KEY_FIELD(ooClass, fInitLock)
    OO_KEY_FIELD(ooClass, fInitLockUsers)
    OO_KEY_FIELD(ooClass, fProtectionDomain)
    OO_KEY_FIELD(ooJClass, fConstants)
    OO_KEY_FIELD(ooJClass, fTags)
    OO_KEY_FIELD(ooJClass, fAnnotations)
    OO_KEY_FIELD(ooJClass, fEnclosingClassIndex)
    OO_KEY_FIELD(ooJClass, fEnclosingNameAndTypeIndex)
    OO_KEY_FIELD(ooMethod, fNativeProc)
    OO_KEY_FIELD(ooMethod, fSignatureKey)
    OO_KEY_FIELD(ooMethod, fName)
    OO_KEY_FIELD(ooMethod, fSignature)
    OO_KEY_FIELD(ooMethod, fFlags)
    OO_KEY_FIELD(ooMethod, fNumArgs)
    OO_KEY_FIELD(ooMethod, fModifiers)
    OO_KEY_FIELD(ooMethod, fVMFlags)
    OO_KEY_FIELD(ooMethod, fOffset)
    OO_KEY_FIELD(ooMethod, fClass)
    OO_KEY_FIELD(ooMethod, fByteCode)
    OO_KEY_FIELD(ooMethod, fInvoker)
    OO_KEY_FIELD(ooMethod, fInvokerReturn)
    OO_KEY_FIELD(ooField, fName)
    OO_KEY_FIELD(ooField, fSignature)
    OO_KEY_FIELD(ooField, fFlags)
    OO_KEY_FIELD(ooField, fModifiers)
    OO_KEY_FIELD(ooField, fClass)
    OO_KEY_FIELD(ooByteCode, fStackSize)
    OO_KEY_FIELD(ooByteCode, fLocalSize)
    OO_KEY_FIELD(ooByteCode, fFlags)
    OO_KEY_FIELD(ooByteCode, fCodeLength)
    OO_KEY_FIELD(ooByteCode, fFlowInfo)
    OO_KEY_FIELD(ooByteCode, fCode)
    OO_KEY_FIELD(ooFrame, fMethod)
    OO_KEY_FIELD(ooFrame, fDepth)
    OO_KEY_FIELD(ooFrame, fPCDelta)
    OO_KEY_FIELD(ooFrame, fFP)
    OO_KEY_FIELD(ooFrame, fFSP)
    OO_KEY_FIELD(ooFrame, fPC)
    OO_KEY_FIELD(ooFrame, fSyncObject)
    OO_KEY_FIELD(ooFrame, fInvokerReturn)
    OO_KEY_FIELD(ooFrame, fNativePC)
    OO_KEY_FIELD(ObjectRef, fObject)
    OO_KEY_FIELD(ObjectRef, fCount)
    OO_KEY_FIELD(ObjectRef, fFreeLink)
    OO_KEY_FIELD(ooObjMonitor, fSection)
    OO_KEY_FIELD(ooObjMonitor, fKey)
    OO_KEY_FIELD(ooObjMonitor, fLink)
    OO_KEY_FIELD(ooObjMonitor, fSpare)
    OO_KEY_FIELD(ooThread, fJNIFunctions)
    OO_KEY_FIELD(ooThread, fOutOfStackLimit)
    OO_KEY_FIELD(ooThread, fThreadDeathException)
    OO_KEY_FIELD(ooThread, fLinkFrameQueue)
    OO_KEY_FIELD(ooThread, fResultObject)
    OO_KEY_FIELD(ooThread, fStepperAction)
    OO_KEY_FIELD(ooThread, fCatchHandler)
    OO_KEY_FIELD(ooThread, fJNIException)
    OO_KEY_FIELD(ooThread, fJNIClassLoader)
    OO_KEY_FIELD(ooThread, fMCCounter)
    OO_KEY_FIELD(ooThread, fCSECThreadID)
    OO_KEY_FIELD(ooThread, fLocalScopeFrame)
    OO_KEY_FIELD(ooJThread, fName)
    OO_KEY_FIELD(ooJThread, fThreadNumber)
    OO_KEY_FIELD(ooJThread, fThreadID)
    OO_KEY_FIELD(ooJThread, fJavaThread)
    OO_KEY_FIELD(ooJThread, fException)
    OO_KEY_FIELD(ooJThread, fLastBacktrace)
    OO_KEY_FIELD(ooJThread, fWaitObject)
    OO_KEY_FIELD(ooJThread, fStackTop)
    OO_KEY_FIELD(ooJThread, fStackLimit)
    OO_KEY_FIELD(ooJThread, fStackSize)
    OO_KEY_FIELD(ooJThread, fSuspendCount)
    OO_KEY_FIELD(ooJThread, fSuspendLock)
    OO_KEY_FIELD(ooJThread, fParkPermit)
    OO_KEY_FIELD(ooJThread, fInterrupted)
    OO_KEY_FIELD(ooJThread, fInWaitQueue)
    OO_KEY_FIELD(ooJThread, fInRunQueue)
    OO_KEY_FIELD(ooJThread, fWaiting)
    OO_KEY_FIELD(ooJThread, fPad1)
    OO_KEY_FIELD(ooJThread, fWaitCount)
    OO_KEY_FIELD(ooJThread, fWaitTime)
    OO_KEY_FIELD(ooJThread, fIsDaemon)
    OO_KEY_FIELD(ooJThread, fIsRunning)
    OO_KEY_FIELD(ooJThread, fIsMain)
    OO_KEY_FIELD(ooJThread, fIsSystem)
    OO_KEY_FIELD(ooJThread, fTraceMethodCalls)
    OO_KEY_FIELD(ooJThread, fMCValid)
    OO_KEY_FIELD(ooJThread, fIsThreadTracker)
    OO_KEY_FIELD(ooJThread, fPad2)
    OO_KEY_FIELD(ooJThread, fAttachCount)
    OO_KEY_FIELD(ooJThread, fWaitStart)
    OO_KEY_FIELD(ooJThread, fBlockedSocket)
    OO_KEY_FIELD(ooJThread, fState)
    OO_KEY_FIELD(ooJThread, fDebugSuspendCount)
    OO_KEY_FIELD(ooJThread, fRunState)
    OO_KEY_FIELD(ooJThread, fNeedCSec)
    OO_KEY_FIELD(ooJThread, fThreadQueue_next)
    OO_KEY_FIELD(ooJThread, fThreadQueue_prev)
    OO_KEY_FIELD(ooJThread, fThreadQueue_list)
    OO_KEY_FIELD(ooJThread, fWaitQueue_next)
    OO_KEY_FIELD(ooJThread, fWaitQueue_prev)
    OO_KEY_FIELD(ooJThread, fMustComplete)
    OO_KEY_FIELD(ooJThread, fMustCompleteLock)
    OO_KEY_FIELD(ooJThread, fHeldByStopper)
    OO_KEY_FIELD(ooJThread, fPad3)
    OO_KEY_FIELD(ooJThread, fRunQueue_next)
    OO_KEY_FIELD(ooJThread, fRunQueue_prev)
    OO_KEY_FIELD(ooJThread, fJVMPIData)
    OO_KEY_FIELD(ooJThread, fStepFrame)
    OO_KEY_FIELD(ooJThread, fStepLine)
    OO_KEY_FIELD(ooJThread, fPad4)
    OO_KEY_FIELD(ooJThread, fInvokeReceiver)
    OO_KEY_FIELD(ooJThread, fInvokeMethod)
    OO_KEY_FIELD(ooJThread, fInvokeClass)
    OO_KEY_FIELD(ooNameSpace, fClassTableSize)
    OO_KEY_FIELD(ooNameSpace, fClassCount)
    OO_KEY_FIELD(ooNameSpace, fClassTable)
    OO_KEY_FIELD(ooNameSpace, fClassPath)
    OO_KEY_FIELD(ooNameSpace, fJArrayClasses)
    OO_KEY_FIELD(ooNameSpace, fLock)
    OO_KEY_FIELD(ooNameSpace, fConstStrTabSize)
    OO_KEY_FIELD(ooNameSpace, fConstStrCount)
    OO_KEY_FIELD(ooNameSpace, fConstStrHT)
    OO_KEY_FIELD(ooMemory, fGCLog)
    OO_KEY_FIELD(ooMemory, fHeapList)
    OO_KEY_FIELD(ooMemory, fHeapSize)
    OO_KEY_FIELD(ooMemory, fUsed)
    OO_KEY_FIELD(ooMemory, fCycle)
    OO_KEY_FIELD(ooMemory, fStringClass)
    OO_KEY_FIELD(ooMemory, fClassClass)
    OO_KEY_FIELD(ooMemory, fHblocks)
    OO_KEY_FIELD(ooMemory, fGlobalRefs)
    OO_KEY_FIELD(ooMemory, fMarkedValue)
    OO_KEY_FIELD2(ooMemory_Block, ooMemory::Block, fStart)
    OO_KEY_FIELD2(ooMemory_Block, ooMemory::Block, fEnd)
    OO_KEY_FIELD2(ooMemory_Block, ooMemory::Block, fMinWord)
    OO_KEY_FIELD2(ooMemory_Block, ooMemory::Block, fMaxWord)
    OO_KEY_FIELD2(ooMemory_Block, ooMemory::Block, fObjectMap)
    OO_KEY_FIELD2(ooMemory_Block, ooMemory::Block, fNext)
    OO_KEY_FIELD(ooMemoryChunk, fNode)
    OO_KEY_FIELD(ooMemoryChunk, fNext)
};
#pragma GCC diagnostic pop

// Values that are not offsets or sizes. The access flags and constant-pool tags are read from
// ooField and ooJClass and follow them, but the four ooString values and the build switches are
// plain numbers that must be kept in step by hand. The ooString values divide a 32-bit word
// without overlap: 0x80000005 has the fConst bit set, and masking it with 0x1FFFFFFF leaves 5.
const ooKeyRow kConstantKeys[] = {
    {"__ooPUBLIC_key", ooField::PUBLIC},
    {"__ooPRIVATE_key", ooField::PRIVATE},
    {"__ooPROTECTED_key", ooField::PROTECTED},
    {"__ooSTATIC_key", ooField::STATIC},
    {"__ooTRANSIENT_key", ooField::TRANSIENT},
    {"__ooFINAL_key", ooField::FINAL},
    {"__ooVOLATILE_key", ooField::VOLATILE},
    {"__ooOBJECTREF_key", ooField::OBJECTREF},
    {"__ooARRAYREF_key", ooField::ARRAYREF},
    {"__oo64BITWIDE_key", ooField::WIDE64},
    {"__ooJClass_kUtf8_key", ooJClass::kUtf8},
    {"__ooJClass_kInteger_key", ooJClass::kInteger},
    {"__ooJClass_kFloat_key", ooJClass::kFloat},
    {"__ooJClass_kLong_key", ooJClass::kLong},
    {"__ooJClass_kDouble_key", ooJClass::kDouble},
    {"__ooJClass_kClass_key", ooJClass::kClass},
    {"__ooJClass_kString_key", ooJClass::kString},
    {"__ooJClass_kResolved_key", ooJClass::kResolved},
    {"__ooString_fConst_key", 0x80000000u},
    {"__ooString_fFixed_key", 0x40000000u},
    {"__ooString_fCollectable_key", 0x20000000u},
    {"__ooString_fUTFLengthMask_key", 0x1FFFFFFFu},
    // Build switches.
    {"__ooQUIRN_PROFILER_key", 0},
    {"__ooNEW_VERSION_key", 0},
    {"__ooNEW_JNI_VERSION_key", 0},
    {"__ooFAST_LOOKUPINTERFACE_key", 1},
    {"__ooDYNAMO_SUPPORT_key", 0},
    {"__ooQUIRN_JNI_SUPPORT_key", 1},
    {"__BUILT_FOR_DEBUG_key", 1},
    {"__ooDEBUGGER_SUPPORT_key", 1},
    {"__ooINTERPRETER_LEAVES_MC_key", 0},
    {"__ooQUIRN_FAST_INTERFACEDISPATCH_key", 0},
    {"__ooQUIRN_FAST_VIRTUALDISPATCH_key", 1},
    {"__ooQUIRN_USER_THREADS_SETJMP_key", 0},
    {"__ooAOTCOMPILER_SUPPORT_key", 0},
    {"__ooESCAPE_ANALYSIS_key", 0},
    {"__ooFAST_THREAD_ID_key", 1},
    {"__ooCRITICALSECTION_RETADDR_key", 1},
};

// Counted from the array itself, so adding or removing a row needs no other change, and the
// capacity check below sees the new number.
const u32 kRecordKeyCount = sizeof(kRecordKeys) / sizeof(kRecordKeys[0]);
const u32 kConstantKeyCount = sizeof(kConstantKeys) / sizeof(kConstantKeys[0]);
// This is the only bound on the filling, since setKey does not test its index. The 256 stands for
// the opcode loop in fillTable. At present the sum is 208 + 38 + 256 = 502, so eight more rows
// fit; a ninth stops the build until kBuildKeyCount grows, and that number is also part of the
// published layout.
static_assert(kRecordKeyCount + kConstantKeyCount + 256 <= kBuildKeyCount, "the build-key table has 510 slots");

// Appends one key at the slot that next names and moves next on by one. Callers share a single
// counter, which keeps the used slots contiguous, as ooProfilerKey_Find requires. The name must
// not be empty, or a lookup would stop at this slot and miss everything after it.
void setKey(u32* next, const char* name, u32 value) {
  ooBuildKey* key = &ooProfilerKey_sTable[(*next)++];
  // At most 63 characters are copied and strncpy pads the rest with zeros. The last byte is never
  // written and keeps its static zero, so even a name that is cut off stays terminated. A cut name
  // would no longer match its full spelling in a lookup.
  strncpy(key->fName, name, kBuildKeyNameSize - 1);
  key->fValue = value;
}

// Fills the table in the order records, constants, opcodes. With the present lists, opcode op
// lands in slot 246 + op. It writes from slot 0 and clears nothing, so it counts on a table that
// is still all zero.
void fillTable() {
  u32 next = 0;
  for (u32 i = 0; i < kRecordKeyCount; i++) setKey(&next, kRecordKeys[i].fName, kRecordKeys[i].fValue);
  for (u32 i = 0; i < kConstantKeyCount; i++) setKey(&next, kConstantKeys[i].fName, kConstantKeys[i].fValue);
  // Each of the 256 opcode values gets a key, the VM's own forms included, and the value is the
  // opcode itself: 0 gives "__kOP_nop_key" with value 0, and 255 gives "__kOP_breakpoint_key" with
  // value 255.
  for (u32 op = 0; op < 256; op++) {
    char name[kBuildKeyNameSize];
    strcpy(name, "__kOP_");
    // The limit is 64 - 12 = 52 characters of mnemonic. With 6 for the prefix, 4 for the suffix
    // and 1 for the terminator, the longest result takes 63 bytes, so the strcat that follows
    // stays inside the buffer.
    strncat(name, kOpcodeNames[op], sizeof name - 12);
    strcat(name, "_key");
    // setKey copies the text, so the local buffer can be reused in the next round.
    setKey(&next, name, op);
  }
}

// Exists only for its constructor, which runs during the static initialisation of the program. The
// order between source files is not fixed by the language, so a static constructor elsewhere may
// still see an empty table and zeroed blocks; a lookup made that early returns false.
struct ooProfilerKeySetUp {
  ooProfilerKeySetUp() {
    // The table comes first, so a block that already shows its magic points at a table that is
    // already filled.
    fillTable();
    ooProfilerKey_Init(&ooProfilerKey_sBlock);
    ooProfilerKey_Init(&ooProfilerKey_sBlockCopy);
  }
} sSetUp;

}  // namespace

// Writes a whole block from scratch. The heap and cycle words go back to 0 along with the reserved
// ones, so calling this on a block the GC log has already filled in would lose those two values.
void ooProfilerKey_Init(ooProfilerKeyBlock* block) {
  memset(block, 0, sizeof *block);
  block->fMagic = kProfilerKeyMagic;
  block->fVersion = 6;
  block->fTag = 0x8888;
  // This is the head as it stands at the time of the call. During static initialisation that is
  // before the primordial thread is set up, which is why ooVM::Initialize calls
  // ooProfilerKey_RefreshThreadListHead afterwards.
  block->fThreadList = (u32)(uintptr_t)ooThreadQueue::GetFirstThread();
  block->fWords1[0] = block->fWords1[1] = 4;
  block->fWords2[0] = block->fWords2[1] = 4;
  // Addresses are stored in 32-bit words because the block's layout is fixed. The cast through
  // uintptr_t keeps the low 32 bits, so the value is a full address only where pointers are 32
  // bits wide.
  block->fKeyTable = (u32)(uintptr_t)ooProfilerKey_sTable;
  // The capacity of the table, not the number of keys in use: a reader that walks all 510 slots
  // also meets the empty ones at the end and has to stop at, or skip, an empty name.
  block->fKeyCount = kBuildKeyCount;
  // The step from one slot to the next: 64 bytes of name and 4 of value make 68, so slot 2 starts
  // 136 bytes into the table.
  block->fKeySize = sizeof(ooBuildKey);
}

// The queue is asked once and the same value goes into both blocks, so they agree when the call
// returns. Other words are left alone, unlike with ooProfilerKey_Init, so values set by the GC log
// survive.
void ooProfilerKey_RefreshThreadListHead() {
  u32 head = (u32)(uintptr_t)ooThreadQueue::GetFirstThread();
  ooProfilerKey_sBlock.fThreadList = head;
  ooProfilerKey_sBlockCopy.fThreadList = head;
}

// A linear search with an exact, case-sensitive comparison, so the name must be the full key,
// prefix and "_key" ending included. It takes no lock, as the table does not change after static
// initialisation.
bool ooProfilerKey_Find(const char* name, u32* outValue) {
  // The count is tested before the slot is read, so a completely full table would not be read past
  // its end. An empty search name never matches, because the loop stops at the first empty slot
  // before comparing it.
  for (u32 i = 0; i < kBuildKeyCount && ooProfilerKey_sTable[i].fName[0] != 0; i++) {
    if (strcmp(ooProfilerKey_sTable[i].fName, name) == 0) {
      *outValue = ooProfilerKey_sTable[i].fValue;
      // A key's value may itself be 0, as for "__kOP_nop_key", so callers must go by the returned
      // flag and not by the value.
      return true;
    }
  }
  // outValue has not been written on this path; a caller that wants a default can set it before
  // the call.
  return false;
}
