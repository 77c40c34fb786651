// Process creation behind norq/lang/UnixProcess (natives/ooNativeFrame.h convention).
#ifndef OO_UNIXPROCESSNATIVES_H
#define OO_UNIXPROCESSNATIVES_H

#include "platform/ooTypes.h"

struct ooArray;

// Starts the child of the String[] command (environment: a String[] of "name=value" entries,
// or 0 to inherit the VM's; directory: a path or 0) with its standard streams on pipes; with
// redirect set its standard error goes into the standard-output pipe. 0 with the VM's ends
// (child's input, output, error) in outFds and the child's id in outPid, else an errno value
// (or -1); no descriptor of a failed spawn stays open. A null, empty or over-long array throws
// IOException, a null element NullPointerException. Runs outside "Thread::MustComplete" from
// the fork on.
int ooUnixProcess_Spawn(ooArray* command, ooArray* environment, const char* directory, int redirect, int* outFds,
                        int* outPid);

#endif
