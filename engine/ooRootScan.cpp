// Thread root scanning (ooJThread::GcScanRoots), the root trace and the corrupt-frame
// diagnostics. The scan of interpreted frames is conservative: any word the heap recognises
// as the start of a live object is a root. The lowest words of a caller's operand stack are
// its callee's arguments (the callee's locals) and are scanned only once, with the callee.
#include "engine/ooRootScan.h"

#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

#include "engine/ooFrameIterator.h"
#include "engine/ooLinkFrame.h"
#include "launcher/ooVMExit.h"
#include "memory/ooGCLog.h"
#include "memory/ooHeapBlock.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

ooOutputStream* ooRootScan_sTraceStream;

// Set once the corrupt-frame dump has been printed; a second corrupt scan ends the VM.
static u8 sCorruptDumped;

namespace {

struct ooRootScan {
  ooRootCallback fSlotCallback;
  ooRootCallback fOtherCallback;
  i32 fArg1;
  i32 fArg2;
  ooOutputStream* fTrace;  // 0: no root trace
};

}  // namespace

// Stack words are read whatever they hold: the scan is conservative by design, so the
// readers of raw slots are not instrumented by the address sanitizer.
#define OO_RAW_STACK_READ __attribute__((no_sanitize("address")))

// A thread's name as text: its name String, else the name it was made with.
static const char* threadName(ooThread* thread) {
  ooThreadUnix* record = (ooThreadUnix*)thread;
  if (record->fName != 0) return ooString_EnsureUTF8(record->fName);
  return record->fNameText != 0 ? record->fNameText : "system";
}

bool ooRootScan_IsJavaObject(u32 word) {
  ooMemory* heap = ooMemory::sJavaHeap;
  return word != 0 && heap != 0 && ooMemory::IsObject(heap, (void*)(uintptr_t)word) != 0;
}

OO_NO_SANITIZE_ADDRESS bool ooRootScan_Visits(ooObject* object) {
  if (object == 0) return false;
  ooMemory* heap = ooMemory::sJavaHeap;
  if (!ooRootScan_IsJavaObject((u32)(uintptr_t)object)) return true;
  // A young collection looks at marked roots too: it scans some of them again.
  return heap->fCompact != 0 || heap->fYoungCollecting != 0 ||
         (*ooHeapBlock_Header(object) & ooHeapBlockHeader::kMarked) != heap->fMarkedValue;
}

static bool isObject(u32 word) { return ooRootScan_IsJavaObject(word); }

static void report(ooRootScan* scan, ooRootCallback callback, ooObject** slot) {
  if (ooRootScan_Visits(*slot)) callback(slot, scan->fArg1, scan->fArg2);
}

// GC, JNI and privileged frames hold objects only: the checking build names any other word
// they hand to the collector.
static void checkFrameWord(const char* kind, u32 value) {
#if QUIRN_CHECKING
  if (!isObject(value)) ooFormat_printf("[GC] %s frame holds 0x%08X, which is no object\n", kind, (unsigned)value);
#endif
}

// One root line of the trace, with the object's class name when the word is an object.
static void traceRoot(ooOutputStream* stream, const char* label, i32 index, u32 value) {
  if (isObject(value)) {
    ooOutputStream_PrintfTo(stream, "%s[%d] : 0x%08X [%s]\n", label, (int)index, (unsigned)value,
          ooObject::GetClassName((ooObject*)(uintptr_t)value));
  } else {
    ooOutputStream_PrintfTo(stream, "%s[%d] : 0x%08X\n", label, (int)index, (unsigned)value);
  }
}

static bool pcInCode(ooMethod* method, const u8* pc) {
  ooByteCode* code = method->fByteCode;
  if (code == 0) return false;
  i32 offset = (i32)(pc - code->fCode);
  return offset >= 0 && offset < (i32)code->fCodeLength;
}

static void printCorruptPC(ooOutputStream* stream, ooMethod* method) {
  ooOutputStream_PrintfTo(stream, "!!!!!!!!!!! CORRUPT PC %s.%s%s\n", ooString_EnsureUTF8(method->fClass->fName),
        ooString_EnsureUTF8(method->fName), ooString_EnsureUTF8(method->fSignature));
}

static void printFrameHeader(ooOutputStream* stream, ooFrameIterator* it, ooMethod* method) {
  ooOutputStream_PrintfTo(stream, "JFFP[0x%08X] JSP[0x%08X] fJPC[0x%08X] fJFSP[0x%08X]\n", (unsigned)(uintptr_t)it->fFP,
        (unsigned)(uintptr_t)it->fSP, (unsigned)(uintptr_t)it->fPC, (unsigned)(uintptr_t)it->fFSP);
}

static void printMethodLine(ooOutputStream* stream, ooFrameIterator* it, ooMethod* method) {
  ooOutputStream_PrintfTo(stream, "METHOD : %s.%s%s [0x%08X] SP : 0x%08X\n", ooString_EnsureUTF8(method->fClass->fName),
        ooString_EnsureUTF8(method->fName), ooString_EnsureUTF8(method->fSignature), (unsigned)(uintptr_t)method,
        (unsigned)(uintptr_t)it->fSP);
}

// Calls visit for every frame of the activation whose link frame is given, innermost first,
// and for every local and operand-stack word of it. With print, each frame's header lines go
// to stream (0: standard output) and a frame whose pc lies outside its code stops the walk
// (false).
template <typename Visit>
static bool walkActivation(ooFrameIterator* it, ooILinkFrame* link, bool print, ooOutputStream* stream,
                           int* frameCounter, Visit visit) {
  it->fFP = link->fFP;
  it->fSP = link->fSP;
  it->fPC = link->fPC;
  it->fFSP = link->fFSP;
  u32 calleeArgs = 0;
  while (it->fFP != 0) {
    ooFrame* frame = it->fFP;
    ooMethod* method = frame->fMethod;
    it->fMethod = method;
    it->fClass = method->fClass;
    if (print) printFrameHeader(stream, it, method);
    visit.Frame(frame, method);
    if (print) {
      printMethodLine(stream, it, method);
      if (!pcInCode(method, it->fPC)) {
        printCorruptPC(stream, method);
        return false;
      }
    }
    ooByteCode* code = method->fByteCode;
    u32 locals = code != 0 ? code->fLocalSize : 0;
    for (u32 n = 0; n < locals; n++) visit.Slot(it->fFSP - n, (i32)n, true);
    // The bottom word below the frame is the undefined spill of the first push.
    u32* bottom = (u32*)frame - 1;
    i32 index = 0;
    for (u32* word = it->fSP + calleeArgs; word < bottom; word++) visit.Slot(word, index++, false);

    calleeArgs = method->fNumArgs;
    it->fPC = frame->fPC - frame->fPCDelta;
    it->fSP = it->fFSP - calleeArgs + 1;
    it->fFSP = frame->fFSP;
    it->fFP = frame->fFP;
    *frameCounter += 1;
  }
  return true;
}

namespace {

// The collector's view of an activation's slots; each root found also goes to the GC log and
// to a running heap dump.
struct ooActivationRoots {
  ooRootScan* fScan;
  ooFrameIterator* fIterator;
  int* fDepth;
  ooMethod* fMethod;

  void Frame(ooFrame* frame, ooMethod* method) {
    fMethod = method;
    ooMemory* heap = ooMemory::sJavaHeap;
    if (ooGCLog_IsOn(heap)) {
      ooByteCode* code = method->fByteCode;
      u32 pc = code != 0 ? (u32)((const u8*)fIterator->fPC - code->fCode) : 0;
      ooGCLog_Method(heap, method, pc);
    }
    ooClass* owner = method->fClass;
    if (owner->fClassLoader != 0 || (owner->fMoreFlags & 1) != 0) {
      ooObject* copy = owner;
      report(fScan, fScan->fOtherCallback, &copy);
    }
    // A synchronized method's lock object stays while the frame holds its monitor, even when
    // the method overwrote local 0.
    if (frame->fSyncObject != 0) {
      ooObject* copy = frame->fSyncObject;
      report(fScan, fScan->fOtherCallback, &copy);
    }
  }

  OO_RAW_STACK_READ void Slot(u32* slot, i32 index, bool isLocal) {
    ooOutputStream* stream = fScan->fTrace;
    if (stream != 0) {
      if (isLocal) {
        ooOutputStream_PrintfTo(stream, "LOCAL[%d] : 0x%08X\n", (int)index, (unsigned)*slot);
      } else {
        ooOutputStream_PrintfTo(stream, "STACK[0x%08X:%d] : 0x%08X\n", (unsigned)(uintptr_t)slot, (int)index, (unsigned)*slot);
      }
    }
    if (!isObject(*slot)) return;
    if (stream != 0) traceRoot(stream, isLocal ? "LIVELOCAL" : "LIVESTACK", index, *slot);
    ooMemory* heap = ooMemory::sJavaHeap;
    if (isLocal) ooGCLog_Local(heap, index, *slot);
    else ooGCLog_Stack(heap, index, *slot);
    ooHeapDump_Report(kDumpFrameSlot, (ooObject*)(uintptr_t)*slot, fIterator->fThread, *fDepth, fMethod,
                      isLocal ? -1 : index, isLocal ? index : -1);
    report(fScan, fScan->fSlotCallback, (ooObject**)slot);
  }
};

// The dump's view: every slot printed, nothing reported.
struct ooActivationDump {
  ooOutputStream* fStream;

  void Frame(ooFrame* frame, ooMethod* method) {
    ooOutputStream_PrintfTo(fStream, "method   : 0x%08X\n", (unsigned)(uintptr_t)method);
    ooOutputStream_PrintfTo(fStream, "byteCode : 0x%08X\n", (unsigned)(uintptr_t)method->fByteCode);
  }

  OO_RAW_STACK_READ void Slot(u32* slot, i32 index, bool isLocal) {
    if (isLocal) {
      ooOutputStream_PrintfTo(fStream, "LOCAL[%d] : 0x%08X\n", (int)index, (unsigned)*slot);
    } else {
      ooOutputStream_PrintfTo(fStream, "STACK[0x%08X:%d] : 0x%08X\n", (unsigned)(uintptr_t)slot, (int)index, (unsigned)*slot);
    }
  }
};

}  // namespace

static const char* becameText(u32 type) {
  switch (type) {
    case kLinkFrameJava: return "fLinkFrame BECAME IsInterpreted";
    case kLinkFrameGC: return "fLinkFrame BECAME IsGCFrame";
    case kLinkFrameSync: return "fLinkFrame BECAME IsSyncFrame";
    case kLinkFrameCSection: return "fLinkFrame BECAME IsCSectionFrame";
    case kLinkFramePrivileged: return "fLinkFrame BECAME IsPrivilegedFrame";
    case kLinkFrameJNI: return "fLinkFrame BECAME IsJNIFrame";
    case kLinkFramePtr: return "fLinkFrame BECAME IsPtrFrame";
    case kLinkFrameJIT: return "fLinkFrame BECAME IsJitFrame";
    default: return "fLinkFrame BECAME OTHER";
  }
}

// The whole chain of the thread, frame by frame, up to the first corrupt frame.
static void dumpChain(ooFrameIterator* it) {
  ooFormat_printf("====================================\n");
  ooFormat_printf("0x%08X.GcScanRoots\n", (unsigned)(uintptr_t)it);
  int frameCounter = 0;
  for (ooILinkFrame* link = it->fThread->fLinkFrameQueue; link != 0; link = link->fPrevious) {
    ooFormat_printf("fLinkFrame        : 0x%08X\n", (unsigned)(uintptr_t)link);
    ooFormat_printf("fLinkFrame->fPrev : 0x%08X\n", (unsigned)(uintptr_t)link->fPrevious);
    switch (link->fType) {
      case kLinkFrameJava: {
        ooFormat_printf("fLinkFrame->IsInterpreted\n");
        ooActivationDump dump = {0};
        walkActivation(it, link, true, 0, &frameCounter, dump);
        break;
      }
      case kLinkFrameGC: ooFormat_printf("fLinkFrame->IsGCFrame\n"); break;
      case kLinkFramePrivileged: ooFormat_printf("fLinkFrame->IsPrivilegedFrame\n"); break;
      case kLinkFrameJNI:
        ooFormat_printf("fLinkFrame->IsJNIFrame : %d\n", (int)link->fNumObjects);
        for (u32 i = 0; i < link->fNumObjects; i++) {
          ooFormat_printf("JNI_REF[%d] : 0x%08X\n", (int)i, (unsigned)(uintptr_t)link->fObjects[i]);
        }
        break;
      case kLinkFrameCSection: ooFormat_printf("fLinkFrame->IsCSectionFrame\n"); break;
      case kLinkFramePtr: ooFormat_printf("fLinkFrame->IsPtrFrame\n"); break;
      case kLinkFrameSync: ooFormat_printf("fLinkFrame->IsSyncFrame\n"); break;
      case kLinkFrameJIT: ooFormat_printf("fLinkFrame->IsJITFrame\n"); break;
      case kLinkFrameNative: break;
      default:
        ooFormat_printf("fLinkFrame CORRUPT\n");
        return;
    }
  }
}

// A frame of unknown kind: the dump once, then the VM ends (at once on a second corrupt scan,
// or when the kind has become valid meanwhile).
static void __attribute__((noreturn)) corruptLinkFrame(ooFrameIterator* it, ooILinkFrame* frame) {
  ooFormat_fatalf("fLinkFrame BAD [%p]!\n", (void*)frame);
  for (;;) {
    u32 type = *(volatile u32*)&frame->fType;
    if (ooLinkFrame_IsValidType(type)) {
      sCorruptDumped = 0;
      ooFormat_fatalf("fLinkFrame BECAME GOOD!!!!!!!!\n");
      ooFormat_fatalf("%s\n", becameText(type));
      ooVM_Exit(1, 0);
    }
    ooFormat_fatalf("[current=%s] fLinkFrame STILL BAD! 0x%08X\n", ooThread_GetCurrentName(), (unsigned)(uintptr_t)frame);
    ooFormat_fatalf("Corrupt linkframe in thread 0x%08X\n", (unsigned)(uintptr_t)it->fThread);
    ooFormat_fatalf("Corrupt linkframe in thread %s\n", threadName(it->fThread));
    if (sCorruptDumped) {
      ooFormat_fatalf("LINKFRAME CORRUPT TERMINATING!\n");
      ooVM_Exit(1, 0);
    }
    dumpChain(it);
    ooFormat_fatalf("STACK FRAMES DONE\n");
    ooFormat_fatalf("====================================\n");
    sCorruptDumped = 1;
    sleep(1);
  }
}

static void reportCopy(ooRootScan* scan, const char* kind, u32 value, const char* traceFormat, const char* traceFormatNamed,
                       i32 index) {
  checkFrameWord(kind, value);
  if (scan->fTrace != 0) {
    if (isObject(value)) {
      ooOutputStream_PrintfTo(scan->fTrace, traceFormatNamed, (int)index, (unsigned)value, ooObject::GetClassName((ooObject*)(uintptr_t)value));
    } else {
      ooOutputStream_PrintfTo(scan->fTrace, traceFormat, (int)index, (unsigned)value);
    }
  }
  ooObject* copy = (ooObject*)(uintptr_t)value;
  report(scan, scan->fOtherCallback, &copy);
}

void ooJThread::GcScanRoots(ooFrameIterator* it, ooRootCallback slotCallback, ooRootCallback otherCallback, i32 arg1,
                            i32 arg2) {
  ooRootScan scan = {slotCallback, otherCallback != 0 ? otherCallback : slotCallback, arg1, arg2,
                     ooRootScan_sTraceStream};
  it->fLinkFrame = it->fThread != 0 ? it->fThread->fLinkFrameQueue : 0;
  if (it->fLinkFrame == 0) return;
  ooOutputStream* stream = scan.fTrace;
  if (stream != 0) {
    ooFrameIterator stack(it->fThread);
    stack.PrintStackTrace(stream);
    ooOutputStream_PrintfTo(stream, "0x%08X.GcScanRoots\n", (unsigned)(uintptr_t)it);
    ooOutputStream_PrintfTo(stream, "0x%08X.GcScanRoots : %s\n", (unsigned)(uintptr_t)it, threadName(it->fThread));
  }
  ooMemory* heap = ooMemory::sJavaHeap;
  ooGCLog_ThreadScan(heap, it->fThread);
  int frameCounter = 0;
  for (ooILinkFrame* link = it->fLinkFrame; link != 0; link = link->fPrevious) {
    it->fLinkFrame = link;
    switch (link->fType) {
      case kLinkFrameJava: {
        ooActivationRoots roots = {&scan, it, &frameCounter, 0};
        if (!walkActivation(it, link, stream != 0, stream, &frameCounter, roots)) {
          stream->Flush();
          ooVM_Exit(-1, 0);
        }
        break;
      }
      case kLinkFrameGC:
        for (u32 i = 0; i < link->fNumObjects; i++) {
          u32 value = (u32)(uintptr_t)link->fObjects[i];
          if (value == 0 || value == 0xFFFFFFFF) continue;
          ooGCLog_GCFrame(heap, (i32)i, value);
          reportCopy(&scan, "GC", value, "GC Frame [%d] : 0x%08X\n", "GC Frame [%d] : 0x%08X [%s]\n", (i32)i);
        }
        break;
      case kLinkFramePrivileged:
        if (link->fContext != 0) {
          u32 value = (u32)(uintptr_t)link->fContext;
          if (stream != 0) {
            if (isObject(value)) {
              ooOutputStream_PrintfTo(stream, "Priv Frame 0x%08X [%s]\n", (unsigned)value, ooObject::GetClassName(link->fContext));
            } else {
              ooOutputStream_PrintfTo(stream, "Priv Frame 0x%08X\n", (unsigned)value);
            }
          }
          checkFrameWord("privileged", value);
          ooGCLog_PFrame(heap, value);
          ooObject* copy = link->fContext;
          report(&scan, scan.fOtherCallback, &copy);
        }
        break;
      case kLinkFrameJNI:
        if (stream != 0) ooOutputStream_PrintfTo(stream, "JNI Frame : %d\n", (int)link->fNumObjects);
        for (u32 i = 0; i < link->fNumObjects; i++) {
          u32 value = (u32)(uintptr_t)link->fObjects[i];
          if (value == 0) continue;
          ooGCLog_JNIRef(heap, (i32)i, value);
          ooHeapDump_Report(kDumpJNIRef, (ooObject*)(uintptr_t)value, 0, frameCounter, 0, (i32)i, -1);
          reportCopy(&scan, "JNI", value, "JNI_REF[%d] : 0x%08X\n", "JNI_REF[%d] : 0x%08X [%s]\n", (i32)i);
        }
        frameCounter++;
        break;
      case kLinkFrameNative:
        // A synchronized native holds its object's monitor: the object stays.
        if (link->fSyncObject != 0) {
          ooObject* copy = link->fSyncObject;
          report(&scan, scan.fOtherCallback, &copy);
        }
        break;
      case kLinkFrameSync:
      case kLinkFrameCSection:
      case kLinkFramePtr:
      case kLinkFrameJIT:
        break;
      default:
        corruptLinkFrame(it, link);
    }
  }
  ooGCLog_ThreadDone(heap, it->fThread);
}
