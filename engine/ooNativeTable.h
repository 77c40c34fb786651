// The built-in native tables: one static table per class {class name, rows}, rows {name, full
// descriptor, function} ending with a row whose name is null. Tables are registered once at
// start-up, in order, and never change afterwards; lookups take the first table of a class.
#ifndef OO_NATIVE_TABLE_H
#define OO_NATIVE_TABLE_H

#include "platform/ooTypes.h"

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

// Appends the table to the registered list (start-up, one thread).
void ooNativeTable_Register(ooNativeTable* table);

#endif
