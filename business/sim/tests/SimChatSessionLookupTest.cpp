#include "sim/SimChatSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "sim/SimMessage.h"
#include "sim/SimMessenger.h"
#include "sim/SimPTApp.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorText = Qor::CStringT<char>;

// A session's lookups remember where they met each key; what they answer must
// follow the messages as a test changes them afterwards.
class SimChatSessionLookupTest : public test::BusinessTest {
protected:
    void SetUp() override
    {
        test::BusinessTest::SetUp();
        m_session = &ptApp().messenger().addSession("s1");
    }
    SimChatSession& session() { return *m_session; }

    SimMessage& add(const std::string& id, const std::string& guid, uint64_t time)
    {
        SimMessage& message = session().addMessage(QorText(id));
        message.setAnswer(&IVelaMessage::GetXMPPGuid, QorText(guid));
        message.setAnswer(&IVelaMessage::GetServerSideTime, time);
        return message;
    }

    // The ID of the message each lookup finds; "-" for none.
    struct Found {
        std::string byID, byGuid, byTime;
        bool operator==(const Found&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Found& f)
        {
            return out << "{" << f.byID << ", " << f.byGuid << ", " << f.byTime << "}";
        }
    };
    Found find(const std::string& id, const std::string& guid, uint64_t time)
    {
        const auto idOf = [](IVelaMessage* message) { return message ? message->GetMessageID().str() : std::string("-"); };
        return { idOf(session().GetMessageByID(QorText(id))), idOf(session().GetMessageByXMPPGuid(QorText(guid))),
                 idOf(session().GetMessageByServerSideTime(time)) };
    }

private:
    SimChatSession* m_session { nullptr };
};

TEST_F(SimChatSessionLookupTest, LookupsFollowTheMessagesAsTheyChange)
{
    add("m0", "g0", 100);
    SimMessage& m1 = add("m1", "g1", 200);
    add("m2", "g2", 200); // a second message of one time: the first is the answer
    // Every key is met once, so that the later answers come from what was remembered.
    ASSERT_EQ(find("m2", "g2", 100), (Found { "m2", "m2", "m0" }));

    EXPECT_EQ(find("m1", "g1", 200), (Found { "m1", "m1", "m1" }));
    EXPECT_EQ(find("m9", "g9", 999), (Found { "-", "-", "-" })) << "unknown keys";

    // m1 takes other keys: its old ones lead elsewhere or nowhere.
    m1.setAnswer(&IVelaMessage::GetXMPPGuid, QorText("g7"));
    m1.setAnswer(&IVelaMessage::GetServerSideTime, uint64_t { 700 });
    EXPECT_EQ(find("m1", "g1", 200), (Found { "m1", "-", "m2" }));
    EXPECT_EQ(find("m1", "g7", 700), (Found { "m1", "m1", "m1" }));

    // A message added later with a known time does not displace the first one.
    add("m3", "g3", 100);
    EXPECT_EQ(find("m3", "g3", 100), (Found { "m3", "m3", "m0" }));
}

// A message's two names differ unless a test gives it a GUID.
TEST_F(SimChatSessionLookupTest, AMessageHasAGuidOtherThanItsIDByDefault)
{
    SimMessage& message = session().addMessage(QorText("m1"));
    EXPECT_EQ(message.GetXMPPGuid().str(), "xmpp-m1");
    EXPECT_NE(message.GetXMPPGuid(), message.GetMessageID());
    EXPECT_EQ(find("m1", "xmpp-m1", 0).byGuid, "m1");
    EXPECT_EQ(find("m1", "m1", 0).byGuid, "-") << "the ID is no GUID";
}

} // namespace
} // namespace sim
