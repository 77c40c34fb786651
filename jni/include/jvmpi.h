/* The Java Virtual Machine Profiler Interface: the interface record in its published member
 * order, the event record, event numbers, dump tags and status codes. Plain C, usable from
 * C++; the member order of JVMPI_Interface and the layout of JVMPI_Event are fixed. */
#ifndef QUIRN_JVMPI_H
#define QUIRN_JVMPI_H

#include "jni.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The same GetEnv call serves JNI and this interface. The 0x10000000 bit keeps these numbers apart
   from JNI versions such as 0x00010004, so the number asked for decides which interface comes
   back. */
#define JVMPI_VERSION_1 ((jint)0x10000001)
#define JVMPI_VERSION_1_1 ((jint)0x10000002)
#define JVMPI_VERSION_1_2 ((jint)0x10000003)

/* Object identifiers: opaque 32-bit numbers, 0 for null. */
struct _jobjectID;
/* A pointer to its own incomplete struct, so the compiler rejects mixing it with a jobject.
   Crossing over goes through jobjectID2jobject and jobject2jobjectID. */
typedef struct _jobjectID* jobjectID;

typedef struct _JVMPI_RawMonitor* JVMPI_RawMonitor;

typedef struct {
  jint lineno;         /* source line, -1 unknown, -3 native */
  jmethodID method_id;
} JVMPI_CallFrame;

/* For GetCallTrace the caller sets env_id to the thread wanted and points frames at room for depth
   entries; the call fills them and stores the count in num_frames. */
typedef struct {
  JNIEnv* env_id;
  jint num_frames;
  JVMPI_CallFrame* frames;
} JVMPI_CallTrace;

typedef struct {
  char* field_name;
  char* field_signature;
} JVMPI_Field;

typedef struct {
  jint heap_dump_level;
} JVMPI_HeapDumpArg;

typedef struct {
  jint offset;
  jint lineno;
} JVMPI_Lineno;

typedef struct {
  char* method_name;
  char* method_signature;
  jint start_lineno;
  jint end_lineno;
  jmethodID method_id;
} JVMPI_Method;

/* A tagged record: event_type decides which union member is valid. A requested event has the flag
   added, so a requested heap dump arrives as 0x10000000 + 37 = 0x10000025, and the flag must be
   taken off before comparing with the plain numbers. */
typedef struct {
  jint event_type; /* plus JVMPI_REQUESTED_EVENT for a requested event */
  JNIEnv* env_id;
  union {
    /* The largest member on a 32-bit machine: ten fields of four bytes make 40. It therefore sets
       the size of the union, and a field added here would enlarge the whole event. */
    struct {
      const char* class_name;
      char* source_name;
      jint num_interfaces;
      jint num_methods;
      JVMPI_Method* methods;
      jint num_static_fields;
      JVMPI_Field* statics;
      jint num_instance_fields;
      JVMPI_Field* instances;
      jobjectID class_id;
    } class_load;
    /* The agent answers through the new_ fields. Replacement bytes must come from malloc_f,
       because the VM frees them; to leave the class as it is, the agent sets new_class_data and
       its length to the original ones. */
    struct {
      unsigned char* class_data;
      jint class_data_len;
      unsigned char* new_class_data;
      jint new_class_data_len;
      void* (*malloc_f)(unsigned int);
    } class_load_hook;
    struct {
      jobjectID class_id;
    } class_unload;
    struct {
      jmethodID method_id;
      void* code_addr;
      jint code_size;
      jint lineno_table_size;
      JVMPI_Lineno* lineno_table;
    } compiled_method_load;
    struct {
      jmethodID method_id;
    } compiled_method_unload;
    struct {
      jmethodID method_id;
      jobjectID obj_id;
    } method_entry2;
    struct {
      jmethodID method_id;
    } method;
    /* is_array is a kind code and not a truth value: 0 for a plain object, 2 for an array of
       objects, 4 to 11 for primitive arrays. */
    struct {
      jint arena_id;
      jobjectID class_id;
      jint is_array;
      jint size;
      jobjectID obj_id;
    } obj_alloc;
    struct {
      jobjectID obj_id;
    } obj_free;
    /* After a move the old identifier no longer names the object, so an agent that keys its
       records by identifier must move them to new_obj_id. */
    struct {
      jint arena_id;
      jobjectID obj_id;
      jint new_arena_id;
      jobjectID new_obj_id;
    } obj_move;
    struct {
      jint arena_id;
      const char* arena_name;
    } new_arena;
    struct {
      jint arena_id;
    } delete_arena;
    struct {
      char* thread_name;
      char* group_name;
      char* parent_name;
      jobjectID thread_id;
      JNIEnv* thread_env_id;
    } thread_start;
    struct {
      int dump_level;
      char* begin;
      char* end;
      jint num_traces;
      JVMPI_CallTrace* traces;
    } heap_dump;
    struct {
      jint data_len;
      char* data;
    } object_dump;
    /* threads_status runs parallel to traces, so entry i of both describes the same thread and
       num_traces bounds the two. */
    struct {
      char* begin;
      char* end;
      jint num_traces;
      JVMPI_CallTrace* traces;
      jint* threads_status;
    } monitor_dump;
    struct {
      jobjectID obj_id;
      jobject ref_id;
    } jni_globalref_alloc;
    /* Only the reference is reported on release. An agent that wants the object must have kept the
       ref_id and obj_id pair from the allocation event. */
    struct {
      jobject ref_id;
    } jni_globalref_free;
    struct {
      const char* name;
      JVMPI_RawMonitor id;
    } raw_monitor;
    struct {
      jobjectID object;
    } monitor;
    struct {
      jobjectID object;
      jlong timeout;
    } monitor_wait;
    struct {
      jlong used_objects;
      jlong used_object_space;
      jlong total_object_space;
    } gc_info;
  } u;
} JVMPI_Event;

#if defined(__i386__)
#ifdef __cplusplus
/* Two 4-byte header fields plus the 40-byte class_load member give 48. Pointers widen on 64-bit
   targets, so the check is limited to i386; C and C++ need different keywords for it. */
static_assert(sizeof(JVMPI_Event) == 48, "JVMPI_Event is 48 bytes");
#else
_Static_assert(sizeof(JVMPI_Event) == 48, "JVMPI_Event is 48 bytes");
#endif
#endif

typedef struct {
  jint version;
  /* This member runs the other way from the rest: the agent stores its handler here and the VM
     calls it. It has to be set before events are enabled, or there is nothing to deliver them to. */
  void (*NotifyEvent)(JVMPI_Event* event);
  jint (*EnableEvent)(jint event_type, void* arg);
  jint (*DisableEvent)(jint event_type, void* arg);
  jint (*RequestEvent)(jint event_type, void* arg);
  void (*GetCallTrace)(JVMPI_CallTrace* trace, jint depth);
  void (*ProfilerExit)(jint exit_code);
  JVMPI_RawMonitor (*RawMonitorCreate)(char* lock_name);
  void (*RawMonitorEnter)(JVMPI_RawMonitor lock_id);
  void (*RawMonitorExit)(JVMPI_RawMonitor lock_id);
  void (*RawMonitorWait)(JVMPI_RawMonitor lock_id, jlong ms);
  void (*RawMonitorNotifyAll)(JVMPI_RawMonitor lock_id);
  void (*RawMonitorDestroy)(JVMPI_RawMonitor lock_id);
  jlong (*GetCurrentThreadCpuTime)(void);
  void (*SuspendThread)(JNIEnv* env);
  void (*ResumeThread)(JNIEnv* env);
  jint (*GetThreadStatus)(JNIEnv* env);
  jboolean (*ThreadHasRun)(JNIEnv* env);
  jint (*CreateSystemThread)(char* name, jint priority, void (*f)(void*));
  void (*SetThreadLocalStorage)(JNIEnv* env_id, void* ptr);
  void* (*GetThreadLocalStorage)(JNIEnv* env_id);
  /* Pairs with EnableGC. Holding collection off keeps object identifiers stable while an agent
     converts or compares them. */
  void (*DisableGC)(void);
  void (*EnableGC)(void);
  void (*RunGC)(void);
  jobjectID (*GetThreadObject)(JNIEnv* env);
  jobjectID (*GetMethodClass)(jmethodID mid);
  jobject (*jobjectID2jobject)(jobjectID jid);
  jobjectID (*jobject2jobjectID)(jobject jobj);
  /* The lists run in parallel: results needs room for reqCount entries, and entry i receives the
     outcome for reqList[i]. */
  void (*SuspendThreadList)(jint reqCount, JNIEnv** reqList, jint* results);
  void (*ResumeThreadList)(jint reqCount, JNIEnv** reqList, jint* results);
} JVMPI_Interface;

/* Results. */
#define JVMPI_SUCCESS ((jint)0)
#define JVMPI_NOT_AVAILABLE ((jint)1)
#define JVMPI_FAIL ((jint)-1)

/* Thread priorities for CreateSystemThread. */
#define JVMPI_MINIMUM_PRIORITY 1
/* The range 1 to 10 with 5 as normal matches java.lang.Thread's own priorities. */
#define JVMPI_MAXIMUM_PRIORITY 10
#define JVMPI_NORMAL_PRIORITY 5

/* Object kinds of OBJECT_ALLOC's is_array and the primitive-array element types. */
#define JVMPI_NORMAL_OBJECT ((jint)0)
#define JVMPI_CLASS ((jint)2)
/* From here to JVMPI_LONG the values equal the type codes of the newarray bytecode. Their order
   differs from the array families in jni.h, where byte comes second, so one cannot index the
   other. */
#define JVMPI_BOOLEAN ((jint)4)
#define JVMPI_CHAR ((jint)5)
#define JVMPI_FLOAT ((jint)6)
#define JVMPI_DOUBLE ((jint)7)
#define JVMPI_BYTE ((jint)8)
#define JVMPI_SHORT ((jint)9)
#define JVMPI_INT ((jint)10)
#define JVMPI_LONG ((jint)11)

/* Monitor kinds of a monitor dump. */
#define JVMPI_MONITOR_JAVA 0x01
#define JVMPI_MONITOR_RAW 0x02

/* Heap dump levels. */
#define JVMPI_DUMP_LEVEL_0 ((jint)0)
#define JVMPI_DUMP_LEVEL_1 ((jint)1)
#define JVMPI_DUMP_LEVEL_2 ((jint)2)

/* Heap dump record tags. */
#define JVMPI_GC_ROOT_UNKNOWN 0xff
#define JVMPI_GC_ROOT_JNI_GLOBAL 0x01
#define JVMPI_GC_ROOT_JNI_LOCAL 0x02
#define JVMPI_GC_ROOT_JAVA_FRAME 0x03
#define JVMPI_GC_ROOT_NATIVE_STACK 0x04
#define JVMPI_GC_ROOT_STICKY_CLASS 0x05
#define JVMPI_GC_ROOT_THREAD_BLOCK 0x06
#define JVMPI_GC_ROOT_MONITOR_USED 0x07
#define JVMPI_GC_ROOT_THREAD_OBJ 0x08
/* Root tags lie below 0x20, apart from the unknown root at 0xff; the dump records use 0x20 to
   0x23. */
#define JVMPI_GC_CLASS_DUMP 0x20
#define JVMPI_GC_INSTANCE_DUMP 0x21
#define JVMPI_GC_OBJ_ARRAY_DUMP 0x22
#define JVMPI_GC_PRIM_ARRAY_DUMP 0x23

/* Thread status of GetThreadStatus and a monitor dump. */
#define JVMPI_THREAD_RUNNABLE 1
#define JVMPI_THREAD_MONITOR_WAIT 2
#define JVMPI_THREAD_CONDVAR_WAIT 3
/* This and the next value are flag bits combined with one of the small states: a suspended thread
   waiting for a monitor reads 0x8002. Mask both flags off before comparing the state. */
#define JVMPI_THREAD_SUSPENDED 0x8000
#define JVMPI_THREAD_INTERRUPTED 0x4000

/* Events; JVMPI_REQUESTED_EVENT is added to the type of a requested one. */
#define JVMPI_REQUESTED_EVENT ((jint)0x10000000)
#define JVMPI_EVENT_METHOD_ENTRY ((jint)1)
#define JVMPI_EVENT_METHOD_ENTRY2 ((jint)2)
#define JVMPI_EVENT_METHOD_EXIT ((jint)3)
#define JVMPI_EVENT_OBJECT_ALLOC ((jint)4)
#define JVMPI_EVENT_OBJECT_FREE ((jint)5)
#define JVMPI_EVENT_OBJECT_MOVE ((jint)6)
#define JVMPI_EVENT_COMPILED_METHOD_LOAD ((jint)7)
#define JVMPI_EVENT_COMPILED_METHOD_UNLOAD ((jint)8)
#define JVMPI_EVENT_INSTRUCTION_START ((jint)9)
/* The numbers are not contiguous: 10 to 32 and 36 are not defined here, so a range check alone
   does not prove that a type exists. */
#define JVMPI_EVENT_THREAD_START ((jint)33)
#define JVMPI_EVENT_THREAD_END ((jint)34)
#define JVMPI_EVENT_CLASS_LOAD_HOOK ((jint)35)
#define JVMPI_EVENT_HEAP_DUMP ((jint)37)
#define JVMPI_EVENT_JNI_GLOBALREF_ALLOC ((jint)38)
#define JVMPI_EVENT_JNI_GLOBALREF_FREE ((jint)39)
#define JVMPI_EVENT_JNI_WEAK_GLOBALREF_ALLOC ((jint)40)
#define JVMPI_EVENT_JNI_WEAK_GLOBALREF_FREE ((jint)41)
#define JVMPI_EVENT_CLASS_LOAD ((jint)42)
#define JVMPI_EVENT_CLASS_UNLOAD ((jint)43)
#define JVMPI_EVENT_DATA_DUMP_REQUEST ((jint)44)
#define JVMPI_EVENT_DATA_RESET_REQUEST ((jint)45)
#define JVMPI_EVENT_JVM_INIT_DONE ((jint)46)
#define JVMPI_EVENT_JVM_SHUT_DOWN ((jint)47)
#define JVMPI_EVENT_ARENA_NEW ((jint)48)
#define JVMPI_EVENT_ARENA_DELETE ((jint)49)
#define JVMPI_EVENT_OBJECT_DUMP ((jint)50)
#define JVMPI_EVENT_RAW_MONITOR_CONTENDED_ENTER ((jint)51)
#define JVMPI_EVENT_RAW_MONITOR_CONTENDED_ENTERED ((jint)52)
#define JVMPI_EVENT_RAW_MONITOR_CONTENDED_EXIT ((jint)53)
#define JVMPI_EVENT_MONITOR_CONTENDED_ENTER ((jint)54)
#define JVMPI_EVENT_MONITOR_CONTENDED_ENTERED ((jint)55)
#define JVMPI_EVENT_MONITOR_CONTENDED_EXIT ((jint)56)
#define JVMPI_EVENT_MONITOR_WAIT ((jint)57)
#define JVMPI_EVENT_MONITOR_WAITED ((jint)58)
#define JVMPI_EVENT_MONITOR_DUMP ((jint)59)
#define JVMPI_EVENT_GC_START ((jint)60)
#define JVMPI_EVENT_GC_FINISH ((jint)61)
/* The highest event number, not a count: a table indexed by type needs 62 entries, and the
   requested flag must be removed before indexing. */
#define JVMPI_MAX_EVENT_TYPE_VAL ((jint)61)

#ifdef __cplusplus
}
#endif

#endif
