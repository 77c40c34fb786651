// Fuzz target of the bytecode verifier and the data-flow analysis: a method's code, max_stack,
// max_locals and handler table, put in place of the code of one method of a compiled class, so
// that the constant pool fits the code's indexes. The class file is parsed, laid out and linked
// with verification on, then every method of the record is analysed at its instruction starts,
// verified or not. Each step must finish with its records or a Java error, never read or write
// outside what it was given, and end (merges only move types up); code the verifier accepts
// must also pass a second, independent reading of its structure.
// Input: root (u8: the class directory, index into QUIRN_VERIFIER_FUZZ_ROOTS), the class name
// (u8 length, text), the method (u8: index among the class's methods with code), then max_stack,
// max_locals and the code length (u16 each, big-endian), the code, the handler count (u16) and
// the handlers (8 bytes each). Fields the input cuts short are taken as zero; the code is at
// most what the input holds.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooClassPath.h"
#include "classes/ooClassSource.h"
#include "classes/ooDirectoryEntry.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "options/ooOptions.h"
#include "tests/fuzz/fuzz_java.h"
#include "verifier/ooDataFlow.h"

namespace {

std::vector<std::string> sRoots;
std::map<std::string, std::string> sClassFiles;  // "root/name" -> bytes ("" when absent)

// A bounded reader of the input; reads past the end give zeros.
struct Input {
  const u8* fData;
  size_t fSize;
  size_t fAt = 0;
  u32 U1() { return fAt < fSize ? fData[fAt++] : (fAt++, 0); }
  u32 U2() {
    u32 high = U1();
    return high << 8 | U1();
  }
  // count bytes, or as many as are left when pad is false.
  std::string Bytes(size_t count, bool pad = true) {
    size_t start = fAt < fSize ? fAt : fSize;
    size_t end = fAt + count < fSize ? fAt + count : fSize;
    fAt += count;
    std::string bytes((const char*)fData + start, end - start);
    if (pad) bytes.resize(count, '\0');
    return bytes;
  }
};

const std::string& ClassFile(u32 root, const std::string& name) {
  std::string key = sRoots[root] + "/" + name;
  auto found = sClassFiles.find(key);
  if (found != sClassFiles.end()) return found->second;
  std::string bytes;
  if (name.find("..") == std::string::npos) {
    if (FILE* file = fopen((key + ".class").c_str(), "rb")) {
      char buffer[4096];
      size_t got;
      while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
      fclose(file);
    }
  }
  return sClassFiles[key] = bytes;
}

u32 Get2(const std::string& data, size_t at) { return (u32)(u8)data[at] << 8 | (u8)data[at + 1]; }
u32 Get4(const std::string& data, size_t at) { return Get2(data, at) << 16 | Get2(data, at + 2); }

void Put2(std::string* out, u32 value) {
  out->push_back((char)(value >> 8));
  out->push_back((char)value);
}

// The class file with the code of its method'th method with code replaced; "" when the class
// file is not one this walk understands (every class of the starting corpus is).
std::string Splice(const std::string& data, u32 method, u32 maxStack, u32 maxLocals, const std::string& code,
                   const std::string& handlers) {
  if (data.size() < 10) return "";
  size_t at = 8;
  u32 count = Get2(data, at);
  at += 2;
  std::map<u32, std::string> texts;
  for (u32 index = 1; index < count; index++) {
    if (at >= data.size()) return "";
    u8 tag = (u8)data[at];
    if (tag == 1) {
      u32 length = Get2(data, at + 1);
      texts[index] = data.substr(at + 3, length);
      at += 3 + length;
    } else if (tag == 3 || tag == 4 || (tag >= 9 && tag <= 12)) {
      at += 5;
    } else if (tag == 5 || tag == 6) {
      at += 9;
      index++;
    } else if (tag == 7 || tag == 8) {
      at += 3;
    } else {
      return "";
    }
  }
  at += 6;
  at += 2 + 2 * Get2(data, at);
  // Fields, then methods: {access, name, descriptor, attributes {name, length, bytes}}.
  std::vector<std::pair<size_t, size_t>> codes;  // each Code attribute: start and end
  for (int part = 0; part < 2; part++) {
    u32 members = Get2(data, at);
    at += 2;
    for (u32 m = 0; m < members; m++) {
      u32 attributes = Get2(data, at + 6);
      at += 8;
      for (u32 a = 0; a < attributes; a++) {
        if (at + 6 > data.size()) return "";
        u32 length = Get4(data, at + 2);
        if (part == 1 && texts[Get2(data, at)] == "Code") codes.push_back({at, at + 6 + length});
        at += 6 + length;
      }
    }
  }
  if (codes.empty() || at > data.size()) return "";
  std::pair<size_t, size_t> chosen = codes[method % codes.size()];
  std::string body;
  Put2(&body, maxStack);
  Put2(&body, maxLocals);
  Put2(&body, 0);
  Put2(&body, (u32)code.size());
  body += code;
  body += handlers;
  Put2(&body, 0);  // no attributes: the line table would name pcs of the old code
  std::string out = data.substr(0, chosen.first + 2);
  Put2(&out, (u32)(body.size() >> 16));
  Put2(&out, (u32)body.size());
  return out + body + data.substr(chosen.second);
}

// A second reading of code the verifier accepted, in class-file form and independent of the
// VM's tables: every instruction reachable from pc 0 or from a handler whose range it lies in
// is a defined opcode that fits the code, its branch and switch targets are instruction starts
// inside the code, and no path falls off the end. Aborts when accepted code breaks a rule.
// The instruction after a jsr is reached only through a ret of the subroutine, which this
// reading does not follow: it counts such an instruction only when another path reaches it
// (a subroutine that never returns leaves what follows its jsr unreached, and unchecked).
i32 Signed4(const std::string& code, size_t at) {
  return (i32)((u32)(u8)code[at] << 24 | (u32)(u8)code[at + 1] << 16 | (u32)(u8)code[at + 2] << 8 | (u8)code[at + 3]);
}

// Length of the instruction at pc, 0 when it is undefined or does not fit the code.
size_t InstructionLength(const std::string& code, size_t pc) {
  u8 op = (u8)code[pc];
  size_t length;
  if (op == 170 || op == 171) {
    size_t operands = (pc + 4) & ~(size_t)3;
    if (operands + (op == 170 ? 12 : 8) > code.size()) return 0;
    if (op == 170) {
      i64 low = Signed4(code, operands + 4), high = Signed4(code, operands + 8);
      if (high < low) return 0;
      length = operands + 12 + 4 * (size_t)(high - low + 1) - pc;
    } else {
      i32 pairs = Signed4(code, operands + 4);
      if (pairs < 0) return 0;
      length = operands + 8 + 8 * (size_t)pairs - pc;
    }
  } else if (op == 196) {
    if (pc + 1 >= code.size()) return 0;
    u8 widened = (u8)code[pc + 1];
    if (widened == 132) {
      length = 6;
    } else if ((widened >= 21 && widened <= 25) || (widened >= 54 && widened <= 58) || widened == 169) {
      length = 4;
    } else {
      return 0;
    }
  } else if (op == 16 || op == 18 || (op >= 21 && op <= 25) || (op >= 54 && op <= 58) || op == 169 || op == 188) {
    length = 2;
  } else if (op == 17 || op == 19 || op == 20 || op == 132 || (op >= 153 && op <= 168) || (op >= 178 && op <= 184) ||
             op == 187 || op == 189 || op == 192 || op == 193 || op == 198 || op == 199) {
    length = 3;
  } else if (op == 197) {
    length = 4;
  } else if (op == 185 || op == 200 || op == 201) {
    length = 5;
  } else if (op == 186 || op > 201) {
    return 0;
  } else {
    length = 1;
  }
  return pc + length <= code.size() ? length : 0;
}

void CheckAccepted(const std::string& code, const std::string& handlers) {
  std::vector<u8> starts(code.size() + 1), reached(code.size() + 1);
  for (size_t pc = 0; pc < code.size();) {
    starts[pc] = 1;
    size_t length = InstructionLength(code, pc);
    pc += length != 0 ? length : 1;
  }
  std::vector<size_t> work{0};
  auto branch = [&](i64 target) {
    if (target < 0 || target >= (i64)code.size() || !starts[target]) abort();
    work.push_back((size_t)target);
  };
  u32 handlerCount = Get2(handlers, 0);
  for (bool grew = true; grew;) {
    while (!work.empty()) {
      size_t pc = work.back();
      work.pop_back();
      if (pc >= code.size()) abort();  // a path falls off the end
      if (reached[pc]) continue;
      reached[pc] = 1;
      size_t length = InstructionLength(code, pc);
      if (length == 0) abort();
      u8 op = (u8)code[pc];
      if ((op >= 153 && op <= 168) || op == 198 || op == 199) {
        branch((i64)pc + (i16)Get2(code, pc + 1));
      } else if (op == 200 || op == 201) {
        branch((i64)pc + Signed4(code, pc + 1));
      } else if (op == 170 || op == 171) {
        size_t operands = (pc + 4) & ~(size_t)3;
        branch((i64)pc + Signed4(code, operands));
        size_t targets = op == 170 ? (length - (operands - pc) - 12) / 4 : (size_t)Signed4(code, operands + 4);
        for (size_t i = 0; i < targets; i++) {
          branch((i64)pc + Signed4(code, op == 170 ? operands + 12 + 4 * i : operands + 12 + 8 * i));
        }
      }
      bool ends = op == 167 || op == 200 || op == 168 || op == 201 || op == 169 || (op >= 170 && op <= 177) ||
                  op == 191 || (op == 196 && (u8)code[pc + 1] == 169);
      if (!ends) work.push_back(pc + length);
    }
    // Handlers whose range holds reached code are reached too.
    grew = false;
    for (u32 h = 0; h < handlerCount; h++) {
      size_t start = Get2(handlers, 2 + 8 * h), end = Get2(handlers, 4 + 8 * h), target = Get2(handlers, 6 + 8 * h);
      if (end > code.size() || start >= end) continue;
      bool covers = false;
      for (size_t pc = start; pc < end && !covers; pc++) covers = reached[pc] != 0;
      if (covers && (target >= code.size() || !reached[target])) {
        branch((i64)target);
        grew = true;
      }
    }
  }
}

// The maps at a bounded number of instruction starts of each method with code; a frame whose
// locals point into the code, so that subroutine entries find return addresses to follow.
void Analyze(ooJClass* klass) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    ooByteCode* code = method->fByteCode;
    if (code == 0 || (method->fFlags & ooMethod::NATIVE) != 0) continue;
    std::vector<u32> locals(code->fLocalSize + 1u);
    for (u32 n = 0; n < locals.size(); n++) {
      locals[n] = (u32)(uintptr_t)(code->fCode + (n * 7u) % (code->fCodeLength + 1u));
    }
    u32* base = &locals[locals.size() - 1];
    u32 queries = 0;
    for (u32 pc = 0; pc <= code->fCodeLength && queries < 64; queries++) {
      ooDataFlowAnalysis* maps =
          ooDataFlow_GetReferenceMaps(method, code->fCode + pc, base, code->fCode + (pc * 3u) % (code->fCodeLength + 1u));
      // Code that cannot be analysed fails the same way at every pc.
      if (maps == 0 && ooDataFlow_Analyze(code, method) == 0) break;
      if (pc == code->fCodeLength) break;
      u32 size = ooByteCode::kOpcodeLength[code->fCode[pc]];
      pc += size != 0 ? size : 1;
      if (pc > code->fCodeLength) pc = code->fCodeLength;
    }
    ooDataFlow_FreeCode(code);
  }
}

}  // namespace

// A started VM, so that the collector unloads the records of earlier inputs (nothing else names
// them) and gives their native data back.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartFuzzJava("-Xmx64M");
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  std::string roots = QUIRN_VERIFIER_FUZZ_ROOTS;
  for (size_t start = 0; start <= roots.size();) {
    size_t end = roots.find(':', start);
    if (end == std::string::npos) end = roots.size();
    sRoots.push_back(roots.substr(start, end - start));
    start = end + 1;
  }
  // The directories also serve the classes the checked ones name.
  for (const std::string& root : sRoots) {
    ooDirectoryEntry* entry = new ooDirectoryEntry();
    entry->Open(root.c_str(), nameSpace);
    ooClassPath::Add(&nameSpace->fClassPath, new ooDirectoryClassSource(entry, false), false);
  }
  ooOptions::sInstance.fVerifyBootClasses = 1;
  ooOptions::sInstance.fVerifyLoaderClasses = 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  Input input{data, size};
  u32 root = input.U1() % sRoots.size();
  std::string name = input.Bytes(input.U1());
  u32 method = input.U1();
  u32 maxStack = input.U2();
  u32 maxLocals = input.U2();
  // The code is what the input holds: a length alone makes no code.
  std::string code = input.Bytes(input.U2(), false);
  u32 handlerCount = input.U2();
  std::string handlers;
  Put2(&handlers, handlerCount);
  handlers += input.Bytes(8 * (size_t)handlerCount);
  const std::string& original = ClassFile(root, name);
  if (original.empty() || code.empty()) return 0;
  std::string bytes = Splice(original, method, maxStack, maxLocals, code, handlers);
  if (bytes.empty()) return 0;

  ooObject* roots[1] = {0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  volatile bool parsed = false;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooJClass::Allocate(ooNameSpace::sInstance, 0, 0, (ooJClass**)&roots[0]);
    ooJClass::Parse((ooJClass*)roots[0], (const u8*)bytes.data(), (u32)bytes.size());
    parsed = true;
    ooClass::Prepare((ooClass*)roots[0], 1, 0);
    ooCatchHandler_Pop(&handler);
    CheckAccepted(code, handlers);
  } else {
    ooCatchHandler_Pop(&handler);
    if (!ooCatchHandler_IsType(&handler, kCatchTypeObject) || handler.fValue == 0) abort();
  }
  ooJClass* klass = (ooJClass*)roots[0];
  // The analysis meets the code whether it verified or not (a debugger may ask of any).
  if (parsed) Analyze(klass);
  ooLinkFrame_Pop(&frame);
  return 0;
}
