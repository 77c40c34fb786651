// The file channel's socket transfer before any socket is reached: a closed source answers -1
// without looking at the socket; a missing source or socket is a NullPointerException.
#include "engine/ooWellKnown.h"
#include "natives/io/ooJavaIO.h"
#include "tests/unit/common/java_harness.h"

extern "C" i64 ooFileChannelImpl_transferImplSocket(ooObject* self, ooObject* source, ooObject* socket,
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

}  // namespace
