// Running Java code from unit tests. A test binary starts one VM per process (the launcher's
// start-up, the embedded System.qar and the binary's fixture archive on the class path) and
// calls methods through the VM's calls into Java, each inside a try frame, getting the typed
// result or what was thrown. A binary gets its archive from quirn_java_fixtures in its
// unit.cmake (QUIRN_JAVA_FIXTURE).
//
//   StartJavaVM(QUIRN_JAVA_FIXTURE);                    // once, before the first call
//   JavaResult r = CallStatic("pkg/Cls", "add", "(JI)J", (i64)5, 3);
//   EXPECT_EQ(r.Long(), 8) << r;                        // a throw or other type fails here
//   EXPECT_EQ(r.Thrown(), "java/lang/ArithmeticException: / by zero");
//
// C++ arguments follow the C promotions of the calls into Java: an int (or narrower integer)
// for B, C, S, I and Z, an i64 for J, a double for F and D, a pointer for a reference; a call
// whose arguments do not match the descriptor fails the test and runs nothing.
// The collector moves objects: a test holds objects across calls only while none runs.
#ifndef JAVA_HARNESS_H
#define JAVA_HARNESS_H

#include <gtest/gtest.h>
#include <string.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooJValue.h"
#include "engine/ooJavaCall.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooPendingRecords.h"
#include "engine/ooRegisters.h"
#include "engine/ooThrowable.h"
#include "launcher/ooVM.h"
#include "memory/ooMemory.h"
#include "memory/ooObjectTable.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "tests/unit/common/thread_waits.h"
#include "threads/ooThread.h"

// The outcome of one call. A reference result and a thrown object are held by global
// references for as long as the record (or a copy) lives: the test's own allocations (operator
// new takes the Java heap) may collect meanwhile. Without compaction they also stay put.
struct JavaResult {
  bool fCalled = false;     // false: the arguments did not fit the descriptor, nothing ran
  ooJValue fValue = {};     // the result when nothing was thrown (fType kNone for void)
  ooObject* fThrown = 0;    // the Java throwable thrown, 0 when none
  std::string fClass;       // its class (slash form); "" when nothing, "<other>" for a non-Java throw
  std::string fMessage;     // its detail message, "<null>" when none
  std::string fCause;       // the class of its cause, "" when none
  bool fHeld = false;       // the global references are taken

  JavaResult() = default;
  JavaResult(const JavaResult& other) { *this = other; }
  JavaResult& operator=(const JavaResult& other) {
    if (this == &other) return *this;
    Drop();
    fCalled = other.fCalled;
    fValue = other.fValue;
    fThrown = other.fThrown;
    fClass = other.fClass;
    fMessage = other.fMessage;
    fCause = other.fCause;
    if (other.fHeld) Hold();
    return *this;
  }
  ~JavaResult() { Drop(); }

  // Only one of the two is set, so taking its reference (which may collect) loses nothing.
  void Hold() {
    if (fHeld) return;
    fHeld = true;
    if (fValue.fType == ooJValue::kReference && fValue.fValue.fObject != 0) {
      fValue.fValue.fObject = ooMemory_AddGlobalRef(fValue.fValue.fObject);
    }
    if (fThrown != 0) fThrown = ooMemory_AddGlobalRef(fThrown);
  }
  void Drop() {
    if (!fHeld) return;
    fHeld = false;
    if (fValue.fType == ooJValue::kReference && fValue.fValue.fObject != 0) {
      ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, fValue.fValue.fObject);
    }
    if (fThrown != 0) ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, fThrown);
  }

  bool Threw() const { return !fClass.empty(); }
  // "class: message" (or the class alone without a message), "" when nothing was thrown.
  std::string Thrown() const {
    if (!Threw()) return "";
    return fMessage == "<null>" ? fClass : fClass + ": " + fMessage;
  }

  // The result, as the type the method returns; anything else (a throw included) fails the
  // test and answers 0.
  i32 Int() const { return Expect(ooJValue::kInt) ? (i32)fValue.fValue.fLong : 0; }
  i64 Long() const { return Expect(ooJValue::kLong) ? fValue.fValue.fLong : 0; }
  double Double() const { return Expect(ooJValue::kDouble) ? fValue.fValue.fDouble : 0; }
  double Float() const { return Expect(ooJValue::kFloat) ? fValue.fValue.fDouble : 0; }
  ooObject* Object() const { return Expect(ooJValue::kReference) ? fValue.fValue.fObject : 0; }
  // Byte, char, short and boolean results, as the calls widen them.
  i64 Narrow(u8 type) const { return Expect(type) ? fValue.fValue.fLong : 0; }
  bool Void() const { return Expect(ooJValue::kNone); }

  bool Expect(u8 type) const {
    if (fCalled && !Threw() && fValue.fType == type) return true;
    ADD_FAILURE() << "expected a result of type " << (int)type << ", got " << *this;
    return false;
  }

  friend std::ostream& operator<<(std::ostream& out, const JavaResult& result) {
    if (!result.fCalled) return out << "[not called]";
    if (result.Threw()) return out << "[threw " << result.Thrown() << "]";
    out << "[type " << (int)result.fValue.fType << ", value 0x" << std::hex << result.fValue.fValue.fLong
        << std::dec;
    if (result.fValue.fType == ooJValue::kFloat || result.fValue.fType == ooJValue::kDouble) {
      out << " = " << result.fValue.fValue.fDouble;
    }
    return out << "]";
  }
};

namespace java_harness {

// The copy allocates (operator new takes the Java heap) and may collect: the String is held
// meanwhile.
inline std::string Text(ooString* string) {
  if (string == 0) return "<null>";
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = string;
  const char* text = ooString_EnsureUTF8(string);  // before the length: it may make the text
  std::string copy(text, ooString_UTFLength(string));
  ooLinkFrame_Pop(&frame);
  return copy;
}

// Runs body in a try frame; true when a throw arrived, with its tag and value. Only plain
// words live across the jump back.
__attribute__((noinline)) inline bool Caught(void (*body)(void* context), void* context, const char** outType,
                                             void** outValue) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    body(context);
    ooCatchHandler_Pop(&handler);
    return false;
  }
  ooCatchHandler_Pop(&handler);
  *outType = handler.fType;
  *outValue = handler.fValue;
  return true;
}

// Runs body in a try frame; fills the thrown part of result.
inline void RunCaught(void (*body)(void* context), void* context, JavaResult* result) {
  const char* type = 0;
  void* value = 0;
  if (!Caught(body, context, &type, &value)) return;
  if (type == 0 || strcmp(type, kCatchTypeObject) != 0 || value == 0) {
    result->fClass = "<other>";
    result->fMessage = type != 0 && strcmp(type, kCatchTypeText) == 0 && value != 0 ? (const char*)value : "<null>";
    return;
  }
  // The texts below allocate and may collect: the throwable is held meanwhile.
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = (ooObject*)value;
  result->fClass = ooObject::GetClassName(roots[0]);
  result->fMessage = Text(ooThrowable_GetDetailMessage(roots[0]));
  ooObject* cause = ooThrowable_GetCause(roots[0]);
  if (cause != 0) result->fCause = ooObject::GetClassName(cause);
  result->fThrown = roots[0];
  ooLinkFrame_Pop(&frame);
}

template <typename F>
void RunCaught(F body, JavaResult* result) {
  RunCaught([](void* context) { (*(F*)context)(); }, &body, result);
}

// The kind a C++ argument travels as: 'I' int, 'J' 64-bit integer, 'D' double, 'L' pointer.
template <typename T>
constexpr char ArgumentKind() {
  using U = std::decay_t<T>;
  if constexpr (std::is_pointer_v<U> || std::is_null_pointer_v<U>) return 'L';
  else if constexpr (std::is_floating_point_v<U>) return 'D';
  else if constexpr (std::is_integral_v<U> && sizeof(U) == 8) return 'J';
  else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) return 'I';
  else return '?';
}

// The kinds the descriptor's parameters take in the C argument list.
inline std::string ParameterKinds(const char* descriptor) {
  std::string kinds;
  const char* p = descriptor[0] == '(' ? descriptor + 1 : descriptor;
  while (*p != 0 && *p != ')') {
    switch (*p) {
      case 'J': kinds += 'J'; break;
      case 'F': case 'D': kinds += 'D'; break;
      case 'L': case '[':
        kinds += 'L';
        while (*p == '[') p++;
        if (*p == 'L') {
          while (*p != 0 && *p != ';') p++;
        }
        break;
      default: kinds += 'I'; break;
    }
    if (*p != 0) p++;
  }
  return kinds;
}

template <typename... Args>
bool ArgumentsFit(const char* descriptor) {
  static_assert(((ArgumentKind<Args>() != '?') && ...), "an argument of no Java kind");
  std::string given = {ArgumentKind<Args>()...};
  std::string wanted = ParameterKinds(descriptor);
  if (given == wanted) return true;
  ADD_FAILURE() << "arguments of kinds \"" << given << "\" for " << descriptor << ", which takes \"" << wanted << "\"";
  return false;
}

inline ooNameSpace* NameSpace() { return ooNameSpace::sInstance; }

inline ooString* Intern(const char* text) { return ooNameSpace::InternConstString(NameSpace(), text, -1); }

}  // namespace java_harness

// The command line's words as one text for messages, blank-separated.
inline std::string JavaVMWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Starts this process's VM once: "quirn", options, "-cp" archive and a main class that is never
// run. A later call with the same archive and options does nothing; one with others fails (the
// VM cannot be started again, so such a case runs alone: quirn_unit_alone in unit.cmake).
inline void StartJavaVM(const char* archive, const std::vector<std::string>& options = {}) {
  static bool sStarted;
  // The option record may keep pointers into the command line: it lives as long as the VM.
  static std::vector<std::string> sWords;
  static std::vector<char*> sArguments;
  std::vector<std::string> words = {"quirn"};
  words.insert(words.end(), options.begin(), options.end());
  words.insert(words.end(), {"-cp", archive, "NoMainClass"});
  if (sStarted) {
    ASSERT_TRUE(words == sWords) << "this process's VM was started as \"" << JavaVMWords(sWords)
                                 << "\"; this case asks for \"" << JavaVMWords(words)
                                 << "\": name it in its directory's quirn_unit_alone";
    return;
  }
  sStarted = true;
  sWords = words;
  for (std::string& word : sWords) sArguments.push_back(&word[0]);
  sArguments.push_back(0);
  static ooVM sVM;
  ASSERT_EQ(sVM.Initialize((int)sWords.size(), sArguments.data()), 0) << "the VM did not start";
  ASSERT_NE(ooNameSpace::sInstance, nullptr);
}

// Calls the static method of the class (slash form) through ooJava_CallStaticMethodByName; the
// class is loaded, linked and initialised first.
template <typename... Args>
JavaResult CallStatic(const char* className, const char* name, const char* descriptor, Args... arguments) {
  JavaResult result;
  if (!java_harness::ArgumentsFit<Args...>(descriptor)) return result;
  result.fCalled = true;
  ooJValue* out = &result.fValue;
  java_harness::RunCaught(
      [&] { ooJava_CallStaticMethodByName(out, java_harness::NameSpace(), className, name, descriptor, arguments...); },
      &result);
  result.Hold();
  return result;
}

// Calls the method itself (no virtual dispatch) through ooJava_CallMethod; receiver 0 for a
// static method.
template <typename... Args>
JavaResult CallMethod(ooMethod* method, ooObject* receiver, Args... arguments) {
  JavaResult result;
  if (method == 0) {
    ADD_FAILURE() << "no method to call";
    return result;
  }
  if (!java_harness::ArgumentsFit<Args...>(ooString_EnsureUTF8(method->fSignature))) return result;
  result.fCalled = true;
  ooJValue* out = &result.fValue;
  java_harness::RunCaught([&] { ooJava_CallMethod(out, method, receiver, arguments...); }, &result);
  result.Hold();
  return result;
}

// The class (slash form or array descriptor), loaded and linked but not initialised; 0 after a
// test failure when it cannot be had.
inline ooClass* JavaClass(const char* className) {
  ooClass* klass = 0;
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(
      [&] { klass = ooNameSpace::LoadClass(java_harness::NameSpace(), className, 0, 1, 1, 0, 0, 0); }, &result);
  if (result.Threw()) ADD_FAILURE() << "loading " << className << ": " << result;
  return result.Threw() ? 0 : klass;
}

// The class's method (declared or inherited, static or not); 0 after a test failure when it has
// none.
inline ooMethod* JavaMethod(const char* className, const char* name, const char* descriptor) {
  ooClass* klass = JavaClass(className);
  if (klass == 0) return 0;
  ooMethod* method = ooClass::FindMethod(klass, java_harness::Intern(name), java_harness::Intern(descriptor), 0, 0);
  if (method == 0) ADD_FAILURE() << className << " has no method " << name << descriptor;
  return method;
}

// A new instance without its constructor run.
inline ooObject* NewJavaObject(const char* className) {
  ooClass* klass = JavaClass(className);
  if (klass == 0) return 0;
  ooObject* object = 0;
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { object = ooClass_NewInstance(klass, 0); }, &result);
  if (result.Threw()) ADD_FAILURE() << "instance of " << className << ": " << result;
  return object;
}

// A new array of the array class ("[B", "[Ljava/lang/String;"), its elements zero.
inline ooArray* NewJavaArray(const char* arrayDescriptor, i32 length) {
  ooClass* klass = JavaClass(arrayDescriptor);
  if (klass == 0) return 0;
  ooArray* array = 0;
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { array = ooArray_New(klass, length); }, &result);
  if (result.Threw()) ADD_FAILURE() << "array " << arrayDescriptor << ": " << result;
  return array;
}

// WaitUntil with the caller's MustComplete levels released: the threads waited for may stop the
// world for a collection meanwhile, which a waiter holding its level would hold up.
template <typename Predicate>
bool WaitReleased(Predicate predicate) {
  int levels = ooThread_ReleaseMustComplete();
  bool done = WaitUntil(predicate);
  ooThread_RestoreMustComplete(levels);
  return done;
}

// The interned String of the text (what ldc of that constant gives).
inline ooString* JavaString(const char* text) { return java_harness::Intern(text); }
inline std::string JavaText(ooObject* string) { return java_harness::Text((ooString*)string); }

#endif
