// The class archive "System.qar", embedded in every executable as read-only data.
// The bytes are never written; ooSystemArchive_Size is their exact count.
#ifndef OO_SYSTEM_ARCHIVE_H
#define OO_SYSTEM_ARCHIVE_H

#include "platform/ooTypes.h"

extern "C" {
extern const u8 ooSystemArchive_Data[];
extern const u32 ooSystemArchive_Size;
}

#endif
