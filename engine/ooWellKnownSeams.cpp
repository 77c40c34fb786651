// Interim bridge; see the header.
#include "engine/ooWellKnownSeams.h"

bool ooWellKnownSeam_JavaRuns() { return true; }
