// Java-stack queries of a thread: the class (or its class loader) a number of Java frames up,
// and the first class on the stack that has a class loader. Only interpreted frames count;
// the thread walked must be the caller or stopped, since its published frame state is read.
#ifndef OO_JTHREADSTACK_H
#define OO_JTHREADSTACK_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooObject;
struct ooThreadUnix;

// depth for ooJThread_GetCallingClassLoader: the first non-null loader on the stack.
const u32 kFirstClassLoader = 0xFFFFFFFF;

// The class of the method depth Java frames up (0 and 1 both: the innermost); 0 when the stack
// has fewer frames. thread 0: the calling thread.
ooClass* ooJThread_GetCallingClass(ooThreadUnix* thread, u32 depth);
// That class's loader (0 for the boot loader or without such a frame); with kFirstClassLoader
// the loader of the first frame whose class has one.
ooObject* ooJThread_GetCallingClassLoader(ooThreadUnix* thread, u32 depth);
// The class of the first frame whose class has a class loader; 0 when none.
ooClass* ooJThread_GetClassLoadedClass(ooThreadUnix* thread);

#endif
