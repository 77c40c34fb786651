// The platform layer's view of the VM object and the interpreter's frames.
#include "platform/ooVMState.h"

#include "engine/ooFrameIterator.h"
#include "launcher/ooVM.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

// Passes host and started-flag access through to ooVM's statics, and answers stack queries with a
// frame iterator over the current thread; without a current thread the answer is false or nothing
// is printed.
u32* ooVMState_GetHost() { return (u32*)ooVM::sHost; }

void ooVMState_SetHost(u32* host) { ooVM_SetHost((ooHost*)host); }

void* ooVMState_GetHostHook(int word) {
  u32* host = ooVMState_GetHost();
  // The index counts u32 words, not bytes: word 2 is read at byte offset 8.
  return host != 0 ? reinterpret_cast<void*>(host[word]) : 0;
}

bool ooVMState_IsStarted() { return ooVM::sStarted != 0; }

void ooVMState_SetStarted(bool started) { ooVM::sStarted = started ? 1 : 0; }

bool ooVMState_HasJavaFrame() {
  ooThread* thread = ooThread_GetCurrent();
  if (thread == 0) return false;
  ooFrameIterator iterator(thread);
  return iterator.NextJavaFrame(1) != 0;
}

void ooVMState_PrintJavaStack(ooOutputStream* stream) {
  ooThread* thread = ooThread_GetCurrent();
  if (thread == 0) return;
  ooFrameIterator iterator(thread);
  iterator.PrintStackTrace(stream);
}
