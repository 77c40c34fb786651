// File-descriptor and path operations shared by the java.io natives (and the File and channel
// natives). Bytes move between Java arrays and the OS through a native buffer, a chunk at a
// time, copied while the thread holds its MustComplete levels and read or written with them
// released, so a collector may move the array meanwhile; no array is pinned.
// Failures throw as the natives report them: IOException without message for the OS,
// NullPointerException and ArrayIndexOutOfBoundsException for arrays, FileNotFoundException
// carrying the Java path for an open.
#ifndef OO_JAVAIO_H
#define OO_JAVAIO_H

#include "platform/ooTypes.h"

struct ooObject;
struct ooArray;
struct ooString;

// Size of the path buffer every caller of ooJavaIO_GetNativePath keeps on its stack.
enum { kJavaIOPathBufferSize = 2048 };

// The OS path of a Java path (path, or when null the `path` field of the java.io.File file):
// NUL-terminated in buffer, or in a new ooMemory_Malloc block when it does not fit, which the
// caller frees with ooJavaIO_FreeNativePath. Relative paths stand as they are; with -Xjail an
// absolute path is mapped under the jail (ooJail_MapPath) and a path that would leave it gives
// 0 (errno EACCES), as does any other failure of the mapping. No path: NullPointerException.
// May block (the jail's look-ups run with MustComplete released) and may collect.
char* ooJavaIO_GetNativePath(ooObject* file, ooString* path, char* buffer, u32 size);
void ooJavaIO_FreeNativePath(char* nativePath, char* buffer);

// Opens a Java path with a mode text of ooFileIO_Open: the descriptor, or -1 when it cannot
// be opened (missing, refused by the jail, a directory). A null or empty path throws
// FileNotFoundException with the path as message.
i32 ooJavaIO_OpenPath(ooString* path, const char* mode);

// The `fd` of a java.io.FileDescriptor. Null: -1 when check is 0, else NullPointerException;
// with check 1 a closed descriptor (-1) throws IOException.
i32 ooJavaIO_GetFD(ooObject* fileDescriptor, int check);
// Stores fd into the FileDescriptor; null throws NullPointerException.
void ooJavaIO_SetFD(ooObject* fileDescriptor, i32 fd);
// A new java.io.FileDescriptor holding fd (constructor run when runConstructor).
ooObject* ooJavaIO_NewFileDescriptor(i32 fd, int runConstructor);
// Closes the FileDescriptor's descriptor once: `fd` becomes -1 before the OS close, whose
// result is dropped; null or already closed does nothing. The standard descriptors 0-2 are
// marked closed but stay open for the VM's own messages.
void ooJavaIO_CloseFD(ooObject* fileDescriptor);

// The next byte as 0..255, -1 at end of file.
i32 ooJavaIO_ReadByte(i32 fd);
void ooJavaIO_WriteByte(i32 fd, i32 value);
// Bytes read into array from offset: more than 0, or -1 at end of file; 0 for a length of 0.
// One OS read, continued while a regular file fills whole chunks. A length beyond the room
// after offset reads at most that room when the file has no more bytes left than the room.
i32 ooJavaIO_ReadBytes(i32 fd, ooArray* array, i32 offset, i32 length);
// Writes all length bytes (short writes continued, EINTR retried) and returns length; a
// length of 0 returns -1 at once.
i32 ooJavaIO_WriteBytes(i32 fd, ooArray* array, i32 offset, i32 length);
// The same two over memory outside the heap (a direct buffer's), with no chunk in between:
// the caller has checked the region. Reads answer as ooJavaIO_ReadBytes (length > 0); writes
// move all length bytes.
i32 ooJavaIO_ReadMemory(i32 fd, u8* memory, i32 length);
void ooJavaIO_WriteMemory(i32 fd, const u8* memory, i32 length);

// The file's length; the position is kept.
i64 ooJavaIO_GetLength(i32 fd);
i64 ooJavaIO_GetPosition(i32 fd);
// Moves to an absolute position (past the end is allowed; negative fails).
void ooJavaIO_Seek(i32 fd, i64 position);
// Grows (a zero byte at the new last position) or truncates the file; the position is kept
// when growing and moved to the new end when it lay beyond it.
void ooJavaIO_SetLength(i32 fd, i64 length);
// Bytes from the position to the end of a seekable file, kept within 0..2^31-1; else the bytes
// waiting on the descriptor (FIONREAD), 0 when that fails or fd is -1.
i32 ooJavaIO_Available(i32 fd);
// Moves by count from the position (past the end allowed) and returns the distance moved; a
// target before 0 throws IOException.
i64 ooJavaIO_Skip(i32 fd, i64 count);

// Per-class accessors: the stream's FileDescriptor handed to ooJavaIO_GetFD / _SetFD.
i32 ooFileInputStream_GetFD(ooObject* stream, int check);
void ooFileInputStream_SetFD(ooObject* stream, i32 fd);
i32 ooFileOutputStream_GetFD(ooObject* stream, int check);
void ooFileOutputStream_SetFD(ooObject* stream, i32 fd);
i32 ooRandomAccessFile_GetFD(ooObject* file, int check);
void ooRandomAccessFile_SetFD(ooObject* file, i32 fd);
// norq.nio.channels.FileChannelImpl (defined with the channel natives).
i32 ooFileChannelImpl_GetFD(ooObject* channel, int check);

#endif
