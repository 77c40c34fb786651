// norq.util.JarFile over the JAR reader's generated archives and this binary's own class
// archive: by name (at once and deferred) and from bytes, listing, reading, closing, and the
// answers of broken, missing and closed files.
#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/unit/common/java_harness.h"

namespace {

// The entry contents make_zips.py writes.
std::string Pattern(int length, int seed) {
  // The bytes depend only on length and seed, so the tests can rebuild an entry's contents without
  // storing them. This formula and the one in make_zips.py have to change together.
  std::string bytes;
  // The remainder keeps each byte between 0x20 and 0x79. The i / 64 term shifts the sequence every
  // 64 bytes, so it does not simply repeat every 90. With seed 1, byte 0 is 0x20 + 13 and byte 64
  // is 0x20 + 462 % 90 = 0x20 + 12.
  for (int i = 0; i < length; i++) bytes += (char)(0x20 + (i * 7 + seed * 13 + (i / 64)) % 90);
  return bytes;
}

std::string Fixture(const char* name) { return std::string(QUIRN_JAR_FIXTURES) + "/" + name; }

std::string FileBytes(const std::string& path) {
  std::string bytes;
  FILE* file = fopen(path.c_str(), "rb");
  // A file that cannot be opened reads as empty, so a caller has to assert that it got bytes
  // before relying on them.
  if (file == 0) return bytes;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  fclose(file);
  return bytes;
}

std::string Bytes(ooObject* array) {
  // Null becomes a text of its own, which keeps "no such entry" apart from an entry of length
  // zero.
  if (array == 0) return "<null>";
  ooArray* bytes = (ooArray*)array;
  return std::string((const char*)bytes->fByte, bytes->fLength);
}

std::vector<std::string> Names(ooObject* array) {
  std::vector<std::string> names;
  // A null array and an empty one both give an empty list, so a test that cares about the
  // difference must look at the object itself.
  if (array == 0) return names;
  ooArray* strings = (ooArray*)array;
  for (i32 i = 0; i < strings->fLength; i++) names.push_back(JavaText(strings->fObject[i]));
  // Sorted so that two listings can be compared whatever order the reader gives.
  std::sort(names.begin(), names.end());
  return names;
}

class JarFileTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }

  // Opens the file anew on each call and puts one question to it, chosen by what. Here 0 asks
  // whether the file is usable, 1 and 2 ask for the number of classes and resources, and 3 to 5
  // run the null-name and closed-file checks.
  static JavaResult AskFile(const std::string& path, bool lazy, int what, const char* arg = "x") {
    ooString* argument = JavaString(arg);
    ooString* name = JavaString(path.c_str());
    return CallStatic("zt/Jars", "askFile", "(Ljava/lang/String;ZILjava/lang/String;)I", name, (int)lazy, what,
                      argument);
  }
  // The counterpart for answers that are objects: 0 and 1 list the class and resource names, 2 and
  // 3 read the class or resource named by arg, and 4 gives the file's own name. These numbers do
  // not mean the same as in AskFile.
  static JavaResult FetchFile(const std::string& path, bool lazy, int what, const char* arg = "x") {
    ooString* argument = JavaString(arg);
    ooString* name = JavaString(path.c_str());
    return CallStatic("zt/Jars", "fetchFile", "(Ljava/lang/String;ZILjava/lang/String;)Ljava/lang/Object;", name,
                      (int)lazy, what, argument);
  }
  // The bytes sit at offset 3 of a larger array.
  static ooArray* Array(const std::string& bytes) {
    // Three bytes lie before the data and two after it, so a reader that ignored the offset or the
    // length would see the wrong bytes. Four bytes of data, for example, sit at indices 3 to 6 of
    // a 9-byte array.
    ooArray* array = NewJavaArray("[B", (i32)bytes.size() + 5);
    if (array != 0) memcpy(array->fByte + 3, bytes.data(), bytes.size());
    return array;
  }
  static JavaResult AskBytes(const std::string& bytes, int what, const char* arg = "x") {
    ooString* argument = JavaString(arg);
    return CallStatic("zt/Jars", "askBytes", "([BIIILjava/lang/String;)I", Array(bytes), 3, (int)bytes.size(), what,
                      argument);
  }
  static JavaResult FetchBytes(const std::string& bytes, int what, const char* arg = "x") {
    ooString* argument = JavaString(arg);
    return CallStatic("zt/Jars", "fetchBytes", "([BIIILjava/lang/String;)Ljava/lang/Object;", Array(bytes), 3,
                      (int)bytes.size(), what, argument);
  }
};

TEST_F(JarFileTest, ReadsAJarByNameAndFromBytes) {
  std::string base = Fixture("base.jar");
  std::string bytes = FileBytes(base);
  ASSERT_FALSE(bytes.empty()) << base;
  std::vector<std::string> classes = {".", "Foo", "a/b/C", "a/x"};
  // Immediate and deferred opening must give the same answers.
  for (bool lazy : {false, true}) {
    EXPECT_EQ(AskFile(base, lazy, 0).Int(), 1) << "lazy " << lazy;
    EXPECT_EQ(Bytes(FetchFile(base, lazy, 2, "a/b/C").Object()), Pattern(300, 1));
    EXPECT_EQ(Bytes(FetchFile(base, lazy, 2, "a/x").Object()), Pattern(100, 3));  // deflated
    EXPECT_EQ(Bytes(FetchFile(base, lazy, 3, "a/b/D.txt").Object()), Pattern(10000, 2));
    EXPECT_EQ(Bytes(FetchFile(base, lazy, 3, "a/b/E.txt").Object()), "<null>");
    // The archive holds the resource a/b/D.txt but no class a/b/D, so the class lookup must not
    // fall back to resources.
    EXPECT_EQ(Bytes(FetchFile(base, lazy, 2, "a/b/D").Object()), "<null>");
  }
  JavaResult classNames = FetchFile(base, false, 0);
  std::vector<std::string> names = Names(classNames.Object());
  EXPECT_TRUE(std::find(names.begin(), names.end(), "a/b/C") != names.end()) << testing::PrintToString(names);
  EXPECT_TRUE(std::find(names.begin(), names.end(), "Foo") != names.end()) << testing::PrintToString(names);
  // The count and the listing are separate questions and have to agree.
  EXPECT_EQ((int)names.size(), AskFile(base, false, 1).Int());
  std::vector<std::string> resources = Names(FetchFile(base, false, 1).Object());
  EXPECT_TRUE(std::find(resources.begin(), resources.end(), "a/b/D.txt") != resources.end())
      << testing::PrintToString(resources);
  EXPECT_EQ((int)resources.size(), AskFile(base, false, 2).Int());
  EXPECT_EQ(JavaText(FetchFile(base, false, 4).Object()), base);

  // From bytes: the same answers, from the reader's own copy (the array is cleared after the
  // open), under a name the reader gives.
  EXPECT_EQ(AskBytes(bytes, 0).Int(), 1);
  EXPECT_EQ(AskBytes(bytes, 1).Int(), (int)names.size());
  EXPECT_EQ(Names(FetchBytes(bytes, 0).Object()), names);
  EXPECT_EQ(Bytes(FetchBytes(bytes, 3, "a/b/D.txt").Object()), Pattern(10000, 2));
  EXPECT_EQ(Bytes(FetchBytes(bytes, 2, "a/x").Object()), Pattern(100, 3));
  std::string memoryName = JavaText(FetchBytes(bytes, 4).Object());
  // Only the prefix is fixed; the rest of the generated name is left open.
  EXPECT_EQ(memoryName.compare(0, 5, "memfs"), 0) << memoryName;
}

TEST_F(JarFileTest, ReadsTheClassArchiveByName) {
  std::string archive = QUIRN_JAVA_FIXTURE;
  EXPECT_EQ(AskFile(archive, false, 0).Int(), 1);
  // A lower bound, so classes can be added to the fixture without changing this test.
  EXPECT_GE(AskFile(archive, false, 1).Int(), 2);
  std::vector<std::string> names = Names(FetchFile(archive, false, 0).Object());
  EXPECT_TRUE(std::find(names.begin(), names.end(), "zt/Jars") != names.end()) << testing::PrintToString(names);
  std::string image = Bytes(FetchFile(archive, false, 2, "zt/Jars").Object());
  ASSERT_GE(image.size(), 16u);
  // A pre-parsed image: its prefix starts with 0xCAFEBABF.
  EXPECT_EQ(image.substr(0, 4), std::string("\xCA\xFE\xBA\xBF", 4));
  EXPECT_EQ(Bytes(FetchFile(archive, false, 2, "zt/Nothing").Object()), "<null>");
  EXPECT_EQ(JavaText(FetchFile(archive, false, 4).Object()), archive);
}

TEST_F(JarFileTest, BrokenMissingAndClosedFiles) {
  // A missing or corrupt file opens without a throw; it reports unusable and finds nothing.
  for (const std::string& path : {Fixture("missing.jar"), Fixture("truncated.jar")}) {
    for (bool lazy : {false, true}) {
      EXPECT_EQ(AskFile(path, lazy, 0).Int(), 0) << path << " lazy " << lazy;
      EXPECT_EQ(AskFile(path, lazy, 1).Int(), 0) << path;
      // The listing is null, not an empty array. Names() would hide that difference, so the object
      // is compared directly.
      EXPECT_EQ(FetchFile(path, lazy, 0).Object(), nullptr) << path;
      EXPECT_EQ(Bytes(FetchFile(path, lazy, 3, "a/b/D.txt").Object()), "<null>") << path;
    }
  }
  // A missing archive has no reader.
  EXPECT_EQ(AskFile(Fixture("missing.qar"), false, 0).Int(), 0);
  EXPECT_EQ(Bytes(FetchFile(Fixture("missing.qar"), false, 2, "zt/Jars").Object()), "<null>");
  // Bytes that are no ZIP; four bytes of the archive magic are read as a ZIP too.
  EXPECT_EQ(AskBytes("not a zip at all", 0).Int(), 0);
  EXPECT_EQ(AskBytes(std::string("\x4F\x5A\xC0\xDA", 4), 0).Int(), 0);
  // Offset 3 with length 0 is a valid range of the 5-byte array that Array makes here, so nothing
  // is thrown and the class count is 0.
  EXPECT_EQ(AskBytes("", 1).Int(), 0);

  // Null names throw NullPointerException; a closed object answers as closed, twice closed.
  std::string base = Fixture("base.jar");
  EXPECT_EQ(AskFile(base, false, 3).Int(), 1);
  EXPECT_EQ(AskFile(base, false, 4).Int(), 1);
  // The name asked for exists in the open file, as does zt/Jars in the archive below, so the 0
  // comes from the closing and not from a missing entry.
  EXPECT_EQ(AskFile(base, false, 5, "a/x").Int(), 0);
  EXPECT_EQ(AskFile(QUIRN_JAVA_FIXTURE, false, 5, "zt/Jars").Int(), 0);
}

TEST_F(JarFileTest, OpenArgumentChecks) {
  // Offset and length are both 0, so the null array is the only thing that can be refused.
  EXPECT_EQ(CallStatic("zt/Jars", "askBytes", "([BIIILjava/lang/String;)I", (ooArray*)0, 0, 0, 0, JavaString("x"))
                .Thrown(),
            "java/lang/NullPointerException");
  struct Case {
    // Ranges over a 10-byte array: a negative offset, a negative length, 2 + 9 = 11 which is one
    // past the end, and an offset whose sum with 2 overflows 32 bits and would look small to a
    // check that only adds.
    int offset, length;
  } cases[] = {{-1, 2}, {0, -1}, {2, 9}, {0x7FFFFFFF, 2}};
  for (const Case& c : cases) {
    ooString* argument = JavaString("x");
    // Thrown() includes the message when there is one, so equality with the bare class name also
    // says that the exception carries none.
    EXPECT_EQ(CallStatic("zt/Jars", "askBytes", "([BIIILjava/lang/String;)I", NewJavaArray("[B", 10), c.offset,
                         c.length, 0, argument)
                  .Thrown(),
              "java/lang/ArrayIndexOutOfBoundsException")
        << c.offset << " " << c.length;
  }
  // A null name throws, unlike the name of a missing file, which opens as unusable.
  EXPECT_EQ(CallStatic("zt/Jars", "askFile", "(Ljava/lang/String;ZILjava/lang/String;)I", (ooString*)0, 0, 0,
                       JavaString("x"))
                .Thrown(),
            "java/lang/NullPointerException");
}

}  // namespace
