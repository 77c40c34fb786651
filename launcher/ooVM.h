// The VM object and the program's entry points.
#ifndef OO_VM_H
#define OO_VM_H

#include "platform/ooTypes.h"

struct ooVMArgs {
  int fCount;
  char** fVector;
};

int ooVM_LauncherEntry(ooVMArgs* args, void* host);

#endif
