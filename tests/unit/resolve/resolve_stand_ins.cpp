// Test-only stand-in for loading by name, which the NameSpace provides: registered records
// are found by name, an invalid one is refused, and a found class is prepared as asked.
#include <map>

#include "resolve_support.h"

namespace {
std::map<std::string, ooClass*>& registry() {
  static std::map<std::string, ooClass*> sClasses;
  return sClasses;
}
}  // namespace

void RegisterClass(ooClass* klass) { registry()[ooString_EnsureUTF8(klass->fName)] = klass; }

void UnregisterClass(ooClass* klass) {
  auto found = registry().find(ooString_EnsureUTF8(klass->fName));
  if (found != registry().end() && found->second == klass) registry().erase(found);
}

ooClass* ooNameSpace::LoadClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader, int link, int prepare,
                                int initialize, int throwClassNotFound, int bootOnly) {
  auto found = registry().find(name);
  if (found == registry().end()) ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name));
  ooClass* klass = found->second;
  if ((klass->fInternal & ooClass::INVALIDCLASS) != 0) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name));
  }
  if (prepare && !klass->IsArray()) ooClass::Prepare(klass, link, initialize);
  return klass;
}
