// The main class of a run. Names are looked up as interned Strings; the argument array is a
// global reference for the whole run, so main's caller needs no GC frame for it.
#include "launcher/ooMainClass.h"

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooJavaCall.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooPendingRecords.h"
#include "engine/ooWellKnown.h"
#include "objects/ooArray.h"
#include "options/ooOptions.h"
#include "options/ooVMProperties.h"
#include "memory/ooNativeAlloc.h"

#include <string.h>

ooClass* ooVM_LoadMainClass(const char* name) {
  // The archives of -jar and -scp are served by the Java system class loader, made here once
  // the archive has named its main class: it adds them to the class path.
  if (ooVM_HasProperty("secure.class.path")) {
    ooJValue loader;
    ooWellKnown_Call(&loader, kWK_ClassLoader_getTheSystemClassLoader, 0);
  }
  u32 length = (u32)strlen(name);
  void* owned[1];
  ooILinkFrame frame;
  ooPtrFrame_Push(&frame, owned, sizeof(owned));  // a throw frees the copy
  char* slashName = (char*)ooMemory_Malloc(length + 1);
  owned[0] = slashName;
  for (u32 i = 0; i <= length; i++) slashName[i] = name[i] == '.' ? '/' : name[i];
  ooClass* mainClass = ooNameSpace::LoadClass(ooNameSpace::sInstance, slashName, 0, 1, 1, 1, 0, 0);
  ooPtrFrame_Pop(&frame);
  ooMemory_Free(slashName);
  return mainClass;
}

ooMethod* ooVM_FindMainMethod(ooClass* mainClass) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  // Interning may collect: the class and the first name are held in a GC frame.
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = mainClass;
  roots[1] = (ooObject*)ooNameSpace::InternConstString(nameSpace, "main", -1);
  ooString* descriptor = ooNameSpace::InternConstString(nameSpace, "([Ljava/lang/String;)V", -1);
  ooMethod* method = ooClass::FindMethod((ooClass*)roots[0], (ooString*)roots[1], descriptor, 1, 0);
  ooLinkFrame_Pop(&frame);
  return method;
}

bool ooMethod_IsPublicStatic(ooMethod* method) {
  return (method->fFlags & ooMethod::ACCESS_MASK) == ooMethod::PUBLIC && (method->fFlags & ooMethod::STATIC) != 0;
}

void ooVM_CallMain(ooMethod* method, ooOptions* record) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  i32 count = record->fArgumentCount;
  ooArray* arguments = ooArray_New(nameSpace->fStringArrayClass, count);
  record->fArgumentArray = ooMemory_AddGlobalRef((ooObject*)arguments);
  for (i32 i = 0; i < count; i++) {
    // Arguments come from the host as they are: never refused for their bytes.
    ooString* text = ooVM_InternHostText(record->fArguments[i]);
    ooArray_StoreObject((ooArray*)record->fArgumentArray, i, (ooObject*)text, 1);
    delete[] record->fArguments[i];
    record->fArguments[i] = 0;
  }
  ooJValue result;
  ooJava_CallMethod(&result, method, 0, record->fArgumentArray);
}
