// java/io/FileDescriptor and java/io/FileOutputStream natives.
#include <string.h>

#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "natives/io/ooJavaIO.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"

extern "C" {

// A FileDescriptor on 0, 1 or 2.
ooObject* ooFileDescriptor_createSystemFD(i32 which) {
  ooObject* descriptor = ooClass_NewInstance(ooWellKnown_Class(kWK_FileDescriptor), 0);
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, descriptor, which);
  return descriptor;
}


void ooFileOutputStream_writeByte(ooObject* stream, i32 value) {
  ooJavaIO_WriteByte(ooJavaIO_Descriptor(ooWellKnown_GetObject(kWK_FileOutputStream_fd, stream)), value);
}

void ooFileOutputStream_writeBytes(ooObject* stream, ooArray* buffer, i32 offset, i32 length) {
  if (buffer == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  if (offset < 0 || length < 0 || length > buffer->fLength - offset) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::IndexOutOfBounds());
  }
  i32 fd = ooJavaIO_Descriptor(ooWellKnown_GetObject(kWK_FileOutputStream_fd, stream));
  ooJavaIO_WriteBytes(fd, buffer, offset, length);
}

void ooFileOutputStream_closeFD(ooObject* stream) {
  ooJavaIO_Close(ooWellKnown_GetObject(kWK_FileOutputStream_fd, stream));
}

}  // extern "C"

namespace {

ooNativeMethodEntry kDescriptorRows[] = {
    {"createSystemFD", "(I)Ljava/io/FileDescriptor;", (void*)ooFileDescriptor_createSystemFD},
    {0, 0, 0},
};

ooNativeMethodEntry kOutputRows[] = {
    {"write_native", "(I)V", (void*)ooFileOutputStream_writeByte},
    {"write_native", "([BII)V", (void*)ooFileOutputStream_writeBytes},
    {"closeFD", "()V", (void*)ooFileOutputStream_closeFD},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_io_FileDescriptor = {"java/io/FileDescriptor", kDescriptorRows, 0, 0};
ooNativeTable ooNatives_java_io_FileOutputStream = {"java/io/FileOutputStream", kOutputRows, 0, 0};
