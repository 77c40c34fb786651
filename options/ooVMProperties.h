// System properties seen from VM code: before start-up the command-line property list, after
// it java/lang/System's Properties object (read through calls into Java, attaching a foreign
// calling thread for the call). Readers never throw: a property that cannot be read is absent.
#ifndef OO_VM_PROPERTIES_H
#define OO_VM_PROPERTIES_H

#include "platform/ooTypes.h"

struct ooString;

// The property's String once started; 0 before start-up and when absent.
ooString* ooVM_GetProperty(const char* name);
// The property's text in a new[] block, or 0 (as ooVM_GetProperty).
char* ooVM_GetPropertyText(const char* name);
// The property read as a number (ooVM_ParsePropertyNumber); false when absent or malformed.
bool ooVM_GetPropertyNumber(const char* name, i32* outValue, int base);
bool ooVM_HasProperty(const char* name);
// Puts name = value into java/lang/System's Properties; false before java/lang/System is
// initialised and when the put throws (the throw is dropped). May collect.
bool ooVM_SetSystemProperty(const char* name, const char* value);
// True when the value is "true" in any letter case.
bool ooVM_IsPropertyTrue(const char* name);

// Text from the host (a property, a program argument) as an interned String, read as
// standard UTF-8 (ooString_NewFromHostText): no text makes it throw anything but
// OutOfMemoryError. May collect.
ooString* ooVM_InternHostText(const char* text);

// Base 10: at most 8 decimal digits and nothing else; base 16: an optional "0x" or "0X", then
// at most 8 hexadecimal digits. An empty text gives 0; any other base gives 0 and true.
bool ooVM_ParsePropertyNumber(const char* text, i32* outValue, int base);

#endif
