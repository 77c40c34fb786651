// Try frames and the throw: which frame catches, what the throw releases on its way down,
// the tags, the trace and the fatal paths.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/ooFrameIterator.h"
#include "engine/ooWellKnown.h"
#include "objects/ooArray.h"
#include "frames_support.h"

namespace {

// A test pushes a try frame (ooCatchHandler) on the thread's record, marks the landing point with
// ooRegisters_SetJmp and throws from some calls deeper through throwFrom. The throw arrives as a
// second, nonzero return of SetJmp. The test then pops the handler and examines the tag and value
// left in it, and what became of the frames and locks in between. The trace tests compare captured
// standard output, and the fatal throws run in a child process, because they end it.
class CatchHandlerTest : public FramesTest {};

void __attribute__((noinline)) throwFrom(int depth, const char* type, void* value) {
  // Reached only if the throw at depth 0 comes back. The recursion then ends here and the caller's
  // failure report is reached.
  if (depth < 0) return;
  if (depth == 0) ooCatchHandler_Throw(type, value);
  throwFrom(depth - 1, type, value);
  asm volatile("");  // no tail call: keep the frames in between
}

TEST_F(CatchHandlerTest, InnermostFrameCatchesAndRethrowReachesTheOuter) {
  ooObject* thrown = ooException::LinkageError();
  ooCatchHandler outer;
  ooCatchHandler inner;
  // Changed between a SetJmp and the jump back to it. Without volatile the value could sit in a
  // register and be lost when the registers are restored.
  volatile int innerCaught = 0;
  ooCatchHandler_Push(&outer);
  if (ooRegisters_SetJmp(&outer.fRegisters) == 0) {
    ooCatchHandler_Push(&inner);
    if (ooRegisters_SetJmp(&inner.fRegisters) == 0) {
      throwFrom(4, kCatchTypeObject, thrown);
      ADD_FAILURE() << "the throw returned";
    }
    // The inner frame has to be off the chain before the rethrow, so that the outer one is next in
    // line; the checks below confirm that it is, and that it has caught nothing yet.
    ooCatchHandler_Pop(&inner);
    innerCaught = innerCaught + 1;
    EXPECT_EQ(thrown, ooCatchHandler_GetException(&inner));
    EXPECT_EQ(nullptr, outer.fType);
    EXPECT_EQ(&outer, fRecord->fCatchHandler);
    // A rethrow is a new throw with the tag and value that the inner frame was left with.
    ooCatchHandler_Throw(inner.fType, inner.fValue);
  }
  ooCatchHandler_Pop(&outer);
  EXPECT_EQ(1, innerCaught);
  EXPECT_EQ(thrown, ooCatchHandler_GetException(&outer));
  EXPECT_EQ(nullptr, fRecord->fCatchHandler);
}

// Monitor exits the throw makes, in order.
std::vector<std::pair<ooObject*, int>> sMonitorExits;
// Only notes the call, so the objects placed in the frames below need not really be locked.
int recordMonitorExit(ooObject* object, int quiet) {
  sMonitorExits.push_back({object, quiet});
  return 0;
}

TEST_F(CatchHandlerTest, ThrowReleasesWhatTheFramesAboveTheTryFrameHold) {
  sMonitorExits.clear();
  int (*savedExit)(ooObject*, int) = ooObjMonitor::sExitProc;
  ooObjMonitor::sExitProc = recordMonitorExit;
  ooObject* synced = NewTestObject();
  ooObject* nativeLock = NewTestObject();
  ooObject* compiledLock = NewTestObject();
  FakeMethod plain("N", "run", "()V", 0, 0);
  FakeMethod compiled("N", "fast", "()V", 0, 0);
  // This flag is what sets the two native frames apart: the throw exits the monitor of the plain
  // method and leaves that of the compiled one alone.
  compiled.fMethod.fFlags = kMethodCompiled;

  // Held below the try frame: the throw must not touch it.
  ooCriticalSection outerLock("test outer lock");
  ooILinkFrame outerFrame;
  ooCSectionFrame_Push(&outerFrame, &outerLock);

  ooCriticalSection innerLock("test inner lock");
  ooObject* roots[2];
  void* blocks[3];
  ooGCFrame gcFrame;
  // The frames with an initialiser are filled in by hand, field by field, so the rest of their
  // fields must start as zero. The others are set up by their push functions.
  ooILinkFrame syncFrame{}, lockFrame, relockFrame, ptrFrame, nativeFrame{}, compiledFrame{};
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooGCFrame_Push(&gcFrame, roots, sizeof(roots));
    syncFrame.fType = kLinkFrameSync;
    syncFrame.fLockedObject = synced;
    ooLinkFrame_Push(&syncFrame);
    ooCSectionFrame_Push(&lockFrame, &innerLock);
    ooCSectionFrame_Push(&relockFrame, &innerLock);  // entered twice: each frame leaves once
    ooPtrFrame_Push(&ptrFrame, blocks, sizeof(blocks));
    // The middle slot is never filled here, so the release has to cope with a slot that holds no
    // block.
    blocks[0] = ooMemory_Malloc(16);
    blocks[2] = ooMemory_Malloc(16);
    nativeFrame.fType = kLinkFrameNative;
    nativeFrame.fNativeMethod = &plain.fMethod;
    nativeFrame.fSyncObject = nativeLock;
    ooLinkFrame_Push(&nativeFrame);
    compiledFrame.fType = kLinkFrameNative;
    compiledFrame.fNativeMethod = &compiled.fMethod;
    compiledFrame.fSyncObject = compiledLock;
    ooLinkFrame_Push(&compiledFrame);
    throwFrom(2, kCatchTypeText, (void*)"failed");
  }
  ooCatchHandler_Pop(&handler);
  ooObjMonitor::sExitProc = savedExit;

  // Monitors are left from the newest frame to the oldest: nativeLock was pushed after synced and
  // so comes first. compiledLock must be missing, and the 0 is the quiet argument.
  std::vector<std::pair<ooObject*, int>> expectedExits = {{nativeLock, 0}, {synced, 0}};
  EXPECT_EQ(expectedExits, sMonitorExits);
  // Two frames entered this section, so a count of 0 shows that both were unwound. The outer
  // section keeps its count of 1.
  EXPECT_EQ(0, innerLock.fEnterCount);
  EXPECT_EQ(0u, innerLock.fOwningThread);
  EXPECT_EQ(1, outerLock.fEnterCount);
  // Null shows that the throw also cleared the slots of the blocks it released.
  EXPECT_EQ(nullptr, blocks[0]);
  EXPECT_EQ(nullptr, blocks[2]);
  // The queue ends at the frame pushed before the handler, which is therefore still this test's
  // own to pop.
  EXPECT_EQ(&outerFrame, fRecord->fLinkFrameQueue);
  EXPECT_STREQ("failed", (const char*)handler.fValue);
  ooCSectionFrame_Pop(&outerFrame);
  EXPECT_EQ(0, outerLock.fEnterCount);
}

TEST_F(CatchHandlerTest, CatchSitesMatchTagsByTheirBytes) {
  const char* const tags[] = {kCatchTypeObject, kCatchTypeText, kCatchTypeConstText, kCatchTypeTransport};
  ooObject* thrown = ooException::LinkageError();
  ooObject* earlier = ooException::LinkageError();
  for (const char* tag : tags) {
    // A copy of the tag: catch sites compare text, not addresses.
    char copy[32];
    strcpy(copy, tag);
    // Another throwable is put in the result word first. A null there after the throw then proves
    // that the word was cleared and had not simply been empty.
    fRecord->fResultObject = earlier;
    ooCatchHandler handler;
    ooCatchHandler_Push(&handler);
    if (ooRegisters_SetJmp(&handler.fRegisters) == 0) throwFrom(1, copy, thrown);
    ooCatchHandler_Pop(&handler);
    // Comparing pointers is enough on the expected side, since both come from the same array. The
    // handler holds the address of copy, so IsType can agree only by comparing text.
    for (const char* other : tags) EXPECT_EQ(other == tag, ooCatchHandler_IsType(&handler, other)) << tag << " " << other;
    EXPECT_FALSE(ooCatchHandler_IsType(&handler, "ooObject")) << tag;
    bool isObject = tag == kCatchTypeObject;
    EXPECT_EQ(isObject ? thrown : nullptr, ooCatchHandler_GetException(&handler)) << tag;
    // Only a Java throwable stays reachable through the result word while unwinding.
    EXPECT_EQ(isObject ? thrown : nullptr, fRecord->fResultObject) << tag;
  }
}

TEST_F(CatchHandlerTest, TryFrameWithoutThrowLeavesNothingBehind) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  volatile int ran = 0;
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ran = 1;
    // Popped in both branches, since a handler left on the chain would point into a stack frame
    // that has ended.
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    ADD_FAILURE() << "nothing was thrown";
  }
  EXPECT_EQ(1, ran);
  EXPECT_EQ(nullptr, handler.fType);
  EXPECT_EQ(nullptr, handler.fValue);
}

// ---------------------------------------------------------------------------------
// -tracethrow

std::string traceOf(ooObject* thrown) {
  ooOptions::sInstance.fTraceThrow = 1;
  // Google Test allows one capture of standard output at a time, so the capture has to be ended
  // before this function returns.
  testing::internal::CaptureStdout();
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) throwFrom(1, kCatchTypeObject, thrown);
  ooCatchHandler_Pop(&handler);
  return testing::internal::GetCapturedStdout();
}

TEST_F(CatchHandlerTest, TraceNamesTheExceptionButNeverClassNotFound) {
  // The trace option is on here too; this class of exception must still print nothing.
  EXPECT_EQ("", traceOf(ooException::ClassNotFound("Missing")));
  // A creator records the stack, here without frames.
  ooObject* recorded = ooException::NullPointer();
  EXPECT_EQ(
      "---=== EXCEPTION THROWN TRACE ===---\n"
      "Exception thrown java/lang/NullPointerException at\n"
      "\tThread is not running (no stack).\n"
      "Caused by:\n",
      traceOf(recorded));
  ooObject* unrecorded = ooException::NullPointer();
  // With the recorded trace removed, the "Caused by:" heading goes as well. In the case above the
  // heading appears although no frames follow it.
  ooWellKnown_SetObject(kWK_Throwable_stacktrace, unrecorded, nullptr);
  EXPECT_EQ(
      "---=== EXCEPTION THROWN TRACE ===---\n"
      "Exception thrown java/lang/NullPointerException at\n"
      "\tThread is not running (no stack).\n",
      traceOf(unrecorded));
}

TEST_F(CatchHandlerTest, TraceShowsDetailStackAndRecordedFrames) {
  FakeMethod running("app/Main", "main", "([Ljava/lang/String;)V", 1, 1, {0, 40});
  running.SetSource("Main.java", "/src/app/");
  FakeMethod recorded("app/Util", "parse", "(I)I", 1, 2);
  recorded.SetSource("Util.java", "/src/app/");
  Activation activation;
  activation.Enter(&running, {0});
  ooILinkFrame link;
  activation.Publish(&link, 7);

  // The throwable is held through the allocations that follow.
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooException::IOException("disk full");
  // A count, then three words for each frame: method, offset and line, 1 + 3 * 3 = 10 in all. The
  // text shows the line first, so 31, 12 prints as 12:31. A frame with both at -1 is "(unknown)",
  // but one with only the offset missing prints 9:-1.
  const i32 words[] = {3, (i32)(uintptr_t)&recorded.fMethod, 31, 12, (i32)(uintptr_t)&recorded.fMethod, -1, -1,
                       (i32)(uintptr_t)&recorded.fMethod, -1, 9};
  ooArray* trace = ooArray_New(ooNameSpace::sInstance->fIntArrayClass, 10);
  ooObject* thrown = roots[0];
  memcpy(trace->fInt, words, sizeof(words));
  // The new array is not among the roots; from here on it is reachable through the throwable.
  ooWellKnown_SetObject(kWK_Throwable_stacktrace, thrown, trace);
  EXPECT_EQ(
      "---=== EXCEPTION THROWN TRACE ===---\n"
      "Exception thrown java/io/IOException at\n"
      "Detail    : disk full\n"
      "\tat app/Main.main([Ljava/lang/String;)V (Main.java:40:7)\n"
      "Caused by:\n"
      "\tat app/Util.parse(I)I (Util.java:12:31)\n"
      "\tat app/Util.parse(I)I (Util.java (unknown))\n"
      "\tat app/Util.parse(I)I (Util.java:9:-1)\n",
      traceOf(thrown));

  // The same throwable is rendered again with the two options switched: offset 31 becomes 0x1f,
  // and the file name gains the directory given to SetSource.
  ooOptions::sInstance.fDecimalOffsets = 0;
  ooOptions::sInstance.fFullPath = 1;
  std::string hex = traceOf(thrown);
  EXPECT_NE(std::string::npos, hex.find("\tat app/Main.main([Ljava/lang/String;)V (/src/app/Main.java:40:0x7)\n")) << hex;
  EXPECT_NE(std::string::npos, hex.find("\tat app/Util.parse(I)I (/src/app/Util.java:12:0x1f)\n")) << hex;
  // Frames come off in the reverse of the order they went on: the link frame was published before
  // the GC frame was pushed.
  ooGCFrame_PopResult(&frame, nullptr);
  ooLinkFrame_Pop(&link);
}

// ---------------------------------------------------------------------------------
// Fatal paths: a throw nothing can catch never returns to the thrower.

TEST_F(CatchHandlerTest, ThrowWithoutTryFrameEndsTheVM) {
  // The expression is matched against the child's standard error, so standard output is sent there
  // first. The closing $ then also rules out the line that puts would print if the throw came
  // back.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        throwFrom(1, kCatchTypeText, (void*)"lost");
        puts("returned to the thrower");
      },
      testing::ExitedWithCode(1), "^WARNING: Could not get catch handler.\n$");
}

TEST_F(CatchHandlerTest, ThrowOnThreadWithoutRecordEndsTheVM) {
  // The throw runs on a thread that has no record to hang a try frame on. The exit must still end
  // the whole process, with status 1.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        OnUnknownThread([] {
          throwFrom(1, kCatchTypeText, (void*)"lost");
          puts("returned to the thrower");
        });
      },
      testing::ExitedWithCode(1), "^WARNING: Could not set up exception handler.\n$");
}

TEST_F(CatchHandlerTest, FatalThrowEndsThroughVMExit) {
  // The expression has no closing $, so further output after this line is accepted. Standard
  // output is not redirected here, which means the line must go to standard error by itself.
  EXPECT_EXIT(
      {
        ooOptions::sInstance.fTraceExit = 1;
        throwFrom(1, kCatchTypeText, (void*)"lost");
      },
      testing::ExitedWithCode(1),
      "^java.lang.Runtime.exit\\(\\) called\n");
}

}  // namespace
