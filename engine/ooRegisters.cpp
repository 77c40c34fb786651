// The jump half of the VM's setjmp/longjmp: tells the address sanitizer that the frames
// in between are gone, then restores the snapshot (ooRegisters.S).
#include "engine/ooRegisters.h"

#ifdef QUIRN_CHECKING
#include <sanitizer/asan_interface.h>
#endif

extern "C" void ooRegisters_Resume(ooRegisters* registers, int value) __attribute__((noreturn));

extern "C" void ooRegisters_LongJmp(ooRegisters* registers, int value) {
#ifdef QUIRN_CHECKING
  __asan_handle_no_return();
#endif
  ooRegisters_Resume(registers, value == 0 ? 1 : value);
}
