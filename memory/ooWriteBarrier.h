// Checked reference stores and the write barrier. Every reference store into a heap object
// goes through ooMemory_SetReference (or a typed twin); a bulk copy into an object array is
// followed by ooMemory_DirtyCard on the array. Runs in mutator threads without the heap lock.
#ifndef OO_WRITE_BARRIER_H
#define OO_WRITE_BARRIER_H

#include "platform/ooTypes.h"

struct ooObject;
struct ooArray;
struct ooString;
struct ooClass;

// Card geometry of the card tables: one bit per 128-byte card, 32 cards per word, so one
// word covers 4096 bytes of the Java heap from its fLowAddress, least significant bit first.
static const u32 kCardShift = 7;
static const u32 kCardWordShift = 12;

// After a reference store: while young collection is active, a non-null young value stored
// into an old holder sets the holder's card in fOlderCards (a locked OR).
void ooMemory_WriteBarrier(ooObject* holder, ooObject* value);

// Stores value into slot, a field of holder, and applies the barrier. A null holder throws
// NullPointerException before anything is stored.
void ooMemory_SetReference(ooObject* holder, ooObject** slot, ooObject* value);
void ooMemory_SetArrayReference(ooObject* holder, ooArray** slot, ooArray* value);
void ooMemory_SetStringReference(ooObject* holder, ooString** slot, ooString* value);
void ooMemory_SetClassReference(ooObject* holder, ooClass** slot, ooClass* value);

// While young collection is active, sets the card of an old object in fOlderCards; answers
// the object. Used after bulk copies into object arrays.
ooObject* ooMemory_DirtyCard(ooObject* object);

#endif
