// Natives of norq/nio/channels/FileChannelImpl: the channel's file through the shared
// descriptor operations of ooJavaIO, mappings as direct byte buffers, and sendfile to a
// socket or another file. The position lives in the OS descriptor; nothing is kept here.
#include <limits.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "natives/io/ooJavaIO.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "classes/ooClass.h"
#include "objects/ooObject.h"
#include "threads/ooThread.h"

namespace {

__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

}  // namespace

i32 ooFileChannelImpl_GetFD(ooObject* channel, int check) {
  return ooJavaIO_GetFD(ooWellKnown_GetObject(kWK_FileChannelImpl_fd, channel), check);
}

extern "C" {

i32 ooFileChannelImpl_nativeRead(ooObject* self, ooArray* buffer, i32 offset, i32 length) {
  return ooJavaIO_ReadBytes(ooFileChannelImpl_GetFD(self, 1), buffer, offset, length);
}

i32 ooFileChannelImpl_nativeWrite(ooObject* self, ooArray* buffer, i32 offset, i32 length) {
  return ooJavaIO_WriteBytes(ooFileChannelImpl_GetFD(self, 1), buffer, offset, length);
}

}  // extern "C"

namespace {

// Where a direct buffer's bytes from offset lie, for length bytes: the buffer's own liveness
// check first (IllegalStateException once its memory is released). The caller's region lies
// within the buffer's limit; it is checked against the capacity again here all the same.
u8* directRegion(ooObject* buffer, i32 offset, i32 length) {
  if (buffer == 0) throwObject(ooException::NullPointer());
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = buffer;
  ooWellKnown_Resolve(kWK_DirectByteBuffer_checkedRawAddress, &roots[0], 0);
  ooJValue out;
  ooWellKnown_Call(&out, kWK_DirectByteBuffer_checkedRawAddress, roots[0]);
  i32 capacity = ooWellKnown_GetInt(kWK_DirectByteBuffer_capacity, roots[0]);
  u32 address = (u32)ooWellKnown_GetLong(kWK_DirectByteBuffer_address, roots[0]);
  roots.Pop();
  if (offset < 0 || length < 0 || offset > capacity - length) throwObject(ooException::IndexOutOfBounds());
  return (u8*)(uintptr_t)address + offset;
}

// sendfile64 of count bytes (cut to 32 bits) from position of descriptor from to descriptor to,
// outside "Thread::MustComplete": the bytes sent, or -1 when the send fails. The source's own
// position does not move (the system works on a copy of the offset).
i64 sendRegion(i32 to, i32 from, i64 position, i64 count) {
  off64_t offset = position;
  int levels = ooThread_ReleaseMustComplete();
  ssize_t sent = sendfile64(to, from, &offset, (size_t)(u32)count);
  if (levels != 0) ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  return (i64)(i32)sent;
}

}  // namespace

extern "C" {

// A direct buffer's bytes straight from and to the file, without passing through an array.
i32 ooFileChannelImpl_nativeReadDirect(ooObject* self, ooObject* buffer, i32 offset, i32 length) {
  i32 fd = ooFileChannelImpl_GetFD(self, 1);
  if (length == 0) return 0;
  return ooJavaIO_ReadMemory(fd, directRegion(buffer, offset, length), length);
}

void ooFileChannelImpl_nativeWriteDirect(ooObject* self, ooObject* buffer, i32 offset, i32 length) {
  i32 fd = ooFileChannelImpl_GetFD(self, 1);
  if (length == 0) return;
  ooJavaIO_WriteMemory(fd, directRegion(buffer, offset, length), length);
}

i64 ooFileChannelImpl_nativePosition(ooObject* self) { return ooJavaIO_GetPosition(ooFileChannelImpl_GetFD(self, 1)); }

void ooFileChannelImpl_nativeSeek(ooObject* self, i64 position) {
  ooJavaIO_Seek(ooFileChannelImpl_GetFD(self, 1), position);
}

void ooFileChannelImpl_nativeTruncate(ooObject* self, i64 length) {
  ooJavaIO_SetLength(ooFileChannelImpl_GetFD(self, 0), length);
}

i64 ooFileChannelImpl_nativeSize(ooObject* self) { return ooJavaIO_GetLength(ooFileChannelImpl_GetFD(self, 0)); }

// Maps size bytes at position as a DirectByteBuffer whose rawAddress is the page-aligned
// start. A writable mapping grows the file to cover the region first; a read-only one is cut
// to the file's end, and is null when nothing of it lies inside the file.
ooObject* ooFileChannelImpl_nativeMap(ooObject* self, i32 readOnly, i32 copyOnWrite, i64 position, i64 size) {
  i32 fd = ooFileChannelImpl_GetFD(self, 0);
  // A buffer's capacity is an int: a larger region could never be unmapped by its length.
  if (position < 0 || size < 0 || size > INT_MAX) throwObject(ooException::IllegalArgument());
  i64 page = getpagesize();
  i64 length = ooJavaIO_GetLength(fd);
  if (position + size > length) {
    if (!readOnly) {
      ooJavaIO_SetLength(fd, position + size);
    } else {
      if (position >= length) return 0;
      size = length - position;
      if (size == 0) return 0;
    }
  }
  // The object first: failing to make it then loses no mapping.
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_DirectByteBuffer), 0);
  ooWellKnown_Resolve(kWK_DirectByteBuffer_Constructor, &roots[0], 0);
  i64 lead = position % page;
  i64 mapLength = size + lead + page - ((position + size) % page);
  int protection = readOnly ? PROT_READ : PROT_READ | PROT_WRITE;
  int sharing = copyOnWrite ? MAP_PRIVATE : MAP_SHARED;
  void* start = mmap64(0, (size_t)mapLength, protection, sharing, fd, position - lead);
  if (start == MAP_FAILED) throwObject(ooException::IOException());
  ooJValue out;
  ooWellKnown_Call(&out, kWK_DirectByteBuffer_Constructor, roots[0], (i32)size,
                   (i64)(u32)(uintptr_t)((u8*)start + lead), readOnly ? 1 : 0);
  ooWellKnown_SetLong(kWK_DirectByteBuffer_rawAddress, roots[0], (i64)(i32)(uintptr_t)start);
  return roots.PopResult(roots[0]);
}

void ooFileChannelImpl_nativeUnmap(ooObject* self, ooObject* buffer) {
  (void)self;
  if (buffer == 0) throwObject(ooException::NullPointer());
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = buffer;
  // Resolving the class may collect: the buffer is read back from its root.
  ooClass* direct = ooWellKnown_Class(kWK_DirectByteBuffer);
  if (!ooObject::InstanceOf(roots[0], direct)) {
    roots.Pop();
    return;
  }
  ooWellKnown_Resolve(kWK_DirectByteBuffer_bufferCleanup, &roots[0], 0);
  ooJValue out;
  ooWellKnown_Call(&out, kWK_DirectByteBuffer_bufferCleanup, roots[0]);
  roots.Pop();
}

// sendfile of count bytes (cut to 32 bits) from position of the source to the socket's
// descriptor: the bytes sent, or -1 when the source is closed or the send fails. The source's
// own position does not move.
i64 ooFileChannelImpl_transferImplSocket(ooObject* self, ooObject* source, ooObject* socket, i64 position,
                                         i64 count) {
  (void)self;
  if (source == 0) throwObject(ooException::NullPointer());
  i32 from = ooJavaIO_GetFD(source, 0);
  if (from == -1) return -1;
  if (socket == 0) throwObject(ooException::NullPointer());
  ooObject* impl = ooWellKnown_GetObject(kWK_Socket_socketImpl, socket);
  if (impl == 0) throwObject(ooException::NullPointer());
  ooObject* descriptor = ooWellKnown_GetObject(kWK_SocketImpl_fd, impl);
  if (descriptor == 0) throwObject(ooException::NullPointer());
  return sendRegion(ooJavaIO_GetFD(descriptor, 0), from, position, count);
}

// The same copy into another file's descriptor object, written at that file's position, which
// moves on past the bytes. Socket classes stay out of file-to-file transfers. -1 when either
// descriptor is closed or the send fails.
i64 ooFileChannelImpl_transferImplFile(ooObject* self, ooObject* source, ooObject* target, i64 position,
                                       i64 count) {
  (void)self;
  if (source == 0 || target == 0) throwObject(ooException::NullPointer());
  i32 from = ooJavaIO_GetFD(source, 0);
  i32 to = ooJavaIO_GetFD(target, 0);
  if (from == -1 || to == -1) return -1;
  return sendRegion(to, from, position, count);
}

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"nativeRead", "([BII)I", (void*)ooFileChannelImpl_nativeRead},
    {"nativeWrite", "([BII)I", (void*)ooFileChannelImpl_nativeWrite},
    {"nativeReadDirect", "(Ljava/nio/ByteBuffer;II)I", (void*)ooFileChannelImpl_nativeReadDirect},
    {"nativeWriteDirect", "(Ljava/nio/ByteBuffer;II)V", (void*)ooFileChannelImpl_nativeWriteDirect},
    {"nativePosition", "()J", (void*)ooFileChannelImpl_nativePosition},
    {"nativeSeek", "(J)V", (void*)ooFileChannelImpl_nativeSeek},
    {"nativeTruncate", "(J)V", (void*)ooFileChannelImpl_nativeTruncate},
    {"nativeSize", "()J", (void*)ooFileChannelImpl_nativeSize},
    {"nativeMap", "(ZZJJ)Ljava/nio/MappedByteBuffer;", (void*)ooFileChannelImpl_nativeMap},
    {"nativeUnmap", "(Ljava/nio/Buffer;)V", (void*)ooFileChannelImpl_nativeUnmap},
    {"transferImplSocket", "(Ljava/io/FileDescriptor;Ljava/net/Socket;JJ)J",
     (void*)ooFileChannelImpl_transferImplSocket},
    {"transferImplFile", "(Ljava/io/FileDescriptor;Ljava/io/FileDescriptor;JJ)J",
     (void*)ooFileChannelImpl_transferImplFile},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_norq_nio_channels_FileChannelImpl = {"norq/nio/channels/FileChannelImpl", kRows, 0, 0};
