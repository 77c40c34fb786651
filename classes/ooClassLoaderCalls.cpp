// Calls into Java class loaders and ByteArrayInputStream (see the header). Every loader
// method is java/lang/ClassLoader's own, called non-virtually, except findLoadedClass.
#include "classes/ooClassLoaderCalls.h"

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooJavaCall.h"
#include "engine/ooLinkFrame.h"
#include "objects/ooArray.h"

namespace {

// Shared by the three calls that take just a name and answer a Class; handleLoadClass also takes a
// boolean, so it spells out its own signature.
const char kLoadClassSig[] = "(Ljava/lang/String;)Ljava/lang/Class;";

// Answers 0 for a result that is not a reference, so the caller cannot tell that case from a null
// returned by the Java method. The object comes back in no GC frame: the caller must protect it
// before anything that may collect.
ooObject* resultObject(const ooJValue& value) {
  return value.fType == ooJValue::kReference ? value.fValue.fObject : 0;
}

}  // namespace

// A Java Class object and its ooClass record are the same object here, so the result is simply
// cast.
ooClass* ooClassLoaderCall_HandleLoadClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name, int resolve) {
  ooJValue result;
  // The Java parameter is a boolean, so any non-zero resolve is passed as 1: a resolve of 2
  // arrives as true.
  ooJava_CallNonvirtualMethodByName(&result, nameSpace->fClassLoaderClass, "handleLoadClass",
                                    "(Ljava/lang/String;Z)Ljava/lang/Class;", loader, name, resolve != 0);
  return (ooClass*)resultObject(result);
}

ooClass* ooClassLoaderCall_HandleLoadClassNoSystem(ooNameSpace* nameSpace, ooObject* loader, ooString* name) {
  ooJValue result;
  ooJava_CallNonvirtualMethodByName(&result, nameSpace->fClassLoaderClass, "handleLoadClassNoSystem", kLoadClassSig,
                                    loader, name);
  return (ooClass*)resultObject(result);
}

ooClass* ooClassLoaderCall_FindLoadedClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name) {
  ooJValue result;
  // Virtual dispatch starts from the loader's own class, so an override there, if it has one,
  // answers instead of ClassLoader's method.
  ooJava_CallVirtualMethodByName(&result, nameSpace->fClassLoaderClass, "findLoadedClass", kLoadClassSig, loader,
                                 name);
  return (ooClass*)resultObject(result);
}

ooClass* ooClassLoaderCall_FindArrayClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name) {
  ooJValue result;
  ooJava_CallNonvirtualMethodByName(&result, nameSpace->fClassLoaderClass, "findArrayClass", kLoadClassSig, loader,
                                    name);
  return (ooClass*)resultObject(result);
}

void ooClassLoaderCall_InsertArrayClass(ooNameSpace* nameSpace, ooObject* loader, ooString* name, ooClass* klass) {
  // The result slot is filled only because the call needs one; a V method has nothing to read
  // back.
  ooJValue result;
  ooJava_CallNonvirtualMethodByName(&result, nameSpace->fClassLoaderClass, "insertArrayClass",
                                    "(Ljava/lang/String;Ljava/lang/Class;)V", loader, name, klass);
}

ooObject* ooClassLoaderCall_GetResourceAsStream(ooNameSpace* nameSpace, ooObject* loader, ooString* name) {
  ooJValue result;
  ooJava_CallNonvirtualMethodByName(&result, nameSpace->fClassLoaderClass, "getResourceAsStream",
                                    "(Ljava/lang/String;)Ljava/io/InputStream;", loader, name);
  return resultObject(result);
}

ooObject* ooClassLoaderCall_NewByteArrayInputStream(ooNameSpace* nameSpace, ooArray* bytes) {
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // Loading the class, creating the instance and running the constructor may each collect, so the
  // array is read back from its root for the constructor call instead of from the parameter.
  roots[0] = bytes;
  ooClass* klass = ooNameSpace::LoadClass(nameSpace, "java/io/ByteArrayInputStream", 0, 1, 1, 1, 0, 0);
  roots[1] = ooClass_NewInstance(klass, 0);
  ooJValue result;
  ooJava_CallNonvirtualMethodByName(&result, klass, "<init>", "([B)V", roots[1], roots[0]);
  // The stream is taken from its root, not from a local copy made before the constructor ran.
  return ooGCFrame_PopResult(&frame, roots[1]);
}
