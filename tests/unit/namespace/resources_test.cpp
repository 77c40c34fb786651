// System resources: bytes as a native copy and as a byte[], the file path, misses, and the
// pushed-loader list.
#include <string.h>

#include <string>

#include "memory/ooNativeAlloc.h"
#include "namespace_support.h"
#include "objects/ooArray.h"

namespace {

// Registers resources with the in-memory test source and reads them back through the NameSpace as
// a native block, as a byte[] and as a path, then checks what a miss returns. The pushed-loader
// test works on a second NameSpace, so the shared one stays without loaders, as the stream check
// here expects.
ooNameSpace* NS() { return TestNameSpace(); }

class Resources : public WorldTest {};
class PushedLoaders : public WorldTest {};

TEST_F(Resources, BytesAsCopyAndAsByteArray) {
  std::string large(7000, '\0');
  // The pattern runs through all 256 byte values, zero included, so a copy that stops at a zero
  // byte or is shifted will show.
  for (size_t i = 0; i < large.size(); i++) large[i] = (char)(i * 7);
  AddTestResource("res/small.txt", "hello");
  AddTestResource("res/empty", "");
  AddTestResource("res/large.bin", large);
  for (const std::string& expected : {std::string("hello"), std::string(), large}) {
    const char* name = expected == "hello" ? "res/small.txt" : expected.empty() ? "res/empty" : "res/large.bin";
    // Starts at a value no resource here has, so the call must write the size, even the 0 of the
    // empty resource.
    u32 size = 12345;
    u8* block = ooNameSpace::GetSystemResourceBytes(NS(), name, &size);
    // An empty resource still gives a block; null is kept for a miss.
    ASSERT_NE(nullptr, block) << name;
    EXPECT_EQ(expected, std::string((char*)block, size)) << name;
    // The block belongs to the caller and goes back through ooMemory_Free.
    ooMemory_Free(block);

    ooArray* array = (ooArray*)ooNameSpace::GetSystemResourceAsArray(NS(), name);
    ASSERT_NE(nullptr, array) << name;
    EXPECT_EQ(NS()->fByteArrayClass, ooObject_Class(array));
    EXPECT_EQ(expected, std::string((char*)array->fByte, (size_t)array->fLength)) << name;
  }

  // Starts non-zero to show that a miss resets the size.
  u32 size = 99;
  EXPECT_EQ(nullptr, ooNameSpace::GetSystemResourceBytes(NS(), "res/missing", &size));
  EXPECT_EQ(0u, size);
  EXPECT_EQ(nullptr, ooNameSpace::GetSystemResourceAsArray(NS(), "res/missing"));
  EXPECT_EQ(nullptr, ooNameSpace::GetSystemResourceAsStream(NS(), "res/missing")) << "no pushed loader to ask";
}

TEST_F(Resources, PathOfAResource) {
  AddTestResource("res/where.txt", "x");
  EXPECT_EQ("/resources/res/where.txt", Text(ooNameSpace::GetSystemResourcePath(NS(), "res/where.txt")));
  EXPECT_EQ(nullptr, ooNameSpace::GetSystemResourcePath(NS(), "res/nowhere.txt"));
}

// A NameSpace of its own: the test NameSpace keeps no pushed loader.
TEST_F(PushedLoaders, AppendedInOrderAsGlobalReferences) {
  ooNameSpace* ns = nullptr;
  ooNameSpace::Create(&ns);
  ooObject* first = (ooObject*)NS()->fStringClass;  // any two objects stand for loaders
  ooObject* second = (ooObject*)NS()->fObjectClass;
  ooNameSpace::PushClassLoader(ns, first);
  ooNameSpace::PushClassLoader(ns, second);
  ooPushedLoader* node = ns->fPushedLoaders;
  ASSERT_NE(nullptr, node);
  // The first loader pushed stays at the head and the second follows it, so new ones go to the
  // tail.
  EXPECT_EQ(first, node->fLoader);
  ASSERT_NE(nullptr, node->fNext);
  EXPECT_EQ(second, node->fNext->fLoader);
  EXPECT_EQ(nullptr, node->fNext->fNext);
}

}  // namespace
