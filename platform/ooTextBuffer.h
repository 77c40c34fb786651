// Appendable NUL-terminated text buffer with a sticky error flag: once an append is refused (a
// fixed buffer is full, storage could not be had, or the buffer was released) every later append
// is dropped, so a caller checks fError once after building its text.
// Layout: vtable, fData, fLength, fCapacity, fIncrement, fError, fOwnsData (24 bytes).
#ifndef OO_TEXT_BUFFER_H
#define OO_TEXT_BUFFER_H

#include "platform/ooTypes.h"

class ooTextBuffer {
 public:
  // Without data, allocates capacity + 1 bytes holding an empty text and owns them; with data,
  // uses the caller's block of capacity + 1 bytes (not owned) and starts it empty.
  ooTextBuffer(u32 capacity, char* data, u32 increment);
  virtual ~ooTextBuffer();

  // Frees owned storage, clears fData and sets the error flag.
  void Release();
  // Appends length bytes of text (all ones: up to its NUL). A full buffer grows when it has an
  // increment, to at least the length needed; a fixed one sets the error flag and drops the text.
  void Append(const char* text, u32 length);

  char* fData;       // the text, NUL-terminated; 0 after Release
  u32 fLength;       // bytes of text
  u32 fCapacity;     // bytes usable for text, not counting the NUL
  u32 fIncrement;    // growth step; 0 = fixed size
  u8 fError;         // sticky: set when text was dropped
  u8 fOwnsData;      // fData is this buffer's block
};

static_assert(sizeof(ooTextBuffer) == 24, "ooTextBuffer layout");

#endif
