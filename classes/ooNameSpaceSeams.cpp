// Interim bridges; see the header. The class path is empty.
#include "classes/ooNameSpaceSeams.h"

#include "classes/ooClassPath.h"

namespace {
// One area backs each buffer set up here, so two in use at once would overwrite each other's
// bytes.
u8 sClassArea[ooClassBuffer::kStaticSize];
}

bool ooNameSpaceSeam_FindClass(ooClassPath* path, const char* name, u8** data, u32* length, int* bootFlag) {
  return false;
}

bool ooNameSpaceSeam_FindResource(ooClassPath* path, const char* name, u8** data, u32* length, bool bootOnly) {
  return false;
}

// Leaves buffer and size untouched, so GetSystemResourcePath still sees its local array and
// deletes nothing.
bool ooNameSpaceSeam_GetResourcePath(ooClassPath* path, const char* name, char** buffer, u32* size) {
  return false;
}

void ooNameSpaceSeam_InitBuffer(ooClassBuffer* buffer) {
  buffer->fData = sClassArea;
  buffer->fCapacity = sizeof(sClassArea);
}

// A replacement block must come from new[]; resetting to the static area makes a repeated release
// free nothing.
void ooNameSpaceSeam_ReleaseBuffer(ooClassBuffer* buffer) {
  if (buffer->fData != sClassArea) delete[] buffer->fData;
  ooNameSpaceSeam_InitBuffer(buffer);
}

void ooNameSpaceSeam_LoadCoreClasses(ooNameSpace* nameSpace) {}
