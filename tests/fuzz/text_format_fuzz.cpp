// Fuzz target of the java.text patterns and parsers (DecimalFormat, SimpleDateFormat,
// MessageFormat, ChoiceFormat), through the VM: the driver tests/fuzz/drivers/FuzzTextFormat.java.
#include "tests/fuzz/fuzz_driver.h"

FUZZ_DRIVER_TARGET("-Xmx64M", "FuzzTextFormat")
