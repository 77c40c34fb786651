// Base of the bytecode tests: the VM of this process with the fixture classes of packages bx
// and inl (java/, java14/, jasm/) on its class path, and readers of a method's code.
#ifndef BYTECODE_EXEC_SUPPORT_H
#define BYTECODE_EXEC_SUPPORT_H

#include <string>
#include <vector>

#include "classes/ooByteCode.h"
#include "tests/unit/common/java_harness.h"

class BytecodeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

// The offset of the first invoke instruction (invokevirtual to invokeinterface) in the
// method's code, -1 when there is none before a switch. Read it before the method runs: the
// first run may rewrite the call into anything.
inline i32 FirstInvoke(ooMethod* method) {
  if (method == 0 || method->fByteCode == 0) return -1;
  const u8* code = method->fByteCode->fCode;
  u32 length = method->fByteCode->fCodeLength;
  for (u32 pc = 0; pc < length;) {
    u8 op = code[pc];
    if (op >= 0xB6 && op <= 0xB9) return (i32)pc;
    u32 step = ooByteCode::kOpcodeLength[op];
    if (step == 0 || op == 0xAA || op == 0xAB) return -1;
    pc += step;
  }
  return -1;
}

// count code bytes of the method from offset.
inline std::vector<int> CodeBytes(ooMethod* method, i32 offset, int count = 3) {
  std::vector<int> bytes;
  if (method == 0 || offset < 0) return bytes;
  for (int i = 0; i < count; i++) bytes.push_back(method->fByteCode->fCode[offset + i]);
  return bytes;
}

#endif
