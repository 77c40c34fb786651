// java/lang/StringBuffer natives: the constructors, toString and the two appends, bound over
// the Java bodies. toString hands `value` to its String (shared set); the next append copies
// the array before writing, so a String once made never changes. Fields are reached through
// the well-known references, resolved before any object pointer is read from a field.
#include <string.h>

#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "memory/ooWriteBarrier.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

const ooWellKnownIndex kFields[] = {kWK_StringBuffer_value, kWK_StringBuffer_count, kWK_StringBuffer_shared,
                                    kWK_StringBuffer_inited, kWK_StringBuffer_cachedToString};

// Resolves the five field references; buffer and other are re-read (resolution may collect).
void resolveFields(ooObject** buffer, ooObject** other) {
  for (u32 i = 0; i < sizeof(kFields) / sizeof(kFields[0]); i++) ooWellKnown_Resolve(kFields[i], buffer, other);
}

ooArray* valueOf(ooObject* buffer) { return *(ooArray**)ooWellKnown_Field(kWK_StringBuffer_value, buffer); }
i32* countOf(ooObject* buffer) { return (i32*)ooWellKnown_Field(kWK_StringBuffer_count, buffer); }
i32* sharedOf(ooObject* buffer) { return (i32*)ooWellKnown_Field(kWK_StringBuffer_shared, buffer); }
i32* initedOf(ooObject* buffer) { return (i32*)ooWellKnown_Field(kWK_StringBuffer_inited, buffer); }

void setValue(ooObject* buffer, ooArray* value) {
  ooMemory_SetArrayReference(buffer, (ooArray**)ooWellKnown_Field(kWK_StringBuffer_value, buffer), value);
}

void setCachedToString(ooObject* buffer, ooObject* string) {
  ooMemory_SetReference(buffer, (ooObject**)ooWellKnown_Field(kWK_StringBuffer_cachedToString, buffer), string);
}

// A new char[] of length stored in the buffer's `value` (a negative length throws
// NegativeArraySizeException); its first copyCount chars are the old array's. roots[0] holds
// the buffer.
void replaceValue(ooNativeRoots<2>& roots, i32 length, i32 copyCount) {
  ooArray* fresh = ooArray_New(ooNameSpace::sInstance->fCharArrayClass, length);
  ooObject* buffer = roots[0];
  if (copyCount > 0) memcpy(fresh->fChar, valueOf(buffer)->fChar, (u32)copyCount * 2);
  setValue(buffer, fresh);
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (thread != 0) thread->fResultObject = 0;
}

// Append steps 1 to 3: cachedToString dropped, `value` grown to hold needed chars and made
// private to the buffer. roots[0] holds the buffer.
void prepareAppend(ooNativeRoots<2>& roots, i32 appended) {
  ooObject* buffer = roots[0];
  setCachedToString(buffer, 0);
  i32 count = *countOf(buffer);
  i64 needed = (i64)count + appended;
  // A count past the largest array would store past the end of any array that could be made.
  if (needed > 0x7FFFFFFF) ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
  ooArray* value = valueOf(buffer);
  i32 capacity = value != 0 ? value->fLength : 0;
  if (capacity < needed && needed >= 1) {
    i64 grown = 2 * (i64)capacity + 2;
    if (grown < needed) grown = needed;
    if (grown > 0x7FFFFFFF) grown = needed;
    replaceValue(roots, (i32)grown, count);
    *sharedOf(roots[0]) = 0;
  }
  buffer = roots[0];
  if (*sharedOf(buffer) != 0) {
    replaceValue(roots, valueOf(buffer)->fLength, count);
    *sharedOf(roots[0]) = 0;
  }
}

}  // namespace

extern "C" {

void ooStringBuffer_init(ooObject* buffer) {
  resolveFields(&buffer, 0);
  *countOf(buffer) = 0;
  *sharedOf(buffer) = 0;
  if (*initedOf(buffer) != 0) return;
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = buffer;
  replaceValue(roots, 16, 0);
  *initedOf(roots[0]) = 1;
  roots.Pop();
}

void ooStringBuffer_initCapacity(ooObject* buffer, i32 capacity) {
  resolveFields(&buffer, 0);
  *countOf(buffer) = 0;
  *sharedOf(buffer) = 0;
  if (*initedOf(buffer) != 0 && valueOf(buffer) != 0 && valueOf(buffer)->fLength >= capacity) return;
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = buffer;
  replaceValue(roots, capacity, 0);
  *initedOf(roots[0]) = 1;
  roots.Pop();
}

void ooStringBuffer_initString(ooObject* buffer, ooString* string) {
  if (string == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  ooObject* other = string;
  resolveFields(&buffer, &other);
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = buffer;
  roots[1] = other;
  if (((ooString*)other)->fUnicodeChars == 0) ooString_EnsureUnicode((ooString*)other);
  buffer = roots[0];
  string = (ooString*)roots[1];
  i32 length = (i32)string->fCharLength;
  *countOf(buffer) = 0;
  *sharedOf(buffer) = 0;
  if (*initedOf(buffer) == 0 || valueOf(buffer) == 0 || valueOf(buffer)->fLength < length) {
    if (length > 0x7FFFFFFF - 16) ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
    replaceValue(roots, length + 16, 0);
    *initedOf(roots[0]) = 1;
  }
  buffer = roots[0];
  string = (ooString*)roots[1];
  if (length > 0) memcpy(valueOf(buffer)->fChar, string->fUnicodeChars->fChar + string->fUnicodeOffset, (u32)length * 2);
  *countOf(buffer) = length;
  roots.Pop();
}

ooObject* ooStringBuffer_toString(ooObject* buffer) {
  resolveFields(&buffer, 0);
  if (*countOf(buffer) == 0) return ooNameSpace::InternConstString(ooNameSpace::sInstance, "", 0);
  ooObject* cached = *(ooObject**)ooWellKnown_Field(kWK_StringBuffer_cachedToString, buffer);
  if (cached != 0) return cached;
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = buffer;
  *sharedOf(buffer) = 1;
  ooString* string = ooString_NewFromCharArray(valueOf(buffer), 0, *countOf(buffer), 1);
  setCachedToString(roots[0], string);
  return roots.PopResult(string);
}

ooObject* ooStringBuffer_appendString(ooObject* buffer, ooString* string) {
  ooObject* other = string;
  resolveFields(&buffer, &other);
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = buffer;
  roots[1] = other != 0 ? other : ooNameSpace::InternConstString(ooNameSpace::sInstance, "null", 4);
  if (((ooString*)roots[1])->fUnicodeChars == 0) ooString_EnsureUnicode((ooString*)roots[1]);
  i32 length = (i32)((ooString*)roots[1])->fCharLength;
  prepareAppend(roots, length);
  buffer = roots[0];
  string = (ooString*)roots[1];
  i32* count = countOf(buffer);
  if (length > 0) {
    memcpy(valueOf(buffer)->fChar + *count, string->fUnicodeChars->fChar + string->fUnicodeOffset, (u32)length * 2);
  }
  *count += length;
  return roots.PopResult(buffer);
}

ooObject* ooStringBuffer_appendChar(ooObject* buffer, i32 c) {
  resolveFields(&buffer, 0);
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = buffer;
  prepareAppend(roots, 1);
  buffer = roots[0];
  i32* count = countOf(buffer);
  valueOf(buffer)->fChar[*count] = (u16)c;
  *count += 1;
  return roots.PopResult(buffer);
}

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"<init>", "()V", (void*)ooStringBuffer_init},
    {"<init>", "(I)V", (void*)ooStringBuffer_initCapacity},
    {"<init>", "(Ljava/lang/String;)V", (void*)ooStringBuffer_initString},
    {"toString", "()Ljava/lang/String;", (void*)ooStringBuffer_toString},
    {"append", "(Ljava/lang/String;)Ljava/lang/StringBuffer;", (void*)ooStringBuffer_appendString},
    {"append", "(C)Ljava/lang/StringBuffer;", (void*)ooStringBuffer_appendChar},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_StringBuffer = {"java/lang/StringBuffer", kRows, 0, 0};
