// The shared raw inflate and the manifest attributes of -jar.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "classes/ooJar.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "qar_builder.h"

using namespace qartest;

namespace {

// Wraps the data uncompressed. NLEN is the bitwise complement of LEN: 67 bytes give 43 00 BC FF.
// LEN has 16 bits, so the data may be at most 65535 bytes long.
std::string StoredBlockStream(const std::string& data) {
  // One final stored block: BFINAL=1, BTYPE=00, then LEN and NLEN little-endian.
  std::string s(1, '\x01');
  s += (char)(data.size() & 0xFF);
  s += (char)(data.size() >> 8);
  s += (char)(~data.size() & 0xFF);
  s += (char)((~data.size() >> 8) & 0xFF);
  return s + data;
}

// Inflating succeeds only if the stream ends exactly where both the source and the target end.
// Even an empty result needs a real stream: Deflate("") passes with length 0, while no input at
// all fails.
TEST(JarInflate, WholeStreamsOfExactlyTheTargetLength) {
  const std::string text = "QAR entries and TOCs are raw deflate streams; QAR entries and TOCs.";
  const std::string packed = Deflate(text);
  struct Case {
    const char* what;
    std::string source;
    size_t targetLength;
    bool ok;
  } cases[] = {
      {"exact", packed, text.size(), true},
      {"target one short", packed, text.size() - 1, false},
      {"target one long", packed, text.size() + 1, false},
      {"stream cut", packed.substr(0, packed.size() - 1), text.size(), false},
      {"trailing input", packed + "x", text.size(), false},
      {"stored block", StoredBlockStream(text), text.size(), true},
      {"empty stream", Deflate(""), 0, true},
      {"no input", "", 0, false},
      {"garbage", "\xFF\xFF\xFF\xFF", 4, false},
      {"exact after failures", packed, text.size(), true},
  };
  // The order of the rows matters: the last repeats the first to show that the failures between
  // them leave the shared stream usable.
  for (const Case& c : cases) {
    // The extra byte is a guard that must keep its 0xEE. It also keeps data() from being null in
    // the rows with length 0.
    std::vector<u8> target(c.targetLength + 1, 0xEE);
    bool ok = ooJar_Inflate((u32)c.source.size(), (const u8*)c.source.data(), (u32)c.targetLength, target.data());
    EXPECT_EQ(c.ok, ok) << c.what;
    EXPECT_EQ(0xEE, target[c.targetLength]) << c.what << ": wrote past the target";
    if (c.ok) {
      EXPECT_EQ(text.substr(0, c.targetLength), std::string((char*)target.data(), c.targetLength)) << c.what;
    }
  }
  u8 byte;
  EXPECT_FALSE(ooJar_Inflate((u32)packed.size(), nullptr, 1, &byte));
  EXPECT_FALSE(ooJar_Inflate((u32)packed.size(), (const u8*)packed.data(), 1, nullptr));

  // The shared stream lives under the Java heap's lock: without a Java heap nothing inflates.
  ooMemory* heap = ooMemory::sJavaHeap;
  ASSERT_NE(nullptr, heap);
  // The heap pointer is global, so it must be put back before the test ends. The check in between
  // is an EXPECT, which carries on after a failure and so reaches the restore.
  ooMemory::sJavaHeap = nullptr;
  std::vector<u8> target(text.size());
  EXPECT_FALSE(ooJar_Inflate((u32)packed.size(), (const u8*)packed.data(), (u32)text.size(), target.data()));
  ooMemory::sJavaHeap = heap;
  EXPECT_TRUE(ooJar_Inflate((u32)packed.size(), (const u8*)packed.data(), (u32)text.size(), target.data()));
  // Checked after failed and successful calls, so a path that returned without leaving the lock
  // would show here.
  EXPECT_EQ(0, heap->fLock->fEnterCount) << "the lock is left";
}

// Names match regardless of case, and CR, LF or both end a line. Blanks after the colon are
// skipped, and a value with nothing else counts as absent. Of a continuation line only the first
// blank goes: "a.jar" followed by a line of two blanks and "b.jar" gives "a.jar b.jar". An empty
// line ends the header, so a continuation after it spoils the manifest even when the wanted
// attribute came earlier.
TEST(JarManifest, FindAttribute) {
  struct Case {
    const char* manifest;
    const char* name;
    const char* value;  // nullptr: absent
  } cases[] = {
      {"Manifest-Version: 1.0\r\nMain-Class: p.Main\r\n", "Main-Class", "p.Main"},
      {"main-class:   p.Main two\n", "Main-Class", "p.Main two"},
      {"Main-Class:p.Main", "Main-Class", "p.Main"},
      {"Main-Class:\r\nNext: x\r\n", "Main-Class", nullptr},
      {"Main-Class:   \n", "Main-Class", nullptr},
      {"Main-Class", "Main-Class", nullptr},
      {"Other: x\n", "Main-Class", nullptr},
      // Only a header's whole name counts: not a longer name, a value or a continuation line.
      {"Main-Class-Args: a b\nMain-Class: p.Main\n", "Main-Class", "p.Main"},
      {"Main-Class-Args: a b\n", "Main-Class", nullptr},
      {"X-Main-Class: q.Other\r\nMain-Class: p.Main\r\n", "Main-Class", "p.Main"},
      {"Note: see Class-Path: x.jar\nClass-Path: a.jar\n", "Class-Path", "a.jar"},
      {"Note: long\n Class-Path: x.jar\nClass-Path: a.jar\n", "Class-Path", "a.jar"},
      {"Main-Class p.Main\n", "Main-Class", nullptr},
      // A line that begins with a blank continues the value, the blank dropped.
      {"Main-Class: p.Ma\r\n in\r\nNext: x\r\n", "Main-Class", "p.Main"},
      {"Class-Path: a.jar\n  b.jar\rX: c.jar\n", "Class-Path", "a.jar b.jar"},
      {"Class-Path: a.j\r\n ar b.j\r ar\r\n", "Class-Path", "a.jar b.jar"},
      {"Main-Class:\r\n p.Main\r\n", "Main-Class", "p.Main"},
      {"Main-Class: p.Main\r\n", "Main-Class", "p.Main"},
      // A continuation line that continues no header makes the whole manifest malformed.
      {" x\r\nMain-Class: p.Main\r\n", "Main-Class", nullptr},
      {" Main-Class: p.Main\nMain-Class: p.Main\n", "Main-Class", nullptr},
      {"\nClass-Path: a.jar\n", "Class-Path", "a.jar"},
      {"Main-Class: p.Main\r\n\r\n more\r\n", "Main-Class", nullptr},
      {"Class-Path: a.jar\n\n x\nName: p/\n", "Class-Path", nullptr},
      {"Class-Path: a.jar\n\nName: p/\n\n", "Class-Path", "a.jar"},
  };
  for (const Case& c : cases) {
    char* value = ooJar_FindAttribute(c.manifest, c.name);
    if (c.value == nullptr) {
      EXPECT_EQ(nullptr, value) << c.manifest;
    } else {
      ASSERT_NE(nullptr, value) << c.manifest;
      EXPECT_STREQ(c.value, value);
    }
    // The value is a new array that the caller owns; for an absent attribute this deletes null,
    // which does nothing.
    delete[] value;
  }
}

// The options record is shared by the whole process and the arguments added to it stay there, so
// tests compare only what was appended after a remembered count.
class ManifestArguments : public testing::Test {
 protected:
  // Tests also call this themselves to move the starting point between rows.
  void SetUp() override {
    ooOptions* record = &ooOptions::sInstance;
    fSaved = record->fArgumentCount;
  }
  // The arguments appended since SetUp.
  std::vector<std::string> Added() {
    ooOptions* record = &ooOptions::sInstance;
    std::vector<std::string> added;
    for (i32 i = fSaved; i < record->fArgumentCount; i++) added.push_back(record->fArguments[i]);
    return added;
  }
  i32 fSaved = 0;
};

// Blanks, tabs and line ends separate arguments, and a pair of quotes keeps blanks inside one. A
// quote without a partner joins nothing: the text after it is split as usual.
TEST_F(ManifestArguments, SplitAtBlanksWithQuotes) {
  struct Case {
    const char* value;
    std::vector<std::string> arguments;
  } cases[] = {
      {" \t a b\tc  \r\n", {"a", "b", "c"}},
      {"\"a b\" c \"d", {"a b", "c", "d"}},
      {"ab\"cd ef", {"cd", "ef"}},
      {"", {}},
      {" \r\n", {}},
  };
  for (const Case& c : cases) {
    SetUp();
    // The splitter takes writable text, so each row gets its own copy of the literal.
    std::string copy = c.value;
    ooJar_AddMainClassArgs(&copy[0]);
    EXPECT_EQ(c.arguments, Added()) << c.value;
  }
  SetUp();
  std::string many;
  // Of these 60 words the first 52 are appended and the rest dropped, so the last one is x51,
  // counting from x0.
  for (int i = 0; i < 60; i++) many += "x" + std::to_string(i) + " ";
  ooJar_AddMainClassArgs(&many[0]);
  std::vector<std::string> added = Added();
  ASSERT_EQ(52u, added.size());
  EXPECT_EQ("x51", added.back());
}

// Joins key and value into a string of its own, so nothing points at the caller's text later. The
// bar makes kept blanks and empty values visible.
void CollectProperty(void* context, const char* key, const char* value) {
  static_cast<std::vector<std::string>*>(context)->push_back(std::string(key) + "|" + value);
}

// Commas separate the pairs and the first equals sign splits each, so d=x=y has the value x=y.
// Blanks before a key are dropped, but those around the equals sign stay. A key alone gets an
// empty value, and pieces that are empty or have no key are skipped.
TEST(JarManifest, SystemPropertiesSplitIntoPairs) {
  std::string value = " a=1,\tb = 2 ,c,,d=x=y,=v";
  std::vector<std::string> pairs;
  ooJar_SplitSystemProperties(&value[0], CollectProperty, &pairs);
  EXPECT_EQ((std::vector<std::string>{"a|1", "b | 2 ", "c|", "d|x=y"}), pairs);
}

// Without a Main-Class the result is null and no arguments are added. With one, the class name is
// returned as an array the caller must delete, and Main-Class-Args is split by the same quoting
// rules as above.
TEST_F(ManifestArguments, AttributesApplyOnlyWithAMainClass) {
  char* none = ooJar_ApplyManifest("Class-Path: lib/a.jar\r\nSystem-Properties: k=v\r\n", nullptr);
  EXPECT_EQ(nullptr, none);
  EXPECT_TRUE(Added().empty());

  char* main = ooJar_ApplyManifest("Main-Class: p.Main\r\nMain-Class-Args: one \"two three\"\r\n", nullptr);
  ASSERT_NE(nullptr, main);
  EXPECT_STREQ("p.Main", main);
  delete[] main;
  EXPECT_EQ((std::vector<std::string>{"one", "two three"}), Added());
}

}  // namespace
