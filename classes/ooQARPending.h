// Services the archive readers need from modules that are still being built: the namespace's
// lock and interned names, and java/lang/System.properties.
// Each stand-in keeps the final behaviour's contract; the module that lands replaces it here.
#ifndef OO_QAR_PENDING_H
#define OO_QAR_PENDING_H

#include "platform/ooTypes.h"

struct ooNameSpace;

// "NameSpace::Lock" of the given namespace (nothing until the namespace exists).
void ooQARPending_EnterNameSpace(ooNameSpace* nameSpace);
void ooQARPending_LeaveNameSpace(ooNameSpace* nameSpace);

// The name of an archive handle: an interned String once the namespace interns names; until
// then a copy of the text made with new[], freed by ooQARPending_FreeName.
char* ooQARPending_InternName(ooNameSpace* nameSpace, const char* text);
void ooQARPending_FreeName(char* name);

// Stores key = value in java/lang/System.properties with Hashtable.put; false while that
// object is null (before java/lang/System is initialised, and until Java code runs at all).
bool ooQARPending_PutSystemProperty(const char* key, const char* value);

#endif
