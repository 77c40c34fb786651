// Interim bridges; see the header.
#include "classes/ooClassSeams.h"

// Before the monitor hooks are installed they do nothing, as at start-up.
void ooClassSeam_MonitorEnter(void* object) {}
void ooClassSeam_MonitorExit(void* object, int quiet) {}
