// Start-up of the fuzz targets that parse classes or throw Java errors: the heaps, the primordial
// thread, the NameSpace with the embedded System.qar and its core classes, and the exception
// creators (which make instances of the loaded throwable classes). Aborts when any step fails.
#ifndef FUZZ_WORLD_H
#define FUZZ_WORLD_H

#include <stdlib.h>

#include "classes/ooClassPath.h"
#include "classes/ooClassSource.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARFile.h"
#include "engine/ooException.h"
#include "engine/ooTransitionVector.h"
#include "launcher/ooSystemArchive.h"
#include "memory/ooMemory.h"
#include "natives/ooNativeTables.h"
#include "options/ooOptions.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "tests/fuzz/fuzz_process.h"
#include "threads/ooThreadQueue.h"

// heapOption: the -Xmx option of the run, e.g. "-Xmx400M". Answers the NameSpace.
inline ooNameSpace* StartFuzzWorld(const char* heapOption) {
  char* arguments[] = {(char*)"quirn", (char*)heapOption, FUZZ_NATIVE_HEAP_OPTIONS, 0};
  PrepareFuzzHeaps();
  ooOptions::EarlyPass(&ooOptions::sInstance, 4, arguments);
  ooThreadQueue::CreateLock();
  if (ooThread_GetCurrent() == 0) ooThreadUnix_InitializePrimordial();
  if (ooMemory_InitGlobals() != 1 || ooMemory_Startup() != 1) abort();
  CheckFuzzHeaps();
  ooTransitionVector_InitializeAll();
  // Exceptions are made by their constructors, which reach Throwable's built-in natives.
  ooNativeTables_RegisterAll();
  if (ooNameSpace::Startup() != 0) abort();
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooQARFile* archive = new ooQARFile();
  archive->OpenMemory(ooSystemArchive_Data, ooSystemArchive_Size, nameSpace, "System.qar");
  ooClassPath::Add(&nameSpace->fClassPath, new ooQARClassSource(archive, true), false);
  ooNameSpace::LoadCoreClasses(nameSpace);
  ooException::Initialize();
  if (!ooException::sExceptionsReady) abort();
  return nameSpace;
}

#endif
