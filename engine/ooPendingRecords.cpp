// Interim records and services; see the header.
#include "engine/ooPendingRecords.h"

#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"

#include <sched.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

