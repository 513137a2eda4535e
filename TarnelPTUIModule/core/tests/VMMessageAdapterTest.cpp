// Message snapshots: what the chat windows show of a messenger message.
#include <gtest/gtest.h>

#include "business/IVelaMessage.h"
#include "core/VMMessageAdapter.h"
#include "sim/SimMessage.h"
#include "sim/test/BusinessTest.h"

namespace ptui::test {
namespace {

using QorString = Qor::CStringT<char>;
using Message = IVelaMessage;

// Builds snapshots from a simulated messenger message and compares them with the answers that
// message was given. A test first sets answers on m_message, then calls snapshot(), which makes a
// new VMMessageAdapter from it; a changed answer is checked on a fresh snapshot. The simulated
// message works on the call record of the base fixture's layer, so a test can also prove that a
// question was not asked. Rows without a messenger message come from the adapter's other factory
// functions.
class VMMessageAdapterTest : public sim::test::BusinessTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the message is built on its layer's call record.
        BusinessTest::SetUp();
        m_message = std::make_unique<sim::SimMessage>(layer().calls(), "message");
    }
    void TearDown() override
    {
        // Released before the base fixture, in the reverse order of SetUp, as it was built on that
        // fixture's call record.
        m_message.reset();
        BusinessTest::TearDown();
    }
    sim::SimMessage& message() { return *m_message; }
    std::shared_ptr<VMMessageAdapter> snapshot() { return VMMessageAdapter::initWithMessage(m_message.get()); }

private:
    std::unique_ptr<sim::SimMessage> m_message;
};

TEST_F(VMMessageAdapterTest, BodiesShowWhatEachTypeOfMessageIs)
{
    // A type 11 body is decoded when it holds one pair of robot tags, in any letter case, around
    // text that decodes: aGk= is Base64 for hi. Words before the tags are dropped and the tags
    // come back in lower case. Two pairs, a missing or reversed tag, or a payload that gives no
    // text leave the body as it came. An image with an empty body shows nothing instead of its
    // label.
    const struct {
        int32_t type;
        const char* body;
        std::optional<std::string> shown;
    } cases[] = {
        { 1, "x", "[Image]" },
        { 5, "x", "[Image]" },
        { 6, "x", "[Image]" },
        { 1, "", std::nullopt },
        { 2, "x", "[Voice Message]" },
        { 10, "x", "[File]" },
        { 11, "<ROBOT>aGk=</ROBOT>", "<robot>hi</robot>" },
        { 11, "say <Robot>aGk=</rObot>", "<robot>hi</robot>" },
        { 11, "<robot>aGk=</robot> and <robot>x</robot>", "<robot>aGk=</robot> and <robot>x</robot>" },
        { 11, "<robot>aGk=", "<robot>aGk=" },
        { 11, "</robot>aGk=<robot>", "</robot>aGk=<robot>" },
        { 11, "<robot>%%%</robot>", "<robot>%%%</robot>" },
        { 11, "<robot>/w==</robot>", "<robot>/w==</robot>" },
        { 0, "plain", "plain" },
    };
    for (const auto& c : cases) {
        message().setAnswer(&Message::GetMessageType, c.type);
        message().setAnswer(&Message::GetBody, QorString(c.body));
        EXPECT_EQ(snapshot()->getBody(), c.shown) << c.type << " " << c.body;
    }
}

TEST_F(VMMessageAdapterTest, EditTimesKeepWholeSecondsAndZeroMeansNever)
{
    // 1999 ms is cut to 1 s, not rounded up to 2 s.
    message().setAnswer(&Message::GetEditTime, int64_t { 1999 });
    EXPECT_EQ(snapshot()->editTime, base::Date(1));
    message().setAnswer(&Message::GetEditTime, int64_t { 0 });
    EXPECT_EQ(snapshot()->editTime, std::nullopt);
}

TEST_F(VMMessageAdapterTest, UploadProgressIsAskedOnlyForAFileStillGoingUp)
{
    // From the second value on, these are the percentage, bits per second, transferred size and
    // error ID checked below.
    message().setUploadProgress({ 1, 40, 8000, 4096, 7 });
    message().setAnswer(&Message::IsFileUploaded, true);
    auto uploaded = snapshot();
    // The 40 percent set above must stay unread here, so the snapshot keeps its 0.
    EXPECT_EQ(calls().count(&Message::GetUploadProgress), 0u);
    EXPECT_EQ(uploaded->m_uploadPercentage, 0u);

    message().setAnswer(&Message::IsFileUploaded, false);
    auto uploading = snapshot();
    EXPECT_EQ(uploading->m_uploadPercentage, 40u);
    EXPECT_EQ(uploading->m_uplaodBitsPerSecond, 8000u);
    EXPECT_EQ(uploading->m_uploadTransferredSize, 4096u);
    EXPECT_EQ(uploading->m_uploadErrorID, 7);
}

TEST_F(VMMessageAdapterTest, TheCopyHoldsTheItemsValues)
{
    // The empty entry is dropped, so an empty name does not count as mentioned either.
    message().setAnswer(&Message::GetAtList, std::vector<QorString> { "a", "", "b" });
    // Unlike the edit time, the message time keeps its fraction: 1'700'000'000'500 ms becomes
    // 1'700'000'000.5 s.
    message().setAnswer(&Message::GetTimeStamp, Qor::Time::FromMilliseconds(1'700'000'000'500));
    message().setAnswer(&Message::GetServerSideTime, uint64_t { 42 });
    message().setAnswer(&Message::GetSenderID, QorString("me@x"));
    message().setFileInfo(2048, "notes.txt");
    message().setAudioLength(12);

    auto copy = snapshot();
    EXPECT_EQ(copy->m_atList, (std::vector<std::string> { "a", "b" }));
    EXPECT_TRUE(copy->isMentioned("b"));
    EXPECT_FALSE(copy->isMentioned(""));
    EXPECT_EQ(copy->getTime(), base::Date(1'700'000'000.5));
    EXPECT_EQ(copy->svrSideTime, 42u);
    EXPECT_EQ(copy->getFileSize(), 2048u);
    EXPECT_EQ(copy->getFileName(), "notes.txt");
    EXPECT_EQ(copy->getAudioLength(), 12u);
    EXPECT_EQ(copy->getVideoLength(), 0u);
    EXPECT_EQ(copy->getReceiverID(), std::nullopt);
    EXPECT_FALSE(copy->isMyselfMsg()) << "no messenger facade yet";

    // A list with nothing but empty entries is copied as no list, not as an empty one.
    message().setAnswer(&Message::GetAtList, std::vector<QorString> { "" });
    EXPECT_EQ(snapshot()->m_atList, std::nullopt);
}

TEST_F(VMMessageAdapterTest, EndToEndMessagesAreDecodedInExactlySixStates)
{
    // The range runs past the highest decoded state, 12, so that 13 and 14 are shown to be
    // undecoded too.
    for (int32_t state = 0; state <= 14; ++state) {
        message().setAnswer(&Message::GetMessageState, state);
        const bool decoded = state == 1 || state == 2 || state == 4 || state == 6 || state == 7 || state == 12;
        EXPECT_EQ(snapshot()->isE2EMessageDecoded(), decoded) << state;
    }
}

TEST_F(VMMessageAdapterTest, RowsMadeByTheWindowsAreTypedAsSuch)
{
    auto empty = VMMessageAdapter::init();
    EXPECT_EQ(empty->getMessageType(), 100);
    EXPECT_TRUE(empty->isSystemMessage());
    EXPECT_TRUE(empty->m_isSupportedMessage);
    EXPECT_TRUE(empty->getTime().has_value());

    auto time = VMMessageAdapter::initTimeMessage("Yesterday");
    EXPECT_EQ(time->getMessageType(), 99);
    EXPECT_FALSE(time->isSystemMessage());
    EXPECT_EQ(time->getTimeStampDescription(), "Yesterday");

    // A null message still gives a row, so a caller has to look at its type 0 or its support flag
    // instead of testing the pointer.
    auto null = VMMessageAdapter::initWithMessage(nullptr);
    EXPECT_EQ(null->getMessageType(), 0);
    EXPECT_FALSE(null->m_isSupportedMessage);
    EXPECT_EQ(null->getTime(), std::nullopt);

    for (int32_t type : { 20, 24, 70, 71, 80, 88 }) {
        message().setAnswer(&Message::GetMessageType, type);
        EXPECT_TRUE(snapshot()->isSystemMessage()) << type;
    }
    // Type 25 lies right after 24 in number but is no system message, so the types are not one
    // closed range from 20 upwards.
    message().setAnswer(&Message::GetMessageType, 25);
    EXPECT_FALSE(snapshot()->isSystemMessage());
}

} // namespace
} // namespace ptui::test
