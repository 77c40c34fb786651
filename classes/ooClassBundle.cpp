// Preloaded-class bundles ("!$*01"): a u32 big-endian class count, then that many class
// images back to back, each parsed and added to the NameSpace. The first failure of any kind
// ends the bundle quietly; the classes added before it stay. Start-up loads bundles before the
// exceptions exist, so the load runs in an early-failure scope: a failure needs no object.
#include <string.h>

#include "classes/ooJClass.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARReader.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"

namespace {

u32 ReadU32BE(const u8* p) { return (u32)p[0] << 24 | (u32)p[1] << 16 | (u32)p[2] << 8 | p[3]; }

__attribute__((noreturn)) void Refuse() { ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat(0)); }

}  // namespace

const u8* ooNameSpace::LoadClassBundle(ooNameSpace* nameSpace, const u8* bytes, u32 size, ooObject* classLoader) {
  const u8* end = bytes + size;
  const u8* volatile position = bytes;
  ooGCFrame roots;
  ooObject* slots[1];
  ooGCFrame_Push(&roots, slots, sizeof slots);
  ooCatchHandler handler;
  ooException::sEarlyFailureScopes++;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    if (size < 4) Refuse();
    u32 count = ReadU32BE(bytes);
    position = bytes + 4;
    for (u32 i = 0; i < count; i++) {
      const u8* image = position;
      u32 left = (u32)(end - image);
      // A stored bundle cannot carry the run-time prefix that a pre-parsed image needs.
      if (left >= 4 && ReadU32BE(image) == kQARImageMagic) Refuse();
      ooJClass* klass = ooJClass::Allocate(nameSpace, 0, 0, (ooJClass**)&slots[0]);
      u32 consumed = 0;
      ooJClass::Parse(klass, image, left, &consumed);
      // One class per name: a bundle never replaces a class already defined.
      ooILinkFrame lock;
      ooCSectionFrame_Push(&lock, nameSpace->fLock);
      if (FindSystemClass(nameSpace, ooString_EnsureUTF8(klass->fName)) != 0) Refuse();
      // Only boot sources preload (the boot rule): a bundle's classes are boot classes.
      klass->fMoreFlags |= ooClass::MORE_BOOTSOURCE;
      AddClass(nameSpace, klass);
      ooCSectionFrame_Pop(&lock);
      position = image + consumed;
      if (ooOptions::sInstance.fVerbose) ooFormat_printf("[loaded %s]\n", ooString_EnsureUTF8(klass->fName));
    }
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
  }
  ooException::sEarlyFailureScopes--;
  ooLinkFrame_Pop(&roots);
  return position;
}
