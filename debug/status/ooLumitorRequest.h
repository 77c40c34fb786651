// The status server's request reader: the bytes of one receive in, what to serve out. Portable
// (no sockets, no VM records) so that it can be fuzzed alone; it reads byte by byte with bounds
// that cannot wrap, and no name it answers can leave the page archive.
#ifndef OO_LUMITOR_REQUEST_H
#define OO_LUMITOR_REQUEST_H

#include "platform/ooTypes.h"

// What a request asks for.
enum ooLumitorAction : u32 {
  kLumitorClose = 0,       // malformed, or a name that is not served: close without a reply
  kLumitorError = 1,       // the error page with fStatus
  kLumitorPage = 2,        // a named HTML page (fName)
  kLumitorThreads = 3,     // threads.xml
  kLumitorMemoryView = 4,  // memoryview_class.xml
  kLumitorMemoryFeed = 5,  // memory.cgi
  kLumitorFile = 6,        // an entry of the page archive (fName, fType)
};

// Longest fields of the request line; a longer one makes the request malformed.
const u32 kLumitorMethodLimit = 10;
const u32 kLumitorPathLimit = 2048;
const u32 kLumitorVersionLimit = 10;

struct ooLumitorRequest {
  ooLumitorAction fAction;
  u32 fStatus;                         // kLumitorError: 400 or 501
  const char* fType;                   // the MIME type of fName (static text)
  char fName[kLumitorPathLimit + 1];   // the name without leading '/' or query, NUL-terminated
};

// Bytes a handler reads of a request (one receive); what comes later is not looked at.
const u32 kLumitorRequestLimit = 1025;

// True when the bytes that have arrived are all of a request that a handler reads: the header
// block has ended (an empty line), or kLumitorRequestLimit bytes are there.
bool ooLumitorRequest_IsComplete(const u8* data, u32 length);
// True when the bytes hold a whole request line (up to its carriage return).
bool ooLumitorRequest_HasRequestLine(const u8* data, u32 length);
// Reads the request line from data (length bytes; a NUL byte ends the text as the end does).
void ooLumitorRequest_Parse(const u8* data, u32 length, ooLumitorRequest* outRequest);
// The type of name by the extension from its last '.': the MIME table's row, else text/plain.
const char* ooLumitorRequest_TypeOf(const char* name);
// One of the fifteen pages served as HTML.
bool ooLumitorRequest_IsNamedPage(const char* name);

#endif
