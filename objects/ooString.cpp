// java.lang.String: creation from every source, the lazy UTF-8 and UTF-16 forms, access,
// compares and name checks. A String allocated here may move or die at any allocation that
// follows: every String and array held across one sits in a GC frame and is re-read after it.
#include "objects/ooString.h"

#include <string.h>
#include <unistd.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooHeapBlock.h"
#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooCharacter.h"
#include "objects/ooUTF8.h"

static void throwObject(ooObject* throwable) __attribute__((noreturn));
static void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

// Longest UTF-8 text the length bits can hold.
static const u32 kMaxTextLength = 0x1FFFFFFFu;

// ---------------------------------------------------------------------------------
// Heap facts

static bool heapCompacts() {
  ooMemory* heap = ooMemory::sJavaHeap;
  return heap != 0 && heap->fCompact != 0;
}

static ooClass* stringClass() {
  ooMemory* heap = ooMemory::sJavaHeap;
  return heap != 0 ? (ooClass*)heap->fStringClass : 0;
}

// The primitive array classes Strings use: through java/lang/String's NameSpace, 0 before
// that class is loaded.
static ooClass* charArrayClass() {
  ooClass* klass = stringClass();
  return klass != 0 && klass->fNameSpace != 0 ? klass->fNameSpace->fCharArrayClass : 0;
}
static ooClass* byteArrayClass() {
  ooClass* klass = stringClass();
  return klass != 0 && klass->fNameSpace != 0 ? klass->fNameSpace->fByteArrayClass : 0;
}

// Usable bytes of the String's block: its size without header and footer.
static u32 blockUsableSize(ooString* string) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return 0;
  u32 size = ooMemory::BlockSize(heap, string);
  if (size == 0) return 0;
  bool footer = size > kSmallLimit || ooMemory::sNoSmallHeap;
  return size - 4 - (footer ? 4 : 0);
}

// The room test for an inline text of length bytes. The record's own 4 bytes of inline
// text are not counted, so a text whose length is a multiple of 4 never goes inline.
static bool hasRoom(ooString* string, u32 length) {
  if (heapCompacts() || length > kStringInlineMax) return false;
  return blockUsableSize(string) >= length + ooString_BaseSize + 1;
}

// ---------------------------------------------------------------------------------
// Set-up steps

static inline u32 keptFlags(const ooString* string) {
  return string->fUTFLengthFlags & (kStringConstant | kStringWeakIntern);
}

void ooString_FreeText(ooString* string) {
  if (ooString_IsInline(string) || string->fUTFText == 0) return;
  ooMemory_SystemFree(string->fUTFText);
  string->fUTFText = 0;
}

// Every creation starts here: no chars, no hash, an empty inline text.
static void clearFields(ooString* string) {
  string->fUnicodeOffset = 0;
  string->fCharLength = 0;
  string->fUnicodeChars = 0;
  string->fHashCode = 0;
  string->fUTFLengthFlags = keptFlags(string) | kStringInline;
  string->fUTFText = string->fInlineText;
  string->fInlineText[0] = 0;
}

// A failed creation leaves the String valid and empty.
static void resetEmpty(ooString* string) {
  ooString_FreeText(string);
  clearFields(string);
  ooString_InitHeader(string);
}

void ooString_InitHeader(ooString* string) {
  ooClass* klass = stringClass();
  if (klass != 0 && klass->fCVTable != 0) {
    string->fVTable = (u32)klass->fCVTable | (string->fVTable & kVTableFlagMask);
  }
  string->fMonitor = 0;
}

// A new String with inline room for a text of textLength bytes when the heap allows it.
static ooString* allocateString(u32 textLength) {
  u32 size = ooString_BaseSize;
  if (!heapCompacts() && textLength <= kStringInlineMax) size += textLength;
  ooString* string = (ooString*)ooMemory::AllocObject(ooMemory::sJavaHeap, size, 0, 0);
  string->fUTFLengthFlags = 0;
  string->fLink = 0;
  clearFields(string);
  ooString_InitHeader(string);
  return string;
}

// Gives the String a text of length bytes, not yet written but NUL-terminated: inline when the
// room test passes, else an outline block. False when no block could be had.
static bool placeText(ooString* string, u32 length) {
  u32 flags = keptFlags(string) | (length << kStringLengthShift);
  // The empty text always fits the record's own inline bytes.
  if (length == 0 || hasRoom(string, length)) {
    string->fUTFText = string->fInlineText;
    string->fUTFLengthFlags = flags | kStringInline;
  } else {
    u8* block = length <= kMaxTextLength ? (u8*)ooMemory_SystemAllocNoThrow(length + 1) : 0;
    if (block == 0) return false;
    string->fUTFText = block;
    string->fUTFLengthFlags = flags;
  }
  string->fUTFText[length] = 0;
  return true;
}

// placeText, or the String reset to empty and OutOfMemoryError thrown.
static void placeTextOrThrow(ooString* string, u32 length) {
  if (placeText(string, length)) return;
  resetEmpty(string);
  throwObject(ooException::OutOfMemory());
}

// Encodes count chars into text, which has exactly their encoded size plus the NUL.
static void encodeChars(const u16* chars, u32 count, u8* text, u32 length) {
  u8* cursor = text;
  i32 left = (i32)length;
  for (u32 i = 0; i < count; i++) {
    u32 ch = chars[i];
    if (ch >= 0x01 && ch <= 0x7F) {
      *cursor++ = (u8)ch;
      left--;
    } else {
      left = ooUTF8_EncodeChar(&cursor, left, ch);
    }
  }
  *cursor = 0;
}

// Decodes count chars of a NUL-terminated text; chars the text does not hold read as 0.
static void decodeChars(const u8* text, u32 count, u16* destination) {
  const u8* cursor = text;
  for (u32 i = 0; i < count; i++) destination[i] = *cursor != 0 ? (u16)ooUTF8_DecodeChar(&cursor) : 0;
}

static const u16* unicodeChars(ooString* string) {
  return string->fUnicodeChars->fChar + string->fUnicodeOffset;
}

// GC frames of one or more slots around calls that may collect.
struct Roots {
  ooGCFrame fFrame;
  ooObject* fSlots[3];
};
#define OO_PUSH_ROOTS(roots) ooGCFrame_Push(&(roots).fFrame, (roots).fSlots, sizeof((roots).fSlots))

// ---------------------------------------------------------------------------------
// Creation

// Latin-1 bytes as chars. The UTF-16 form needs java/lang/String's char[] class; before it
// exists the same chars are kept in the UTF-8 form.
ooString* ooString_New(const char* bytes, i32 length) {
  u32 count = length < 0 ? (u32)strlen(bytes) : (u32)length;
  ooClass* charClass = charArrayClass();
  if (charClass == 0) {
    u32 utfLength = 0;
    for (u32 i = 0; i < count; i++) utfLength += ooUTF8_CharSize((u8)bytes[i]);
    ooString* string = allocateString(utfLength);
    placeTextOrThrow(string, utfLength);
    u8* cursor = string->fUTFText;
    for (u32 i = 0; i < count; i++) ooUTF8_EncodeChar(&cursor, 3, (u8)bytes[i]);
    string->fCharLength = count;
    return string;
  }
  Roots roots;
  OO_PUSH_ROOTS(roots);
  roots.fSlots[0] = ooArray_New(charClass, (i32)count);
  ooString* string = allocateString(0);
  ooArray* chars = (ooArray*)roots.fSlots[0];
  for (u32 i = 0; i < count; i++) chars->fChar[i] = (u8)bytes[i];
  string->fUTFText = 0;
  string->fUTFLengthFlags = keptFlags(string);
  string->fCharLength = count;
  ooMemory_SetArrayReference(string, &string->fUnicodeChars, chars);
  return (ooString*)ooGCFrame_PopResult(&roots.fFrame, string);
}

ooString* ooString_NewFromCString(const char* text) { return ooString_New(text, -1); }

ooString* ooString_NewEx(const u8* bytes, i32 length, int constant) {
  u32 count = length < 0 ? (u32)strlen((const char*)bytes) : (u32)length;
  ooString* string = allocateString(count);
  if (constant) string->fUTFLengthFlags |= kStringConstant;
  placeTextOrThrow(string, count);
  if (bytes == 0) {
    memset(string->fUTFText, 0, count);
    string->fCharLength = count;
    return string;
  }
  memcpy(string->fUTFText, bytes, count);
  u32 chars = 0;
  if (!ooUTF8_CountCharsValid(bytes, count, &chars)) {
    // The bad text becomes the message; this String is garbage from here on.
    resetEmpty(string);
    ooString* message = ooString_New((const char*)bytes, (i32)count);
    throwObject(ooException::UTFDataFormatException(message));
  }
  string->fCharLength = chars;
  return string;
}

ooString* ooString_NewFromUnicode(const u16* chars, i32 count) {
  u32 n = 0;
  if (count < 0) {
    while (chars[n] != 0) n++;
  } else {
    n = (u32)count;
  }
  u32 length = ooUTF8_Length(chars, n) - 1;
  ooString* string = allocateString(length);
  placeTextOrThrow(string, length);
  encodeChars(chars, n, string->fUTFText, length);
  string->fCharLength = n;
  return string;
}

ooString* ooString_NewFromUnicodeZ(const u16* chars) { return ooString_NewFromUnicode(chars, -1); }

ooString* ooString_NewFromCharArray(ooArray* chars, i32 offset, i32 count, int share) {
  if (chars == 0) throwObject(ooException::NullPointer());
  i32 length = chars->fLength;
  if (offset < 0 || count < 0 || count > length - offset || offset > length - count) {
    throwObject(ooException::ArrayIndexOutOfBounds());
  }
  Roots roots;
  OO_PUSH_ROOTS(roots);
  roots.fSlots[0] = chars;
  if (!share) {
    roots.fSlots[1] = ooArray_New(ooObject_Class(chars), count);
    ooArray* source = (ooArray*)roots.fSlots[0];
    ooArray* copy = (ooArray*)roots.fSlots[1];
    memcpy(copy->fChar, source->fChar + offset, (u32)count * 2);
    roots.fSlots[0] = copy;
    offset = 0;
  }
  ooString* string = allocateString(0);
  string->fUTFText = 0;
  string->fUTFLengthFlags = keptFlags(string);
  string->fUnicodeOffset = offset;
  string->fCharLength = (u32)count;
  ooMemory_SetArrayReference(string, &string->fUnicodeChars, (ooArray*)roots.fSlots[0]);
  return (ooString*)ooGCFrame_PopResult(&roots.fFrame, string);
}

static ooString* newFromUTF8(const u8* bytes, u32 length, int mode) {
  u64 bufferBytes = (u64)length * 6;
  if (bufferBytes > 0x7FFFFFFF) return 0;
  // The work buffer is freed by a throw as well (pointer frame).
  ooILinkFrame frame;
  void* blocks[1];
  ooPtrFrame_Push(&frame, blocks, sizeof(blocks));
  blocks[0] = ooMemory_Malloc((u32)bufferBytes + 2);
  u16* buffer = (u16*)blocks[0];
  const u8* source = bytes;
  u16* target = buffer;
  int result = ConvertUTF8toUTF16(&source, bytes + length, &target, buffer + length * 3, mode);
  ooString* string = 0;
  if (result == kConversionOK) string = ooString_NewFromUnicode(buffer, (i32)(target - buffer));
  ooPtrFrame_Pop(&frame);
  ooMemory_Free(buffer);
  return string;
}

ooString* ooString_NewFromStandardUTF8(const u8* bytes, u32 length, int lenient) {
  return newFromUTF8(bytes, length, lenient ? kConversionLenient : kConversionStrict);
}

ooString* ooString_NewFromHostText(const u8* bytes, u32 length) {
  ooString* string = newFromUTF8(bytes, length, kConversionReplace);
  if (string == 0) throwObject(ooException::OutOfMemory());
  return string;
}

// A String of the bytes of a and b joined (modified UTF-8), its chars counted. Runs that
// lie inside Strings must be held by the caller; inline texts never move (texts are inline
// only on heaps that do not compact).
ooString* ooString_ConcatBytes(const u8* a, u32 lengthA, const u8* b, u32 lengthB) {
  u64 total = (u64)lengthA + lengthB;
  if (total > kMaxTextLength) throwObject(ooException::OutOfMemory());
  ooString* string = ooString_NewEx(0, (i32)total, 0);
  memcpy(string->fUTFText, a, lengthA);
  memcpy(string->fUTFText + lengthA, b, lengthB);
  string->fUTFText[total] = 0;
  string->fCharLength = ooUTF8_CountChars(string->fUTFText);
  return string;
}

// Concatenation of a String's text and other bytes. The Strings are held while the result is
// made; an inline text never moves (texts are inline only on heaps that do not compact).
static ooString* concat(ooString* a, ooString* b, const char* text) {
  ooString_EnsureUTF8(a);
  if (b != 0) ooString_EnsureUTF8(b);
  Roots roots;
  OO_PUSH_ROOTS(roots);
  roots.fSlots[0] = a;
  roots.fSlots[1] = b;
  u32 lengthA = ooString_UTFLength(a);
  u32 lengthB = b != 0 ? ooString_UTFLength(b) : (u32)strlen(text);
  u64 total = (u64)lengthA + lengthB;
  if (total > kMaxTextLength) throwObject(ooException::OutOfMemory());
  ooString* string = ooString_NewEx(0, (i32)total, 0);
  a = (ooString*)roots.fSlots[0];
  b = (ooString*)roots.fSlots[1];
  memcpy(string->fUTFText, a->fUTFText, lengthA);
  memcpy(string->fUTFText + lengthA, b != 0 ? (const char*)b->fUTFText : text, lengthB);
  string->fUTFText[total] = 0;
  string->fCharLength = ooUTF8_CountChars(string->fUTFText);
  return (ooString*)ooGCFrame_PopResult(&roots.fFrame, string);
}

ooString* ooString_Concat(ooString* a, ooString* b) {
  if (a == 0 || b == 0) throwObject(ooException::NullPointer());
  return concat(a, b, 0);
}

ooString* ooString_ConcatChars(ooString* a, const char* text) {
  if (a == 0) throwObject(ooException::NullPointer());
  return concat(a, 0, text != 0 ? text : "");
}

ooString* ooString_NewWithSeparators(ooString* string, int toDots) {
  if (string == 0) throwObject(ooException::NullPointer());
  ooString_EnsureUTF8(string);
  Roots roots;
  OO_PUSH_ROOTS(roots);
  roots.fSlots[0] = string;
  u32 length = ooString_UTFLength(string);
  ooString* copy = ooString_NewEx(0, (i32)length, 0);
  string = (ooString*)roots.fSlots[0];
  char from = toDots ? '/' : '.';
  char to = toDots ? '.' : '/';
  for (u32 i = 0; i < length; i++) {
    u8 byte = string->fUTFText[i];
    copy->fUTFText[i] = byte == (u8)from ? (u8)to : byte;
  }
  copy->fCharLength = string->fCharLength;
  return (ooString*)ooGCFrame_PopResult(&roots.fFrame, copy);
}

// directory + '/' + name (no '/' added after a directory that ends with one) in a work buffer
// that a throw frees; made with ooString_New.
// first, '/' when asked, then second, into a native block stored in *block (held by the
// caller's pointer frame so that a throw frees it); the joined length in *outLength.
static char* joinPath(void** block, const char* first, u32 lengthFirst, bool slash, const char* second,
                      u32 lengthSecond, u32* outLength) {
  *block = ooMemory_Malloc(lengthFirst + lengthSecond + 2);
  char* buffer = (char*)*block;
  memcpy(buffer, first, lengthFirst);
  u32 at = lengthFirst;
  if (slash) buffer[at++] = '/';
  memcpy(buffer + at, second, lengthSecond);
  *outLength = at + lengthSecond;
  return buffer;
}

ooString* ooString_NewPath(const char* directory, const char* name) {
  u32 lengthD = (u32)strlen(directory);
  bool slash = lengthD == 0 || directory[lengthD - 1] != '/';
  ooILinkFrame frame;
  void* blocks[1];
  ooPtrFrame_Push(&frame, blocks, sizeof(blocks));
  u32 length;
  char* buffer = joinPath(&blocks[0], directory, lengthD, slash, name, (u32)strlen(name), &length);
  ooString* string = ooString_New(buffer, (i32)length);
  ooPtrFrame_Pop(&frame);
  ooMemory_Free(buffer);
  return string;
}

ooString* ooString_NewChildPath(ooString* directory, const char* name) {
  if (directory == 0) throwObject(ooException::NullPointer());
  // The directory's text lives in a system block or inline in a String that never moves.
  Roots roots;
  OO_PUSH_ROOTS(roots);
  roots.fSlots[0] = directory;
  ooString* string = ooString_NewPath(ooString_EnsureUTF8(directory), name);
  return (ooString*)ooGCFrame_PopResult(&roots.fFrame, string);
}

ooString* ooString_NewPathFromUnicode(const u16* directory, const u16* name) {
  u32 lengthD = 0, lengthN = 0;
  while (directory[lengthD] != 0) lengthD++;
  while (name[lengthN] != 0) lengthN++;
  bool slash = lengthD == 0 || directory[lengthD - 1] != '/';
  ooILinkFrame frame;
  void* blocks[1];
  ooPtrFrame_Push(&frame, blocks, sizeof(blocks));
  blocks[0] = ooMemory_Malloc((lengthD + lengthN + 2) * 2);
  u16* buffer = (u16*)blocks[0];
  memcpy(buffer, directory, lengthD * 2);
  u32 at = lengthD;
  if (slash) buffer[at++] = '/';
  memcpy(buffer + at, name, lengthN * 2);
  ooString* string = ooString_NewFromUnicode(buffer, (i32)(at + lengthN));
  ooPtrFrame_Pop(&frame);
  ooMemory_Free(buffer);
  return string;
}

ooString* ooString_NewCanonicalPath(const char* path) {
  u32 lengthP = (u32)strlen(path);
  char directory[4096];
  u32 lengthD = 0;
  bool relative = path[0] != '/' && path[0] != '\\';
  if (relative) {
    if (getcwd(directory, sizeof(directory)) == 0) directory[0] = 0;
    lengthD = (u32)strlen(directory);
  }
  bool slash = relative && (lengthD == 0 || directory[lengthD - 1] != '/');
  ooILinkFrame frame;
  void* blocks[1];
  ooPtrFrame_Push(&frame, blocks, sizeof(blocks));
  u32 at;
  char* buffer = joinPath(&blocks[0], directory, lengthD, slash, path, lengthP, &at);
  for (u32 i = 0; i < at; i++) {
    if (buffer[i] == '\\') buffer[i] = '/';
  }
  if (at >= 2 && buffer[at - 1] == '.' && buffer[at - 2] == '/') at--;
  ooString* string = ooString_NewEx((const u8*)buffer, (i32)at, 0);
  ooPtrFrame_Pop(&frame);
  ooMemory_Free(buffer);
  return string;
}

// ---------------------------------------------------------------------------------
// Forms

const char* ooString_EnsureUTF8(ooString* string) {
  u8* text = __atomic_load_n(&string->fUTFText, __ATOMIC_ACQUIRE);
  if (text != 0) return (const char*)text;
  if (string->fUnicodeChars == 0) {
    // Neither form: the empty inline text.
    string->fInlineText[0] = 0;
    string->fUTFLengthFlags = keptFlags(string) | kStringInline;
    string->fUTFText = string->fInlineText;
    return (const char*)string->fUTFText;
  }
  u32 count = string->fCharLength;
  const u16* chars = unicodeChars(string);
  u32 length = ooUTF8_Length(chars, count) - 1;
  u8* block = length <= kMaxTextLength ? (u8*)ooMemory_SystemAllocNoThrow(length + 1) : 0;
  if (block == 0) {
    text = __atomic_load_n(&string->fUTFText, __ATOMIC_ACQUIRE);
    if (text != 0) return (const char*)text;  // another thread made it meanwhile
    throwObject(ooException::OutOfMemory());
  }
  encodeChars(chars, count, block, length);
  // The length goes in before the text is published; the flag bits 0 and 2 may change
  // concurrently under the NameSpace lock, so the word is updated in place.
  u32 flags = __atomic_load_n(&string->fUTFLengthFlags, __ATOMIC_RELAXED);
  u32 wanted;
  do {
    wanted = (flags & (kStringConstant | kStringWeakIntern)) | (length << kStringLengthShift);
  } while (!__atomic_compare_exchange_n(&string->fUTFLengthFlags, &flags, wanted, false, __ATOMIC_RELEASE,
                                        __ATOMIC_RELAXED));
  u8* expected = 0;
  if (!__atomic_compare_exchange_n(&string->fUTFText, &expected, block, false, __ATOMIC_RELEASE,
                                   __ATOMIC_ACQUIRE)) {
    // Another thread published the same text first.
    ooMemory_SystemFree(block);
    return (const char*)expected;
  }
  return (const char*)block;
}

void ooString_EnsureUnicode(ooString* string) {
  if (string->fUnicodeChars != 0) return;
  ooClass* charClass = charArrayClass();
  if (charClass == 0) throwObject(ooException::NoClassDef("[C"));
  Roots roots;
  OO_PUSH_ROOTS(roots);
  roots.fSlots[0] = string;
  ooArray* chars = ooArray_New(charClass, (i32)string->fCharLength);
  string = (ooString*)roots.fSlots[0];
  if (string->fUTFText != 0) decodeChars(string->fUTFText, string->fCharLength, chars->fChar);
  string->fUnicodeOffset = 0;
  ooMemory_SetArrayReference(string, &string->fUnicodeChars, chars);
  ooGCFrame_PopResult(&roots.fFrame, 0);
}

u32 ooString_GetUTFLength(ooString* string) {
  ooString_EnsureUTF8(string);
  return ooString_UTFLength(string);
}

u32 ooString_Length(ooString* string) {
  if (string == 0) throwObject(ooException::NullPointer());
  return string->fCharLength;
}

void ooString_GetChars(ooString* string, u16* destination) {
  if (string->fUnicodeChars != 0) {
    memcpy(destination, unicodeChars(string), string->fCharLength * 2);
  } else if (string->fUTFText != 0) {
    decodeChars(string->fUTFText, string->fCharLength, destination);
  }
}

void ooString_GetCharRegion(ooString* string, u32 start, u32 end, u16* destination) {
  const u8* cursor = string->fUTFText;
  if (cursor == 0) return;
  u32 index = 0;
  for (; index < start && *cursor != 0; index++) ooUTF8_DecodeChar(&cursor);
  for (; index < end; index++) *destination++ = *cursor != 0 ? (u16)ooUTF8_DecodeChar(&cursor) : 0;
}

// Copies the String's text into buffer, turning separators when from is not 0. A text that
// leaves no room for the NUL goes into a new native block (mayAllocate) or is cut.
static char* copyText(ooString* string, char* buffer, u32 size, u32* outLength, int mayAllocate, char from,
                      char to) {
  const char* text = ooString_EnsureUTF8(string);
  u32 length = ooString_UTFLength(string);
  char* destination = buffer;
  u32 copied = length;
  if (length >= size) {
    if (mayAllocate) {
      destination = (char*)ooMemory_Malloc(length + 1);
    } else {
      if (size == 0) {
        if (outLength != 0) *outLength = 0;
        return buffer;
      }
      copied = size - 1;
    }
  }
  for (u32 i = 0; i < copied; i++) destination[i] = (from != 0 && text[i] == from) ? to : text[i];
  destination[copied] = 0;
  if (outLength != 0) *outLength = copied;
  return destination;
}

char* ooString_GetUTFChars(ooString* string, char* buffer, u32 size, u32* outLength, int mayAllocate) {
  return copyText(string, buffer, size, outLength, mayAllocate, 0, 0);
}

char* ooString_GetSeparatedChars(ooString* string, char* buffer, u32 size, int toDots) {
  return copyText(string, buffer, size, 0, 1, toDots ? '/' : '.', toDots ? '.' : '/');
}

void ooString_CopyUTF8(ooString* string, char* buffer, u32 size) {
  if (size == 0) return;
  if (string == 0) {
    buffer[0] = 0;
    return;
  }
  if (string->fUTFText != 0 || string->fUnicodeChars == 0) {
    const char* text = string->fUTFText != 0 ? (const char*)string->fUTFText : "";
    u32 length = string->fUTFText != 0 ? ooString_UTFLength(string) : 0;
    if (length > size - 1) length = size - 1;
    memcpy(buffer, text, length);
    buffer[length] = 0;
    return;
  }
  const u16* chars = unicodeChars(string);
  u8* cursor = (u8*)buffer;
  i32 left = (i32)size - 1;
  for (u32 i = 0; i < string->fCharLength; i++) {
    u8* before = cursor;
    if (ooUTF8_EncodeChar(&cursor, left, chars[i]) < 0) break;
    left -= (i32)(cursor - before);
  }
  *cursor = 0;
}

void ooString_GetLatin1Chars(ooString* string, char* buffer, u32 size) {
  u32 count = string->fCharLength;
  u32 n = count < size ? count : size;
  if (string->fUnicodeChars != 0) {
    const u16* chars = unicodeChars(string);
    for (u32 i = 0; i < n; i++) buffer[i] = (char)chars[i];
  } else {
    const u8* cursor = string->fUTFText != 0 ? string->fUTFText : (const u8*)"";
    for (u32 i = 0; i < n; i++) buffer[i] = *cursor != 0 ? (char)ooUTF8_DecodeChar(&cursor) : 0;
  }
  if (count < size) buffer[count] = 0;
}

ooArray* ooString_ToByteArray(ooString* string) {
  if (string == 0) throwObject(ooException::NullPointer());
  ooString_EnsureUTF8(string);
  ooClass* byteClass = byteArrayClass();
  if (byteClass == 0) throwObject(ooException::NoClassDef("[B"));
  Roots roots;
  OO_PUSH_ROOTS(roots);
  roots.fSlots[0] = string;
  u32 length = ooString_UTFLength(string);
  ooArray* bytes = ooArray_New(byteClass, (i32)length);
  string = (ooString*)roots.fSlots[0];
  memcpy(bytes->fByte, string->fUTFText, length);
  return (ooArray*)ooGCFrame_PopResult(&roots.fFrame, bytes);
}

// ---------------------------------------------------------------------------------
// Compares

// Both Strings given their char[] (a and b are re-read from the frame's slots 0 and 1).
// Gives both Strings their UTF-16 form; either may move meanwhile, so both are re-read.
static void ensureBothUnicode(ooString** a, ooString** b) {
  Roots roots;
  OO_PUSH_ROOTS(roots);
  roots.fSlots[0] = *a;
  roots.fSlots[1] = *b;
  ooString_EnsureUnicode((ooString*)roots.fSlots[0]);
  ooString_EnsureUnicode((ooString*)roots.fSlots[1]);
  *a = (ooString*)roots.fSlots[0];
  *b = (ooString*)roots.fSlots[1];
  ooGCFrame_PopResult(&roots.fFrame, 0);
}

i32 ooString_Compare(ooString* a, ooString* b) {
  if (a == b) return 0;
  if (a == 0 || b == 0) throwObject(ooException::NullPointer());
  if (a->fUnicodeChars != 0 || b->fUnicodeChars != 0) {
    ensureBothUnicode(&a, &b);
    const u16* ca = unicodeChars(a);
    const u16* cb = unicodeChars(b);
    u32 n = a->fCharLength < b->fCharLength ? a->fCharLength : b->fCharLength;
    for (u32 i = 0; i < n; i++) {
      if (ca[i] != cb[i]) return ca[i] < cb[i] ? -1 : 1;
    }
    if (a->fCharLength == b->fCharLength) return 0;
    return a->fCharLength < b->fCharLength ? -1 : 1;
  }
  const u8* ta = (const u8*)ooString_EnsureUTF8(a);
  const u8* tb = (const u8*)ooString_EnsureUTF8(b);
  u32 la = ooString_UTFLength(a), lb = ooString_UTFLength(b);
  int result = memcmp(ta, tb, la < lb ? la : lb);
  if (result != 0) return result < 0 ? -1 : 1;
  if (la == lb) return 0;
  return la < lb ? -1 : 1;
}

// Chars equal when case is ignored: their upper cases match, or else the lower cases of
// those (U+0130 and 'i' differ in upper case only; this also covers chars whose lower cases match).
static bool sameIgnoringCase(u32 x, u32 y) {
  u32 upperX = (u32)ooCharacter_toUpperCase(x), upperY = (u32)ooCharacter_toUpperCase(y);
  return upperX == upperY || ooCharacter_toLowerCase(upperX) == ooCharacter_toLowerCase(upperY);
}

i32 ooString_RegionCompare(ooString* a, ooString* b, int exactCase, i32 offsetA, i32 offsetB, i32 length) {
  if (a == 0 || b == 0) throwObject(ooException::NullPointer());
  if (offsetA < 0 || offsetB < 0 || (u32)offsetA > a->fCharLength || (u32)offsetB > b->fCharLength) return -1;
  i32 remainingA = (i32)a->fCharLength - offsetA;
  i32 remainingB = (i32)b->fCharLength - offsetB;
  bool lengthGiven = length != -1;
  i32 n;
  if (lengthGiven) {
    if (length > remainingA || length > remainingB) return -1;
    n = length < 0 ? 0 : length;
  } else {
    n = remainingA < remainingB ? remainingA : remainingB;
  }
  if (a->fUnicodeChars != 0 || b->fUnicodeChars != 0) {
    ensureBothUnicode(&a, &b);
    const u16* ca = unicodeChars(a) + offsetA;
    const u16* cb = unicodeChars(b) + offsetB;
    for (i32 i = 0; i < n; i++) {
      u32 x = ca[i], y = cb[i];
      if (x == y) continue;
      if (exactCase || !sameIgnoringCase(x, y)) return (i32)x - (i32)y;
    }
  } else {
    const u8* ta = (const u8*)ooString_EnsureUTF8(a);
    const u8* tb = (const u8*)ooString_EnsureUTF8(b);
    for (i32 i = 0; i < offsetA && *ta != 0; i++) ooUTF8_DecodeChar(&ta);
    for (i32 i = 0; i < offsetB && *tb != 0; i++) ooUTF8_DecodeChar(&tb);
    for (i32 i = 0; i < n; i++) {
      u32 x = *ta != 0 ? ooUTF8_DecodeChar(&ta) : 0;
      u32 y = *tb != 0 ? ooUTF8_DecodeChar(&tb) : 0;
      if (x == y) continue;
      if (exactCase) return (i32)x - (i32)y;
      if (sameIgnoringCase(x, y)) continue;
      return ooCharacter_toUpperCase(x) - ooCharacter_toUpperCase(y);
    }
  }
  return lengthGiven ? 0 : remainingA - remainingB;
}

int ooString_EndsWith(ooString* string, const char* bytes, i32 length) {
  u32 n = length < 0 ? (u32)strlen(bytes) : (u32)length;
  const char* text = ooString_EnsureUTF8(string);
  u32 textLength = ooString_UTFLength(string);
  return n <= textLength && memcmp(text + textLength - n, bytes, n) == 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------
// Class names

int ooString_IsValidClassName(ooString* string, int allowDots) {
  if (string == 0) return 0;
  const u8* cursor = (const u8*)ooString_EnsureUTF8(string);
  if (*cursor == 0) return 0;
  bool array = false;
  while (*cursor == '[') {
    array = true;
    cursor++;
  }
  if (array) {
    u8 kind = *cursor;
    if (kind != 0 && strchr("BCDFIJSVZ", kind) != 0) return cursor[1] == 0 ? 1 : 0;
    if (kind != 'L') return 0;
    cursor++;
  }
  if (*cursor == 0) return 0;
  if (!ooCharacter_isJavaIdentifierStart(ooUTF8_DecodeChar(&cursor))) return 0;
  u32 separator = 0;      // the kind fixed by the first separator
  bool afterSeparator = false;
  while (*cursor != 0) {
    u32 ch = ooUTF8_DecodeChar(&cursor);
    if (ch == '/' || (allowDots && ch == '.')) {
      if (afterSeparator || (separator != 0 && ch != separator)) return 0;
      separator = ch;
      afterSeparator = true;
      continue;
    }
    if (array && ch == ';') return *cursor == 0 && !afterSeparator ? 1 : 0;
    if (!ooCharacter_isJavaIdentifierPart(ch)) return 0;
    afterSeparator = false;
  }
  return array || afterSeparator ? 0 : 1;
}

int ooString_IsSystemClassName(const char* name) {
  if (name == 0) return 0;
  if (name[0] == '[') return 1;
  if (strncmp(name, "java", 4) == 0 && (name[4] == '.' || name[4] == '/')) return 1;
  if (strncmp(name, "norq", 4) == 0) return 1;
  if (strncmp(name, "javax", 5) == 0 && (name[5] == '.' || name[5] == '/')) return 1;
  return 0;
}
