// Set-up of the resolution test process and the record builders.
#include "resolve_support.h"

#include "memory/ooMemory.h"
#include "tests/unit/common/vm_world.h"

namespace {

// Builds class, array, member and constant-pool records by hand and enters the classes in the one
// NameSpace that sNameSpace points to, where the resolver looks them up by name. The environment
// fills sNameSpace before the first test runs, so builders belong in tests and fixtures, not in
// static initialisers. NewClass and NewArrayOf register what they make. The Set functions and
// Pool::Install then hang tables on such a record, and a later call replaces the earlier table.
ooNameSpace* sNameSpace;

class ResolveEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    StartTestVM();
    ooNameSpace::Create(&sNameSpace);
    // A fatal failure here keeps googletest from running the tests, many of which expect a thrown
    // exception.
    ASSERT_EQ(1, ooException::sExceptionsReady);
  }
};

// The initialiser registers the environment before main; googletest owns and deletes the object.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ResolveEnvironment);

}  // namespace

ooNameSpace* TestNameSpace() { return sNameSpace; }

void RegisterClass(ooClass* klass) { ooNameSpace::AddClass(TestNameSpace(), klass); }

void UnregisterClass(ooClass* klass) {
  ooNameSpace* nameSpace = TestNameSpace();
  u32 bucket = klass->IsArray() ? ooClass::HashArrayName(ooArrayClass::From(klass)->fElementClass,
                                                         ooArrayClass::From(klass)->fDimensions,
                                                         nameSpace->fClassTableSize)
                                : ooClass::HashName(klass->fName, nameSpace->fClassTableSize);
  // Walks the links rather than the records, so the head of a bucket and a later record are
  // unlinked in the same way.
  for (ooClass** link = &nameSpace->fClassTable[bucket]; *link != nullptr; link = &(*link)->fLink) {
    if (*link == klass) {
      *link = klass->fLink;
      nameSpace->fClassCount--;
      return;
    }
  }
}

ooJClass* NewClass(const char* name, u16 accessFlags, ooClass* superClass, std::initializer_list<ooClass*> interfaces,
                   bool initialized, ooObject* loader) {
  ooJClass* klass = (ooJClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooJClass), 0);
  klass->fRecordSize = sizeof(ooJClass);
  klass->fName = Intern(name);
  klass->fNameSpace = TestNameSpace();
  klass->fClassLoader = loader;
  klass->fAccessFlags = accessFlags;
  if (accessFlags & ooClass::ACC_PUBLIC) klass->fFlags |= ooClass::PUBLIC;
  // ACC_SUPER gets no flag of its own here; it stays readable only in fAccessFlags.
  if (accessFlags & ooClass::ACC_INTERFACE) klass->fFlags |= ooClass::INTERFACE | ooClass::ABSTRACT;
  klass->fFlags |= ooClass::RESOLVED;
  if (initialized) klass->fFlags |= ooClass::CLASSINITIALIZED;
  // INITIALIZED in fInternal is set even when initialized is false; only CLASSINITIALIZED in
  // fFlags follows that argument.
  klass->fInternal |= ooClass::RELATEDLOADED | ooClass::INITIALIZED;
  klass->fSuperClass = superClass;
  klass->fInterfaceCount = (u16)interfaces.size();
  if (interfaces.size() != 0) {
    klass->fInterfaceClasses = new ooClass*[interfaces.size()];
    u32 i = 0;
    for (ooClass* interface : interfaces) klass->fInterfaceClasses[i++] = interface;
  }
  ooCriticalSection_Init(&klass->fClassLock, "Class::Lock");
  // Registered last, since the bucket depends on the name.
  RegisterClass(klass);
  return klass;
}

ooArrayClass* NewArrayOf(ooClass* element, u32 dimensions) {
  ooArrayClass* array = (ooArrayClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooArrayClass), 0);
  array->fRecordSize = sizeof(ooArrayClass);
  array->fName = ooClass::MakeArrayName(element, TestNameSpace(), dimensions);
  array->fNameSpace = TestNameSpace();
  // PUBLIC is copied from the element class, so an array of a package-private class is not public
  // either.
  array->fFlags = ooClass::ABSTRACT | ooClass::FINAL | ooClass::RESOLVED | ooClass::CLASSINITIALIZED |
                  (element->fFlags & ooClass::PUBLIC);
  array->fInternal = ooClass::ARRAYCLASS | ooClass::RELATEDLOADED | ooClass::INITIALIZED;
  array->fDimensions = dimensions;
  array->fElementClass = element;
  array->fElementSize = 4;
  ooCriticalSection_Init(&array->fClassLock, "Class::Lock");
  RegisterClass(array);
  return array;
}

ooClass* IntClass() {
  ooNameSpace* nameSpace = TestNameSpace();
  if (nameSpace->fIntClass == nullptr) nameSpace->fIntClass = ooClass::NewPrimitiveClass(nameSpace, "int", "I", 4, 4, 0);
  return nameSpace->fIntClass;
}

namespace {

// Method or field records over the shapes, declared by klass.
template <typename Member>
Member* newMembers(ooClass* klass, std::initializer_list<MemberShape> shapes) {
  // The parentheses zero each member, so whatever the loop does not set starts as 0 or null.
  Member* array = new Member[shapes.size()]();
  u32 i = 0;
  for (const MemberShape& shape : shapes) {
    Member* member = &array[i++];
    member->fName = Intern(shape.fName);
    member->fSignature = Intern(shape.fDescriptor);
    member->fFlags = shape.fFlags;
    member->fClass = klass;
  }
  return array;
}

}  // namespace

// The returned array keeps the order of the shapes, so tests can identify a method by its
// position.
ooMethod* SetMethods(ooClass* klass, std::initializer_list<MemberShape> methods) {
  klass->fMethods = newMembers<ooMethod>(klass, methods);
  klass->fMethodCount = (u16)methods.size();
  return klass->fMethods;
}

ooField* SetFields(ooClass* klass, std::initializer_list<MemberShape> fields) {
  klass->fFields = newMembers<ooField>(klass, fields);
  klass->fFieldCount = (u16)fields.size();
  return klass->fFields;
}

void SetITable(ooClass* klass, const std::vector<ooMethod*>& entries) {
  u32* table = new u32[entries.size() + 1];
  // The head counts itself but fITableSize does not: two entries give {3, a, b} and a size of 2.
  table[0] = (u32)entries.size() + 1;
  u32 i = 1;
  for (ooMethod* method : entries) table[i++] = (u32)method;
  klass->fITable = table;
  klass->fITableSize = (u32)entries.size();
}

void Pool::Install(ooJClass* klass) const {
  u32* values = new u32[fValues.size()];
  u8* tags = new u8[fTags.size()];
  for (size_t i = 0; i < fValues.size(); i++) {
    values[i] = fValues[i];
    tags[i] = fTags[i];
  }
  // Slot 0 holds the count including itself: a pool with one entry stores 2, and its only valid
  // index is 1.
  values[0] = (u32)fValues.size();
  klass->fConstants = values;
  klass->fTags = tags;
}
