// GC roots of the class world: interned Strings, every class of the NameSpace's table with its
// statics and reflection cache, and one class's side objects. The scanners run inside a
// collection (heap lock held, world stopped) and take no locks; every root passes the
// visiting rule (ooRootScan_Visits) before it reaches a callback.
#ifndef OO_CLASS_ROOTS_H
#define OO_CLASS_ROOTS_H

#include "engine/ooRootScan.h"
#include "platform/ooTypes.h"

struct ooClass;
struct ooNameSpace;

// The class world. rootCallback 0: the static callback takes every root. Interns that may be
// dropped (weak, bit 2 of fUTFLengthFlags) are no roots: the collector drops them once nothing
// else holds them.
void ooNameSpace_ScanRoots(ooNameSpace* nameSpace, ooRootCallback staticCallback, ooRootCallback rootCallback,
                           i32 arg1, i32 arg2);
// The classes of registered class loaders that are still alive: each collectable class (it has
// a loader, or is marked collectable) goes to the root callback, then its side objects as for
// ooClass_ScanRoots.
void ooNameSpace_ScanLoaderClasses(ooNameSpace* nameSpace, ooRootCallback staticCallback, ooRootCallback rootCallback,
                                   i32 arg1, i32 arg2);
// One class: its loader and protection domain (as copies), its String constants with their
// char arrays, then its reference statics and reflection cache through the static callback.
void ooClass_ScanRoots(ooNameSpace* nameSpace, ooClass* klass, ooRootCallback staticCallback,
                       ooRootCallback rootCallback, i32 arg1, i32 arg2);

#endif
