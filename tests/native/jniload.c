/* Natives bound by their JNI names: short, long (overloads), escaped characters; JNI_OnLoad
 * checks GetEnv's versions. */
#include <jni.h>
#include <stdio.h>

/* Offers native functions that the VM finds by their exported names alone, with results that tell
   which one was bound. On load, JNI_OnLoad counts itself in sOnLoadCalls and prints GetEnv's
   answers; Java can read the count later. */
static int sOnLoadCalls;

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  void* env = 0;
  jint versions[] = {0x10001, 0x10002, 0x10004, 0x10003, 0x10005};
  int i;
  sOnLoadCalls++;
  for (i = 0; i < 5; i++) {
    /* A non-null marker, so "null" is printed only if GetEnv itself stored null. */
    env = (void*)1;
    jint result = (*vm)->GetEnv(vm, &env, versions[i]);
    printf("GetEnv 0x%x -> %d %s\n", versions[i], result, env == 0 ? "null" : "env");
  }
  printf("GetEnv null -> %d\n", (*vm)->GetEnv(vm, 0, 0x10004));
  /* C's stdout has its own buffer; flushing now keeps these lines ahead of output that Java prints
     later. */
  fflush(stdout);
  return JNI_VERSION_1_4;
}

JNIEXPORT jint JNICALL Java_JniLoad_add(JNIEnv* env, jclass cls, jint a, jint b) { return a + b; }
JNIEXPORT jint JNICALL Java_JniLoad_twice__I(JNIEnv* env, jclass cls, jint a) { return 2 * a; }
/* The added 1 tells the overloads apart: for 3 the int version gives 6 and this one 7. */
JNIEXPORT jlong JNICALL Java_JniLoad_twice__J(JNIEnv* env, jclass cls, jlong a) { return 2 * a + 1; }
/* _1 stands for an underscore, so the Java method is m_x. */
JNIEXPORT jint JNICALL Java_JniLoad_m_1x(JNIEnv* env, jclass cls) { return 7; }
/* _00024 is the dollar sign, which makes the class JniLoad$Inner. */
JNIEXPORT jint JNICALL Java_JniLoad_00024Inner_value(JNIEnv* env, jclass cls) { return 36; }
/* After the double underscore comes the signature: _3 is [, _ is / and _2 is ;, which gives
   IJFD[Ljava/lang/String;. */
JNIEXPORT jdouble JNICALL Java_JniLoad_mix__IJFD_3Ljava_lang_String_2(JNIEnv* env, jclass cls, jint i, jlong j,
                                                                      jfloat f, jdouble d, jobject array) {
  /* A non-null array adds 1000: 1, 2, 0.5 and 0.25 give 3.75 without it and 1003.75 with it. */
  return i + (double)j + f + d + (array == 0 ? 0 : 1000);
}
JNIEXPORT jint JNICALL Java_JniLoad_onLoadCalls(JNIEnv* env, jclass cls) { return sOnLoadCalls; }
/* A JNI name over 1024 bytes. */
JNIEXPORT jint JNICALL Java_JniLoad_loooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooooong(JNIEnv* env, jclass cls) { return 1100; }
