// PENDING: the preloaded-class bundle loader is not built yet. Until it is, a bundle loads no
// class; the bundle loader's own file replaces this one (delete this file when it lands).
#include "classes/ooNameSpace.h"

const u8* ooNameSpace::LoadClassBundle(ooNameSpace* nameSpace, const u8* bytes, u32 size, ooObject* classLoader) {
  return bytes;
}
