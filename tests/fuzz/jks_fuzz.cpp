// Fuzz target of the JKS key store reader, through the VM: the driver
// tests/fuzz/drivers/FuzzJks.java.
#include "tests/fuzz/fuzz_driver.h"

FUZZ_DRIVER_TARGET("-Xmx64M", "FuzzJks")
