// Set-up of every class-model test process: the heaps with their default sizes, the thread
// record and exception creators, then one NameSpace holding the classes that primitive and
// array classes are laid out over, before any test body runs.
#include "classmodel_support.h"

#include "tests/unit/common/vm_world.h"

namespace {

ooNameSpace* sNameSpace;

class ClassModelEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    StartTestVM();
    ooNameSpace::Create(&sNameSpace);
    // java/lang/Object and the two interfaces every array class implements.
    ooJClass* object = NewTestClass("java/lang/Object", 0x21);
    AddTestClass(object);
    sNameSpace->fObjectClass = object;
    for (const char* name : {"java/lang/Cloneable", "java/io/Serializable"}) {
      ooJClass* interface = NewTestClass(name, 0x601);
      interface->fFlags |= ooClass::INTERFACE | ooClass::ABSTRACT;
      interface->fSuperName = sNameSpace->fName_Object;
      AddTestClass(interface);
    }
  }
};

testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ClassModelEnvironment);

}  // namespace

ooNameSpace* TestNameSpace() { return sNameSpace; }

void AddTestClass(ooClass* klass) { ooNameSpace::AddClass(sNameSpace, klass); }
