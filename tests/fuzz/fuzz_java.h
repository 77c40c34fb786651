// Start-up and calls of the fuzz targets that run Java code: one VM per process, started as the
// launcher starts it (System.qar, no class path of use, a main class that never runs) with a
// native heap of its own, and methods called through the VM's calls into Java in a try frame.
#ifndef FUZZ_JAVA_H
#define FUZZ_JAVA_H

#include <stdarg.h>
#include <stdlib.h>

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooJValue.h"
#include "engine/ooJavaCall.h"
#include "engine/ooRegisters.h"
#include "launcher/ooVM.h"
#include "objects/ooObject.h"
#include "tests/fuzz/fuzz_process.h"

// Starts the VM once with the -Xmx option given (e.g. "-Xmx64M"); aborts when it does not start.
// The native heap is its own and fatal lines go to standard error (fuzz_process.h). The crash
// signals stay libFuzzer's (-Xnosignals): the VM's own crash handler would end the process
// before libFuzzer saves the input. classPath: where classes beyond the library come from.
inline void StartFuzzJava(const char* heapOption, const char* classPath = "/nonexistent") {
  static char* arguments[] = {(char*)"quirn", (char*)heapOption, FUZZ_NATIVE_HEAP_OPTIONS, (char*)"-Xnosignals",
                              (char*)"-cp", (char*)classPath, (char*)"NoMainClass", 0};
  static ooVM sVM;
  PrepareFuzzHeaps();
  if (sVM.Initialize(8, arguments) != 0 || ooNameSpace::sInstance == 0) abort();
  CheckFuzzHeaps();
}

// The class (slash form), loaded, linked and initialised; aborts when it cannot be had.
inline ooClass* FuzzJavaClass(const char* className) {
  ooClass* klass = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    klass = ooNameSpace::LoadClass(ooNameSpace::sInstance, className, 0, 1, 1, 0, 0, 0);
    if (klass != 0 && ooClass::EnsureInitialized(klass) == 0) klass = 0;
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    abort();
  }
  if (klass == 0) abort();
  return klass;
}

// The class's method (declared or inherited); aborts when it has none.
inline ooMethod* FuzzJavaMethod(ooClass* klass, const char* name, const char* descriptor) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooMethod* method = ooClass::FindMethod(klass, ooNameSpace::InternConstString(nameSpace, name, -1),
                                         ooNameSpace::InternConstString(nameSpace, descriptor, -1), 0, 0);
  if (method == 0) abort();
  return method;
}

// Calls the method itself (no dispatch; receiver 0 for a static one) with the arguments of its
// descriptor in a try frame. Answers what it threw (a Java throwable), 0 when it returned; any
// other kind of throw aborts.
__attribute__((noinline)) inline ooObject* FuzzJavaCall(ooJValue* out, ooMethod* method, ooObject* receiver, ...) {
  va_list arguments;
  va_start(arguments, receiver);
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooJava_CallMethodV(out, method, receiver, arguments);
    ooCatchHandler_Pop(&handler);
    va_end(arguments);
    return 0;
  }
  ooCatchHandler_Pop(&handler);
  va_end(arguments);
  if (!ooCatchHandler_IsType(&handler, kCatchTypeObject) || handler.fValue == 0) abort();
  return (ooObject*)handler.fValue;
}

#endif
