#include "launcher/ooVM.h"

int ooVM_LauncherEntry(ooVMArgs* args, void* host) { return 1; }
