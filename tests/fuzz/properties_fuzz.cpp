// Fuzz target of Properties.load from bytes and from characters, through the VM: the driver
// tests/fuzz/drivers/FuzzProperties.java.
#include "tests/fuzz/fuzz_driver.h"

FUZZ_DRIVER_TARGET("-Xmx64M", "FuzzProperties")
