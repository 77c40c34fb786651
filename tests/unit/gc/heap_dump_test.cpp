// Heap statistics, the detail dump, the memory profile and the block listing: the sections and
// their order, the XML form, the String text limit, a full statistics table, a profile that
// cannot be created and a link at a diagnostic file's name.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "gc_support.h"
#include "launcher/ooVMExit.h"
#include "memory/ooHeapDump.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooOutputStream.h"
#include "tests/unit/common/scratch_dir.h"

namespace {

// What write puts on a stream, through a temporary file.
template <typename F>
std::string Captured(F write) {
  // mkstemp replaces the six X's in place, so the name has to be a writable array and not a
  // pointer to a literal.
  char name[] = "/tmp/streamXXXXXX";
  int fd = mkstemp(name);
  {
    // The inner block ends the stream's life before the file is opened for reading below; write
    // gets the stream by address and must not keep it.
    ooFDOutputStream stream(fd);
    write(&stream);
  }
  std::ifstream in(name, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unlink(name);
  return text;
}

// An empty answer from ScratchDirectory means there is no directory to use, and the files then go
// directly into /tmp.
std::string MakeTempDir() {
  std::string dir = ScratchDirectory("quirn-heapdump-");
  return !dir.empty() ? dir : "/tmp";
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// expectation on its text.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Both flags are passed straight on: detail 1 adds the root and object sections, xml 1 selects the
// ClassView form.
std::string Statistics(int detail, int xml) {
  return Captured([&](ooOutputStream* out) { ooMemory_WriteStatistics(JavaHeap(), out, detail, xml); });
}

// The positions of the texts in order; fails at the first that is missing or out of order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
  // The search resumes behind each match, so a text listed twice has to occur twice. The ASSERT
  // leaves this helper only; the calling test runs on after the failure.
  size_t at = 0;
  for (const std::string& part : parts) {
    size_t found = text.find(part, at);
    ASSERT_NE(std::string::npos, found) << "missing after offset " << at << ": " << part;
    at = found + part.size();
  }
}

TEST(HeapDump, TextStatisticsHaveTheirSectionsAndTheNativeTable) {
  StartGCVM();
  std::string text = Statistics(0, 0);
  EXPECT_EQ(0u, text.find("actualFreeMem : ")) << text.substr(0, 80);
  ExpectInOrder(text, {"          SORTED BY AMOUNT OF MEMORY CURRENTLY USED\n", "Class, Memory Used (bytes), Object Count\n",
                       "                    SORTED BY CLASS NAME\n", "                    NATIVE MEMORY USAGE\n",
                       "Type, Memory Used (bytes), Object Count\n", "ByteCode, ", "Const Pool, ", "UTF8 Strings, ",
                       "UTF16 Strings, 0, 0\n", "Method Blocks, ", "Field Blocks, ", "VM Chunk Data TYPE_MMPOINTER, 0, 0\n",
                       "VM Chunk Data TYPE_GRAPHICSCONTEXT, 0, 0\n", "JAR File Tables, ", "Unspecified, "});
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex("\nMethod Blocks, ([0-9]+), ([0-9]+) \\(num methods : ([0-9]+)\\)\n")));
  // The table gives bytes first and the method count in the brackets, at 44 bytes a method: 4400
  // bytes must go with 100 methods.
  EXPECT_EQ(std::stoul(m[1].str()) / 44, std::stoul(m[3].str()));
  EXPECT_NE(0u, std::stoul(m[3].str()));
  EXPECT_TRUE(std::regex_search(text, std::regex("\nField Blocks, [0-9]+, [0-9]+ \\(num fields : [0-9]+\\)\n")));
  EXPECT_EQ(std::string::npos, text.find("ROOT OBJECTS")) << "no detail asked for";

  // The first table is sorted by bytes, largest first; the second by name, ascending.
  size_t first = text.find("Object Count\n") + 13;
  // The 13 added above is the length of "Object Count" with its newline. This step passes over one
  // more line, so that the section runs from the first row to the next line of equal signs.
  first = text.find("\n", first) + 1;
  size_t firstEnd = text.find("=====", first);
  std::regex row("([^,\n]+), ([0-9]+), ([0-9]+)\n");
  // No row has been seen while this is -1, so the first row is compared with nothing.
  long previous = -1;
  int rows = 0;
  std::string section = text.substr(first, firstEnd - first);
  // The default-constructed iterator named end marks the end of the matches; rows counts them, so
  // that a section without rows cannot pass unnoticed.
  for (std::sregex_iterator it(section.begin(), section.end(), row), end; it != end; ++it, ++rows) {
    long bytes = std::stol((*it)[2].str());
    if (previous >= 0) {
      // Equal sizes may follow each other; a row larger than the one before it fails.
      EXPECT_LE(bytes, previous) << (*it)[0].str();
    }
    previous = bytes;
  }
  EXPECT_GT(rows, 10);
  EXPECT_NE(std::string::npos, section.find("java/lang/String, ")) << "Strings are counted by class";
  EXPECT_NE(std::string::npos, section.find("<native>, ")) << "raw blocks are counted as native";
}

TEST(HeapDump, XmlStartsWithTheFreeMemoryLineAndHasNoNativeTable) {
  StartGCVM();
  std::string xml = Statistics(0, 1);
  std::regex form(
      "actualFreeMem : [0-9]+ \\(reported: [0-9]+\\)\n<ClassView>\n"
      "(\t<instance name=\"[^\"]+\" count=\"[0-9]+\" size=\"[0-9]+\"/>\n)+</ClassView>\n");
  // regex_match has to cover the whole text, so at least one instance line is required and nothing
  // may follow the closing tag.
  EXPECT_TRUE(std::regex_match(xml, form)) << xml.substr(0, 400);
  EXPECT_EQ(std::string::npos, xml.find("NATIVE MEMORY USAGE"));
}

TEST(HeapDump, DetailDumpsRootsAndLiveObjects) {
  StartGCVM();
  NoStressSeam seam;
  // The global references keep both objects alive through the dump and also make them appear among
  // the roots. 300 characters exceed the text limit of 250 checked below.
  GlobalRoot text(JavaString(std::string(300, 'x').c_str()));
  GlobalRoot holder(NewJavaObject("gc/Node"));
  std::string dump = Statistics(1, 0);
  ExpectInOrder(dump, {"                       ROOT OBJECTS\n", "Root Class 0x", "                       ALL OBJECTS\n"});
  // The dump is cut at the section titles, so that a line in one section cannot satisfy a check
  // meant for the other.
  size_t roots = dump.find("ROOT OBJECTS"), all = dump.find("ALL OBJECTS");
  std::string rootPart = dump.substr(roots, all - roots);
  std::string allPart = dump.substr(all);
  EXPECT_TRUE(std::regex_search(rootPart, std::regex("\nRoot Class 0x[0-9A-F]{8} <java/lang/String>\n")));
  EXPECT_TRUE(std::regex_search(rootPart, std::regex("\n={62}\nThread 0x[0-9A-F]{8} <java/lang/Thread> \"[^\"]*\"\n={62}\n")))
      << rootPart.substr(0, 2000);
  EXPECT_TRUE(std::regex_search(rootPart, std::regex("\nRoot Object 0x[0-9A-F]{8} <gc/Node>\n"))) << "a global reference";

  char address[16];
  // The address is printed as eight upper-case hex digits, the form the dump uses; with "0x" and
  // the closing zero it takes 11 of the 16 bytes.
  snprintf(address, sizeof address, "0x%08X", (unsigned)(uintptr_t)text.Get());
  // The length stays the full 300 although the text is cut. The quote before and the dots after
  // the x's pin the cut to exactly 250.
  std::string expected = std::string("String ") + address + " length=300 \"" + std::string(250, 'x') + "...\"\n";
  EXPECT_NE(std::string::npos, allPart.find(expected)) << "250 characters, then \"...\"";
  EXPECT_NE(std::string::npos, rootPart.find("\nRoot String " + std::string(address) + " length=300 ")) << "a global reference";
  EXPECT_TRUE(std::regex_search(allPart, std::regex("\nClass 0x[0-9A-F]{8} <gc/Node>\n")));
  EXPECT_TRUE(std::regex_search(allPart, std::regex("\nArray 0x[0-9A-F]{8} <\\[C> length=[0-9]+\n")));
  EXPECT_TRUE(std::regex_search(allPart, std::regex("\n  static [A-Za-z_$0-9]+ : 0x[0-9A-F]{8} <[^>]+>\n"))) << "static references";
  // The rule of 62 signs and its newline make 63 characters: in a dump of 1000 bytes the last rule
  // must start at 937, as 1000 - 937 - 63 is 0.
  EXPECT_EQ(0u, dump.size() - dump.rfind(std::string(62, '=') + "\n") - 63) << "a closing separator";
  EXPECT_EQ(nullptr, ooMemory_sDumpCallback) << "the callback is removed";

  // A frame slot root: the dump is asked for from Java (a native of the Java stack).
  // Primitives are printed with QUIRNDUMPPRIMITIVES.
  setenv("QUIRNDUMPPRIMITIVES", "1", 1);
  // The variable is set after the VM has started and dumped once, so this passes only if a later
  // dump still notices it. The new node's int field holds 0.
  std::string primitives = Statistics(1, 0);
  EXPECT_TRUE(std::regex_search(primitives, std::regex("\n  gc/Node\\.value : 0  <int>\n"))) << "a primitive field";
}

TEST(HeapDump, FullStatisticsTableSaysSoAndStillCompletes) {
  StartGCVM();
  // The capacity is a global of the process, so it is put back right after the one call, before
  // the expectations.
  ooMemory_sStatisticsCapacity = 4;
  // The statistics themselves go to the temporary file; what is captured here is the warning
  // printed on standard output.
  testing::internal::CaptureStdout();
  std::string text = Statistics(0, 0);
  std::string out = testing::internal::GetCapturedStdout();
  ooMemory_sStatisticsCapacity = 8192;
  EXPECT_NE(std::string::npos, out.find("ran out of mem. stat room"));
  EXPECT_NE(std::string::npos, text.find("Unspecified, ")) << "the statistics are complete";
  std::string first = text.substr(text.find("Object Count\n"), text.find("SORTED BY CLASS NAME") - text.find("Object Count\n"));
  // Three newlines of this slice belong to lines that are not rows, so four entries mean seven
  // newlines: 7 - 3 = 4.
  EXPECT_EQ(4, std::count(first.begin(), first.end(), '\n') - 3) << "the four entries the table had room for: " << first;
}

TEST(HeapDump, ListingShowsEachKindOfBlock) {
  StartGCVM();
  GlobalRoot text(JavaString("listed text"));
  std::string listing = Captured([&](ooOutputStream* out) {
    // The listing reads the heap block by block, so the lock is held from the first line to the
    // last to keep other threads from changing it meanwhile.
    ooCriticalSection_Enter(JavaHeap()->fLock);
    ooMemory_PrintHeap(JavaHeap(), out);
    ooCriticalSection_Leave(JavaHeap()->fLock);
  });
  std::string rule(62, '=');
  EXPECT_EQ(0u, listing.find(rule + "\n"));
  // The closing rule with its newline must be the very end of the listing; text printed after it
  // would make the two positions differ.
  EXPECT_EQ(listing.size() - rule.size() - 1, listing.rfind(rule + "\n")) << "no corrupt blocks";
  EXPECT_TRUE(std::regex_search(listing, std::regex("\n0x[0-9A-F]{8} (FREE|SFREE) \\[[0-9]+\\]\n")));
  EXPECT_TRUE(std::regex_search(listing, std::regex("\n0x[0-9A-F]{8} SHEAP \\[[0-9]+\\]\n")));
  EXPECT_TRUE(std::regex_search(listing, std::regex("\n0x[0-9A-F]{8} \\+{6} HEAP MAGIC END \\+{60}\n")));
  EXPECT_TRUE(std::regex_search(listing, std::regex("\n0x[0-9A-F]{8} OBJE? \\[[0-9]+\\]( DEAD)? java/lang/Class\n CLASS [^ ]+ \\[[0-9]+\\]\n")));
  EXPECT_TRUE(std::regex_search(listing, std::regex("\n0x[0-9A-F]{8} SOBJE? \\[[0-9]+\\]( DEAD)? [^\n]+\n")));
  // "listed text" has 11 characters, hence [11:11]. The flag letters, the character address and
  // the UTF text are optional in the pattern, so a String is accepted with or without them.
  EXPECT_TRUE(std::regex_search(listing, std::regex(" java/lang/String \\[C?F?G?\\] \\[11:11\\]( \\[chars:0x[0-9A-F]{8}\\])?"
                                                     "( UTF:0x[0-9A-F]{8} \"listed text\")?\n")));
  EXPECT_TRUE(std::regex_search(listing, std::regex(" ARRAY 0x[0-9A-F]{8}:[0-9]+\n \\[[0-9]+:0x[0-9A-F]{8}\\] ")));
  EXPECT_EQ(std::string::npos, listing.find("*BAD*"));
  EXPECT_EQ(std::string::npos, listing.find("CORRUPT"));
}

TEST(HeapDump, ProfileThatCannotBeCreatedGoesToStandardOutput) {
  StartGCVM();
  testing::internal::CaptureStdout();
  // The directory does not exist, so creating the file fails whatever number is appended to the
  // name.
  ooMemory_WriteMemoryProfile(0, 0, "/nonexistent-dir/prof");
  std::string out = testing::internal::GetCapturedStdout();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex("^Error opening memory profile output file /nonexistent-dir/prof-[0-9]+\\.\n")))
      << out.substr(0, 200);
  ExpectInOrder(out, {"Heap size                         : ", "Total free memory in small blocks : ", "actualFreeMem : ",
                      "SORTED BY AMOUNT OF MEMORY CURRENTLY USED", "NATIVE MEMORY USAGE"});
}

TEST(HeapDump, ProfileFileIsNewAndPrivate) {
  StartGCVM();
  std::string dir = MakeTempDir();
  std::string base = dir + "/prof";
  testing::internal::CaptureStdout();
  ooMemory_WriteMemoryProfile(0, 1, base.c_str());
  std::string out = testing::internal::GetCapturedStdout();
  std::smatch m;
  // The writer appends a number to the base name, so the test takes the real file name from the
  // message.
  ASSERT_TRUE(std::regex_search(out, m, std::regex("Writing memory profile information to (" + base + "-[0-9]+)\\.\n"))) << out;
  std::string file = ReadFile(m[1].str());
  EXPECT_EQ(0u, file.find("actualFreeMem")) << "XML: no heap summaries";
  EXPECT_NE(std::string::npos, file.find("<ClassView>\n"));
  struct stat info;
  ASSERT_EQ(0, stat(m[1].str().c_str(), &info));
  // The mask drops the file type bits; what remains must be read and write for the owner and
  // nothing for others.
  EXPECT_EQ(0600u, info.st_mode & 0777);
}

// Two runs under one fixed name, first with a link there and then with a regular file, show that
// the link is refused while the file is replaced.
TEST(HeapDump, MemOptionProfileIsNeverWrittenThroughALink) {
  StartGCVM();
  std::string dir = MakeTempDir();
  std::string victim = dir + "/victim", link = dir + "/profile";
  { std::ofstream(victim) << "keep"; }
  ASSERT_EQ(0, symlink(victim.c_str(), link.c_str()));
  const char* saved = ooOptions::sInstance.fMemProfileFile;
  // The option holds a bare pointer into link's buffer, so link must stay alive and unchanged
  // until the saved pointer is put back.
  ooOptions::sInstance.fMemProfileFile = link.c_str();
  testing::internal::CaptureStdout();
  ooVM_WriteMemoryProfile();
  std::string out = testing::internal::GetCapturedStdout();
  // The link's target still holds its old text, so the refused open neither emptied nor wrote it.
  EXPECT_EQ("keep", ReadFile(victim));
  EXPECT_EQ(0u, out.find("Error opening memory profile output file " + link + ".\n"));
  EXPECT_NE(std::string::npos, out.find("ROOT OBJECTS")) << "the profile goes to standard output";

  // A regular file at the name is emptied and rewritten.
  ASSERT_EQ(0, unlink(link.c_str()));
  { std::ofstream(link) << std::string(100000, 'o'); }
  testing::internal::CaptureStdout();
  ooVM_WriteMemoryProfile();
  out = testing::internal::GetCapturedStdout();
  ooOptions::sInstance.fMemProfileFile = saved;
  // The comparison is with the whole output: when the file can be written, this one line is all
  // that reaches standard output.
  EXPECT_EQ("Writing memory profile information to " + link + ".\n", out);
  std::string file = ReadFile(link);
  EXPECT_EQ(0u, file.find("actualFreeMem")) << file.substr(0, 100);
  // The old content was 100000 letters o, so a run of five would be a remainder that was not cut
  // off.
  EXPECT_EQ(std::string::npos, file.find("ooooo"));
  ExpectInOrder(file, {"SORTED BY AMOUNT OF MEMORY CURRENTLY USED", "SORTED BY CLASS NAME", "NATIVE MEMORY USAGE",
                       "ROOT OBJECTS", "ALL OBJECTS"});
}

}  // namespace
