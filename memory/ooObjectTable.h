// Reference tables of a heap: global references (reference-counted strong roots) and weak
// handles (cleared when their object dies), both node pools of ObjectRef nodes. Both tables
// are changed and read only under the heap lock (fLock).
#ifndef OO_OBJECT_TABLE_H
#define OO_OBJECT_TABLE_H

#include <stddef.h>

#include "memory/ooNodePool.h"
#include "platform/ooTypes.h"

struct ooObject;

// A node: {object, reference count (global references only), free link}. A weak handle is the
// address of its node. A free node's object is 0.
struct ObjectRef {
  ooObject* fObject;
  u32 fCount;
  ObjectRef* fFreeLink;
};
static_assert(offsetof(ObjectRef, fObject) == 0, "object table node layout");
static_assert(sizeof(ObjectRef) == 12, "object table node layout");

class ooObjectTable : public ooNodePool {
 public:
  ~ooObjectTable() override;
  // The node holding object, by a scan of every node of every chunk; 0 when none.
  ObjectRef* Find(ooObject* object);
  // Calls visit with every node in use (object not 0).
  void ForEach(void (*visit)(ObjectRef* node, void* context), void* context);
};

// A weak handle of the Java heap; 0 is no handle.
typedef ObjectRef* ooWeakHandle;

// Global-reference holders: removes the global reference of the object the holder held (when
// any), stores object into the holder and adds a global reference for it when it is not null.
// Answers the result of the add.
ooObject* ooMemory_AssignGlobalRef(ooObject** holder, ooObject* object);

// A global reference of the Java heap (ooMemory::AddGlobalRef); answers the object.
ooObject* ooMemory_AddGlobalRef(ooObject* object);

// Weak handles of the Java heap: they do not keep their object alive; after a collection the
// handle of an unreachable object reads 0.
ooWeakHandle ooMemory_NewJavaWeakHandle(ooObject* object);
// A null handle does nothing.
void ooMemory_DeleteJavaWeakHandle(ooWeakHandle handle);
// 0 for a null handle or while the table does not exist.
ooObject* ooMemory_GetJavaWeakHandleObject(ooWeakHandle handle);

#endif
