// Lazily resolved references to a Java class, method or field, and the table of the
// well-known ones. A record is resolved once, under "NameSpace::Lock", and never goes back;
// the resolved words are published before the resolved bit, so a reader that sees the bit
// may use them without the lock.
#ifndef OO_TRANSITIONVECTOR_H
#define OO_TRANSITIONVECTOR_H

#include <stdarg.h>

#include "platform/ooTypes.h"

struct ooClass;
struct ooField;
struct ooJValue;
struct ooMethod;
struct ooObject;

// Layout (i386, 20 bytes):
//   0 fClass/fClassName   4 fMethod/fField/fMemberName   8 fOffset/fAddress/fDescriptor
//  12 fReserved  16 fState (u8)
// fState: bit 0 resolved, bit 1 fClass holds a class record, bits 7-3 the kind.
struct ooTransitionVector {
  union {
    const char* fClassName;  // unresolved: slash name, or descriptor of an array or primitive class
    ooClass* fClass;         // resolved: the class; a method's declaring class; the class searched
  };
  union {
    const char* fMemberName;  // unresolved: member name (unused for classes and constructors)
    ooMethod* fMethod;        // resolved method reference
    ooField* fField;          // resolved field reference
  };
  union {
    const char* fDescriptor;  // unresolved: member descriptor (0 for classes)
    u32 fOffset;              // instance field: byte offset; virtual method: vtable index * 4; else 0
    u8* fAddress;             // static field: address of the value
  };
  u32 fReserved;  // 0 once resolved
  u8 fState;

  // Kinds (fState >> kKindShift).
  enum : u8 {
    kClass = 0,
    kConstructor = 1,        // "<init>" with the descriptor; called on the object given first
    kStaticMethod = 2,       // its class is initialised at resolution
    kNonvirtualMethod = 3,   // exactly that method
    kVirtualMethod = 4,      // the receiver's override
    kStaticField = 6,        // its class is initialised at resolution
    kInstanceField = 7,
  };

  enum : u8 {
    kResolved = 0x1,
    kClassCached = 0x2,
    kKindShift = 3,
  };
};

static_assert(offsetof(ooTransitionVector, fClass) == 0, "transition vector layout");
static_assert(offsetof(ooTransitionVector, fMethod) == 4, "transition vector layout");
static_assert(offsetof(ooTransitionVector, fOffset) == 8, "transition vector layout");
static_assert(offsetof(ooTransitionVector, fReserved) == 12, "transition vector layout");
static_assert(offsetof(ooTransitionVector, fState) == 16, "transition vector layout");
static_assert(sizeof(ooTransitionVector) == 20, "transition vector layout");

inline u8 ooTransitionVector_Kind(const ooTransitionVector* vector) {
  return (u8)(vector->fState >> ooTransitionVector::kKindShift);
}
inline bool ooTransitionVector_IsResolved(const ooTransitionVector* vector) {
  return (__atomic_load_n(&vector->fState, __ATOMIC_ACQUIRE) & ooTransitionVector::kResolved) != 0;
}

// Start-up: fills the well-known table from its entries (nothing is loaded) and points every
// slot at its record, as they stand from the start; any record resolved before is unresolved
// again.
void ooTransitionVector_InitializeAll();
// Makes vector an unresolved reference of the kind to the named class and member. The texts
// must live as long as the record.
void ooTransitionVector_Init(ooTransitionVector* vector, u8 kind, const char* className, const char* memberName,
                             const char* descriptor);

// Resolves the record (see the .cpp) and returns it. firstArgument is the caller's receiver
// or object (0 when none): a virtual reference with a null receiver throws
// NullPointerException once resolved. May load and initialise classes (and so run Java code and
// collect); throws NoClassDefFoundError, what loading or initialisation throws, or what the
// member lookup throws. A failed resolution leaves the record unresolved.
ooTransitionVector* ooTransitionVector_Resolve(ooTransitionVector* vector, ooObject* firstArgument);

// The call forms. Each resolves the record on first use (and may then collect and throw as
// Resolve does); afterwards none takes a lock or looks anything up.
// The resolved class (a method's declaring class, a field's class searched).
ooClass* ooTransitionVector_GetClass(ooTransitionVector* vector);
// Address of the instance field inside object; a null object throws NullPointerException.
void* ooTransitionVector_GetFieldAddress(ooTransitionVector* vector, ooObject* object);
// Address of the static field's value.
void* ooTransitionVector_GetStaticAddress(ooTransitionVector* vector);
// Calls the method with the Java arguments as C arguments (ooJava_CallMethodV's promotions);
// receiver is the object for constructors and instance methods and 0 for static methods. The
// result comes back in out. What the method throws propagates. Object arguments in the list
// are read after resolution: pass them resolved (ooTransitionVector_Resolve) when the record
// may still be unresolved and the collector may move them.
// The method a call of a resolved method reference with this receiver runs: the receiver's
// override for a virtual reference (IncompatibleClassChangeError for a receiver whose class
// does not have the method), else the resolved method itself.
ooMethod* ooTransitionVector_FindTarget(ooTransitionVector* vector, ooObject* receiver);
void ooTransitionVector_CallMethod(ooJValue* out, ooTransitionVector* vector, ooObject* receiver, ...);
void ooTransitionVector_CallMethodV(ooJValue* out, ooTransitionVector* vector, ooObject* receiver,
                                    va_list arguments);

#endif
