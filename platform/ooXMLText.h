// Text for XML attribute values: & < > " ' written as entity references, so that any name
// (thread, class, method, file) leaves the document well-formed; control characters XML cannot
// carry become '?'.
#ifndef OO_XML_TEXT_H
#define OO_XML_TEXT_H

#include "platform/ooTypes.h"

class ooOutputStream;

// Writes the NUL-terminated text (0: nothing) to stream with the five characters escaped.
void ooXML_WriteEscaped(ooOutputStream* stream, const char* text);

#endif
