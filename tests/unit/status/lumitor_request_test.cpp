// The status server's request reader and attribute escaping: what each request line asks for.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "debug/status/ooLumitorRequest.h"
#include "platform/ooOutputStream.h"
#include "platform/ooXMLText.h"

namespace {

// Table-driven checks that feed raw request bytes to the parser and compare the resulting action,
// status, name and type, then check the named-page lookup, the arrival tests and the XML escaping
// by themselves. The parse helper fills the request with 0x5A first, so a field the parser forgets
// to set shows up as garbage instead of a plausible zero. The length is passed explicitly because
// the bytes may contain a NUL and the parser must not rely on a terminator.
ooLumitorRequest parse(const std::string& bytes) {
  ooLumitorRequest request;
  memset(&request, 0x5A, sizeof request);
  ooLumitorRequest_Parse((const u8*)bytes.data(), (u32)bytes.size(), &request);
  return request;
}

// A name is cut at its query before its extension is judged: /foo.html?a=b becomes foo.html, which
// is no named page and so falls back to index.html. Leading slashes are dropped, but a directory
// is not, so /sub/desktop.html falls back too. With nothing before the question mark the query
// stays, and /?x=1 asks for a file called ?x=1.
TEST(LumitorRequest, ActionsNamesAndTypes) {
  // Several rows sit on a limit. A method of 10 letters still gets 501 and one of 11 is closed;
  // likewise HTTP/1.000 has 10 characters and passes, while HTTP/1.0000 has 11 and is closed. A
  // path of 2047 letters after the slash is accepted, 2048 is not. Dots are refused only as a
  // whole segment, so ..a/b..txt passes and /a/.. gets 400.
  struct Case {
    std::string line;
    ooLumitorAction action;
    // Compared only in rows that expect kLumitorError; the 0 in other rows asserts nothing.
    u32 status;
    const char* name;  // checked unless 0
    const char* type;  // checked unless 0
  } cases[] = {
    {"GET / HTTP/1.0\r\n\r\n", kLumitorPage, 0, "index.html", "text/html"},
    {"GET /x.htm HTTP/1.0\r\n", kLumitorPage, 0, "index.html", "text/html"},
    {"GET /foo.html?a=b HTTP/1.1\r\n", kLumitorPage, 0, "index.html", "text/html"},
    {"GET /sub/desktop.html HTTP/1.0\r\n", kLumitorPage, 0, "index.html", "text/html"},
    {"GET /desktop.html HTTP/1.0\r\n", kLumitorPage, 0, "desktop.html", "text/html"},
    {"GET ///profiler_telemetry.html HTTP/1.0\r\n", kLumitorPage, 0, "profiler_telemetry.html", "text/html"},
    {"GET /threads.xml HTTP/1.0\r\n", kLumitorThreads, 0, "threads.xml", "text/xml"},
    {"GET /memoryview_class.xml?x=1 HTTP/1.0\r\n", kLumitorMemoryView, 0, "memoryview_class.xml", "text/xml"},
    {"GET /other.xml HTTP/1.0\r\n", kLumitorClose, 0, 0, 0},
    {"GET /memory.cgi HTTP/1.1\r\nHost: x\r\n\r\n", kLumitorMemoryFeed, 0, "memory.cgi", 0},
    {"GET /logviewer.cgi HTTP/1.0\r\n", kLumitorClose, 0, 0, 0},
    {"GET /screen.cgi HTTP/1.0\r\n", kLumitorClose, 0, 0, 0},
    {"GET /desktop.png HTTP/1.0\r\n", kLumitorClose, 0, 0, 0},
    {"GET /quirn.gif?x=1 HTTP/1.0\r\n", kLumitorFile, 0, "quirn.gif", "image/gif"},
    {"GET /a/b.txt HTTP/1.0\r\n", kLumitorFile, 0, "a/b.txt", "text/plain"},
    {"GET /B.TXT HTTP/1.0\r\n", kLumitorFile, 0, "B.TXT", "text/plain"},
    {"GET /s.css HTTP/1.0\r\n", kLumitorFile, 0, "s.css", "text/css"},
    {"GET /p.png HTTP/1.0\r\n", kLumitorFile, 0, "p.png", "image/png"},
    {"GET /p.jpg HTTP/1.0\r\n", kLumitorFile, 0, "p.jpg", "image/jpeg"},
    {"GET /p.zip HTTP/1.0\r\n", kLumitorFile, 0, "p.zip", "application/zip"},
    {"GET /d.x/noext HTTP/1.0\r\n", kLumitorFile, 0, "d.x/noext", "text/plain"},
    {"GET /?x=1 HTTP/1.0\r\n", kLumitorFile, 0, "?x=1", "text/plain"},
    {"GET /..a/b..txt HTTP/1.0\r\n", kLumitorFile, 0, "..a/b..txt", 0},
    // Method: exactly GET.
    {"POST / HTTP/1.0\r\n", kLumitorError, 501, 0, 0},
    {"FORGET / HTTP/1.0\r\n", kLumitorError, 501, 0, 0},
    {"GETS / HTTP/1.0\r\n", kLumitorError, 501, 0, 0},
    {"get / HTTP/1.0\r\n", kLumitorError, 501, 0, 0},
    {" / HTTP/1.0\r\n", kLumitorError, 501, 0, 0},
    {"ABCDEFGHIJ / HTTP/1.0\r\n", kLumitorError, 501, 0, 0},
    // Incomplete or oversized request lines are closed without a reply.
    {"ABCDEFGHIJK / HTTP/1.0\r\n", kLumitorClose, 0, 0, 0},
    {"BOGUS\r\n\r\n", kLumitorClose, 0, 0, 0},
    {"GET /\r\n", kLumitorClose, 0, 0, 0},
    {"GET / HTTP/1.0", kLumitorClose, 0, 0, 0},
    {"GET / HTTP/1.0\n", kLumitorClose, 0, 0, 0},
    {"GET / HTTP/1.000\r\n", kLumitorPage, 0, "index.html", 0},
    {"GET / HTTP/1.0000\r\n", kLumitorClose, 0, 0, 0},
    {std::string("GET /a\0b HTTP/1.0\r\n", 19), kLumitorClose, 0, 0, 0},
    {"GET /" + std::string(2047, 'a') + " HTTP/1.0\r\n", kLumitorFile, 0, 0, "text/plain"},
    {"GET /" + std::string(2048, 'a') + " HTTP/1.0\r\n", kLumitorClose, 0, 0, 0},
    {"", kLumitorClose, 0, 0, 0},
    // Names that could leave the archive: the error page for 400, whatever the type.
    {"GET /a/../../b.txt HTTP/1.0\r\n", kLumitorError, 400, 0, 0},
    {"GET /.. HTTP/1.0\r\n", kLumitorError, 400, 0, 0},
    {"GET /a/.. HTTP/1.0\r\n", kLumitorError, 400, 0, 0},
    {"GET /../x.html HTTP/1.0\r\n", kLumitorError, 400, 0, 0},
    {"GET /a\\b.txt HTTP/1.0\r\n", kLumitorError, 400, 0, 0},
    {"GET /a\x01" "b.txt HTTP/1.0\r\n", kLumitorError, 400, 0, 0},
    {"GET /a\x7f" "b.gif HTTP/1.0\r\n", kLumitorError, 400, 0, 0},
    {"GET /a\tb HTTP/1.0\r\n", kLumitorError, 400, 0, 0},
    {"GET /ok.txt?q=\x01 HTTP/1.0\r\n", kLumitorFile, 0, "ok.txt", "text/plain"},
  };
  for (const Case& c : cases) {
    // Two rows are over 2000 characters long, so failure messages show only the first 60.
    std::string shown = c.line.substr(0, 60);
    ooLumitorRequest request = parse(c.line);
    EXPECT_EQ(c.action, request.fAction) << shown;
    if (c.action == kLumitorError) {
      EXPECT_EQ(c.status, request.fStatus) << shown;
    }
    if (c.name != 0) {
      EXPECT_STREQ(c.name, request.fName) << shown;
    }
    if (c.type != 0) {
      EXPECT_STREQ(c.type, request.fType) << shown;
    }
    // Holds for closed and refused requests as well: because of the 0x5A fill, the parser has to
    // leave a terminated name in every outcome, not just when it accepts the request.
    EXPECT_LE(strlen(request.fName), kLumitorPathLimit) << shown;
  }
}

// The lookup and the parser must agree on the same set. A page the parser did not know would come
// back as index.html and fail the name comparison; for index.html itself that comparison cannot
// tell a match from the fallback, so the direct lookup is what proves it.
TEST(LumitorRequest, NamedPagesAreTheFifteen) {
  const char* pages[] = {"index.html", "systemproperties.html", "availablefonts.html", "awthierarchy.html",
                         "desktop.html", "logging_out.html", "logging_err.html", "logging_thrown.html",
                         "logging_caught.html", "logging_nwt.html", "profiler_memoryview.html",
                         "profiler_heapwalker.html", "profiler_cpuview.html", "profiler_threadview.html",
                         "profiler_telemetry.html"};
  for (const char* page : pages) {
    EXPECT_TRUE(ooLumitorRequest_IsNamedPage(page)) << page;
    ooLumitorRequest request = parse(std::string("GET /") + page + " HTTP/1.0\r\n");
    EXPECT_STREQ(page, request.fName);
  }
  // Matching is case-sensitive and needs the whole name; a prefix such as index.htm is not enough.
  EXPECT_FALSE(ooLumitorRequest_IsNamedPage("Index.html"));
  EXPECT_FALSE(ooLumitorRequest_IsNamedPage("index.htm"));
}

// When the server thread hands a connection to a handler: the header block has ended, or a
// handler's one receive is full; a request line alone is what an expired one needs.
TEST(LumitorRequest, ArrivalIsCompleteAtTheEndOfTheHeaders) {
  // The two answers are independent. Two bare line feeds end the headers, yet give no request
  // line, since that needs a CR LF pair. The size limit lies between 1024 bytes, still incomplete,
  // and 1025, complete whatever the bytes are.
  struct Case {
    std::string fBytes;
    bool fComplete;
    bool fRequestLine;
  } cases[] = {
      {"", false, false},
      {"G", false, false},
      {"GET / HTTP/1.0", false, false},
      {"GET / HTTP/1.0\r\n", false, true},
      {"GET / HTTP/1.0\r\nHost: x\r\n", false, true},
      {"GET / HTTP/1.0\r\n\r\n", true, true},
      {"GET / HTTP/1.0\r\nHost: x\r\n\r\n", true, true},
      {"GET / HTTP/1.0\n\n", true, false},
      {"\r\n\r\n", true, true},
      {std::string(1025, 'a'), true, false},
      {std::string(1024, 'a'), false, false},
      {std::string(1030, 'a') + "\r", true, false},
  };
  for (const Case& c : cases) {
    const u8* bytes = (const u8*)c.fBytes.data();
    EXPECT_EQ(c.fComplete, ooLumitorRequest_IsComplete(bytes, (u32)c.fBytes.size())) << c.fBytes.substr(0, 40);
    EXPECT_EQ(c.fRequestLine, ooLumitorRequest_HasRequestLine(bytes, (u32)c.fBytes.size())) << c.fBytes.substr(0, 40);
  }
}

// Collects the output in memory, so a test sees the joined text however many pieces the writer
// splits it into.
class StringStream : public ooOutputStream {
 public:
  void Write(const void* buffer, u32 length) override { text.append((const char*)buffer, length); }
  std::string text;
};

// Markup characters become entities. A tab passes unchanged, while the control characters 0x01 and
// 0x1F are each replaced by a question mark.
TEST(LumitorRequest, AttributeTextIsEscaped) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"plain", "plain"},
      {"a\"<b&'c>", "a&quot;&lt;b&amp;&apos;c&gt;"},
      {"<native>", "&lt;native&gt;"},
      {"tab\there\x01x\x1f", "tab\there?x?"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // A new stream for each case, because Write appends and earlier output would otherwise remain.
    StringStream stream;
    ooXML_WriteEscaped(&stream, c.in);
    EXPECT_EQ(c.out, stream.text) << c.in;
  }
  StringStream none;
  // A null text is accepted and writes nothing, just like an empty one.
  ooXML_WriteEscaped(&none, nullptr);
  EXPECT_EQ("", none.text);
}

}  // namespace
