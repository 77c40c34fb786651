// Calls into Java class loaders and ByteArrayInputStream (see the header), through the table of
// well-known references. Every loader method is java/lang/ClassLoader's own, called
// non-virtually, except findLoadedClass. Each entry is resolved before its object arguments are
// read.
#include "classes/ooClassLoaderCalls.h"

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "objects/ooArray.h"

namespace {

ooObject* resultObject(const ooJValue& value) {
  return value.fType == ooJValue::kReference ? value.fValue.fObject : 0;
}

}  // namespace

ooClass* ooClassLoaderCall_HandleLoadClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name, int resolve) {
  ooWellKnown_Resolve(kWK_ClassLoader_handleLoadClass, &loader, (ooObject**)&name);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ClassLoader_handleLoadClass, loader, name, resolve != 0);
  return (ooClass*)resultObject(result);
}

ooClass* ooClassLoaderCall_HandleLoadClassNoSystem(ooNameSpace* nameSpace, ooObject* loader, ooString* name) {
  ooWellKnown_Resolve(kWK_ClassLoader_handleLoadClassNoSystem, &loader, (ooObject**)&name);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ClassLoader_handleLoadClassNoSystem, loader, name);
  return (ooClass*)resultObject(result);
}

ooClass* ooClassLoaderCall_FindLoadedClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name) {
  ooWellKnown_Resolve(kWK_ClassLoader_findLoadedClass, &loader, (ooObject**)&name);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ClassLoader_findLoadedClass, loader, name);
  return (ooClass*)resultObject(result);
}

ooClass* ooClassLoaderCall_FindArrayClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name) {
  ooWellKnown_Resolve(kWK_ClassLoader_findArrayClass, &loader, (ooObject**)&name);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ClassLoader_findArrayClass, loader, name);
  return (ooClass*)resultObject(result);
}

void ooClassLoaderCall_InsertArrayClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name, ooClass* klass) {
  // The class record does not move: only the loader and the name need holding.
  ooWellKnown_Resolve(kWK_ClassLoader_insertArrayClass, &loader, (ooObject**)&name);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ClassLoader_insertArrayClass, loader, name, klass);
}

ooObject* ooClassLoaderCall_GetResourceAsStream(ooNameSpace* nameSpace, ooObject* loader, ooString* name) {
  ooWellKnown_Resolve(kWK_ClassLoader_getResourceAsStream, &loader, (ooObject**)&name);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ClassLoader_getResourceAsStream, loader, name);
  return resultObject(result);
}

ooObject* ooClassLoaderCall_NewByteArrayInputStream(ooNameSpace* nameSpace, ooArray* bytes) {
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = bytes;
  roots[1] = ooClass_NewInstance(ooWellKnown_Class(kWK_ByteArrayInputStream), 0);
  ooWellKnown_Resolve(kWK_ByteArrayInputStream_Constructor, &roots[1], &roots[0]);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ByteArrayInputStream_Constructor, roots[1], roots[0]);
  return ooGCFrame_PopResult(&frame, roots[1]);
}
