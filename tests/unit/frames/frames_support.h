// Shared fixtures of the frame tests: a fresh thread record per test, hand-built methods,
// and interpreter activations laid out on a word array exactly as the interpreter builds them.
#ifndef FRAMES_SUPPORT_H
#define FRAMES_SUPPORT_H

#include <gtest/gtest.h>

#include <pthread.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooFrame.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooPendingRecords.h"
#include "engine/ooThrowable.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"
#include "tests/unit/common/vm_world.h"

// Throwables, Strings and test objects live in the Java heap; throwables are instances of the
// core classes. Both are made once per process.
inline void EnsureJavaHeap() {
  if (ooMemory::sJavaHeap != nullptr) return;
  StartTestVM();
}

// Names held by hand-built records live outside the heap, where the collector does not look:
// interned, they are roots of the class world.
inline ooString* TestSymbol(const char* text) { return ooNameSpace::InternConstString(ooNameSpace::sInstance, text, -1); }

// Every test runs on the primordial thread record with empty chains and must leave them
// empty.
class FramesTest : public testing::Test {
 protected:
  void SetUp() override {
    fSavedOptions = ooOptions::sInstance;
    ooOptions::sInstance.fDecimalOffsets = 1;
    ooThreadQueue::CreateLock();
    if (ooThread_GetCurrent() == nullptr) ooThreadUnix_InitializePrimordial();
    EnsureJavaHeap();
    fRecord = ooThread_GetCurrent();
    fRecord->fCatchHandler = nullptr;
    fRecord->fLinkFrameQueue = nullptr;
    fRecord->fResultObject = nullptr;
  }
  void TearDown() override {
    EXPECT_EQ(nullptr, fRecord->fCatchHandler);
    EXPECT_EQ(nullptr, fRecord->fLinkFrameQueue);
    ooOptions::sInstance = fSavedOptions;
  }
  ooThreadUnix* fRecord = nullptr;
  ooOptions fSavedOptions;
};

// Runs body on a new thread that the VM does not know.
inline void OnUnknownThread(void (*body)()) {
  pthread_t thread;
  pthread_create(
      &thread, nullptr,
      [](void* argument) -> void* {
        ((void (*)())argument)();
        return nullptr;
      },
      (void*)body);
  pthread_join(thread, nullptr);
}

// A class with one method; the code record holds codeLength nop bytes and optional exception
// and line tables behind them (handlerWords: start, end, handler, catch type per entry), laid
// out as the class-file parser lays them out.
struct FakeMethod {
  ooClass fClass{};
  ooMethod fMethod{};
  ooByteCode* fCode = nullptr;
  ooString* fDebugInfo[3] = {};
  std::vector<u32> fRecord;  // the code record's storage, word-aligned

  FakeMethod(const char* className, const char* name, const char* signature, u16 numArgs, u16 localSize,
             std::initializer_list<u16> linePairs = {}, u16 codeLength = 32,
             std::initializer_list<u16> handlerWords = {}) {
    EnsureJavaHeap();
    fClass.fName = TestSymbol(className);
    fMethod.fName = TestSymbol(name);
    fMethod.fSignature = TestSymbol(signature);
    fMethod.fNumArgs = numArgs;
    fMethod.fClass = &fClass;
    u32 paddedCode = (codeLength + 1u) & ~1u;
    u32 handlerBytes = handlerWords.size() != 0 ? 2 + 2 * (u32)handlerWords.size() : 0;
    u32 lineBytes = linePairs.size() != 0 ? 2 + 2 * (u32)linePairs.size() : 0;
    fRecord.assign((sizeof(ooByteCode) + paddedCode + handlerBytes + lineBytes + 3) / 4, 0);
    fCode = (ooByteCode*)fRecord.data();
    fCode->fCodeLength = codeLength;
    fCode->fLocalSize = localSize;
    u16* table = (u16*)(fCode->fCode + paddedCode);
    if (handlerWords.size() != 0) {
      fCode->fFlags |= ooByteCode::kExceptionTable;
      table = Fill(table, handlerWords, 4);
    }
    if (linePairs.size() != 0) {
      fCode->fFlags |= ooByteCode::kLineNumberTable;
      Fill(table, linePairs, 2);
    }
    fMethod.fByteCode = fCode;
  }
  // A table of entries of entryWords words at table; returns the address after it.
  static u16* Fill(u16* table, std::initializer_list<u16> words, u32 entryWords) {
    table[0] = (u16)(words.size() / entryWords);
    u32 i = 1;
    for (u16 word : words) table[i++] = word;
    return table + i;
  }
  void SetSource(const char* file, const char* directory) {
    fDebugInfo[0] = file != nullptr ? TestSymbol(file) : nullptr;
    fDebugInfo[1] = directory != nullptr ? TestSymbol(directory) : nullptr;
    fClass.fDebugInfo = fDebugInfo;
  }
  const u8* At(u32 offset) { return fCode->fCode + offset; }
};

// Interpreter frames on a word array, built top down the way the interpreter's entry and
// invokers build them: locals, a spare word, the eight-word frame, then its operand stack.
class Activation {
 public:
  // The activation's first frame of method with its argument words (first argument first).
  void Enter(FakeMethod* method, std::initializer_list<u32> args = {}) {
    u32* locals = fStack + kWords - 1;
    std::vector<u32> list(args);
    for (size_t i = 0; i < list.size(); i++) locals[-(int)i] = list[i];
    ooFrame* frame = FrameBelow(locals, method);
    frame->fFP = nullptr;
    frame->fFSP = locals;
    frame->fPC = nullptr;
    frame->fPCDelta = 0;
    Begin(frame, locals, method);
  }

  // A word pushed on the current frame's operand stack (the first push also spills the
  // undefined bottom word).
  void Push(u32 word) {
    if (fSP == (u32*)fFrame) *--fSP = kUndefinedWord;
    *--fSP = word;
  }

  // Calls method from the current frame with an invoke instruction at invokeOffset; its
  // arguments are the top fNumArgs operand words.
  void Call(FakeMethod* method, u32 invokeOffset, u16 invokeLength = 3) {
    u32* locals = fSP + (int)method->fMethod.fNumArgs - 1;
    ooFrame* frame = FrameBelow(locals, method);
    frame->fFP = fFrame;
    frame->fFSP = fLocals;
    frame->fPC = fMethod->At(invokeOffset) + invokeLength;
    frame->fPCDelta = invokeLength;
    Begin(frame, locals, method);
  }

  // Publishes the frame state of the current frame at pcOffset in a 'JAVA' link frame and
  // links it on the calling thread's chain.
  void Publish(ooILinkFrame* link, u32 pcOffset) {
    *link = ooILinkFrame();
    link->fType = kLinkFrameJava;
    link->fFP = fFrame;
    link->fPC = fMethod->At(pcOffset);
    link->fSP = fSP;
    link->fFSP = fLocals;
    ooLinkFrame_Push(link);
  }

  u32* Local(int n) { return fLocals - n; }
  u32* SP() { return fSP; }
  ooFrame* Frame() { return fFrame; }

  static const u32 kUndefinedWord = 0xDEADBEEF;

 private:
  static const int kWords = 512;

  ooFrame* FrameBelow(u32* locals, FakeMethod* method) {
    ooFrame* frame = (ooFrame*)(locals - method->fCode->fLocalSize - 8);
    *frame = ooFrame();
    frame->fMethod = &method->fMethod;
    return frame;
  }
  void Begin(ooFrame* frame, u32* locals, FakeMethod* method) {
    fFrame = frame;
    fLocals = locals;
    fSP = (u32*)frame;
    fMethod = method;
  }

  u32 fStack[kWords] = {};
  ooFrame* fFrame = nullptr;
  u32* fLocals = nullptr;
  u32* fSP = nullptr;
  FakeMethod* fMethod = nullptr;
};

// The message of a throwable as text, "<null>" without one.
inline std::string MessageOf(ooObject* throwable) {
  ooString* message = ooThrowable_GetDetailMessage(throwable);
  return message == nullptr ? "<null>" : ooString_EnsureUTF8(message);
}

#endif
