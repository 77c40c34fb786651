// Interruptible blocking I/O: a thread about to block on a descriptor registers itself as
// its blocking owner; closing the descriptor through ooIO_CloseInterruptible then wakes the
// owner with SIGRTMAX-3 so that its call returns EINTR. Register only around the call.
#ifndef OO_IO_H
#define OO_IO_H

#include "platform/ooTypes.h"

// clear = false: the calling thread becomes the owner; true: the caller stops owning it.
// Nothing with -Xnosigonnetclose.
void ooIO_SetBlockingOwner(int descriptor, bool clear);
// Closes and wakes the owner. 0 or the errno of close.
int ooIO_CloseInterruptible(int descriptor);
// For a descriptor that another thread may be about to block on and whose owner closes it
// later: the open file is let go as by a close, but the number stays taken by a socket whose
// peer is gone, so that a thread reaching its call only now finds end of stream at once instead
// of waiting on, or reading, a file opened meanwhile under the same number; the owner's own
// close frees the number. Wakes the owner like ooIO_CloseInterruptible. 0 or an errno.
int ooIO_CloseUnderBlocked(int descriptor);
// Only while the descriptor is still registered to the thread with kernel id threadID (checked
// under the table's mutex, which ooIO_CloseInterruptible holds across its close): shuts the
// socket down both ways and wakes that thread with SIGRTMAX-3. Never closes. True when done.
bool ooIO_ShutdownBlocked(int descriptor, i32 threadID);
// The owner's kernel thread id, 0 when none.
i32 ooIO_GetBlockingOwner(int descriptor);

#endif
