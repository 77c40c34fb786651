/* References and exceptions from C: local references across a collection, local frames,
 * global references kept in a C static across calls, weak global references, the class and
 * object queries, and Throw, ThrowNew, ExceptionOccurred, ExceptionClear. */
#include <jni.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

/* Drives the JNI reference, class-query and exception functions from C and hands the outcomes to
   Java as text. The locals and queries natives empty a shared static report, append to it through
   say, and return the whole as a new String. keep stores a strong and a weak reference to one
   object in C statics, which global, weakCleared and drop use in later calls, so keep has to run
   first. Nothing locks these statics, so the natives expect one caller at a time. */
static char sReport[8192];
static jobject sGlobal;
static jweak sWeak;

static void say(const char* format, ...) {
  /* The end of the text is found anew on each call, and vsnprintf gets just the room that remains,
     so an overlong report is cut short and stays zero-terminated. */
  size_t used = strlen(sReport);
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(sReport + used, sizeof(sReport) - used, format, arguments);
  va_end(arguments);
}

static void collect(JNIEnv* env, jclass cls) {
  (*env)->CallStaticVoidMethod(env, cls, (*env)->GetStaticMethodID(env, cls, "collect", "()V"));
}

/* The String's text into the report. */
static void sayString(JNIEnv* env, const char* label, jstring text) {
  if (text == 0) {
    say("%s: null\n", label);
    return;
  }
  const char* chars = (*env)->GetStringUTFChars(env, text, 0);
  say("%s: %s\n", label, chars);
  (*env)->ReleaseStringUTFChars(env, text, chars);
}

static void sayPending(JNIEnv* env, const char* label) {
  /* The local reference is taken before the clear, because it is what keeps the throwable
     reachable afterwards. The clear in turn has to come before FindClass and CallObjectMethod,
     which may not be called with an exception pending. */
  jthrowable thrown = (*env)->ExceptionOccurred(env);
  (*env)->ExceptionClear(env);
  if (thrown == 0) {
    say("%s: nothing pending\n", label);
    return;
  }
  jclass throwable = (*env)->FindClass(env, "java/lang/Throwable");
  jmethodID toString = (*env)->GetMethodID(env, throwable, "toString", "()Ljava/lang/String;");
  sayString(env, label, (jstring)(*env)->CallObjectMethod(env, thrown, toString));
}

JNIEXPORT jstring JNICALL Java_JniRefs_locals(JNIEnv* env, jclass cls) {
  sReport[0] = 0;
  /* 33 references are more than the 16 that JNI promises a native method, so capacity for 40 is
     requested before the loop creates them. */
  jstring strings[33];
  char text[16];
  int i;
  say("EnsureLocalCapacity(40): %d\n", (*env)->EnsureLocalCapacity(env, 40));
  for (i = 0; i < 33; i++) {
    snprintf(text, sizeof(text), "local%d", i);
    strings[i] = (*env)->NewStringUTF(env, text);
  }
  collect(env, cls);
  int intact = 0;
  for (i = 0; i < 33; i++) {
    snprintf(text, sizeof(text), "local%d", i);
    const char* chars = (*env)->GetStringUTFChars(env, strings[i], 0);
    /* Reading the text back through the old reference shows whether it still leads to its own
       String after the collection. */
    if (strcmp(chars, text) == 0) intact++;
    (*env)->ReleaseStringUTFChars(env, strings[i], chars);
  }
  say("intact after collection: %d of 33\n", intact);

  /* A frame: its references go with it, the result survives in the outer frame. */
  say("PushLocalFrame: %d\n", (*env)->PushLocalFrame(env, 20));
  jstring inner = (*env)->NewStringUTF(env, "inner");
  /* Popping ends the life of inner, so from here on the String may be reached only through kept,
     the new reference in the outer frame. */
  jstring kept = (jstring)(*env)->PopLocalFrame(env, inner);
  collect(env, cls);
  sayString(env, "popped result", kept);
  /* The && keeps the frames balanced: the pop runs only if the push with capacity 0 succeeded. */
  say("PopLocalFrame(null) null: %d\n", (*env)->PushLocalFrame(env, 0) == 0 && (*env)->PopLocalFrame(env, 0) == 0);
  jobject again = (*env)->NewLocalRef(env, kept);
  say("NewLocalRef same: %d\n", (*env)->IsSameObject(env, again, kept));
  (*env)->DeleteLocalRef(env, again);
  say("NewLocalRef(null) null: %d\n", (*env)->NewLocalRef(env, 0) == 0);
  say("IsSameObject(null, null): %d\n", (*env)->IsSameObject(env, 0, 0));
  return (*env)->NewStringUTF(env, sReport);
}

JNIEXPORT void JNICALL Java_JniRefs_keep(JNIEnv* env, jclass cls, jobject object) {
  /* The object argument is a local reference that dies when this call returns, so a global one is
     needed to carry it over to later calls. */
  sGlobal = (*env)->NewGlobalRef(env, object);
  sWeak = (*env)->NewWeakGlobalRef(env, object);
}

JNIEXPORT jobject JNICALL Java_JniRefs_global(JNIEnv* env, jclass cls) { return sGlobal; }

JNIEXPORT jboolean JNICALL Java_JniRefs_weakCleared(JNIEnv* env, jclass cls) {
  /* The answer is informative only between keep and drop. While sGlobal holds the object, 0 is the
     expected result; once sGlobal is 0, one of the two halves is true whatever the weak reference
     holds. */
  return (*env)->IsSameObject(env, sWeak, 0) || !(*env)->IsSameObject(env, sWeak, sGlobal);
}


JNIEXPORT void JNICALL Java_JniRefs_drop(JNIEnv* env, jclass cls) {
  (*env)->DeleteGlobalRef(env, sGlobal);
  /* With the static reset, global returns null after a drop instead of a deleted reference. */
  sGlobal = 0;
}

JNIEXPORT jstring JNICALL Java_JniRefs_queries(JNIEnv* env, jclass cls, jobject text) {
  sReport[0] = 0;
  jclass string = (*env)->FindClass(env, "java/lang/String");
  jclass object = (*env)->FindClass(env, "java/lang/Object");
  jclass comparable = (*env)->FindClass(env, "java/lang/Comparable");
  jclass ints = (*env)->FindClass(env, "[I");
  /* Two references to one class can differ as pointers, so classes are compared with IsSameObject
     and not with ==. */
  say("GetObjectClass is String: %d\n", (*env)->IsSameObject(env, (*env)->GetObjectClass(env, text), string));
  say("IsInstanceOf(text, Comparable): %d\n", (*env)->IsInstanceOf(env, text, comparable));
  say("IsInstanceOf(text, int[]): %d\n", (*env)->IsInstanceOf(env, text, ints));
  /* JNI lets null be cast to any class, so 1 is the expected answer. */
  say("IsInstanceOf(null, String): %d\n", (*env)->IsInstanceOf(env, 0, string));
  say("IsAssignableFrom(String, Object): %d\n", (*env)->IsAssignableFrom(env, string, object));
  say("IsAssignableFrom(Object, String): %d\n", (*env)->IsAssignableFrom(env, object, string));
  say("GetSuperclass(String) is Object: %d\n", (*env)->IsSameObject(env, (*env)->GetSuperclass(env, string), object));
  say("GetSuperclass(Object) null: %d\n", (*env)->GetSuperclass(env, object) == 0);
  say("GetSuperclass(Comparable) null: %d\n", (*env)->GetSuperclass(env, comparable) == 0);
  say("FindClass([I) is an array class: %d\n", ints != 0);
  say("FindClass(no/Such) null: %d\n", (*env)->FindClass(env, "no/Such") == 0);
  sayPending(env, "FindClass(no/Such)");
  jmethodID length = (*env)->GetMethodID(env, string, "length", "()I");
  /* Method IDs are plain values and not references, so == is the right comparison here. */
  say("GetMethodID twice same: %d\n", length == (*env)->GetMethodID(env, string, "length", "()I"));
  say("GetMethodID(nosuch) null: %d\n", (*env)->GetMethodID(env, string, "nosuch", "()V") == 0);
  /* ExceptionCheck is among the few functions allowed while an exception is pending; the clear
     after it makes way for ToReflectedMethod. */
  say("  pending: %d\n", (*env)->ExceptionCheck(env));
  (*env)->ExceptionClear(env);
  jobject method = (*env)->ToReflectedMethod(env, string, length, JNI_FALSE);
  say("FromReflectedMethod(ToReflectedMethod) same: %d\n", (*env)->FromReflectedMethod(env, method) == length);
  jfieldID hash = (*env)->GetStaticFieldID(env, cls, "counter", "I");
  jobject field = (*env)->ToReflectedField(env, cls, hash, JNI_TRUE);
  say("FromReflectedField(ToReflectedField) same: %d\n", (*env)->FromReflectedField(env, field) == hash);

  /* Exceptions. */
  jclass state = (*env)->FindClass(env, "java/lang/IllegalStateException");
  say("ThrowNew: %d\n", (*env)->ThrowNew(env, state, "bad"));
  sayPending(env, "after ThrowNew");
  say("ThrowNew(null message): %d\n", (*env)->ThrowNew(env, state, 0));
  sayPending(env, "after ThrowNew(null message)");
  jthrowable made = (jthrowable)(*env)->NewObject(env, state, (*env)->GetMethodID(env, state, "<init>", "()V"));
  say("Throw: %d\n", (*env)->Throw(env, made));
  jthrowable occurred = (*env)->ExceptionOccurred(env);
  say("ExceptionOccurred same: %d\n", (*env)->IsSameObject(env, occurred, made));
  say("ExceptionCheck: %d\n", (*env)->ExceptionCheck(env));
  (*env)->ExceptionClear(env);
  say("after ExceptionClear: %d %d\n", (*env)->ExceptionCheck(env), (*env)->ExceptionOccurred(env) == 0);
  return (*env)->NewStringUTF(env, sReport);
}

/* Throws and returns: the Java caller sees the exception. */
JNIEXPORT jint JNICALL Java_JniRefs_throwing(JNIEnv* env, jclass cls, jboolean clear) {
  (*env)->ThrowNew(env, (*env)->FindClass(env, "java/lang/IllegalArgumentException"), "from C");
  /* With clear set, Java receives the 5 returned below; without it, the pending exception is
     raised in the caller and the 5 is lost. */
  if (clear) (*env)->ExceptionClear(env);
  /* Three frames left unpopped: the end of the call pops them. */
  (*env)->PushLocalFrame(env, 4);
  (*env)->PushLocalFrame(env, 4);
  (*env)->PushLocalFrame(env, 40);
  return 5;
}
