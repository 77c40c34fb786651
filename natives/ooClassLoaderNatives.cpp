// java/lang/ClassLoader and java/lang/SystemClassLoader natives: defining a class from bytes,
// preparing it, registering a loader, finding a loaded system class and growing the class path.
// A class defined through the system class loader is recorded without loader, like the classes
// of the class path, and enters the class table only after its name and duplicate checks pass.
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooClassPath.h"
#include "classes/ooJClass.h"
#include "classes/ooNameCheck.h"
#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "options/ooVMProperties.h"
#include "platform/ooFormat.h"
#include "threads/ooJThreadStack.h"

namespace {

// Turns class bytes and class names into classes for the Java loaders, and serves their resource
// and class path requests. Defining is the central path: allocate and parse under a native try,
// check the name, enter a system class into the name space, prepare it, and keep a failure in a
// root until the byte copy is freed. loadFromBootclasspath and getSystemResourceAsStream likewise
// copy the name to native memory and free it whether the search returns or throws. Objects needed
// across calls that may collect are held in native roots, and the name space is searched for
// system classes under its lock.
__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

// The text of the loader's toString, or its class name when that call throws.
ooString* loaderText(ooObject* loader) {
  // toString is Java code and may throw; the throw is caught here, so a verbose message cannot
  // make a class definition fail.
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = loader;
  // Volatile because it changes after ooRegisters_SetJmp: a plain local could have an undefined
  // value when control comes back through the jump.
  ooObject* volatile text = 0;
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooJValue result;
    ooWellKnown_Call(&result, kWK_Object_toString, roots[0]);
    text = result.fValue.fObject;
    attempt.Pop();
  } else {
    attempt.Pop();
    text = 0;
  }
  // Also taken when toString returns null, so the caller gets a string in that case as well.
  if (text == 0) text = (ooObject*)ooObject_Class(roots[0])->fName;
  return (ooString*)roots.PopResult(text);
}

}  // namespace

// java/lang/Class.forNameNative, shared with ClassLoader.forNameNative.
extern "C" ooObject* ooClassNative_forNameNative(ooString* name, i32 initialize, ooObject* loader);

// Roots: 0 the loader, 1 the name, 2 the pending exception, 3 the new class.
extern "C" ooObject* ooClassLoader_defineClassNative(ooObject* self, ooString* name, ooArray* bytes, i32 offset,
                                                      i32 length) {
  if (bytes == 0) throwObject(ooException::NullPointer());
  // The subtraction cannot wrap, since offset is known not to be negative by then: with 10 bytes,
  // offset 8 and length 3, 3 is greater than 2 and it throws.
  if (offset < 0 || length < 0 || length > bytes->fLength - offset) throwObject(ooException::ArrayIndexOutOfBounds());
  ooNativeRoots<4> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = (ooObject*)name;
  // Parsing collects: it reads a copy, not the moving array (held in slot 3 until copied).
  roots[3] = bytes;
  // At least one byte is asked for, so a length of 0 still has a block of its own; the parser is
  // then given length 0.
  u8* volatile copy = (u8*)ooMemory_Malloc(length > 0 ? (u32)length : 1);
  memcpy(copy, ((ooArray*)roots[3])->fByte + offset, (u32)length);
  // Slot 3 is cleared for the class, which Allocate writes straight into it; the array is not
  // needed from here on.
  roots[3] = 0;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooJValue system;
    // The loader's identity is settled first, as it decides both the loader recorded by Allocate
    // and whether the class enters the table below.
    ooWellKnown_Call(&system, kWK_ClassLoader_getTheSystemClassLoader, 0);
    bool isSystem = system.fValue.fObject == roots[0];
    ooJClass* klass = 0;
    ooJClass::Allocate(nameSpace, isSystem ? 0 : roots[0], 0, (ooJClass**)&roots[3]);
    ooJClass::Parse((ooJClass*)roots[3], copy, (u32)length);
    bool nameMatches = true;
    // A null name means the caller does not state one: whatever name the bytes carry is accepted.
    if (roots[1] != 0) {
      ooString* slashed = ooString_NewWithSeparators((ooString*)roots[1], 0);
      // Read from the root again, since making the slashed string may have collected. The given
      // name a.B is compared as a/B, the form in which the class keeps its own.
      klass = (ooJClass*)roots[3];
      if (ooString_Compare(slashed, klass->fName) != 0) {
        nameMatches = false;
        if (ooOptions::sInstance.fVerbose) {
          ooNativeRoots<1> held;
          held.Push();
          held[0] = (ooObject*)slashed;
          const char* parsedText = ooString_EnsureUTF8(((ooClass*)roots[3])->fName);
          const char* slashText = ooString_EnsureUTF8((ooString*)held[0]);
          const char* givenText = ooString_EnsureUTF8((ooString*)roots[1]);
          ooFormat_printf("[mismatched class name %s while trying to load %s[%s]]\n", parsedText, slashText, givenText);
          held.Pop();
        }
        // Stored, not thrown: the remaining steps are skipped and the throw happens at the end,
        // once the copy is freed.
        roots[2] = ooException::NoClassDef((ooString*)roots[1]);
      }
    }
    if (nameMatches && isSystem) {
      klass = (ooJClass*)roots[3];
      // Search and insertion share one hold of the lock; with a gap between them, two threads
      // could both find the name free and both add it. A class of another loader passes by this
      // block.
      ooNameSpace::EnterLock(nameSpace);
      bool duplicate = ooNameSpace::FindSystemClass(nameSpace, ooString_EnsureUTF8(klass->fName)) != 0;
      if (!duplicate) ooNameSpace::AddClass(nameSpace, klass);
      ooNameSpace::LeaveLock(nameSpace);
      // The error object is made only after the lock is left, so no allocation for it happens
      // under the lock.
      if (duplicate) roots[2] = ooException::LinkageError();
    }
    // A class refused for its name or as a duplicate is not prepared.
    if (roots[2] == 0) ooClass::Prepare((ooClass*)roots[3], 0, 0);
    if (roots[2] == 0 && ooOptions::sInstance.fVerbose) {
      ooString* from = loaderText(roots[0]);
      ooNativeRoots<1> held;
      held.Push();
      // The loader's text is rooted before the class name's UTF-8 form is asked for, as that call
      // may allocate.
      held[0] = (ooObject*)from;
      const char* classText = ooString_EnsureUTF8(((ooClass*)roots[3])->fName);
      ooFormat_printf("[defined class %s from %s]\n", classText, ooString_EnsureUTF8((ooString*)held[0]));
      held.Pop();
    }
    attempt.Pop();
  } else {
    attempt.Pop();
    ooObject* thrown = attempt.JavaException();
    // No Java exception in the catch means another kind of throw: it is passed on unchanged, after
    // the copy and the roots are given up here, because the common exit below is not reached.
    if (thrown == 0) {
      ooMemory_Free(copy);
      roots.Pop();
      attempt.Rethrow();
    }
    roots[2] = thrown;
  }
  ooMemory_Free(copy);
  // Taken out of its slot before the roots are popped; nothing runs between that and the throw
  // except the pop.
  ooObject* pending = roots[2];
  if (pending != 0) {
    roots.Pop();
    throwObject(pending);
  }
  return roots.PopResult(roots[3]);
}

// defineClassNative, then the domain (when given) in the new class's record.
extern "C" ooObject* ooClassLoader_defineClassNativePD(ooObject* self, ooString* name, ooArray* bytes, i32 offset,
                                                        i32 length, ooObject* domain) {
  // Only the domain needs a root here: defineClassNative roots its own arguments, while the domain
  // has to survive the whole definition. If that call throws, no domain is stored.
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = domain;
  ooClass* klass = (ooClass*)ooClassLoader_defineClassNative(self, name, bytes, offset, length);
  if (roots[0] != 0) ooMemory_SetReference(klass, &klass->fProtectionDomain, roots[0]);
  roots.Pop();
  return klass;
}

// The signers word of the class record; the collector marks it with the class.
extern "C" void ooClassLoader_nativeSetSigners(ooObject* self, ooClass* klass, ooArray* signers) {
  if (klass == 0) throwObject(ooException::NullPointer());
  ooMemory_SetReference(klass, &klass->fSigners, signers);
}

namespace {

// Compared as whole names, so int is caught but integer is not.
const char* const kPrimitiveNames[] = {"boolean", "byte", "char", "short", "int", "long", "float", "double", "void"};

// -1 until the first loadFromBootclasspath looks the property up, then 0 or 1.
int sSearchWholeClassPath = -1;

bool isPrimitiveName(const char* text) {
  for (const char* primitive : kPrimitiveNames) {
    if (strcmp(text, primitive) == 0) return true;
  }
  return false;
}

}  // namespace

// A class of the boot class path (of the whole class path when the property
// "java.lang.classloader.vkr.workaround" exists), loaded, linked and initialised.
extern "C" ooObject* ooClassLoader_loadFromBootclasspath(ooString* name) {
  // A null name gives ClassNotFoundException here, not NullPointerException as in the resource
  // lookup.
  if (name == 0) throwObject(ooException::ClassNotFound(""));
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = (ooObject*)name;
  ooString* slashed = ooString_NewWithSeparators((ooString*)roots[0], 0);
  u32 length = ooString_GetUTFLength(slashed);
  char* volatile text = (char*)ooMemory_Malloc(length + 1);
  memcpy(text, ooString_EnsureUTF8(slashed), length);
  text[length] = 0;
  // Refuses primitive names, malformed names and text holding a zero byte: for seven bytes with a
  // zero at index 3, strlen gives 3 and not 7.
  if (isPrimitiveName(text) || !ooNameCheck_ClassName(text) || strlen(text) != length) {
    // The message shows the name as the caller spelled it, so the given string is copied, not the
    // slashed one.
    u32 givenLength = ooString_GetUTFLength((ooString*)roots[0]);
    char* given = (char*)ooMemory_Malloc(givenLength + 1);
    memcpy(given, ooString_EnsureUTF8((ooString*)roots[0]), givenLength);
    given[givenLength] = 0;
    ooMemory_Free(text);
    roots.Pop();
    ooObject* notFound = 0;
    // Making the exception can itself throw, for instance when memory runs out, and given must be
    // freed in that case too.
    ooNativeTry attempt;
    attempt.Push();
    if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
      notFound = ooException::ClassNotFound(given);
      attempt.Pop();
    } else {
      attempt.Pop();
      ooMemory_Free(given);
      attempt.Rethrow();
    }
    ooMemory_Free(given);
    throwObject(notFound);
  }
  roots.Pop();
  // Looked up once and then kept: a property set after the first call has no effect. Without the
  // property the value is 0, and the last argument of LoadClass below is true.
  if (sSearchWholeClassPath < 0) sSearchWholeClassPath = ooVM_HasProperty("java.lang.classloader.vkr.workaround") ? 1 : 0;
  ooClass* volatile klass = 0;
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooObject* caller = ooJThread_GetCallingClassLoader(0, 2);
    klass = ooNameSpace::LoadClass(ooNameSpace::sInstance, text, caller, 1, 1, 1, 1, sSearchWholeClassPath == 0);
    // Thrown inside the try on purpose: control lands in the branch below, which frees text and
    // passes the exception on.
    if (klass == 0) throwObject(ooException::ClassNotFound(text));
    attempt.Pop();
  } else {
    attempt.Pop();
    ooMemory_Free(text);
    attempt.Rethrow();
  }
  ooMemory_Free(text);
  return klass;
}

// Registers the loader object itself with the name space; no class is loaded or looked up.
extern "C" void ooClassLoader_addClassLoader(ooObject* self) {
  ooNameSpace::AddClassLoader(ooNameSpace::sInstance, self);
}

// Prepares with both flags set, whereas finishClass and defineClassNative pass both as 0. This is
// the only difference between the two natives, so the arguments must not be swapped.
extern "C" void ooClassLoader_resolveClass(ooObject* self, ooClass* klass) {
  if (klass == 0) throwObject(ooException::NullPointer());
  ooClass::Prepare(klass, 1, 1);
}

extern "C" void ooClassLoader_finishClass(ooObject* self, ooClass* klass) {
  if (klass == 0) throwObject(ooException::NullPointer());
  ooClass::Prepare(klass, 0, 0);
}

// The registered class without loader of that binary name, or null; nothing is loaded.
extern "C" ooObject* ooClassLoader_findLoadedSystemClass(ooObject* self, ooString* name) {
  if (name == 0) return 0;
  ooString* slashed = ooString_NewWithSeparators(name, 0);
  const char* text = ooString_EnsureUTF8(slashed);
  // Array names and malformed names answer null at once, without taking the lock.
  if (text[0] == '[' || !ooNameCheck_ClassName(text)) return 0;
  // The allocation that does not throw is used, and its failure reads like a class not found. The
  // extra byte carries the terminating zero, copied along with the text.
  char* copy = (char*)ooMemory_MallocNoThrow(ooString_UTFLength(slashed) + 1);
  if (copy == 0) return 0;
  memcpy(copy, text, ooString_UTFLength(slashed) + 1);
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  // The name was copied beforehand, so the search under the lock works on plain native memory that
  // no collection can move.
  ooNameSpace::EnterLock(nameSpace);
  ooClass* found = ooNameSpace::FindSystemClass(nameSpace, copy);
  ooNameSpace::LeaveLock(nameSpace);
  ooMemory_Free(copy);
  return found;
}

extern "C" ooObject* ooClassLoader_getSystemResourceAsStream(ooString* name) {
  if (name == 0) throwObject(ooException::NullPointer());
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = (ooObject*)name;
  u32 length = ooString_GetUTFLength((ooString*)roots[0]);
  char* text = (char*)ooMemory_Malloc(length + 1);
  memcpy(text, ooString_EnsureUTF8((ooString*)roots[0]), length);
  text[length] = 0;
  // The Java string is done with once its text is copied, so the root goes before the search
  // begins.
  roots.Pop();
  ooNativeTry attempt;
  ooObject* volatile stream = 0;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    // A null result is returned as it is; only a throw takes the other branch.
    stream = ooNameSpace::GetSystemResourceAsStream(ooNameSpace::sInstance, text);
    attempt.Pop();
  } else {
    attempt.Pop();
    ooMemory_Free(text);
    attempt.Rethrow();
  }
  ooMemory_Free(text);
  return stream;
}

// A ':'-separated path list joins the class path as ordinary entries.
extern "C" void ooSystemClassLoader_addURLNative(ooObject* self, ooString* paths) {
  if (paths == 0) throwObject(ooException::NullPointer());
  u32 length = ooString_GetUTFLength(paths);
  char* text = (char*)ooMemory_Malloc(length + 1);
  memcpy(text, ooString_EnsureUTF8(paths), length);
  // The copied bytes do not include a terminator, so it is set by hand in the extra byte.
  text[length] = 0;
  ooClassPath_AddPathList(&ooOptions::sInstance, text, ooNameSpace::sInstance, 0);
  ooMemory_Free(text);
}

// The command line's assertion switches in order, each as given without its dash ("ea:pkg...").
extern "C" ooObject* ooClassLoader_assertionOptions() {
  const ooOptions* options = &ooOptions::sInstance;
  i32 count = options->fAssertionOptionCount;
  ooNativeRoots<2> roots;
  roots.Push();
  // Without such switches this is an array of length 0, not null.
  roots[0] = (ooObject*)ooArray_New(ooWellKnown_Class(kWK_Array_String), count);
  for (i32 i = 0; i < count; i++) {
    roots[1] = (ooObject*)ooString_NewEx((const u8*)options->fAssertionOptions[i], -1, 0);
    // The element's address is worked out after the string is made, from the root, as that
    // allocation may have moved the array. Slot 1 holds the new string until the array refers to
    // it.
    ooMemory_SetReference(roots[0], &((ooArray*)roots[0])->fObject[i], roots[1]);
  }
  return roots.PopResult(roots[0]);
}

namespace {

// The function behind a row takes self first only for an instance native: loadFromBootclasspath
// and getSystemResourceAsStream begin with the name, findLoadedSystemClass with the loader. The
// signature does not show this, so a change from static to instance in Java needs a change of
// parameters here.
ooNativeMethodEntry kClassLoaderRows[] = {
    {"assertionOptions", "()[Ljava/lang/String;", (void*)ooClassLoader_assertionOptions},
    {"addClassLoader", "()V", (void*)ooClassLoader_addClassLoader},
    {"defineClassNative", "(Ljava/lang/String;[BII)Ljava/lang/Class;", (void*)ooClassLoader_defineClassNative},
    {"defineClassNativePD", "(Ljava/lang/String;[BIILjava/security/ProtectionDomain;)Ljava/lang/Class;",
     (void*)ooClassLoader_defineClassNativePD},
    {"resolveClass", "(Ljava/lang/Class;)V", (void*)ooClassLoader_resolveClass},
    {"finishClass", "(Ljava/lang/Class;)V", (void*)ooClassLoader_finishClass},
    {"nativeSetSigners", "(Ljava/lang/Class;[Ljava/lang/Object;)V", (void*)ooClassLoader_nativeSetSigners},
    {"getSystemResourceAsStream", "(Ljava/lang/String;)Ljava/io/InputStream;",
     (void*)ooClassLoader_getSystemResourceAsStream},
    {"forNameNative", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;",
     (void*)ooClassNative_forNameNative},
    {"loadFromBootclasspath", "(Ljava/lang/String;)Ljava/lang/Class;", (void*)ooClassLoader_loadFromBootclasspath},
    {"findLoadedSystemClass", "(Ljava/lang/String;)Ljava/lang/Class;", (void*)ooClassLoader_findLoadedSystemClass},
    {0, 0, 0},
};

ooNativeMethodEntry kSystemClassLoaderRows[] = {
    {"addURLNative", "(Ljava/lang/String;)V", (void*)ooSystemClassLoader_addURLNative},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_ClassLoader = {"java/lang/ClassLoader", kClassLoaderRows, 0, 0};
ooNativeTable ooNatives_java_lang_SystemClassLoader = {"java/lang/SystemClassLoader", kSystemClassLoaderRows, 0, 0};
