// The VM option record's one instance. Zero until the early option pass fills it.
#include "options/ooOptions.h"

ooOptions ooOptions::sInstance;
