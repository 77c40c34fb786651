// An empty function. A call to it keeps the compiler from merging or moving the word accesses
// around it (the fdlibm functions rely on this): it must stay out of line.
#ifndef OO_NOOP_H
#define OO_NOOP_H

void ooNoOp();

#endif
