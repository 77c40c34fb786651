// Interim bridges from the class model to services not yet on the main line: data-flow analyses
// and the object-monitor hooks. Each keeps the behaviour of the final call as the VM stands
// today (no analysis exists, the hooks are the start-up no-ops); this pair is deleted as those
// services land.
#ifndef OO_CLASS_SEAMS_H
#define OO_CLASS_SEAMS_H

#include "platform/ooTypes.h"

// ooDataFlow: frees the cached analyses of a code record and its flow info.
void ooClassSeam_FreeAnalyses(void* code);
// The object-monitor enter and exit hooks.
void ooClassSeam_MonitorEnter(void* object);
void ooClassSeam_MonitorExit(void* object, int quiet);

#endif
