// XML attribute text: runs without special characters go out in one Write each; a control
// character that XML cannot carry becomes '?'.
#include "platform/ooXMLText.h"

#include "platform/ooOutputStream.h"

void ooXML_WriteEscaped(ooOutputStream* stream, const char* text) {
  if (text == 0) return;
  const char* run = text;
  for (const char* p = text;; p++) {
    const char* entity = 0;
    switch (*p) {
      case '&': entity = "&amp;"; break;
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      case '"': entity = "&quot;"; break;
      case '\'': entity = "&apos;"; break;
      case 0: break;
      default:
        // Control characters other than tab, line feed and return are not XML characters.
        if ((u8)*p >= 0x20 || *p == '\t' || *p == '\n' || *p == '\r') continue;
        entity = "?";
        break;
    }
    if (p > run) stream->Write(run, (u32)(p - run));
    if (entity == 0) return;
    u32 length = 0;
    while (entity[length] != 0) length++;
    stream->Write(entity, length);
    run = p + 1;
  }
}
