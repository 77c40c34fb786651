// Attaching a debugger to the dying process, and the process helpers it spawns it with. The
// debugger is taken only from a fixed absolute path, never found through PATH.
#ifndef OO_DEBUGGER_H
#define OO_DEBUGGER_H

#include "platform/ooTypes.h"

#include <sys/types.h>

extern const char kDebuggerPath[];  // "/var/gdb"

// Attaches the debugger at kDebuggerPath to this process (program path: the executable's real
// path) and feeds it commands (a list ending with 0). With keep, true as soon as the debugger
// has been told to "continue"; else when it went through every command. False without one.
bool ooDebugger_AttachGDB(const char* programPath, const char* const* commands, bool keep);
// The same with the debugger given by its path.
bool ooDebugger_AttachWith(const char* debuggerPath, const char* programPath, const char* const* commands,
                           bool keep);

// Starts arguments[0] (looked up with ooProcess_FindInPath) with stdin, stdout and stderr on
// pipes: outDescriptors gets the write end of its stdin and the read ends of its stdout and
// stderr. At most 255 arguments, none 0.
bool ooProcess_SpawnWithPipes(int count, const char* const* arguments, pid_t* outPID, int outDescriptors[3]);
// A name with '/' when it is a file with its owner-execute bit, else the first such file
// along PATH (environment's "PATH=" entry, or the process's); 0 when none. The result is
// copied into buffer.
const char* ooProcess_FindInPath(const char* name, const char* const* environment, char* buffer, u32 size);
// Closes every descriptor from 3 up.
void ooProcess_CloseAllDescriptors();
// Copies err line by line and out character by character to standard output until prompt
// has been seen on out, or out ends.
void ooProcess_EchoUntil(int out, int err, const char* prompt);

#endif
