// Each thread's Java stack: a mapping of the thread's stack size (a guard page at its low
// end) holding the interpreter's frames, which grow down across nested activations.
#ifndef OO_JAVASTACK_H
#define OO_JAVASTACK_H

#include "platform/ooTypes.h"

struct ooThreadUnix;

// Maps the region on first use; 0 when it cannot be mapped.
u32* ooJavaStack_Top(ooThreadUnix* thread);
// Unmaps the region (thread end). Nothing when none was mapped.
void ooJavaStack_Release(ooThreadUnix* thread);

#endif
