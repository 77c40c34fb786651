// java/lang/Object natives; the identity hash they share with System.identityHashCode is the
// monitor store's (threads/ooObjMonitor.h).
#ifndef OO_OBJECT_NATIVES_H
#define OO_OBJECT_NATIVES_H

#include "platform/ooTypes.h"
#include "threads/ooObjMonitor.h"

#endif
