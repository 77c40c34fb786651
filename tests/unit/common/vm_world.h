// Start-up steps the runtime tests share: the thread lock and primordial record, the heaps,
// the NameSpace with the embedded System.qar and its core classes, the preallocated
// throwables; and a try frame that names what a body threw. Call the start from one set-up
// per process, before any test body allocates.
#ifndef VM_WORLD_H
#define VM_WORLD_H

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "classes/ooClassPath.h"
#include "classes/ooClassSource.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARFile.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooPendingRecords.h"
#include "engine/ooRegisters.h"
#include "engine/ooThrowable.h"
#include "engine/ooTransitionVector.h"
#include "launcher/ooSystemArchive.h"
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"

// The NameSpace (ooNameSpace::sInstance) with System.qar as its boot class path, the built-in
// native tables registered and the core classes loaded, as start-up makes it.
inline void LoadTestClassWorld() {
  ooTransitionVector_InitializeAll();
  ooNativeTables_RegisterAll();
  ASSERT_EQ(0, ooNameSpace::Startup());
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooQARFile* archive = new ooQARFile();
  archive->OpenMemory(ooSystemArchive_Data, ooSystemArchive_Size, nameSpace, "System.qar");
  ooClassPath::Add(&nameSpace->fClassPath, new ooQARClassSource(archive, true), false);
  ooNameSpace::LoadCoreClasses(nameSpace);
}

// "ThreadQueue::Lock", the primordial thread record, the heaps, the class world and the
// exception creators. The heaps take the current options, or with bareCommandLine those of a
// command line holding only the program name.
inline void StartTestVM(bool bareCommandLine = false) {
  if (bareCommandLine) {
    char* argv[] = {(char*)"quirn", nullptr};
    ooOptions::EarlyPass(&ooOptions::sInstance, 1, argv);
  }
  ooThreadQueue::CreateLock();
  if (ooThread_GetCurrent() == nullptr) ooThreadUnix_InitializePrimordial();
  ASSERT_EQ(1, ooMemory_InitGlobals());
  ASSERT_EQ(1, ooMemory_Startup());
  LoadTestClassWorld();
  ooException::Initialize();
  ASSERT_EQ(1, ooException::sExceptionsReady);
  // The collector runs here only under the checking build's stress seam (QUIRN_STRESSGC).
  if (ooMemory_sStress.fEvery != 0) ooMemory_StartCollection(false);
}

// A new instance of the loaded class (slash form) without its constructor; the class world of
// StartTestVM must exist. A test keeps it only while nothing collects, or roots it.
inline ooObject* NewTestObject(const char* className = "java/lang/Object") {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooClass* klass = ooNameSpace::LoadClass(nameSpace, className, nullptr, 1, 1, 0, 0, 0);
  return ooClass_NewInstance(klass, 0);
}

// Runs body inside a try frame: "" when it returned, "<other>" for a throw that is not a Java
// throwable, else the throwable's class name, with withMessage followed by ": " and its
// detail message when it has one.
inline std::string ThrownBy(const std::function<void()>& body, bool withMessage = false) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    body();
    ooCatchHandler_Pop(&handler);
    return "";
  }
  ooCatchHandler_Pop(&handler);
  ooObject* thrown = ooCatchHandler_GetException(&handler);
  if (thrown == nullptr) return "<other>";
  std::string result = ooObject::GetClassName(thrown);
  ooString* message = withMessage ? ooThrowable_GetDetailMessage(thrown) : nullptr;
  if (message != nullptr) {
    const char* text = ooString_EnsureUTF8(message);  // before the length: it may make the text
    result += ": " + std::string(text, ooString_UTFLength(message));
  }
  return result;
}

#endif
