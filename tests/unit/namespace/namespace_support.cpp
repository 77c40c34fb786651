// Set-up of every NameSpace test process and the test class source (see the header).
#include "namespace_support.h"

#include <string.h>

#include <map>
#include <mutex>

#include "classes/ooClassPath.h"
#include "classes/ooClassSource.h"
#include "classes/ooQARFile.h"
#include "engine/ooException.h"
#include "engine/ooThrowable.h"
#include "engine/ooTransitionVector.h"
#include "launcher/ooSystemArchive.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "threads/ooThreadRecord.h"
#include "tests/unit/common/vm_world.h"

namespace {

// Builds the one NameSpace a test process shares and turns the VM's throws into plain values a
// test can compare. The first TestNameSpace call starts the VM, puts TestSource ahead of three
// archive sources on the class path and loads the core classes through them. TestSource counts
// class requests and serves resources from a map; sMutex guards both, because tests also load from
// several threads. Catch runs a body under a catch handler and copies what was thrown into a
// Thrown.
std::mutex sMutex;
std::map<std::string, std::string> sResources;
int sRequests;
ooNameSpace* sNameSpace;

// The buffer convention of the class path: the caller's block when it is large enough, else
// a new[] block.
void deliver(const std::string& bytes, u8** data, u32* length) {
  // With 5 bytes to deliver and a block of 4, a new block of 6 replaces the caller's pointer and
  // the length becomes 5. The caller can tell from the changed pointer that there is a block to
  // free.
  if (*data == nullptr || *length < bytes.size()) *data = new u8[bytes.size() + 1];
  memcpy(*data, bytes.data(), bytes.size());
  *length = (u32)bytes.size();
}

struct TestSource : ooClassSource {
  ooQARFile* fSystem;  // System.qar, for the impostor's image

  explicit TestSource(ooQARFile* system) : ooClassSource(true), fSystem(system) {}
  void LoadPreloadedClasses(ooNameSpace* nameSpace, int skip) override {}
  bool FindClass(const char* className, u8** data, u32* length) override {
    std::lock_guard<std::mutex> guard(sMutex);
    // Counted before the name is examined, so requests that a later source will answer count too.
    sRequests++;
    if (strcmp(className, "nstest/Impostor") == 0) {
      // Delivers a valid image whose own name differs from the name asked for.
      return fSystem->LoadClass("java/lang/Cloneable", length, data) == kLoadFound;
    }
    if (strcmp(className, "nstest/Broken") == 0) {
      deliver("bad!", data, length);
      return true;
    }
    // False hands the request on to the next source on the path.
    return false;
  }
  bool FindResource(const char* resourceName, u8** data, u32* length) override {
    std::lock_guard<std::mutex> guard(sMutex);
    auto found = sResources.find(resourceName);
    if (found == sResources.end()) return false;
    deliver(found->second, data, length);
    return true;
  }
  bool GetResourcePath(const char* resourceName, char** buffer, u32* size) override {
    std::lock_guard<std::mutex> guard(sMutex);
    if (sResources.find(resourceName) == sResources.end()) return false;
    snprintf(*buffer, *size, "/resources/%s", resourceName);
    return true;
  }
  ooString* GetPath() override { return ooNameSpace::InternConstString(sNameSpace, "test-source", -1); }
};

ooQARFile* OpenArchive(const char* path) {
  ooQARFile* file = new ooQARFile();
  // A null path stands for the archive embedded in the binary.
  if (path == nullptr) {
    file->OpenMemory(ooSystemArchive_Data, ooSystemArchive_Size, sNameSpace, "System.qar");
  } else {
    file->Open(path, sNameSpace);
  }
  EXPECT_NE(nullptr, file->fReader) << (path != nullptr ? path : "System.qar");
  return file;
}

// The world of the tests, made by the first test that needs it (death tests run first and
// start from a process without one).
void SetUpWorld() {
  StartTestVM(true);
  ASSERT_TRUE(ooException::sExceptionsReady);
  // Loading the core classes resolves well-known references, as start-up does.
  ooTransitionVector_InitializeAll();
  ooNameSpace::Create(&sNameSpace);
  ooNameSpace::sInstance = sNameSpace;
  ooClassPath* path = &sNameSpace->fClassPath;
  // Sources are asked in the order they are added, so the test source must come first to see each
  // request and to answer its special names. It gets its own opened copy of System.qar for the
  // impostor's image.
  ooClassPath::Add(path, new TestSource(OpenArchive(nullptr)), false);
  ooClassPath::Add(path, new ooQARClassSource(OpenArchive(nullptr), true), false);
  ooClassPath::Add(path, new ooQARClassSource(OpenArchive(QUIRN_NS_FIXTURES "/boot.qar"), true), false);
  ooClassPath::Add(path, new ooQARClassSource(OpenArchive(QUIRN_NS_FIXTURES "/user.qar"), false), false);
  ASSERT_EQ(4, path->fCount);
  ooNameSpace::LoadCoreClasses(sNameSpace);
}

// Runs body inside a try frame; only plain words live across the jump.
bool runCaught(void (*body)(void* context), void* context, const char** outType, void** outValue) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // The first return is 0 and runs the body; a throw jumps back here with another value.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    body(context);
    ooCatchHandler_Pop(&handler);
    return false;
  }
  // Both ways out must pop the handler, because it lives in this stack frame and is gone after the
  // return.
  ooCatchHandler_Pop(&handler);
  *outType = handler.fType;
  *outValue = handler.fValue;
  return true;
}

}  // namespace

ooNameSpace* TestNameSpace() {
  static bool made = false;
  if (!made) {
    // Set before the work starts, so a call made during set-up returns sNameSpace and does not
    // start a second set-up.
    made = true;
    SetUpWorld();
  }
  return sNameSpace;
}

void AddTestResource(const char* name, const std::string& bytes) {
  std::lock_guard<std::mutex> guard(sMutex);
  sResources[name] = bytes;
}

int ClassPathRequests() {
  // Must come before the guard: set-up itself sends class requests to the test source, which takes
  // sMutex, and std::mutex cannot be locked twice by one thread.
  TestNameSpace();
  std::lock_guard<std::mutex> guard(sMutex);
  return sRequests;
}

Thrown Catch(void (*body)(void* context), void* context) {
  const char* type = nullptr;
  void* value = nullptr;
  Thrown thrown;
  // When nothing was thrown, the strings are empty and fText is null.
  if (!runCaught(body, context, &type, &value)) return thrown;
  thrown.fType = type;
  if (strcmp(type, kCatchTypeObject) == 0 && value != nullptr) {
    ooObject* throwable = (ooObject*)value;
    thrown.fClass = ooObject::GetClassName(throwable);
    thrown.fMessage = Text(ooThrowable_GetDetailMessage(throwable));
  } else {
    // Keeps the thrown pointer itself, not a copy of the text.
    thrown.fText = (const char*)value;
  }
  return thrown;
}
