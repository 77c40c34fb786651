// The class-loader registry: Java class loaders that announced themselves, held weakly, so that
// the classes they keep (outside the class table) can be counted and enumerated. Every operation
// runs under the Java heap's lock and drops dead nodes first; loader objects read from handles
// are held in GC frames while their fields are read. Lock order: "NameSpace::Lock" before the
// heap's lock.
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "memory/ooMemory.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooString.h"

namespace {

// Enters the Java heap's lock for the frame's life.
void LockHeap(ooILinkFrame* frame) { ooCSectionFrame_Push(frame, ooMemory::sJavaHeap->fLock); }

// The loader's Class[] and how many of its entries are classes, never more than it holds.
ooArray* ClassesOf(ooObject* loader, i32* outCount) {
  *outCount = 0;
  // A dead node's loader reads as null, so callers may pass GetLoader's answer straight in and get
  // a count of 0.
  if (loader == 0) return 0;
  ooArray* data = (ooArray*)ooWellKnown_GetObject(kWK_ClassLoader_classesData, loader);
  i32 count = ooWellKnown_GetInt(kWK_ClassLoader_classesCount, loader);
  // A missing array or a count of zero or less leaves the answer at 0. Otherwise the smaller
  // number wins: a count of 12 over an array of 10 gives 10.
  if (data == 0 || count <= 0) return data;
  *outCount = count < data->fLength ? count : data->fLength;
  return data;
}

// Copies the loader's classes into result from index on; answers the index after them. The
// result has room up to its length; nothing is written past it.
i32 CopyClassesOf(ooObject* loader, ooArray* result, i32 index) {
  i32 count;
  ooArray* data = ClassesOf(loader, &count);
  // Both bounds are needed: count limits what is read from the loader, the result's length what is
  // written. With index 8, a length of 10 and 5 classes, two are copied and 10 is returned.
  for (i32 i = 0; i < count && index < result->fLength; i++) {
    ooMemory_SetReference(result, &result->fObject[index++], data->fObject[i]);
  }
  return index;
}

}  // namespace

// Null for a null node or for a loader that has been collected. The answer is a plain pointer and
// does not keep the loader alive.
ooObject* ooClassLoaderNode::GetLoader(ooClassLoaderNode* node) {
  return node != 0 ? ooMemory_GetJavaWeakHandleObject(node->fHandle) : 0;
}

// The array may be longer than the number of classes in it; GetClassesCount tells how many entries
// are in use.
ooArray* ooClassLoaderNode::GetClassesData(ooClassLoaderNode* node) {
  ooObject* loader = GetLoader(node);
  return loader != 0 ? (ooArray*)ooWellKnown_GetObject(kWK_ClassLoader_classesData, loader) : 0;
}

i32 ooClassLoaderNode::GetClassesCount(ooClassLoaderNode* node) {
  i32 count;
  ClassesOf(GetLoader(node), &count);
  return count;
}

// Walks the list once, unlinking and deleting each node whose loader is gone. The other operations
// call this with the heap's lock already held, so that lock must allow the same thread to enter it
// again.
void ooNameSpace::PurgeClassLoaders(ooNameSpace* nameSpace) {
  ooILinkFrame lock;
  LockHeap(&lock);
  ooClassLoaderNode* node = nameSpace->fFirstClassLoader;
  while (node != 0) {
    // Read before the node may be deleted, since the walk goes on from it.
    ooClassLoaderNode* next = node->fNext;
    if (ooClassLoaderNode::GetLoader(node) == 0) {
      // Either neighbour may be missing, and then the list's own end pointer is moved instead.
      // With A, B, C and B dead, A and C are joined; when a sole node dies, both ends become null.
      if (node->fPrevious != 0) {
        node->fPrevious->fNext = next;
      } else {
        nameSpace->fFirstClassLoader = next;
      }
      if (next != 0) {
        next->fPrevious = node->fPrevious;
      } else {
        nameSpace->fLastClassLoader = node->fPrevious;
      }
      nameSpace->fClassLoaderCount--;
      // The node owns its weak handle, so the two are released together.
      ooMemory_DeleteJavaWeakHandle(node->fHandle);
      delete node;
    }
    node = next;
  }
  ooCSectionFrame_Pop(&lock);
}

// Registers a loader once: null and loaders already listed are ignored. New nodes go to the end,
// so the list keeps the order of registration.
void ooNameSpace::AddClassLoader(ooNameSpace* nameSpace, ooObject* loader) {
  if (loader == 0) return;
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  roots[0] = loader;
  ooILinkFrame lock;
  LockHeap(&lock);
  // The search and the append share one hold of the lock, so two threads cannot both add the same
  // loader.
  if (FindClassLoaderNode(nameSpace, roots[0]) == 0) {
    ooWeakHandle handle = ooMemory_NewJavaWeakHandle(roots[0]);
    ooClassLoaderNode* node = new ooClassLoaderNode;
    node->fHandle = handle;
    node->fNext = 0;
    node->fPrevious = nameSpace->fLastClassLoader;
    if (nameSpace->fLastClassLoader != 0) {
      nameSpace->fLastClassLoader->fNext = node;
    } else {
      nameSpace->fFirstClassLoader = node;
    }
    nameSpace->fLastClassLoader = node;
    nameSpace->fClassLoaderCount++;
  }
  ooCSectionFrame_Pop(&lock);
  ooLinkFrame_Pop(&frame);
}

u32 ooNameSpace::GetClassLoaderCount(ooNameSpace* nameSpace) {
  ooILinkFrame lock;
  LockHeap(&lock);
  PurgeClassLoaders(nameSpace);
  u32 count = nameSpace->fClassLoaderCount;
  ooCSectionFrame_Pop(&lock);
  return count;
}

// Index 0 is the loader registered longest ago among those alive; an index past the end gives
// null. Each call purges first, so indexes shift down when an earlier loader dies. The node still
// belongs to the registry, and a later purge deletes it once its loader is dead.
ooClassLoaderNode* ooNameSpace::GetClassLoaderNode(ooNameSpace* nameSpace, u32 index) {
  ooILinkFrame lock;
  LockHeap(&lock);
  PurgeClassLoaders(nameSpace);
  ooClassLoaderNode* node = nameSpace->fFirstClassLoader;
  for (u32 i = 0; i < index && node != 0; i++) node = node->fNext;
  ooCSectionFrame_Pop(&lock);
  return node;
}

// Compares object identity, so the caller must keep loader protected, as AddClassLoader does with
// its root.
ooClassLoaderNode* ooNameSpace::FindClassLoaderNode(ooNameSpace* nameSpace, ooObject* loader) {
  ooILinkFrame lock;
  LockHeap(&lock);
  PurgeClassLoaders(nameSpace);
  ooClassLoaderNode* node = nameSpace->fFirstClassLoader;
  while (node != 0 && ooClassLoaderNode::GetLoader(node) != loader) node = node->fNext;
  ooCSectionFrame_Pop(&lock);
  return node;
}

// Takes no lock and purges nothing itself: the caller holds the heap's lock and has just purged.
static u32 loaderClassTotal(ooNameSpace* nameSpace) {
  u32 total = 0;
  for (ooClassLoaderNode* node = nameSpace->fFirstClassLoader; node != 0; node = node->fNext) {
    total += (u32)ooClassLoaderNode::GetClassesCount(node);
  }
  return total;
}

u32 ooNameSpace::GetLoadedClassCount(ooNameSpace* nameSpace) {
  ooILinkFrame lock;
  LockHeap(&lock);
  PurgeClassLoaders(nameSpace);
  u32 count = nameSpace->fClassCount + loaderClassTotal(nameSpace);
  ooCSectionFrame_Pop(&lock);
  return count;
}

// Differs from GetLoadedClassCount only in the class table's share, which comes from
// fTotalClassCount; the loaders' share is still what the live ones hold now.
u32 ooNameSpace::GetTotalLoadedClassCount(ooNameSpace* nameSpace) {
  ooILinkFrame lock;
  LockHeap(&lock);
  PurgeClassLoaders(nameSpace);
  u32 count = nameSpace->fTotalClassCount + loaderClassTotal(nameSpace);
  ooCSectionFrame_Pop(&lock);
  return count;
}

// Lists the class table first, then each live loader's classes in registration order. With 40
// classes in the table and loaders holding 3 and 2, the array has 45 entries, or 40 when
// systemOnly is set.
ooArray* ooNameSpace::GetAllLoadedClasses(ooNameSpace* nameSpace, bool systemOnly) {
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  // The class table and the registry do not change while the heap's lock is held, and the
  // allocation below takes the same lock: the counts stay right.
  ooILinkFrame lock;
  LockHeap(&lock);
  PurgeClassLoaders(nameSpace);
  u32 count = nameSpace->fClassCount + (systemOnly ? 0 : loaderClassTotal(nameSpace));
  roots[0] = ooArray_New(nameSpace->fClassArrayClass, (i32)count);
  ooArray* result = (ooArray*)roots[0];
  i32 index = 0;
  for (u32 b = 0; b < nameSpace->fClassTableSize; b++) {
    // Each bucket is a chain through fLink. The index test keeps the writes inside the array
    // whatever the chains hold.
    for (ooClass* klass = nameSpace->fClassTable[b]; klass != 0 && index < result->fLength; klass = klass->fLink) {
      ooMemory_SetReference(result, &result->fObject[index++], klass);
    }
  }
  if (!systemOnly) {
    for (ooClassLoaderNode* node = nameSpace->fFirstClassLoader; node != 0; node = node->fNext) {
      // The allocation above may have collected a loader after the purge; its node then reads as
      // null and adds nothing.
      index = CopyClassesOf(ooClassLoaderNode::GetLoader(node), result, index);
    }
  }
  // Frames come off in the reverse of the order they were pushed: the lock first, then the GC
  // frame, which hands on the result.
  ooCSectionFrame_Pop(&lock);
  return (ooArray*)ooGCFrame_PopResult(&frame, roots[0]);
}

// A null or unregistered loader gives an empty array, not null.
ooArray* ooNameSpace::GetClassesOfLoader(ooNameSpace* nameSpace, ooObject* loader) {
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  roots[0] = loader;
  ooILinkFrame lock;
  LockHeap(&lock);
  i32 count = 0;
  // Only the count is kept. The allocation that follows may collect, so CopyClassesOf fetches the
  // loader's array afresh from the rooted loader.
  if (loader != 0 && FindClassLoaderNode(nameSpace, roots[0]) != 0) ClassesOf(roots[0], &count);
  roots[1] = ooArray_New(nameSpace->fClassArrayClass, count);
  if (count > 0) CopyClassesOf(roots[0], (ooArray*)roots[1], 0);
  ooCSectionFrame_Pop(&lock);
  return (ooArray*)ooGCFrame_PopResult(&frame, roots[1]);
}

// Searches the class table only, not the classes held by registered loaders. Accepts dots or
// slashes, and a full name or just the part after the last slash: "java.lang.String" and "String"
// both match java/lang/String. The first match in table order wins, so a short name shared by
// several packages gives whichever is met first.
ooClass* ooNameSpace::FindLoadedClassByName(ooNameSpace* nameSpace, const char* name) {
  u32 length = (u32)strlen(name);
  char* slashed = new char[length + 1];
  // Runs up to and including length, so the terminating zero is copied too.
  for (u32 i = 0; i <= length; i++) slashed[i] = name[i] == '.' ? '/' : name[i];
  ooClass* found = 0;
  ooILinkFrame lock;
  LockHeap(&lock);
  for (u32 b = 0; b < nameSpace->fClassTableSize && found == 0; b++) {
    for (ooClass* klass = nameSpace->fClassTable[b]; klass != 0; klass = klass->fLink) {
      if (klass->fName == 0) continue;
      if (strcmp(ooString_EnsureUTF8(klass->fName), slashed) == 0) {
        found = klass;
        // Leaves this chain only; the outer loop stops because found is now set.
        break;
      }
      const char* text = ooString_EnsureUTF8(klass->fName);
      const char* slash = strrchr(text, '/');
      // A name with no slash has already been compared whole above, so it needs no second test.
      if (slash != 0 && strcmp(slash + 1, slashed) == 0) {
        found = klass;
        break;
      }
    }
  }
  ooCSectionFrame_Pop(&lock);
  delete[] slashed;
  return found;
}
