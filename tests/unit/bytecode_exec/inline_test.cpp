// Call-site inlining: trivial callees of invokestatic and constructors become their stack
// effect in the caller's code; instance calls stay calls (a final one made direct); getters
// become field reads; -Xnoinline, -verbose:inline and an attached debugger.
#include <functional>

#include "bytecode_exec_support.h"
#include "classes/ooField.h"
#include "options/ooOptions.h"

namespace {

class InlineTest : public BytecodeTest {};

const char* const kSites = "inl/Sites";
const char* const kB = "inl/B";

// Runs the caller's first call site once; the bytes it became.
std::vector<int> SiteAfterRun(const char* className, const char* name, const char* descriptor,
                              const std::function<void()>& run, int count = 3) {
  ooMethod* caller = JavaMethod(className, name, descriptor);
  i32 site = FirstInvoke(caller);
  EXPECT_GE(site, 0) << name << " has no call before its first run";
  run();
  return CodeBytes(caller, site, count);
}

TEST_F(InlineTest, TrivialStaticCalleesBecomeTheirStackEffect) {
  struct {
    const char* name;
    const char* descriptor;
    std::function<void()> run;  // calls the caller and checks its result
    std::vector<int> became;    // the call instruction's bytes after the run
  } cases[] = {
      {"f", "()I", [] { EXPECT_EQ(CallStatic(kSites, "f", "()I").Int(), 5); }, {0x08, 0xCF, 0x00}},
      {"two", "(II)I", [] { EXPECT_EQ(CallStatic(kSites, "two", "(II)I", 7, 3).Int(), 4); }, {0x58, 0xCF, 0x00}},
      {"six", "(JJJ)J", [] { EXPECT_EQ(CallStatic(kSites, "six", "(JJJ)J", (i64)10, (i64)20, (i64)3).Long(), 7); },
       {0x58, 0x58, 0x58}},
      {"three", "(IJ)I", [] { EXPECT_EQ(CallStatic(kSites, "three", "(IJ)I", 1, (i64)2).Int(), 9); },
       {0x58, 0x57, 0x02}},
      {"four", "(IIII)I", [] { EXPECT_EQ(CallStatic(kSites, "four", "(IIII)I", 5, 6, 7, 8).Int(), 7); },
       {0x58, 0x58, 0x03}},
      {"none", "(Ljava/lang/Object;)I",
       [] { EXPECT_EQ(CallStatic(kSites, "none", "(Ljava/lang/Object;)I", (ooObject*)JavaString("x")).Int(), 1); },
       {0x57, 0x01, 0x00}},
      {"nothing", "()I", [] { EXPECT_EQ(CallStatic(kSites, "nothing", "()I").Int(), 1); }, {0x01, 0x00, 0x00}},
      {"one", "()J", [] { EXPECT_EQ(CallStatic(kSites, "one", "()J").Long(), 1); }, {0x0A, 0xCF, 0x00}},
      {"twoF", "()F", [] { EXPECT_EQ(CallStatic(kSites, "twoF", "()F").Float(), 2.0); }, {0x0D, 0xCF, 0x00}},
      {"dOne", "()D", [] { EXPECT_EQ(CallStatic(kSites, "dOne", "()D").Double(), 1.0); }, {0x0F, 0xCF, 0x00}},
      {"hundred", "(I)I", [] { EXPECT_EQ(CallStatic(kSites, "hundred", "(I)I", 5).Int(), 105); }, {0x57, 0x10, 100}},
      {"minus", "(II)I", [] { EXPECT_EQ(CallStatic(kSites, "minus", "(II)I", 1, 2).Int(), -100); },
       {0x58, 0x10, 0x9C}},
      {"thousand", "()I", [] { EXPECT_EQ(CallStatic(kSites, "thousand", "()I").Int(), 1000); }, {0x11, 0xE8, 0x03}},
  };
  for (auto& c : cases) EXPECT_EQ(SiteAfterRun(kSites, c.name, c.descriptor, c.run), c.became) << c.name;
}

TEST_F(InlineTest, CalleesBeyondThePatternsStayQuickCalls) {
  struct {
    const char* name;
    const char* descriptor;
    std::function<void()> run;
  } cases[] = {
      // Seven argument slots, five before a constant, a long constant with an argument, a
      // short constant with an argument, a synchronized body, a body that computes.
      {"seven", "(JJJI)J",
       [] { EXPECT_EQ(CallStatic(kSites, "seven", "(JJJI)J", (i64)10, (i64)20, (i64)3, 1).Long(), 8); }},
      {"five", "(IIIII)I", [] { EXPECT_EQ(CallStatic(kSites, "five", "(IIIII)I", 1, 2, 3, 4, 5).Int(), 11); }},
      {"oneOf", "(I)J", [] { EXPECT_EQ(CallStatic(kSites, "oneOf", "(I)J", 3).Long(), 1); }},
      {"thousandOf", "(I)I", [] { EXPECT_EQ(CallStatic(kSites, "thousandOf", "(I)I", 3).Int(), 1000); }},
      {"syncFive", "()I", [] { EXPECT_EQ(CallStatic(kSites, "syncFive", "()I").Int(), 5); }},
      {"sum", "(II)I", [] { EXPECT_EQ(CallStatic(kSites, "sum", "(II)I", 2, 3).Int(), 5); }},
  };
  for (auto& c : cases) {
    EXPECT_EQ(SiteAfterRun(kSites, c.name, c.descriptor, c.run, 1), std::vector<int>{0xE5}) << c.name;  // invokestatic_q
  }
}

TEST_F(InlineTest, AMethodTheVerifierRefusedIsNeverInlined) {
  // As the verifier leaves a method it rejected: flagged, its first-call check kept.
  ooMethod* refused = JavaMethod("inl/A", "refused", "()I");
  ASSERT_NE(refused, nullptr);
  refused->fVMFlags |= ooMethod::VM_VERIFYFAILED;
  for (int round = 0; round < 2; round++) {
    EXPECT_EQ(CallStatic(kSites, "refused", "()I").Thrown(),
              "java/lang/VerifyError: Method refused failed verification in class inl/A")
        << "round " << round;
  }
  ooMethod* caller = JavaMethod(kSites, "refused", "()I");
  EXPECT_EQ(CodeBytes(caller, 0, 1), std::vector<int>{0xE5});
}

TEST_F(InlineTest, InstanceCallsStayCallsAndConstructorsDropTheirEmptySuperCall) {
  // new A(4): the site calls A.<init>(I)V, which is no pattern; inside it the call of the
  // empty Object.<init> becomes a pop of the receiver.
  ooMethod* constructor = JavaMethod("inl/A", "<init>", "(I)V");
  i32 superCall = FirstInvoke(constructor);
  ooObject* made = 0;
  std::vector<int> site = SiteAfterRun(kSites, "make", "(I)Linl/A;", [&] {
    JavaResult result = CallStatic(kSites, "make", "(I)Linl/A;", 4);
    made = result.Object();
  }, 1);
  EXPECT_EQ(site, std::vector<int>{0xE4});
  EXPECT_EQ(CodeBytes(constructor, superCall), (std::vector<int>{0x57, 0xCF, 0x00}));
  ASSERT_NE(made, nullptr);

  // A trivial non-final virtual method is called through the method table; a private one
  // directly, with its null check.
  EXPECT_EQ(SiteAfterRun(kSites, "over", "(Linl/A;)I",
                         [&] { EXPECT_EQ(CallStatic(kSites, "over", "(Linl/A;)I", made).Int(), 1); }, 1),
            std::vector<int>{0xE3});
  ooMethod* callPriv = JavaMethod("inl/A", "callPriv", "()I");
  i32 privateSite = FirstInvoke(callPriv);
  EXPECT_EQ(CallStatic(kSites, "callPriv", "(Linl/A;)I", made).Int(), 3);
  EXPECT_EQ(CodeBytes(callPriv, privateSite, 1), std::vector<int>{0xE4});
}

TEST_F(InlineTest, AnEmptyFinalMethodCalledOnNullThrows) {
  // Through the resolver, then through the quick form it left.
  for (int round = 0; round < 2; round++) {
    EXPECT_EQ(CallStatic(kB, "empty", "(Linl/A;)V", (ooObject*)0).Thrown(), "java/lang/NullPointerException")
        << "round " << round;
  }
  ooMethod* caller = JavaMethod(kB, "empty", "(Linl/A;)V");
  EXPECT_EQ(CodeBytes(caller, 1, 1), std::vector<int>{0xE4});  // aload_0, then the call
}

TEST_F(InlineTest, GettersBecomeFieldReadsOnlyFromTheirGetfieldQForm) {
  ooObject* a = CallStatic(kSites, "make", "(I)Linl/A;", 31).Object();
  ASSERT_NE(a, nullptr);
  // getX's own getfield becomes getfield_qr when it first runs, after the site was resolved;
  // a later site finds getfield_qr, which is no getter pattern.
  EXPECT_EQ(SiteAfterRun(kSites, "getX", "(Linl/A;)I",
                         [&] { EXPECT_EQ(CallStatic(kSites, "getX", "(Linl/A;)I", a).Int(), 31); }, 1),
            std::vector<int>{0xE4});
  ooMethod* getX = JavaMethod("inl/A", "getX", "()I");
  EXPECT_EQ(getX->fByteCode->fCode[1], 0xEC);
  EXPECT_EQ(SiteAfterRun(kSites, "getXAgain", "(Linl/A;)I",
                         [&] { EXPECT_EQ(CallStatic(kSites, "getXAgain", "(Linl/A;)I", a).Int(), 31); }, 1),
            std::vector<int>{0xE4});

  // getY as a getter whose getfield is already in its getfield_q form (as code with word
  // offsets past 0xFFFF has it): the site reads the field itself, null check included.
  ooClass* klass = JavaClass("inl/A");
  ooField* y = ooClass::FindField(klass, JavaString("y"), JavaString("I"), 0, 0);
  ASSERT_NE(y, nullptr);
  ooMethod* getY = JavaMethod("inl/A", "getY", "()I");
  ASSERT_EQ(getY->fByteCode->fCode[1], 0xB4);
  getY->fByteCode->fCode[1] = 0xF0;
  a = CallStatic(kSites, "make", "(I)Linl/A;", 0).Object();
  ASSERT_NE(a, nullptr);
  *(i32*)((u8*)a + y->fOffset) = 77;
  u32 word = y->fOffset / 4;
  EXPECT_EQ(SiteAfterRun(kSites, "getY", "(Linl/A;)I",
                         [&] { EXPECT_EQ(CallStatic(kSites, "getY", "(Linl/A;)I", a).Int(), 77); }),
            (std::vector<int>{0xEC, (int)(word & 0xFF), (int)(word >> 8)}));
  EXPECT_EQ(CallStatic(kSites, "getY", "(Linl/A;)I", (ooObject*)0).Thrown(), "java/lang/NullPointerException");
}

// The options, switched for the calls of one test and restored after.
struct OptionScope {
  u8 saved[2] = {ooOptions::sInstance.fVerboseInline, ooOptions::sInstance.fNoInline};
  OptionScope(u8 verbose, u8 noInline) {
    ooOptions::sInstance.fVerboseInline = verbose;
    ooOptions::sInstance.fNoInline = noInline;
  }
  ~OptionScope() {
    ooOptions::sInstance.fVerboseInline = saved[0];
    ooOptions::sInstance.fNoInline = saved[1];
  }
};

TEST_F(InlineTest, VerboseInlineNamesEachRewrittenSite) {
  ooObject* a = CallStatic(kSites, "make", "(I)Linl/A;", 2).Object();
  ASSERT_NE(a, nullptr);
  ooMethod* g = JavaMethod(kB, "g", "()V");
  i32 site = FirstInvoke(g);
  std::string output;
  {
    OptionScope options(1, 0);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(CallStatic(kB, "g", "()V").Void());
    EXPECT_EQ(CallStatic(kB, "fin", "(Linl/A;)I", a).Int(), 7);
    output = testing::internal::GetCapturedStdout();
  }
  EXPECT_EQ(output,
            "[inline] Inlined call site inl/A.f()I at inl/B.g()V\n"
            "[inline] Changed virtual call to non-virtual inl/A.fin()I at inl/B.fin(Linl/A;)I\n");
  EXPECT_EQ(CodeBytes(g, site), (std::vector<int>{0x08, 0xCF, 0x00}));
}

TEST_F(InlineTest, NoInlineLeavesCallsButFinalCallsAreStillDirect) {
  ooObject* a = CallStatic(kSites, "make", "(I)Linl/A;", 2).Object();
  ASSERT_NE(a, nullptr);
  std::string output;
  std::vector<int> h, fin;
  {
    OptionScope options(1, 1);
    testing::internal::CaptureStdout();
    h = SiteAfterRun(kB, "h", "()I", [] { EXPECT_EQ(CallStatic(kB, "h", "()I").Int(), 5); }, 1);
    fin = SiteAfterRun(kB, "finNoInline", "(Linl/A;)I",
                       [&] { EXPECT_EQ(CallStatic(kB, "finNoInline", "(Linl/A;)I", a).Int(), 7); }, 1);
    output = testing::internal::GetCapturedStdout();
  }
  EXPECT_EQ(h, std::vector<int>{0xE5});
  EXPECT_EQ(fin, std::vector<int>{0xE4});
  EXPECT_EQ(output, "[inline] Changed virtual call to non-virtual inl/A.fin()I at inl/B.finNoInline(Linl/A;)I\n");
}

TEST_F(InlineTest, NothingIsInlinedWhileADebuggerIsAttached) {
  ooObject* a = CallStatic(kSites, "make", "(I)Linl/A;", 2).Object();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(JavaClass(kB), nullptr);
  ooNameSpace* nameSpace = java_harness::NameSpace();
  void* saved = nameSpace->fDebugger;
  nameSpace->fDebugger = (void*)&saved;  // any non-zero word: the quickener only asks whether one is there
  std::vector<int> site = SiteAfterRun(kB, "debugged", "()I", [] { EXPECT_EQ(CallStatic(kB, "debugged", "()I").Int(), 5); }, 1);
  std::vector<int> fin = SiteAfterRun(kB, "finDebugged", "(Linl/A;)I",
                                      [&] { EXPECT_EQ(CallStatic(kB, "finDebugged", "(Linl/A;)I", a).Int(), 7); }, 1);
  nameSpace->fDebugger = saved;
  EXPECT_EQ(site, std::vector<int>{0xE5});
  EXPECT_EQ(fin, std::vector<int>{0xE4});
}

}  // namespace
