// Every entry of the table against the embedded System.qar, in a child that runs start-up through
// the core classes: an entry resolves exactly when its class is in the archive and its member is
// declared there (in the class or a superclass) with the entry's static-ness. Classes whose static
// initialiser would run Java code are marked initialised first, as their initialiser would leave
// them: before the interpreter exists their initialisation can only fail.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "launcher/ooVM.h"
#include "wellknown_support.h"

namespace {

bool Loads(ooNameSpace* nameSpace, const char* name, ooClass** outClass) {
  *outClass = nullptr;
  ooObject* thrown = Catch([&] { *outClass = ooNameSpace::LoadClass(nameSpace, name, nullptr, 1, 1, 0, 0, 0); });
  return thrown == nullptr && *outClass != nullptr;
}

// The member as the entry names it, searched by text through the class and its superclasses.
bool Declares(ooClass* klass, const ooWellKnownEntry& entry) {
  const char* name = entry.fKind == ooTransitionVector::kConstructor ? "<init>" : entry.fMemberName;
  bool wantStatic = entry.fKind == ooTransitionVector::kStaticMethod || entry.fKind == ooTransitionVector::kStaticField;
  bool isField = entry.fKind == ooTransitionVector::kStaticField || entry.fKind == ooTransitionVector::kInstanceField;
  for (ooClass* c = klass; c != nullptr; c = c->fSuperClass) {
    for (u16 i = 0; isField && i < c->fFieldCount; i++) {
      ooField* field = &c->fFields[i];
      if (Text(field->fName) == name && Text(field->fSignature) == entry.fDescriptor) {
        return ((field->fFlags & ooField::STATIC) != 0) == wantStatic;
      }
    }
    for (u16 i = 0; !isField && i < c->fMethodCount; i++) {
      ooMethod* method = &c->fMethods[i];
      if (Text(method->fName) == name && Text(method->fSignature) == entry.fDescriptor) {
        return ((method->fFlags & ooMethod::STATIC) != 0) == wantStatic;
      }
    }
    if (entry.fKind == ooTransitionVector::kConstructor) break;
  }
  return false;
}

// Marks the class and its superclasses initialised where a static initialiser would have to run.
void AsIfInitialised(ooClass* klass) {
  for (ooClass* c = klass; c != nullptr; c = c->fSuperClass) {
    if (c->fClinit != nullptr) c->fFlags |= ooClass::CLASSINITIALIZED;
  }
}

void Fail(std::string* failures, u32 index, const std::string& what) {
  const ooWellKnownEntry& entry = kWellKnownEntries[index];
  *failures += "FAIL " + std::to_string(index) + " " + entry.fClassName + " " +
               (entry.fMemberName ? entry.fMemberName : "") + " " + (entry.fDescriptor ? entry.fDescriptor : "") + ": " +
               what + "\n";
}

void ResolveEveryEntry(const char* stage) {
  if (strcmp(stage, "InitializeSystem") != 0) return;
  // The next step of start-up: missing classes are then reported as Java exceptions.
  ooException::Initialize();
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  std::string failures;
  std::string missingClasses;
  std::string missingMembers;
  int resolved = 0;
  for (u32 i = 0; i < kWK_Count; i++) {
    const ooWellKnownEntry& entry = kWellKnownEntries[i];
    ooTransitionVector* vector = sWellKnownSlots[i];
    ooClass* klass;
    bool classThere = Loads(nameSpace, entry.fClassName, &klass);
    if (classThere) AsIfInitialised(klass);
    bool expected = classThere && (entry.fKind == ooTransitionVector::kClass || Declares(klass, entry));
    // A virtual reference needs a receiver to resolve without NullPointerException.
    ooObject* receiver = (ooObject*)nameSpace->fObjectClass;
    ooObject* thrown = Catch([&] { ooTransitionVector_Resolve(vector, receiver); });
    bool isResolved = ooTransitionVector_IsResolved(vector);
    if (expected != isResolved || expected != (thrown == nullptr)) {
      Fail(&failures, i, "expected " + std::string(expected ? "resolved" : "failure") + ", got " + ClassOf(thrown) +
                             (isResolved ? " (resolved)" : ""));
      continue;
    }
    if (!classThere) {
      if (ClassOf(thrown) != "java/lang/NoClassDefFoundError") Fail(&failures, i, "threw " + ClassOf(thrown));
      if (missingClasses.find(std::string(" ") + entry.fClassName + " ") == std::string::npos) {
        missingClasses += std::string(" ") + entry.fClassName + " ";
      }
      continue;
    }
    if (!expected) {
      missingMembers += std::string(" ") + entry.fClassName + "." + (entry.fMemberName ? entry.fMemberName : "<init>") +
                        " " + entry.fDescriptor;
      continue;
    }
    resolved++;
    // What a resolved record holds.
    switch (entry.fKind) {
      case ooTransitionVector::kClass:
        if (vector->fClass != klass) Fail(&failures, i, "another class");
        break;
      case ooTransitionVector::kInstanceField:
        if (vector->fOffset != vector->fField->fOffset || Text(vector->fField->fName) != entry.fMemberName) {
          Fail(&failures, i, "wrong field");
        }
        break;
      case ooTransitionVector::kStaticField:
        if (vector->fAddress != vector->fField->fAddress) Fail(&failures, i, "wrong static address");
        break;
      default:
        if (vector->fMethod->fSignatureKey == nullptr || Text(vector->fMethod->fSignature) != entry.fDescriptor) {
          Fail(&failures, i, "wrong method");
        }
    }
  }
  // Primitive and array classes are the NameSpace's own records.
  struct Same {
    ooWellKnownIndex fIndex;
    ooClass* fClass;
  };
  const Same kSame[] = {
      {kWK_Primitive_int, nameSpace->fIntClass},        {kWK_Primitive_void, nameSpace->fVoidClass},
      {kWK_Array_I, nameSpace->fIntArrayClass},         {kWK_Array_Object, nameSpace->fObjectArrayClass},
      {kWK_Array_String, nameSpace->fStringArrayClass}, {kWK_String, nameSpace->fStringClass},
  };
  for (const Same& same : kSame) {
    if (sWellKnownSlots[same.fIndex]->fClass != same.fClass) Fail(&failures, same.fIndex, "not the NameSpace's record");
  }
  // Fields the VM reads at once: offsets that are those of the class layout.
  ooTransitionVector* dead = sWellKnownSlots[kWK_Thread_dead];
  fprintf(stderr, "resolved=%d Thread.dead=%s System.out=%s Object.toString=%d\n", resolved,
          ooTransitionVector_IsResolved(dead) ? "ok" : "no",
          ooTransitionVector_IsResolved(sWellKnownSlots[kWK_System_out]) ? "ok" : "no",
          ooTransitionVector_Kind(sWellKnownSlots[kWK_Object_toString]));
  fprintf(stderr, "not in the archive:%s\n", missingClasses.c_str());
  fprintf(stderr, "members not declared:%s\n", missingMembers.c_str());
  fprintf(stderr, "%s", failures.c_str());
  fflush(stderr);
  _exit(failures.empty() ? 0 : 1);
}

void StartUpAndResolve() {
  dup2(2, 1);  // start-up's messages go where the test reads
  char* argv[] = {(char*)"quirn", (char*)"Main", nullptr};
  ooVM_sStageHook = ResolveEveryEntry;
  static ooVM vm;
  int result = vm.Initialize(2, argv);
  fprintf(stderr, "start-up ended early: %d\n", result);
  fflush(stderr);
  _exit(2);
}

// Death tests run first, in a process where no test has made its world yet.
TEST(WellKnownArchiveDeathTest, EveryEntryOfTheArchiveResolves) {
  EXPECT_EXIT(StartUpAndResolve(), testing::ExitedWithCode(0),
              "resolved=[0-9]+ Thread.dead=ok System.out=ok Object.toString=4\nnot in the archive: "
              "(.|\n)*android/os/BinderProxy (.|\n)*members not declared:");
}

}  // namespace
