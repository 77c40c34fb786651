// The platform layer's view of the VM object and the thread core.
// Until the launcher and the Java thread core are linked in, this family holds the host
// pointer and the started flag itself, and no caller has a thread record or a Java frame.
#include "platform/ooVMState.h"

static u32* sHost;          // 0 = no host interface
static volatile u8 sStarted;

u32* ooVMState_GetHost() { return __atomic_load_n(&sHost, __ATOMIC_ACQUIRE); }

void ooVMState_SetHost(u32* host) { __atomic_store_n(&sHost, host, __ATOMIC_RELEASE); }

void* ooVMState_GetHostHook(int word) {
  u32* host = ooVMState_GetHost();
  return host != 0 ? reinterpret_cast<void*>(host[word]) : 0;
}

bool ooVMState_IsStarted() { return sStarted != 0; }

void ooVMState_SetStarted(bool started) { sStarted = started ? 1 : 0; }

const char* ooVMState_CurrentThreadName() { return "system"; }

bool ooVMState_HasThreadRecord() { return false; }

bool ooVMState_HasJavaFrame() { return false; }

void ooVMState_PrintJavaStack(ooOutputStream* stream) {}
