/* The Java Native Interface, version 1.4: types, the function table in its published slot
 * order, the invocation interface and constants. Plain C, usable from C++; the slot order is
 * fixed (slot n sits at n pointer sizes) and must never be rearranged. */
#ifndef QUIRN_JNI_H
#define QUIRN_JNI_H

#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>

#ifndef JNIEXPORT
/* Default visibility keeps the symbol in the shared library's dynamic table even when the library
   is built with -fvisibility=hidden; without it the VM could not look the function up by name. The
   surrounding test lets a build supply its own definition first. */
#define JNIEXPORT __attribute__((visibility("default")))
#endif
#ifndef JNIIMPORT
#define JNIIMPORT
#endif
#ifndef JNICALL
#define JNICALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Primitive types. */
typedef unsigned char jboolean;
/* Spelled signed because plain char is unsigned on some platforms, where a Java byte of -1 would
   read back as 255. */
typedef signed char jbyte;
typedef unsigned short jchar;
typedef short jshort;
typedef int jint;
/* long long is 64 bits on both 32-bit and 64-bit Unix, while long shrinks to 32 bits on the former
   and would cut a Java long in half. */
typedef long long jlong;
typedef float jfloat;
typedef double jdouble;
typedef jint jsize;

/* References: opaque pointers. */
struct _jobject;
typedef struct _jobject* jobject;
/* The reference types below are plain aliases of one pointer type, in C++ as well as in C, so the
   compiler accepts a jstring where a jclass is wanted. Getting the kind right is up to the caller. */
typedef jobject jclass;
typedef jobject jthrowable;
typedef jobject jstring;
typedef jobject jarray;
typedef jarray jbooleanArray;
typedef jarray jbyteArray;
typedef jarray jcharArray;
typedef jarray jshortArray;
typedef jarray jintArray;
typedef jarray jlongArray;
typedef jarray jfloatArray;
typedef jarray jdoubleArray;
typedef jarray jobjectArray;
typedef jobject jweak;

/* One argument of the A call forms: eight bytes whatever the word size. */
typedef union jvalue {
  /* The union has no tag, so whoever reads it must pick the member from the method's descriptor.
     Storing a narrow member sets only its own bytes; the rest of the eight are not to be relied
     on. */
  jboolean z;
  jbyte b;
  jchar c;
  jshort s;
  jint i;
  jlong j;
  jfloat f;
  jdouble d;
  jobject l;
} jvalue;

struct _jfieldID;
typedef struct _jfieldID* jfieldID;
struct _jmethodID;
typedef struct _jmethodID* jmethodID;

#define JNI_FALSE 0
#define JNI_TRUE 1

/* Success is zero and the failures are negative, so a caller may test for a result below 0 without
   listing the codes. */
#define JNI_OK 0
#define JNI_ERR (-1)
#define JNI_EDETACHED (-2)
#define JNI_EVERSION (-3)
#define JNI_ENOMEM (-4)
#define JNI_EEXIST (-5)
#define JNI_EINVAL (-6)

/* Modes for the last argument of the Release...ArrayElements functions and
   ReleasePrimitiveArrayCritical. Mode 0 copies changes back and frees the buffer, JNI_COMMIT
   copies back but keeps the buffer for further use, and JNI_ABORT frees it and drops the changes.
   After JNI_COMMIT a further release is still due. */
#define JNI_COMMIT 1
#define JNI_ABORT 2

/* The major number sits in the high 16 bits and the minor in the low 16, so 0x00010004 reads as
   1.4 and a later version compares greater. */
#define JNI_VERSION_1_1 0x00010001
#define JNI_VERSION_1_2 0x00010002
#define JNI_VERSION_1_4 0x00010004

/* One row of the table handed to RegisterNatives, whose last argument counts the rows. The
   signature must be the exact method descriptor, since overloads differ by nothing else. */
typedef struct {
  char* name;
  char* signature;
  void* fnPtr;
} JNINativeMethod;

struct JNINativeInterface_;
struct JNIInvokeInterface_;
/* JNIEnv is itself a pointer to the table, so a JNIEnv* is a pointer to a pointer and a call reads
   (*env)->GetVersion(env). There is no C++ wrapper class here, so the env->GetVersion() form does
   not compile in C++ either. */
typedef const struct JNINativeInterface_* JNIEnv;
typedef const struct JNIInvokeInterface_* JavaVM;

/* Family helpers, undefined at the end of this header. */
#define QUIRN_JNI_CALL3(Kind, Type, Result, ...)                                         \
  Result(JNICALL* Call##Kind##Type##Method)(JNIEnv*, __VA_ARGS__, ...);                   \
  Result(JNICALL* Call##Kind##Type##MethodV)(JNIEnv*, __VA_ARGS__, va_list);              \
  Result(JNICALL* Call##Kind##Type##MethodA)(JNIEnv*, __VA_ARGS__, const jvalue*);
/* Ten result types times three call forms (variadic, va_list, jvalue array) make 30 slots. In the
   family that starts at slot 34, Int is the sixth type, so CallIntMethod is 34 + 5 * 3 = 49, with
   its V and A forms at 50 and 51. The variable arguments carry the fixed parameters, commas
   included, that follow JNIEnv*. */
#define QUIRN_JNI_CALLS(Kind, ...)                        \
  QUIRN_JNI_CALL3(Kind, Object, jobject, __VA_ARGS__)     \
  QUIRN_JNI_CALL3(Kind, Boolean, jboolean, __VA_ARGS__)   \
  QUIRN_JNI_CALL3(Kind, Byte, jbyte, __VA_ARGS__)         \
  QUIRN_JNI_CALL3(Kind, Char, jchar, __VA_ARGS__)         \
  QUIRN_JNI_CALL3(Kind, Short, jshort, __VA_ARGS__)       \
  QUIRN_JNI_CALL3(Kind, Int, jint, __VA_ARGS__)           \
  QUIRN_JNI_CALL3(Kind, Long, jlong, __VA_ARGS__)         \
  QUIRN_JNI_CALL3(Kind, Float, jfloat, __VA_ARGS__)       \
  QUIRN_JNI_CALL3(Kind, Double, jdouble, __VA_ARGS__)     \
  QUIRN_JNI_CALL3(Kind, Void, void, __VA_ARGS__)
/* Nine getters, then nine setters in the same type order: 18 slots. From base 95, GetIntField is
   95 + 5 = 100 and SetIntField is nine further on, at 109. Moving one type in only one half would
   break that distance. */
#define QUIRN_JNI_FIELDS(Get, Set, Holder)                        \
  jobject(JNICALL* Get##ObjectField)(JNIEnv*, Holder, jfieldID);   \
  jboolean(JNICALL* Get##BooleanField)(JNIEnv*, Holder, jfieldID); \
  jbyte(JNICALL* Get##ByteField)(JNIEnv*, Holder, jfieldID);       \
  jchar(JNICALL* Get##CharField)(JNIEnv*, Holder, jfieldID);       \
  jshort(JNICALL* Get##ShortField)(JNIEnv*, Holder, jfieldID);     \
  jint(JNICALL* Get##IntField)(JNIEnv*, Holder, jfieldID);         \
  jlong(JNICALL* Get##LongField)(JNIEnv*, Holder, jfieldID);       \
  jfloat(JNICALL* Get##FloatField)(JNIEnv*, Holder, jfieldID);     \
  jdouble(JNICALL* Get##DoubleField)(JNIEnv*, Holder, jfieldID);   \
  void(JNICALL* Set##ObjectField)(JNIEnv*, Holder, jfieldID, jobject);   \
  void(JNICALL* Set##BooleanField)(JNIEnv*, Holder, jfieldID, jboolean); \
  void(JNICALL* Set##ByteField)(JNIEnv*, Holder, jfieldID, jbyte);       \
  void(JNICALL* Set##CharField)(JNIEnv*, Holder, jfieldID, jchar);       \
  void(JNICALL* Set##ShortField)(JNIEnv*, Holder, jfieldID, jshort);     \
  void(JNICALL* Set##IntField)(JNIEnv*, Holder, jfieldID, jint);         \
  void(JNICALL* Set##LongField)(JNIEnv*, Holder, jfieldID, jlong);       \
  void(JNICALL* Set##FloatField)(JNIEnv*, Holder, jfieldID, jfloat);     \
  void(JNICALL* Set##DoubleField)(JNIEnv*, Holder, jfieldID, jdouble);
/* Primitive array families in their slot order: boolean, byte, char, short, int, long,
 * float, double. */
#define QUIRN_JNI_ARRAYS(X) \
  X(Boolean, jboolean)      \
  X(Byte, jbyte)            \
  X(Char, jchar)            \
  X(Short, jshort)          \
  X(Int, jint)              \
  X(Long, jlong)            \
  X(Float, jfloat)          \
  X(Double, jdouble)
/* The type is pasted to form the array name, so jint gives jintArray. An operand of ## is not
   macro-expanded first, which is why the element types must be typedefs spelled exactly like this. */
#define QUIRN_JNI_NEW_ARRAY(Type, type) type##Array(JNICALL* New##Type##Array)(JNIEnv*, jsize);
/* The jboolean* may be null; otherwise it receives whether the elements are a copy. In both cases
   the pointer must go back through the matching release function. */
#define QUIRN_JNI_GET_ELEMENTS(Type, type) \
  type*(JNICALL * Get##Type##ArrayElements)(JNIEnv*, type##Array, jboolean*);
#define QUIRN_JNI_RELEASE_ELEMENTS(Type, type) \
  void(JNICALL* Release##Type##ArrayElements)(JNIEnv*, type##Array, type*, jint);
/* The two jsize values are the start index and the element count, not start and end. The elements
   are copied into the caller's buffer, so there is nothing to release afterwards. */
#define QUIRN_JNI_GET_REGION(Type, type) \
  void(JNICALL* Get##Type##ArrayRegion)(JNIEnv*, type##Array, jsize, jsize, type*);
#define QUIRN_JNI_SET_REGION(Type, type) \
  void(JNICALL* Set##Type##ArrayRegion)(JNIEnv*, type##Array, jsize, jsize, const type*);

/* Compiled native code reaches a function by its offset alone, so a new one can only go after the
   last slot. The table has 232 slots, 0 to 231, which is 928 bytes with 4-byte pointers. */
struct JNINativeInterface_ {
  /* These four hold slots 0 to 3 so that GetVersion lands on slot 4, at byte 16 with 4-byte
     pointers and byte 32 with 8-byte ones. */
  void* reserved0;
  void* reserved1;
  void* reserved2;
  void* reserved3;
  jint(JNICALL* GetVersion)(JNIEnv*);                                                    /* 4 */
  jclass(JNICALL* DefineClass)(JNIEnv*, const char*, jobject, const jbyte*, jsize);
  jclass(JNICALL* FindClass)(JNIEnv*, const char*);
  jmethodID(JNICALL* FromReflectedMethod)(JNIEnv*, jobject);
  jfieldID(JNICALL* FromReflectedField)(JNIEnv*, jobject);
  jobject(JNICALL* ToReflectedMethod)(JNIEnv*, jclass, jmethodID, jboolean);
  jclass(JNICALL* GetSuperclass)(JNIEnv*, jclass);                                       /* 10 */
  jboolean(JNICALL* IsAssignableFrom)(JNIEnv*, jclass, jclass);
  jobject(JNICALL* ToReflectedField)(JNIEnv*, jclass, jfieldID, jboolean);
  /* Throwing only makes the exception pending: the native function keeps running and must return
     or clear it before making most other JNI calls. */
  jint(JNICALL* Throw)(JNIEnv*, jthrowable);
  jint(JNICALL* ThrowNew)(JNIEnv*, jclass, const char*);
  jthrowable(JNICALL* ExceptionOccurred)(JNIEnv*);                                       /* 15 */
  void(JNICALL* ExceptionDescribe)(JNIEnv*);
  void(JNICALL* ExceptionClear)(JNIEnv*);
  void(JNICALL* FatalError)(JNIEnv*, const char*);
  /* Pairs with PopLocalFrame, which frees the local references made since the push. A result that
     must outlive the frame is passed to PopLocalFrame, which returns a new reference to it valid
     in the previous frame. */
  jint(JNICALL* PushLocalFrame)(JNIEnv*, jint);
  jobject(JNICALL* PopLocalFrame)(JNIEnv*, jobject);                                     /* 20 */
  jobject(JNICALL* NewGlobalRef)(JNIEnv*, jobject);
  void(JNICALL* DeleteGlobalRef)(JNIEnv*, jobject);
  void(JNICALL* DeleteLocalRef)(JNIEnv*, jobject);
  /* References to one object may have different pointer values, so identity is tested here and not
     with ==. Comparing a weak reference with null tells whether its object has been collected. */
  jboolean(JNICALL* IsSameObject)(JNIEnv*, jobject, jobject);
  jobject(JNICALL* NewLocalRef)(JNIEnv*, jobject);                                       /* 25 */
  jint(JNICALL* EnsureLocalCapacity)(JNIEnv*, jint);
  /* Creates the object without running a constructor, unlike the three NewObject forms below. */
  jobject(JNICALL* AllocObject)(JNIEnv*, jclass);
  jobject(JNICALL* NewObject)(JNIEnv*, jclass, jmethodID, ...);
  jobject(JNICALL* NewObjectV)(JNIEnv*, jclass, jmethodID, va_list);
  jobject(JNICALL* NewObjectA)(JNIEnv*, jclass, jmethodID, const jvalue*);               /* 30 */
  jclass(JNICALL* GetObjectClass)(JNIEnv*, jobject);
  jboolean(JNICALL* IsInstanceOf)(JNIEnv*, jobject, jclass);
  jmethodID(JNICALL* GetMethodID)(JNIEnv*, jclass, const char*, const char*);
  /* The empty first argument pastes to nothing and gives plain names such as CallObjectMethod. */
  QUIRN_JNI_CALLS(, jobject, jmethodID)                                                  /* 34-63 */
  QUIRN_JNI_CALLS(Nonvirtual, jobject, jclass, jmethodID)                                /* 64-93 */
  jfieldID(JNICALL* GetFieldID)(JNIEnv*, jclass, const char*, const char*);              /* 94 */
  QUIRN_JNI_FIELDS(Get, Set, jobject)                                                    /* 95-112 */
  jmethodID(JNICALL* GetStaticMethodID)(JNIEnv*, jclass, const char*, const char*);      /* 113 */
  QUIRN_JNI_CALLS(Static, jclass, jmethodID)                                             /* 114-143 */
  jfieldID(JNICALL* GetStaticFieldID)(JNIEnv*, jclass, const char*, const char*);        /* 144 */
  QUIRN_JNI_FIELDS(GetStatic, SetStatic, jclass)                                         /* 145-162 */
  jstring(JNICALL* NewString)(JNIEnv*, const jchar*, jsize);                             /* 163 */
  jsize(JNICALL* GetStringLength)(JNIEnv*, jstring);
  const jchar*(JNICALL* GetStringChars)(JNIEnv*, jstring, jboolean*);
  void(JNICALL* ReleaseStringChars)(JNIEnv*, jstring, const jchar*);
  jstring(JNICALL* NewStringUTF)(JNIEnv*, const char*);
  jsize(JNICALL* GetStringUTFLength)(JNIEnv*, jstring);
  /* The text is in modified UTF-8, where U+0000 takes two bytes and supplementary characters are
     written as surrogate pairs, so it is not always standard UTF-8. */
  const char*(JNICALL* GetStringUTFChars)(JNIEnv*, jstring, jboolean*);
  void(JNICALL* ReleaseStringUTFChars)(JNIEnv*, jstring, const char*);                   /* 170 */
  jsize(JNICALL* GetArrayLength)(JNIEnv*, jarray);
  jobjectArray(JNICALL* NewObjectArray)(JNIEnv*, jsize, jclass, jobject);
  jobject(JNICALL* GetObjectArrayElement)(JNIEnv*, jobjectArray, jsize);
  void(JNICALL* SetObjectArrayElement)(JNIEnv*, jobjectArray, jsize, jobject);
  /* Five families of eight slots each fill 175 to 214. Float is seventh in the list, so
     NewFloatArray is 175 + 6 = 181. */
  QUIRN_JNI_ARRAYS(QUIRN_JNI_NEW_ARRAY)                                                  /* 175-182 */
  QUIRN_JNI_ARRAYS(QUIRN_JNI_GET_ELEMENTS)                                               /* 183-190 */
  QUIRN_JNI_ARRAYS(QUIRN_JNI_RELEASE_ELEMENTS)                                           /* 191-198 */
  QUIRN_JNI_ARRAYS(QUIRN_JNI_GET_REGION)                                                 /* 199-206 */
  QUIRN_JNI_ARRAYS(QUIRN_JNI_SET_REGION)                                                 /* 207-214 */
  jint(JNICALL* RegisterNatives)(JNIEnv*, jclass, const JNINativeMethod*, jint);         /* 215 */
  jint(JNICALL* UnregisterNatives)(JNIEnv*, jclass);
  jint(JNICALL* MonitorEnter)(JNIEnv*, jobject);
  jint(JNICALL* MonitorExit)(JNIEnv*, jobject);
  /* A JNIEnv belongs to one thread, while the JavaVM may be shared. Code that needs JNI on another
     thread keeps the JavaVM and gets that thread's JNIEnv through GetEnv or AttachCurrentThread. */
  jint(JNICALL* GetJavaVM)(JNIEnv*, JavaVM**);
  void(JNICALL* GetStringRegion)(JNIEnv*, jstring, jsize, jsize, jchar*);                /* 220 */
  /* Start and length count UTF-16 units but the output is bytes, up to three per unit: a length of
     10 may need 30 bytes. */
  void(JNICALL* GetStringUTFRegion)(JNIEnv*, jstring, jsize, jsize, char*);
  /* Until the matching release, the caller must make no other JNI calls outside the critical
     functions and must not block, because the VM may hold off collection meanwhile. */
  void*(JNICALL* GetPrimitiveArrayCritical)(JNIEnv*, jarray, jboolean*);
  void(JNICALL* ReleasePrimitiveArrayCritical)(JNIEnv*, jarray, void*, jint);
  const jchar*(JNICALL* GetStringCritical)(JNIEnv*, jstring, jboolean*);
  void(JNICALL* ReleaseStringCritical)(JNIEnv*, jstring, const jchar*);                  /* 225 */
  jweak(JNICALL* NewWeakGlobalRef)(JNIEnv*, jobject);
  void(JNICALL* DeleteWeakGlobalRef)(JNIEnv*, jweak);
  jboolean(JNICALL* ExceptionCheck)(JNIEnv*);
  /* The buffer refers to the caller's memory without taking ownership, so that memory must stay
     valid as long as the buffer can be used. */
  jobject(JNICALL* NewDirectByteBuffer)(JNIEnv*, void*, jlong);
  void*(JNICALL* GetDirectBufferAddress)(JNIEnv*, jobject);                              /* 230 */
  jlong(JNICALL* GetDirectBufferCapacity)(JNIEnv*, jobject);
};

#undef QUIRN_JNI_CALL3
#undef QUIRN_JNI_CALLS
#undef QUIRN_JNI_FIELDS
#undef QUIRN_JNI_ARRAYS
#undef QUIRN_JNI_NEW_ARRAY
#undef QUIRN_JNI_GET_ELEMENTS
#undef QUIRN_JNI_RELEASE_ELEMENTS
#undef QUIRN_JNI_GET_REGION
#undef QUIRN_JNI_SET_REGION

/* The invocation interface. */
typedef struct JavaVMOption {
  char* optionString;
  void* extraInfo;
} JavaVMOption;

typedef struct JavaVMInitArgs {
  /* Both argument records begin with a jint version, which lets JNI_CreateJavaVM take a void* and
     learn from that first word which layout follows. */
  jint version;
  jint nOptions;
  JavaVMOption* options;
  jboolean ignoreUnrecognized;
} JavaVMInitArgs;

typedef struct JavaVMAttachArgs {
  /* The record is passed as the last argument of the attach functions, which also accept null for
     the defaults. */
  jint version;
  char* name;
  jobject group;
} JavaVMAttachArgs;

struct JNIInvokeInterface_ {
  void* reserved0;
  void* reserved1;
  void* reserved2;
  jint(JNICALL* DestroyJavaVM)(JavaVM*);
  jint(JNICALL* AttachCurrentThread)(JavaVM*, void**, void*);
  jint(JNICALL* DetachCurrentThread)(JavaVM*);
  /* Gives the current thread's environment without attaching it: JNI_EDETACHED when the thread is
     not attached, JNI_EVERSION when the version is not supported. */
  jint(JNICALL* GetEnv)(JavaVM*, void**, jint);
  jint(JNICALL* AttachCurrentThreadAsDaemon)(JavaVM*, void**, void*);
};

/* The arguments of JNI_CreateJavaVM for version 0x10001 (JNI_VERSION_1_1), in their
 * published layout. */
typedef struct JDK1_1InitArgs {
  jint version;
  char** properties; /* "name=value" texts, null-terminated; may be null */
  jint checkSource;
  jint nativeStackSize;
  jint javaStackSize;
  /* As a jint, a heap size can state at most 2147483647 bytes, one short of 2 GiB. */
  jint minHeapSize; /* bytes, 0 for the default */
  jint maxHeapSize;
  jint verifyMode;
  char* classpath;
  jint(JNICALL* vfprintf)(FILE* fp, const char* format, va_list args);
  void(JNICALL* exit)(jint code);
  void(JNICALL* abort)(void);
  jint enableClassGC;
  jint enableVerboseGC;
  jint disableAsyncGC;
  jint verbose;
  /* One byte followed by a jint: the compiler adds three bytes of padding, so debugPort stays
     aligned and the layout depends on this order. */
  jboolean debugging;
  jint debugPort;
} JDK1_1InitArgs;

/* Creates the process's one VM: args is a JavaVMInitArgs (versions 0x10002 and 0x10004) or a
 * JDK1_1InitArgs (0x10001). 0 with the JavaVM and the caller's JNIEnv, else -1. */
JNIIMPORT jint JNICALL JNI_CreateJavaVM(JavaVM** pvm, void** penv, void* args);

/* Entry points a library may export. */
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
/* Declaring the entry points with JNIEXPORT gives a library's own definitions default visibility
   when they include this header. */
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void* reserved);

#ifdef __cplusplus
}
#endif

#endif
