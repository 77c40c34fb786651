// The memory profile written at exit with -mem: the statistics of every heap with the detail
// dump, into the profile file named by the option record.
#include "launcher/ooVMExit.h"

#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "platform/ooFileIO.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"

void ooVM_WriteMemoryProfile() {
  const char* name = ooOptions::sInstance.fMemProfileFile;
  if (name == 0) name = "quirnmem.prof";
  // A diagnostic file: never written through a link, private to its owner, emptied first.
  i32 fd = ooFileIO_OpenPrivate(name, "w+");
  if (fd < 0) ooFormat_printf("Error opening memory profile output file %s.\n", name);
  else ooFormat_printf("Writing memory profile information to %s.\n", name);
  ooFDOutputStream stream(fd >= 0 ? fd : 1);
  ooMemory* native = ooMemory::sNativeHeap;
  ooMemory* java = ooMemory::sJavaHeap;
  if (native != 0 && native != java) ooMemory_WriteStatistics(native, &stream, 1, 0);
  if (java != 0) ooMemory_WriteStatistics(java, &stream, 1, 0);
}
