// Set-up of every linking test process and the hand-made class records; see the header.
#include "link_support.h"

#include <string.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooRegisters.h"
#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "tests/unit/common/vm_world.h"

namespace {

// Null until LinkEnvironment::SetUp has run, so class records and interned names cannot be made
// during static initialization.
ooNameSpace* sNameSpace;

// The block comes back zeroed, and the callers rely on that for members they don't set. A failed
// allocation throws from operator new, so the result needs no null check.
void* Booked(u32 size, ooNativeCategory category) {
  void* block = ::operator new(size);
  memset(block, 0, size);
  ooMemory_AddNativeUsage(category, block);
  return block;
}

// A one-instruction code record (return), booked as the parser books it.
ooByteCode* NewCode() {
  // The extra 4 bytes leave room for the code after the record; just one of them is counted in
  // fCodeLength.
  ooByteCode* code = (ooByteCode*)Booked(sizeof(ooByteCode) + 4, kNativeByteCode);
  code->fCodeLength = 1;
  code->fCode[0] = 0xB1;
  return code;
}

// Order matters here: the VM and the NameSpace must exist before the first record is made, because
// MakeClass interns its names there. The core classes are registered before they are prepared,
// since supertypes are found by name.
class LinkEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    StartTestVM();
    ooObject_InstallFormatHooks();
    ooNameSpace::Create(&sNameSpace);
    ooNameSpace* ns = sNameSpace;

    ClassShape object;
    object.name = "java/lang/Object";
    // The root class needs an explicit null; the shape's default would make Object its own
    // superclass.
    object.super = nullptr;
    // The native methods get a null fByteCode; the others get the one-instruction record.
    object.methods = {{"<init>", "()V", ooMethod::PUBLIC | ooMethod::CONSTRUCTOR},
                      {"hashCode", "()I", ooMethod::PUBLIC | ooMethod::NATIVE},
                      {"equals", "(Ljava/lang/Object;)Z", ooMethod::PUBLIC},
                      {"toString", "()Ljava/lang/String;", ooMethod::PUBLIC},
                      {"finalize", "()V", ooMethod::PROTECTED},
                      {"getClass", "()Ljava/lang/Class;", ooMethod::PUBLIC | ooMethod::FINAL | ooMethod::NATIVE}};
    ns->fObjectClass = MakeClass(object);
    ClassShape cloneable;
    cloneable.name = "java/lang/Cloneable";
    cloneable.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
    ns->fCloneableClass = MakeClass(cloneable);
    // Copying the shape keeps the interface flags, so just the name has to change.
    ClassShape serializable = cloneable;
    serializable.name = "java/io/Serializable";
    ns->fSerializableClass = MakeClass(serializable);
    ClassShape throwable;
    throwable.name = "java/lang/Throwable";
    throwable.interfaces = {"java/io/Serializable"};
    throwable.fields = {{"detailMessage", "Ljava/lang/String;", ooField::PRIVATE}};
    ns->fThrowableClass = MakeClass(throwable);
    ClassShape error;
    error.name = "java/lang/Error";
    error.super = "java/lang/Throwable";
    ns->fErrorClass = MakeClass(error);
    // Supertypes stand before the classes that name them: Object first, Serializable before
    // Throwable, Throwable before Error.
    for (ooClass* core : {ns->fObjectClass, ns->fCloneableClass, ns->fSerializableClass, ns->fThrowableClass,
                          ns->fErrorClass}) {
      ooClass::Prepare(core, 1, 1);
    }
  }
};

// The initializer runs before main, which is how the environment gets registered without a main of
// its own. GoogleTest takes ownership of the object and calls SetUp before the first test.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new LinkEnvironment);

}  // namespace

ooNameSpace* NS() { return sNameSpace; }

void RegisterClass(ooClass* klass) { ooNameSpace::AddClass(NS(), klass); }

// Fills in what is known from the shape alone. Supertypes are stored as names, and instance fields
// get no offset here; resolving the names and laying out the fields is left to ooClass::Prepare.
ooJClass* MakeUnregisteredClass(const ClassShape& shape) {
  ooJClass* klass = (ooJClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooJClass), 0);
  klass->fRecordSize = sizeof(ooJClass);
  klass->fName = Intern(shape.name);
  klass->fNameSpace = NS();
  klass->fFlags = shape.flags;
  // PUBLIC is copied as it is, while the other bits are translated to their ACC_ values. An
  // interface shape with PUBLIC, INTERFACE and ABSTRACT yields PUBLIC, ACC_INTERFACE and
  // ACC_ABSTRACT.
  klass->fAccessFlags = (shape.flags & ooClass::PUBLIC) | ((shape.flags & ooClass::FINAL) ? ooClass::ACC_FINAL : 0) |
                        ((shape.flags & ooClass::INTERFACE) ? ooClass::ACC_INTERFACE : 0) |
                        ((shape.flags & ooClass::ABSTRACT) ? ooClass::ACC_ABSTRACT : 0);
  klass->fInternal = shape.internal;
  klass->fSuperName = shape.super != nullptr ? Intern(shape.super) : nullptr;
  ooCriticalSection_Init(&klass->fClassLock, "Class::Lock");

  klass->fInterfaceCount = (u16)shape.interfaces.size();
  if (!shape.interfaces.empty()) {
    // Counts 4 bytes per pointer, so the size fits a 32-bit target.
    klass->fInterfaceNames = (ooString**)Booked(4 * shape.interfaces.size(), kNativeClassMeta);
    for (size_t i = 0; i < shape.interfaces.size(); i++) klass->fInterfaceNames[i] = Intern(shape.interfaces[i]);
  }

  klass->fMethodCount = (u16)shape.methods.size();
  if (!shape.methods.empty()) {
    klass->fMethods = (ooMethod*)Booked(sizeof(ooMethod) * shape.methods.size(), kNativeMethodBlocks);
    for (size_t i = 0; i < shape.methods.size(); i++) {
      const MethodSpec& m = shape.methods[i];
      ooMethod* method = &klass->fMethods[i];
      method->fName = Intern(m.name);
      method->fSignature = Intern(m.signature);
      method->fFlags = m.flags;
      // The flag adjustments from here on must come before the choice of body below, which reads
      // them. The class initializer gets both CONSTRUCTOR and STATIC.
      if (strcmp(m.name, "<init>") == 0 || strcmp(m.name, "<clinit>") == 0) method->fFlags |= ooMethod::CONSTRUCTOR;
      if (strcmp(m.name, "<clinit>") == 0) method->fFlags |= ooMethod::STATIC;
      // An interface's methods become abstract even if the shape doesn't say so, except its class
      // initializer, which has code to run.
      if (klass->IsInterface() && strcmp(m.name, "<clinit>") != 0) method->fFlags |= ooMethod::ABSTRACT;
      method->fClass = klass;
      bool body = m.code && (method->fFlags & (ooMethod::ABSTRACT | ooMethod::NATIVE)) == 0;
      method->fByteCode = body ? NewCode() : nullptr;
      // Done once the signature and the final flags, including STATIC, are in place.
      ooMethod::ComputeNumArgs(method);
    }
  }

  klass->fFieldCount = (u16)shape.fields.size();
  if (!shape.fields.empty()) {
    klass->fFields = (ooField*)Booked(sizeof(ooField) * shape.fields.size(), kNativeFieldBlocks);
    // Two passes: the first adds up the static sizes, the second hands out addresses in one block
    // of that size. A static long followed by a static int gives 12 bytes, with addresses at 0 and
    // 8.
    u32 staticSize = 0;
    for (size_t i = 0; i < shape.fields.size(); i++) {
      const FieldSpec& f = shape.fields[i];
      ooField* field = &klass->fFields[i];
      field->fName = Intern(f.name);
      field->fSignature = Intern(f.signature);
      field->fFlags = f.flags;
      // Must precede the size sum below, which reads the flag. Just the first character counts, so
      // an array of long, "[J", stays a 4-byte reference.
      if (f.signature[0] == 'J' || f.signature[0] == 'D') field->fFlags |= ooField::WIDE64;
      field->fClass = klass;
      if (f.flags & ooField::STATIC) staticSize += (field->fFlags & ooField::WIDE64) ? 8 : 4;
    }
    if (staticSize != 0) {
      klass->fStaticSize = staticSize;
      klass->fStaticData = (u8*)Booked(staticSize, kNativeStaticData);
      u32 at = 0;
      for (u32 i = 0; i < klass->fFieldCount; i++) {
        ooField* field = &klass->fFields[i];
        // Instance fields take no room in the static block and get their place from preparation.
        if ((field->fFlags & ooField::STATIC) == 0) continue;
        field->fAddress = klass->fStaticData + at;
        at += (field->fFlags & ooField::WIDE64) ? 8 : 4;
      }
    }
  }
  return klass;
}

ooJClass* MakeClass(const ClassShape& shape) {
  ooJClass* klass = MakeUnregisteredClass(shape);
  RegisterClass(klass);
  return klass;
}

// Searches the class's own methods in declaration order. Without a signature the first method of
// that name wins, so overloads need one; no match gives null.
ooMethod* MethodOf(ooClass* klass, const char* name, const char* signature) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (Text(method->fName) == name && (signature == nullptr || Text(method->fSignature) == signature)) {
      return method;
    }
  }
  return nullptr;
}

// Returns null for an inherited field; ask the declaring class for it.
ooField* FieldOf(ooClass* klass, const char* name) {
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    if (Text(klass->fFields[i].fName) == name) return &klass->fFields[i];
  }
  return nullptr;
}

// The try frame lives here, where nothing but plain words is alive across the jump back.
static bool runCaught(const std::function<void()>& body, ooObject** outThrown) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // Returns 0 on the direct call and nonzero when a throw jumps back here, so the code after this
  // block runs just for a throw.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    body();
    // The handler lives in this stack frame, so it has to be popped on both ways out before the
    // function returns.
    ooCatchHandler_Pop(&handler);
    return false;
  }
  ooCatchHandler_Pop(&handler);
  *outThrown = ooCatchHandler_GetException(&handler);
  return true;
}

// The outcome and its strings are built in this frame, outside the one the jump returns to, so a
// throw does not skip their destructors.
Outcome Catch(const std::function<void()>& body) {
  Outcome outcome;
  ooObject* thrown = nullptr;
  outcome.threw = runCaught(body, &thrown);
  if (!outcome.threw) return outcome;
  // A throw without a Java object: threw stays true and object stays null, so callers should test
  // threw to tell whether the body finished.
  if (thrown == nullptr) {
    outcome.className = "<other>";
    return outcome;
  }
  outcome.object = thrown;
  outcome.className = ooObject::GetClassName(thrown);
  outcome.message = Text(ooThrowable_GetDetailMessage(thrown));
  return outcome;
}
