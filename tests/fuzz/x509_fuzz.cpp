// Fuzz target of the X.509 certificate, CRL and certification path readers (PKCS #7 among them),
// through the VM: the driver tests/fuzz/drivers/FuzzX509.java.
#include "tests/fuzz/fuzz_driver.h"

FUZZ_DRIVER_TARGET("-Xmx64M", "FuzzX509")
