// Interim bridges from the class model to services not yet on the main line: the object-monitor
// hooks. Each keeps the behaviour of the final call as the VM stands today (the hooks are the
// start-up no-ops); this pair is deleted as those services land.
#ifndef OO_CLASS_SEAMS_H
#define OO_CLASS_SEAMS_H

#include "platform/ooTypes.h"

// The object-monitor enter and exit hooks.
void ooClassSeam_MonitorEnter(void* object);
void ooClassSeam_MonitorExit(void* object, int quiet);

#endif
