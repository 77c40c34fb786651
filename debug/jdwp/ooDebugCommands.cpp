// Object, string, array, class-loader, thread and frame commands, and method invocations that a
// debugger hands to a thread stopped by an event.
#include "debug/jdwp/ooDebugServer.h"

u32 ooDebugServer::RunPendingInvoke() { return 0; }
