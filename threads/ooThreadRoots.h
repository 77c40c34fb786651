// GC roots of the threads: each registered thread's Thread object and name, the object words of
// its record and, for a running thread, its link-frame chain (ooJThread::GcScanRoots); then the
// threads being started. Runs inside a collection (world stopped) and takes no locks.
#ifndef OO_THREAD_ROOTS_H
#define OO_THREAD_ROOTS_H

#include "engine/ooRootScan.h"
#include "platform/ooTypes.h"

struct ooNameSpace;

// objectCallback2 and stackCallback2 0: the first of each pair. Thread objects go to
// objectCallback2 (started threads) or objectCallback (threads being started); frame slots to
// stackCallback; copies and record words to stackCallback2.
void ooThreadQueue_ScanRoots(ooNameSpace* nameSpace, ooRootCallback objectCallback, ooRootCallback objectCallback2,
                             ooRootCallback stackCallback, ooRootCallback stackCallback2, i32 arg1, i32 arg2);

#endif
