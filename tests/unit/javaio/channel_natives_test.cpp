// The file channel's transfers before any bytes move: a closed source answers -1 without
// looking at the socket; a closed file on either side answers -1; a missing source, socket or
// target is a NullPointerException.
#include "engine/ooWellKnown.h"
#include "natives/io/ooJavaIO.h"
#include "tests/unit/common/java_harness.h"

extern "C" i64 ooFileChannelImpl_transferImplSocket(ooObject* self, ooObject* source, ooObject* socket,
                                                    i64 position, i64 count);
extern "C" i64 ooFileChannelImpl_transferImplFile(ooObject* self, ooObject* source, ooObject* target,
                                                  i64 position, i64 count);

namespace {

class ChannelNativesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

template <typename F>
std::string Throws(F body) {
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(body, &result);
  return result.Thrown();
}

TEST_F(ChannelNativesTest, SocketTransferOfAClosedSourceIsMinusOneAndNullsThrow) {
  ooObject* roots[1] = {0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  ASSERT_EQ(Throws([&] { roots[0] = ooJavaIO_NewFileDescriptor(-1, 1); }), "");
  i64 result = 0;
  // The socket argument is no socket at all: a closed source must not touch it.
  ooObject* notASocket = (ooObject*)(uintptr_t)0x10;
  EXPECT_EQ(Throws([&] { result = ooFileChannelImpl_transferImplSocket(0, roots[0], notASocket, 0, 100); }), "");
  EXPECT_EQ(result, -1);
  EXPECT_EQ(Throws([&] { ooFileChannelImpl_transferImplSocket(0, 0, 0, 0, 100); }),
            "java/lang/NullPointerException");
  ooJavaIO_SetFD(roots[0], 0);
  EXPECT_EQ(Throws([&] { ooFileChannelImpl_transferImplSocket(0, roots[0], 0, 0, 100); }),
            "java/lang/NullPointerException");
  ooJavaIO_SetFD(roots[0], -1);
  ooLinkFrame_Pop(&frame);
}

TEST_F(ChannelNativesTest, FileTransferOfAClosedSideIsMinusOneAndNullsThrow) {
  ooObject* roots[2] = {0, 0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  ASSERT_EQ(Throws([&] { roots[0] = ooJavaIO_NewFileDescriptor(-1, 1); }), "");
  ASSERT_EQ(Throws([&] { roots[1] = ooJavaIO_NewFileDescriptor(-1, 1); }), "");
  // Descriptor 0 is open and stays untouched: the closed other side answers first.
  struct {
    i32 source, target;
  } closed[] = {{-1, -1}, {-1, 0}, {0, -1}};
  for (const auto& c : closed) {
    ooJavaIO_SetFD(roots[0], c.source);
    ooJavaIO_SetFD(roots[1], c.target);
    i64 result = 0;
    EXPECT_EQ(Throws([&] { result = ooFileChannelImpl_transferImplFile(0, roots[0], roots[1], 0, 100); }), "");
    EXPECT_EQ(result, -1) << c.source << " to " << c.target;
  }
  EXPECT_EQ(Throws([&] { ooFileChannelImpl_transferImplFile(0, 0, roots[1], 0, 100); }),
            "java/lang/NullPointerException");
  EXPECT_EQ(Throws([&] { ooFileChannelImpl_transferImplFile(0, roots[0], 0, 0, 100); }),
            "java/lang/NullPointerException");
  ooJavaIO_SetFD(roots[0], -1);
  ooJavaIO_SetFD(roots[1], -1);
  ooLinkFrame_Pop(&frame);
}

}  // namespace
