// The stack-frame iterator and the Java stack print. Within an activation a caller's pc is
// the return pc its callee stored; the invoke instruction lies fPCDelta bytes before it.
#include "engine/ooFrameIterator.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

// Zeroing fFP and fOnLinkFrame leaves the iterator before its first frame, so the first Next
// examines the newest link frame itself instead of stepping past it. It also clears fStackLimit,
// so a bound has to be set after Init or Reset.
void ooFrameIterator::Init(ooThread* thread) {
  memset((void*)this, 0, sizeof(*this));
  fStoredLine = -1;
  fStoredPC = -1;
  fThread = thread != 0 ? thread : ooThread_GetCurrent();
  fLinkFrame = fThread != 0 ? fThread->fLinkFrameQueue : 0;
}

int ooFrameIterator::Next(int javaOnly) {
  fMethod = 0;
  fStoredLine = -1;
  fStoredPC = -1;
  fCodeBase = 0;
  if (fFP != 0) {
    ooFrame* frame = fFP;
    fPC = frame->fPC;
    // With a return pc at code offset 10 and an fPCDelta of 3, fAltPC stands at offset 7, the
    // invoke.
    fAltPC = frame->fPC - frame->fPCDelta;
    // The callee's locals overlay the arguments on the caller's operand stack, so the word above
    // its local 0 is the caller's sp once they are popped. This must be computed before fFSP
    // changes to the caller's locals.
    fSP = fFSP + 1;
    fFSP = frame->fFSP;
    if (frame->fFP != 0) {
      fFP = frame->fFP;
      fMethod = fFP->fMethod;
      fClass = fMethod->fClass;
      return 1;
    }
    // The activation's first frame is done: go on with the next older link frame.
    fLinkFrame = fLinkFrame->fPrevious;
    // With fFP cleared, a call after the last link frame returns 0 above instead of reading this
    // finished frame again.
    fFP = 0;
  } else {
    if (fLinkFrame == 0) return 0;
    // A link frame reported by the previous call is still current and must be stepped over once,
    // or it would be reported forever.
    if (fLinkFrame->fType != kLinkFrameJava && fOnLinkFrame) {
      fOnLinkFrame = 0;
      fLinkFrame = fLinkFrame->fPrevious;
    }
  }
  for (; fLinkFrame != 0; fLinkFrame = fLinkFrame->fPrevious) {
    ooILinkFrame* link = fLinkFrame;
    if (link->fType == kLinkFrameJava) {
      fFP = link->fFP;
      fSP = link->fSP;
      fPC = link->fPC;
      fAltPC = 0;
      fFSP = link->fFSP;
      fMethod = fFP->fMethod;
      fClass = fMethod->fClass;
      return 1;
    }
    if (link->fType == kLinkFrameNative) {
      // With a limit of 0x5000, a native call at 0x4F00 is passed over and one at 0x5100 is taken.
      if (fStackLimit != 0 && fStackLimit >= link->fNSP) continue;
      fFP = 0;
      fSP = 0;
      fPC = 0;
      fAltPC = 0;
      fFSP = 0;
      fStackLimit = 0;  // the bound applies only up to the first native call taken
      fMethod = link->fNativeMethod;
      fClass = fMethod->fClass;
      fOnLinkFrame = 1;
      if (!javaOnly) return 1;
      continue;
    }
    if (!javaOnly) {
      fOnLinkFrame = 1;
      return 1;
    }
  }
  // After 0 the fields describe no frame: with javaOnly, fMethod may still name a native call that
  // was passed over.
  return 0;
}

int ooFrameIterator::NextJavaFrame(int javaOnly) {
  while (Next(javaOnly)) {
    if (fMethod == 0 || (fMethod->fFlags & kMethodNative) == 0 || (fMethod->fFlags & kMethodCompiled) != 0) return 1;
  }
  return 0;
}

i32 ooFrameIterator::GetPC(int useAltPC) {
  if (fMethod == 0) return -1;
  if (fPC == 0) return fStoredPC;
  // An activation's innermost frame has no pending invoke, so its fAltPC is 0 and its own pc
  // serves.
  const u8* pc = useAltPC && fAltPC != 0 ? fAltPC : fPC;
  return (i32)(pc - fMethod->fByteCode->fCode);
}

i32 ooFrameIterator::GetLineNumber(i32 pcAdjust, int useAltPC) {
  if (fMethod == 0) return -1;
  if (fPC == 0) return fStoredLine;
  return ooByteCode::PCToLine(fMethod->fByteCode, GetPC(useAltPC) + pcAdjust);
}

void ooFrameIterator::PrintStackTrace(ooOutputStream* stream) {
  // Printing begins with a step, so a frame that is already current is left out; start from a
  // fresh or reset iterator.
  if (!NextJavaFrame(1)) {
    ooOutputStream_PrintfTo(stream, "\tThread is not running (no stack).\n");
    return;
  }
  ooOptions* options = &ooOptions::sInstance;
  do {
    ooMethod* method = fMethod;
    if (method == 0) continue;
    ooClass* owner = fClass;
    const char* file = "";
    const char* path = "";
    if (owner->fDebugInfo != 0) {
      if (owner->fDebugInfo[0] != 0) file = ooString_EnsureUTF8(owner->fDebugInfo[0]);
      if (options->fFullPath && owner->fDebugInfo[1] != 0) path = ooString_EnsureUTF8(owner->fDebugInfo[1]);
    }
    // A return pc can already belong to the next source line, so callers are located by their
    // invoke instruction.
    i32 pc = GetPC(1);
    i32 line = GetLineNumber(0, 1);
    char location[64];
    bool numbered;  // a location that starts with a number follows a ':'
    u16 flags = method->fFlags;
    if (flags & ooMethod::JNI) {
      ooFormat_snprintf(location, sizeof(location), "<JNI Native>");
      numbered = false;
    } else if (flags & kMethodCompiled) {
      numbered = true;
      if (line != -1 && pc != -1) {
        ooFormat_snprintf(location, sizeof(location), "%ld:%p <JIT>", (long)line, (void*)(uintptr_t)(pc + fCodeBase));
      } else if (line != -1) {
        ooFormat_snprintf(location, sizeof(location), "%ld <JIT>", (long)line);
      } else if (pc != -1) {
        ooFormat_snprintf(location, sizeof(location), "0x%08X <JIT>", (unsigned)(pc + fCodeBase));
      } else {
        ooFormat_snprintf(location, sizeof(location), "<JIT>");
        numbered = false;
      }
    } else if (flags & kMethodNative) {
      ooFormat_snprintf(location, sizeof(location), "<Native>");
      numbered = false;
    } else {
      numbered = true;
      if (options->fDecimalOffsets) {
        ooFormat_snprintf(location, sizeof(location), "%ld:%ld", (long)line, (long)pc);
      } else {
        ooFormat_snprintf(location, sizeof(location), "%ld:0x%lx", (long)line, (unsigned long)pc);
      }
    }
    const char* separator = numbered ? ":" : (path[0] != 0 || file[0] != 0 ? " " : "");
    ooOutputStream_PrintfTo(stream, "\tat %s.%s%s (%s%s%s%s)\n", ooString_EnsureUTF8(owner->fName), ooString_EnsureUTF8(method->fName),
         ooString_EnsureUTF8(method->fSignature), path, file, separator, location);
  } while (NextJavaFrame(1));
}
