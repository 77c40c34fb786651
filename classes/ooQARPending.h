// Services the archive readers need from modules that are still being built:
// java/lang/System.properties.
// Each stand-in keeps the final behaviour's contract; the module that lands replaces it here.
#ifndef OO_QAR_PENDING_H
#define OO_QAR_PENDING_H

#include "platform/ooTypes.h"

// Stores key = value in java/lang/System.properties with Hashtable.put; false while that
// object is null (before java/lang/System is initialised, and until Java code runs at all).
bool ooQARPending_PutSystemProperty(const char* key, const char* value);

#endif
