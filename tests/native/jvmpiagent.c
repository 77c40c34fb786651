/* A profiling agent for the end-to-end tests, loaded with -Xrunjvmpiagent:<options>.
 * Options, comma-separated:
 *   log=<file>     event log (default standard output); one flushed line per event
 *   events=a+b+c   event numbers to enable in JVM_OnLoad
 *   probe          log EnableEvent's results for 62, 37 and 61
 *   fail           JVM_OnLoad returns 1
 *   alloconce      OBJECT_ALLOC is disabled after the first one
 *   methods=<pfx>  CLASS_LOAD records the methods of classes named <pfx>...; METHOD_ENTRY
 *                  and METHOD_EXIT of those are logged by name
 *   hook           CLASS_LOAD_HOOK turns the text "ORIGINAL" into "REPLACED"
 *   exitin=<n>     RawMonitorExit of an unheld monitor inside NotifyEvent for event n
 * The natives of class Jvmpi let the drivers request events and read the dumps. */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <pthread.h>

#include "jni.h"
#include "jvmpi.h"

/* Writes profiler events to a log as text lines and lets Java drive the JVMPI interface through
   natives. JVM_OnLoad parses the options, opens the log, fetches the interface, installs
   notifyEvent and then enables the events; the natives depend on the interface pointer it stored.
   notifyEvent logs by event type, remembers threads and watched methods by name, and copies dumps
   into a buffer that the natives read later. IDs, pointers and monitor handles cross to Java as
   32-bit ints. */
static JVMPI_Interface* jvmpi;
static FILE* logFile;
/* Serialises log output and the additions to the thread and method tables. logLine takes it, so
   logLine must not be called by code that already holds it. */
static pthread_mutex_t logLock = PTHREAD_MUTEX_INITIALIZER;
static int allocOnce;
static int hook;
/* -1 switches the option off, as no masked event type equals it. */
static int exitIn = -1;
static char methodPrefix[512];

/* The last dump an event delivered. */
static pthread_mutex_t dumpLock = PTHREAD_MUTEX_INITIALIZER;
/* A malloc'ed buffer owned by this file. It stays null with length 0 until the first dump, and
   keepDump frees the old one when a new dump arrives. */
static char* lastDump;
static int lastDumpLength;
static int lastDumpType;
static int lastDumpLevel;
static int lastDumpTraces;

/* Threads by env, for THREAD_END's name. */
#define MAX_THREADS 256
/* Entries are appended and not removed when a thread ends; the lookup returns the first entry with
   a matching env. */
static struct {
  JNIEnv* env;
  char name[64];
} threads[MAX_THREADS];
static int threadCount;

/* Methods of the watched classes. */
#define MAX_METHODS 512
static struct {
  jmethodID id;
  char name[128];
} methods[MAX_METHODS];
static int methodCount;

static void logLine(const char* format, ...) {
  va_list args;
  va_start(args, format);
  pthread_mutex_lock(&logLock);
  /* Holding the lock over text, newline and flush keeps lines from different threads from mixing,
     and the flush gets each line out even if the VM ends abruptly afterwards. */
  vfprintf(logFile, format, args);
  fputc('\n', logFile);
  fflush(logFile);
  pthread_mutex_unlock(&logLock);
  va_end(args);
}

static const char* threadName(JNIEnv* env) {
  for (int i = 0; i < threadCount; i++) {
    if (threads[i].env == env) return threads[i].name;
  }
  /* Reached for a thread whose start was not recorded, for instance because THREAD_START was not
     enabled or the table was full. */
  return "?";
}

static const char* methodName(jmethodID id) {
  for (int i = 0; i < methodCount; i++) {
    if (methods[i].id == id) return methods[i].name;
  }
  /* 0 marks a method outside the watched classes, which notifyEvent takes as a sign to log
     nothing. */
  return 0;
}

static void keepDump(int type, const char* begin, int length, int level, int traces) {
  pthread_mutex_lock(&dumpLock);
  free(lastDump);
  /* An empty dump still allocates one byte, so the pointer does not depend on what malloc(0)
     returns. */
  lastDump = malloc(length > 0 ? length : 1);
  /* Copying lets the Java side fetch the dump after NotifyEvent has returned, independently of the
     event's own buffer. */
  memcpy(lastDump, begin, length);
  lastDumpLength = length;
  lastDumpType = type;
  lastDumpLevel = level;
  lastDumpTraces = traces;
  pthread_mutex_unlock(&dumpLock);
}

static void hookClass(JVMPI_Event* event) {
  unsigned char* data = event->u.class_load_hook.class_data;
  int length = event->u.class_load_hook.class_data_len;
  /* The bound keeps all 8 compared bytes inside the data: with length 10, i runs from 0 to 2, and
     with fewer than 8 bytes the loop does not run. */
  for (int i = 0; i + 8 <= length; i++) {
    if (memcmp(data + i, "ORIGINAL", 8) == 0) {
      /* The new class data has to come from the event's own allocator, because the VM takes it
         over and frees it. */
      unsigned char* copy = event->u.class_load_hook.malloc_f(length);
      memcpy(copy, data, length);
      /* Both texts are 8 bytes long, so the string's stored length and the position of everything
         after it in the class file remain right. */
      memcpy(copy + i, "REPLACED", 8);
      event->u.class_load_hook.new_class_data = copy;
      event->u.class_load_hook.new_class_data_len = length;
      logLine("CLASS_LOAD_HOOK replaced");
      /* Only the first occurrence is replaced; later ones stay as they are in the copy. */
      return;
    }
  }
}

static void notifyEvent(JVMPI_Event* event) {
  /* The flag for requested events is split off so that one switch case serves both kinds. The dump
     cases log and keep the full event_type, flag included. */
  int type = event->event_type & ~JVMPI_REQUESTED_EVENT;
  int requested = (event->event_type & JVMPI_REQUESTED_EVENT) != 0;
  if (type == exitIn) {
    /* Reset before the monitor calls, so the experiment runs once even if the same event arrives
       again. */
    exitIn = -1;
    /* The monitor is new and has not been entered, so the exit below is made by a thread that does
       not hold it. The second log line appears only if that call comes back. */
    JVMPI_RawMonitor monitor = jvmpi->RawMonitorCreate("_unheld");
    logLine("EXIT_UNHELD");
    jvmpi->RawMonitorExit(monitor);
    logLine("EXIT_UNHELD returned");
  }
  switch (type) {
    case JVMPI_EVENT_JVM_INIT_DONE: logLine("JVM_INIT_DONE"); break;
    case JVMPI_EVENT_JVM_SHUT_DOWN: logLine("JVM_SHUT_DOWN"); break;
    case JVMPI_EVENT_OBJECT_ALLOC:
      /* The IDs are cut to int the same way as in the objectId native, so the numbers in the log
         can be matched with those seen in Java. */
      logLine("OBJECT_ALLOC%s class_id=%d is_array=%d arena=%d size=%d obj_id=%d", requested ? " requested" : "",
              (int)(long)event->u.obj_alloc.class_id, event->u.obj_alloc.is_array, event->u.obj_alloc.arena_id,
              event->u.obj_alloc.size, (int)(long)event->u.obj_alloc.obj_id);
      /* Disabled from inside the handler, after the line has been logged, so the first allocation
         is still recorded. */
      if (allocOnce) jvmpi->DisableEvent(JVMPI_EVENT_OBJECT_ALLOC, 0);
      break;
    case JVMPI_EVENT_CLASS_LOAD: {
      const char* name = event->u.class_load.class_name;
      logLine("CLASS_LOAD%s %s class_id=%d", requested ? " requested" : "", name,
              (int)(long)event->u.class_load.class_id);
      /* The check for an empty prefix is needed because strncmp over 0 characters matches every
         class name. */
      if (methodPrefix[0] != 0 && strncmp(name, methodPrefix, strlen(methodPrefix)) == 0) {
        pthread_mutex_lock(&logLock);
        /* Recording stops quietly when the table is full: with 510 entries present, a class with 5
           methods adds its first 2. */
        for (int i = 0; i < event->u.class_load.num_methods && methodCount < MAX_METHODS; i++) {
          JVMPI_Method* m = &event->u.class_load.methods[i];
          methods[methodCount].id = m->method_id;
          snprintf(methods[methodCount].name, sizeof methods[methodCount].name, "%s.%s", name, m->method_name);
          /* Raised after ID and name are filled in, since methodName looks at the entries below
             this count without taking the lock. */
          methodCount++;
        }
        pthread_mutex_unlock(&logLock);
      }
      break;
    }
    case JVMPI_EVENT_THREAD_START: {
      const char* name = event->u.thread_start.thread_name;
      pthread_mutex_lock(&logLock);
      /* Once 256 threads are recorded, further ones are still logged below but get no entry for
         THREAD_END to look up. */
      if (threadCount < MAX_THREADS) {
        threads[threadCount].env = event->u.thread_start.thread_env_id;
        snprintf(threads[threadCount].name, sizeof threads[threadCount].name, "%s", name ? name : "(null)");
        threadCount++;
      }
      /* The lock has to be released before logLine, which acquires the same non-recursive mutex
         and would otherwise block forever. */
      pthread_mutex_unlock(&logLock);
      logLine("THREAD_START%s %s group=%s parent=%s", requested ? " requested" : "", name ? name : "(null)",
              event->u.thread_start.group_name ? event->u.thread_start.group_name : "(null)",
              event->u.thread_start.parent_name ? event->u.thread_start.parent_name : "(null)");
      break;
    }
    case JVMPI_EVENT_THREAD_END: logLine("THREAD_END %s", threadName(event->u.thread_start.thread_env_id)); break;
    case JVMPI_EVENT_MONITOR_CONTENDED_ENTER:
      logLine("MONITOR_CONTENDED_ENTER %d", (int)(long)event->u.monitor.object);
      break;
    case JVMPI_EVENT_MONITOR_CONTENDED_ENTERED:
      logLine("MONITOR_CONTENDED_ENTERED %d", (int)(long)event->u.monitor.object);
      break;
    case JVMPI_EVENT_MONITOR_CONTENDED_EXIT:
      logLine("MONITOR_CONTENDED_EXIT %d", (int)(long)event->u.monitor.object);
      break;
    case JVMPI_EVENT_MONITOR_WAIT:
      logLine("MONITOR_WAIT %d %lld", (int)(long)event->u.monitor_wait.object, event->u.monitor_wait.timeout);
      break;
    case JVMPI_EVENT_MONITOR_WAITED:
      logLine("MONITOR_WAITED %d %lld", (int)(long)event->u.monitor_wait.object, event->u.monitor_wait.timeout);
      break;
    case JVMPI_EVENT_GC_START: logLine("GC_START"); break;
    case JVMPI_EVENT_GC_FINISH: logLine("GC_FINISH"); break;
    case JVMPI_EVENT_METHOD_ENTRY:
    case JVMPI_EVENT_METHOD_EXIT: {
      const char* name = methodName(event->u.method.method_id);
      /* Methods without a recorded name are passed over, which keeps the log to the classes chosen
         with the methods option. */
      if (name != 0) logLine("%s %s", type == JVMPI_EVENT_METHOD_ENTRY ? "METHOD_ENTRY" : "METHOD_EXIT", name);
      break;
    }
    case JVMPI_EVENT_CLASS_LOAD_HOOK:
      if (hook) hookClass(event);
      break;
    case JVMPI_EVENT_HEAP_DUMP:
      keepDump(event->event_type, event->u.heap_dump.begin,
               (int)(event->u.heap_dump.end - event->u.heap_dump.begin), event->u.heap_dump.dump_level,
               event->u.heap_dump.num_traces);
      logLine("HEAP_DUMP 0x%x level=%d", event->event_type, event->u.heap_dump.dump_level);
      break;
    case JVMPI_EVENT_OBJECT_DUMP:
      /* An object dump carries no level or trace count of its own, so fixed values fill those two
         places. */
      keepDump(event->event_type, event->u.object_dump.data, event->u.object_dump.data_len, 2, 0);
      logLine("OBJECT_DUMP 0x%x", event->event_type);
      break;
    case JVMPI_EVENT_MONITOR_DUMP: {
      /* Raw monitor names are pointers into the VM: turn each into its text, kept as
       * 0x02, u1 name length, name, then the rest of the record as given. */
      char* begin = event->u.monitor_dump.begin;
      int length = (int)(event->u.monitor_dump.end - begin);
      /* The records are kept byte for byte, so raw monitor names remain pointers in the saved
         dump; Java resolves them one at a time through rawMonitorName. */
      keepDump(event->event_type, begin, length, 0, event->u.monitor_dump.num_traces);
      logLine("MONITOR_DUMP 0x%x", event->event_type);
      break;
    }
    default: logLine("EVENT %d", type); break;
  }
}

static void parseEvents(const char* list) {
  while (*list != 0 && *list != ',') {
    /* atoi stops at the first non-digit, so for "2+33" it yields 2, the inner loop moves on to the
       plus sign, and the next round reads 33. An empty list enables nothing. */
    int event = atoi(list);
    jvmpi->EnableEvent(event, 0);
    while (*list != 0 && *list != ',' && *list != '+') list++;
    if (*list == '+') list++;
  }
}

JNIEXPORT jint JNICALL JVM_OnLoad(JavaVM* vm, char* options, void* reserved) {
  /* Set before anything can log, so logLine has a stream even without a log option. */
  logFile = stdout;
  const char* text = options;
  const char* logName = 0;
  /* The list is only stored during parsing, because enabling events needs the interface pointer
     that is fetched further down. */
  char events[512] = "";
  int probe = 0;
  int fail = 0;
  if (text != 0) {
    const char* p = text;
    while (*p != 0) {
      const char* end = strchr(p, ',');
      /* For "log=a,probe" the first len is 5, which gives the item "log=a"; p then moves to the
         comma and past it. Without another comma the item runs to the end of the text. */
      int len = end ? (int)(end - p) : (int)strlen(p);
      char item[512];
      /* An item longer than 511 characters is cut, but p still advances by its full length, so the
         items after it are read correctly. Unknown items are ignored. */
      snprintf(item, sizeof item, "%.*s", len, p);
      if (strncmp(item, "log=", 4) == 0) {
        /* Static because logName points into it after this block has been left. */
        static char name[512];
        snprintf(name, sizeof name, "%s", item + 4);
        logName = name;
      } else if (strncmp(item, "events=", 7) == 0) {
        snprintf(events, sizeof events, "%s", item + 7);
      } else if (strcmp(item, "probe") == 0) {
        probe = 1;
      } else if (strcmp(item, "fail") == 0) {
        fail = 1;
      } else if (strcmp(item, "alloconce") == 0) {
        allocOnce = 1;
      } else if (strcmp(item, "hook") == 0) {
        hook = 1;
      } else if (strncmp(item, "methods=", 8) == 0) {
        snprintf(methodPrefix, sizeof methodPrefix, "%s", item + 8);
      } else if (strncmp(item, "exitin=", 7) == 0) {
        exitIn = atoi(item + 7);
      }
      p += len;
      if (*p == ',') p++;
    }
  }
  if (logName != 0) {
    logFile = fopen(logName, "w");
    /* Returns without logging, as there is no stream to write to; the distinct codes 2 and 3 tell
       this failure from a missing interface. */
    if (logFile == 0) return 2;
  }
  logLine("OPTIONS %s", text != 0 ? text : "null");
  if ((*vm)->GetEnv(vm, (void**)&jvmpi, JVMPI_VERSION_1) != JNI_OK || jvmpi == 0) {
    logLine("NO JVMPI");
    return 3;
  }
  /* The handler has to be in place before the first EnableEvent, so that an event arriving at once
     finds it. */
  jvmpi->NotifyEvent = notifyEvent;
  if (probe) {
    /* Logs the returned codes as they come; an event that is accepted here stays enabled. */
    logLine("ENABLE 62 -> %d", jvmpi->EnableEvent(62, 0));
    logLine("ENABLE 37 -> %d", jvmpi->EnableEvent(37, 0));
    logLine("ENABLE 61 -> %d", jvmpi->EnableEvent(61, 0));
  }
  parseEvents(events);
  /* The fail option takes effect only here, after the handler is installed and the events are
     enabled. */
  return fail ? 1 : 0;
}

/* ---- Natives of class Jvmpi ---------------------------------------------------------- */

JNIEXPORT jint JNICALL Java_Jvmpi_objectId(JNIEnv* env, jclass c, jobject object) {
  /* The ID is narrowed to 32 bits for Java and widened again with its sign on the way back, so the
     round trip holds only for values that fit a jint. */
  return (jint)(long)jvmpi->jobject2jobjectID(object);
}

JNIEXPORT jboolean JNICALL Java_Jvmpi_sameObject(JNIEnv* env, jclass c, jint id, jobject object) {
  jobject found = jvmpi->jobjectID2jobject((jobjectID)(long)id);
  return found == object;
}

JNIEXPORT jint JNICALL Java_Jvmpi_enable(JNIEnv* env, jclass c, jint event) { return jvmpi->EnableEvent(event, 0); }

JNIEXPORT jint JNICALL Java_Jvmpi_disable(JNIEnv* env, jclass c, jint event) {
  return jvmpi->DisableEvent(event, 0);
}

JNIEXPORT jint JNICALL Java_Jvmpi_request(JNIEnv* env, jclass c, jint event, jint arg) {
  /* The int is passed on as the event's pointer-sized argument, and its meaning depends on the
     event requested. */
  return jvmpi->RequestEvent(event, (void*)(long)arg);
}

JNIEXPORT jint JNICALL Java_Jvmpi_requestThreadStart(JNIEnv* env, jclass c) {
  /* The env passed as argument names the calling thread as the one whose start event is requested. */
  return jvmpi->RequestEvent(JVMPI_EVENT_THREAD_START, env);
}

JNIEXPORT jint JNICALL Java_Jvmpi_heapDump(JNIEnv* env, jclass c, jint level) {
  JVMPI_HeapDumpArg arg;
  arg.heap_dump_level = level;
  /* A negative level sends a null argument, leaving the choice of level to the VM. */
  return jvmpi->RequestEvent(JVMPI_EVENT_HEAP_DUMP, level < 0 ? 0 : &arg);
}

JNIEXPORT jint JNICALL Java_Jvmpi_heapDumpWithGCDisabled(JNIEnv* env, jclass c, jint level) {
  JVMPI_HeapDumpArg arg;
  arg.heap_dump_level = level;
  jvmpi->DisableGC();
  jint result = jvmpi->RequestEvent(JVMPI_EVENT_HEAP_DUMP, &arg);
  /* GC is enabled again whatever the request returned, so each DisableGC has its match. */
  jvmpi->EnableGC();
  return result;
}

JNIEXPORT jint JNICALL Java_Jvmpi_objectDump(JNIEnv* env, jclass c, jobject object) {
  return jvmpi->RequestEvent(JVMPI_EVENT_OBJECT_DUMP, jvmpi->jobject2jobjectID(object));
}

JNIEXPORT jint JNICALL Java_Jvmpi_monitorDump(JNIEnv* env, jclass c) {
  return jvmpi->RequestEvent(JVMPI_EVENT_MONITOR_DUMP, 0);
}

JNIEXPORT jbyteArray JNICALL Java_Jvmpi_lastDump(JNIEnv* env, jclass c) {
  pthread_mutex_lock(&dumpLock);
  /* Length and bytes are read under the lock that keepDump holds while replacing them, so both
     belong to the same dump. Before the first dump the array is empty. */
  jbyteArray array = (*env)->NewByteArray(env, lastDumpLength);
  if (array != 0) (*env)->SetByteArrayRegion(env, array, 0, lastDumpLength, (const jbyte*)lastDump);
  pthread_mutex_unlock(&dumpLock);
  return array;
}

JNIEXPORT jint JNICALL Java_Jvmpi_lastDumpType(JNIEnv* env, jclass c) { return lastDumpType; }
JNIEXPORT jint JNICALL Java_Jvmpi_lastDumpTraces(JNIEnv* env, jclass c) { return lastDumpTraces; }

/* The monitor dump with the raw monitors' name pointers read: each raw record's 4-byte name
 * pointer is replaced by u1 length and the name's bytes. */
JNIEXPORT jbyteArray JNICALL Java_Jvmpi_rawMonitorName(JNIEnv* env, jclass c, jint pointer) {
  /* The int must be a name pointer taken from a monitor dump whose monitor still exists, as the
     memory behind it is read directly up to its zero byte. */
  const char* name = (const char*)(long)pointer;
  int length = (int)strlen(name);
  jbyteArray array = (*env)->NewByteArray(env, length);
  (*env)->SetByteArrayRegion(env, array, 0, length, (const jbyte*)name);
  return array;
}

/* GetCallTrace of the calling thread: pairs of (lineno, method class ID). */
JNIEXPORT jintArray JNICALL Java_Jvmpi_callTrace(JNIEnv* env, jclass c, jint depth) {
  JVMPI_CallFrame frames[32];
  JVMPI_CallTrace trace;
  trace.env_id = env;
  /* Starting from 0 means that a call which fills in nothing leads to an empty array. */
  trace.num_frames = 0;
  trace.frames = frames;
  /* The depth is capped at the size of the frames array, so a request for 40 asks for 32. */
  jvmpi->GetCallTrace(&trace, depth > 32 ? 32 : depth);
  /* Room for two ints for each of the 32 frames: frame 0 uses slots 0 and 1, frame 31 uses slots
     62 and 63. */
  jint values[64];
  for (int i = 0; i < trace.num_frames; i++) {
    values[2 * i] = frames[i].lineno;
    values[2 * i + 1] = (jint)(long)jvmpi->GetMethodClass(frames[i].method_id);
  }
  jintArray array = (*env)->NewIntArray(env, 2 * trace.num_frames);
  (*env)->SetIntArrayRegion(env, array, 0, 2 * trace.num_frames, values);
  return array;
}

JNIEXPORT jint JNICALL Java_Jvmpi_methodClass(JNIEnv* env, jclass c, jclass klass, jstring name, jstring sig) {
  const char* n = (*env)->GetStringUTFChars(env, name, 0);
  const char* s = (*env)->GetStringUTFChars(env, sig, 0);
  /* Finds instance methods, since static ones need GetStaticMethodID. The name and signature are
     released only after this lookup has used them. */
  jmethodID method = (*env)->GetMethodID(env, klass, n, s);
  (*env)->ReleaseStringUTFChars(env, name, n);
  (*env)->ReleaseStringUTFChars(env, sig, s);
  return (jint)(long)jvmpi->GetMethodClass(method);
}

JNIEXPORT void JNICALL Java_Jvmpi_profilerExit(JNIEnv* env, jclass c, jint code) { jvmpi->ProfilerExit(code); }

JNIEXPORT void JNICALL Java_Jvmpi_runGC(JNIEnv* env, jclass c) { jvmpi->RunGC(); }

JNIEXPORT jlong JNICALL Java_Jvmpi_cpuTime(JNIEnv* env, jclass c) { return jvmpi->GetCurrentThreadCpuTime(); }

/* Raw monitors: handles travel as ints. */
JNIEXPORT jint JNICALL Java_Jvmpi_rawCreate(JNIEnv* env, jclass c, jstring name) {
  /* A null name is passed through as null, to show what the VM does with it. */
  if (name == 0) return (jint)(long)jvmpi->RawMonitorCreate(0);
  const char* text = (*env)->GetStringUTFChars(env, name, 0);
  char copy[512];
  /* The copy allows the Java characters to be released before the monitor is created; names over
     511 bytes are cut. */
  snprintf(copy, sizeof copy, "%s", text);
  (*env)->ReleaseStringUTFChars(env, name, text);
  return (jint)(long)jvmpi->RawMonitorCreate(copy);
}

JNIEXPORT void JNICALL Java_Jvmpi_rawEnter(JNIEnv* env, jclass c, jint m) { jvmpi->RawMonitorEnter((JVMPI_RawMonitor)(long)m); }
JNIEXPORT void JNICALL Java_Jvmpi_rawExit(JNIEnv* env, jclass c, jint m) { jvmpi->RawMonitorExit((JVMPI_RawMonitor)(long)m); }
JNIEXPORT void JNICALL Java_Jvmpi_rawWait(JNIEnv* env, jclass c, jint m, jlong ms) {
  /* The calling thread has to have entered the monitor first, through rawEnter. */
  jvmpi->RawMonitorWait((JVMPI_RawMonitor)(long)m, ms);
}
JNIEXPORT void JNICALL Java_Jvmpi_rawNotifyAll(JNIEnv* env, jclass c, jint m) {
  jvmpi->RawMonitorNotifyAll((JVMPI_RawMonitor)(long)m);
}
JNIEXPORT void JNICALL Java_Jvmpi_rawDestroy(JNIEnv* env, jclass c, jint m) {
  jvmpi->RawMonitorDestroy((JVMPI_RawMonitor)(long)m);
}

/* An agent thread: enters the monitor, says it is waiting, waits until notified, logs. */
static JVMPI_RawMonitor agentMonitor;
static volatile int agentState;  /* 1 waiting, 2 woken */
/* Written and tested while agentMonitor is held. It does not return to 0, so an agent thread
   started after a notification passes the wait at once. */
static volatile int agentNotified;

static void agentThread(void* env) {
  jvmpi->RawMonitorEnter(agentMonitor);
  /* Set while the monitor is held, and the wait is what gives the monitor up. A driver that reads
     1 through the agentState native therefore knows that the thread is waiting, or has been
     notified and has yet to resume. */
  agentState = 1;
  while (!agentNotified) jvmpi->RawMonitorWait(agentMonitor, 0);
  agentState = 2;
  jvmpi->RawMonitorExit(agentMonitor);
  /* Logged after the exit, so the raw monitor is not held while logLine waits for its own lock. */
  logLine("AGENT_THREAD woken");
}

JNIEXPORT jint JNICALL Java_Jvmpi_startAgentThread(JNIEnv* env, jclass c, jint priority) {
  /* The monitor is created first because the new thread enters it as its first step; agentState
     and notifyAgent also need it to exist. */
  agentMonitor = jvmpi->RawMonitorCreate("agent");
  return jvmpi->CreateSystemThread("agent-thread", priority, agentThread);
}

JNIEXPORT jint JNICALL Java_Jvmpi_agentState(JNIEnv* env, jclass c) {
  jvmpi->RawMonitorEnter(agentMonitor);
  int state = agentState;
  jvmpi->RawMonitorExit(agentMonitor);
  return state;
}

JNIEXPORT void JNICALL Java_Jvmpi_notifyAgent(JNIEnv* env, jclass c) {
  jvmpi->RawMonitorEnter(agentMonitor);
  /* The flag is set under the monitor and before the notification. A thread woken by it finds the
     loop condition met, and one that has not yet started to wait does not miss it. */
  agentNotified = 1;
  jvmpi->RawMonitorNotifyAll(agentMonitor);
  jvmpi->RawMonitorExit(agentMonitor);
}

/* Thread status of a thread that called Jvmpi.remember (by its env). */
static JNIEnv* remembered;
JNIEXPORT void JNICALL Java_Jvmpi_remember(JNIEnv* env, jclass c) { remembered = env; }
JNIEXPORT jint JNICALL Java_Jvmpi_rememberedStatus(JNIEnv* env, jclass c) { return jvmpi->GetThreadStatus(remembered); }
JNIEXPORT jint JNICALL Java_Jvmpi_nullStatus(JNIEnv* env, jclass c) { return jvmpi->GetThreadStatus(0); }

JNIEXPORT jintArray JNICALL Java_Jvmpi_threadListResults(JNIEnv* env, jclass c) {
  /* The calling thread is listed twice, so both calls have to deal with a duplicate and with the
     caller itself. */
  JNIEnv* list[2] = {env, env};
  /* The 7s are fillers that reveal a result that was not written. Suspending uses slots 0 and 1,
     resuming uses slots 2 and 3. */
  jint results[4] = {7, 7, 7, 7};
  jvmpi->SuspendThreadList(2, list, results);
  jvmpi->ResumeThreadList(2, list, results + 2);
  jintArray array = (*env)->NewIntArray(env, 4);
  (*env)->SetIntArrayRegion(env, array, 0, 4, results);
  return array;
}

JNIEXPORT jint JNICALL Java_Jvmpi_storage(JNIEnv* env, jclass c) {
  /* Only the address matters: it is unique, so getting it back proves that the value stored for
     this thread was the one returned. */
  static int cell;
  jvmpi->SetThreadLocalStorage(env, &cell);
  return jvmpi->GetThreadLocalStorage(env) == &cell;
}
