// Computer sound shared alone: the main window's sound bars, the list and
// the spoken notices, through the sink as the business layer raises them.
#include <gtest/gtest.h>

#include "business/IQorConfMgrAPI.h"
#include "core/VPConfHelper.h"
#include "sharing/tests/ShareHubTestSupport.h"

namespace confui::test {
namespace {

class VMShareAudioMgrTest : public ShareHubTest {
protected:
    void SetUp() override
    {
        ShareHubTest::SetUp();
        sim::SimMeetingRoster::participantJoins(layer(), 7, "Ada", true, false);
        log->clear();
        VMSpeecher::clearSpokenStrings();
    }
};

TEST_F(VMShareAudioMgrTest, AnotherUsersSoundShowsItsBarRefreshesTheListAndIsSpoken)
{
    struct Case {
        const char* name;
        bool viewOnly;
        bool barShown;
        ShareLog expected;
        std::vector<std::string> spoken;
    };
    const Case cases[] = {
        { "participant", false, true, { "plist.userShareAudioChangedById 7" }, { "Ada has started sharing computer sound" } },
        { "view-only attendee", true, false, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        log->clear();
        VMSpeecher::clearSpokenStrings();
        if (auto bar = viewingSoundBar())
            bar->hideAsChildWnd(true);
        share().setReceivingComputerAudio(true);
        sink().OnStartViewPureComputerAudio(7);
        EXPECT_EQ(shownOnMeetingWindow(viewingSoundBar()), c.barShown) << "the meeting window's sound bar";
        EXPECT_EQ(*log, c.expected);
        EXPECT_EQ(VMSpeecher::spokenStrings(), c.spoken);
    }
}

TEST_F(VMShareAudioMgrTest, TheUsersOwnSoundAttachesAndDetachesTheSendingBar)
{
    ASSERT_NE(sendingSoundBar(), nullptr) << "the UI manager gave the meeting window its sending bar";
    EXPECT_FALSE(shownOnMeetingWindow(sendingSoundBar()));
    share().setSendingComputerAudio(true);
    sink().OnStartSendPureComputerAudio();
    EXPECT_TRUE(shownOnMeetingWindow(sendingSoundBar()));
    share().setSendingComputerAudio(false);
    sink().OnStopSendPureComputerAudio();
    EXPECT_FALSE(sendingSoundBar()->isVisible());
    const uint32_t me = VPConfHelper::sharedConfHelper()->getMyUserID();
    EXPECT_EQ(*log, (ShareLog { "plist.updatePanelistItemUI " + std::to_string(me), "plist.updatePanelistItemUI " + std::to_string(me) }));
    EXPECT_EQ(monitorLines(), (std::vector<std::string> { "UI: start send computer audio", "UI: stop send computer audio" }));
    EXPECT_EQ(VMSpeecher::spokenStrings(),
              (std::vector<std::string> { "You have started sharing computer sound", "You have stopped sharing computer sound" }));
}

TEST_F(VMShareAudioMgrTest, TheHostAsksAnotherUserToStopTheirSound)
{
    auto sound = managers::shareAudioMgr();
    ASSERT_TRUE(sound);
    sound->requestStopPureComputerAudioShare(7);
    sound->startPureComputerAudioShare();
    EXPECT_EQ(calls().last(&IQorShareAPI::RequestStopPureComputerAudioShare).arguments, std::make_tuple(7u));
    EXPECT_EQ(calls().calls(&IQorShareAPI::StartPureComputerAudioShare).size(), 1u);
}

} // namespace
} // namespace confui::test
