// Interim forms of the records and services that try frames, link frames and the
// exception creators use from subsystems not built yet (the heaps, monitors, objects,
// strings and the class model). Each keeps its final name and only the fields used here;
// the issue that builds a subsystem deletes its section and includes its real header
// instead. Nothing else in the VM may define these names.
#ifndef OO_PENDING_RECORDS_H
#define OO_PENDING_RECORDS_H

#include "platform/ooTypes.h"

// ---------------------------------------------------------------------------------
// Objects, strings and the class model. Until the heap and the class world exist an object
// is a block of the pending heap: {chain link, class name, block header word}, then the
// object itself with its two-word header.

struct ooObject {
  u32 fVTable;   // 0 until classes load; the class name is kept in the block
  u32 fMonitor;

  // The object's class name in slash form; "<INVALID>" for a pointer that is no object.
  static const char* GetClassName(ooObject* object);
};

// A String keeps its text NUL-terminated behind the header.
struct ooString : ooObject {
  u32 fLength;    // bytes, without the NUL
  char fText[1];
};

// Makes a String of length bytes of text (-1: up to the NUL).
ooString* ooString_New(const char* text, i32 length);
const char* ooString_EnsureUTF8(ooString* string);

struct ooClass : ooObject {
  ooString* fName;          // slash form
  u16 fMoreFlags;           // bit 0: collectable
  ooObject* fClassLoader;   // 0 for boot classes
  ooString** fDebugInfo;    // {source file, source directory, absolute path} or 0
};

// Normalised code: fCode is the first code byte; fLineTable is the line-number table
// (entry count, then {start pc, line} pairs) or 0.
struct ooByteCode {
  u16 fStackSize;
  u16 fLocalSize;
  u16 fFlags;
  u16 fCodeLength;
  const u16* fLineTable;
  const u8* fCode;

  // The source line of a pc offset; -1 without a line table.
  static i32 PCToLine(ooByteCode* code, i32 pc);
};

struct ooMethod {
  ooString* fName;
  ooString* fSignature;
  u16 fFlags;               // 0x80 native, 0x1000 JNI native, 0x2000 compiled
  u16 fNumArgs;             // argument slots, receiver included
  ooClass* fClass;
  ooByteCode* fByteCode;
};

// The pending heap: a block made here is an object until the process ends (nothing is
// collected before the collector exists). size counts the object header.
ooObject* ooPendingObject_New(const char* className, u32 size);

// The Java heap's answers for root scanning: the word is the start of a live object; a
// found root is handed on (compaction on, or its block header's mark bit differs from the
// current mark value).
bool ooMemory_IsJavaObject(u32 word);
bool ooMemory_NeedsVisit(ooObject* object);
// The current mark value and compaction switch the visit test compares with.
extern u32 ooMemory_sMarkValue;
extern u8 ooMemory_sCompact;
// The block header word in front of an object of the pending heap.
u32* ooPendingObject_Header(ooObject* object);

// Registers a global root of the Java heap; objects of the pending heap never move or die.
ooObject* ooMemory_AddGlobalRef(ooObject* object);

// ---------------------------------------------------------------------------------
// Throwables. Until classes load a throwable is a placeholder object of its class carrying
// the fields the VM reads and writes.

struct ooPendingThrowable : ooObject {
  ooString* fDetailMessage;  // java/lang/Throwable.detailMessage
  ooObject* fCause;          // ExceptionInInitializerError.exception, InvocationTargetException.target
  i32* fStackTrace;          // java/lang/Throwable.stacktrace: count, then {method, pc offset, line}
};

// Makes a throwable of the class (slash form), its constructor run; 0 when it cannot.
ooObject* ooPendingThrowable_New(const char* className);
// The checked stores into Throwable.detailMessage and into the cause field of
// ExceptionInInitializerError (exception) or InvocationTargetException (target).
void ooThrowable_SetDetailMessage(ooObject* throwable, ooString* message);
void ooThrowable_SetCause(ooObject* throwable, ooObject* cause);
ooString* ooThrowable_GetDetailMessage(ooObject* throwable);
// The recorded trace, 0 when none: element 0 the frame count, then three words per frame.
i32* ooThrowable_GetStackTrace(ooObject* throwable);

// ---------------------------------------------------------------------------------
// Native memory: the real front-ends.

#include "memory/ooNativeAlloc.h"

// ---------------------------------------------------------------------------------
// Object monitors: the exit hook slot, a no-op answering 0 until monitors are installed.

struct ooObjMonitor {
  static int (*sExitProc)(ooObject* object, int quiet);
};

#endif
