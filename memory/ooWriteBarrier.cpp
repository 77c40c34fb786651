// Checked reference stores and the write barrier on the older-card table; see the header.
// The card update is a single locked OR: mutators storing into objects that share a card
// must not lose each other's bits, and the barrier never takes the heap lock.
#include "memory/ooWriteBarrier.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "memory/ooHeapBlock.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooAtomic.h"

OO_NO_SANITIZE_ADDRESS static inline u32 headerOf(const ooObject* object) { return ((const u32*)object)[-1]; }

// Sets the card holding the object's first payload byte. Base, bounds and table come from one
// descriptor read once: heap growth may publish a new one meanwhile, and a mark left in the
// replaced table is merged at the next world stop. Addresses outside the range (objects of
// another heap) have no card.
static inline void setOlderCard(ooMemory* heap, const ooObject* object) {
  const ooCardTable* cards = __atomic_load_n(&heap->fCards, __ATOMIC_ACQUIRE);
  if (cards == 0) return;
  u32 offset = (u32)object - cards->fLow;
  if (offset >= cards->fHigh - cards->fLow) return;
  ooAtomic_Or(&cards->fOlder[offset >> kCardWordShift], 1u << ((offset >> kCardShift) & 31));
}

void ooMemory_WriteBarrier(ooObject* holder, ooObject* value) {
  if (!ooMemory::sYoungActive || value == 0) return;
  if ((headerOf(value) & ooHeapBlockHeader::kYoung) == 0) return;
  if ((headerOf(holder) & ooHeapBlockHeader::kYoung) != 0) return;
  setOlderCard(ooMemory::sJavaHeap, holder);
}

void ooMemory_SetReference(ooObject* holder, ooObject** slot, ooObject* value) {
  if (holder == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  *slot = value;
  ooMemory_WriteBarrier(holder, value);
}

void ooMemory_SetArrayReference(ooObject* holder, ooArray** slot, ooArray* value) {
  ooMemory_SetReference(holder, (ooObject**)slot, value);
}

void ooMemory_SetStringReference(ooObject* holder, ooString** slot, ooString* value) {
  ooMemory_SetReference(holder, (ooObject**)slot, (ooObject*)value);
}

void ooMemory_SetClassReference(ooObject* holder, ooClass** slot, ooClass* value) {
  ooMemory_SetReference(holder, (ooObject**)slot, (ooObject*)value);
}

ooObject* ooMemory_DirtyCard(ooObject* object) {
  if (ooMemory::sYoungActive && object != 0 && (headerOf(object) & ooHeapBlockHeader::kYoung) == 0) {
    setOlderCard(ooMemory::sJavaHeap, object);
  }
  return object;
}

OO_NO_SANITIZE_ADDRESS static inline void clearYoung(ooObject* object) {
  __atomic_and_fetch((u32*)object - 1, ~ooHeapBlockHeader::kYoung, __ATOMIC_SEQ_CST);
}

void ooMemory::MakeOld(ooMemory* heap, ooObject* object) {
  if (object == 0) return;
  clearYoung(object);
  if (object->fVTable != 0 && heap->fStringClass != 0 && ooObject_Class(object) == heap->fStringClass) {
    ooArray* chars = ((ooString*)object)->fUnicodeChars;
    if (chars != 0) clearYoung(chars);
  }
}
