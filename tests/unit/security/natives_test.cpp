// MessageDigest, the SHA1 natives, RC4Engine and the record MAC natives through Java. MAC
// results were computed with Python's hashlib and hmac; RC4 keystreams are RFC 6229's.
#include "tests/unit/common/java_harness.h"

namespace {

// Calls static methods of the Java class st/Sec by name and descriptor and compares the strings
// they return, so the natives are reached through the same Java classes a program would use. The
// Java methods report digests as hex and failures as exception names, which lets one text
// comparison cover both. The fixture starts the VM for the whole suite, and Text turns each result
// into a C++ string. Tests that loop over a case number depend on st/Sec numbering its cases in
// the order of the table here.
class SecurityNatives : public testing::Test {
 protected:
  // gtest runs this once before the suite's first test, so the tests share one running VM.
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }

  // A null reference becomes the text "<null>", so a call without a result fails as an ordinary
  // mismatch and is not dereferenced.
  static std::string Text(const JavaResult& r) {
    ooObject* object = r.Object();
    return object == 0 ? "<null>" : JavaText(object);
  }
};

TEST_F(SecurityNatives, MessageDigestNamesAndVectors) {
  // All three names must reach the same algorithm, hence the single expected digest.
  for (const char* name : {"SHA-1", "SHA", "SHA1"}) {
    EXPECT_EQ(Text(CallStatic("st/Sec", "sha", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                              JavaString(name), JavaString("abc"))),
              "a9993e364706816aba3e25717850c26c9cd0d89d")
        << name;
  }
  // Ten letters repeated 100000 times make the million 'a' message, so the digest is the same one
  // the native core test expects.
  EXPECT_EQ(Text(CallStatic("st/Sec", "shaRepeated", "(Ljava/lang/String;I)Ljava/lang/String;",
                            JavaString("aaaaaaaaaa"), 100000)),
            "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
  // Names the provider registers, in any case, are found; others give the provider lookup's message.
  for (const char* name : {"MD5", "sha-1", "SHA-256"}) {
    EXPECT_EQ(Text(CallStatic("st/Sec", "unknown", "(Ljava/lang/String;)Ljava/lang/String;", JavaString(name))),
              "found")
        << name;
  }
  // "SHA1 " ends in a blank: names are matched without trimming, and the message repeats the name
  // exactly as it was given.
  for (const char* name : {"MD4", "SHA-128", "SHA1 "}) {
    EXPECT_EQ(Text(CallStatic("st/Sec", "unknown", "(Ljava/lang/String;)Ljava/lang/String;", JavaString(name))),
              std::string("java.security.NoSuchAlgorithmException: ") + name + " MessageDigest not available");
  }
}

TEST_F(SecurityNatives, BlockBoundariesAndSplits) {
  // Padding takes at least 9 bytes, one marker and eight for the length. 55 + 9 = 64 fits one
  // block and 56 spills into a second; likewise 119 + 9 = 128 fits two and 120 needs a third. 63
  // and 64 lie at the block edge itself.
  struct Case {
    int size;
    const char* digest;
  } cases[] = {
      {55, "ddf57317ef34bfee3b6df83d359098930eb278bc"},  {56, "a0d492bb0fc889d0eca3bc137066ab6f4f74f369"},
      {63, "c55856749bef509bdfe6bfebfc7bf4e793e82132"},  {64, "bede92be29c3874e1b54ddc77988d606fc857a8e"},
      {119, "504e27376a6e0f0dba8295b85cb25dc4dfa17d23"}, {120, "82134b02fb3f702491be9bed581eeab59334acb2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(CallStatic("st/Sec", "shaPattern", "(I)Ljava/lang/String;", c.size)), c.digest) << c.size;
  }
  // 7 and 100 do not divide evenly into 64-byte blocks, so partial blocks must be carried between
  // updates; 64 matches the block exactly and 1 is the smallest step.
  for (int step : {1, 7, 64, 100}) {
    EXPECT_EQ(Text(CallStatic("st/Sec", "splits", "(II)Ljava/lang/String;", 150, step)), "") << "step " << step;
  }
  EXPECT_EQ(Text(CallStatic("st/Sec", "cloneMid", "()Ljava/lang/String;")),
            "2b498a2177b181ad0e5eddbd5cb58b8d52cf6941");
}

// Each Java method joins its outcomes into one string, so a single comparison also fixes their
// order.
TEST_F(SecurityNatives, FinalAndUpdateChecks) {
  // A 19-byte array throws and leaves the message open: "abc" still finishes to its digest,
  // written into elements 0..19 of a 32-byte array only.
  EXPECT_EQ(Text(CallStatic("st/Sec", "finalShort", "()Ljava/lang/String;")),
            "java.lang.ArrayIndexOutOfBoundsException a9993e364706816aba3e25717850c26c9cd0d89d"
            "eeeeeeeeeeeeeeeeeeeeeeee");
  // Refused ranges change nothing: the context holds only the 8 zero bytes accepted.
  EXPECT_EQ(Text(CallStatic("st/Sec", "updateChecks", "()Ljava/lang/String;")),
            "AIOOBE AIOOBE AIOOBE AIOOBE AIOOBE ok ok NPE NPE 05fe405753166f125559e7c9ac558654f107c7e9");
  EXPECT_EQ(Text(CallStatic("st/Sec", "zeroHandle", "()Ljava/lang/String;")), "0 0");
}

TEST_F(SecurityNatives, RC4Keystreams) {
  // Keys are written as hex, two digits a byte, so the first one is 5 bytes long. offset is the
  // position in the keystream at which the 16 expected bytes begin.
  struct Case {
    const char* key;
    int offset;
    const char* stream;
  } cases[] = {
      {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
      {"0102030405", 16, "6982944f18fc82d589c403a47a0d0919"},
      {"0102030405", 240, "28cb1132c96ce286421dcaadb8b69eae"},
      {"0102030405", 256, "1cfcf62b03eddb641d77dfcf7f8d8c93"},
      {"0102030405", 1520, "3294f744d8f9790507e70f62e5bbceea"},
      {"0102030405", 4096, "ff25b58995996707e51fbdf08b34d875"},
      {"01991aa211dbbc7201a2d6a938de1d9e13bd32f11516171819", 0, "7452b16f0c7a707299e2fe5b153da501"},
      {"01991aa211dbbc7201a2d6a938de1d9e13bd32f11516171819", 4096, "b762539f3884669341e2570f1a0979e4"},
  };
  for (const Case& c : cases) {
    // RC4 cannot seek: the bytes before the offset have to be generated first. Offsets 240 and 256
    // sit on either side of the point where the cipher's 8-bit index wraps, and the later ones
    // show that the state stays right over many wraps.
    EXPECT_EQ(Text(CallStatic("st/Sec", "keystream", "(Ljava/lang/String;II)Ljava/lang/String;", JavaString(c.key),
                              c.offset, 16)),
              c.stream)
        << c.key << " at " << c.offset;
  }
  // Here the key is plain text and not hex. Nine input letters give nine output bytes, since a
  // stream cipher adds no padding.
  EXPECT_EQ(Text(CallStatic("st/Sec", "rc4Text", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                            JavaString("Key"), JavaString("Plaintext"))),
            "bbf316e8d940af0ad3");
  EXPECT_EQ(Text(CallStatic("st/Sec", "rc4Split", "()Ljava/lang/String;")), "same");
}

TEST_F(SecurityNatives, RC4ArgumentChecks) {
  // Indexed by the case number passed to rc4Check, so the order must match the Java side. Only the
  // last case is a valid call.
  const char* expected[] = {
      "java.lang.NullPointerException",          "java.lang.NullPointerException",
      "java.lang.ArrayIndexOutOfBoundsException", "java.lang.ArrayIndexOutOfBoundsException",
      "java.lang.ArrayIndexOutOfBoundsException", "java.lang.ArrayIndexOutOfBoundsException",
      "java.lang.ArrayIndexOutOfBoundsException", "java.lang.NullPointerException",
      "java.lang.ArrayIndexOutOfBoundsException", "java.lang.ArrayIndexOutOfBoundsException",
      "java.lang.NullPointerException",          "ok",
  };
  // The bound repeats the table's length. A new case needs an entry in the table, the new bound
  // and a branch in the Java method.
  for (int which = 0; which < 12; which++) {
    EXPECT_EQ(Text(CallStatic("st/Sec", "rc4Check", "(I)Ljava/lang/String;", which)), expected[which])
        << "case " << which;
  }
}

TEST_F(SecurityNatives, RecordMacs) {
  // data: 40 pattern bytes (i * 7 + 3); secrets 01 02 ... 14 and (i * 3) & 255.
  const char* data = "030a11181f262d343b424950575e656c737a81888f969da4abb2b9c0c7ced5dce3eaf1f8ff060d14";
  // The 20-byte secret goes with SHA-1 and the 16-byte one with MD5, each as long as its digest.
  const char* secret20 = "01991aa211dbbc7201a2d6a938de1d9e13bd32f1";
  const char* secret16 = "0156d6dfddd44cb66065d89a7e246919";
  std::string secret64, secret65;
  // Both secrets come from one loop, so secret65 is secret64 plus a last byte, (64 * 3) & 255 =
  // 192 or "c0". Only the length rule for keys separates the two.
  for (int i = 0; i < 65; i++) {
    char two[3];
    snprintf(two, sizeof(two), "%02x", (i * 3) & 255);
    if (i < 64) secret64 += two;
    secret65 += two;
  }
  // Arguments must follow these descriptors in order and width. J is a 64-bit long, which is why
  // the calls cast that argument to i64; the TLS form takes one more int at the end.
  const char* sslDescriptor = "(ILjava/lang/String;IILjava/lang/String;J)Ljava/lang/String;";
  const char* tlsDescriptor = "(ILjava/lang/String;IILjava/lang/String;JI)Ljava/lang/String;";
  // Offset 3 and length 30 cover elements 3 to 32, so bytes on both sides must be left out of the
  // MAC. The eight bytes of the long all differ, so writing them in the wrong order would change
  // the result.
  EXPECT_EQ(Text(CallStatic("st/Sec", "sslSha", sslDescriptor, 23, JavaString(data), 3, 30, JavaString(secret20),
                            (i64)0x0102030405060708LL)),
            "cf1f7bbdc34b9e2df65496a4dc096f3e471c28df");
  EXPECT_EQ(Text(CallStatic("st/Sec", "sslMd5", sslDescriptor, 22, JavaString(data), 0, 40, JavaString(secret16),
                            (i64)5)),
            "8b4033a8834934da405549e8afa4ebed");
  // A range from the middle again, elements 5 to 24 of the 40.
  EXPECT_EQ(Text(CallStatic("st/Sec", "tls", tlsDescriptor, 23, JavaString(data), 5, 20, JavaString(secret16), (i64)7,
                            1)),
            "d9d7c4c04148b9d4fb90e4742ec78a72");
  // A 64-byte secret is the key itself; a 65-byte one is replaced by its MD5 digest.
  EXPECT_EQ(Text(CallStatic("st/Sec", "tls", tlsDescriptor, 23, JavaString(data), 0, 40,
                            JavaString(secret64.c_str()), (i64)-1, 1)),
            "f813e6e96f44ccbcd36759a9334465cd");
  // Every other argument equals the previous call's, so the different MAC comes from the secret
  // alone.
  EXPECT_EQ(Text(CallStatic("st/Sec", "tls", tlsDescriptor, 23, JavaString(data), 0, 40,
                            JavaString(secret65.c_str()), (i64)-1, 1)),
            "6008eb58231abfc3e2274f46a83eff4f");
  // Offset 40 with length 0 is the empty range at the very end of the 40-byte array. It is
  // accepted and still gives a full MAC.
  EXPECT_EQ(Text(CallStatic("st/Sec", "tls", tlsDescriptor, 21, JavaString(data), 40, 0, JavaString(""), (i64)0, 0)),
            "ea8aecf59a7d2f39ece2053cab6c2c8b");
}

TEST_F(SecurityNatives, RecordMacArgumentChecks) {
  // As in the RC4 checks, the position in the table is the case number given to macCheck, and only
  // the last case succeeds.
  const char* expected[] = {
      "java.lang.NullPointerException",          "java.lang.NullPointerException",
      "java.lang.ArrayIndexOutOfBoundsException", "java.lang.ArrayIndexOutOfBoundsException",
      "java.lang.ArrayIndexOutOfBoundsException", "ok",
  };
  for (int which = 0; which < 6; which++) {
    EXPECT_EQ(Text(CallStatic("st/Sec", "macCheck", "(I)Ljava/lang/String;", which)), expected[which])
        << "case " << which;
  }
}

}  // namespace
