// Stand-ins for the NameSpace's loading and verification calls; see the header.
#include "classes/ooLinkPending.h"

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"

// Finds a class by its interned name in the NameSpace's table, holding the lock only for the chain
// walk, and prepares it after release. A missing or invalid class throws instead of returning 0;
// classLoader plays no part.
ooClass* ooLinkPending_LoadClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader) {
  ooString* symbol = ooNameSpace::FindConstString(nameSpace, name, -1);
  ooClass* found = 0;
  if (symbol != 0) {
    ooNameSpace::EnterLock(nameSpace);
    // Pointer comparison suffices because both names are interned.
    found = nameSpace->fClassTable[ooClass::HashName(symbol, nameSpace->fClassTableSize)];
    while (found != 0 && found->fName != symbol) found = found->fLink;
    ooNameSpace::LeaveLock(nameSpace);
  }
  if (found == 0 || (found->fInternal & ooClass::INVALIDCLASS) != 0) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name));
  }
  ooClass::Prepare(found, 0, 1);
  return found;
}

void ooLinkPending_VerifyClass(ooNameSpace* nameSpace, ooClass* klass) {}
