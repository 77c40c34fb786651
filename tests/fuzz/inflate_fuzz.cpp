// Fuzz target of Inflater, GZIPInputStream and ZipInputStream, through the VM: the driver
// tests/fuzz/drivers/FuzzInflate.java.
#include "tests/fuzz/fuzz_driver.h"

FUZZ_DRIVER_TARGET("-Xmx64M", "FuzzInflate")
