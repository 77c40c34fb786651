// The status server's request reader. Every index is checked against the received length
// before the byte is read; field lengths are compared before anything is copied.
#include "debug/status/ooLumitorRequest.h"

#include <string.h>

namespace {

struct ooMimeRow {
  const char* fExtension;  // with its dot
  const char* fType;
};

// The first row is also the type of a name without a known extension.
const ooMimeRow kMimeTable[] = {
    {".txt", "text/plain"}, {".html", "text/html"},       {".htm", "text/html"},
    {".gif", "image/gif"},  {".jpg", "image/jpeg"},       {".png", "image/png"},
    {".zip", "application/zip"}, {".css", "text/css"},    {".xml", "text/xml"},
};

const char* const kNamedPages[] = {
    "index.html",           "systemproperties.html",    "availablefonts.html",   "awthierarchy.html",
    "desktop.html",         "logging_out.html",         "logging_err.html",      "logging_thrown.html",
    "logging_caught.html",  "logging_nwt.html",         "profiler_memoryview.html",
    "profiler_heapwalker.html", "profiler_cpuview.html", "profiler_threadview.html",
    "profiler_telemetry.html",
};

const char kIndexPage[] = "index.html";

// The field from start up to the first stop byte: its end index, or -1 when the text ends first.
i32 findStop(const u8* data, u32 length, u32 start, u8 stop) {
  for (u32 i = start; i < length; i++) {
    if (data[i] == stop) return (i32)i;
  }
  return -1;
}

// A name that could address something other than an archive entry, or that no entry has:
// a ".." segment, a backslash or a control byte.
bool isUnsafeName(const char* name) {
  u32 segment = 0;  // start of the current '/'-separated segment
  for (u32 i = 0;; i++) {
    u8 c = (u8)name[i];
    if (c == '/' || c == 0) {
      if (i - segment == 2 && name[segment] == '.' && name[segment + 1] == '.') return true;
      if (c == 0) return false;
      segment = i + 1;
      continue;
    }
    if (c == '\\' || c < 0x20 || c == 0x7F) return true;
  }
}

void setName(ooLumitorRequest* request, const char* name) {
  strcpy(request->fName, name);  // callers pass the static page names only
}

}  // namespace

const char* ooLumitorRequest_TypeOf(const char* name) {
  const char* dot = strrchr(name, '.');
  if (dot != 0) {
    for (const ooMimeRow& row : kMimeTable) {
      if (strcmp(dot, row.fExtension) == 0) return row.fType;
    }
  }
  return kMimeTable[0].fType;
}

bool ooLumitorRequest_IsNamedPage(const char* name) {
  for (const char* page : kNamedPages) {
    if (strcmp(name, page) == 0) return true;
  }
  return false;
}

bool ooLumitorRequest_IsComplete(const u8* data, u32 length) {
  if (length >= kLumitorRequestLimit) return true;
  for (u32 i = 1; i < length; i++) {
    if (data[i] != '\n') continue;
    if (data[i - 1] == '\n') return true;
    if (i >= 3 && data[i - 1] == '\r' && data[i - 2] == '\n' && data[i - 3] == '\r') return true;
  }
  return false;
}

bool ooLumitorRequest_HasRequestLine(const u8* data, u32 length) {
  if (length > kLumitorRequestLimit) length = kLumitorRequestLimit;
  return findStop(data, length, 0, '\r') >= 0;
}

void ooLumitorRequest_Parse(const u8* data, u32 length, ooLumitorRequest* outRequest) {
  ooLumitorRequest* request = outRequest;
  request->fAction = kLumitorClose;
  request->fStatus = 0;
  request->fType = kMimeTable[0].fType;
  request->fName[0] = 0;

  // A NUL byte ends the text like the end of the data.
  for (u32 i = 0; i < length; i++) {
    if (data[i] == 0) {
      length = i;
      break;
    }
  }

  // Request line: method ' ' path ' ' version '\r'.
  i32 methodEnd = findStop(data, length, 0, ' ');
  if (methodEnd < 0 || (u32)methodEnd > kLumitorMethodLimit) return;
  u32 pathStart = (u32)methodEnd + 1;
  i32 pathEnd = findStop(data, length, pathStart, ' ');
  if (pathEnd < 0 || (u32)pathEnd - pathStart > kLumitorPathLimit) return;
  u32 versionStart = (u32)pathEnd + 1;
  i32 versionEnd = findStop(data, length, versionStart, '\r');
  if (versionEnd < 0 || (u32)versionEnd - versionStart > kLumitorVersionLimit) return;

  if (methodEnd != 3 || memcmp(data, "GET", 3) != 0) {
    request->fAction = kLumitorError;
    request->fStatus = 501;
    return;
  }

  // The name: leading '/' characters dropped, cut at a '?' that is not its first character.
  u32 start = pathStart;
  while (start < (u32)pathEnd && data[start] == '/') start++;
  u32 end = start;
  while (end < (u32)pathEnd && (data[end] != '?' || end == start)) end++;
  u32 nameLength = end - start;  // at most kLumitorPathLimit
  memcpy(request->fName, data + start, nameLength);
  request->fName[nameLength] = 0;
  if (nameLength == 0) setName(request, kIndexPage);

  if (isUnsafeName(request->fName)) {
    request->fAction = kLumitorError;
    request->fStatus = 400;
    return;
  }

  const char* type = ooLumitorRequest_TypeOf(request->fName);
  request->fType = type;
  if (strcmp(type, "text/html") == 0) {
    if (!ooLumitorRequest_IsNamedPage(request->fName)) setName(request, kIndexPage);
    request->fType = ooLumitorRequest_TypeOf(request->fName);
    request->fAction = kLumitorPage;
    return;
  }
  if (strcmp(type, "text/xml") == 0) {
    if (strcmp(request->fName, "threads.xml") == 0) request->fAction = kLumitorThreads;
    else if (strcmp(request->fName, "memoryview_class.xml") == 0) request->fAction = kLumitorMemoryView;
    return;  // any other .xml name: closed without a reply
  }
  if (strcmp(request->fName, "memory.cgi") == 0) {
    request->fAction = kLumitorMemoryFeed;
    return;
  }
  if (strcmp(request->fName, "logviewer.cgi") == 0 || strcmp(request->fName, "screen.cgi") == 0 ||
      strcmp(request->fName, "desktop.png") == 0) {
    return;
  }
  request->fAction = kLumitorFile;
}
