/* This VM's own JNI rules, each a table of cases: local capacity limits, exception texts and
 * ThrowNew's codes, field conversions of mismatched types, call results converted by family,
 * lenient UTF-8, direct buffers, DefineClass, unregistering. */
#include <jni.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

/* Runs tables of unusual JNI calls and records what the VM answers, for Java to compare as text.
   Each report-building native empties the shared static buffer, appends results through say, and
   uses sayPending both to show and to clear an exception before the next case. The remaining
   natives register and unregister a function, or do something deliberately invalid such as
   returning a non-reference or calling through a foreign JNIEnv. The buffer is unlocked, so two
   report natives must not overlap. */
static char sReport[16384];

static void say(const char* format, ...) {
  size_t used = strlen(sReport);
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(sReport + used, sizeof(sReport) - used, format, arguments);
  va_end(arguments);
}

static void sayPending(JNIEnv* env, const char* label) {
  /* Fetching comes first, since clearing would lose the exception. Clearing has to precede the
     lookups and the toString call below, and it also gives the next case a clean start. */
  jthrowable thrown = (*env)->ExceptionOccurred(env);
  (*env)->ExceptionClear(env);
  if (thrown == 0) {
    say("%s: nothing pending\n", label);
    return;
  }
  jclass throwable = (*env)->FindClass(env, "java/lang/Throwable");
  jmethodID toString = (*env)->GetMethodID(env, throwable, "toString", "()Ljava/lang/String;");
  jstring text = (jstring)(*env)->CallObjectMethod(env, thrown, toString);
  const char* chars = (*env)->GetStringUTFChars(env, text, 0);
  say("%s: %s\n", label, chars);
  (*env)->ReleaseStringUTFChars(env, text, chars);
}

JNIEXPORT jstring JNICALL Java_JniRules_frames(JNIEnv* env, jclass cls) {
  sReport[0] = 0;
  /* 102400 and 102401 lie on either side of a possible limit, so differing answers place it
     exactly between them; -1 covers the negative range. */
  const jint capacities[] = {10, 102400, 102401, -1};
  for (int i = 0; i < 4; i++) {
    say("EnsureLocalCapacity(%d): %d\n", capacities[i], (*env)->EnsureLocalCapacity(env, capacities[i]));
  }
  sayPending(env, "after EnsureLocalCapacity");
  const jint pushes[] = {0, -5, 102400, 102401, 0x40000001};
  for (int i = 0; i < 5; i++) {
    jint result = (*env)->PushLocalFrame(env, pushes[i]);
    say("PushLocalFrame(%d): %d\n", pushes[i], result);
    /* A frame is popped only if the push reported success. Popping after a refused push would take
       away a frame that this code did not push. */
    if (result == 0) (*env)->PopLocalFrame(env, 0);
    sayPending(env, "  pending");
  }
  /* 33 local Strings across the compacting collection, called from C. */
  jclass support = (*env)->FindClass(env, "norq/lang/VMSupport");
  /* The signature (Z)V takes one boolean, passed below as JNI_TRUE. */
  jmethodID compact = (*env)->GetStaticMethodID(env, support, "compactAndRunFinalizer", "(Z)V");
  jstring strings[33];
  char text[16];
  for (int i = 0; i < 33; i++) {
    snprintf(text, sizeof(text), "s%d", i);
    /* From here to the check, C holds the Strings through these local references alone, so the
       collection has to treat them as roots and keep them pointing at the right objects. */
    strings[i] = (*env)->NewStringUTF(env, text);
  }
  (*env)->CallStaticVoidMethod(env, support, compact, JNI_TRUE);
  int intact = 0;
  for (int i = 0; i < 33; i++) {
    snprintf(text, sizeof(text), "s%d", i);
    const char* chars = (*env)->GetStringUTFChars(env, strings[i], 0);
    /* The comparison yields 1 or 0, so the sum counts the Strings whose text still matches. */
    intact += strcmp(chars, text) == 0;
    (*env)->ReleaseStringUTFChars(env, strings[i], chars);
  }
  say("33 locals after compactAndRunFinalizer: %d intact\n", intact);
  return (*env)->NewStringUTF(env, sReport);
}

JNIEXPORT jstring JNICALL Java_JniRules_exceptions(JNIEnv* env, jclass cls) {
  sReport[0] = 0;
  jclass string = (*env)->FindClass(env, "java/lang/String");
  /* For lookups the report prints 1 for an ID and 0 for none, and the line after it tells which
     exception came with the failure. */
  say("GetMethodID(nosuch): %d\n", (*env)->GetMethodID(env, string, "nosuch", "()V") != 0);
  sayPending(env, "  pending");
  say("GetFieldID(nosuch): %d\n", (*env)->GetFieldID(env, string, "nosuch", "I") != 0);
  sayPending(env, "  pending");
  say("GetMethodID(static valueOf): %d\n", (*env)->GetMethodID(env, string, "valueOf", "(I)Ljava/lang/String;") != 0);
  /* FindClass takes the binary name, in which a nested class is joined to its outer class by $. */
  jclass broken = (*env)->FindClass(env, "JniRules$Broken");
  say("FindClass(Broken): %d\n", broken != 0);
  sayPending(env, "  pending");
  /* Each row is one ThrowNew call. A null name stands for a null class and a null message is
     handed on as null; the last row names Object, which has no constructor taking a String. */
  struct {
    const char* name;
    const char* message;
  } throws[] = {{"java/lang/IllegalStateException", "bad"},
                {"java/lang/IllegalStateException", 0},
                {0, "no class"},
                {"JniRules$Abstract", "abstract"},
                {"java/lang/Object", "no (String) constructor"}};
  for (int i = 0; i < 5; i++) {
    jclass target = throws[i].name != 0 ? (*env)->FindClass(env, throws[i].name) : 0;
    /* ThrowNew runs while the arguments are evaluated, before say formats them. The "null" texts
       are needed because %s must not be given a null pointer. */
    say("ThrowNew(%s, %s): %d\n", throws[i].name != 0 ? throws[i].name : "null",
        throws[i].message != 0 ? throws[i].message : "null", (*env)->ThrowNew(env, target, throws[i].message));
    sayPending(env, "  pending");
  }
  say("Throw(null): %d\n", (*env)->Throw(env, 0));
  sayPending(env, "  pending");
  return (*env)->NewStringUTF(env, sReport);
}

JNIEXPORT jstring JNICALL Java_JniRules_fields(JNIEnv* env, jclass cls, jobject self) {
  sReport[0] = 0;
  /* The IDs are looked up with the fields' declared types, since the signature is part of the
     lookup. The mismatch under test comes later, from using accessors of another type on them. */
  jfieldID f = (*env)->GetFieldID(env, cls, "f", "F");
  jfieldID i = (*env)->GetFieldID(env, cls, "i", "I");
  jfieldID b = (*env)->GetFieldID(env, cls, "b", "B");
  jfieldID z = (*env)->GetFieldID(env, cls, "z", "Z");
  jfieldID c = (*env)->GetFieldID(env, cls, "c", "C");
  jfieldID text = (*env)->GetFieldID(env, cls, "text", "Ljava/lang/String;");
  /* 3.9 and -3.9 show which way fractions are rounded. 1e10 is too big for an int but fits a long,
     NaN has no integer value, and 40000 fits a char (up to 65535) but not a short (up to 32767). */
  const float floats[] = {3.9f, -3.9f, 1e10f, NAN, 40000.0f};
  for (int k = 0; k < 5; k++) {
    (*env)->SetFloatField(env, self, f, floats[k]);
    /* The store above matches the field, so any conversion seen here happens in the reads. The
       small integer types are promoted to int when passed to say, while jlong needs %lld. */
    say("float %g: int %d short %d boolean %d char %d long %lld\n", floats[k], (*env)->GetIntField(env, self, f),
        (*env)->GetShortField(env, self, f), (*env)->GetBooleanField(env, self, f), (*env)->GetCharField(env, self, f),
        (*env)->GetLongField(env, self, f));
  }
  /* The low byte of 256 is 0 and that of 257 is 1, so a boolean read as "not zero" gives 1 for
     both, while one taken from the low byte gives 0 and 1. */
  const jint ints[] = {256, 257, -1};
  for (int k = 0; k < 3; k++) {
    (*env)->SetIntField(env, self, i, ints[k]);
    say("int %d: boolean %d byte %d float %g\n", ints[k], (*env)->GetBooleanField(env, self, i),
        (*env)->GetByteField(env, self, i), (*env)->GetFloatField(env, self, i));
  }
  (*env)->SetBooleanField(env, self, b, 200);
  (*env)->SetBooleanField(env, self, i, 200);
  (*env)->SetBooleanField(env, self, z, 200);
  /* 200 fits the unsigned 8-bit jboolean, but the same bits read as a signed byte are -56. The
     three fields show what a byte, an int and a boolean each make of it. */
  say("SetBooleanField(200): byte %d int %d boolean %d\n", (*env)->GetByteField(env, self, b),
      (*env)->GetIntField(env, self, i), (*env)->GetBooleanField(env, self, z));
  (*env)->SetBooleanField(env, self, z, 0);
  (*env)->SetIntField(env, self, z, 2);
  (*env)->SetByteField(env, self, c, -1);
  /* The boolean was set back to 0 first, so what is read comes from the int store and not from the
     earlier 200. For the char, 65535 would mean that -1 was sign-extended, 255 that it was not. */
  say("SetIntField(2) on boolean %d, SetByteField(-1) on char %d\n", (*env)->GetBooleanField(env, self, z),
      (*env)->GetCharField(env, self, c));
  (*env)->SetBooleanField(env, self, z, 0);
  (*env)->SetFloatField(env, self, z, NAN);
  (*env)->SetFloatField(env, self, i, NAN);
  say("SetFloatField(NaN): boolean %d int %d\n", (*env)->GetBooleanField(env, self, z), (*env)->GetIntField(env, self, i));
  (*env)->SetIntField(env, self, i, 5);
  (*env)->SetObjectField(env, self, i, self);
  (*env)->SetIntField(env, self, text, 7);
  /* Both stores before this line use the wrong accessor family. Reading the String back shows
     whether the int store of 7 disturbed the reference. */
  jstring kept = (jstring)(*env)->GetObjectField(env, self, text);
  const char* chars = (*env)->GetStringUTFChars(env, kept, 0);
  /* A 5 in the first place means that storing an object left the int field as it was. */
  say("SetObjectField on int: %d, SetIntField on String: %s, GetObjectField on int null: %d\n",
      (*env)->GetIntField(env, self, i), chars, (*env)->GetObjectField(env, self, i) == 0);
  (*env)->ReleaseStringUTFChars(env, kept, chars);
  say("GetObjectField(null): %d\n", (*env)->GetObjectField(env, 0, text) == 0);
  sayPending(env, "  pending");
  return (*env)->NewStringUTF(env, sReport);
}

JNIEXPORT jstring JNICALL Java_JniRules_calls(JNIEnv* env, jclass cls, jobject self) {
  sReport[0] = 0;
  jmethodID big = (*env)->GetMethodID(env, cls, "big", "()I");
  jmethodID name = (*env)->GetMethodID(env, cls, "name", "()Ljava/lang/String;");
  jmethodID real = (*env)->GetMethodID(env, cls, "real", "()D");
  /* The calls go through the boolean, byte and float families although the method returns an int.
     256 has a zero low byte, so the boolean tells "not zero" (1) from "low byte" (0). */
  say("on int 256: boolean %d byte %d float %g\n", (*env)->CallBooleanMethod(env, self, big),
      (*env)->CallByteMethod(env, self, big), (*env)->CallFloatMethod(env, self, big));
  say("CallIntMethod on a String method: %d\n", (*env)->CallIntMethod(env, self, name));
  sayPending(env, "  pending");
  /* -7.9 separates the ways of rounding: cutting the fraction gives -7, rounding down gives -8. */
  say("CallIntMethod on -7.9: %d, CallLongMethod %lld\n", (*env)->CallIntMethod(env, self, real),
      (*env)->CallLongMethod(env, self, real));
  jobject boxed = (*env)->CallObjectMethod(env, self, big);
  jclass integer = (*env)->FindClass(env, "java/lang/Integer");
  say("CallObjectMethod on int: an Integer %d\n", (*env)->IsInstanceOf(env, boxed, integer));
  (*env)->ThrowNew(env, (*env)->FindClass(env, "java/lang/IllegalStateException"), "earlier");
  /* The exception is raised on purpose before this call. The returned value, together with the
     exception still pending afterwards, shows how the VM treats a call made in that state. */
  say("call with a pending exception: %d\n", (*env)->CallIntMethod(env, self, big));
  sayPending(env, "  pending");
  (*env)->CallVoidMethod(env, 0, big);
  /* CallVoidMethod returns nothing, so the pending exception is the only outcome that can be
     reported for a null receiver, and likewise for the null method below. */
  sayPending(env, "null receiver");
  (*env)->CallVoidMethod(env, self, 0);
  sayPending(env, "null method");
  jclass object = (*env)->FindClass(env, "java/lang/Object");
  jmethodID length = (*env)->GetMethodID(env, (*env)->FindClass(env, "java/lang/String"), "length", "()I");
  /* String declares length and Object does not, so the method ID does not belong to the class
     passed with it. */
  say("ToReflectedMethod(Object, String.length): %d\n", (*env)->ToReflectedMethod(env, object, length, 0) != 0);
  sayPending(env, "  pending");
  return (*env)->NewStringUTF(env, sReport);
}

JNIEXPORT jstring JNICALL Java_JniRules_strings(JNIEnv* env, jclass cls) {
  sReport[0] = 0;
  /* The first text stops inside a three-byte sequence, the second is a single four-byte sequence,
     the third is the two-byte form in which modified UTF-8 writes the zero character, and the last
     mixes one byte with a three-byte sequence. */
  const char* texts[] = {"\xe2\x82", "\xf0\x9f\x98\x80", "\xc0\x80", "a\xe2\x82\xac"};
  for (int k = 0; k < 4; k++) {
    jstring made = (*env)->NewStringUTF(env, texts[k]);
    jint length = (*env)->GetStringLength(env, made);
    const jchar* units = (*env)->GetStringChars(env, made, 0);
    say("NewStringUTF case %d: %d units", k, length);
    /* The loop is bounded by the String's length because GetStringChars does not promise a
       terminating zero. A character that takes two UTF-16 units is printed as two groups. */
    for (int u = 0; u < length; u++) say(" %04x", units[u]);
    say("\n");
    (*env)->ReleaseStringChars(env, made, units);
  }
  /* The zero sits at index 2 with another unit after it, so a length of 2 shows that the count of
     -1 made the VM search for the terminator. */
  jchar zeroEnded[] = {'a', 'b', 0, 'c'};
  say("NewString(-1) length: %d\n", (*env)->GetStringLength(env, (*env)->NewString(env, zeroEnded, -1)));
  say("NewString(null, 3): %d\n", (*env)->NewString(env, 0, 3) != 0);
  sayPending(env, "  pending");
  say("NewStringUTF(null): %d\n", (*env)->NewStringUTF(env, 0) != 0);
  sayPending(env, "  pending");
  /* 2 is neither JNI_FALSE nor JNI_TRUE, so the start value can be told apart from an answer
     written by a call. */
  jboolean isCopy = 2;
  say("GetStringUTFChars(null): %d isCopy %d\n", (*env)->GetStringUTFChars(env, 0, &isCopy) != 0, isCopy);
  sayPending(env, "  pending");
  jstring s = (*env)->NewStringUTF(env, "abc");
  const jchar* one = (*env)->GetStringCritical(env, s, &isCopy);
  const jchar* two = (*env)->GetStringCritical(env, s, 0);
  /* Both pointers are still held here, so different addresses mean two separate copies. say makes
     no JNI calls, which are forbidden until the two releases below. */
  say("GetStringCritical copies: %d isCopy %d\n", one != two, isCopy);
  (*env)->ReleaseStringCritical(env, s, one);
  (*env)->ReleaseStringCritical(env, s, two);
  return (*env)->NewStringUTF(env, sReport);
}

/* Just 64 bytes lie behind the direct buffers made from this array, although they claim far more,
   so their contents must not be touched past that; only address and capacity are queried. */
static char sBufferMemory[64];

JNIEXPORT jstring JNICALL Java_JniRules_buffers(JNIEnv* env, jclass cls, jbyteArray goodClass, jbyteArray badClass) {
  sReport[0] = 0;
  /* The second value is 4294967301 and needs more than 32 bits; a VM that kept the low 32 bits
     would report 5. */
  const jlong capacities[] = {1000, 0x100000005LL};
  for (int k = 0; k < 2; k++) {
    jobject buffer = (*env)->NewDirectByteBuffer(env, sBufferMemory, capacities[k]);
    say("NewDirectByteBuffer(%lld): address same %d capacity %lld\n", capacities[k],
        (*env)->GetDirectBufferAddress(env, buffer) == sBufferMemory, (*env)->GetDirectBufferCapacity(env, buffer));
  }
  say("GetDirectBufferAddress(null): %d capacity %lld\n", (*env)->GetDirectBufferAddress(env, 0) != 0,
      (*env)->GetDirectBufferCapacity(env, 0));
  jbyte* bytes = (*env)->GetByteArrayElements(env, goodClass, 0);
  jclass defined = (*env)->DefineClass(env, "JniRules$Defined", 0, bytes, (*env)->GetArrayLength(env, goodClass));
  say("DefineClass(JniRules$Defined): %d\n", defined != 0);
  sayPending(env, "  pending");
  /* The bytes are the same as in the case before and only the name differs, so a different result
     is due to the name or to the class being defined already. */
  defined = (*env)->DefineClass(env, "JniRules.Wrong", 0, bytes, (*env)->GetArrayLength(env, goodClass));
  say("DefineClass(JniRules.Wrong): %d\n", defined != 0);
  sayPending(env, "  pending");
  jbyte* bad = (*env)->GetByteArrayElements(env, badClass, 0);
  /* With a null name there is nothing to compare the class's own name with, so the data alone
     decides the outcome. */
  defined = (*env)->DefineClass(env, 0, 0, bad, (*env)->GetArrayLength(env, badClass));
  say("DefineClass(garbage): %d\n", defined != 0);
  sayPending(env, "  pending");
  jobject weak = (*env)->NewWeakGlobalRef(env, goodClass);
  /* The weak reference is a handle of its own, so it differs from the local one as a pointer,
     while IsSameObject compares the objects behind them. */
  say("NewWeakGlobalRef: not the object %d, same object %d\n", weak != goodClass,
      (*env)->IsSameObject(env, weak, goodClass));
  say("NewWeakGlobalRef(null): %d\n", (*env)->NewWeakGlobalRef(env, 0) != 0);
  (*env)->DeleteWeakGlobalRef(env, weak);
  return (*env)->NewStringUTF(env, sReport);
}

/* This function is static and has no Java_ name, so the VM cannot find it by symbol lookup; Java
   reaches it only while the registration made by register is in force. */
static jint registered(JNIEnv* env, jclass cls) { return 99; }

JNIEXPORT jint JNICALL Java_JniRules_register(JNIEnv* env, jclass cls) {
  JNINativeMethod method = {(char*)"registeredOnly", (char*)"()I", (void*)registered};
  return (*env)->RegisterNatives(env, cls, &method, 1);
}

JNIEXPORT jint JNICALL Java_JniRules_unregister(JNIEnv* env, jclass cls) { return (*env)->UnregisterNatives(env, cls); }

/* Gives back a pointer to its own data as an object. */
JNIEXPORT jobject JNICALL Java_JniRules_invalid(JNIEnv* env, jclass cls) { return (jobject)sBufferMemory; }

JNIEXPORT jint JNICALL Java_JniRules_fakeEnv(JNIEnv* env, jclass cls) {
  /* The first word is the real function table, so the call through other does reach GetVersion,
     but the JNIEnv pointer it receives is a stack address and not the one belonging to the thread. */
  void* fake[2] = {(void*)*env, 0};
  JNIEnv* other = (JNIEnv*)fake;
  return (*other)->GetVersion(other);
}

JNIEXPORT void JNICALL Java_JniRules_fatal(JNIEnv* env, jclass cls, jstring message) {
  /* A null message is passed on as null to see how FatalError copes with it. The characters are
     not released because FatalError does not return. */
  const char* chars = message != 0 ? (*env)->GetStringUTFChars(env, message, 0) : 0;
  (*env)->FatalError(env, chars);
}
