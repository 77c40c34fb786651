// Natives of java/io/FileDescriptor, FileInputStream, FileOutputStream, RandomAccessFile and
// norq/nwt/NORQRandomAccessFile (RandomAccessFile's functions on its own objects). Each is a
// thin step over the shared operations of ooJavaIO; the check flag of a descriptor lookup says
// whether a closed stream throws there or in the operation itself.
#include <string.h>

#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "natives/io/ooJavaIO.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooFileIO.h"

namespace {

// A new FileDescriptor (constructor run) on path opened with mode, or FileNotFoundException
// with the path. The descriptor object is made first, so an open file is never left behind.
ooObject* openDescriptor(ooString* path, const char* mode, const char* secondMode) {
  if (path == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  // Making the descriptor and opening the file may both let a collector run, so path and
  // descriptor are used through the frame from here on.
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = (ooObject*)path;
  // -1 marks a descriptor with no open file until the open succeeds. If the open fails, the object
  // is simply dropped.
  roots[1] = ooJavaIO_NewFileDescriptor(-1, 1);
  i32 fd = ooJavaIO_OpenPath((ooString*)roots[0], mode);
  // The second mode is tried after any failure of the first, and only when the caller gave one.
  if (fd == -1 && secondMode != 0) fd = ooJavaIO_OpenPath((ooString*)roots[0], secondMode);
  if (fd == -1) ooCatchHandler_Throw(kCatchTypeObject, ooException::FileNotFound((ooString*)roots[0]));
  // The descriptor gets its number last, once the open is known to have succeeded.
  ooJavaIO_SetFD(roots[1], fd);
  return roots.PopResult(roots[1]);
}

}  // namespace

extern "C" {

// ---- java/io/FileDescriptor

ooObject* ooFileDescriptor_createSystemFD(i32 which) {
  // Only the three standard descriptors, 0 to 2, can be wrapped this way. ooJavaIO_CloseFD marks
  // such an object closed but leaves the OS descriptor open.
  if (which < 0 || which > 2) ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException());
  return ooJavaIO_NewFileDescriptor(which, 0);
}

i32 ooFileDescriptor_syncNative(ooObject* self) {
  // With the check off, a closed descriptor gives -1, the same result as a failed sync, instead of
  // an exception.
  i32 fd = ooJavaIO_GetFD(self, 0);
  if (fd == -1) return -1;
  return ooFileIO_Sync(fd) == 0 ? 0 : -1;
}

// ---- java/io/FileInputStream

ooObject* ooFileInputStream_open(ooString* path) { return openDescriptor(path, "rb", 0); }

// The check is on, so a closed stream throws IOException during the lookup. At the end of the file
// the result is -1, which no byte value from 0 to 255 can equal.
i32 ooFileInputStream_readByte(ooObject* self) { return ooJavaIO_ReadByte(ooFileInputStream_GetFD(self, 1)); }

i32 ooFileInputStream_readBytes(ooObject* self, ooArray* buffer, i32 offset, i32 length) {
  // The check is off because ooJavaIO_ReadBytes looks at length first: reading 0 bytes from a
  // closed stream gives 0, and only a longer read throws.
  return ooJavaIO_ReadBytes(ooFileInputStream_GetFD(self, 0), buffer, offset, length);
}

i64 ooFileInputStream_skip(ooObject* self, i64 count) {
  // The result is the distance the position really moved, measured before and after.
  return ooJavaIO_Skip(ooFileInputStream_GetFD(self, 1), count);
}

// A closed stream passes -1 on, for which ooJavaIO_Available gives 0 rather than throwing.
i32 ooFileInputStream_available(ooObject* self) { return ooJavaIO_Available(ooFileInputStream_GetFD(self, 0)); }

// Works on the descriptor object, not the number: its fd is set to -1 before the OS close, so a
// second close finds nothing to do.
void ooFileInputStream_closeFD(ooObject* self) { ooJavaIO_CloseFD(ooWellKnown_GetObject(kWK_FileInputStream_fd, self)); }

// ---- java/io/FileOutputStream

ooObject* ooFileOutputStream_open(ooString* path, i32 append) {
  // "ab+" keeps the content and writes at the end, "wb+" empties an existing file; both create a
  // missing one.
  return openDescriptor(path, append ? "ab+" : "wb+", 0);
}

void ooFileOutputStream_writeByte(ooObject* self, i32 value) {
  // Only the low eight bits are written: 300 is stored as 44.
  ooJavaIO_WriteByte(ooFileOutputStream_GetFD(self, 0), value & 0xFF);
}

void ooFileOutputStream_writeBytes(ooObject* self, ooArray* buffer, i32 offset, i32 length) {
  // As with reading, a length of 0 returns before the closed test, so an empty write to a closed
  // stream does not throw.
  ooJavaIO_WriteBytes(ooFileOutputStream_GetFD(self, 0), buffer, offset, length);
}

void ooFileOutputStream_closeFD(ooObject* self) {
  ooJavaIO_CloseFD(ooWellKnown_GetObject(kWK_FileOutputStream_fd, self));
}

// Nothing is buffered below Java.
void ooFileOutputStream_flushInternal(ooObject* self) { (void)self; }

// ---- java/io/RandomAccessFile (and norq/nwt/NORQRandomAccessFile)

ooObject* ooRandomAccessFile_openFile(ooString* path, i32 writable) {
  // "rb+" keeps the content but needs an existing file; "wb+" then creates the missing one. A
  // read-only open has no second mode, so a missing file throws FileNotFoundException.
  return writable ? openDescriptor(path, "rb+", "wb+") : openDescriptor(path, "rb", 0);
}

i32 ooRandomAccessFile_readByte(ooObject* self) { return ooJavaIO_ReadByte(ooRandomAccessFile_GetFD(self, 1)); }

i32 ooRandomAccessFile_readBytes(ooObject* self, ooArray* buffer, i32 offset, i32 length) {
  return ooJavaIO_ReadBytes(ooRandomAccessFile_GetFD(self, 0), buffer, offset, length);
}

void ooRandomAccessFile_writeByte(ooObject* self, i32 value) {
  ooJavaIO_WriteByte(ooRandomAccessFile_GetFD(self, 1), value);
}

void ooRandomAccessFile_writeBytes(ooObject* self, ooArray* buffer, i32 offset, i32 length) {
  // Unlike ooFileOutputStream_writeBytes, the check is on, so a closed file throws even for a
  // length of 0.
  ooJavaIO_WriteBytes(ooRandomAccessFile_GetFD(self, 1), buffer, offset, length);
}

i64 ooRandomAccessFile_getFilePointer(ooObject* self) {
  return ooJavaIO_GetPosition(ooRandomAccessFile_GetFD(self, 1));
}

void ooRandomAccessFile_seek(ooObject* self, i64 position) {
  ooJavaIO_Seek(ooRandomAccessFile_GetFD(self, 1), position);
}

// The length is found by seeking to the end and back, so the file position is moved for a moment
// and then restored.
i64 ooRandomAccessFile_length(ooObject* self) { return ooJavaIO_GetLength(ooRandomAccessFile_GetFD(self, 1)); }

void ooRandomAccessFile_setLength(ooObject* self, i64 length) {
  i32 fd = ooRandomAccessFile_GetFD(self, 0);
  // On a closed file the call does nothing, as ooJavaIO_SetLength would throw for -1.
  if (fd == -1) return;
  // Growing writes one zero byte at length - 1. Shrinking pulls a position beyond the new end back
  // to it: at position 80, cutting 100 bytes to 50 leaves it at 50.
  ooJavaIO_SetLength(fd, length);
}

void ooRandomAccessFile_closeFD(ooObject* self) {
  ooJavaIO_CloseFD(ooWellKnown_GetObject(kWK_RandomAccessFile_fd, self));
}

}  // extern "C"

namespace {

ooNativeMethodEntry kDescriptorRows[] = {
    {"createSystemFD", "(I)Ljava/io/FileDescriptor;", (void*)ooFileDescriptor_createSystemFD},
    {"syncNative", "()I", (void*)ooFileDescriptor_syncNative},
    {0, 0, 0},
};

// read_native appears twice and is told apart by signature: "()I" reads one byte, "([BII)I" fills
// part of an array.
ooNativeMethodEntry kInputRows[] = {
    {"open", "(Ljava/lang/String;)Ljava/io/FileDescriptor;", (void*)ooFileInputStream_open},
    {"read_native", "()I", (void*)ooFileInputStream_readByte},
    {"read_native", "([BII)I", (void*)ooFileInputStream_readBytes},
    {"skip_native", "(J)J", (void*)ooFileInputStream_skip},
    {"available_native", "()I", (void*)ooFileInputStream_available},
    {"closeFD", "()V", (void*)ooFileInputStream_closeFD},
    {0, 0, 0},
};

ooNativeMethodEntry kOutputRows[] = {
    {"open", "(Ljava/lang/String;Z)Ljava/io/FileDescriptor;", (void*)ooFileOutputStream_open},
    {"write_native", "(I)V", (void*)ooFileOutputStream_writeByte},
    {"write_native", "([BII)V", (void*)ooFileOutputStream_writeBytes},
    {"closeFD", "()V", (void*)ooFileOutputStream_closeFD},
    {"flushInternal", "()V", (void*)ooFileOutputStream_flushInternal},
    {0, 0, 0},
};

ooNativeMethodEntry kRandomAccessRows[] = {
    {"openFile", "(Ljava/lang/String;Z)Ljava/io/FileDescriptor;", (void*)ooRandomAccessFile_openFile},
    {"read_native", "()I", (void*)ooRandomAccessFile_readByte},
    {"read_native", "([BII)I", (void*)ooRandomAccessFile_readBytes},
    {"write_native", "(I)V", (void*)ooRandomAccessFile_writeByte},
    {"write_native", "([BII)V", (void*)ooRandomAccessFile_writeBytes},
    {"getFilePointer_native", "()J", (void*)ooRandomAccessFile_getFilePointer},
    {"seek_native", "(J)V", (void*)ooRandomAccessFile_seek},
    {"length_native", "()J", (void*)ooRandomAccessFile_length},
    {"natSetLength", "(J)V", (void*)ooRandomAccessFile_setLength},
    {"closeFD", "()V", (void*)ooRandomAccessFile_closeFD},
    {0, 0, 0},
};

// The same functions under this class's own method names; they reach the file through
// RandomAccessFile's fd field, so its objects must have that field.
ooNativeMethodEntry kNORQRandomAccessRows[] = {
    {"openFile", "(Ljava/lang/String;Z)Ljava/io/FileDescriptor;", (void*)ooRandomAccessFile_openFile},
    {"read", "([BII)I", (void*)ooRandomAccessFile_readBytes},
    {"length", "()J", (void*)ooRandomAccessFile_length},
    {"close", "()V", (void*)ooRandomAccessFile_closeFD},
    {"seekNative", "(J)V", (void*)ooRandomAccessFile_seek},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_io_FileDescriptor = {"java/io/FileDescriptor", kDescriptorRows, 0, 0};
ooNativeTable ooNatives_java_io_FileInputStream = {"java/io/FileInputStream", kInputRows, 0, 0};
ooNativeTable ooNatives_java_io_FileOutputStream = {"java/io/FileOutputStream", kOutputRows, 0, 0};
ooNativeTable ooNatives_java_io_RandomAccessFile = {"java/io/RandomAccessFile", kRandomAccessRows, 0, 0};
ooNativeTable ooNatives_norq_nwt_NORQRandomAccessFile = {"norq/nwt/NORQRandomAccessFile", kNORQRandomAccessRows, 0,
                                                         0};
