// The VM object and the program's entry points: start-up in its fixed order, running
// the main class, and the VM-wide state of the life cycle.
#ifndef OO_VM_H
#define OO_VM_H

#include "launcher/ooHost.h"
#include "platform/ooTypes.h"

struct ooOptions;

// {count, vector}: a VM command line.
struct ooVMArgs {
  int fCount;
  char** fVector;
};

class ooVM {
 public:
  // Slot 0: 0 started, 1 command line handled and nothing to run, 2 failed.
  virtual int Initialize(int argc, char** argv);
  // Slot 1: orderly shut-down; returns 1.
  virtual int Shutdown(int waitFlag);
  virtual void Nop();
  // Slot 3: runs the main class; the process exit status 0 or 1.
  virtual int RunMainClass(ooOptions* record);
  // Slot 4: links the built-in native-method tables.
  virtual void RegisterNativeTables();
  // Slot 5: true when the class path could be assembled.
  virtual bool SetupClassPath();

  int Run(int argc, char** argv);

  static ooHost* sHost;        // 0 when no host
  static u8 sStarted;          // set once start-up passed its try frame
  static u8 sHeartBeatStop;    // set by the shut-down wait: the heart-beat and monitor threads end
  static i64 sStartTime;       // milliseconds, taken after the main option pass
  static ooVM* sCurrent;       // the VM whose main option pass succeeded
};

int ooVM_LauncherEntry(ooVMArgs* args, ooHost* host);
int ooVM_CreateForJNI(ooVMArgs* args, ooHost* host);
void ooVM_SetHost(ooHost* host);
int ooVM_ShutdownCurrent(int flag);
u8 ooVM_IsStarted();
void ooVM_RunPlugin();
void ooVM_AddMemoryArchive(const u8* data, u32 size, const char* name, int bootFlag);
bool ooVM_RegisterMemoryArchives();
void ooBSP_Load(int* argc, char*** argv);

// Start-up observation for tests: when set, called with the name of each stage of
// ooVM::Initialize as it begins.
extern void (*ooVM_sStageHook)(const char* stage);

#endif
