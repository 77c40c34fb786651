// PENDING: the NameSpace's class table is not built yet. Until it is, no class is ever found
// in it and a class added to it is dropped; the class table's own files replace these two
// (delete this file when they land).
#include "classes/ooNameSpace.h"

ooClass* ooNameSpace::FindSystemClass(ooNameSpace* nameSpace, const char* name) { return 0; }

void ooNameSpace::AddClass(ooNameSpace* nameSpace, ooClass* klass) {}
