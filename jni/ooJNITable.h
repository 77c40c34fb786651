// The JNI function table and the registered-natives list the native binder consults. Every
// thread record stores the table's address as its first word, so the record is its JNIEnv.
#ifndef OO_JNITABLE_H
#define OO_JNITABLE_H

#include "jni/include/jni.h"
#include "platform/ooTypes.h"

struct ooClass;
struct ooMethod;

// 232 words: 0 to 3 reserved, then the functions in the published slot order.
extern JNINativeInterface_ JNINativeInterface;

// One RegisterNatives call: one block, the entries followed by their copied texts.
struct ooJNIRegisteredEntry {
  char* fName;
  char* fSignature;
  void* fFunction;  // 0 once the binder took it
};
struct ooJNIRegisteredNatives {
  ooJNIRegisteredNatives* fNext;
  ooClass* fClass;  // raw: the record does not keep the class reachable
  i32 fCount;
  ooJNIRegisteredEntry fEntries[];
};
static_assert(sizeof(ooJNIRegisteredNatives) == 3 * sizeof(void*), "registration record header");
static_assert(sizeof(ooJNIRegisteredEntry) == 3 * sizeof(void*), "registration entry");

// The function RegisterNatives recorded for the native method, taken out of the list (the
// newest registration naming the method decides), or 0. Takes the list's own lock.
void* ooJNI_TakeRegisteredNative(ooMethod* method);
// Unlinks and frees a record; one not in the list is left alone.
void ooJNI_RemoveRegisteredNatives(ooJNIRegisteredNatives* record);

#endif
