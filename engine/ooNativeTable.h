// Native binding and the built-in native tables: one static table per class {class name,
// rows}, rows {name, full descriptor, function} ending with a row whose name is null. Tables
// are registered once at start-up, in order, and never change afterwards; lookups take the
// first table of a class. A method is bound once, from the first source that has it: JNI
// RegisterNatives, the loaded libraries (both the JNI convention), the built-in tables.
#ifndef OO_NATIVE_TABLE_H
#define OO_NATIVE_TABLE_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooMethod;
struct ooString;

struct ooNativeMethodEntry {
  const char* fName;       // method name; null ends the rows
  const char* fSignature;  // full descriptor, return type included: "(C)Z"
  void* fFunction;         // written for the built-in calling convention
};

struct ooNativeTable {
  const char* fClassName;          // slash form: "java/lang/String"
  ooNativeMethodEntry* fMethods;   // the class's rows
  ooNativeTable* fNext;            // registered list, set at registration (0 in static data)
  ooNativeTable* fPrevious;
};

// Appends the table to the registered list (start-up, one thread); a table already in the
// list stays where it is.
void ooNativeTable_Register(ooNativeTable* table);

// The function of a native method, bound now when it has none: fNativeProc, the JNI flag and
// the signature key are set, the function published last. No source has it: with
// throwOnFailure UnsatisfiedLinkError "Class.name" + descriptor, else 0; the method stays
// unbound, so the next call searches again.
void* ooNative_ResolveOnFirstCall(ooMethod* method, int throwOnFailure);

// The function of the first row of the class's first table whose name and full descriptor
// (return type included) equal the method's; 0 when there is none.
void* ooNative_FindBuiltin(ooClass* klass, ooString* name, ooString* descriptor);

#endif
