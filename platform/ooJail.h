// The apparent root directory of -Xjail: every name a file is opened by is taken as lying
// under the jail's root, made canonical, and refused when the result would leave the jail
// (through "..", or a symbolic link that points outside).
#ifndef OO_JAIL_H
#define OO_JAIL_H

#include "platform/ooTypes.h"

// The path to hand to the OS for a name: the name itself when no jail is set, else the
// canonical path under the jail in outPath (size bytes). 0 when refused (errno says why:
// EACCES for a name that leaves the jail, ENAMETOOLONG, or the error of the jail root).
// May block: runs with the caller's MustComplete levels released.
const char* ooJail_MapPath(const char* name, char* outPath, u32 size);
// The same against a given root (the jail path option otherwise).
const char* ooJail_MapPathUnder(const char* root, const char* name, char* outPath, u32 size);

#endif
