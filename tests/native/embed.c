/* A program that hosts the VM: creates it through JNI_CreateJavaVM, calls Java, attaches
 * native threads (one as a daemon that never leaves C), asks GetEnv for each kind of version
 * and destroys the VM. Every check that fails prints "FAILED" and ends the program with 1.
 *
 *   embed <class directory>          the whole sequence, JNI 1.4 arguments
 *   embed -v11 <class directory>     creation from JDK1_1InitArgs, one call, no destroy
 */
#include <jni.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Runs one fixed sequence of JNI invocation calls in which later steps rely on the state earlier
   ones left. main stores the VM in sVM before it starts any thread, and attachedThread,
   daemonThread and checkGetEnv reach the VM through that pointer. Java code is entered through
   callStatic, on the env of the calling thread. sLock and sChanged carry sDaemonReady from the
   daemon to main, so that the VM is destroyed only after the daemon has attached and run Java
   code. */
#define CHECK(condition)                                                 \
  do {                                                                   \
    if (!(condition)) {                                                  \
      printf("FAILED at line %d: %s\n", __LINE__, #condition);           \
      exit(1);                                                           \
    }                                                                    \
  } while (0)

static JavaVM* sVM;
/* Written by main without sLock and read by the native destroyStarted on whichever Java thread
   calls it; volatile makes each call read memory again. */
static volatile int sDestroyStarted;
static pthread_mutex_t sLock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t sChanged = PTHREAD_COND_INITIALIZER;
/* Guarded by sLock; goes from 0 to 1 once and is never reset. */
static int sDaemonReady;

/* The attach arguments live in read-only data: the VM must not write them. */
static const JavaVMAttachArgs kAttachArgs = {JNI_VERSION_1_4, (char*)"embedded", NULL};

static jboolean JNICALL destroyStarted(JNIEnv* env, jclass klass) { return sDestroyStarted ? JNI_TRUE : JNI_FALSE; }

/* An exception the Java method throws is left pending for the caller, which must clear it before
   the next callStatic. DeleteLocalRef is among the few JNI functions allowed while one is pending. */
static void callStatic(JNIEnv* env, const char* name) {
  jclass driver = (*env)->FindClass(env, "EmbedDriver");
  CHECK(driver != NULL);
  jmethodID method = (*env)->GetStaticMethodID(env, driver, name, "()V");
  CHECK(method != NULL);
  (*env)->CallStaticVoidMethod(env, driver, method);
  (*env)->DeleteLocalRef(env, driver);
}

static void* attachedThread(void* argument) {
  /* Starts non-null, so that the check for NULL proves GetEnv itself cleared it. */
  void* env = (void*)1;
  CHECK((*sVM)->GetEnv(sVM, &env, JNI_VERSION_1_4) == JNI_EDETACHED);
  CHECK(env == NULL);
  void* first = NULL;
  void* second = NULL;
  CHECK((*sVM)->AttachCurrentThread(sVM, &first, (void*)&kAttachArgs) == JNI_OK);
  CHECK(first != NULL);
  CHECK((*sVM)->AttachCurrentThread(sVM, &second, (void*)&kAttachArgs) == JNI_OK);
  CHECK(second == first);
  CHECK(kAttachArgs.version == JNI_VERSION_1_4 && strcmp(kAttachArgs.name, "embedded") == 0);
  CHECK((*sVM)->GetEnv(sVM, &env, JNI_VERSION_1_4) == JNI_OK && env == first);
  printf("attached: the same env twice, the const record intact\n");
  callStatic((JNIEnv*)first, "printThreadName");
  CHECK(!(*(JNIEnv*)first)->ExceptionCheck((JNIEnv*)first));
  /* One detach undoes both attaches, because attaching an attached thread does not nest. */
  CHECK((*sVM)->DetachCurrentThread(sVM) == JNI_OK);
  CHECK((*sVM)->GetEnv(sVM, &env, JNI_VERSION_1_4) == JNI_EDETACHED);
  printf("detached\n");
  return NULL;
}

/* Attaches as a daemon, shows itself to Java, then stays in C for good. */
static void* daemonThread(void* argument) {
  JNIEnv* env = NULL;
  CHECK((*sVM)->AttachCurrentThreadAsDaemon(sVM, (void**)&env, NULL) == JNI_OK);
  callStatic(env, "printThreadName");
  pthread_mutex_lock(&sLock);
  sDaemonReady = 1;
  pthread_cond_broadcast(&sChanged);
  pthread_mutex_unlock(&sLock);
  /* Keeps the thread attached while main destroys the VM; main never joins it, and the process
     exit ends it. */
  for (;;) usleep(1000);
  return NULL;
}

static void checkGetEnv(JNIEnv* mainEnv) {
  static const struct {
    jint version;
    jint result;
  } kCases[] = {
      {0x10003, JNI_EVERSION}, {0x10004, JNI_OK}, {0x10001, JNI_OK},
      {0x10000002, JNI_OK},    {0x20010000, JNI_EVERSION}, {0x10000003, JNI_EVERSION},
  };
  /* 0x10003 is refused although it lies between the accepted 0x10001 and 0x10004, so a range test
     would not do. An accepted version with bit 0x10000000 gives a structure of its own, whose
     first jint is 0x10000001 even when 0x10000002 was asked for. */
  for (size_t i = 0; i < sizeof(kCases) / sizeof(kCases[0]); i++) {
    void* env = (void*)1;
    jint result = (*sVM)->GetEnv(sVM, &env, kCases[i].version);
    printf("GetEnv(0x%x) = %d\n", (unsigned)kCases[i].version, (int)result);
    CHECK(result == kCases[i].result);
    if (result != JNI_OK) CHECK(env == NULL);
    else if (kCases[i].version & 0x10000000) CHECK(env != NULL && *(jint*)env == 0x10000001);
    else CHECK(env == mainEnv);
  }
  CHECK((*sVM)->GetEnv(sVM, NULL, JNI_VERSION_1_4) == JNI_ERR);
}

static int runJDK11(const char* classDirectory) {
  char* properties[] = {(char*)"embed.msg=eleven", NULL};
  JDK1_1InitArgs args;
  memset(&args, 0, sizeof(args));
  args.version = JNI_VERSION_1_1;
  args.properties = properties;
  args.classpath = (char*)classDirectory;
  args.enableClassGC = 1;
  /* The VM stays in a local and sVM stays null, so only helpers that need just an env, such as
     callStatic, can be used here. */
  JavaVM* vm = NULL;
  JNIEnv* env = NULL;
  CHECK(JNI_CreateJavaVM(&vm, (void**)&env, &args) == JNI_OK);
  callStatic(env, "printMessage");
  return 0;
}

int main(int argc, char** argv) {
  /* Unbuffered, so that lines printed here keep their order with what Java writes to the same
     output. */
  setvbuf(stdout, NULL, _IONBF, 0);
  if (argc == 3 && strcmp(argv[1], "-v11") == 0) return runJDK11(argv[2]);
  CHECK(argc == 2);
  char classPath[4096];
  snprintf(classPath, sizeof(classPath), "-Djava.class.path=%s", argv[1]);
  JavaVMOption options[2] = {{classPath, NULL}, {(char*)"-Dembed.msg=hi", NULL}};
  JavaVMInitArgs args = {JNI_VERSION_1_4, 2, options, JNI_FALSE};
  JNIEnv* env = NULL;
  /* The refused call must not use up the process's one VM: the next line creates it with the same
     args. */
  CHECK(JNI_CreateJavaVM(NULL, (void**)&env, &args) == JNI_ERR);
  CHECK(JNI_CreateJavaVM(&sVM, (void**)&env, &args) == JNI_OK);
  CHECK(sVM != NULL && env != NULL);
  printf("JNI_CreateJavaVM: 0\n");

  callStatic(env, "printMessage");
  CHECK(!(*env)->ExceptionCheck(env));
  callStatic(env, "fail");
  /* This local reference stays valid after the exception is cleared, which has to happen before
     FindClass may be called. */
  jthrowable pending = (*env)->ExceptionOccurred(env);
  CHECK(pending != NULL);
  (*env)->ExceptionClear(env);
  jclass expected = (*env)->FindClass(env, "java/lang/IllegalStateException");
  CHECK((*env)->IsInstanceOf(env, pending, expected));
  printf("fail() left its IllegalStateException pending\n");
  callStatic(env, "printThreadName");

  checkGetEnv(env);
  void* again = NULL;
  CHECK((*sVM)->AttachCurrentThread(sVM, &again, NULL) == JNI_OK && again == env);
  /* Reports success yet changes nothing here, unlike in attachedThread, where GetEnv then gives
     JNI_EDETACHED; the steps below still use env. */
  CHECK((*sVM)->DetachCurrentThread(sVM) == JNI_OK);
  CHECK((*sVM)->GetEnv(sVM, &again, JNI_VERSION_1_4) == JNI_OK && again == env);
  printf("the main thread stays attached\n");

  pthread_t thread;
  CHECK(pthread_create(&thread, NULL, attachedThread, NULL) == 0);
  CHECK(pthread_join(thread, NULL) == 0);

  jclass driver = (*env)->FindClass(env, "EmbedDriver");
  JNINativeMethod natives[] = {{(char*)"destroyStarted", (char*)"()Z", (void*)destroyStarted}};
  /* Bound before startSleeper, so that Java code started there can already call it. */
  CHECK((*env)->RegisterNatives(env, driver, natives, 1) == 0);
  callStatic(env, "startSleeper");
  CHECK(pthread_create(&thread, NULL, daemonThread, NULL) == 0);
  /* The flag is tested under the lock, so a broadcast sent before main gets here is not lost and a
     spurious wakeup just waits again. */
  pthread_mutex_lock(&sLock);
  while (!sDaemonReady) pthread_cond_wait(&sChanged, &sLock);
  pthread_mutex_unlock(&sLock);

  /* Set before the call, since Java threads may still run while DestroyJavaVM waits. */
  sDestroyStarted = 1;
  jint destroyed = (*sVM)->DestroyJavaVM(sVM);
  printf("DestroyJavaVM: %d\n", (int)destroyed);
  CHECK(destroyed == JNI_OK);

  /* Both pointers start non-null to show that the failed creation clears them. */
  JavaVM* secondVM = (JavaVM*)1;
  JNIEnv* secondEnv = (JNIEnv*)1;
  jint second = JNI_CreateJavaVM(&secondVM, (void**)&secondEnv, &args);
  printf("second JNI_CreateJavaVM: %d\n", (int)second);
  CHECK(second == JNI_ERR && secondVM == NULL && secondEnv == NULL);
  return 0;
}
