// Interruptible blocking I/O on sockets: a thread about to block on a descriptor registers
// itself as one of its blocking owners; closing the descriptor through ooIO_CloseInterruptible
// then shuts the socket down, which ends the call of every owner (a read or receive returns 0,
// accept fails, poll reports a hang-up). Register only around the call.
#ifndef OO_IO_H
#define OO_IO_H

#include "platform/ooTypes.h"

// clear = false: the calling thread becomes an owner; true: the caller stops owning it (other
// owners stay). Nothing with -Xnosigonnetclose.
void ooIO_SetBlockingOwner(int descriptor, bool clear);
// Closes, shut down first when it has an owner. 0 or the errno of close.
int ooIO_CloseInterruptible(int descriptor);
// For a descriptor that another thread may be about to block on and whose owner closes it
// later: the open file is let go as by a close, but the number stays taken by a socket whose
// peer is gone, so that a thread reaching its call only now finds end of stream at once instead
// of waiting on, or reading, a file opened meanwhile under the same number; the owner's own
// close frees the number. Shuts the socket down first (unless -Xnosigonnetclose), owner or
// not. 0 or an errno.
int ooIO_CloseUnderBlocked(int descriptor);
// Only while the descriptor is still registered to the thread with kernel id threadID (checked
// under the table's mutex, which ooIO_CloseInterruptible holds across its close): shuts the
// socket down both ways, which wakes it. Never closes. True when done.
bool ooIO_ShutdownBlocked(int descriptor, i32 threadID);
// The kernel thread id of an owner, 0 when none.
i32 ooIO_GetBlockingOwner(int descriptor);

#endif
