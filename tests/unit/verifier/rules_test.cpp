// The instruction and structure rules on synthetic method bodies: each case gives a method of
// vsyn/Host a body of its own (class-file form, normalised as the parser would) and checks
// what the verifier answers. Bodies here need no constant-pool entries; the corpus covers the
// rules that do.
#include "tests/unit/verifier/verifier_support.h"

#include <initializer_list>

namespace {

// The tests here put hand-written bytecode into methods of vsyn/Host and compare the text of
// whatever verification throws, an empty string meaning the body verified. CheckAll walks a table
// of Body cases and hands each to Verify, which builds a code record, swaps it into the method,
// runs the verifier and swaps the method's own code back. VerifyNormalised and the last test skip
// ooByteCode::Create and allocate the record themselves, so they can present code that Create
// would refuse. The cases share the same few methods, so each run has to restore the code pointer
// and the failure flag before the next one starts.
enum : u8 {
  NOP = 0, ACONST_NULL = 1, ICONST_0 = 3, ICONST_1 = 4, LCONST_0 = 9, LCONST_1 = 10, FCONST_0 = 11,
  BIPUSH = 16, SIPUSH = 17, LDC = 18, ILOAD = 21, LLOAD = 22, ALOAD = 25, ILOAD_0 = 26, ILOAD_1 = 27, LLOAD_0 = 30,
  FLOAD_0 = 34, ALOAD_0 = 42, ALOAD_1 = 43, IALOAD = 46, BALOAD = 51, ISTORE = 54, ISTORE_0 = 59,
  ISTORE_1 = 60, LSTORE_0 = 63, ASTORE_0 = 75, ASTORE_1 = 76, IASTORE = 79, BASTORE = 84, POP = 87, POP2 = 88,
  DUP = 89, DUP2 = 92, SWAP = 95, IADD = 96, L2I = 136, IINC = 132, IFEQ = 153, IF_ICMPLT = 161,
  IF_ACMPEQ = 165, GOTO = 167, JSR = 168, RET = 169, TABLESWITCH = 170, LOOKUPSWITCH = 171, IRETURN = 172,
  ARETURN = 176, RETURN = 177, INVOKEDYNAMIC = 186, NEWARRAY = 188, ARRAYLENGTH = 190, ATHROW = 191,
  MONITORENTER = 194, INVOKEVIRTUAL_RTQ = 203,
};

// The type-mismatch error with both types named.
#define Mismatch(expected, got) "java/lang/VerifyError: type mismatch: expected type " expected " got type " got

struct Body {
  const char* fWhat;
  // The name and descriptor must pick out an existing method of vsyn/Host. That method supplies
  // the parameter types, the return type and whether there is a receiver; only the code, the
  // limits and the handlers come from the case.
  const char* fMethod;
  const char* fDescriptor;
  u16 fStack;
  u16 fLocals;
  std::vector<u8> fCode;
  const char* fThrown;                // "" when the body verifies
  std::vector<u16> fHandlers = {};  // {start, end, handler, catch type} each
};

// Builds an exception table in class-file layout: a 16-bit entry count, then four 16-bit words per
// entry, high byte first. {0, 1, 2, 0} becomes 00 01, 00 00, 00 01, 00 02, 00 00.
std::vector<u8> BigEndianTable(const std::vector<u16>& entries) {
  std::vector<u8> table;
  u16 count = (u16)(entries.size() / 4);
  table.push_back(count >> 8);
  table.push_back(count & 0xFF);
  for (u16 word : entries) {
    table.push_back(word >> 8);
    table.push_back(word & 0xFF);
  }
  return table;
}

// What verifying the body as the method's code throws ("" for nothing). The method gets its
// own code back afterwards.
std::string Verify(const Body& body) {
  ooMethod* method = JavaMethod("vsyn/Host", body.fMethod, body.fDescriptor);
  // A mistyped name or descriptor gives a text that no case expects, so the case fails instead of
  // passing as "nothing thrown".
  if (method == 0) return "<no method>";
  std::vector<u8> table = BigEndianTable(body.fHandlers);
  ooByteCode* record = 0;
  JavaResult made;
  made.fCalled = true;
  java_harness::RunCaught(
      [&] {
        // Create receives a null table when the case has no handlers, not a table with a count of
        // zero.
        record = ooByteCode::Create(method, body.fCode.data(), (u32)body.fCode.size(), body.fStack, body.fLocals,
                                    body.fHandlers.empty() ? 0 : table.data(), 0, 0);
      },
      &made);
  // Leaves before the method has been touched, so there is nothing to restore. The prefix lets a
  // case state that the code was refused while the record was being made and not by the verifier.
  if (made.Threw()) return "normalising: " + made.Thrown();
  ooByteCode* own = method->fByteCode;
  // From here until the pointer is put back, the method runs on borrowed code, so no early return
  // may be added in between.
  method->fByteCode = record;
  JavaResult result;
  result.fCalled = true;
  ooVerifierContext* context = ooVerifierContext_Create((ooJClass*)method->fClass);
  // RunCaught keeps a thrown Java exception in result, so the cleanup below runs whether or not
  // the body verifies.
  java_harness::RunCaught([&] { ooVerifier_VerifyMethod(context, method); }, &result);
  ooVerifierContext_Free(context);
  method->fByteCode = own;
  // The flag belongs to the method, not to the record. Left set, it would mark vsyn/Host's method
  // as failed after its own code is back.
  method->fVMFlags &= (u16)~ooMethod::VM_VERIFYFAILED;
  // Freed only once the method points at its own code again; the other order would leave it with a
  // dangling pointer for a moment.
  ooByteCode::Free(record);
  return result.Thrown();
}

void CheckAll(std::initializer_list<Body> bodies) {
  for (const Body& body : bodies) {
    std::string expected = body.fThrown;
    // A text without a colon is taken as a bare VerifyError message and gets the class name in
    // front. Texts that contain a colon, such as those from Mismatch or those starting with
    // "normalising:", are compared as written, so a message with a colon of its own must be given
    // with its class name.
    if (!expected.empty() && expected.find(':') == std::string::npos) expected = "java/lang/VerifyError: " + expected;
    EXPECT_EQ(Verify(body), expected) << body.fWhat;
  }
}

TEST_F(VerifierTest, LocalsAndTheirTypes) {
  // A long fills two locals. In the overwritten case it sits in locals 0 and 1, and istore_1
  // replaces its second half, which also makes local 0 unset; hence "unset" and not "long" in the
  // message. For sji the String is local 0, the long locals 1 and 2, and the int local 3.
  CheckAll({
      {"iload of a float parameter", "f", "(F)V", 1, 1, {ILOAD_0, POP, RETURN}, Mismatch("int", "float")},
      {"fload of the same", "f", "(F)V", 1, 1, {FLOAD_0, POP, RETURN}, ""},
      {"istore past max_locals", "v", "()V", 1, 1, {ICONST_0, ISTORE, 1, RETURN}, "use of illegal local variable"},
      {"iload of an unset local", "v", "()V", 1, 1, {ILOAD_0, POP, RETURN}, Mismatch("int", "unset")},
      {"a long stored and read back", "i", "()I", 2, 2, {LCONST_1, LSTORE_0, LLOAD_0, L2I, IRETURN}, ""},
      {"lload after its second half was overwritten", "v", "()V", 2, 2,
       {LCONST_1, LSTORE_0, ICONST_0, ISTORE_1, LLOAD_0, POP2, RETURN}, Mismatch("long", "unset")},
      {"lload reaching past max_locals", "v", "()V", 2, 1, {LLOAD, 0, POP2, RETURN}, "use of illegal local variable"},
      {"iinc of a float", "f", "(F)V", 0, 1, {IINC, 0, 1, RETURN}, Mismatch("int", "float")},
      {"the receiver of an instance method", "inst", "()V", 1, 1, {ALOAD_0, POP, RETURN}, ""},
      {"parameters after a long", "sji", "(Ljava/lang/String;JI)V", 1, 4, {ALOAD_0, POP, ILOAD, 3, POP, RETURN}, ""},
      {"a long parameter read as an int", "jj", "(JJ)V", 1, 4, {ILOAD_1, POP, RETURN}, Mismatch("int", "long (second word)")},
  });
}

TEST_F(VerifierTest, ParametersMustFitTheLocals) {
  // (JJ) needs four locals. Three give a VerifyError and one a ClassFormatError, and both come
  // from the verification step, since neither text has the "normalising:" prefix.
  CheckAll({
      {"(JJ) in three locals", "jj", "(JJ)V", 0, 3, {RETURN}, "Insufficient number of locals for parameters"},
      {"(JJ) in one local", "jj", "(JJ)V", 0, 1, {RETURN},
       "java/lang/ClassFormatError: Insufficient number of locals for parameters"},
      {"a receiver without locals", "inst", "()V", 0, 0, {RETURN},
       "java/lang/ClassFormatError: Insufficient number of locals for parameters"},
      {"(JJ) in four locals", "jj", "(JJ)V", 0, 4, {RETURN}, ""},
  });
}

TEST_F(VerifierTest, TheOperandStack) {
  // The limits are chosen so that only the rule under test can fail. Dup of a long has max_stack
  // 3, enough for the long's two words and one more, so the error concerns the split long and not
  // the depth. Two pops of a long are refused although the word count would balance. The if_acmpeq
  // at 2 jumps by 3 to 5, which is also the next instruction, so both paths agree and only the
  // operand types matter.
  CheckAll({
      {"pop of an empty stack", "v", "()V", 1, 0, {POP, RETURN}, "stack underflow"},
      {"a push past max_stack", "v", "()V", 1, 0, {ICONST_0, ICONST_0, POP2, RETURN}, "stack overflow"},
      {"pop of a long's upper half", "v", "()V", 2, 0, {LCONST_0, POP, POP, RETURN}, "illegal use of double or long"},
      {"dup of a long", "v", "()V", 3, 0, {LCONST_0, DUP, POP, POP2, RETURN}, "illegal use of double or long"},
      {"swap of a long", "v", "()V", 2, 0, {LCONST_0, SWAP, POP2, RETURN}, "illegal use of double or long"},
      {"dup2 of a long", "v", "()V", 4, 0, {LCONST_0, DUP2, POP2, POP2, RETURN}, ""},
      {"iadd of a float", "i", "()I", 2, 0, {FCONST_0, ICONST_1, IADD, IRETURN}, Mismatch("int", "float")},
      {"if_acmpeq of ints", "v", "()V", 2, 0, {ICONST_0, ICONST_0, IF_ACMPEQ, 0, 3, RETURN}, Mismatch("reference", "int")},
      {"monitorenter of an int", "v", "()V", 1, 0, {ICONST_0, MONITORENTER, RETURN}, Mismatch("reference", "int")},
      {"athrow of null", "v", "()V", 1, 0, {ACONST_NULL, ATHROW}, ""},
  });
}

TEST_F(VerifierTest, ArraysByElementKind) {
  // An element type must match exactly, with baload and bastore also accepting boolean arrays.
  // Null passes as an array of the needed kind. An int where iaload wants its array is reported
  // against "reference", but arraylength reports "array".
  CheckAll({
      {"iaload of an int array", "i", "()I", 2, 0, {ICONST_1, NEWARRAY, 10, ICONST_0, IALOAD, IRETURN}, ""},
      {"iaload of a float array", "i", "()I", 2, 0, {ICONST_1, NEWARRAY, 6, ICONST_0, IALOAD, IRETURN}, Mismatch("[I", "[F")},
      {"baload of a boolean array", "i", "()I", 2, 0, {ICONST_1, NEWARRAY, 4, ICONST_0, BALOAD, IRETURN}, ""},
      {"bastore into a boolean array", "v", "()V", 3, 0,
       {ICONST_1, NEWARRAY, 4, ICONST_0, ICONST_1, BASTORE, RETURN}, ""},
      {"iastore into a long array", "v", "()V", 3, 0,
       {ICONST_1, NEWARRAY, 11, ICONST_0, ICONST_1, IASTORE, RETURN}, Mismatch("[I", "[J")},
      {"iaload of an int", "i", "()I", 2, 0, {ICONST_1, ICONST_0, IALOAD, IRETURN}, Mismatch("reference", "int")},
      {"iaload of null", "i", "()I", 2, 0, {ACONST_NULL, ICONST_0, IALOAD, IRETURN}, ""},
      {"arraylength of an int", "i", "()I", 1, 0, {ICONST_0, ARRAYLENGTH, IRETURN}, Mismatch("array", "int")},
      {"newarray of type 3", "v", "()V", 1, 0, {ICONST_1, NEWARRAY, 3, POP, RETURN}, "illegal type for newarray"},
      {"aaload of an int array", "obj", "()Ljava/lang/Object;", 2, 1,
       {ICONST_1, NEWARRAY, 10, ICONST_0, 50, ARETURN}, Mismatch("[Ljava/lang/Object;", "[I")},
  });
}

TEST_F(VerifierTest, ReturnsMatchTheDescriptor) {
  // The return opcode is compared with the descriptor before its operand is looked at: areturn of
  // null in an int method is an illegal return type, while areturn of an int in an Object method
  // gets as far as a type mismatch.
  CheckAll({
      {"return in an int method", "i", "()I", 0, 0, {RETURN}, "illegal return type"},
      {"areturn in an int method", "i", "()I", 1, 0, {ACONST_NULL, ARETURN}, "illegal return type"},
      {"ireturn in a void method", "v", "()V", 1, 0, {ICONST_0, IRETURN}, "illegal return type"},
      {"areturn of an int", "obj", "()Ljava/lang/Object;", 1, 1, {ICONST_0, ARETURN}, Mismatch("java/lang/Object", "int")},
      {"areturn of null", "obj", "()Ljava/lang/Object;", 1, 1, {ACONST_NULL, ARETURN}, ""},
  });
}

// Bad targets count only where flow reaches them: the same goto by 100 passes after a return and
// fails as the first instruction. Falling through counts as flow too, so the ifeq at 1, whose jump
// by -1 lands validly on 0, still fails because its other path leaves the code at 4.
TEST_F(VerifierTest, ControlFlowAndBlocks) {
  // Branch offsets are relative to the branch opcode. In the loop, if_icmplt at 8 jumps by 0xFFFA,
  // which is -6, back to the iinc at 2. In the join case, ifeq at 1 jumps to the return at 5 with
  // an empty stack, while the path through iconst_0 at 4 arrives there with one entry.
  CheckAll({
      {"a loop", "v", "()V", 2, 1,
       {ICONST_0, ISTORE_0, IINC, 0, 1, ILOAD_0, BIPUSH, 10, IF_ICMPLT, 0xFF, 0xFA, RETURN}, ""},
      {"a branch into an operand", "v", "()V", 1, 0, {GOTO, 0, 4, SIPUSH, 1, 2, POP, RETURN}, "illegal jump target"},
      {"a branch past the end, never reached", "v", "()V", 0, 0, {RETURN, GOTO, 0, 100}, ""},
      {"a branch past the end, reached", "v", "()V", 0, 0, {GOTO, 0, 100}, "illegal code is reachable"},
      {"a branch before the start", "v", "()V", 0, 0, {NOP, GOTO, 0xFF, 0xF0}, "illegal code is reachable"},
      {"falling off the end", "v", "()V", 1, 0, {ICONST_0, POP}, "illegal end of code"},
      {"a conditional at the end", "v", "()V", 1, 0, {ICONST_0, IFEQ, 0xFF, 0xFF}, "illegal end of code"},
      {"depths 0 and 1 at a join", "i1", "(I)V", 1, 1, {ILOAD_0, IFEQ, 0, 4, ICONST_0, RETURN},
       "inconsistent stack depths"},
      {"ifeq of a float", "v", "()V", 1, 0, {FCONST_0, IFEQ, 0, 3, RETURN}, Mismatch("int", "float")},
      // Opcodes no class file holds are refused before verification, reached or not.
      {"an illegal opcode reached", "v", "()V", 0, 0, {INVOKEDYNAMIC, 0, 0, 0, 0, RETURN},
       "normalising: java/lang/VerifyError"},
      {"a quick opcode reached", "v", "()V", 1, 0, {ACONST_NULL, INVOKEVIRTUAL_RTQ, 0, 0, RETURN},
       "normalising: java/lang/VerifyError"},
      {"a quick opcode after a return", "v", "()V", 0, 0, {RETURN, INVOKEVIRTUAL_RTQ, 0, 0},
       "normalising: java/lang/VerifyError"},
  });
}

// Switch operands: padding to a 4-byte boundary, then default, low, high and offsets (or the
// pair count and pairs), all relative to the switch opcode at 1.
TEST_F(VerifierTest, Switches) {
  // With the opcode at 1, two padding bytes put the default at 4. In the first case low and high
  // follow at 8 and 12 and two offsets at 16 and 20, so the return is at 24 and every offset is
  // 23. In the last case 1 + 13 is 14, the second operand byte of the sipush at 12.
  CheckAll({
      {"a tableswitch", "i1", "(I)V", 1, 1,
       {ILOAD_0, TABLESWITCH, 0, 0, 0, 0, 0, 23, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 23, 0, 0, 0, 23, RETURN}, ""},
      {"a lookupswitch with keys out of order", "i1", "(I)V", 1, 1,
       {ILOAD_0, LOOKUPSWITCH, 0, 0, 0, 0, 0, 27, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 27, 0, 0, 0, 1, 0, 0, 0, 27,
        RETURN},
       "illegal order of lookupswitch entries"},
      {"a switch on a float", "f", "(F)V", 1, 1,
       {FLOAD_0, LOOKUPSWITCH, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, RETURN}, Mismatch("int", "float")},
      {"a switch target into an operand", "i1", "(I)V", 1, 1,
       {ILOAD_0, LOOKUPSWITCH, 0, 0, 0, 0, 0, 13, 0, 0, 0, 0, SIPUSH, 0, 0, POP, RETURN}, "illegal jump target"},
  });
}

// jsr pushes a return address; a subroutine stores it and returns with ret.
TEST_F(VerifierTest, Subroutines) {
  // In most cases jsr at 0 jumps by 4 over the return at 3 to the astore_0 at 4. A return address
  // is a type of its own: astore may store it, but neither aload nor iload may read it back. In
  // the recursive case the jsr at 5 jumps by -1 to the astore_0 at 4, the start of the subroutine
  // it is already in.
  CheckAll({
      {"a subroutine", "v", "()V", 1, 1, {JSR, 0, 4, RETURN, ASTORE_0, RET, 0}, ""},
      {"aload of a return address", "v", "()V", 1, 1, {JSR, 0, 4, RETURN, ASTORE_0, ALOAD_0, POP, RET, 0},
       "illegal operation on code address"},
      {"iload of a return address", "v", "()V", 1, 1, {JSR, 0, 4, RETURN, ASTORE_0, ILOAD_0, POP, RET, 0},
       "illegal operation on code address"},
      {"jsr without room for the address", "v", "()V", 0, 1, {JSR, 0, 4, RETURN, ASTORE_0, RET, 0},
       "stack overflow"},
      {"a ret on an int", "v", "()V", 1, 1, {ICONST_0, ISTORE_0, RET, 0}, Mismatch("return address", "int")},
      {"an unreachable second ret", "v", "()V", 1, 1, {JSR, 0, 4, RETURN, ASTORE_0, RET, 0, RET, 0}, ""},
      {"one subroutine called twice", "v", "()V", 1, 2,
       {JSR, 0, 7, JSR, 0, 4, RETURN, ASTORE_0, RET, 0}, ""},
      {"a subroutine calling itself", "v", "()V", 2, 1, {JSR, 0, 4, RETURN, ASTORE_0, JSR, 0xFF, 0xFF},
       "illegal recursive jsr"},
  });
}

TEST_F(VerifierTest, ExceptionHandlers) {
  // A range includes its start and excludes its end, so {1, 1} covers nothing. Entering a handler
  // puts the exception on the stack, which is why max_stack 0 overflows. A handler's locals merge
  // the states seen across the range: in the last case local 0 is null at 2 and an int after the
  // istore_0 at 3, so at handler 5 it is a conflict that aload_0 cannot read.
  CheckAll({
      {"a handler", "v", "()V", 1, 0, {NOP, RETURN, ATHROW}, "", {0, 1, 2, 0}},
      {"an empty range", "v", "()V", 1, 0, {NOP, RETURN, ATHROW}, "illegal exception handler offsets", {1, 1, 2, 0}},
      {"a range past the end", "v", "()V", 1, 0, {NOP, RETURN, ATHROW}, "illegal exception handler offsets",
       {0, 4, 2, 0}},
      {"a handler past the end", "v", "()V", 1, 0, {NOP, RETURN, ATHROW}, "illegal exception handler offsets",
       {0, 1, 3, 0}},
      {"a handler inside an operand", "v", "()V", 1, 0, {SIPUSH, 0, 0, POP, RETURN}, "illegal jump target",
       {0, 3, 1, 0}},
      {"a handler without stack room", "v", "()V", 0, 0, {NOP, RETURN, ATHROW}, "stack overflow", {0, 1, 2, 0}},
      {"a handler sees a local set before the range", "v", "()V", 1, 1,
       {ACONST_NULL, ASTORE_0, NOP, RETURN, POP, ALOAD_0, ATHROW}, "", {2, 4, 4, 0}},
      {"a handler sees every type a local had in the range", "v", "()V", 1, 1,
       {ACONST_NULL, ASTORE_0, ICONST_0, ISTORE_0, RETURN, POP, ALOAD_0, ATHROW}, Mismatch("reference", "conflict"), {2, 5, 5, 0}},
  });
}

// Normalisation checks the u16 indexes of member and class instructions; ldc's u8 index is the
// verifier's to check.
TEST_F(VerifierTest, ConstantPoolIndexesAreChecked) {
  // The first case relies on vsyn/Host's constant pool having no more than 250 entries; a fixture
  // that grows past that needs a larger index here.
  CheckAll({
      {"ldc past the pool", "v", "()V", 1, 0, {LDC, 250, POP, RETURN}, "constant pool index out of range"},
      {"ldc of entry 0", "v", "()V", 1, 0, {LDC, 0, POP, RETURN}, "constant pool index out of range"},
  });
}

TEST_F(VerifierTest, AnArrayInstructionOnAnObject) {
  // This message stops at the expected type, so Mismatch cannot build it, and the colon inside it
  // means the class name must be written out.
  CheckAll({
      {"iaload of a String", "sji", "(Ljava/lang/String;JI)V", 2, 4, {ALOAD_0, ICONST_0, IALOAD, POP, RETURN},
       "java/lang/VerifyError: type mismatch: expected array"},
  });
}

// What the verifier answers for a code record made by hand in the normalised form (operands
// little-endian), 0 stack and locals: the structure checks for code that normalisation, which
// refuses such code in class files, never hands over.
std::string VerifyNormalised(const std::vector<u8>& code) {
  ooMethod* method = JavaMethod("vsyn/Host", "v", "()V");
  if (method == 0) return "<no method>";
  // calloc leaves every field not set below at zero, including the number of locals. The four
  // spare bytes after the code are zero too and are not counted in fCodeLength.
  ooByteCode* record = (ooByteCode*)calloc(1, sizeof(ooByteCode) + code.size() + 4);
  // Room for the iconst_0 that precedes each switch, so that the stack limit does not fail before
  // the structure check does.
  record->fStackSize = 2;
  record->fCodeLength = (u16)code.size();
  memcpy(record->fCode, code.data(), code.size());
  ooByteCode* own = method->fByteCode;
  method->fByteCode = record;
  ooVerifierContext* context = ooVerifierContext_Create((ooJClass*)method->fClass);
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { ooVerifier_VerifyMethod(context, method); }, &result);
  ooVerifierContext_Free(context);
  method->fByteCode = own;
  method->fVMFlags &= (u16)~ooMethod::VM_VERIFYFAILED;
  // The record came from calloc, so it goes back with free and not through ooByteCode::Free as in
  // Verify.
  free(record);
  return result.Thrown();
}

// The switch words are little-endian here: 0xFE, 0xFF, 0xFF, 0xFF is -2 pairs. In the offsets case
// low 0 and high 3 call for four offsets, 16 bytes from 16 on, but the code ends at 20. The cut
// lookupswitch stops at 8, just where its pair count would begin.
TEST_F(VerifierTest, MalformedNormalisedCode) {
  const u8 WIDE = 196;
  const struct {
    const char* fWhat;
    std::vector<u8> fCode;
    const char* fThrown;
  } cases[] = {
      {"a tableswitch with high below low",
       {ICONST_0, TABLESWITCH, 0, 0, 19, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, RETURN}, "illegal tableswitch range"},
      {"a lookupswitch with -2 pairs", {ICONST_0, LOOKUPSWITCH, 0, 0, 11, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, RETURN},
       "illegal lookupswitch num pairs"},
      {"a tableswitch whose offsets pass the end",
       {ICONST_0, TABLESWITCH, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 19, 0, 0, 0}, "illegal end of opcode"},
      {"a lookupswitch head cut by the end", {ICONST_0, LOOKUPSWITCH, 0, 0, 11, 0, 0, 0}, "illegal end of opcode"},
      {"a sipush cut by the end", {NOP, SIPUSH, 0}, "illegal end of opcode"},
      {"a wide prefix left over", {WIDE, NOP, RETURN}, "illegal wide prefix"},
  };
  for (const auto& c : cases) {
    // The class name is always added here, unlike in CheckAll, so the texts in this table must be
    // bare messages.
    EXPECT_EQ(VerifyNormalised(c.fCode), std::string("java/lang/VerifyError: ") + c.fThrown) << c.fWhat;
  }
}

TEST_F(VerifierTest, EmptyCodeIsRefused) {
  ooMethod* method = JavaMethod("vsyn/Host", "v", "()V");
  // Stops before any code has been swapped, so the method needs no restoring on this path.
  ASSERT_NE(method, nullptr);
  // Normalisation refuses empty code, so the record is made by hand.
  ooByteCode* empty = (ooByteCode*)calloc(1, sizeof(ooByteCode) + 4);
  ooByteCode* own = method->fByteCode;
  // The record's fCodeLength is still zero from calloc, and that is what makes the code empty.
  method->fByteCode = empty;
  ooVerifierContext* context = ooVerifierContext_Create((ooJClass*)method->fClass);
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { ooVerifier_VerifyMethod(context, method); }, &result);
  ooVerifierContext_Free(context);
  method->fByteCode = own;
  method->fVMFlags &= (u16)~ooMethod::VM_VERIFYFAILED;
  free(empty);
  // Checked last, so a mismatch cannot keep the method from getting its own code back.
  EXPECT_EQ(result.Thrown(), "java/lang/VerifyError: illegal empty code attribute");
}

}  // namespace
