// java/lang/Object natives and the identity hash they share with System.identityHashCode.
#ifndef OO_OBJECT_NATIVES_H
#define OO_OBJECT_NATIVES_H

#include "platform/ooTypes.h"

struct ooObject;

extern "C" i32 ooObject_IdentityHashCode(ooObject* object);

#endif
