// The typed helpers over the table: what they do before the class world exists (thread records
// then carry no Java objects), the Thread fields through their entries, and the references that
// start-up resolves while the core classes load.
#include "wellknown_support.h"

#include "engine/ooJValue.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"

namespace {

// java/lang/Thread with the fields the thread core uses, laid out from offset 8.
TestClass* ThreadClass() {
  static TestClass* sThread;
  if (sThread != nullptr) return sThread;
  sThread = new TestClass("java/lang/Thread", nullptr, 40);
  sThread->AddField("name", "Ljava/lang/String;", ooField::PRIVATE | ooField::OBJECTREF, 8);
  sThread->AddField("priority", "I", ooField::PRIVATE, 12);
  sThread->AddField("dead", "Z", ooField::PRIVATE, 16);
  sThread->AddField("stopping", "Z", ooField::PRIVATE, 20);
  sThread->AddField("daemon", "Z", ooField::PRIVATE, 24);
  sThread->AddField("nativeThread", "I", ooField::PRIVATE, 28);
  sThread->AddField("id", "J", ooField::PRIVATE, 32);
  return sThread;
}

// Marks the core classes loaded (or not) for the duration of a test.
class ClassWorld {
 public:
  explicit ClassWorld(bool loaded) : fSaved(TestNameSpace()->fCoreClassesLoaded) {
    TestNameSpace()->fCoreClassesLoaded = loaded ? 1 : 0;
  }
  ~ClassWorld() { TestNameSpace()->fCoreClassesLoaded = fSaved; }

 private:
  u8 fSaved;
};

// Before the class world exists the word in a thread record is no Java object: nothing reads
// it, and the answers are the defaults.
TEST(WellKnownHelpers, BeforeTheClassWorldNothingIsTouched) {
  ClassWorld world(false);
  EXPECT_FALSE(ooWellKnown_IsAvailable());
  ooObject* notAnObject = (ooObject*)(uintptr_t)0x10;
  ooObject* thrown = Catch([&] {
    EXPECT_FALSE(ooWellKnown_GetThreadDead(notAnObject));
    EXPECT_FALSE(ooWellKnown_GetThreadDaemon(notAnObject));
    EXPECT_EQ(ooWellKnown_GetThreadPriority(notAnObject), 5);
    EXPECT_EQ(ooWellKnown_GetThreadID(notAnObject), 0);
    EXPECT_EQ(ooWellKnown_GetThreadName(notAnObject), nullptr);
    ooWellKnown_SetThreadDead(notAnObject, true);
    ooWellKnown_SetThreadNativeThread(notAnObject, ooThread_GetCurrent());
    ooWellKnown_CallThreadRun(notAnObject);
    ooWellKnown_CallThreadHandleUncaughtException(notAnObject, notAnObject);
    ooWellKnown_CallThreadEnd(notAnObject);
    ooWellKnown_CallSystemInitializeSystem();
    ooWellKnown_CallSystemBootstrapComplete();
    ooWellKnown_CallRuntimeStartShutdownHooks();
    ooWellKnown_CallPrintStackTrace(notAnObject);
    EXPECT_FALSE(ooWellKnown_CallRuntimeLoadLibrary("net"));
    EXPECT_EQ(ooWellKnown_CallParameterPassingTest(false), -1);
    EXPECT_FALSE(ooWellKnown_PrintNewThrowableStackTrace());
  });
  EXPECT_EQ(ClassOf(thrown), "nothing");
}

TEST(WellKnownHelpers, ThreadFieldsThroughTheTable) {
  ClassWorld world(true);
  ooObject* thread = ThreadClass()->NewObject();
  i32* words = (i32*)thread;
  words[3] = 7;
  EXPECT_EQ(ooWellKnown_GetThreadPriority(thread), 7);
  ((i64*)thread)[4] = 0x100000002LL;
  EXPECT_EQ(ooWellKnown_GetThreadID(thread), 0x100000002LL);
  EXPECT_FALSE(ooWellKnown_GetThreadDead(thread));
  ooWellKnown_SetThreadDead(thread, true);
  EXPECT_EQ(words[4], 1);
  EXPECT_TRUE(ooWellKnown_GetThreadDead(thread));
  words[6] = 1;
  EXPECT_TRUE(ooWellKnown_GetThreadDaemon(thread));
  ooThreadUnix* record = ooThread_GetCurrent();
  ooWellKnown_SetThreadNativeThread(thread, record);
  EXPECT_EQ(words[7], (i32)(uintptr_t)record);
  ooString* name = Intern("worker-1");
  ooWellKnown_SetObject(kWK_Thread_name, thread, (ooObject*)name);
  EXPECT_EQ(ooWellKnown_GetThreadName(thread), name);
  EXPECT_EQ(ooWellKnown_GetInt(kWK_Thread_priority, thread), 7);

  // A null Thread object keeps the defaults.
  EXPECT_FALSE(ooWellKnown_GetThreadDead(nullptr));
  EXPECT_EQ(ooWellKnown_GetThreadPriority(nullptr), 5);
  EXPECT_EQ(ooWellKnown_GetThreadID(nullptr), 0);
  EXPECT_EQ(ooWellKnown_GetThreadName(nullptr), nullptr);
  ooWellKnown_SetThreadDead(nullptr, true);
  // The typed accessors themselves refuse a null object.
  ooObject* thrown = Catch([&] { ooWellKnown_GetInt(kWK_Thread_priority, nullptr); });
  EXPECT_EQ(ClassOf(thrown), "java/lang/NullPointerException");
}

// The references resolved while the core classes load; a missing class stops the step with its
// NoClassDefFoundError, and the step succeeds once the class is there.
TEST(WellKnownHelpers, CoreReferencesResolveAtStartUp) {
  ThreadClass();
  TestClass* reference = new TestClass("java/lang/ref/Reference", nullptr, 32);
  reference->AddField("target", "I", ooField::PRIVATE, 8);
  reference->AddField("link", "I", ooField::PRIVATE, 12);
  reference->AddField("mNext", "Ljava/lang/ref/Reference;", ooField::PACKAGE | ooField::OBJECTREF, 16);
  reference->AddField("state", "I", ooField::PRIVATE, 20);
  reference->AddField("queue", "Ljava/lang/ref/ReferenceQueue;", ooField::PACKAGE | ooField::OBJECTREF, 24);
  reference->AddField("queued", "Z", ooField::PACKAGE, 28);
  new TestClass("java/lang/ThreadDeath", nullptr, 8);
  TestClass* runtime = new TestClass("java/lang/Runtime", nullptr, 8);
  runtime->AddField("shutdownStarted", "Z", ooField::PRIVATE | ooField::STATIC, 0);
  runtime->fClass->fFlags &= ~ooClass::CLASSINITIALIZED;

  ooObject* thrown = Catch([] { ooWellKnown_ResolveCoreReferences(); });
  EXPECT_EQ(ClassOf(thrown), "java/lang/NoClassDefFoundError");
  EXPECT_EQ(MessageOf(thrown), "java/lang/ClassLoader");
  EXPECT_FALSE(ooTransitionVector_IsResolved(ooWellKnown_Slot(kWK_ClassLoader_classesData)));

  TestClass* loader = new TestClass("java/lang/ClassLoader", nullptr, 16);
  loader->AddField("classesCount", "I", ooField::PRIVATE, 8);
  loader->AddField("classesData", "[Ljava/lang/Class;", ooField::PRIVATE | ooField::ARRAYREF, 12);
  thrown = Catch([] { ooWellKnown_ResolveCoreReferences(); });
  EXPECT_EQ(ClassOf(thrown), "nothing");
  const ooWellKnownIndex kResolved[] = {
      kWK_Reference_target,   kWK_Reference_queue,     kWK_Reference_link,           kWK_Reference_queued,
      kWK_Reference_state,    kWK_Reference_mNext,     kWK_ClassLoader_classesData,  kWK_ClassLoader_classesCount,
      kWK_Thread_nativeThread, kWK_Thread_dead,        kWK_Thread_stopping,          kWK_Thread_priority,
      kWK_Thread_id,          kWK_ThreadDeath,        kWK_Runtime_shutdownStarted,
  };
  for (ooWellKnownIndex index : kResolved) {
    EXPECT_TRUE(ooTransitionVector_IsResolved(ooWellKnown_Slot(index))) << kWellKnownEntries[index].fClassName << " " << index;
  }
  EXPECT_EQ(ooWellKnown_Slot(kWK_Reference_queued)->fOffset, 28u);
  EXPECT_EQ(ooWellKnown_Static(kWK_Runtime_shutdownStarted), runtime->fStatics);
  EXPECT_NE(runtime->fClass->fFlags & ooClass::CLASSINITIALIZED, 0);
}

}  // namespace
