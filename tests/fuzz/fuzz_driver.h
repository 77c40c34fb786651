// Fuzz targets whose reader is Java code: each input becomes a byte[] handed to the static
// method fuzz([B)V of a driver class (tests/fuzz/drivers/<Class>.java, compiled onto the class
// path). The driver catches what its reader may throw for malformed input and checks what the
// reader answers; anything that escapes it is a finding: its stack trace goes to standard
// error (where libFuzzer shows it), then the process aborts and libFuzzer saves the input.
#ifndef FUZZ_DRIVER_H
#define FUZZ_DRIVER_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "engine/ooLinkFrame.h"
#include "objects/ooArray.h"
#include "tests/fuzz/fuzz_java.h"

struct FuzzDriver {
  ooClass* fByteArrayClass;
  ooMethod* fFuzz;
  ooMethod* fPrintStackTrace;
};

inline FuzzDriver* TheFuzzDriver() {
  static FuzzDriver sDriver;
  return &sDriver;
}

// Starts the VM with the drivers on the class path and finds the driver's fuzz method.
inline void StartFuzzDriver(const char* heapOption, const char* driverClass) {
  StartFuzzJava(heapOption, QUIRN_FUZZ_DRIVERS);
  FuzzDriver* driver = TheFuzzDriver();
  driver->fByteArrayClass = FuzzJavaClass("[B");
  driver->fFuzz = FuzzJavaMethod(FuzzJavaClass(driverClass), "fuzz", "([B)V");
  driver->fPrintStackTrace = FuzzJavaMethod(FuzzJavaClass("java/lang/Throwable"), "printStackTrace", "()V");
}

// The input as a new byte[] in roots[0]; answers what allocating it threw, 0 when it did not.
__attribute__((noinline)) inline ooObject* FuzzDriverBytes(const uint8_t* data, size_t size, ooObject** roots) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) != 0) {
    ooCatchHandler_Pop(&handler);
    if (!ooCatchHandler_IsType(&handler, kCatchTypeObject) || handler.fValue == 0) abort();
    return (ooObject*)handler.fValue;
  }
  ooArray* bytes = ooArray_New(TheFuzzDriver()->fByteArrayClass, (i32)size);
  roots[0] = bytes;
  if (size != 0) memcpy(bytes->fByte, data, size);
  ooCatchHandler_Pop(&handler);
  return 0;
}

// Runs the driver on one input; aborts on whatever escapes it.
inline void RunFuzzDriver(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  FuzzDriver* driver = TheFuzzDriver();
  ooObject* roots[2] = {0, 0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  ooJValue result;
  ooObject* thrown = FuzzDriverBytes(data, size, roots);
  if (thrown == 0) thrown = FuzzJavaCall(&result, driver->fFuzz, 0, roots[0]);
  if (thrown != 0) {
    roots[1] = thrown;
    fprintf(stderr, "the driver threw %s\n", ooObject::GetClassName(thrown));
    FuzzJavaCall(&result, driver->fPrintStackTrace, roots[1]);
    abort();
  }
  ooLinkFrame_Pop(&frame);
}

// The two entry points of a driver's target.
#define FUZZ_DRIVER_TARGET(heapOption, driverClass)                                \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                   \
    StartFuzzDriver(heapOption, driverClass);                                      \
    return 0;                                                                      \
  }                                                                                \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {        \
    RunFuzzDriver(data, size);                                                     \
    return 0;                                                                      \
  }

#endif
