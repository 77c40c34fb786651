// Fuzz target of BigInteger and BigDecimal read from text, through the VM: the driver
// tests/fuzz/drivers/FuzzBigText.java.
#include "tests/fuzz/fuzz_driver.h"

FUZZ_DRIVER_TARGET("-Xmx64M", "FuzzBigText")
