// The class-loader registry in a started VM: registration once per loader, dead loaders dropped
// at the next call, counts and class arrays with and without the loaders' classes, the lookup by
// printable name, and the method-event switch reaching classes that only a loader keeps.
#include <stdio.h>

#include <string>
#include <vector>

#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooInvokers.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "memory/ooObjectTable.h"
#include "memory/ooWriteBarrier.h"
#include "tests/unit/common/java_harness.h"

namespace {

class RegistryTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

ooNameSpace* NameSpace() { return ooNameSpace::sInstance; }

// The tests' loaders and classes live in C++ locals, which the collector does not see, while
// the tests allocate (and so may collect): each is held by a global reference for the process.
// Objects do not move, so the pointers stay good.
ooObject* Keep(ooObject* object) { return ooMemory_AddGlobalRef(object); }

// A loader object whose classesData holds the classes given (classesCount = count).
ooObject* NewLoader(const std::vector<ooClass*>& classes, i32 count) {
  ooObject* loader = Keep(NewJavaObject("loaders/TestLoader"));
  ooArray* data = NewJavaArray("[Ljava/lang/Class;", (i32)classes.size());
  if (loader == nullptr || data == nullptr) return nullptr;
  for (size_t i = 0; i < classes.size(); i++) ooMemory_SetReference(data, &data->fObject[i], classes[i]);
  ooWellKnown_SetObject(kWK_ClassLoader_classesData, loader, data);
  ooWellKnown_SetInt(kWK_ClassLoader_classesCount, loader, count);
  return loader;
}

// loaders/Outside, parsed from its class file and linked, but not in the class table: a class
// only its loader keeps.
ooClass* DefineOutside() {
  std::string path = std::string(QUIRN_LOADERS_CLASSES) + "/loaders/Outside.class";
  FILE* file = fopen(path.c_str(), "rb");
  std::string* bytes = new std::string;  // code is copied, but keep the bytes for the process
  char buffer[4096];
  size_t n;
  while (file != nullptr && (n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes->append(buffer, n);
  if (file != nullptr) fclose(file);
  ooJClass* klass = nullptr;
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(
      [&] {
        // Linking verifies, which allocates: the record is a GC root until it is kept.
        ooObject* roots[1];
        ooGCFrame frame;
        ooGCFrame_Push(&frame, roots, sizeof(roots));
        ooJClass::Allocate(NameSpace(), nullptr, nullptr, (ooJClass**)&roots[0]);
        ooJClass::Parse((ooJClass*)roots[0], (const u8*)bytes->data(), (u32)bytes->size());
        ooClass::Prepare((ooClass*)roots[0], 1, 0);
        klass = (ooJClass*)Keep(roots[0]);
        ooLinkFrame_Pop(&frame);
      },
      &result);
  EXPECT_FALSE(result.Threw()) << result;
  return result.Threw() ? nullptr : klass;
}

bool Contains(ooArray* classes, ooClass* klass) {
  for (i32 i = 0; i < classes->fLength; i++) {
    if (classes->fObject[i] == klass) return true;
  }
  return false;
}

// What the collector does to the handle of an unreachable loader.
void Collect(ooObject* loader) {
  ooClassLoaderNode* node = ooNameSpace::FindClassLoaderNode(NameSpace(), loader);
  ASSERT_NE(nullptr, node);
  node->fHandle->fObject = nullptr;
}

TEST_F(RegistryTest, ALoaderRegistersOnceAndGoesWhenCollected) {
  u32 before = ooNameSpace::GetClassLoaderCount(NameSpace());
  ooObject* loader = NewLoader({}, 0);
  ASSERT_NE(nullptr, loader);
  EXPECT_EQ(nullptr, ooNameSpace::FindClassLoaderNode(NameSpace(), loader));
  ooNameSpace::AddClassLoader(NameSpace(), loader);
  ooNameSpace::AddClassLoader(NameSpace(), loader);
  EXPECT_EQ(before + 1, ooNameSpace::GetClassLoaderCount(NameSpace()));
  ooClassLoaderNode* node = ooNameSpace::FindClassLoaderNode(NameSpace(), loader);
  ASSERT_NE(nullptr, node);
  EXPECT_EQ(loader, ooClassLoaderNode::GetLoader(node));
  EXPECT_EQ(node, ooNameSpace::GetClassLoaderNode(NameSpace(), before));
  EXPECT_EQ(nullptr, ooNameSpace::GetClassLoaderNode(NameSpace(), before + 1));
  Collect(loader);
  EXPECT_EQ(before, ooNameSpace::GetClassLoaderCount(NameSpace()));
  EXPECT_EQ(nullptr, ooNameSpace::FindClassLoaderNode(NameSpace(), loader));
}

TEST_F(RegistryTest, CountsAndArraysAddTheLoadersClasses) {
  ooClass* outside = DefineOutside();
  ASSERT_NE(nullptr, outside);
  ooClass* string = JavaClass("java/lang/String");
  ooObject* loader = NewLoader({outside, string}, 1);  // the second entry is not counted
  ooNameSpace::AddClassLoader(NameSpace(), loader);
  u32 table = NameSpace()->fClassCount;
  u32 loaders = 0;
  for (u32 i = 0; i < ooNameSpace::GetClassLoaderCount(NameSpace()); i++) {
    loaders += (u32)ooClassLoaderNode::GetClassesCount(ooNameSpace::GetClassLoaderNode(NameSpace(), i));
  }
  EXPECT_GE(loaders, 1u);
  EXPECT_EQ(table + loaders, ooNameSpace::GetLoadedClassCount(NameSpace()));
  EXPECT_EQ(NameSpace()->fTotalClassCount + loaders, ooNameSpace::GetTotalLoadedClassCount(NameSpace()));

  ooArray* all = ooNameSpace::GetAllLoadedClasses(NameSpace(), false);
  EXPECT_EQ((i32)(table + loaders), all->fLength);
  EXPECT_TRUE(Contains(all, outside));
  EXPECT_TRUE(Contains(all, string));
  ooArray* system = ooNameSpace::GetAllLoadedClasses(NameSpace(), true);
  EXPECT_EQ((i32)table, system->fLength);
  EXPECT_FALSE(Contains(system, outside));
  EXPECT_TRUE(Contains(system, string));

  ooArray* own = ooNameSpace::GetClassesOfLoader(NameSpace(), loader);
  ASSERT_EQ(1, own->fLength);
  EXPECT_EQ(outside, (ooClass*)own->fObject[0]);
  EXPECT_EQ(0, ooNameSpace::GetClassesOfLoader(NameSpace(), NewLoader({outside}, 1))->fLength);  // never registered

  // A count past the array's end is read as the array's length.
  ooWellKnown_SetInt(kWK_ClassLoader_classesCount, loader, 99);
  EXPECT_EQ(2, ooNameSpace::GetClassesOfLoader(NameSpace(), loader)->fLength);

  u32 counted = ooNameSpace::GetLoadedClassCount(NameSpace());
  Collect(loader);
  EXPECT_EQ(counted - 2, ooNameSpace::GetLoadedClassCount(NameSpace()));  // its two entries go
  EXPECT_FALSE(Contains(ooNameSpace::GetAllLoadedClasses(NameSpace(), false), outside));
}

TEST_F(RegistryTest, LoadedClassesAreFoundByDottedOrSimpleName) {
  ooClass* string = JavaClass("java/lang/String");
  EXPECT_EQ(string, ooNameSpace::FindLoadedClassByName(NameSpace(), "java.lang.String"));
  EXPECT_EQ(string, ooNameSpace::FindLoadedClassByName(NameSpace(), "java/lang/String"));
  EXPECT_EQ(string, ooNameSpace::FindLoadedClassByName(NameSpace(), "String"));
  EXPECT_EQ(nullptr, ooNameSpace::FindLoadedClassByName(NameSpace(), "lang.String"));
  EXPECT_EQ(nullptr, ooNameSpace::FindLoadedClassByName(NameSpace(), "no.Such"));
}

// Method events reach the classes that only a loader keeps; methods still waiting for their
// first call keep that invoker.
TEST_F(RegistryTest, MethodEventsSwitchTheLoadersClassesToo) {
  ooClass* outside = DefineOutside();
  ASSERT_NE(nullptr, outside);
  ooObject* loader = NewLoader({outside}, 1);
  ooNameSpace::AddClassLoader(NameSpace(), loader);
  ooMethod* answer = ooClass::FindMethod(outside, JavaString("answer"), JavaString("()I"), 1, 0);
  ooMethod* locked = ooClass::FindMethod(outside, JavaString("locked"), JavaString("()I"), 0, 0);
  ASSERT_NE(nullptr, answer);
  ASSERT_NE(nullptr, locked);
  ooMethod::SetInvokers(answer, false);  // as its first call does
  void* waiting = locked->fInvoker;
  ASSERT_TRUE(ooMethod::HasSpecialInvoker(locked));
  EXPECT_EQ(ooInvoker_Interpreted, answer->fInvoker);

  ooNameSpace::SetMethodEventMode(NameSpace(), true);
  EXPECT_EQ(ooInvoker_InterpretedTraced, answer->fInvoker);
  EXPECT_EQ(waiting, locked->fInvoker);
  ooNameSpace::SetMethodEventMode(NameSpace(), false);
  EXPECT_EQ(ooInvoker_Interpreted, answer->fInvoker);
  Collect(loader);
}

}  // namespace
