// Object, string, array, class-loader, thread and frame commands of the debug server, and the
// invoke hand-over. Each runs on the server thread inside the event-request guard, reads the
// rest of its command from the packet, writes its reply data and answers a JDWP error code.
#ifndef OO_DEBUG_COMMANDS_H
#define OO_DEBUG_COMMANDS_H

#include "platform/ooTypes.h"

class ooJDWPPacket;
struct ooClass;
struct ooObject;
struct ooString;
struct ooThreadUnix;

// ClassType.SetValues (2), InvokeMethod (3) and NewInstance (4).
u16 ooDebugCommands_ClassType(ooJDWPPacket* packet, ooClass* klass);
// ObjectReference 2, 3, 5, 6, 7 and 8 on a live object.
u16 ooDebugCommands_ObjectReference(ooJDWPPacket* packet, ooObject* object);
u16 ooDebugCommands_StringReference(ooJDWPPacket* packet, ooString* string);
u16 ooDebugCommands_ArrayReference(ooJDWPPacket* packet, ooObject* array);
// loader 0: the boot loader.
u16 ooDebugCommands_ClassLoaderReference(ooJDWPPacket* packet, ooObject* loader);
u16 ooDebugCommands_ClassObjectReference(ooJDWPPacket* packet);
// ThreadReference 8 to 11 on a live thread.
u16 ooDebugCommands_ThreadReference(ooJDWPPacket* packet, ooThreadUnix* thread);
// The set's leading thread and frame ID are read here.
u16 ooDebugCommands_StackFrame(ooJDWPPacket* packet);

// A thread whose frames may be read: a system thread, one the debugger suspended, or one in
// Object.wait.
bool ooDebugCommands_IsInspectable(ooThreadUnix* thread);
// A running system thread other than the caller is read with the world stopped: true when this
// stopped it (then ResumeForFrames undoes it).
bool ooDebugCommands_StopForFrames(ooThreadUnix* thread);
void ooDebugCommands_ResumeForFrames();

// The disabled-collection table: the first slot holding the object is emptied.
void ooDebugCommands_EnableCollection(ooObject* object);
// Every slot emptied (the debugger disposed of its objects or left).
void ooDebugCommands_ReleaseDisabledCollections();

#endif
