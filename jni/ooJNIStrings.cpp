// JNI strings and arrays. Strings hand native code copies only (the Release functions free
// them); arrays hand out their own element storage, so the Release functions have nothing to
// write back. Exceptions here are made inside MustComplete: they allocate.
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooReflect.h"
#include "jni/ooJNIEnv.h"
#include "jni/ooJNIFrame.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooThread.h"

namespace {

// The word before a GetStringUTFChars copy: the release frees only what carries it.
const u32 kUTFCopyMarker = 0x00004A55;

// For trace lines only: they run on failure paths too, where the string may be null.
const char* textOrNull(ooString* string) { return string != 0 ? ooString_EnsureUTF8(string) : "<NULL>"; }

// start and len inside a length, without overflow.
bool regionFits(i32 start, i32 len, i32 length) { return start >= 0 && len >= 0 && start <= length - len; }

// The string regions pass true and the array regions false, which picks the Java exception type.
// The caller must be between ooJNI_Enter and ooJNI_Leave, because the exception is allocated here.
void pendIndex(bool string) {
  if (string) {
    ooJNI_PendNew([] { return ooException::StringIndexOutOfBounds(); });
  } else {
    ooJNI_PendNew([] { return ooException::ArrayIndexOutOfBounds(); });
  }
}

// Modified UTF-8 of one UTF-16 unit into out; its length.
u32 encodeUnit(u16 unit, char* out) {
  // Zero is left out of the one-byte form and falls through to the two-byte one, giving C0 80, so
  // encoded text never contains a zero byte.
  if (unit >= 1 && unit <= 0x7F) {
    out[0] = (char)unit;
    return 1;
  }
  // Two bytes carry 11 bits, 5 in the first and 6 in the second: 0x00E9 becomes C3 A9.
  if (unit <= 0x7FF) {
    out[0] = (char)(0xC0 | (unit >> 6));
    out[1] = (char)(0x80 | (unit & 0x3F));
    return 2;
  }
  // Three bytes carry all 16 bits as 4, 6 and 6: 0x20AC becomes E2 82 AC. Surrogates come through
  // here one at a time, so a pair takes six bytes instead of the four of standard UTF-8.
  out[0] = (char)(0xE0 | (unit >> 12));
  out[1] = (char)(0x80 | ((unit >> 6) & 0x3F));
  out[2] = (char)(0x80 | (unit & 0x3F));
  return 3;
}

// Maps a JVM descriptor letter to its array class. The default case stands for 'D', so the letter
// must be one of the eight that the macro uses at the end of the file.
ooClass* primitiveArrayClass(char letter) {
  ooNameSpace* ns = ooNameSpace::sInstance;
  switch (letter) {
    case 'Z': return ns->fBooleanArrayClass;
    case 'B': return ns->fByteArrayClass;
    case 'C': return ns->fCharArrayClass;
    case 'S': return ns->fShortArrayClass;
    case 'I': return ns->fIntArrayClass;
    case 'J': return ns->fLongArrayClass;
    case 'F': return ns->fFloatArrayClass;
    default: return ns->fDoubleArrayClass;
  }
}

// Elements start right after the array header. There is no null test, so callers check the array
// first.
u8* elementsOf(ooObject* array) { return (u8*)array + kArrayHeaderSize; }

}  // namespace

extern "C" {

// ---------------------------------------------------------------------------------
// Strings

jstring ooJNI_NewString(JNIEnv* env, const jchar* unicode, jsize len) {
  OO_JNI_ENTRY(env, "ooJNI_NewString(0x%08X, 0x%08X, %d)", OO_JNI_P(env), OO_JNI_P(unicode), len);
  ooJNI_Enter();
  jstring result = 0;
  // Null text is accepted only with a length of 0, which makes an empty string. Null with -1 ends
  // here as well, since there is nothing to scan for a terminator.
  if (unicode == 0 && len != 0) {
    OO_JNI_EXIT("bad argument to ooJNI_NewString - unicode string is NULL\n");
    ooJNI_PendNullPointer();
  } else {
    ooString* made = 0;
    ooJNI_Try([&] {
      // A length of -1 means the text ends at a zero unit; anything lower is refused. The throw
      // happens inside ooJNI_Try, which turns it into the pending exception and leaves made null.
      if (len < -1) ooCatchHandler_Throw(kCatchTypeObject, ooException::NegativeArraySize());
      if (unicode == 0) {
        made = ooString_New("", 0);
      } else if (len == -1) {
        made = ooString_NewFromUnicodeZ(unicode);
      } else {
        made = ooString_NewFromUnicode(unicode, len);
      }
    });
    // Gives the string a local reference while still inside the locked section, before a
    // collection could find it without one.
    result = ooJNI_Local(made);
  }
  OO_JNI_EXIT("NewString(0x%08X, %d) : 0x%08X\n", OO_JNI_P(unicode), len, OO_JNI_P(result));
  ooJNI_Leave();
  return result;
}

jstring ooJNI_NewStringUTF(JNIEnv* env, const char* utf) {
  OO_JNI_ENTRY(env, "ooJNI_NewStringUTF(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(utf));
  ooJNI_Enter();
  jstring result = 0;
  // Tested before the block below, because strlen cannot take null.
  if (utf == 0) {
    OO_JNI_EXIT("bad argument to ooJNI_NewStringUTF - utf string is NULL\n");
    ooJNI_PendNullPointer();
  } else {
    ooString* made = 0;
    ooJNI_Try([&] {
      // Standard and modified UTF-8 both decode; a sequence cut off by the NUL gives "".
      made = ooString_NewFromStandardUTF8((const u8*)utf, (u32)strlen(utf), 1);
      // Keeps text that does not decode apart from a failure: the caller gets an empty string
      // here, and null only when something was thrown.
      if (made == 0) made = ooString_NewEx((const u8*)"", -1, 0);
    });
    result = ooJNI_Local(made);
  }
  OO_JNI_EXIT("NewStringUTF(\"%s\") :  0x%08X\n", utf != 0 ? utf : "<NULL>", OO_JNI_P(result));
  ooJNI_Leave();
  return result;
}

jsize ooJNI_GetStringLength(JNIEnv* env, jstring string) {
  OO_JNI_ENTRY(env, "ooJNI_GetStringLength(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string));
  ooJNI_Enter();
  ooString* text = (ooString*)ooJNI_Unwrap(string);
  jsize result = 0;
  if (text == 0) {
    ooJNI_PendNullPointer();
  } else {
    // Counts UTF-16 units, not characters or bytes: a surrogate pair counts as two.
    result = (jsize)text->fCharLength;
  }
  OO_JNI_EXIT("GetStringLength(0x%08X) : %d\n", OO_JNI_P(text), result);
  ooJNI_Leave();
  return result;
}

jsize ooJNI_GetStringUTFLength(JNIEnv* env, jstring string) {
  OO_JNI_ENTRY(env, "ooJNI_GetStringUTFLength(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string));
  ooJNI_Enter();
  ooString* text = (ooString*)ooJNI_Unwrap(string);
  jsize result = 0;
  if (text == 0) {
    ooJNI_PendNullPointer();
  } else {
    // The UTF-8 form has to exist before its length is asked for; GetStringChars and
    // GetStringUTFChars keep the same order.
    ooString_EnsureUTF8(text);
    result = (jsize)ooString_UTFLength(text);
  }
  OO_JNI_EXIT("GetStringUTFLength(\"%s\") :  %d\n", textOrNull(text), result);
  ooJNI_Leave();
  return result;
}

const jchar* ooJNI_GetStringChars(JNIEnv* env, jstring string, jboolean* isCopy) {
  OO_JNI_ENTRY(env, "ooJNI_GetStringChars(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string),
               OO_JNI_P(isCopy));
  ooJNI_Enter();
  ooString* text = (ooString*)ooJNI_Unwrap(string);
  u16* copy = 0;
  u32 utfLength = 0;
  if (text == 0) {
    ooJNI_PendNullPointer();
  } else {
    // Holds until a copy really exists, so a failed allocation reports JNI_FALSE along with the
    // null result.
    if (isCopy != 0) *isCopy = JNI_FALSE;
    ooString_EnsureUTF8(text);
    utfLength = ooString_UTFLength(text);
    // Sized for the larger of the two lengths plus a terminator. For a string holding only U+20AC
    // the UTF-8 length is 3 and the unit count 1, so 4 units or 8 bytes are allocated and 2 units
    // are used.
    u32 units = utfLength + 1;
    if (units < text->fCharLength + 1) units = text->fCharLength + 1;
    copy = (u16*)ooMemory_MallocNoThrow(units * 2);
    if (copy == 0) {
      ooJNI_PendNew([] { return ooException::OutOfMemory(); });
    } else {
      ooString_GetChars(text, copy);
      // The terminator goes after the last unit, which may be well before the end of the block.
      copy[text->fCharLength] = 0;
      if (isCopy != 0) *isCopy = JNI_TRUE;
    }
  }
  OO_JNI_EXIT("GetStringChars(\"%s\", %d) : 0x%08X\n", textOrNull(text), (int)utfLength, OO_JNI_P(copy));
  ooJNI_Leave();
  return copy;
}

void ooJNI_ReleaseStringChars(JNIEnv* env, jstring string, const jchar* chars) {
  OO_JNI_ENTRY(env, "ooJNI_ReleaseStringChars(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string),
               OO_JNI_P(chars));
  ooJNI_Enter();
  ooString* text = (ooString*)ooJNI_Unwrap(string);
  if (text == 0) {
    ooJNI_PendNullPointer();
  } else if (chars != 0) {
    // GetStringChars returns the start of its block, so the pointer is freed as it is, with no
    // marker in front as in the UTF-8 copies.
    ooMemory_Free((void*)chars);
  }
  OO_JNI_EXIT("ReleaseStringChars(\"%s\", 0x%08X)\n", text != 0 ? ooString_EnsureUTF8(text) : "NULL", OO_JNI_P(chars));
  ooJNI_Leave();
}

const char* ooJNI_GetStringUTFChars(JNIEnv* env, jstring string, jboolean* isCopy) {
  OO_JNI_ENTRY(env, "ooJNI_GetStringUTFChars(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string),
               OO_JNI_P(isCopy));
  if (isCopy != 0) *isCopy = JNI_FALSE;
  ooJNI_Enter();
  ooString* text = (ooString*)ooJNI_Unwrap(string);
  char* result = 0;
  const char* utf = text != 0 ? ooString_EnsureUTF8(text) : 0;
  if (utf != 0) {
    u32 length = ooString_UTFLength(text);
    // Four bytes for the marker and one for the terminator. For "abc" that is 8 bytes: marker at 0
    // to 3, text at 4 to 6, zero at 7, and the caller gets the address of byte 4.
    u8* block = (u8*)ooMemory_MallocNoThrow(length + 1 + 4);
    if (block != 0) {
      // Copied as bytes, just as the release reads it back; both sides must agree on the 4-byte
      // distance from the text.
      memcpy(block, &kUTFCopyMarker, 4);
      memcpy(block + 4, utf, length);
      block[4 + length] = 0;
      // Set only once the block is complete. A null string or a failed allocation leaves the
      // result null and isCopy at JNI_FALSE.
      result = (char*)block + 4;
      if (isCopy != 0) *isCopy = JNI_TRUE;
    }
  }
  OO_JNI_EXIT("GetStringUTFChars(\"%s\") :  0x%08X\n", textOrNull(text), OO_JNI_P(result));
  ooJNI_Leave();
  return result;
}

void ooJNI_ReleaseStringUTFChars(JNIEnv* env, jstring string, const char* chars) {
  OO_JNI_ENTRY(env, "ooJNI_ReleaseStringUTFChars(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string),
               OO_JNI_P(chars));
  ooJNI_Enter();
  u32 marker = 0;
  // The marker sits just before the text, so chars must be exactly the pointer GetStringUTFChars
  // returned, not one moved along the text.
  if (chars != 0) memcpy(&marker, chars - 4, 4);
  if (chars != 0 && marker == kUTFCopyMarker) {
    OO_JNI_EXIT("ReleaseStringUTFChars(\"%s\", 0x%08X)\n", textOrNull((ooString*)string), OO_JNI_P(chars));
    // Frees from the marker, where the allocation begins, not from the text.
    ooMemory_Free((void*)(chars - 4));
  } else {
    OO_JNI_EXIT("ReleaseStringUTFChars(0x%08X) ERROR!!! Called with invalid parameter 0x%08X!\n", OO_JNI_P(string),
                OO_JNI_P(chars));
  }
  ooJNI_Leave();
}

void ooJNI_GetStringRegion(JNIEnv* env, jstring string, jsize start, jsize len, jchar* buffer) {
  OO_JNI_ENTRY(env, "ooJNI_GetStringRegion(0x%08X, 0x%08X, %d, %d, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string), start,
               len, OO_JNI_P(buffer));
  ooJNI_Enter();
  ooString* text = (ooString*)ooJNI_Unwrap(string);
  if (text == 0) {
    ooJNI_PendNullPointer();
  } else if (!regionFits(start, len, (i32)text->fCharLength)) {
    pendIndex(true);
  } else if (buffer != 0 && len > 0) {
    ooString_EnsureUTF8(text);
    // The region is given by its end, not its length: start 2 and len 3 ask for units 2 up to, but
    // not including, 5. The sum cannot overflow after regionFits.
    ooString_GetCharRegion(text, (u32)start, (u32)(start + len), buffer);
  }
  OO_JNI_EXIT("GetStringRegion(0x%08X, %d, %d)\n", OO_JNI_P(text), start, len);
  ooJNI_Leave();
}

void ooJNI_GetStringUTFRegion(JNIEnv* env, jstring string, jsize start, jsize len, char* buffer) {
  OO_JNI_ENTRY(env, "ooJNI_GetStringUTFRegion(0x%08X, 0x%08X, %d, %d, 0x%08X)", OO_JNI_P(env), OO_JNI_P(string),
               start, len, OO_JNI_P(buffer));
  ooJNI_Enter();
  ooString* text = (ooString*)ooJNI_Unwrap(string);
  if (text == 0) {
    ooJNI_PendNullPointer();
  } else if (!regionFits(start, len, (i32)text->fCharLength)) {
    pendIndex(true);
  } else if (buffer != 0) {
    ooString_EnsureUTF8(text);
    // In chunks, so that no copy of the whole region is needed.
    u16 units[64];
    // Moves by the bytes written, while at counts units. The buffer must hold up to three bytes
    // for each unit of the region.
    char* out = buffer;
    for (i32 at = start; at < start + len;) {
      // The last round takes what is left: a region of 150 units goes in rounds of 64, 64 and 22.
      i32 count = start + len - at < 64 ? start + len - at : 64;
      ooString_GetCharRegion(text, (u32)at, (u32)(at + count), units);
      // Encoding unit by unit makes the chunk borders harmless: a surrogate pair split between two
      // chunks gives the same bytes as one inside a chunk.
      for (i32 i = 0; i < count; i++) out += encodeUnit(units[i], out);
      at += count;
    }
  }
  OO_JNI_EXIT("GetStringUTFRegion(0x%08X, %d, %d)\n", OO_JNI_P(text), start, len);
  ooJNI_Leave();
}

// ---------------------------------------------------------------------------------
// Arrays

jsize ooJNI_GetArrayLength(JNIEnv* env, jarray array) {
  OO_JNI_ENTRY(env, "ooJNI_GetArrayLength(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(array));
  ooJNI_Enter();
  ooArray* object = (ooArray*)ooJNI_Unwrap(array);
  jsize result = 0;
  // A null array gives 0 with NullPointerException pending, so a caller has to check for the
  // exception to tell it from an empty array.
  if (object == 0) {
    ooJNI_PendNullPointer();
  } else {
    result = object->fLength;
  }
  OO_JNI_EXIT("GetArrayLength(0x%08X) : %d\n", OO_JNI_P(object), result);
  ooJNI_Leave();
  return result;
}

jobjectArray ooJNI_NewObjectArray(JNIEnv* env, jsize length, jclass elementClass, jobject initialElement) {
  OO_JNI_ENTRY(env, "ooJNI_NewObjectArray(0x%08X, %d, 0x%08X, 0x%08X)", OO_JNI_P(env), length, OO_JNI_P(elementClass),
               OO_JNI_P(initialElement));
  ooJNI_Enter();
  ooClass* element = (ooClass*)ooJNI_Unwrap(elementClass);
  ooObject* initial = ooJNI_Unwrap(initialElement);
  ooArray* made = 0;
  ooJNI_Try([&] {
    if (element == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
    // The array class is looked up in the element class's own namespace, with the global instance
    // as fallback when the class has none.
    ooNameSpace* nameSpace = element->fNameSpace != 0 ? element->fNameSpace : ooNameSpace::sInstance;
    made = ooArray_New(ooNameSpace::GetArrayClassOf(nameSpace, element), length);
    if (initial != 0) {
      // Each slot is written through ooMemory_SetReference rather than by plain assignment, so the
      // write barrier sees every reference stored. A null initial element needs no loop.
      for (i32 i = 0; i < made->fLength; i++) ooMemory_SetReference(made, &made->fObject[i], initial);
    }
  });
  // Stays null if anything above threw, since made is assigned only after the allocation has
  // succeeded.
  jobjectArray result = ooJNI_Local(made);
  OO_JNI_EXIT("NewObjectArray(\"%s\", %d, 0x%08X) : 0x%08X\n",
              element != 0 ? ooString_EnsureUTF8(element->fName) : "<NULL>", length, OO_JNI_P(initial),
              OO_JNI_P(result));
  ooJNI_Leave();
  return result;
}

jobject ooJNI_GetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index) {
  OO_JNI_ENTRY(env, "ooJNI_GetObjectArrayElement(0x%08X, 0x%08X, %d)", OO_JNI_P(env), OO_JNI_P(array), index);
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(array);
  ooObject* element = 0;
  ooJNI_Try([&] {
    if (object == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
    // The element is read as a tagged value, because the array passed in may hold primitives as
    // well as references.
    ooJValue value;
    ooReflect_ArrayGet(&value, object, index);
    // A primitive element comes back in its wrapper.
    element = value.fType == ooJValue::kReference ? value.fValue.fObject : ooJValue_Box(&value);
  });
  // Boxing may have created a new object that nothing else refers to, so it gets its local
  // reference before ooJNI_Leave.
  jobject result = ooJNI_Local(element);
  OO_JNI_EXIT("GetObjectArrayElement(0x%08X, %d) : 0x%08X\n", OO_JNI_P(object), index, OO_JNI_P(result));
  ooJNI_Leave();
  return result;
}

void ooJNI_SetObjectArrayElement(JNIEnv* env, jobjectArray array, jsize index, jobject value) {
  OO_JNI_ENTRY(env, "ooJNI_SetObjectArrayElement(0x%08X, 0x%08X, %d, 0x%08X)", OO_JNI_P(env), OO_JNI_P(array), index,
               OO_JNI_P(value));
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(array);
  ooObject* element = ooJNI_Unwrap(value);
  ooJNI_Try([&] {
    if (object == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
    // Must come before the index test, which reads fLength and so needs a real array. The checks
    // run in the order null, not an array, index, and the first that fails decides the exception.
    if (!ooObject::IsArray(object)) ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalArgument());
    if (index < 0 || index >= ((ooArray*)object)->fLength) {
      ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayIndexOutOfBounds());
    }
    ooArray_StoreObject((ooArray*)object, index, element, 1);
  });
  OO_JNI_EXIT("SetObjectArrayElement(0x%08X, %d, 0x%08X)\n", OO_JNI_P(object), index, OO_JNI_P(element));
  ooJNI_Leave();
}

// The primitive families, one body per type.
#define OO_JNI_ARRAY_TYPE(Type, CType, Letter)                                                                     \
  CType##Array ooJNI_New##Type##Array(JNIEnv* env, jsize length) {                                                \
    OO_JNI_ENTRY(env, "ooJNI_New" #Type "Array(0x%08X, %d)", OO_JNI_P(env), length);                              \
    ooJNI_Enter();                                                                                                 \
    ooArray* made = 0;                                                                                             \
    ooJNI_Try([&] { made = ooArray_New(primitiveArrayClass(Letter), length); });                                   \
    CType##Array result = ooJNI_Local(made);                                                                       \
    ooJNI_Leave();                                                                                                 \
    return result;                                                                                                 \
  }                                                                                                                \
  CType* ooJNI_Get##Type##ArrayElements(JNIEnv* env, CType##Array array, jboolean* isCopy) {                      \
    OO_JNI_ENTRY(env, "ooJNI_Get" #Type "ArrayElements(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(array),  \
                 OO_JNI_P(isCopy));                                                                                \
    return (CType*)getElements(array, isCopy);                                                                     \
  }                                                                                                                \
  void ooJNI_Release##Type##ArrayElements(JNIEnv* env, CType##Array array, CType* elements, jint mode) {          \
    OO_JNI_ENTRY(env, "ooJNI_Release" #Type "ArrayElements(0x%08X, 0x%08X, 0x%08X, %d)", OO_JNI_P(env),           \
                 OO_JNI_P(array), OO_JNI_P(elements), mode);                                                       \
  }                                                                                                                \
  void ooJNI_Get##Type##ArrayRegion(JNIEnv* env, CType##Array array, jsize start, jsize len, CType* buffer) {     \
    OO_JNI_ENTRY(env, "ooJNI_Get" #Type "ArrayRegion(0x%08X, 0x%08X, %d, %d, 0x%08X)", OO_JNI_P(env),             \
                 OO_JNI_P(array), start, len, OO_JNI_P(buffer));                                                   \
    copyRegion("Get" #Type "ArrayRegion", array, start, len, buffer, sizeof(CType), false);                        \
  }                                                                                                                \
  void ooJNI_Set##Type##ArrayRegion(JNIEnv* env, CType##Array array, jsize start, jsize len,                      \
                                     const CType* buffer) {                                                        \
    OO_JNI_ENTRY(env, "ooJNI_Set" #Type "ArrayRegion(0x%08X, 0x%08X, %d, %d, 0x%08X)", OO_JNI_P(env),             \
                 OO_JNI_P(array), start, len, OO_JNI_P(buffer));                                                   \
    copyRegion("Set" #Type "ArrayRegion", array, start, len, (void*)buffer, sizeof(CType), true);                  \
  }

}  // extern "C"

namespace {

// Get<Type>ArrayElements: the array's own storage. A reference object is unwrapped inside
// MustComplete and its referent recorded, so that it stays put while native code writes.
void* getElements(jarray array, jboolean* isCopy) {
  // The caller gets the storage itself, so writes show in the array at once, and a later release
  // with JNI_ABORT has nothing to undo.
  if (isCopy != 0) *isCopy = JNI_FALSE;
  ooObject* object = (ooObject*)array;
  bool wrapped = ooJNI_IsReferenceObject(object);
  // A plain array needs no lock here, as the caller's own reference to it is what keeps it alive.
  // Only null and reference objects take the slower path.
  if (object == 0 || wrapped) {
    ooJNI_Enter();
    object = ooJNI_Unwrap(array);
    if (object == 0) {
      ooJNI_PendNullPointer();
    } else {
      ooJNIFrame_AddReference(object);
    }
    ooJNI_Leave();
  }
  return object != 0 ? elementsOf(object) : 0;
}

void copyRegion(const char* jniName, jarray array, jsize start, jsize len, void* buffer, u32 elementSize, bool store) {
  ooJNI_Enter();
  ooArray* object = (ooArray*)ooJNI_Unwrap(array);
  if (object == 0) {
    ooJNI_PendNullPointer();
  } else if (!regionFits(start, len, object->fLength)) {
    // Nothing has been copied at this point, so a bad range leaves both array and buffer
    // untouched.
    pendIndex(false);
  } else if (buffer != 0) {
    // Byte offset of the first element: start 3 in an int array is 12 bytes past the header.
    u8* elements = elementsOf(object) + (u32)start * elementSize;
    if (store) {
      // A plain byte copy will do because only primitive arrays come this way; reference elements
      // would need the write barrier.
      memcpy(elements, buffer, (u32)len * elementSize);
    } else {
      memcpy(buffer, elements, (u32)len * elementSize);
    }
  }
  OO_JNI_EXIT("%s(0x%08X, %d, %d)\n", jniName, OO_JNI_P(object), start, len);
  ooJNI_Leave();
}

}  // namespace

extern "C" {

// Expanded only here because the bodies call getElements and copyRegion, defined just above. The
// letter picks the class in primitiveArrayClass and sizeof(CType) sets the element size in
// copyRegion, so the two must describe the same type: 'J' goes with jlong and 8 bytes. The Release
// functions made here only trace their arguments.
OO_JNI_ARRAY_TYPE(Boolean, jboolean, 'Z')
OO_JNI_ARRAY_TYPE(Byte, jbyte, 'B')
OO_JNI_ARRAY_TYPE(Char, jchar, 'C')
OO_JNI_ARRAY_TYPE(Short, jshort, 'S')
OO_JNI_ARRAY_TYPE(Int, jint, 'I')
OO_JNI_ARRAY_TYPE(Long, jlong, 'J')
OO_JNI_ARRAY_TYPE(Float, jfloat, 'F')
OO_JNI_ARRAY_TYPE(Double, jdouble, 'D')
#undef OO_JNI_ARRAY_TYPE

}  // extern "C"
