// java/lang/System natives: the standard streams, array copy, properties, the clocks
// (platform/ooTime) and the environment.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "natives/lang/ooObjectNatives.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "options/ooPropertyList.h"
#include "platform/ooTime.h"

extern "C" {

// Implements the native side of java/lang/System as plain C functions, which the table at the end
// pairs with Java method names and signatures. The functions hold no state of their own: streams
// go into well-known static fields, startup properties come from the options object, and
// environment text comes from the C library. Where null is not allowed, it raises a Java exception
// through ooCatchHandler_Throw, and the code after such a check relies on control not coming back.
// The two clock rows lead straight to platform functions without a wrapper here.
void ooSystem_setInNative(ooObject* stream) { ooWellKnown_SetStaticObject(kWK_System_in, stream); }
void ooSystem_setOutNative(ooObject* stream) { ooWellKnown_SetStaticObject(kWK_System_out, stream); }
void ooSystem_setErrNative(ooObject* stream) { ooWellKnown_SetStaticObject(kWK_System_err, stream); }

void ooSystem_arraycopy(ooObject* source, i32 sourcePos, ooObject* destination, i32 destinationPos, i32 length) {
  if (source == 0 || destination == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  ooClass* sourceClass = ooObject_Class(source);
  ooClass* destinationClass = ooObject_Class(destination);
  if (!sourceClass->IsArray() || !destinationClass->IsArray()) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayStore());
  }
  ooArrayClass* sourceArrays = ooArrayClass::From(sourceClass);
  ooArrayClass* destinationArrays = ooArrayClass::From(destinationClass);
  // Only a one-dimensional array can hold primitive values directly. An int[] counts as primitive,
  // while an int[][] holds references to int[] objects and takes the reference path.
  bool sourcePrimitive = sourceArrays->fDimensions == 1 && sourceArrays->fElementClass->IsPrimitive();
  bool destinationPrimitive =
      destinationArrays->fDimensions == 1 && destinationArrays->fElementClass->IsPrimitive();
  // Once either side is primitive, the two classes must be identical: int[] to long[] or int[] to
  // Object[] is refused. The block move below can therefore use one element size for both sides.
  if ((sourcePrimitive || destinationPrimitive) && sourceClass != destinationClass) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayStore());
  }
  ooArray* from = (ooArray*)source;
  ooArray* to = (ooArray*)destination;
  // The limit is written as a subtraction because sourcePos + length could overflow, whereas
  // fLength - length cannot once length is known to be non-negative. With fLength 10 and length 4
  // the limit is 6, so position 6 passes and 7 throws.
  if (length < 0 || sourcePos < 0 || destinationPos < 0 || sourcePos > from->fLength - length ||
      destinationPos > to->fLength - length) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayIndexOutOfBounds());
  }
  // An empty copy returns only after the checks, so bad positions still throw, while a position
  // equal to the array's length is accepted.
  if (length == 0) return;
  u32 size = sourceArrays->fElementSize;
  if (sourcePrimitive) {
    // memmove, since source and destination may be overlapping parts of one array. Positions are
    // scaled to bytes: position 3 with 4-byte elements starts at byte 12.
    memmove(to->fByte + (u32)destinationPos * size, from->fByte + (u32)sourcePos * size, (u32)length * size);
    return;
  }
  // References: a block move when every element surely fits the destination.
  if (sourceClass == destinationClass || ooClass::IsAssignableFrom(destinationClass, sourceClass)) {
    memmove(&to->fObject[destinationPos], &from->fObject[sourcePos], (u32)length * sizeof(ooObject*));
    // The block move stores references without a barrier for each element, so the whole
    // destination is marked once afterwards.
    ooMemory_DirtyCard(to);
    return;
  }
  // Otherwise each element is checked as it is stored; a misfit stops the copy there.
  for (i32 i = 0; i < length; i++) {
    // Copying upward is enough here, because an array copied onto itself has equal classes and has
    // already taken the block move.
    ooArray_StoreObject(to, destinationPos + i, from->fObject[sourcePos + i], 1);
  }
}

i32 ooSystem_identityHashCode(ooObject* object) { return object == 0 ? 0 : ooObject_IdentityHashCode(object); }

// Puts every property known before System existed into table (a Hashtable), with the class
// paths, and empties the command-line list.
void ooSystem_initializeProperties(ooObject* table) {
  if (table == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  ooOptions::PublishUserProperties(&ooOptions::sInstance, table);
}

ooObject* ooSystem_getenvNative(ooString* name) {
  if (name == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  char buffer[256];
  char* text = ooString_GetUTFChars(name, buffer, sizeof(buffer), 0, 1);
  const char* value = getenv(text);
  // text is either the stack buffer or an allocated block, and only the latter is freed. The value
  // found points into the environment, not into text, so it outlives this free.
  if (text != buffer) ooMemory_Free(text);
  if (value == 0) return 0;
  return (ooObject*)ooString_NewFromHostText((const u8*)value, (u32)strlen(value));
}

// "lib<name>.so".
ooObject* ooSystem_mapLibraryName(ooString* name) {
  if (name == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  ooNativeRoots<1> roots;
  roots.Push();
  // The half-built string is rooted because the second concatenation allocates too. For "zip" the
  // root holds "libzip" and the result is "libzip.so".
  roots[0] = ooString_ConcatBytes((const u8*)"lib", 3, (const u8*)ooString_EnsureUTF8(name), ooString_UTFLength(name));
  ooString* result = ooString_ConcatChars((ooString*)roots[0], ".so");
  return roots.PopResult(result);
}

// The loader joins its namespace's pushed loaders, asked after the class path.
void ooSystem_pushClassLoader(ooObject* loader) {
  if (loader == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  ooNameSpace::PushClassLoader(ooObject_Class(loader)->fNameSpace, loader);
}

// "name=value" of the index-th environment entry; null past either end.
ooObject* ooSystem_getEnvByIndex(i32 index) {
  if (index < 0 || environ == 0) return 0;
  // The environment carries no count, so each entry before index is tested for the closing null.
  // With three entries, index 3 gets through the loop and finds the null at environ[3], while
  // index 5 already returns at i = 3.
  for (i32 i = 0; i < index; i++) {
    if (environ[i] == 0) return 0;
  }
  const char* entry = environ[index];
  if (entry == 0) return 0;
  return (ooObject*)ooString_NewFromHostText((const u8*)entry, (u32)strlen(entry));
}

}  // extern "C"

namespace {

// Each signature must agree with the C parameters of its function, as the pointer is stored
// untyped and the compiler cannot check it. The all-zero row closes the list.
ooNativeMethodEntry kRows[] = {
    {"setInNative", "(Ljava/io/InputStream;)V", (void*)ooSystem_setInNative},
    {"setOutNative", "(Ljava/io/PrintStream;)V", (void*)ooSystem_setOutNative},
    {"setErrNative", "(Ljava/io/PrintStream;)V", (void*)ooSystem_setErrNative},
    {"currentTimeMillis", "()J", (void*)ooTime_CurrentTimeMillis},
    {"nanoTime", "()J", (void*)ooTime_NanoTime},
    {"arraycopy", "(Ljava/lang/Object;ILjava/lang/Object;II)V", (void*)ooSystem_arraycopy},
    {"identityHashCode", "(Ljava/lang/Object;)I", (void*)ooSystem_identityHashCode},
    {"initializeProperties", "(Ljava/util/Hashtable;)V", (void*)ooSystem_initializeProperties},
    {"mapLibraryName", "(Ljava/lang/String;)Ljava/lang/String;", (void*)ooSystem_mapLibraryName},
    {"getenvNative", "(Ljava/lang/String;)Ljava/lang/String;", (void*)ooSystem_getenvNative},
    {"pushClassLoader", "(Ljava/net/URLClassLoader;)V", (void*)ooSystem_pushClassLoader},
    {"getEnvByIndex", "(I)Ljava/lang/String;", (void*)ooSystem_getEnvByIndex},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_System = {"java/lang/System", kRows, 0, 0};
