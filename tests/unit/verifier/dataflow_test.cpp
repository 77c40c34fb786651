// Data-flow analysis on synthetic bodies of vsyn/Host's methods and on compiled code, before
// and after it quickens: parameter marks, stores, merges, handler entries, subroutines chosen
// by the frame's return address, the cache of ten, and malformed code answered with a failure.
#include "tests/unit/verifier/verifier_support.h"

#include <map>

#include "options/ooOptions.h"
#include "verifier/ooDataFlow.h"

namespace {

enum : u8 {
  NOP = 0, ACONST_NULL = 1, ICONST_0 = 3, ICONST_1 = 4, SIPUSH = 17, ILOAD_0 = 26, ALOAD_0 = 42,
  ASTORE_0 = 75, ASTORE_1 = 76, ASTORE_2 = 77, ISTORE_1 = 60, ISTORE_2 = 61, POP = 87, IFEQ = 153,
  GOTO = 167, JSR = 168, RET = 169, TABLESWITCH = 170, ARETURN = 176, RETURN = 177, ATHROW = 191,
  GOTO_W = 200, JSR_W = 201,
};

// Gives a method of vsyn/Host a synthetic body (class-file form) while it lives.
class Body {
 public:
  Body(const char* name, const char* descriptor, u16 stack, u16 locals, std::vector<u8> code,
       std::vector<u16> handlers = {}) {
    fMethod = JavaMethod("vsyn/Host", name, descriptor);
    if (fMethod == 0) return;
    std::vector<u8> table = {(u8)(handlers.size() / 4 >> 8), (u8)(handlers.size() / 4)};
    for (u16 word : handlers) {
      table.push_back(word >> 8);
      table.push_back(word & 0xFF);
    }
    JavaResult made;
    made.fCalled = true;
    java_harness::RunCaught(
        [&] {
          fRecord = ooByteCode::Create(fMethod, code.data(), (u32)code.size(), stack, locals,
                                       handlers.empty() ? 0 : table.data(), 0, 0);
        },
        &made);
    EXPECT_FALSE(made.Threw()) << made;
    fOwn = fMethod->fByteCode;
    if (fRecord != 0) fMethod->fByteCode = fRecord;
  }
  ~Body() {
    if (fMethod == 0 || fRecord == 0) return;
    fMethod->fByteCode = fOwn;
    ooByteCode::Free(fRecord);
  }

  // The maps at pc; locals[n] is local n of the frame (the first is the locals base).
  ooDataFlowAnalysis* Maps(u32 pc, const std::vector<u32>& locals = {}, u32 returnPc = 0) {
    fFrame.assign(16, 0);
    for (size_t n = 0; n < locals.size(); n++) fFrame[15 - n] = locals[n];
    u8* returnAddress = returnPc != 0 ? Code() + returnPc : 0;
    return ooDataFlow_GetReferenceMaps(fMethod, Code() + pc, &fFrame[15], returnAddress);
  }
  u8* Code() { return fRecord->fCode; }
  u32 Address(u32 pc) { return (u32)(uintptr_t)(Code() + pc); }

  ooMethod* fMethod = 0;
  ooByteCode* fRecord = 0;
  ooByteCode* fOwn = 0;
  std::vector<u32> fFrame;
};

// "local bits / stack bits @ depth" of an analysis: "10-/1@0" is local 0 set, locals 1 and 2
// clear, one stack slot set, depth 0.
std::string Describe(ooDataFlowAnalysis* a) {
  if (a == 0) return "<failed>";
  std::string text;
  for (u32 i = 0; i < a->fLocals.fCount; i++) text += ooBitSet_Get(&a->fLocals, i) ? '1' : '0';
  text += '/';
  for (i32 i = 0; i <= a->fDepth; i++) text += ooBitSet_Get(&a->fStack, (u32)i) ? '1' : '0';
  return text + "@" + std::to_string(a->fDepth);
}

TEST_F(VerifierTest, ParametersAreMarkedByTheirKind) {
  Body sji("sji", "(Ljava/lang/String;JI)V", 1, 5, {RETURN});
  EXPECT_EQ(Describe(sji.Maps(0)), "10000/@-1");
  Body inst("inst", "()V", 1, 2, {RETURN});
  EXPECT_EQ(Describe(inst.Maps(0)), "10/@-1");
}

TEST_F(VerifierTest, StoresSetAndClearALocal) {
  Body body("v", "()V", 1, 2, {ACONST_NULL, ASTORE_1, ICONST_0, ISTORE_1, RETURN});
  EXPECT_EQ(Describe(body.Maps(1)), "00/1@0");
  EXPECT_EQ(Describe(body.Maps(2)), "01/@-1");
  EXPECT_EQ(Describe(body.Maps(3)), "01/0@0");
  EXPECT_EQ(Describe(body.Maps(4)), "00/@-1");
}

TEST_F(VerifierTest, AMergeKeepsOnlyWhatEveryPathHolds) {
  // 0 iload_0, 1 ifeq 11, 4 aconst_null, 5 astore_2, 6 aconst_null, 7 astore_1, 8 goto 15,
  // 11 aconst_null, 12 astore_1, 13 iconst_0, 14 istore_2, 15 return
  Body body("i1", "(I)V", 1, 3,
            {ILOAD_0, IFEQ, 0, 10, ACONST_NULL, ASTORE_2, ACONST_NULL, ASTORE_1, GOTO, 0, 7, ACONST_NULL, ASTORE_1,
             ICONST_0, ISTORE_2, RETURN});
  EXPECT_EQ(Describe(body.Maps(15)), "010/@-1");
  EXPECT_EQ(Describe(body.Maps(8)), "011/@-1");
}

TEST_F(VerifierTest, AHandlerStartsWithTheExceptionAlone) {
  // 0 aconst_null, 1 astore_0, 2 iconst_0, 3 pop, 4 return, 5 astore_1 (handler of 2..5), 6 return
  Body body("v", "()V", 2, 2, {ACONST_NULL, ASTORE_0, ICONST_0, POP, RETURN, ASTORE_1, RETURN}, {2, 5, 5, 0});
  EXPECT_EQ(Describe(body.Maps(5)), "10/1@0");
  EXPECT_EQ(Describe(body.Maps(6)), "11/@-1");
}

// 0 aconst_null, 1 astore_1, 2 jsr 11, 5 iconst_0, 6 istore_1, 7 jsr 11, 10 return,
// 11 astore_2, 12 nop, 13 ret 2: local 1 is a reference at the first call only.
const std::vector<u8> kTwoCalls = {ACONST_NULL, ASTORE_1, JSR, 0, 9, ICONST_0, ISTORE_1, JSR, 0, 4, RETURN,
                                   ASTORE_2, NOP, RET, 2};

TEST_F(VerifierTest, InsideASubroutineTheFramesReturnAddressChoosesTheCaller) {
  Body body("v", "()V", 1, 3, kTwoCalls);
  EXPECT_EQ(Describe(body.Maps(12, {0, 0, body.Address(5)})), "010/@-1");
  EXPECT_EQ(Describe(body.Maps(12, {0, 0, body.Address(10)})), "000/@-1");
  // At the subroutine's first instruction the address is still on the stack: the one given.
  EXPECT_EQ(Describe(body.Maps(11, {}, 5)), "010/0@0");
  EXPECT_EQ(Describe(body.Maps(11, {}, 10)), "000/0@0");
  // An address outside the code says nothing: what every caller has in common.
  EXPECT_EQ(Describe(body.Maps(12, {0, 0, 12345})), "000/@-1");
}

TEST_F(VerifierTest, FourByteBranchesAreAnalysed) {
  // 0 aconst_null, 1 astore_0, 2 jsr_w 12, 7 goto_w 15, 12 astore_1, 13 ret 1, 15 return
  Body body("v", "()V", 1, 2,
            {ACONST_NULL, ASTORE_0, JSR_W, 0, 0, 0, 10, GOTO_W, 0, 0, 0, 8, ASTORE_1, RET, 1, RETURN});
  EXPECT_EQ(Describe(body.Maps(15)), "10/@-1");
  EXPECT_EQ(Describe(body.Maps(13, {0, body.Address(7)})), "10/@-1");
}

TEST_F(VerifierTest, TheQueryAtTheEndOfTheCodeHasNothing) {
  Body body("v", "()V", 1, 2, {ACONST_NULL, ASTORE_0, RETURN});
  EXPECT_EQ(Describe(body.Maps(3)), "00/@-1");
}

TEST_F(VerifierTest, CodeThatCannotBeAnalysedIsAFailure) {
  struct Bad {
    const char* fWhat;
    u16 fStack;
    std::vector<u8> fCode;
  };
  const Bad cases[] = {
      {"a branch into an operand", 1, {GOTO, 0, 4, SIPUSH, 1, 2, POP, RETURN}},
      {"code that runs off its end", 1, {ICONST_0, POP}},
      {"a stack deeper than max_stack", 1, {ICONST_0, ICONST_0, POP, POP, RETURN}},
      {"a switch target past the end", 1,
       {ICONST_0, TABLESWITCH, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, RETURN}},
      {"a branch past the end", 0, {GOTO, 0, 100}},
  };
  for (const Bad& bad : cases) {
    Body body("v", "()V", bad.fStack, 2, bad.fCode);
    testing::internal::CaptureStdout();
    ooDataFlowAnalysis* maps = body.Maps(0);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(maps, nullptr) << bad.fWhat;
    EXPECT_EQ(printed, "NOR-Q INTERNAL ERROR: Data flow analysis failed for method vsyn/Host.v()V\n") << bad.fWhat;
  }
  // The VM goes on, and code ending on a nop is fine.
  Body ok("v", "()V", 1, 2, {ACONST_NULL, POP, RETURN, NOP});
  EXPECT_EQ(Describe(ok.Maps(1)), "00/1@0");
}

// Instruction starts of a method's code (switches end the walk: none in the methods used).
std::vector<u32> InstructionStarts(ooMethod* method) {
  std::vector<u32> starts;
  ooByteCode* code = method->fByteCode;
  for (u32 pc = 0; pc < code->fCodeLength;) {
    starts.push_back(pc);
    u32 size = ooByteCode::kOpcodeLength[code->fCode[pc]];
    if (size == 0) break;
    pc += size;
  }
  return starts;
}

TEST_F(VerifierTest, QuickenedCodeHasTheMapsItHadBeforeItRan) {
  ooMethod* run = JavaMethod("vsyn/Quick", "run", "(Lvsyn/Quick;Ljava/lang/Object;)Ljava/lang/Object;");
  ASSERT_NE(run, nullptr);
  std::vector<u32> starts = InstructionStarts(run);
  u32 locals[32] = {0};
  std::map<u32, std::string> before;
  for (u32 pc : starts) {
    before[pc] = Describe(ooDataFlow_GetReferenceMaps(run, run->fByteCode->fCode + pc, &locals[31], 0));
    EXPECT_NE(before[pc], "<failed>") << pc;
  }
  ooObject* quick = NewJavaObject("vsyn/Quick");
  ASSERT_TRUE(CallMethod(JavaMethod("vsyn/Quick", "<init>", "()V"), quick).Void());
  EXPECT_FALSE(CallStatic("vsyn/Quick", "run", "(Lvsyn/Quick;Ljava/lang/Object;)Ljava/lang/Object;", quick,
                          (ooObject*)JavaString("in")).Threw());
  u32 quickened = 0;
  std::map<u8, u32> pairs;
  for (u32 pc : starts) {
    u8 op = run->fByteCode->fCode[pc];
    quickened += op >= 202;
    if (ooByteCode::FirstOfPair(op) != op) pairs[op]++;
  }
  EXPECT_GT(quickened, 5u);
  // The field reads after aload_0, the loads of locals past 3 and the block's monitor local
  // (stored after dup, loaded for monitorexit on both exits) run as pairs.
  EXPECT_EQ(pairs[ooByteCode::kPairAload0Getfield], 3u);
  EXPECT_EQ(pairs[ooByteCode::kPairIloadLoad], 1u);
  EXPECT_EQ(pairs[ooByteCode::kPairAloadLoad], 1u);
  EXPECT_EQ(pairs[ooByteCode::kPairDupStore], 1u);
  EXPECT_EQ(pairs[ooByteCode::kPairAloadMonitorexit], 2u);
  ooDataFlow_FreeCode(run->fByteCode);
  for (u32 pc : starts) {
    EXPECT_EQ(Describe(ooDataFlow_GetReferenceMaps(run, run->fByteCode->fCode + pc, &locals[31], 0)), before[pc])
        << "at " << pc << ", opcode " << (int)run->fByteCode->fCode[pc];
  }
}

// A field read quickened after the method's first walk pairs with an aload_0 before it, but not
// with an operand byte that looks like one.
TEST_F(VerifierTest, ALateFieldReadPairsOnlyWithARealLoad) {
  ooMethod* method = JavaMethod("vsyn/Quick", "operandByte", "(Lvsyn/Quick;)I");
  ASSERT_NE(method, nullptr);
  const u8* code = method->fByteCode->fCode;
  u32 wide = 0;  // the start of "aload 42; getfield; aload_0; getfield"
  for (u32 pc : InstructionStarts(method)) {
    if (code[pc] == 0x19 && code[pc + 1] == 42 && code[pc + 2] == 0xB4 && code[pc + 5] == 0x2A) wide = pc;
  }
  ASSERT_NE(wide, 0u);
  ooObject* quick = NewJavaObject("vsyn/Quick");
  ASSERT_TRUE(CallMethod(JavaMethod("vsyn/Quick", "<init>", "()V"), quick).Void());
  for (int run = 0; run < 2; run++) {
    EXPECT_EQ(CallStatic("vsyn/Quick", "operandByte", "(Lvsyn/Quick;)I", quick).Int(), 7) << run;
  }
  EXPECT_EQ(code[wide], 0x19);
  EXPECT_EQ(code[wide + 1], 42);
  EXPECT_EQ(ooByteCode::FirstOfPair(code[wide + 2]), code[wide + 2]);
  EXPECT_NE(code[wide + 2], 0xB4) << "the first field read never quickened";
  EXPECT_EQ(code[wide + 5], ooByteCode::kPairAload0Getfield);
}

// A VM with the debug server forms no pairs: a breakpoint or a step may then patch any
// instruction and be met there.
TEST_F(VerifierTest, NoPairsFormUnderTheDebugServer) {
  ooMethod* debugged = JavaMethod("vsyn/Quick", "debugged", "(Lvsyn/Quick;III)I");
  ASSERT_NE(debugged, nullptr);
  std::vector<u32> starts = InstructionStarts(debugged);
  ooObject* quick = NewJavaObject("vsyn/Quick");
  ASSERT_TRUE(CallMethod(JavaMethod("vsyn/Quick", "<init>", "()V"), quick).Void());
  u8 saved = ooOptions::sInstance.fDebug;
  ooOptions::sInstance.fDebug = 1;
  JavaResult result = CallStatic("vsyn/Quick", "debugged", "(Lvsyn/Quick;III)I", quick, 1, 2, 3);
  ooOptions::sInstance.fDebug = saved;
  EXPECT_EQ(result.Int(), 17);  // d 3, e 6 then 15, and the count 2
  u32 quickened = 0;
  for (u32 pc : starts) {
    u8 op = debugged->fByteCode->fCode[pc];
    quickened += op >= 202;
    EXPECT_EQ(ooByteCode::FirstOfPair(op), op) << "a pair at " << pc;
  }
  EXPECT_GT(quickened, 0u) << "nothing quickened: the walk never ran";
}

// Methods with code of the classes given, in order.
std::vector<ooMethod*> MethodsWithCode(std::initializer_list<const char*> classes) {
  std::vector<ooMethod*> methods;
  for (const char* name : classes) {
    ooClass* klass = JavaClass(name);
    if (klass == 0) continue;
    for (u32 i = 0; i < klass->fMethodCount; i++) {
      if (klass->fMethods[i].fByteCode != 0 && (klass->fMethods[i].fFlags & ooMethod::NATIVE) == 0) {
        methods.push_back(&klass->fMethods[i]);
      }
    }
  }
  return methods;
}

TEST_F(VerifierTest, TheCacheKeepsTheTenMostRecentlyUsed) {
  std::vector<ooMethod*> methods = MethodsWithCode({"vok/Shapes", "vok14/Finally"});
  ASSERT_GE(methods.size(), 11u);
  ooDataFlow_FreeAll();
  std::vector<ooDataFlowAnalysis*> made;
  u32 locals[4] = {0};
  for (u32 i = 0; i < 11; i++) {
    ooMethod* m = methods[i];
    made.push_back(ooDataFlow_GetReferenceMaps(m, m->fByteCode->fCode, &locals[3], 0));
    ASSERT_NE(made.back(), nullptr) << i;
    EXPECT_EQ(ooDataFlow_InUse(), made.back());
  }
  EXPECT_EQ(ooDataFlow_CachedCount(), 10u);
  EXPECT_EQ(methods[0]->fByteCode->fFlowInfo, nullptr);
  EXPECT_NE(methods[1]->fByteCode->fFlowInfo, nullptr);
  EXPECT_EQ(ooDataFlow_LeastRecentlyUsed(), made[1]);
  // Asked again, a cached analysis is the same record, now the most recently used.
  EXPECT_EQ(ooDataFlow_GetReferenceMaps(methods[1], methods[1]->fByteCode->fCode, &locals[3], 0), made[1]);
  EXPECT_EQ(ooDataFlow_CachedCount(), 10u);
  EXPECT_EQ(ooDataFlow_LeastRecentlyUsed(), made[2]);
  // The one in use survives emptying the cache.
  ooDataFlow_FreeAll();
  EXPECT_EQ(ooDataFlow_CachedCount(), 1u);
  EXPECT_EQ(ooDataFlow_InUse(), made[1]);
}

// Every method of the fixture classes (1.4 subroutines included) is analysed, and every
// instruction start can be asked.
TEST_F(VerifierTest, EveryCompiledMethodIsAnalysed) {
  std::vector<ooMethod*> methods =
      MethodsWithCode({"vok/Shapes", "vok14/Finally", "vok/Shapes$Square", "vok/Shapes$1", "vsyn/Host"});
  u32 locals[300] = {0};
  for (ooMethod* m : methods) {
    ooByteCode* code = m->fByteCode;
    for (u32 pc = 0; pc < code->fCodeLength;) {
      ooDataFlowAnalysis* a = ooDataFlow_GetReferenceMaps(m, code->fCode + pc, &locals[299], 0);
      EXPECT_NE(a, nullptr) << java_harness::Text(m->fName) << " at " << pc;
      u8 op = code->fCode[pc];
      if (op == 170 || op == 171) break;
      pc += ooByteCode::kOpcodeLength[ooByteCode::FirstOfPair(op)];
    }
  }
}

}  // namespace
