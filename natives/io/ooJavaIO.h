// File-descriptor operations shared by the java.io natives. Bytes move between Java arrays and
// the OS through a native buffer, a chunk at a time, copied while the thread holds its
// MustComplete levels and written or read with them released, so a collector may move the
// array meanwhile; no array is pinned.
#ifndef OO_JAVAIO_H
#define OO_JAVAIO_H

#include "platform/ooTypes.h"

struct ooObject;
struct ooArray;

// The descriptor of a java.io.FileDescriptor; throws NullPointerException for null and
// IOException for a closed one.
i32 ooJavaIO_Descriptor(ooObject* fileDescriptor);

// Writes all `length` bytes of array from offset (checked by the caller) to fd, retrying
// short writes and EINTR; IOException on failure.
void ooJavaIO_WriteBytes(i32 fd, ooArray* array, i32 offset, i32 length);

// Writes one byte to fd; IOException on failure.
void ooJavaIO_WriteByte(i32 fd, i32 value);

// Closes the descriptor of fileDescriptor once and marks it closed (-1); a second close does
// nothing.
void ooJavaIO_Close(ooObject* fileDescriptor);

#endif
