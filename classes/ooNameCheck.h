// The name and descriptor checks of class files, over modified UTF-8 text. The format checks
// run for every class file: well-formed modified UTF-8, descriptors by their grammar, no member
// or interface named twice. The checks of verified classes add identifiers by
// java/lang/Character's Java-identifier tests. Each answers false for a name the parser must
// refuse (an empty or missing name included); the parser throws ClassFormatError.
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

// The largest number of dimensions an array type may have.
const u32 kMaxDescriptorDimensions = 255;

// Modified UTF-8 as a class file must hold it: no NUL byte, no byte 0xF0-0xFF, no
// continuation byte where a character starts, every two- or three-byte lead followed by all
// its continuation bytes, and no overlong form (C0 and C1 leads, E0 80-9F) but C0 80.
bool ooNameCheck_ModifiedUTF8(const u8* text, u32 length);
// A field descriptor by its grammar: at most 255 '[', then B C D F I J S Z or L, a class name
// of nonempty '/'-separated parts without '.', ';' or '[', and ';'; nothing after it.
bool ooNameCheck_FieldDescriptorFormat(const char* descriptor);
// '(' field descriptors as above ')' then V or a field descriptor, and nothing after it.
bool ooNameCheck_MethodDescriptorFormat(const char* descriptor);
// A class constant's name: an array descriptor as above when it starts with '[', else
// anything nonempty.
bool ooNameCheck_ClassConstantFormat(const char* name);
// The ClassFormatError text for a descriptor (classEntry false) or class entry the checks above
// refused: an array of void has texts of its own; 0 for every other fault.
const char* ooNameCheck_FormatErrorText(const char* text, bool classEntry);
// Whether two of the keys are equal; sorts them in place.
bool ooNameCheck_HasDuplicates(u64* keys, u32 count);

#endif
