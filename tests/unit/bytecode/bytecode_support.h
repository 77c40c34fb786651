// Shared fixture of the code-record tests: the heaps, the primordial thread record and the
// exception creators (made once per process), a method whose class has a constant pool of a
// chosen size, and helpers that build records and report what a call threw.
#ifndef BYTECODE_SUPPORT_H
#define BYTECODE_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classes/ooByteCode.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "memory/ooMemory.h"
#include "tests/unit/common/vm_world.h"

typedef std::vector<u8> Bytes;

class ByteCodeTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Create over the bytes with the given class-file tables (each starting with its big-endian
  // count; empty for none) and a constant pool of constantCount entries.
  ooByteCode* Build(const Bytes& code, u32 constantCount = 16, const Bytes& exceptions = {},
                    const Bytes& lines = {}, const Bytes& locals = {});
  // The normalised code of a record.
  static Bytes CodeOf(ooByteCode* record) { return Bytes(record->fCode, record->fCode + record->fCodeLength); }

  // Runs body inside a try frame: "" when it returned, else the class name of the Java
  // throwable it threw ("<other>" for another kind of throw).
  static std::string Thrown(const std::function<void()>& body) { return ThrownBy(body); }

  ooJClass* fClass = nullptr;
  ooMethod fMethod{};
  std::vector<ooByteCode*> fRecords;  // freed at tear-down
};

// A class-file table: the big-endian count, then each u16 word big-endian.
Bytes ClassFileTable(u16 count, std::initializer_list<u16> words);

#endif
