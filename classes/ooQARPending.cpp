// Stand-ins for the namespace and Java-call services of the archive readers (see the
// header). They hold no state.
#include "classes/ooQARPending.h"

#include <string.h>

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
