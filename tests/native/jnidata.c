/* Fields, strings and arrays from C: every field type read and written on objects and
 * classes, the string functions (UTF and UTF-16, lengths, regions, critical copies), and the
 * array families (new, elements, regions, critical, object arrays) with their exceptions. */
#include <jni.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

/* Reads and changes Java fields, strings and arrays through JNI and records what it sees in a
   static text buffer. The three exported functions are independent: each empties the buffer,
   appends lines through say and its helpers, and returns the text as a String. Calls meant to fail
   are followed by sayPendingClass, which names the exception and clears it so that later JNI calls
   are allowed. Some writes land in the caller's own object, class and arrays and remain there
   after the return. The functions share the buffer and must not run at the same time. */
static char sReport[16384];

/* Appends at the terminating zero. The size left is at least 1, so text beyond the buffer is cut
   off and the result stays terminated. */
static void say(const char* format, ...) {
  size_t used = strlen(sReport);
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(sReport + used, sizeof(sReport) - used, format, arguments);
  va_end(arguments);
}

/* Clearing before the null test does no harm when nothing is pending, and it has to precede the
   FindClass and method calls below. */
static void sayPendingClass(JNIEnv* env, const char* label) {
  jthrowable thrown = (*env)->ExceptionOccurred(env);
  (*env)->ExceptionClear(env);
  if (thrown == 0) {
    say("%s: nothing pending\n", label);
    return;
  }
  jclass classClass = (*env)->FindClass(env, "java/lang/Class");
  jmethodID getName = (*env)->GetMethodID(env, classClass, "getName", "()Ljava/lang/String;");
  jstring text = (jstring)(*env)->CallObjectMethod(env, (*env)->GetObjectClass(env, thrown), getName);
  const char* chars = (*env)->GetStringUTFChars(env, text, 0);
  say("%s: %s\n", label, chars);
  (*env)->ReleaseStringUTFChars(env, text, chars);
}

/* Null gets its own line, because GetStringUTFChars needs a real string. */
static void sayString(JNIEnv* env, const char* label, jstring text) {
  if (text == 0) {
    say("%s: null\n", label);
    return;
  }
  const char* chars = (*env)->GetStringUTFChars(env, text, 0);
  say("%s: %s\n", label, chars);
  (*env)->ReleaseStringUTFChars(env, text, chars);
}

JNIEXPORT jstring JNICALL Java_JniData_fields(JNIEnv* env, jclass cls, jobject self) {
  sReport[0] = 0;
#define FIELD(Type, Name, Sig, Format, Value)                                                          \
  do {                                                                                                 \
    jfieldID f = (*env)->GetFieldID(env, cls, Name, Sig);                                             \
    jfieldID s = (*env)->GetStaticFieldID(env, cls, "s" Name, Sig);                                   \
    say("%s: " Format " " Format, Name, (*env)->Get##Type##Field(env, self, f),                       \
        (*env)->GetStatic##Type##Field(env, cls, s));                                                   \
    (*env)->Set##Type##Field(env, self, f, Value);                                                    \
    (*env)->SetStatic##Type##Field(env, cls, s, Value);                                               \
    say(" -> " Format " " Format "\n", (*env)->Get##Type##Field(env, self, f),                        \
        (*env)->GetStatic##Type##Field(env, cls, s));                                                   \
  } while (0)
  /* The literals "s" and "z" join to "sz", the static twin of instance field z. Each use prints
     both old values, stores the new value in both, and reads them back after the arrow. */
  FIELD(Boolean, "z", "Z", "%d", JNI_FALSE);
  FIELD(Byte, "b", "B", "%d", -128);
  /* jchar is unsigned, so this reads back as 65535; a sign-extended value would print -1. */
  FIELD(Char, "c", "C", "%d", 0xFFFF);
  FIELD(Short, "s", "S", "%d", -32768);
  /* Written as a subtraction because 2147483648 does not fit an int, and the minus sign is applied
     only after the literal has its type. The long below follows the same pattern. */
  FIELD(Int, "i", "I", "%d", -2147483647 - 1);
  FIELD(Long, "j", "J", "%lld", -9223372036854775807LL - 1);
  FIELD(Float, "f", "F", "%g", 3.25e38f);
  /* Too small for a float, so passing through one would turn it into zero. */
  FIELD(Double, "d", "D", "%g", -1.5e-300);
  jfieldID l = (*env)->GetFieldID(env, cls, "l", "Ljava/lang/String;");
  jfieldID sl = (*env)->GetStaticFieldID(env, cls, "sl", "Ljava/lang/String;");
  sayString(env, "l", (jstring)(*env)->GetObjectField(env, self, l));
  sayString(env, "sl", (jstring)(*env)->GetStaticObjectField(env, cls, sl));
  (*env)->SetObjectField(env, self, l, (*env)->NewStringUTF(env, "set"));
  (*env)->SetStaticObjectField(env, cls, sl, 0);
  sayString(env, "l set", (jstring)(*env)->GetObjectField(env, self, l));
  /* The static field was set to null, so this takes the null branch of sayString. */
  sayString(env, "sl set", (jstring)(*env)->GetStaticObjectField(env, cls, sl));
  jclass runnable = (*env)->FindClass(env, "JniData$Constants");
  jclass impl = (*env)->FindClass(env, "JniData$Impl");
  jfieldID constant = (*env)->GetStaticFieldID(env, impl, "ANSWER", "I");
  /* The id is looked up through JniData$Impl but read with JniData$Constants, the class held in
     runnable. If the lookup fails, -1 is printed and the clear below removes the pending error. */
  say("interface constant: %d\n", constant != 0 ? (*env)->GetStaticIntField(env, runnable, constant) : -1);
  (*env)->ExceptionClear(env);
  say("GetFieldID(nosuch) null: %d\n", (*env)->GetFieldID(env, cls, "nosuch", "I") == 0);
  sayPendingClass(env, "GetFieldID(nosuch)");
  /* si exists as a static int, as FIELD used it above, but GetFieldID finds instance fields only,
     so it returns null with a NoSuchFieldError. */
  say("GetFieldID(static) null: %d\n", (*env)->GetFieldID(env, cls, "si", "I") == 0);
  sayPendingClass(env, "GetFieldID(static)");
  return (*env)->NewStringUTF(env, sReport);
}

JNIEXPORT jstring JNICALL Java_JniData_strings(JNIEnv* env, jclass cls, jstring hello) {
  sReport[0] = 0;
  jboolean isCopy = 2;
  /* Counts UTF-16 units, while the next line counts modified UTF-8 bytes: U+20AC is one unit but
     three bytes. */
  say("GetStringLength: %d\n", (*env)->GetStringLength(env, hello));
  say("GetStringUTFLength: %d\n", (*env)->GetStringUTFLength(env, hello));
  const jchar* units = (*env)->GetStringChars(env, hello, &isCopy);
  say("GetStringChars:");
  /* The units need not end in a zero, so the string length bounds the loop. */
  for (int i = 0; i < (*env)->GetStringLength(env, hello); i++) say(" %04x", units[i]);
  say("\n");
  (*env)->ReleaseStringChars(env, hello, units);
  const char* utf = (*env)->GetStringUTFChars(env, hello, 0);
  say("GetStringUTFChars:");
  /* Here a zero byte does end the text; U+0000 inside a string is encoded as C0 80 and cannot stop
     the loop early. The cast keeps bytes above 7F from printing sign-extended. */
  for (const char* p = utf; *p != 0; p++) say(" %02x", (unsigned char)*p);
  say("\n");
  (*env)->ReleaseStringUTFChars(env, hello, utf);
  char bytes[16];
  /* Start and length are in UTF-16 units, so two units need at most 6 bytes. The zero fill
     guarantees the end that the loop below looks for. */
  memset(bytes, 0, sizeof(bytes));
  (*env)->GetStringUTFRegion(env, hello, 1, 2, bytes);
  say("GetStringUTFRegion(1, 2):");
  for (char* p = bytes; *p != 0; p++) say(" %02x", (unsigned char)*p);
  say("\n");
  jchar region[8];
  memset(region, 0, sizeof(region));
  (*env)->GetStringRegion(env, hello, 1, 2, region);
  /* The third unit should still be 0000 from the memset, showing that just two were written. */
  say("GetStringRegion(1, 2): %04x %04x %04x\n", region[0], region[1], region[2]);
  (*env)->GetStringRegion(env, hello, 5, 0, region);
  sayPendingClass(env, "GetStringRegion(5, 0)");
  (*env)->GetStringRegion(env, hello, 1, 5, region);
  /* 1 + 5 = 6 lies past the end of a string shorter than six units, which raises
     StringIndexOutOfBoundsException. region has room for all five units in any case. */
  sayPendingClass(env, "GetStringRegion(1, 5)");
  (*env)->GetStringUTFRegion(env, hello, -1, 1, bytes);
  sayPendingClass(env, "GetStringUTFRegion(-1, 1)");
  /* No other JNI call may come between this and the release; say is allowed because it only
     formats text. The string needs at least two units for critical[1]. */
  const jchar* critical = (*env)->GetStringCritical(env, hello, 0);
  say("GetStringCritical: %04x\n", critical[1]);
  (*env)->ReleaseStringCritical(env, hello, critical);
  jchar made[] = {'a', 0x20AC, 'z'};
  sayString(env, "NewString", (*env)->NewString(env, made, 3));
  /* A length of 0 gives an empty string, not null, so nothing follows the colon. */
  sayString(env, "NewString(0 units)", (*env)->NewString(env, made, 0));
  sayString(env, "NewStringUTF", (*env)->NewStringUTF(env, "caf\xc3\xa9 \xe2\x82\xac"));
  /* C0 80 is how modified UTF-8 writes U+0000, so the length is 1; a plain zero byte would have
     ended the input. */
  jstring zero = (*env)->NewStringUTF(env, "\xc0\x80");
  say("NewStringUTF(C0 80): length %d\n", (*env)->GetStringLength(env, zero));
  return (*env)->NewStringUTF(env, sReport);
}

JNIEXPORT jstring JNICALL Java_JniData_arrays(JNIEnv* env, jclass cls, jintArray numbers, jobjectArray names) {
  sReport[0] = 0;
  jboolean isCopy = 2;
  say("GetArrayLength: %d\n", (*env)->GetArrayLength(env, numbers));
  /* The pointer may be a copy or the array itself. Release mode 0 writes a copy back and frees it,
     so the region read afterwards sees the added 100 either way. */
  jint* elements = (*env)->GetIntArrayElements(env, numbers, &isCopy);
  elements[0] += 100;
  (*env)->ReleaseIntArrayElements(env, numbers, elements, 0);
  jint buffer[8];
  memset(buffer, 0, sizeof(buffer));
  (*env)->GetIntArrayRegion(env, numbers, 0, 4, buffer);
  say("after elements write: %d %d %d %d\n", buffer[0], buffer[1], buffer[2], buffer[3]);
  jint two[] = {-1, -2};
  (*env)->SetIntArrayRegion(env, numbers, 2, 2, two);
  (*env)->GetIntArrayRegion(env, numbers, 4, 0, buffer);
  /* With four numbers, start 4 and length 0 end exactly at the array's end and are in range, while
     0 + 5 in the next check is one too many. */
  sayPendingClass(env, "GetIntArrayRegion(length, 0)");
  (*env)->GetIntArrayRegion(env, numbers, 0, 5, buffer);
  sayPendingClass(env, "GetIntArrayRegion(0, length + 1)");
  (*env)->SetIntArrayRegion(env, numbers, -1, 1, two);
  sayPendingClass(env, "SetIntArrayRegion(-1, 1)");
  /* Only a plain store happens before the release, as JNI calls are barred in between. Mode 0
     keeps the 42 in the caller's array. */
  jint* critical = (jint*)(*env)->GetPrimitiveArrayCritical(env, numbers, 0);
  critical[1] = 42;
  (*env)->ReleasePrimitiveArrayCritical(env, numbers, critical, 0);

#define NEW_ARRAY(Type, CType, Format, A, B)                                          \
  do {                                                                              \
    CType##Array array = (*env)->New##Type##Array(env, 2);                          \
    CType values[2] = {A, B};                                                       \
    (*env)->Set##Type##ArrayRegion(env, array, 0, 2, values);                       \
    CType* p = (*env)->Get##Type##ArrayElements(env, array, 0);                     \
    say(#Type "[]: " Format " " Format "\n", p[0], p[1]);                           \
    (*env)->Release##Type##ArrayElements(env, array, p, JNI_ABORT);                 \
  } while (0)
  /* Fills a new two-element array by region and reads it through the elements pointer. JNI_ABORT
     frees the elements without copying back, which is enough because they were only read. */
  NEW_ARRAY(Boolean, jboolean, "%d", JNI_TRUE, JNI_FALSE);
  NEW_ARRAY(Byte, jbyte, "%d", -1, 127);
  NEW_ARRAY(Char, jchar, "%d", 0xFFFF, 65);
  NEW_ARRAY(Short, jshort, "%d", -2, 32767);
  NEW_ARRAY(Int, jint, "%d", -3, 2147483647);
  NEW_ARRAY(Long, jlong, "%lld", -4LL, 9223372036854775807LL);
  NEW_ARRAY(Float, jfloat, "%g", -0.5f, 1e30f);
  NEW_ARRAY(Double, jdouble, "%g", -0.25, 1e300);
  say("NewIntArray(0) length: %d\n", (*env)->GetArrayLength(env, (*env)->NewIntArray(env, 0)));

  jclass string = (*env)->FindClass(env, "java/lang/String");
  jstring fill = (*env)->NewStringUTF(env, "fill");
  jobjectArray filled = (*env)->NewObjectArray(env, 3, string, fill);
  /* IsSameObject compares the objects, since two local references to one object may differ as
     pointers. Index 2 is the last slot, so the fill must have reached the end. */
  say("NewObjectArray filled: %d %d\n", (*env)->GetArrayLength(env, filled),
      (*env)->IsSameObject(env, (*env)->GetObjectArrayElement(env, filled, 2), fill));
  say("NewObjectArray(-1) null: %d\n", (*env)->NewObjectArray(env, -1, string, 0) == 0);
  sayPendingClass(env, "NewObjectArray(-1)");
  sayString(env, "names[1]", (jstring)(*env)->GetObjectArrayElement(env, names, 1));
  (*env)->SetObjectArrayElement(env, names, 0, fill);
  sayString(env, "names[0] set", (jstring)(*env)->GetObjectArrayElement(env, names, 0));
  (*env)->GetObjectArrayElement(env, names, 2);
  sayPendingClass(env, "GetObjectArrayElement(2)");
  (*env)->SetObjectArrayElement(env, names, 5, fill);
  sayPendingClass(env, "SetObjectArrayElement(5)");
  (*env)->SetObjectArrayElement(env, names, 0, numbers);
  /* Index 0 is valid, so the element type decides: an int[] does not fit a String array, which
     raises ArrayStoreException and leaves fill in place. */
  sayPendingClass(env, "SetObjectArrayElement(int[])");
  return (*env)->NewStringUTF(env, sReport);
}
