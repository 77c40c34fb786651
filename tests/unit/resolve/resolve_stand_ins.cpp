// Test-only stand-ins for the class loader, preparation and the subtype tests, which other
// parts of the VM provide: LoadClass finds registered records and records its arguments;
// Prepare marks a class initialised unless it is invalid; the subtype tests walk the records.
#include <map>

#include "resolve_support.h"

std::vector<LoadCall> gLoadCalls;
std::function<void()> gDuringLoad;
std::vector<ooClass*> gPrepared;
int gImplementsInterfaceCalls;

namespace {
std::map<std::string, ooClass*>& registry() {
  static std::map<std::string, ooClass*> sClasses;
  return sClasses;
}
}  // namespace

void RegisterClass(ooClass* klass) { registry()[ooString_EnsureUTF8(klass->fName)] = klass; }
void UnregisterClass(const char* name) { registry().erase(name); }

ooClass* ooNameSpace::LoadClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader, int link, int prepare,
                                int initialize, int throwClassNotFound, int bootOnly) {
  gLoadCalls.push_back({name, classLoader, link, prepare, initialize, throwClassNotFound, bootOnly});
  auto found = registry().find(name);
  if (found == registry().end()) ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name));
  ooClass* klass = found->second;
  if (gDuringLoad) gDuringLoad();
  if (initialize) klass->fFlags |= ooClass::CLASSINITIALIZED;
  return klass;
}

void ooClass::Prepare(ooClass* klass, int link, int initialize) {
  if (initialize) gPrepared.push_back(klass);
  if (initialize && (klass->fInternal & INVALIDCLASS) == 0) klass->fFlags |= CLASSINITIALIZED;
}

namespace {
int implementsInterface(ooClass* klass, ooClass* interface) {
  for (ooClass* at = klass; at != nullptr; at = at->fSuperClass) {
    for (u32 i = 0; i < at->fInterfaceCount; i++) {
      ooClass* direct = at->fInterfaceClasses[i];
      if (direct == interface || implementsInterface(direct, interface)) return 1;
    }
  }
  return 0;
}
}  // namespace

int ooClass::ImplementsInterface(ooClass* klass, ooClass* interface) {
  gImplementsInterfaceCalls++;
  return implementsInterface(klass, interface);
}

int ooClass::IsSubclassOf(ooClass* klass, ooClass* other) {
  if (klass->IsInterface()) return ImplementsInterface(klass, other);
  for (ooClass* at = klass; at != nullptr; at = at->fSuperClass) {
    if (at == other) return 1;
  }
  return 0;
}
