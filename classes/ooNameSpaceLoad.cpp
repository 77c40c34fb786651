// Loading classes by name: the general entry point, system classes from the class table, the
// class path and the pushed class loaders, descriptors, primitive names and the class table.
// "NameSpace::Lock" guards the class table, the class path and the shared class buffer; it is
// left before Java code runs and before a class is prepared.
#include "classes/ooNameSpace.h"

#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooClassState.h"
#include "classes/ooClassLoaderCalls.h"
#include "classes/ooJClass.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "objects/ooUTF8.h"
#include "platform/ooFormat.h"
#include "verifier/ooVerifier.h"

namespace {

// Names up to this many bytes are copied out of a descriptor on the stack.
const u32 kDescriptorNameLocal = 99;

// The whole name: a class-file name may hold a NUL that a C-text comparison would stop at.
bool hasName(ooClass* klass, const char* name) {
  if (klass->fName == 0) return false;
  const char* text = ooString_EnsureUTF8(klass->fName);
  size_t length = strlen(name);
  return ooString_UTFLength(klass->fName) == length && memcmp(text, name, length) == 0;
}

// Step 2 of a system-class load, lock held: the class path's bytes parsed into a new record
// and registered. *delivered tells whether a source had the bytes; 0 when it had none or
// when the parsed name is another class's.
ooClass* readFromClassPath(ooNameSpace* nameSpace, const char* name, int bootOnly, ooClassBuffer* buffer,
                           ooObject** root, bool* delivered) {
  int boot = bootOnly;
  u8* data = buffer->fData;
  u32 length = buffer->fCapacity;
  *delivered = ooClassPath::FindClass(&nameSpace->fClassPath, name, &data, &length, &boot);
  if (!*delivered) return 0;
  ooClassBuffer::Adopt(buffer, data, length);
  ooJClass::Allocate(nameSpace, 0, 0, (ooJClass**)root);
  ooJClass::Parse((ooJClass*)*root, data, length);
  ooClass* klass = (ooClass*)*root;
  if (!hasName(klass, name)) return 0;
  if (boot) klass->fMoreFlags |= ooClass::MORE_BOOTSOURCE;
  ooNameSpace::AddClass(nameSpace, klass);
  return klass;
}

// One pushed loader's findLoadedClass (loaded) or handleLoadClassNoSystem; its failure only
// means "not there".
ooClass* askLoader(ooNameSpace* nameSpace, ooObject* loader, ooString** name, bool loaded) {
  ooClass* volatile found = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    found = loaded ? ooClassLoaderCall_FindLoadedClass(nameSpace, loader, *name)
                   : ooClassLoaderCall_HandleLoadClassNoSystem(nameSpace, loader, *name);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
  }
  return found;
}

// Asks the pushed loaders with "NameSpace::Lock" left; a throw travels on once the lock is
// held again.
ooClass* askPushedLoaders(ooNameSpace* nameSpace, const char* name) {
  if (nameSpace->fPushedLoaders == 0) return 0;
  ooCriticalSection_Leave(nameSpace->fLock);
  ooClass* volatile found = 0;
  const char* thrownType = 0;
  void* thrownValue = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    found = ooNameSpace::FindClassInPushedLoaders(nameSpace, name);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    thrownType = handler.fType;
    thrownValue = handler.fValue;
  }
  ooCriticalSection_Enter(nameSpace->fLock);
  if (thrownType != 0) ooCatchHandler_Throw(thrownType, thrownValue);
  return found;
}

struct ooSystemLoad {
  const char* fName;
  int fBootOnly;
};

// The system-class load under "NameSpace::Lock": the class table, then the class path, then
// the pushed loaders when no source had the bytes. A boot-only load (a loader without parent)
// sees no class of the user's class path, also when one of that name is loaded already.
void* loadSystemClassLocked(ooNameSpace* nameSpace, ooClassBuffer* buffer, ooObject** root, void* context) {
  ooSystemLoad* load = (ooSystemLoad*)context;
  ooClass* found = ooNameSpace::FindSystemClass(nameSpace, load->fName);
  if (found != 0 && load->fBootOnly && (found->fMoreFlags & ooClass::MORE_BOOTSOURCE) == 0 &&
      !found->IsPrimitive() && ooClassPath::sBootRuleDisabled <= 0) {
    found = 0;
  } else if (found == 0) {
    bool delivered = false;
    found = readFromClassPath(nameSpace, load->fName, load->fBootOnly, buffer, root, &delivered);
    if (!delivered) found = askPushedLoaders(nameSpace, load->fName);
  }
  *root = found;
  return found;
}

}  // namespace

void ooNameSpace::ThrowNotFound(const char* name, int throwClassNotFound) {
  if (!ooException::sExceptionsReady) {
    ooFormat_printf("Failed to load class : %s\n", name);
    ooCatchHandler_Throw(kCatchTypeText, (void*)"failed to load system classes");
  }
  ooObject* error = throwClassNotFound ? ooException::ClassNotFound(name) : ooException::NoClassDef(name);
  ooCatchHandler_Throw(kCatchTypeObject, error);
}

ooClass* ooNameSpace::LoadClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader, int link,
                                int prepare, int initialize, int throwClassNotFound, int bootOnly) {
  if (name[0] == '[') return LoadArrayClass(nameSpace, name, classLoader, bootOnly);
  ooClass* klass;
  if (classLoader == 0 || bootOnly || ooUTF8_IsPrimitiveTypeName(name)) {
    klass = LoadSystemClass(nameSpace, name, classLoader, throwClassNotFound, bootOnly);
  } else {
    ooObject* roots[1];
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    roots[0] = classLoader;
    ooString* symbol = InternConstString(nameSpace, name, -1);
    klass = ooClassLoaderCall_HandleLoadClass(nameSpace, roots[0], symbol, 0);
    ooGCFrame_PopResult(&frame, klass);
    if (klass == 0) ThrowNotFound(name, throwClassNotFound);
  }
  if (ooClassState_IsUnusable(klass)) ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name));
  if (prepare) ooClass::Prepare(klass, link, initialize);
  return klass;
}

void* ooNameSpace::WithClassBuffer(ooNameSpace* nameSpace, ClassBufferTask task, void* context) {
  ooILinkFrame lockFrame;
  ooCSectionFrame_Push(&lockFrame, nameSpace->fLock);
  ooClassBuffer buffer;
  ooClassBuffer::Init(&buffer);
  ooObject* roots[1];
  ooGCFrame rootFrame;
  ooGCFrame_Push(&rootFrame, roots, sizeof(roots));
  void* volatile result = 0;
  const char* thrownType = 0;
  void* thrownValue = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    result = task(nameSpace, &buffer, roots, context);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    thrownType = handler.fType;
    thrownValue = handler.fValue;
  }
  ooClassBuffer::Release(&buffer);
  ooGCFrame_PopResult(&rootFrame, thrownType != 0 ? 0 : roots[0]);
  ooCSectionFrame_Pop(&lockFrame);
  if (thrownType != 0) ooCatchHandler_Throw(thrownType, thrownValue);
  return result;
}

ooClass* ooNameSpace::LoadSystemClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader,
                                      int throwClassNotFound, int bootOnly) {
  ooSystemLoad load = {name, bootOnly};
  ooClass* klass = (ooClass*)WithClassBuffer(nameSpace, loadSystemClassLocked, &load);
  if (klass == 0) ThrowNotFound(name, throwClassNotFound);
  return klass;
}

ooClass* ooNameSpace::FindClassInPushedLoaders(ooNameSpace* nameSpace, const char* name) {
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooString_NewEx((const u8*)name, -1, 0);
  ooClass* found = 0;
  for (int pass = 0; pass < 2 && found == 0; pass++) {
    for (ooPushedLoader* node = nameSpace->fPushedLoaders; node != 0 && found == 0; node = node->fNext) {
      found = askLoader(nameSpace, node->fLoader, (ooString**)&roots[0], pass == 0);
    }
  }
  return (ooClass*)ooGCFrame_PopResult(&frame, found);
}

void ooNameSpace::PushClassLoader(ooNameSpace* nameSpace, ooObject* loader) {
  ooObject* reference = ooMemory_AddGlobalRef(loader);
  ooPushedLoader* node = (ooPushedLoader*)ooMemory_Malloc(sizeof(ooPushedLoader));
  node->fNext = 0;
  node->fLoader = reference;
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  ooPushedLoader* volatile* link = &nameSpace->fPushedLoaders;
  while (*link != 0) link = &(*link)->fNext;
  __sync_synchronize();  // readers walk without the lock: the node is complete before it is linked
  *link = node;
  ooCSectionFrame_Pop(&frame);
}

ooClass* ooNameSpace::ClassFromDescriptor(ooNameSpace* nameSpace, const char* descriptor, ooObject* classLoader,
                                          int bootOnly) {
  char letter = descriptor[0];
  if (letter == '[') return LoadArrayClass(nameSpace, descriptor, classLoader, bootOnly);
  if (letter != 'L') {
    for (int i = 0; i < 9; i++) {
      if (letter != 0 && kPrimitiveTypes[i].fTypeLetter[0] == letter) return nameSpace->fPrimitiveClasses[i];
    }
    return 0;
  }
  const char* start = descriptor + 1;
  const char* end = strchr(start, ';');
  if (end == 0) return 0;
  u32 length = (u32)(end - start);
  char local[kDescriptorNameLocal + 1];
  char* name = local;
  void* blocks[1];
  ooILinkFrame owner;
  bool onHeap = length > kDescriptorNameLocal;
  if (onHeap) {
    ooPtrFrame_Push(&owner, blocks, sizeof(blocks));  // a throw of the load frees the text
    name = (char*)ooMemory_Malloc(length + 1);
    blocks[0] = name;
  }
  memcpy(name, start, length);
  name[length] = 0;
  ooClass* klass = LoadClass(nameSpace, name, classLoader, 0, 1, 1, 0, bootOnly);
  if (onHeap) {
    blocks[0] = 0;
    ooPtrFrame_Pop(&owner);
    ooMemory_Free(name);
  }
  return klass;
}

ooClass* ooNameSpace::FindPrimitiveClass(ooNameSpace* nameSpace, const char* name) {
  for (int i = 0; i < 9; i++) {
    if (strcmp(kPrimitiveTypes[i].fName, name) == 0) return nameSpace->fPrimitiveClasses[i];
  }
  ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name));
}

void ooNameSpace::AddClass(ooNameSpace* nameSpace, ooClass* klass) {
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  u32 size = nameSpace->fClassTableSize;
  u32 bucket;
  if (klass->IsArray()) {
    ooArrayClass* array = ooArrayClass::From(klass);
    bucket = ooClass::HashArrayName(array->fElementClass, array->fDimensions, size);
  } else {
    bucket = ooClass::HashName(klass->fName, size);
  }
  klass->fLink = nameSpace->fClassTable[bucket];
  nameSpace->fClassTable[bucket] = klass;
  nameSpace->fClassCount++;
  nameSpace->fTotalClassCount++;
  ooCSectionFrame_Pop(&frame);
}

ooClass* ooNameSpace::FindSystemClass(ooNameSpace* nameSpace, const char* name) {
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  ooClass* found = 0;
  ooString* symbol = LookupConstString(nameSpace, name, (u32)strlen(name));
  if (symbol != 0) {
    ooClass* klass = nameSpace->fClassTable[ooClass::HashName(symbol, nameSpace->fClassTableSize)];
    for (; klass != 0; klass = klass->fLink) {
      if (klass->fClassLoader == 0 && klass->fName == symbol) {
        found = klass;
        break;
      }
    }
  }
  ooCSectionFrame_Pop(&frame);
  return found;
}

ooClass* ooNameSpace::FindArrayClass(ooNameSpace* nameSpace, ooClass* element, u32 dimensions) {
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  ooClass* found = 0;
  ooClass* klass = nameSpace->fClassTable[ooClass::HashArrayName(element, dimensions, nameSpace->fClassTableSize)];
  for (; klass != 0; klass = klass->fLink) {
    if (!klass->IsArray()) continue;
    ooArrayClass* array = ooArrayClass::From(klass);
    if (array->fDimensions == dimensions && array->fElementClass == element) {
      found = klass;
      break;
    }
  }
  ooCSectionFrame_Pop(&frame);
  return found;
}

void ooNameSpace::VerifyClass(ooNameSpace* nameSpace, ooClass* klass) { ooVerifier_VerifyClass(klass, nameSpace); }
