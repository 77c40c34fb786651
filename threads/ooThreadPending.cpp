// Placeholder services of the thread core; see the header.
#include "threads/ooThreadPending.h"
