// Interning: one String per text whatever the source, the 40-byte hash prefix with full
// comparison, chain order, the weak-intern mark, and the names made at creation.
#include "classmodel_support.h"

#include "platform/ooCRC32.h"

namespace {

// Checks the string table of the shared NameSpace: texts from any source form must lead to one
// String, found through a hash over at most 40 bytes followed by a full comparison. The table is
// filled by the other tests of the process too, so counts are taken as differences and texts that
// must be new are used by one test only. Further tests follow the weak mark through repeated
// interning and check the names and table sizes set up at creation.
ooNameSpace* NS() { return TestNameSpace(); }

// Repeats the table's own bucket choice so that a test can walk the right chain. Masking with size
// - 1 works as a modulo only because the size is a power of two, 4096 here.
u32 BucketOf(const std::string& text) {
  u32 hashed = text.size() < 40 ? (u32)text.size() : 40;
  return ooCRC32_String(text.c_str(), hashed) & (NS()->fConstStrTabSize - 1);
}

bool IsWeak(ooString* s) { return (s->fUTFLengthFlags & kStringWeakIntern) != 0; }

// The text is interned from bytes first, so each later source must find that entry and not become
// one itself; fromBytes stays a separate object.
TEST(SymbolTable, EveryKindOfSourceGivesTheOneString) {
  ooString* interned = Intern("symbols/EverySource");
  u16 chars[] = {'s', 'y', 'm', 'b', 'o', 'l', 's', '/', 'E', 'v', 'e', 'r', 'y', 'S', 'o', 'u', 'r', 'c', 'e'};
  ooString* fromBytes = ooString_NewEx((const u8*)"symbols/EverySource", -1, 0);
  ooString* fromLatin1 = ooString_New("symbols/EverySource", -1);
  ooString* fromUnicode = ooString_NewFromUnicode(chars, sizeof(chars) / sizeof(chars[0]));
  struct {
    const char* source;
    ooString* result;
  } cases[] = {
      {"modified UTF-8, NUL-terminated", Intern("symbols/EverySource")},
      {"modified UTF-8 with length", ooNameSpace::InternConstString(NS(), "symbols/EverySourceXYZ", 19)},
      {"C text", ooNameSpace::InternCString(NS(), "symbols/EverySource", -1)},
      {"String from UTF-8", ooNameSpace::InternStringObject(NS(), fromBytes, 0)},
      {"String from bytes", ooNameSpace::InternStringObject(NS(), fromLatin1, 0)},
      {"String from UTF-16", ooNameSpace::InternStringObject(NS(), fromUnicode, 0)},
      {"lookup", ooNameSpace::FindConstString(NS(), "symbols/EverySource", -1)},
  };
  for (auto& c : cases) EXPECT_EQ(c.result, interned) << c.source;
  EXPECT_NE(fromBytes, interned);
  EXPECT_EQ(Text(interned), "symbols/EverySource");
  EXPECT_NE(interned->fUTFLengthFlags & kStringConstant, 0u);
}

TEST(SymbolTable, NewStringsAreAddedOnceAndCounted) {
  u32 before = NS()->fConstStrCount;
  // A lookup only searches: a missing text gives null and leaves the count unchanged, where
  // interning would add an entry.
  EXPECT_EQ(ooNameSpace::FindConstString(NS(), "symbols/NotYet", -1), nullptr);
  EXPECT_EQ(NS()->fConstStrCount, before);
  ooString* s = Intern("symbols/NotYet");
  EXPECT_EQ(NS()->fConstStrCount, before + 1);
  EXPECT_EQ(Intern("symbols/NotYet"), s);
  EXPECT_EQ(NS()->fConstStrCount, before + 1);
  // A String object that is not yet in the table becomes the entry itself.
  ooString* fresh = ooString_NewEx((const u8*)"symbols/Fresh", -1, 0);
  // No copy is made for a new text: the caller's String becomes the table entry and is marked
  // constant, so the object must not be treated as a temporary afterwards.
  EXPECT_EQ(ooNameSpace::InternStringObject(NS(), fresh, 0), fresh);
  EXPECT_EQ(Intern("symbols/Fresh"), fresh);
  EXPECT_NE(fresh->fUTFLengthFlags & kStringConstant, 0u);
}

TEST(SymbolTable, TheEmptyTextHasOneString) {
  ooString* empty = ooNameSpace::InternConstString(NS(), "", -1);
  EXPECT_EQ(ooString_UTFLength(empty), 0u);
  EXPECT_EQ(empty->fCharLength, 0u);
  // Zero is a real length and not a request to measure the text, so "ignored" is not read and the
  // result is the empty String.
  EXPECT_EQ(ooNameSpace::InternConstString(NS(), "ignored", 0), empty);
  EXPECT_EQ(ooNameSpace::InternCString(NS(), "", 0), empty);
  EXPECT_EQ(ooNameSpace::InternStringObject(NS(), ooString_New("", 0), 0), empty);
}

TEST(SymbolTable, LatinBytesAndTheirModifiedUTF8MeetInOneString) {
  // The byte E9 taken as a char is U+00E9, whose modified UTF-8 form is C3 A9.
  ooString* fromC = ooNameSpace::InternCString(NS(), "caf\xE9", -1);
  // Four chars but five bytes of modified UTF-8: the char length and the UTF length part as soon
  // as a char lies outside ASCII.
  EXPECT_EQ(fromC->fCharLength, 4u);
  EXPECT_EQ(Text(fromC), "caf\xC3\xA9");
  EXPECT_EQ(Intern("caf\xC3\xA9"), fromC);
  EXPECT_EQ(ooNameSpace::InternCString(NS(), "caf\xE9", -1), fromC);
}

// The first 40 bytes are equal, so all three texts get the same hash and only the comparison of
// the whole text can separate them.
TEST(SymbolTable, TextsSharingTheHashedPrefixShareABucketAndStayApart) {
  std::string prefix(40, 'p');
  std::string first = prefix + "/First";
  std::string second = prefix + "/Second";
  ASSERT_EQ(BucketOf(first), BucketOf(second));
  ooString* a = Intern(first.c_str());
  ooString* b = Intern(second.c_str());
  EXPECT_NE(a, b);
  EXPECT_EQ(Text(a), first);
  EXPECT_EQ(Text(b), second);
  EXPECT_EQ(Intern(second.c_str()), b);
  EXPECT_EQ(Intern(first.c_str()), a);
  // Same length and first byte, different last byte.
  std::string third = prefix + "/Secont";
  ooString* c = Intern(third.c_str());
  EXPECT_NE(c, b);
  // New entries go at the end of their chain.
  ooString* entry = NS()->fConstStrHT[BucketOf(first)];
  std::string order;
  // Other entries may share the bucket and are passed over. The result "abc" shows the order of
  // insertion and also that each String is linked exactly once.
  for (; entry != 0; entry = (ooString*)entry->fLink) {
    if (entry == a) order += "a";
    if (entry == b) order += "b";
    if (entry == c) order += "c";
  }
  EXPECT_EQ(order, "abc");
}

// A later strong intern or an intern from plain text clears the mark for good, but a weak intern
// never adds it to an entry that began strong.
TEST(SymbolTable, TheWeakMarkComesOnlyFromAWeakFirstIntern) {
  // Each row: how the text is first interned, how again, and whether the mark remains.
  struct {
    const char* text;
    int firstWeak;
    int againKind;  // 0 String object strong, 1 String object weak, 2 text
    bool weakAfter;
  } cases[] = {
      {"weak/KeptByWeak", 1, 1, true},
      {"weak/ClearedByStrong", 1, 0, false},
      {"weak/ClearedByText", 1, 2, false},
      {"weak/NeverWeak", 0, 1, false},
  };
  for (auto& c : cases) {
    ooString* first = ooString_NewEx((const u8*)c.text, -1, 0);
    ooString* entry = ooNameSpace::InternStringObject(NS(), first, c.firstWeak);
    // Holds only if the text was not in the table before, which is why each row has a text of its
    // own.
    ASSERT_EQ(entry, first) << c.text;
    EXPECT_EQ(IsWeak(entry), c.firstWeak != 0) << c.text;
    ooString* again;
    if (c.againKind == 2) {
      again = Intern(c.text);
    } else {
      // For the two object kinds againKind doubles as the weak argument, 0 for strong and 1 for
      // weak.
      again = ooNameSpace::InternStringObject(NS(), ooString_NewEx((const u8*)c.text, -1, 0), c.againKind);
    }
    EXPECT_EQ(again, entry) << c.text;
    EXPECT_EQ(IsWeak(entry), c.weakAfter) << c.text;
  }
}

TEST(SymbolTable, ConcatenationInternsTheJoinedText) {
  ooString* base = Intern("java/lang/String");
  EXPECT_EQ(ooNameSpace::InternConcat(NS(), base, "[]"), Intern("java/lang/String[]"));
  // Joined, the text has 304 characters, all of which must survive. Interning the same text
  // directly and joining it a second time must both find the first result.
  std::string longName(300, 'x');
  ooString* longBase = Intern(longName.c_str());
  ooString* joined = ooNameSpace::InternConcat(NS(), longBase, "[][]");
  EXPECT_EQ(Text(joined), longName + "[][]");
  EXPECT_EQ(Intern((longName + "[][]").c_str()), joined);
  EXPECT_EQ(ooNameSpace::InternConcat(NS(), longBase, "[][]"), joined);
}

TEST(SymbolTable, CreationInternsTheAttributeAndWellKnownNames) {
  ooNameSpace* ns = NS();
  // These are the sizes after other tests may have added entries, so they also show that the
  // tables have not been resized up to this point.
  EXPECT_EQ(ns->fConstStrTabSize, 4096u);
  EXPECT_EQ(ns->fSigKeyTabSize, 4096u);
  EXPECT_EQ(ns->fClassTableSize, 256u);
  struct {
    ooString* field;
    const char* text;
  } cases[] = {
      {ns->fAttrib_NORQ, "NORQ"},
      {ns->fAttrib_LocalVariableTable, "LocalVariableTable"},
      {ns->fAttrib_serialVersionUID, "serialVersionUID"},
      {ns->fName_Object, "java/lang/Object"},
      {ns->fName_VMSupport, "norq/lang/VMSupport"},
      {ns->fName_WeakReference, "java/lang/ref/WeakReference"},
      {ns->fName_SoftReference, "java/lang/ref/SoftReference"},
      {ns->fName_Throwable, "java/lang/Throwable"},
      {ns->fName_AbstractStringBuilder, "java/lang/AbstractStringBuilder"},
      {ns->fName_clinit, "<clinit>"},
      {ns->fName_serialPersistentFields, "serialPersistentFields"},
      {ns->fSig_Z, "Z"},
      {ns->fSig_D, "D"},
      {ns->fSig_String, "Ljava/lang/String;"},
      {ns->fSig_writeObject, "(Ljava/io/ObjectOutputStream;)V"},
      {ns->fSig_readResolve, "()Ljava/lang/Object;"},
      {ns->fSig_ObjectStreamFieldArray, "[Ljava/io/ObjectStreamField;"},
      {ns->fSig_V, "()V"},
  };
  for (auto& c : cases) EXPECT_EQ(c.field, Intern(c.text)) << c.text;
  // Both methods take nothing and return an Object, so their descriptors are the same text and
  // interning makes the two fields one pointer.
  EXPECT_EQ(ns->fSig_writeReplace, ns->fSig_readResolve);
  // Creation interns the name of this class but leaves the class pointer null.
  EXPECT_EQ(ns->fWeakReferenceClass, nullptr);
  // The lock pointer leads to storage inside the NameSpace itself.
  EXPECT_EQ(ns->fLock, &ns->fLockStore);
}

// Positions are counted from the number found at the start, since the list is shared by the
// process. The count is asserted first so that the two entries read below exist, and the stored
// names are interned Strings.
TEST(SymbolTable, NativeLibraryNamesGrowByOne) {
  ooNameSpace* ns = NS();
  u32 before = ns->fNativeLibraryCount;
  EXPECT_EQ(ooNameSpace::AddNativeLibraryName(ns, "/opt/lib/libone.so"), 1);
  EXPECT_EQ(ooNameSpace::AddNativeLibraryName(ns, "/opt/lib/libtwo.so"), 1);
  ASSERT_EQ(ns->fNativeLibraryCount, before + 2);
  EXPECT_EQ(ns->fNativeLibraryNames[before], Intern("/opt/lib/libone.so"));
  EXPECT_EQ(ns->fNativeLibraryNames[before + 1], Intern("/opt/lib/libtwo.so"));
}

}  // namespace
