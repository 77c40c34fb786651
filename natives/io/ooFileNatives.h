// Natives of java/io/File, norq/nwt/NORQFile and norq/io/PathResolver, and the two operations
// they share. Each native may collect and throws NullPointerException for a null `path`.
#ifndef OO_FILENATIVES_H
#define OO_FILENATIVES_H

#include "objects/ooObject.h"
#include "platform/ooTypes.h"

struct ooString;

// True for the whole names "." and "..".
bool ooJavaIO_IsDotOrDotDot(const char* name);
// Sets (enable) or clears the permission bits of kind 0 read, 1 write, 2 execute, for the
// owner only or for everyone; 1 when chmod succeeds.
i32 ooJavaIO_SetPermission(ooObject* file, i32 kind, i32 enable, i32 ownerOnly);

extern "C" {
i32 ooFile_nativeExists(ooObject* self);
i32 ooFile_isFileNative(ooObject* self);
i32 ooFile_isDirectoryNative(ooObject* self);
i32 ooFile_isLinkNative(ooObject* self);
i32 ooFile_isHiddenNative(ooObject* self);
i32 ooFile_isAbsoluteNative(ooObject* self);
i32 ooFile_canReadNative(ooObject* self);
i32 ooFile_canWriteNative(ooObject* self);
i32 ooFile_canExecNative(ooObject* self);
i64 ooFile_lengthNative(ooObject* self);
i64 ooFile_lastModifiedNative(ooObject* self);
i32 ooFile_setLastModifiedNative(ooObject* self, i64 time);
i32 ooFile_setReadOnlyNative(ooObject* self);
i32 ooFile_setReadNative(ooObject* self, i32 enable, i32 ownerOnly);
i32 ooFile_setWriteNative(ooObject* self, i32 enable, i32 ownerOnly);
i32 ooFile_setExecNative(ooObject* self, i32 enable, i32 ownerOnly);
i32 ooFile_mkdirNative(ooObject* self);
i32 ooFile_deleteNative(ooObject* self);
i32 ooFile_renameToNative(ooObject* self, ooObject* other);
// One open with O_CREAT | O_EXCL: 0 when the file exists; an empty path throws
// FileNotFoundException.
i32 ooFile_createNewFileNative(ooObject* self);
// The names in the directory but "." and "..", in the OS's order; null when it is no
// directory, cannot be read or is empty.
ooArray* ooFile_listNative(ooObject* self);
// A link resolved (a dangling one falls back to the path below), an absolute path itself, a
// relative one joined to the working directory.
ooString* ooFile_getAbsolutePathNative(ooObject* self);
// IOException unless a regular file or a link.
ooString* ooFile_getCanonicalPathNative(ooObject* self);
i64 ooFile_getFreeSpaceNative(ooObject* self);
i64 ooFile_getTotalSpaceNative(ooObject* self);
i64 ooFile_getUsableSpaceNative(ooObject* self);

ooObject* ooPathResolver_getFileProxy(ooObject* file);
ooObject* ooPathResolver_getDescriptorProxy(ooObject* descriptor);
void ooPathResolver_setProxy(ooObject* descriptor, ooObject* proxy);
}

#endif
