// Thread root scanning over hand-built chains: which words are roots, how they are handed
// over, the visit rule, the root trace and the corrupt-frame diagnostics.
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ooFrameIterator.h"
#include "engine/ooRootScan.h"
#include "frames_support.h"
#include "platform/ooOutputStream.h"

namespace {

struct Report {
  bool fOther;      // through the second callback
  ooObject** fSlot;
  ooObject* fValue;
  bool operator==(const Report& o) const { return fOther == o.fOther && fSlot == o.fSlot && fValue == o.fValue; }
};
std::ostream& operator<<(std::ostream& out, const Report& r) {
  return out << (r.fOther ? "other " : "slot ") << r.fSlot << " -> " << r.fValue;
}

std::vector<Report> sReports;
i32 sArgs[2];
void onSlot(ooObject** slot, i32 arg1, i32 arg2) {
  sReports.push_back({false, slot, *slot});
  sArgs[0] = arg1;
  sArgs[1] = arg2;
}
void onOther(ooObject** slot, i32 arg1, i32 arg2) { sReports.push_back({true, nullptr, *slot}); }

class RootScanTest : public FramesTest {
 protected:
  void SetUp() override {
    FramesTest::SetUp();
    sReports.clear();
    sReports.reserve(64);  // no allocation (and so no collection) while a scan reports
    // Global references keep the objects (they are no thread roots, so no scan reports them).
    for (ooObject*& object : fObjects) object = ooMemory_AddGlobalRef(NewTestObject());
    fSavedCompact = ooMemory::sJavaHeap->fCompact;
    fA.fClass.fClassLoader = fObjects[0];  // a class with a loader is a root
    fB.fClass.fMoreFlags = 1;              // so is one marked collectable
  }
  void TearDown() override {
    for (ooObject* object : fObjects) ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, object);
    ooMemory::sJavaHeap->fCompact = fSavedCompact;
    ooRootScan_sTraceStream = nullptr;
    FramesTest::TearDown();
  }

  u32 Word(int i) { return (u32)(uintptr_t)fObjects[i]; }

  // A.run(o0) with locals o0, o1, 7 and the stack o2, o3 + 4 (inside an object), 0, then the
  // arguments o4, 9 of B.work, whose locals are o4, 9, o0 and whose stack holds o1.
  void BuildActivation() {
    fActivation.Enter(&fA, {Word(0)});
    *fActivation.Local(1) = Word(1);
    *fActivation.Local(2) = 7;
    fActivation.Push(Word(2));
    fActivation.Push(Word(3) + 4);
    fActivation.Push(0);
    fActivation.Push(Word(4));
    fActivation.Push(9);
    fCallerStack = fActivation.SP();
    fActivation.Call(&fB, 12);
    *fActivation.Local(2) = Word(0);
    fActivation.Push(Word(1));
    fActivation.Publish(&fLink, 6);
  }

  // Scans the test thread's chain. A collection leaves survivors marked, and marked objects are
  // not reported: the test objects' marks are cleared first unless keepMarks.
  std::vector<Report> Scan(ooRootCallback other, bool keepMarks = false) {
    if (!keepMarks) {
      for (ooObject* object : fObjects) *ooHeapBlock_Header(object) &= ~ooMemory::sJavaHeap->fMarkedValue;
    }
    sReports.clear();
    ooFrameIterator it(nullptr);
    ooJThread::GcScanRoots(&it, onSlot, other, 0, -1);
    return sReports;
  }

  ooObject* fObjects[6];
  u8 fSavedCompact = 0;
  FakeMethod fA{"app/A", "run", "(Ljava/lang/Object;)V", 1, 3};
  FakeMethod fB{"app/B", "work", "(Ljava/lang/Object;I)V", 2, 3};
  Activation fActivation;
  ooILinkFrame fLink;
  u32* fCallerStack = nullptr;
};

TEST_F(RootScanTest, InterpretedFramesAreScannedConservativelyAndArgumentsOnce) {
  BuildActivation();
  u32* calleeLocals = fActivation.Local(0);
  u32* calleeStack = fActivation.SP();
  u32* callerLocals = fActivation.Frame()->fFSP;
  u32* callerFrame = (u32*)fActivation.Frame()->fFP;
  // A's stack from the frame down: the undefined bottom word, o2, o3 + 4, 0, then the two
  // argument words that are B's locals 0 and 1.
  ASSERT_EQ(callerFrame - 6, fCallerStack);
  std::vector<Report> expected = {
      {true, nullptr, &fB.fClass},
      {false, (ooObject**)calleeLocals, fObjects[4]},
      {false, (ooObject**)(calleeLocals - 2), fObjects[0]},
      {false, (ooObject**)calleeStack, fObjects[1]},
      {true, nullptr, &fA.fClass},
      {false, (ooObject**)callerLocals, fObjects[0]},
      {false, (ooObject**)(callerLocals - 1), fObjects[1]},
      {false, (ooObject**)(callerFrame - 2), fObjects[2]},
  };
  EXPECT_EQ(expected, Scan(onOther));
  EXPECT_EQ(0, sArgs[0]);
  EXPECT_EQ(-1, sArgs[1]);

  // A class without loader or collectable mark is no root.
  fA.fClass.fClassLoader = nullptr;
  std::vector<Report> reports = Scan(onOther);
  EXPECT_EQ(reports.end(), std::find(reports.begin(), reports.end(), Report{true, nullptr, &fA.fClass}));
  ooLinkFrame_Pop(&fLink);
}

TEST_F(RootScanTest, OtherFramesHandOverCopies) {
  ooObject* gcSlots[4];
  ooGCFrame gc;
  ooGCFrame_Push(&gc, gcSlots, sizeof(gcSlots));
  gcSlots[0] = fObjects[1];
  gcSlots[2] = (ooObject*)0xFFFFFFFF;  // never a root
  gcSlots[3] = (ooObject*)0x1234;      // any other value is
  ooILinkFrame privileged;
  ooPrivilegedFrame_Push(&privileged, fObjects[2]);
  ooObject* jniSlots[2] = {nullptr, fObjects[3]};
  ooILinkFrame jni{};
  jni.fType = kLinkFrameJNI;
  jni.fObjects = jniSlots;
  jni.fNumObjects = 2;
  ooLinkFrame_Push(&jni);
  ooILinkFrame holding[4] = {};
  u32 holdingKinds[4] = {kLinkFrameSync, kLinkFramePtr, kLinkFrameNative, kLinkFrameJIT};
  for (int i = 0; i < 4; i++) {
    holding[i].fType = holdingKinds[i];
    holding[i].fLockedObject = fObjects[5];
    holding[i].fSyncObject = fObjects[5];
    ooLinkFrame_Push(&holding[i]);
  }

  // The native call's synchronized object is a root (it holds the object's monitor); the
  // other frames' payload words are not.
  std::vector<Report> expected = {{true, nullptr, fObjects[5]}, {true, nullptr, fObjects[3]}, {true, nullptr, fObjects[2]},
                                  {true, nullptr, fObjects[1]}, {true, nullptr, (ooObject*)0x1234}};
  EXPECT_EQ(expected, Scan(onOther));
  // Without a second callback the first one gets them, still as copies.
  std::vector<Report> viaFirst = Scan(nullptr);
  ASSERT_EQ(5u, viaFirst.size());
  for (const Report& r : viaFirst) {
    EXPECT_FALSE(r.fOther);
    EXPECT_TRUE(r.fSlot != (ooObject**)&jniSlots[1] && r.fSlot != (ooObject**)&gcSlots[0]);
  }
  for (int i = 4; i-- > 0;) ooLinkFrame_Pop(&holding[i]);
  ooLinkFrame_Pop(&jni);
  ooPrivilegedFrame_Pop(&privileged);
  ooGCFrame_PopResult(&gc, nullptr);
}

TEST_F(RootScanTest, MarkedObjectsAreSkippedUnlessCompacting) {
  ooObject* gcSlots[2];
  ooGCFrame gc;
  ooGCFrame_Push(&gc, gcSlots, sizeof(gcSlots));
  gcSlots[0] = fObjects[1];
  gcSlots[1] = fObjects[2];
  *ooHeapBlock_Header(fObjects[1]) |= ooMemory::sJavaHeap->fMarkedValue;
  *ooHeapBlock_Header(fObjects[2]) &= ~ooMemory::sJavaHeap->fMarkedValue;
  EXPECT_EQ((std::vector<Report>{{true, nullptr, fObjects[2]}}), Scan(onOther, true));
  ooMemory::sJavaHeap->fCompact = 1;
  EXPECT_EQ((std::vector<Report>{{true, nullptr, fObjects[1]}, {true, nullptr, fObjects[2]}}), Scan(onOther, true));
  ooGCFrame_PopResult(&gc, nullptr);
}

TEST_F(RootScanTest, EmptyChainHasNoRoots) { EXPECT_TRUE(Scan(onOther).empty()); }

// ---------------------------------------------------------------------------------
// Root trace

// Everything written to a descriptor stream over a temporary file.
std::string contentsOf(int fd) {
  std::string text;
  char buffer[4096];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t n; (n = read(fd, buffer, sizeof(buffer))) > 0;) text.append(buffer, (size_t)n);
  return text;
}

std::string line(const char* format, ...) {
  char text[200];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  return text;
}

TEST_F(RootScanTest, TraceListsFramesSlotsAndRoots) {
  BuildActivation();
  ooObject* gcSlots[1];
  ooGCFrame gc;
  ooGCFrame_Push(&gc, gcSlots, sizeof(gcSlots));
  gcSlots[0] = fObjects[5];
  FILE* file = tmpfile();
  ooFDOutputStream stream(dup(fileno(file)));
  ooRootScan_sTraceStream = &stream;
  ooFrameIterator it(nullptr);
  ooJThread::GcScanRoots(&it, onSlot, onOther, 0, -1);
  std::string text = contentsOf(fileno(file));
  fclose(file);
  std::vector<std::string> expected = {
      "\tat app/B.work(Ljava/lang/Object;I)V (:-1:6)\n",
      line("0x%08X.GcScanRoots\n", (unsigned)(uintptr_t)&it),
      "GC Frame [0] : " + line("0x%08X", (unsigned)Word(5)) + " [java/lang/Object]\n",
      line("METHOD : app/B.work(Ljava/lang/Object;I)V [0x%08X] SP : 0x%08X\n", (unsigned)(uintptr_t)&fB.fMethod,
           (unsigned)(uintptr_t)fActivation.SP()),
      line("LIVELOCAL[0] : 0x%08X [java/lang/Object]\n", (unsigned)Word(4)),
      line("LOCAL[1] : 0x00000009\n"),
      line("STACK[0x%08X:0] : 0x%08X\n", (unsigned)(uintptr_t)fActivation.SP(), (unsigned)Word(1)),
      line("LIVESTACK[0] : 0x%08X [java/lang/Object]\n", (unsigned)Word(1)),
      "METHOD : app/A.run(Ljava/lang/Object;)V",
  };
  size_t at = 0;
  for (const std::string& part : expected) {
    size_t found = text.find(part, at);
    EXPECT_NE(std::string::npos, found) << part << "in\n" << text;
    if (found != std::string::npos) at = found;
  }
  EXPECT_NE(std::string::npos, text.find(line("STACK[0x%08X:1] : 0x%08X\n", (unsigned)(uintptr_t)(fCallerStack + 3),
                                             (unsigned)Word(3) + 4)))
      << text;
  EXPECT_EQ(std::string::npos, text.find(line("LIVESTACK[1] : 0x%08X", (unsigned)Word(3) + 4))) << text;
  ooGCFrame_PopResult(&gc, nullptr);
  ooLinkFrame_Pop(&fLink);
}

TEST_F(RootScanTest, TracedPCOutsideItsCodeEndsTheVM) {
  BuildActivation();
  fLink.fPC = fB.At(0) + fB.fCode->fCodeLength;  // one past the last code byte
  EXPECT_EXIT(
      {
        ooFDOutputStream stream(2);
        ooRootScan_sTraceStream = &stream;
        ooFrameIterator it(nullptr);
        ooJThread::GcScanRoots(&it, onSlot, onOther, 0, -1);
      },
      testing::ExitedWithCode(255), "!!!!!!!!!!! CORRUPT PC app/B.work\\(Ljava/lang/Object;I\\)V\n");
  ooLinkFrame_Pop(&fLink);
}

// ---------------------------------------------------------------------------------
// Corrupt link frames

TEST_F(RootScanTest, CorruptFrameIsDumpedThenEndsTheVM) {
  BuildActivation();
  ooILinkFrame bad{};
  bad.fType = 99;
  ooLinkFrame_Push(&bad);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        ooFrameIterator it(nullptr);
        ooJThread::GcScanRoots(&it, onSlot, onOther, 0, -1);
      },
      testing::ExitedWithCode(1),
      "^fLinkFrame BAD \\[[0-9a-f]+\\]!\n"
      "\\[current=system\\] fLinkFrame STILL BAD! 0x[0-9A-F]{8}\n"
      "Corrupt linkframe in thread 0x[0-9A-F]{8}\n"
      "Corrupt linkframe in thread system\n"
      "====================================\n"
      "0x[0-9A-F]{8}.GcScanRoots\n"
      "fLinkFrame        : 0x[0-9A-F]{8}\n"
      "fLinkFrame->fPrev : 0x[0-9A-F]{8}\n"
      "fLinkFrame CORRUPT\n"
      "STACK FRAMES DONE\n"
      "====================================\n"
      "\\[current=system\\] fLinkFrame STILL BAD! .*"
      "LINKFRAME CORRUPT TERMINATING!\n$");
  ooLinkFrame_Pop(&bad);
  ooLinkFrame_Pop(&fLink);
}

void* repairFrame(void* frame) {
  usleep(200 * 1000);
  ((ooILinkFrame*)frame)->fType = kLinkFrameGC;
  return nullptr;
}

TEST_F(RootScanTest, CorruptFrameThatBecomesValidStillEndsTheVM) {
  ooILinkFrame bad{};
  bad.fType = 7;
  ooLinkFrame_Push(&bad);
  EXPECT_EXIT(
      {
        dup2(2, 1);
        pthread_t repairer;
        pthread_create(&repairer, nullptr, repairFrame, &bad);
        ooFrameIterator it(nullptr);
        ooJThread::GcScanRoots(&it, onSlot, onOther, 0, -1);
      },
      testing::ExitedWithCode(1), "STACK FRAMES DONE\n.*fLinkFrame BECAME GOOD!!!!!!!!\nfLinkFrame BECAME IsGCFrame\n$");
  ooLinkFrame_Pop(&bad);
}

}  // namespace
