// Computer sound shared alone: the main window's sound bars, the list and
// the spoken notices, through the sink as the business layer raises them.
#include <gtest/gtest.h>

#include "business/IQorConfMgrAPI.h"
#include "core/VPConfHelper.h"
#include "sharing/tests/ShareHubTestSupport.h"

namespace confui::test {
namespace {

// Adds one participant, Ada with id 7, to the share hub fixture; the tests use her row in the
// list, her name in the spoken notices and her sound flag.
class VMShareAudioMgrTest : public ShareHubTest {
protected:
    void SetUp() override
    {
        ShareHubTest::SetUp();
        sim::SimMeetingRoster::participantJoins(layer(), 7, "Ada", true, false);
        // The tests compare the spoken lines as a whole, so whatever was spoken during set-up, the
        // join included, must not remain in the list.
        VMSpeecher::clearSpokenStrings();
    }
    // Changes the participant's record and nothing else. The list shows it only after a reload or
    // a sink event, so the tests call this first and raise the event afterwards.
    void setSharingSound(uint32_t userId, bool sharing) { confApp().user(userId)->info().sharingComputerAudio = sharing; }
};

TEST_F(VMShareAudioMgrTest, AnotherUsersSoundShowsItsBarAndItsIconInTheListFloatingAndIsSpoken)
{
    openParticipantsFloating();
    struct Case {
        const char* name;
        bool viewOnly;
        bool barShown;
        bool listShowsSound;
        std::vector<std::string> spoken;
    };
    const Case cases[] = {
        { "participant", false, true, true, { "Ada has started sharing computer sound" } },
        { "view-only attendee", true, false, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, c.viewOnly);
        // Each row starts with the flag off, the list reloaded, the spoken lines cleared and the
        // bar hidden. Otherwise the view-only row, which expects nothing to appear, would find
        // what the participant row left behind.
        setSharingSound(7, false);
        managers::plistMgr()->reloadData();
        ASSERT_FALSE(rowShowsSoundIcon(7));
        VMSpeecher::clearSpokenStrings();
        if (auto bar = viewingSoundBar())
            bar->hideAsChildWnd(true);
        // Service and record are both updated before the event, since the event itself carries
        // only the user id.
        share().setReceivingComputerAudio(true);
        setSharingSound(7, true);
        sink().OnStartViewPureComputerAudio(7);
        EXPECT_EQ(shownOnMeetingWindow(viewingSoundBar()), c.barShown) << "the meeting window's sound bar";
        EXPECT_EQ(rowShowsSoundIcon(7), c.listShowsSound) << "the list refreshes Ada's row";
        EXPECT_EQ(VMSpeecher::spokenStrings(), c.spoken);
    }
}

TEST_F(VMShareAudioMgrTest, TheUsersOwnSoundAttachesAndDetachesTheSendingBarAndItsIconInTheListFloating)
{
    openParticipantsFloating();
    const uint32_t me = VPConfHelper::sharedConfHelper()->getMyUserID();
    ASSERT_NE(sendingSoundBar(), nullptr) << "the UI manager gave the meeting window its sending bar";
    EXPECT_FALSE(shownOnMeetingWindow(sendingSoundBar()));
    ASSERT_FALSE(rowShowsSoundIcon(me));
    calls().clear();
    share().setSendingComputerAudio(true);
    setSharingSound(me, true);
    sink().OnStartSendPureComputerAudio();
    EXPECT_TRUE(shownOnMeetingWindow(sendingSoundBar()));
    EXPECT_TRUE(rowShowsSoundIcon(me)) << "the list refreshes the user's own row";
    share().setSendingComputerAudio(false);
    setSharingSound(me, false);
    sink().OnStopSendPureComputerAudio();
    EXPECT_FALSE(sendingSoundBar()->isVisible());
    EXPECT_FALSE(rowShowsSoundIcon(me));
    // The prefix fits both the start and the stop line, so one comparison checks their order and
    // that no further such line was written.
    EXPECT_EQ(monitorLinesWith("UI: st"), (std::vector<std::string> { "UI: start send computer audio", "UI: stop send computer audio" }));
    EXPECT_EQ(VMSpeecher::spokenStrings(),
              (std::vector<std::string> { "You have started sharing computer sound", "You have stopped sharing computer sound" }));
}

TEST_F(VMShareAudioMgrTest, TheHostAsksAnotherUserToStopTheirSound)
{
    auto sound = managers::shareAudioMgr();
    ASSERT_TRUE(sound);
    // Both commands are expected to reach the share service: the stop request with id 7 unchanged,
    // the start exactly once.
    sound->requestStopPureComputerAudioShare(7);
    sound->startPureComputerAudioShare();
    EXPECT_EQ(calls().last(&IQorShareAPI::RequestStopPureComputerAudioShare).arguments, std::make_tuple(7u));
    EXPECT_EQ(calls().calls(&IQorShareAPI::StartPureComputerAudioShare).size(), 1u);
}

} // namespace
} // namespace confui::test
