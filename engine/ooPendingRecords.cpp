// Interim records and services; see the header. The pending heap chains its blocks under a
// spin lock so that any thread may make and test objects.
#include "engine/ooPendingRecords.h"

#include <sched.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// ---------------------------------------------------------------------------------
// The pending heap

struct ooPendingBlock {
  ooPendingBlock* fNext;
  const char* fClassName;
  u32 fHeader;  // the block header word right before the object: bit 0 is the mark bit
};

static ooPendingBlock* sBlocks;
static volatile int sBlocksLock;

static void lockBlocks() {
  while (__sync_lock_test_and_set(&sBlocksLock, 1)) sched_yield();
}
static void unlockBlocks() { __sync_lock_release(&sBlocksLock); }

static ooPendingBlock* blockOf(ooObject* object) { return (ooPendingBlock*)object - 1; }

static bool isBlockObject(u32 word) {
  if (word == 0 || (word & 3) != 0) return false;
  lockBlocks();
  bool found = false;
  for (ooPendingBlock* block = sBlocks; block != 0 && !found; block = block->fNext) {
    found = (u32)(uintptr_t)(block + 1) == word;
  }
  unlockBlocks();
  return found;
}

ooObject* ooPendingObject_New(const char* className, u32 size) {
  ooPendingBlock* block = (ooPendingBlock*)calloc(1, sizeof(ooPendingBlock) + size);
  if (block == 0) abort();
  block->fClassName = className;
  block->fHeader = ooMemory_sMarkValue ^ 1;
  lockBlocks();
  block->fNext = sBlocks;
  sBlocks = block;
  unlockBlocks();
  return (ooObject*)(block + 1);
}

u32* ooPendingObject_Header(ooObject* object) { return &blockOf(object)->fHeader; }

u32 ooMemory_sMarkValue;
u8 ooMemory_sCompact;

bool ooMemory_IsJavaObject(u32 word) { return isBlockObject(word); }

bool ooMemory_NeedsVisit(ooObject* object) {
  if (!isBlockObject((u32)(uintptr_t)object)) return true;  // no mark bit to read
  return ooMemory_sCompact != 0 || (*ooPendingObject_Header(object) & 1) != ooMemory_sMarkValue;
}

ooObject* ooMemory_AddGlobalRef(ooObject* object) { return object; }

const char* ooObject::GetClassName(ooObject* object) {
  if (!isBlockObject((u32)(uintptr_t)object)) return "<INVALID>";
  return blockOf(object)->fClassName;
}

ooString* ooString_New(const char* text, i32 length) {
  u32 bytes = length < 0 ? (u32)strlen(text) : (u32)length;
  ooString* string = (ooString*)ooPendingObject_New("java/lang/String", sizeof(ooString) + bytes);
  string->fLength = bytes;
  memcpy(string->fText, text, bytes);
  string->fText[bytes] = 0;
  return string;
}

const char* ooString_EnsureUTF8(ooString* string) { return string->fText; }

i32 ooByteCode::PCToLine(ooByteCode* code, i32 pc) {
  const u16* table = code->fLineTable;
  if (table == 0 || table[0] == 0) return -1;
  u32 count = table[0];
  const u16* entries = table + 1;
  for (u32 i = 0; i + 1 < count; i++) {
    if (entries[2 * i] <= pc && pc < entries[2 * (i + 1)]) return entries[2 * i + 1];
  }
  return entries[2 * (count - 1) + 1];
}

// ---------------------------------------------------------------------------------
// Throwables

ooObject* ooPendingThrowable_New(const char* className) {
  return ooPendingObject_New(className, sizeof(ooPendingThrowable));
}

void ooThrowable_SetDetailMessage(ooObject* throwable, ooString* message) {
  ((ooPendingThrowable*)throwable)->fDetailMessage = message;
}

void ooThrowable_SetCause(ooObject* throwable, ooObject* cause) { ((ooPendingThrowable*)throwable)->fCause = cause; }

ooString* ooThrowable_GetDetailMessage(ooObject* throwable) {
  return ((ooPendingThrowable*)throwable)->fDetailMessage;
}

i32* ooThrowable_GetStackTrace(ooObject* throwable) { return ((ooPendingThrowable*)throwable)->fStackTrace; }

// ---------------------------------------------------------------------------------
// Object monitors

static int noMonitorExit(ooObject* object, int quiet) { return 0; }
int (*ooObjMonitor::sExitProc)(ooObject* object, int quiet) = noMonitorExit;
