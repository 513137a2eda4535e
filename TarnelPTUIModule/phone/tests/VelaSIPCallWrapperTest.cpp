// The SIP call service's events reach the root's SIP call helper.
#include <gtest/gtest.h>

#include "core/VPLoader.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/sipcall/VelaSIPCallWrapper.h"
#include "ptui/test/PTRootStandIn.h"
#include "ptui/test/PreMeetingTest.h"

namespace ptui::test {
namespace {

// The SIP call helper's event methods, noted one line each.
class RecordingSIPCallHelper final : public VMSIPCallHelper {
public:
    void onSipCallServiceStarted() override { lines.push_back("started"); }
    void onSipCallServiceStoped() override { lines.push_back("stopped"); }
    void onRegister(int e, int c, const std::string& d) override { lines.push_back("register " + std::to_string(e) + " " + std::to_string(c) + " " + d); }
    void onCallStatusUpdate(const std::string& id, int s, const std::string& u, const std::string& n, const std::string& d, bool i) override
    {
        // Flags are written as words, so an integer flag handed on by the wrapper shows up as the
        // truth value the helper received.
        lines.push_back("status " + id + " " + std::to_string(s) + " " + u + " " + n + " " + d + " " + (i ? "YES" : "NO"));
    }
    void onCallTerminated(const std::string& id, const std::string& u, const std::string& n, const std::string& d, int r, bool i) override
    {
        // Here the number comes after the three texts, unlike in the status event, where it
        // follows the id. The line keeps the order of the parameters, so swapped arguments would
        // show.
        lines.push_back("terminated " + id + " " + u + " " + n + " " + d + " " + std::to_string(r) + " " + (i ? "YES" : "NO"));
    }
    void onCallIncoming(const std::string& id, const std::string& u, const std::string& n, const std::string& d, bool ring) override
    {
        lines.push_back("incoming " + id + " " + u + " " + n + " " + d + " " + (ring ? "YES" : "NO"));
    }
    void onSIPServiceStatusChanged(int s) override { lines.push_back("service " + std::to_string(s)); }
    void onCallPeer(int r) override { lines.push_back("callPeer " + std::to_string(r)); }
    void onMuteCall(int m) override { lines.push_back("mute " + std::to_string(m)); }

    // Lines are kept in order of arrival, and the test compares the whole list, so a missing,
    // doubled or misplaced event fails.
    std::vector<std::string> lines;
};

// Feeds events into the shared wrapper and checks what the root's SIP call helper is told. The
// test puts its own root in place, with a recording helper as member, and the wrapper has to find
// that helper through it. TearDown takes this root away before the base class cleans up, so that
// later tests do not meet it.
class VelaSIPCallWrapperTest : public PreMeetingTest {
protected:
    void TearDown() override
    {
        VPLoader::setSharedInstance(nullptr);
        PreMeetingTest::TearDown();
    }
};

TEST_F(VelaSIPCallWrapperTest, EveryEventReachesTheRootsSIPCallHelperWithTextsAndFlags)
{
    auto helper = std::make_shared<RecordingSIPCallHelper>();
    RootMembers members;
    members.sipCallHelper = helper;
    // The root must be in place before the first event, because that is where the wrapper gets its
    // helper.
    installRootWith(members);
    using Str = Qor::CStringT<char>;
    VelaSIPCallWrapper* wrapper = VelaSIPCallWrapper::sharedWrapper();
    wrapper->OnSIPCallServiceStarted();
    // The helper's stop method takes no argument, so this flag is not passed on.
    wrapper->OnSIPCallServiceStopped(true);
    wrapper->OnRegister(1, 401, Str("Unauthorized"));
    // The last argument is 2 on purpose: the expected YES shows that a nonzero value counts as
    // true, not just 1.
    wrapper->OnCallStatusUpdate(Str("c1"), 4, Str("sip:ann@example.org"), Str("100"), Str("Ann Lee"), 2);
    wrapper->OnCallTerminated(Str("c1"), Str("sip:ann@example.org"), Str("100"), Str("Ann Lee"), 3, 0);
    // The name has a letter outside ASCII, which must come through the string conversion
    // unchanged.
    wrapper->OnCallIncoming(Str("c2"), Str("sip:b@example.org"), Str("200"), Str("Bö"), 1);
    wrapper->OnSIPServiceStatusChanged(6);
    wrapper->OnCallPeer(7);
    wrapper->OnMuteCall(1);
    // These last two events leave no line with the helper: eleven events are raised and nine lines
    // are expected.
    wrapper->OnEnableAudio(1);
    wrapper->OnUnloadSIPService(1);
    EXPECT_EQ(helper->lines, (std::vector<std::string> {
                                          "started", "stopped", "register 1 401 Unauthorized",
                                          "status c1 4 sip:ann@example.org 100 Ann Lee YES",
                                          "terminated c1 sip:ann@example.org 100 Ann Lee 3 NO", "incoming c2 sip:b@example.org 200 Bö YES",
                                          "service 6", "callPeer 7", "mute 1" }));
}

} // namespace
} // namespace ptui::test
