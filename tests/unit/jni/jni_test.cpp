// The JNI function table and the rules native code cannot show from outside: every slot
// filled, reference objects unwrapped (a cleared one is null), the local-frame limit of
// PushLocalFrame, FindClass's loader taken from the calling thread, and the registration
// list (newest first, each entry taken once, emptied records dropped, refusals, unbinding).
#include <string.h>

#include "classes/ooMethod.h"
#include "engine/ooInvokers.h"
#include "engine/ooWellKnown.h"
#include "jni/ooJNIEnv.h"
#include "jni/ooJNIFrame.h"
#include "jni/ooJNITable.h"
#include "options/ooOptions.h"
#include "tests/unit/common/java_harness.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

class JNITest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
  // Each test runs as a native method would: in a frame of its own.
  void SetUp() override { ooJNIFrame_Push(&fFrame, 0); }
  void TearDown() override {
    ooJNIFrame_Pop(0, 1);
    ooThread_GetCurrent()->fJNIException = nullptr;
  }

  JNIEnv* Env() { return (JNIEnv*)ooThread_GetCurrent(); }
  jclass Natives() { return (jclass)JavaClass("jnit/Natives"); }
  // The pending exception's class name, cleared; "" when none.
  std::string TakePending() {
    ooThreadUnix* thread = ooThread_GetCurrent();
    ooObject* pending = thread->fJNIException;
    thread->fJNIException = nullptr;
    return pending != nullptr ? ooObject::GetClassName(pending) : "";
  }

  ooJNIFrame fFrame;
};

TEST_F(JNITest, EveryTableSlotIsFilledAndTheThreadRecordIsItsEnv) {
  void* const* words = (void* const*)&JNINativeInterface;
  for (int i = 0; i < 4; i++) EXPECT_EQ(words[i], nullptr) << "reserved slot " << i;
  for (int i = 4; i < 232; i++) EXPECT_NE(words[i], nullptr) << "slot " << i;
  JNIEnv* env = Env();
  EXPECT_EQ(*(const void**)env, (const void*)&JNINativeInterface);
  EXPECT_EQ((*env)->GetVersion(env), 0x10004);
}

TEST_F(JNITest, AReferenceObjectStandsForItsReferentAndAClearedOneForNull) {
  JNIEnv* env = Env();
  jclass natives = Natives();
  jobject object = (*env)->NewObject(env, natives, (*env)->GetMethodID(env, natives, "<init>", "()V"));
  ASSERT_NE(object, nullptr);
  jweak weak = (*env)->NewWeakGlobalRef(env, object);
  ASSERT_NE(weak, nullptr);
  EXPECT_NE(weak, object);
  jfieldID value = (*env)->GetFieldID(env, natives, "value", "I");
  EXPECT_TRUE((*env)->IsSameObject(env, weak, object));
  EXPECT_EQ((*env)->GetObjectClass(env, weak), natives);
  EXPECT_EQ((*env)->GetIntField(env, weak, value), 41);
  (*env)->SetIntField(env, weak, value, 42);
  EXPECT_EQ((*env)->GetIntField(env, object, value), 42);

  // What the collector does to a dead referent.
  *(u32*)ooWellKnown_Field(kWK_Reference_target, (ooObject*)weak) = 0;
  EXPECT_TRUE((*env)->IsSameObject(env, weak, nullptr));
  EXPECT_EQ((*env)->GetObjectClass(env, weak), nullptr);
  EXPECT_EQ((*env)->GetIntField(env, weak, value), 0);
  EXPECT_EQ((*env)->NewLocalRef(env, weak), nullptr);
  EXPECT_EQ((*env)->MonitorEnter(env, weak), -1);
  EXPECT_EQ(TakePending(), "java/lang/NullPointerException");
  EXPECT_EQ((*env)->GetIntField(env, object, value), 42);
  (*env)->DeleteWeakGlobalRef(env, weak);
}

// ReleasePrimitiveArrayCritical drops one of the frame's references to the array; with
// -verbose:jni a frame that holds none says so, the address in plain lower-case hex.
TEST_F(JNITest, ReleasingAReferenceTheFrameDoesNotHoldIsReported) {
  JNIEnv* env = Env();
  jintArray array = (*env)->NewIntArray(env, 3);
  ASSERT_NE(array, nullptr);
  // Two references: NewIntArray's and the one GetPrimitiveArrayCritical adds.
  void* elements = (*env)->GetPrimitiveArrayCritical(env, array, nullptr);
  ooOptions::sInstance.fVerboseJNI = 1;
  testing::internal::CaptureStdout();
  (*env)->ReleasePrimitiveArrayCritical(env, array, elements, 0);
  (*env)->ReleasePrimitiveArrayCritical(env, array, elements, 0);
  std::string first = testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  (*env)->ReleasePrimitiveArrayCritical(env, array, elements, 0);
  std::string second = testing::internal::GetCapturedStdout();
  ooOptions::sInstance.fVerboseJNI = 0;
  char expected[128];
  snprintf(expected, sizeof(expected), "[JNI] Warning: ooJNIFrame_RemoveReference - reference 0x%x not found.\n",
           (unsigned)(uintptr_t)array);
  EXPECT_EQ(std::string::npos, first.find("Warning")) << first;
  EXPECT_NE(std::string::npos, second.find(expected)) << second;
}

TEST_F(JNITest, PushLocalFrameRefusesMoreThanTheLimitWithOutOfMemoryErrorPending) {
  JNIEnv* env = Env();
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooILinkFrame* top = thread->fLinkFrameQueue;
  // The last two would wrap capacity * 4 without the limit.
  for (jint capacity : {102401, 0x40000001, 0x7FFFFFFF}) {
    EXPECT_EQ((*env)->PushLocalFrame(env, capacity), -1) << capacity;
    EXPECT_EQ(thread->fLinkFrameQueue, top) << capacity;
    EXPECT_EQ(TakePending(), "java/lang/OutOfMemoryError") << capacity;
  }
  ASSERT_EQ((*env)->PushLocalFrame(env, 102400), 0);
  EXPECT_EQ(ooJNIFrame_GetCurrent()->fLink.fNumObjects, 102400u);
  (*env)->PopLocalFrame(env, nullptr);
  EXPECT_EQ(thread->fLinkFrameQueue, top);
  EXPECT_EQ(TakePending(), "");
}

TEST_F(JNITest, FindClassTakesTheCallingThreadsLoaderNotTheOneEnvPointsAt) {
  // A record that is no thread's, whose loader word holds no object: reading it would crash.
  alignas(8) static u8 fake[sizeof(ooThreadUnix)];
  memset(fake, 0, sizeof(fake));
  ooThreadUnix* record = (ooThreadUnix*)fake;
  record->fJNIFunctions = &JNINativeInterface;
  record->fJNIClassLoader = (ooObject*)0x10;
  JNIEnv* env = (JNIEnv*)fake;
  EXPECT_EQ((*env)->FindClass(env, "jnit/Natives"), Natives());
  EXPECT_EQ(TakePending(), "");
}

extern "C" jint registeredA(JNIEnv*, jclass) { return 1; }
extern "C" jint registeredB(JNIEnv*, jclass, jint) { return 2; }
extern "C" jint registeredC(JNIEnv*, jclass) { return 3; }

TEST_F(JNITest, RegistrationsAreTakenNewestFirstEachEntryOnceAndAnEmptiedRecordGoes) {
  JNIEnv* env = Env();
  jclass natives = Natives();
  ooMethod* first = JavaMethod("jnit/Natives", "first", "()I");
  ooMethod* second = JavaMethod("jnit/Natives", "second", "(I)I");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  JNINativeMethod older[] = {{(char*)"first", (char*)"()I", (void*)registeredA},
                             {(char*)"second", (char*)"(I)I", (void*)registeredB}};
  JNINativeMethod newer[] = {{(char*)"first", (char*)"()I", (void*)registeredC}};
  ASSERT_EQ((*env)->RegisterNatives(env, natives, older, 2), 0);
  ASSERT_EQ((*env)->RegisterNatives(env, natives, newer, 1), 0);
  // The newer record goes once its one entry is taken; the older one's entry is next.
  EXPECT_EQ(ooJNI_TakeRegisteredNative(first), (void*)registeredC);
  EXPECT_EQ(ooJNI_TakeRegisteredNative(first), (void*)registeredA);
  // The older record stays for second's entry: first's, taken, decides with 0.
  EXPECT_EQ(ooJNI_TakeRegisteredNative(first), nullptr);
  EXPECT_EQ(ooJNI_TakeRegisteredNative(JavaMethod("jnit/Natives", "plain", "()I")), nullptr);
  EXPECT_EQ(ooJNI_TakeRegisteredNative(second), (void*)registeredB);
  EXPECT_EQ(ooJNI_TakeRegisteredNative(second), nullptr);

  // The older record still holds first's entry until the class's registrations go.
  ASSERT_EQ((*env)->RegisterNatives(env, natives, older, 1), 0);
  EXPECT_EQ((*env)->UnregisterNatives(env, natives), 0);
  EXPECT_EQ(ooJNI_TakeRegisteredNative(first), nullptr);
  EXPECT_EQ(TakePending(), "");
}

TEST_F(JNITest, RegisteringUnbindsAJNIBoundMethodAndRefusesWhatItCannotBind) {
  JNIEnv* env = Env();
  jclass natives = Natives();
  ooMethod* first = JavaMethod("jnit/Natives", "first", "()I");
  first->fNativeProc = (void*)registeredA;
  first->fFlags |= ooMethod::JNI;
  JNINativeMethod again[] = {{(char*)"first", (char*)"()I", (void*)registeredC}};
  ASSERT_EQ((*env)->RegisterNatives(env, natives, again, 1), 0);
  EXPECT_EQ(first->fNativeProc, nullptr);
  EXPECT_EQ(first->fFlags & ooMethod::JNI, 0);
  EXPECT_EQ(first->fInvoker, ooInvoker_FirstCall);
  EXPECT_EQ(ooJNI_TakeRegisteredNative(first), (void*)registeredC);

  struct Case {
    JNINativeMethod fEntry;
    bool fNullClass;
    const char* fPending;
  } cases[] = {
      {{(char*)"first", (char*)"()I", (void*)registeredA}, true, "java/lang/NullPointerException"},
      {{(char*)"missing", (char*)"()I", (void*)registeredA}, false, "java/lang/NoSuchMethodError"},
      {{(char*)"plain", (char*)"()I", (void*)registeredA}, false, "java/lang/NoSuchMethodError"},
      {{(char*)"second", (char*)"(I)", (void*)registeredB}, false, "java/lang/NoSuchMethodError"},
      {{(char*)"first", (char*)"()I", nullptr}, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((*env)->RegisterNatives(env, c.fNullClass ? nullptr : natives, &c.fEntry, 1), -1) << c.fEntry.name;
    EXPECT_EQ(TakePending(), c.fPending) << c.fEntry.name << c.fEntry.signature;
  }
  EXPECT_EQ((*env)->RegisterNatives(env, natives, nullptr, 1), -1);
  EXPECT_EQ((*env)->RegisterNatives(env, natives, again, 0), 0);
  EXPECT_EQ(ooJNI_TakeRegisteredNative(first), nullptr);
  EXPECT_EQ((*env)->UnregisterNatives(env, natives), 0);
}

}  // namespace
