// System resources: the bytes of a resource on the class path (as a native copy, a byte[] or
// a ByteArrayInputStream), its file path, and the pushed class loaders' streams. The class
// path and its shared buffer are used under "NameSpace::Lock"; Java code runs without it.
#include "classes/ooNameSpace.h"

#include <string.h>

#include "classes/ooClassLoaderCalls.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooArray.h"
#include "objects/ooString.h"

namespace {

// The longest path GetSystemResourcePath reports, its NUL included.
const u32 kResourcePathSize = 2048;

// What a copy callback makes of the resource's bytes (a byte[] or a native block); it runs
// with the lock held and may throw.
typedef void* (*ooResourceCopy)(ooNameSpace* nameSpace, const u8* data, u32 length, ooObject** root);

void* copyToArray(ooNameSpace* nameSpace, const u8* data, u32 length, ooObject** root) {
  ooArray* array = ooArray_New(nameSpace->fByteArrayClass, (i32)length);
  *root = array;
  memcpy(array->fByte, data, length);
  return array;
}

void* copyToBlock(ooNameSpace* nameSpace, const u8* data, u32 length, ooObject** root) {
  void* block = ooMemory_Malloc(length != 0 ? length : 1);
  memcpy(block, data, length);
  return block;
}

struct ooResourceRead {
  const char* fName;
  ooResourceCopy fCopy;
  u32 fLength;
};

// Looks the resource up on the class path (boot flag clear) and hands its bytes to the copy
// callback; 0 when no source has it.
void* readResourceLocked(ooNameSpace* nameSpace, ooClassBuffer* buffer, ooObject** root, void* context) {
  ooResourceRead* read = (ooResourceRead*)context;
  u8* data = buffer->fData;
  u32 length = buffer->fCapacity;
  if (!ooClassPath::FindResource(&nameSpace->fClassPath, read->fName, &data, &length, false)) return 0;
  ooClassBuffer::Adopt(buffer, data, length);
  read->fLength = length;
  return read->fCopy(nameSpace, data, length, root);
}

// The resource's copy, or 0; a throw of copy arrives after the lock and the buffer are released.
void* findResource(ooNameSpace* nameSpace, const char* name, ooResourceCopy copy, u32* outLength) {
  ooResourceRead read = {name, copy, 0};
  void* result = ooNameSpace::WithClassBuffer(nameSpace, readResourceLocked, &read);
  *outLength = read.fLength;
  return result;
}

// One pushed loader's getResourceAsStream; its failure only means "not there".
ooObject* askLoader(ooNameSpace* nameSpace, ooObject* loader, ooString** name) {
  ooObject* volatile stream = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    stream = ooClassLoaderCall_GetResourceAsStream(nameSpace, loader, *name);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
  }
  return stream;
}

}  // namespace

ooObject* ooNameSpace::GetSystemResourceAsArray(ooNameSpace* nameSpace, const char* name) {
  u32 length = 0;
  return (ooObject*)findResource(nameSpace, name, copyToArray, &length);
}

u8* ooNameSpace::GetSystemResourceBytes(ooNameSpace* nameSpace, const char* name, u32* outSize) {
  u32 length = 0;
  u8* block = (u8*)findResource(nameSpace, name, copyToBlock, &length);
  *outSize = block != 0 ? length : 0;
  return block;
}

ooString* ooNameSpace::GetSystemResourcePath(ooNameSpace* nameSpace, const char* name) {
  char local[kResourcePathSize];
  char* buffer = local;
  u32 size = sizeof(local);
  ooILinkFrame lockFrame;
  ooCSectionFrame_Push(&lockFrame, nameSpace->fLock);
  bool found = ooClassPath::GetResourcePath(&nameSpace->fClassPath, name, &buffer, &size);
  ooCSectionFrame_Pop(&lockFrame);
  if (!found) {
    if (buffer != local) delete[] buffer;
    return 0;
  }
  void* blocks[1] = {0};
  ooILinkFrame owner;
  if (buffer != local) {
    ooPtrFrame_Push(&owner, blocks, sizeof(blocks));
    blocks[0] = buffer;
  }
  ooString* path = ooString_NewFromStandardUTF8((const u8*)buffer, (u32)strnlen(buffer, size), 1);
  if (buffer != local) {
    blocks[0] = 0;
    ooPtrFrame_Pop(&owner);
    delete[] buffer;
  }
  return path;
}

ooObject* ooNameSpace::GetSystemResourceAsStream(ooNameSpace* nameSpace, const char* name) {
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  ooArray* bytes = (ooArray*)GetSystemResourceAsArray(nameSpace, name);
  if (bytes != 0) {
    ooObject* stream = ooClassLoaderCall_NewByteArrayInputStream(nameSpace, bytes);
    return ooGCFrame_PopResult(&frame, stream);
  }
  if (nameSpace->fPushedLoaders == 0) return ooGCFrame_PopResult(&frame, 0);
  roots[0] = ooString_NewEx((const u8*)name, -1, 0);
  ooObject* stream = 0;
  for (ooPushedLoader* node = nameSpace->fPushedLoaders; node != 0 && stream == 0; node = node->fNext) {
    stream = askLoader(nameSpace, node->fLoader, (ooString**)&roots[0]);
  }
  return ooGCFrame_PopResult(&frame, stream);
}
