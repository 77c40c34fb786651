// The name and descriptor checks of verified classes, over modified UTF-8 text: identifiers
// by java/lang/Character's Java-identifier tests, '/'-separated class names, field and method
// descriptors. Each answers false for a name the parser must refuse (an empty or missing
// name included); the parser throws ClassFormatError.
#ifndef OO_NAME_CHECK_H
#define OO_NAME_CHECK_H

#include "platform/ooTypes.h"

// An identifier start followed by identifier parts.
bool ooNameCheck_FieldName(const char* name);
// "<init>", "<clinit>", or a field name.
bool ooNameCheck_MethodName(const char* name);
// Identifier parts in single '/'-separated runs after an identifier start; never an array.
bool ooNameCheck_ClassName(const char* name);
// Any number of '[', then B C D F I J S Z or L<class name>; — and nothing after it.
bool ooNameCheck_FieldSignature(const char* descriptor);
// '(' field types ')' then V or a field type, and nothing after it.
bool ooNameCheck_MethodSignature(const char* descriptor);

#endif
