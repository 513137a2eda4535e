/*
 * Checks the byte format of a LocalConnectionCall in both directions. encode turns an operation
 * and an argument into a frame, or gives nothing for a call that breaks the rules, and a Reader is
 * fed pieces of a stream until it reports Complete or Malformed. A reader serves one frame here,
 * and once it has refused a stream it stays refused.
 */
#include "base/LocalConnectionFrame.h"

#include <string>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace base {
namespace {

using State = LocalConnectionFrame::Reader::State;

class LocalConnectionFrameTest : public test::PlatformTest { };

TEST_F(LocalConnectionFrameTest, ACallReadsBackWhateverPiecesTheStreamComesIn)
{
    // The argument holds a null byte, so its length of 7 is given; a plain literal would end after
    // "PNG".
    const LocalConnectionCall call { "captureDidSucceed:", std::string("\x89PNG\0\r\n", 7) };
    const auto frame = LocalConnectionFrame::encode(call);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), LocalConnectionFrame::kHeaderSize + call.operation.size() + call.argument.size());
    for (size_t piece : { size_t(1), size_t(3), size_t(16), frame->size() }) {
        LocalConnectionFrame::Reader reader;
        State state = State::NeedMore;
        // The state is checked before each feed, so only the last piece may complete the call.
        // That piece may be shorter than the others, as substr clips it at the end of the frame.
        for (size_t at = 0; at < frame->size(); at += piece) {
            EXPECT_EQ(state, State::NeedMore) << "complete too early, pieces of " << piece;
            state = reader.feed(std::string_view(*frame).substr(at, piece));
        }
        EXPECT_EQ(state, State::Complete) << piece;
        EXPECT_EQ(reader.call(), call) << piece;
    }
    LocalConnectionFrame::Reader empty;
    EXPECT_EQ(empty.feed(*LocalConnectionFrame::encode({ "captureFailed", "" })), State::Complete);
    EXPECT_EQ(empty.call().operation, "captureFailed");
}

TEST_F(LocalConnectionFrameTest, StreamsThatAreNoCallAreRefusedAtTheFirstBadByte)
{
    std::string frame = *LocalConnectionFrame::encode({ "op", "ab" });
    // Changes one byte in a copy, so each case differs from the good frame in a single place.
    auto with = [&](size_t at, char byte) {
        std::string bytes = frame;
        bytes[at] = byte;
        return bytes;
    };
    std::string huge = frame;
    huge[15] = '\x7f'; // the argument's length, far above the limit
    // The name "op" starts at offset 16 and its length of 2 is at offset 4, low byte first.
    // Clearing that byte makes the length 0, and 0x10 at offset 5 makes it 0x1002, which is 4098.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        { "wrong magic", with(0, 'X') },
        { "no operation name", with(4, '\0') },
        { "operation name too long", with(5, '\x10') },
        { "argument too large", huge },
        { "a control character in the name", with(16, '\n') },
        { "a blank in the name", with(17, ' ') },
        { "bytes after the call", frame + "!" },
        { "random bytes", std::string("\x13\x37\x00\xff\x42\x42\x42\x42\x42\x42\x42\x42\x42\x42\x42\x42\x42", 17) },
    };
    for (const Case& c : cases) {
        LocalConnectionFrame::Reader reader;
        EXPECT_EQ(reader.feed(c.bytes), State::Malformed) << c.what;
        EXPECT_FALSE(reader.error().empty()) << c.what;
        EXPECT_EQ(reader.call(), LocalConnectionCall {}) << c.what << ": nothing of it is kept";
        EXPECT_EQ(reader.feed(""), State::Malformed) << c.what << ": stays refused";
    }
    LocalConnectionFrame::Reader truncated;
    // A frame that lacks its last byte is unfinished, not wrong: the reader keeps waiting.
    EXPECT_EQ(truncated.feed(std::string_view(frame).substr(0, frame.size() - 1)), State::NeedMore);
}

TEST_F(LocalConnectionFrameTest, CallsThatNoReaderWouldAcceptAreNotEncoded)
{
    EXPECT_FALSE(LocalConnectionFrame::encode({ "", "x" }));
    EXPECT_FALSE(LocalConnectionFrame::encode({ "two words", "" }));
    // The limit is inclusive: a name of exactly kMaxOperationSize is encoded, one byte more is
    // not.
    EXPECT_FALSE(LocalConnectionFrame::encode({ std::string(LocalConnectionFrame::kMaxOperationSize + 1, 'a'), "" }));
    EXPECT_TRUE(LocalConnectionFrame::encode({ std::string(LocalConnectionFrame::kMaxOperationSize, 'a'), "" }));
}

} // namespace
} // namespace base
