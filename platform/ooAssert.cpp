// Failure path of ooAssert: the checking build stops at the first broken invariant.
#include "platform/ooTypes.h"

#include <stdio.h>
#include <stdlib.h>

void ooAssert_Failed(const char* expr, const char* file, int line) {
  fprintf(stderr, "NOR-Q INTERNAL ERROR: assertion %s failed at %s:%d\n", expr, file, line);
  fflush(stderr);
  abort();
}
