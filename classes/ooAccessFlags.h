// Translation of class-file access flags into the VM's flag words of classes, fields and
// methods, with the consistency checks both class parsers make. A false answer means the
// flags are refused (the parser throws ClassFormatError); the out values are then undefined.
#ifndef OO_ACCESS_FLAGS_H
#define OO_ACCESS_FLAGS_H

#include "platform/ooTypes.h"

// Class-file access bits.
enum : u32 {
  kAccPublic = 0x0001,
  kAccPrivate = 0x0002,
  kAccProtected = 0x0004,
  kAccStatic = 0x0008,
  kAccFinal = 0x0010,
  kAccSynchronized = 0x0020,
  kAccVolatile = 0x0040,
  kAccTransient = 0x0080,
  kAccNative = 0x0100,
  kAccInterface = 0x0200,
  kAccAbstract = 0x0400,
  kAccEnum = 0x4000,
};

// Class fFlags.
enum : u32 {
  kClassPublic = 0x1,
  kClassAbstract = 0x8,
  kClassFinal = 0x10,
  kClassInterface = 0x80,
  kClassDeprecated = 0x1000,
};
// Class fMoreFlags bit of an enum class.
enum : u32 { kClassMoreEnum = 0x100 };

// Field and method fFlags: the access level in the low two bits.
enum : u32 {
  kAccessLevelMask = 0x3,
  kAccessPublic = 1,
  kAccessPrivate = 2,
  kAccessProtected = 3,
};

// Field fFlags.
enum : u32 {
  kFieldStatic = 0x4,
  kFieldTransient = 0x8,
  kFieldFinal = 0x10,
  kFieldVolatile = 0x80,
  kFieldConstant = 0x200,
  kFieldSynthetic = 0x400,
  kFieldDeprecated = 0x1000,
  kField64BitWide = 0x2000,
};

// Method fFlags.
enum : u32 {
  kMethodStatic = 0x4,
  kMethodAbstract = 0x8,
  kMethodFinal = 0x10,
  kMethodSync = 0x40,
  kMethodNative = 0x80,
  kMethodConstructor = 0x100,  // also set for a static initialiser
  kMethodDontJIT = 0x800,
};

// An interface that is final, or a class both final and abstract, is refused. An enum class
// sets kClassMoreEnum in *outMoreFlags (its serial UID is then 0).
bool ooAccessFlags_TranslateClass(u32 accessFlags, u32* outFlags, u32* outMoreFlags);
// descriptor: the field's type ("J" and "D" are 64 bits wide).
bool ooAccessFlags_TranslateField(u32 accessFlags, bool inInterface, const char* descriptor, u32* outFlags);
// "<init>" and "<clinit>" "()V" are checked and become constructors; a "<clinit>" of another
// descriptor is an ordinary method.
bool ooAccessFlags_TranslateMethod(u32 accessFlags, bool inInterface, const char* name, const char* descriptor,
                                   u32* outFlags);

#endif
