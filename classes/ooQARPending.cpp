// Stand-ins for the Java-call services of the archive readers (see the
// header). They hold no state.
#include "classes/ooQARPending.h"

bool ooQARPending_PutSystemProperty(const char* key, const char* value) { return false; }
