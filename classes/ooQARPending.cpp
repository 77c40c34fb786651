// Stand-ins for the heap, namespace and Java-call services of the archive readers (see the
// header). They hold no state besides the stand-in heap lock.
#include "classes/ooQARPending.h"

#include "platform/ooCriticalSection.h"

#include <pthread.h>
#include <string.h>

static ooCriticalSectionMD sJavaHeapLock;
static pthread_once_t sJavaHeapLockOnce = PTHREAD_ONCE_INIT;

static void InitJavaHeapLock() { ooCriticalSection_Init(&sJavaHeapLock, "Memory::AllocLock"); }

ooCriticalSectionMD* ooQARPending_JavaHeapLock() {
  pthread_once(&sJavaHeapLockOnce, InitJavaHeapLock);
  return &sJavaHeapLock;
}

void ooQARPending_EnterNameSpace(ooNameSpace* nameSpace) {}
void ooQARPending_LeaveNameSpace(ooNameSpace* nameSpace) {}

char* ooQARPending_InternName(ooNameSpace* nameSpace, const char* text) {
  size_t length = strlen(text) + 1;
  char* copy = new char[length];
  memcpy(copy, text, length);
  return copy;
}

void ooQARPending_FreeName(char* name) { delete[] name; }

bool ooQARPending_PutSystemProperty(const char* key, const char* value) { return false; }
