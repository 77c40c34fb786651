// Out-of-line on purpose; see the header.
#include "platform/ooNoOp.h"

__attribute__((noinline, used)) void ooNoOp() { __asm__ volatile("" ::: "memory"); }
