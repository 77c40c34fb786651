// Set-up of every NameSpace test process and the stand-ins for the class path and the
// class-image parser (see the header).
#include "namespace_support.h"

#include <string.h>

#include <map>
#include <mutex>

#include "classes/ooClassPath.h"
#include "classes/ooClassSeams.h"
#include "classes/ooNameSpaceSeams.h"
#include "engine/ooException.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

struct Entry {
  std::string fImage;
  bool fBoot;
};

std::mutex sMutex;
std::map<std::string, Entry> sClasses;
std::map<std::string, std::string> sResources;
int sRequests;
ooNameSpace* sNameSpace;
u8 sArea[ooClassBuffer::kStaticSize];

// The buffer convention of the class path: the caller's block when it is large enough, else
// a new[] block.
void deliver(const std::string& bytes, u8** data, u32* length) {
  if (*data == nullptr || *length < bytes.size()) *data = new u8[bytes.size() + 1];
  memcpy(*data, bytes.data(), bytes.size());
  *length = (u32)bytes.size();
}

const char* const kCoreClasses[] = {
    "java/lang/Object",      "java/lang/Class",         "java/lang/String",
    "java/lang/Cloneable",   "java/lang/ref/SoftReference", "java/lang/ref/WeakReference",
    "java/lang/ref/PhantomReference", "java/io/Serializable", "java/io/Externalizable",
    "java/lang/Throwable",   "java/lang/Error",         "java/lang/ClassLoader",
};

class NameSpaceEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    char* argv[] = {(char*)"quirn", nullptr};
    ooOptions::EarlyPass(&ooOptions::sInstance, 1, argv);
    ASSERT_EQ(1, ooMemory_InitGlobals());
    ASSERT_EQ(1, ooMemory_Startup());
    ooThreadQueue::CreateLock();
    ooThreadUnix_InitializePrimordial();
    ooException::Initialize();
    ASSERT_TRUE(ooException::sExceptionsReady);
    for (const char* name : kCoreClasses) AddTestClass(name);
    ooNameSpace::Create(&sNameSpace);
    ooNameSpace::LoadCoreClasses(sNameSpace);
  }
};

testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new NameSpaceEnvironment);

}  // namespace

ooNameSpace* TestNameSpace() { return sNameSpace; }

void AddTestClass(const char* name, bool boot, const std::string& image) {
  std::lock_guard<std::mutex> guard(sMutex);
  sClasses[name] = Entry{image.empty() ? std::string("class ") + name : image, boot};
}

void AddTestResource(const char* name, const std::string& bytes) {
  std::lock_guard<std::mutex> guard(sMutex);
  sResources[name] = bytes;
}

int ClassPathRequests() { return sRequests; }

// Runs body inside a try frame; only plain words live across the jump.
static bool runCaught(void (*body)(void* context), void* context, const char** outType, void** outValue) {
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

Thrown Catch(void (*body)(void* context), void* context) {
  const char* type = nullptr;
  void* value = nullptr;
  Thrown thrown;
  if (!runCaught(body, context, &type, &value)) return thrown;
  thrown.fType = type;
  if (strcmp(type, kCatchTypeObject) == 0 && value != nullptr) {
    ooObject* throwable = (ooObject*)value;
    thrown.fClass = ooObject::GetClassName(throwable);
    thrown.fMessage = Text(ooThrowable_GetDetailMessage(throwable));
  } else {
    thrown.fText = (const char*)value;
  }
  return thrown;
}

// ---------------------------------------------------------------------------------
// Stand-ins for the class path and the parser, through the NameSpace's seams.

bool ooNameSpaceSeam_FindClass(ooClassPath* path, const char* name, u8** data, u32* length, int* bootFlag) {
  std::lock_guard<std::mutex> guard(sMutex);
  sRequests++;
  auto found = sClasses.find(name);
  if (found == sClasses.end() || (*bootFlag && !found->second.fBoot)) return false;
  deliver(found->second.fImage, data, length);
  *bootFlag = found->second.fBoot;
  return true;
}

bool ooNameSpaceSeam_FindResource(ooClassPath* path, const char* name, u8** data, u32* length, bool bootOnly) {
  std::lock_guard<std::mutex> guard(sMutex);
  auto found = sResources.find(name);
  if (found == sResources.end()) return false;
  deliver(found->second, data, length);
  return true;
}

bool ooNameSpaceSeam_GetResourcePath(ooClassPath* path, const char* name, char** buffer, u32* size) {
  std::lock_guard<std::mutex> guard(sMutex);
  if (sResources.find(name) == sResources.end()) return false;
  snprintf(*buffer, *size, "/resources/%s", name);
  return true;
}

void ooNameSpaceSeam_InitBuffer(ooClassBuffer* buffer) {
  buffer->fData = sArea;
  buffer->fCapacity = sizeof(sArea);
}

void ooNameSpaceSeam_ReleaseBuffer(ooClassBuffer* buffer) {
  if (buffer->fData != sArea) delete[] buffer->fData;
  ooNameSpaceSeam_InitBuffer(buffer);
}

ooJClass* ooNameSpaceSeam_Allocate(ooNameSpace* nameSpace, ooObject* classLoader, ooObject* protectionDomain,
                                   ooJClass** outRecord) {
  ooJClass* klass = (ooJClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooJClass),
                                                    ooClass_InitialVTable(nameSpace));
  *outRecord = klass;
  klass->fRecordSize = sizeof(ooJClass);
  klass->fNameSpace = nameSpace;
  klass->fClassLoader = classLoader;
  klass->fProtectionDomain = protectionDomain;
  ooCriticalSection_Init(&klass->fClassLock, "Class::Lock");
  return klass;
}

// "class <name>": the class of that name, public, with a class vtable of its own.
u32 ooNameSpaceSeam_Parse(ooJClass* klass, const u8* bytes, u32 length) {
  std::string image((const char*)bytes, length);
  if (image.compare(0, 6, "class ") != 0) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ClassFormat("not a test image"));
  }
  std::string name = image.substr(6);
  klass->fName = ooNameSpace::InternConstString(klass->fNameSpace, name.c_str(), (i32)name.size());
  klass->fFlags = ooClass::PUBLIC;
  klass->fAccessFlags = ooClass::ACC_PUBLIC | ooClass::ACC_SUPER;
  klass->fInstanceSize = 8;
  klass->fCVTable = new ooVTable{klass, nullptr, nullptr};
  return length;
}

void ooNameSpaceSeam_LoadCoreClasses(ooNameSpace* nameSpace) { ooNameSpace::LoadCoreClasses(nameSpace); }

// ---------------------------------------------------------------------------------
// Stand-ins for preparation and the other class-model seams: a prepared array class gets
// java/lang/Object's header bytes and a class vtable, as layout gives it.

void ooClassSeam_Prepare(void* record, int link, int initialize) {
  ooClass* klass = (ooClass*)record;
  if ((klass->fInternal & ooClass::RELATEDLOADED) != 0) return;
  klass->fInternal |= ooClass::RELATEDLOADED | ooClass::INITIALIZED;
  klass->fFlags |= ooClass::RESOLVED | ooClass::CLASSINITIALIZED;
  if (klass->IsArray()) {
    klass->fInstanceSize += 8;
    klass->fCVTable = new ooVTable{klass, nullptr, nullptr};
  }
}

void ooClassSeam_FreeAnalyses(void* code) {}
void ooClassSeam_MonitorEnter(void* object) {}
void ooClassSeam_MonitorExit(void* object, int quiet) {}
