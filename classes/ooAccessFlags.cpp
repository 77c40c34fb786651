// Access-flag translation for classes, fields and methods. The class-file word itself is kept
// by the caller beside the translated flags (reflection reads it).
#include "classes/ooAccessFlags.h"

#include <string.h>

// Maps each class-file access bit it knows to the VM's own bit and then judges the combination;
// other bits are ignored. Fields and methods share one helper for the access level, and its
// verdict is held in a local until the flag word has been stored. The class, field and method
// translators do not depend on each other and keep no state. Each stores its out words before its
// checks, so a caller has to look at the answer first.
bool ooAccessFlags_TranslateClass(u32 accessFlags, u32* outFlags, u32* outMoreFlags) {
  u32 flags = 0;
  if (accessFlags & kAccInterface) flags |= kClassInterface;
  if (accessFlags & kAccPublic) flags |= kClassPublic;
  if (accessFlags & kAccFinal) flags |= kClassFinal;
  if (accessFlags & kAccAbstract) flags |= kClassAbstract;
  *outFlags = flags;
  *outMoreFlags = (accessFlags & kAccEnum) ? (u32)kClassMoreEnum : 0u;
  // Abstract is not demanded of an interface: 0x0201 gives 0x81 and true, while 0x0211 is refused.
  if ((flags & kClassInterface) && (flags & kClassFinal)) return false;
  if ((flags & kClassFinal) && (flags & kClassAbstract)) return false;
  return true;
}

// The access level of fields and methods; false for public together with private or
// protected (private and protected together give protected).
static bool TranslateLevel(u32 accessFlags, u32* flags) {
  if (accessFlags & kAccPublic) *flags |= kAccessPublic;
  if (accessFlags & (kAccPrivate | kAccProtected)) {
    // The level is a two-bit number, not two separate bits: or-ing private (2) onto public (1)
    // would read as protected (3), so the clash has to be caught before the or.
    if ((*flags & kAccessLevelMask) == kAccessPublic) return false;
    *flags |= (accessFlags & kAccProtected) ? kAccessProtected : kAccessPrivate;
  }
  return true;
}

bool ooAccessFlags_TranslateField(u32 accessFlags, bool inInterface, const char* descriptor, u32* outFlags) {
  u32 flags = 0;
  bool ok = TranslateLevel(accessFlags, &flags);
  if (accessFlags & kAccFinal) flags |= kFieldFinal;
  if (accessFlags & kAccVolatile) flags |= kFieldVolatile;
  if (accessFlags & kAccTransient) flags |= kFieldTransient;
  if (accessFlags & kAccStatic) flags |= kFieldStatic;
  // The whole descriptor is compared, so an array such as "[J" is not marked wide.
  if (descriptor != 0 && (strcmp(descriptor, "J") == 0 || strcmp(descriptor, "D") == 0)) flags |= kField64BitWide;
  *outFlags = flags;
  if (!ok) return false;
  if (!inInterface) return !((flags & kFieldFinal) && (flags & kFieldVolatile));
  // An interface field must be public, static and final, and neither volatile nor transient:
  // 0x0019 becomes 0x15 and passes.
  u32 required = kFieldStatic | kFieldFinal;
  return (flags & kAccessLevelMask) == kAccessPublic && (flags & required) == required &&
         (flags & (kFieldVolatile | kFieldTransient)) == 0;
}

bool ooAccessFlags_TranslateMethod(u32 accessFlags, bool inInterface, const char* name, const char* descriptor,
                                   u32* outFlags) {
  u32 flags = 0;
  bool ok = TranslateLevel(accessFlags, &flags);
  if (accessFlags & kAccAbstract) flags |= kMethodAbstract;
  if (accessFlags & kAccStatic) flags |= kMethodStatic;
  if (accessFlags & kAccFinal) flags |= kMethodFinal;
  if (accessFlags & kAccSynchronized) flags |= kMethodSync;
  if (accessFlags & kAccNative) flags |= kMethodNative;
  *outFlags = flags;
  if (!ok || name == 0) return false;

  if (strcmp(name, "<init>") == 0) {
    if (flags & (kMethodFinal | kMethodNative | kMethodSync | kMethodAbstract | kMethodStatic)) return false;
    *outFlags = flags | kMethodConstructor;
    return true;
  }
  // This returns before the interface rule below, so an interface may have a static initialiser
  // although that is not abstract.
  if (strcmp(name, "<clinit>") == 0 && descriptor != 0 && strcmp(descriptor, "()V") == 0) {
    if (!(flags & kMethodStatic)) return false;
    *outFlags = flags | kMethodConstructor;
    return true;
  }
  if ((flags & kMethodAbstract) &&
      ((flags & (kMethodFinal | kMethodNative | kMethodStatic)) || (flags & kAccessLevelMask) == kAccessPrivate)) {
    return false;
  }
  // Abstract methods with a conflicting flag are gone by now; 0x0401 becomes 0x9 and passes.
  if (inInterface) return (flags & kMethodAbstract) && (flags & kAccessLevelMask) == kAccessPublic;
  return true;
}
