// Link-time binding of built-in native tables: listed Java methods become native.
#include "link_support.h"

#include "engine/ooNativeTable.h"
#include "memory/ooMemory.h"

namespace {

extern "C" i32 BuiltinLength(ooObject* self) { return 7; }
extern "C" i32 BuiltinOther(ooObject* self) { return 8; }
extern "C" void BuiltinReset() {}

ooNativeMethodEntry sRows[] = {
    {"length", "()I", (void*)BuiltinLength},
    {"length", "()I", (void*)BuiltinOther},        // finds the method native already: skipped
    {"declared", "()V", (void*)BuiltinReset},       // declared native in the class: bound on first call
    {"size", "()J", (void*)BuiltinLength},          // differs from the method only in the return type
    {"absent", "()V", (void*)BuiltinReset},         // no such method
    {"reset", "()V", (void*)BuiltinReset},
    {nullptr, nullptr, nullptr},
};
ooNativeTable sTable = {"bind/Builtins", sRows, nullptr, nullptr};
ooNativeMethodEntry sShadowRows[] = {{"reset", "()V", (void*)BuiltinOther}, {nullptr, nullptr, nullptr}};
ooNativeTable sShadowTable = {"bind/Builtins", sShadowRows, nullptr, nullptr};

TEST(BuiltinNatives, ListedJavaMethodsBecomeNativeAtLayout) {
  ooNativeTable_Register(&sTable);
  ooNativeTable_Register(&sShadowTable);  // a later table of the same class is never used
  EXPECT_EQ(sTable.fNext, &sShadowTable);
  EXPECT_EQ(sShadowTable.fPrevious, &sTable);

  ClassShape shape;
  shape.name = "bind/Builtins";
  shape.methods = {{"length", "()I", ooMethod::PUBLIC},
                  {"declared", "()V", ooMethod::PUBLIC | ooMethod::NATIVE},
                  {"size", "()I", ooMethod::PUBLIC},
                  {"reset", "()V", ooMethod::PUBLIC | ooMethod::STATIC}};
  ooClass* klass = MakeClass(shape);
  ClassShape other;
  other.name = "bind/Other";
  other.methods = {{"reset", "()V", ooMethod::PUBLIC | ooMethod::STATIC}};
  ooClass* otherClass = MakeClass(other);
  u32 codeBytes = ooMemory::sNativeUsage[kNativeByteCode].fBytes;
  u32 codeCount = ooMemory::sNativeUsage[kNativeByteCode].fCount;
  ooClass::Prepare(klass, 1, 0);
  ooClass::Prepare(otherClass, 1, 0);

  ooMethod* first = MethodOf(klass, "length");
  EXPECT_EQ(first->fNativeProc, (void*)BuiltinLength);
  EXPECT_NE(first->fFlags & ooMethod::NATIVE, 0);
  EXPECT_NE(first->fSignatureKey, nullptr);
  // The replaced body can never run: its code record is released.
  EXPECT_EQ(first->fByteCode, nullptr);
  EXPECT_EQ(MethodOf(klass, "declared")->fNativeProc, nullptr);
  EXPECT_EQ(MethodOf(klass, "size")->fNativeProc, nullptr);
  EXPECT_EQ(MethodOf(klass, "size")->fFlags & ooMethod::NATIVE, 0);
  EXPECT_NE(MethodOf(klass, "size")->fByteCode, nullptr);
  EXPECT_EQ(MethodOf(klass, "reset")->fNativeProc, (void*)BuiltinReset);
  EXPECT_EQ(MethodOf(otherClass, "reset")->fNativeProc, nullptr);
  EXPECT_EQ(ooMemory::sNativeUsage[kNativeByteCode].fCount, codeCount - 2);
  EXPECT_LT(ooMemory::sNativeUsage[kNativeByteCode].fBytes, codeBytes);
}

}  // namespace
