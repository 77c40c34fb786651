/* Method calls and construction from C: every family (virtual, nonvirtual, static), form
 * (variadic, va_list, jvalue array) and result type; many arguments; a method's exception
 * pending as itself. The report goes back to Java as one String. */
#include <jni.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

/* Calls back into Java through JNI and appends what comes back, as labelled lines, to a static
   buffer that say extends at its end. Java_JniCalls_run empties the buffer, makes the calls in a
   fixed order and turns the text into the returned String. The macros and V helpers send the same
   method id and value through nine call forms, so the answers can be compared side by side. The
   helpers that report a pending exception also clear it, which the JNI calls after them depend on.
   The buffer is shared, so two runs must not overlap. */
static char sReport[16384];

static void say(const char* format, ...) {
  /* The text ends at its first zero byte, so strlen gives the append position. At most 16383 bytes
     are in use, which leaves vsnprintf a size of at least 1; text that no longer fits is cut off
     and the buffer stays terminated. */
  size_t used = strlen(sReport);
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(sReport + used, sizeof(sReport) - used, format, arguments);
  va_end(arguments);
}

/* The pending exception's class name and message, cleared. */
static void sayPending(JNIEnv* env, const char* label) {
  jthrowable thrown = (*env)->ExceptionOccurred(env);
  if (thrown == 0) {
    say("%s: nothing pending\n", label);
    return;
  }
  (*env)->ExceptionClear(env);
  /* The lookups and the toString call come after the clear because JNI permits only a few
     functions while an exception is pending. thrown is a local reference and outlives the clear. */
  jclass objectClass = (*env)->FindClass(env, "java/lang/Object");
  jmethodID toString = (*env)->GetMethodID(env, objectClass, "toString", "()Ljava/lang/String;");
  jstring text = (jstring)(*env)->CallObjectMethod(env, thrown, toString);
  const char* chars = (*env)->GetStringUTFChars(env, text, 0);
  say("%s: %s\n", label, chars);
  (*env)->ReleaseStringUTFChars(env, text, chars);
}

/* Only the pending exception's class, cleared. */
static void sayPendingClass(JNIEnv* env, const char* label) {
  jthrowable thrown = (*env)->ExceptionOccurred(env);
  (*env)->ExceptionClear(env);
  if (thrown == 0) {
    say("%s: nothing pending\n", label);
    return;
  }
  /* getName runs on the class object itself, so the name has dots, as in
     java.lang.InstantiationException, where FindClass takes slashes. */
  jclass classClass = (*env)->FindClass(env, "java/lang/Class");
  jmethodID getName = (*env)->GetMethodID(env, classClass, "getName", "()Ljava/lang/String;");
  jstring text = (jstring)(*env)->CallObjectMethod(env, (*env)->GetObjectClass(env, thrown), getName);
  const char* chars = (*env)->GetStringUTFChars(env, text, 0);
  say("%s: %s\n", label, chars);
  (*env)->ReleaseStringUTFChars(env, text, chars);
}

/* Null is answered first since an instance call needs an object. The id comes from Object but the
   call is virtual, so a String gives its own text and other classes their override. */
static void sayObject(JNIEnv* env, const char* label, jobject object) {
  if (object == 0) {
    say("%s: null\n", label);
    return;
  }
  jclass objectClass = (*env)->FindClass(env, "java/lang/Object");
  jmethodID toString = (*env)->GetMethodID(env, objectClass, "toString", "()Ljava/lang/String;");
  jstring text = (jstring)(*env)->CallObjectMethod(env, object, toString);
  const char* chars = (*env)->GetStringUTFChars(env, text, 0);
  say("%s: %s\n", label, chars);
  (*env)->ReleaseStringUTFChars(env, text, chars);
}

/* The V forms through a variadic helper each. */
#define V_HELPERS(Type, CType)                                                                          \
  static CType call##Type##V(JNIEnv* env, jobject object, jmethodID id, ...) {                          \
    va_list arguments;                                                                                  \
    va_start(arguments, id);                                                                            \
    CType result = (*env)->Call##Type##MethodV(env, object, id, arguments);                             \
    va_end(arguments);                                                                                  \
    return result;                                                                                      \
  }                                                                                                     \
  static CType callNonvirtual##Type##V(JNIEnv* env, jobject object, jclass cls, jmethodID id, ...) {    \
    va_list arguments;                                                                                  \
    va_start(arguments, id);                                                                            \
    CType result = (*env)->CallNonvirtual##Type##MethodV(env, object, cls, id, arguments);              \
    va_end(arguments);                                                                                  \
    return result;                                                                                      \
  }                                                                                                     \
  static CType callStatic##Type##V(JNIEnv* env, jclass cls, jmethodID id, ...) {                        \
    va_list arguments;                                                                                  \
    va_start(arguments, id);                                                                            \
    CType result = (*env)->CallStatic##Type##MethodV(env, cls, id, arguments);                          \
    va_end(arguments);                                                                                  \
    return result;                                                                                      \
  }

/* Expands to callObjectV, callNonvirtualObjectV and callStaticObjectV. A V function takes a
   va_list, which has to be started in a function with an ellipsis, hence one wrapper per family
   and result type. */
V_HELPERS(Object, jobject)
V_HELPERS(Boolean, jboolean)
V_HELPERS(Byte, jbyte)
V_HELPERS(Char, jchar)
V_HELPERS(Short, jshort)
V_HELPERS(Int, jint)
V_HELPERS(Long, jlong)
V_HELPERS(Float, jfloat)
V_HELPERS(Double, jdouble)

static void callVoidV(JNIEnv* env, jobject object, jmethodID id, ...) {
  /* Written out by hand because the macro stores a result, and no variable can have type void. */
  va_list arguments;
  va_start(arguments, id);
  (*env)->CallVoidMethodV(env, object, id, arguments);
  va_end(arguments);
}
static void callNonvirtualVoidV(JNIEnv* env, jobject object, jclass cls, jmethodID id, ...) {
  va_list arguments;
  va_start(arguments, id);
  (*env)->CallNonvirtualVoidMethodV(env, object, cls, id, arguments);
  va_end(arguments);
}
static void callStaticVoidV(JNIEnv* env, jclass cls, jmethodID id, ...) {
  va_list arguments;
  va_start(arguments, id);
  (*env)->CallStaticVoidMethodV(env, cls, id, arguments);
  va_end(arguments);
}
/* id must be a constructor of cls. The arguments have to match its descriptor in number and type,
   since the compiler cannot check what goes through the ellipsis. */
static jobject newObjectV(JNIEnv* env, jclass cls, jmethodID id, ...) {
  va_list arguments;
  va_start(arguments, id);
  jobject result = (*env)->NewObjectV(env, cls, id, arguments);
  va_end(arguments);
  return result;
}

/* One primitive type through every family and form: the instance method "<t>M" and the
 * static "<t>S" each answer their argument transformed. */
#define PRIMITIVE_CASES(Type, CType, Letter, Format, Value)                                                     \
  do {                                                                                                          \
    jmethodID m = (*env)->GetMethodID(env, cls, #Letter "M", "(" #Letter ")" #Letter);                         \
    jmethodID s = (*env)->GetStaticMethodID(env, cls, #Letter "S", "(" #Letter ")" #Letter);                   \
    jvalue a[1];                                                                                                \
    CType r[9];                                                                                                 \
    memset(a, 0, sizeof(a));                                                                                    \
    a[0].Letter##_ = (Value);                                                                                  \
    r[0] = (*env)->Call##Type##Method(env, self, m, (Value));                                                 \
    r[1] = call##Type##V(env, self, m, (Value));                                                              \
    r[2] = (*env)->Call##Type##MethodA(env, self, m, a);                                                      \
    r[3] = (*env)->CallNonvirtual##Type##Method(env, self, cls, m, (Value));                                  \
    r[4] = callNonvirtual##Type##V(env, self, cls, m, (Value));                                               \
    r[5] = (*env)->CallNonvirtual##Type##MethodA(env, self, cls, m, a);                                       \
    r[6] = (*env)->CallStatic##Type##Method(env, cls, s, (Value));                                            \
    r[7] = callStatic##Type##V(env, cls, s, (Value));                                                         \
    r[8] = (*env)->CallStatic##Type##MethodA(env, cls, s, a);                                                 \
    say("%s:", #Type);                                                                                          \
    for (int i = 0; i < 9; i++) say(" " Format, r[i]);                                                        \
    say("\n");                                                                                                  \
  } while (0)

/* jvalue members named by the descriptor letter. */
#define Z_ z
/* Pasting Letter##_ gives B_, and the rescan turns that into b, so a[0].B_ becomes a[0].b. The
   macro may stand above these defines because it is expanded where it is used, but they must
   precede its first use. */
#define B_ b
#define C_ c
#define S_ s
#define I_ i
#define J_ j
#define F_ f
#define D_ d

/* self receives the instance calls and must be an instance of cls; sub must be a JniCalls$Base
   that also implements Runnable. PRIMITIVE_CASES picks up env, cls and self from here by name. */
JNIEXPORT jstring JNICALL Java_JniCalls_run(JNIEnv* env, jclass cls, jobject self, jobject sub) {
  sReport[0] = 0;
  /* Looks up ZM and ZS with the descriptor (Z)Z and prints nine results: 0 to 2 virtual, 3 to 5
     nonvirtual, 6 to 8 static, each group in the order variadic, va_list, jvalue array. */
  PRIMITIVE_CASES(Boolean, jboolean, Z, "%d", JNI_TRUE);
  PRIMITIVE_CASES(Byte, jbyte, B, "%d", -100);
  PRIMITIVE_CASES(Char, jchar, C, "%d", 0xE9);
  PRIMITIVE_CASES(Short, jshort, S, "%d", -30000);
  PRIMITIVE_CASES(Int, jint, I, "%d", 123456789);
  /* The LL suffix matters: an ellipsis passes the literal in its own type, and the receiver reads
     64 bits. The value is 287 * 2^32 + 1912276171, so losing the upper half would change it. */
  PRIMITIVE_CASES(Long, jlong, J, "%lld", 1234567890123LL);
  PRIMITIVE_CASES(Float, jfloat, F, "%g", 1.25f);
  /* Far above the largest float, about 3.4e38, so a detour through float would show as infinity. */
  PRIMITIVE_CASES(Double, jdouble, D, "%g", 2.5e100);

  /* Object and Void. */
  jstring hello = (*env)->NewStringUTF(env, "hello");
  jmethodID om = (*env)->GetMethodID(env, cls, "LM", "(Ljava/lang/String;)Ljava/lang/String;");
  jmethodID os = (*env)->GetStaticMethodID(env, cls, "LS", "(Ljava/lang/String;)Ljava/lang/String;");
  jvalue oa[1];
  oa[0].l = hello;
  /* The digits in the labels follow the order of r[] in PRIMITIVE_CASES. The variadic and V forms
     take hello directly, the A forms take it from oa[0].l. */
  sayObject(env, "Object 0", (*env)->CallObjectMethod(env, self, om, hello));
  sayObject(env, "Object 1", callObjectV(env, self, om, hello));
  sayObject(env, "Object 2", (*env)->CallObjectMethodA(env, self, om, oa));
  sayObject(env, "Object 3", (*env)->CallNonvirtualObjectMethod(env, self, cls, om, hello));
  sayObject(env, "Object 4", callNonvirtualObjectV(env, self, cls, om, hello));
  sayObject(env, "Object 5", (*env)->CallNonvirtualObjectMethodA(env, self, cls, om, oa));
  sayObject(env, "Object 6", (*env)->CallStaticObjectMethod(env, cls, os, hello));
  sayObject(env, "Object 7", callStaticObjectV(env, cls, os, hello));
  sayObject(env, "Object 8", (*env)->CallStaticObjectMethodA(env, cls, os, oa));
  /* Void calls give no result to print, so the static field counter is read after all nine. Six
     instance calls pass 1 and three static calls pass 10, which makes 6 + 30 = 36 in arguments. */
  jmethodID vm = (*env)->GetMethodID(env, cls, "VM", "(I)V");
  jmethodID vs = (*env)->GetStaticMethodID(env, cls, "VS", "(I)V");
  jvalue va[1];
  va[0].i = 1;
  (*env)->CallVoidMethod(env, self, vm, 1);
  callVoidV(env, self, vm, 1);
  (*env)->CallVoidMethodA(env, self, vm, va);
  (*env)->CallNonvirtualVoidMethod(env, self, cls, vm, 1);
  callNonvirtualVoidV(env, self, cls, vm, 1);
  (*env)->CallNonvirtualVoidMethodA(env, self, cls, vm, va);
  (*env)->CallStaticVoidMethod(env, cls, vs, 10);
  callStaticVoidV(env, cls, vs, 10);
  /* va still holds the 1 of the instance calls; the static A form must pass 10 like its two
     siblings. */
  va[0].i = 10;
  (*env)->CallStaticVoidMethodA(env, cls, vs, va);
  jfieldID counter = (*env)->GetStaticFieldID(env, cls, "counter", "I");
  say("Void: counter %d\n", (*env)->GetStaticIntField(env, cls, counter));

  /* Virtual and nonvirtual dispatch on an override. */
  jclass base = (*env)->FindClass(env, "JniCalls$Base");
  jmethodID who = (*env)->GetMethodID(env, base, "who", "()Ljava/lang/String;");
  /* The id names Base's method, yet the implementation is chosen by the runtime class of sub, so
     an override there answers. */
  sayObject(env, "virtual who", (*env)->CallObjectMethod(env, sub, who));
  /* Same object and same id, but naming base as the class bypasses the override and runs Base's
     own who. */
  sayObject(env, "nonvirtual who", (*env)->CallNonvirtualObjectMethod(env, sub, base, who));
  /* Through an interface's method. */
  jclass runnable = (*env)->FindClass(env, "java/lang/Runnable");
  jmethodID run = (*env)->GetMethodID(env, runnable, "run", "()V");
  (*env)->CallVoidMethod(env, sub, run);
  /* run returns nothing, so who is asked once more to bring any change it made into the report. */
  sayObject(env, "after run", (*env)->CallObjectMethod(env, sub, who));

  /* 21 ints through the variadic form (past the 20-argument buffer), 25 mixed through V. */
  jmethodID sum21 = (*env)->GetStaticMethodID(env, cls, "sum21", "(IIIIIIIIIIIIIIIIIIIII)I");
  /* The arguments add up to 21 * 22 / 2 = 231; without the last one it would be 210. */
  say("sum21: %d\n", (*env)->CallStaticIntMethod(env, cls, sum21, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                   16, 17, 18, 19, 20, 21));
  jmethodID mix25 = (*env)->GetStaticMethodID(env, cls, "mix25", "(IJFDZBCSLjava/lang/String;IJFDZBCSIJFDIJFD)D");
  /* The (jlong) casts are needed because a plain 2 would travel as an int while J is read as 64
     bits. Booleans, bytes, chars and shorts arrive as int and floats as double, so the descriptor
     decides how each of the 25 is fetched and narrowed. */
  say("mix25: %g\n", callStaticDoubleV(env, cls, mix25, 1, (jlong)2, 0.5f, 0.25, JNI_TRUE, -3, 'A', 300, hello, 4,
                                       (jlong)5, 1.5f, 2.5, JNI_FALSE, 6, 'B', 7, 8, (jlong)9, 3.5f, 4.5, 10, (jlong)11,
                                       5.5f, 6.5));
  jmethodID twice = (*env)->GetMethodID(env, cls, "twiceF", "(F)F");
  /* The ellipsis widens 1.75f to double, and the V form has to narrow it again for the F
     parameter. 1.75 is exact in both types, so no rounding blurs the result. */
  say("float through V: %g\n", callFloatV(env, self, twice, 1.75f));

  /* Construction. */
  jmethodID init = (*env)->GetMethodID(env, cls, "<init>", "(ILjava/lang/String;)V");
  jvalue ia[2];
  /* The three forms get 5, 6 and 7, which keeps their objects apart in the report. */
  ia[0].i = 7;
  ia[1].l = hello;
  sayObject(env, "NewObject", (*env)->NewObject(env, cls, init, 5, hello));
  sayObject(env, "NewObjectV", newObjectV(env, cls, init, 6, hello));
  sayObject(env, "NewObjectA", (*env)->NewObjectA(env, cls, init, ia));
  jobject bare = (*env)->AllocObject(env, cls);
  /* AllocObject runs no constructor, so the instance fields still hold zero or null when toString
     is called here. */
  sayObject(env, "AllocObject", bare);
  jclass runnableClass = (*env)->FindClass(env, "java/lang/Runnable");
  /* An interface cannot be instantiated: the result is null and an InstantiationException is left
     pending. say makes no JNI call, so the exception is still there for the next line. */
  say("AllocObject(interface) null: %d\n", (*env)->AllocObject(env, runnableClass) == 0);
  sayPendingClass(env, "AllocObject(interface)");

  /* Exceptions of called methods are pending as themselves; a call clears an earlier one. */
  jmethodID thrower = (*env)->GetMethodID(env, cls, "thrower", "()V");
  (*env)->CallVoidMethod(env, self, thrower);
  sayPending(env, "thrower");
  jmethodID wrapperThrower = (*env)->GetMethodID(env, cls, "wrapperThrower", "()V");
  (*env)->CallVoidMethod(env, self, wrapperThrower);
  sayPending(env, "wrapperThrower");
  /* Prints 0, since sayPending has cleared what wrapperThrower left. */
  say("ExceptionCheck: %d\n", (*env)->ExceptionCheck(env));
  return (*env)->NewStringUTF(env, sReport);
}
