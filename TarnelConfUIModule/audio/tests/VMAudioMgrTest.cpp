// The audio manager's own-audio button: join first, then mute and unmute
// through the business layer, refused when the host keeps the user muted.
#include "confui/test/ReadyMeeting.h"
#include "confui/test/ReadyQueryHelpers.h"

#include "VCommonUI/VMButton.h"

#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "audio/VMAudioMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "core/MeetingManagers.h"
#include "sim/SimMeetingRoster.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"

namespace confui::test {

// The ready meeting's own audio manager.
class VMAudioMgrTest : public ReadyQueryHelperTest {
protected:
    void SetUp() override
    {
        ReadyQueryHelperTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code would go on with a meeting that was never set up.
        if (HasFatalFailure())
            return;
        m_audio = managers::audioMgr();
        ASSERT_NE(m_audio, nullptr);
    }
    void TearDown() override
    {
        // The fixture shares ownership of the manager, so it lets go before the base class takes
        // the meeting down; otherwise the manager would outlive it.
        m_audio.reset();
        ReadyQueryHelperTest::TearDown();
    }
    // Type 0 is computer audio, 1 telephone and 2 not joined. The type is written both to the
    // simulated audio interface and to the own user's record, so that the manager sees one
    // consistent state whichever it asks.
    void joinAudio(int32_t type, bool muted)
    {
        confApp().audio().setAudioType(type);
        me().info().audioStatus.audioType = type;
        me().info().audioStatus.isMuted = muted;
    }
    sim::SimUser& me() { return participant(kMe); }
    // A missing controller or window counts as not showing, so the check can be made before the
    // window was ever created.
    bool joinAudioWindowShows() const
    {
        auto controller = m_audio->audioInfoWindowController();
        auto window = controller ? controller->window() : nullptr;
        return window && window->isVisible();
    }
    size_t muteCalls() { return calls().count(&IQorAudioAPI::MuteMyAudio); }

    std::shared_ptr<VMAudioMgr> m_audio;
};

TEST_F(VMAudioMgrTest, TheAudioButtonMutesOrUnmutesOnlyOnceJoined)
{
    struct Case {
        const char* what;
        int32_t audioType;
        bool muted;
        int32_t canUnmute;
        // The argument expected in MuteMyAudio, or nullopt when no call may be sent at all. It is
        // the opposite of the current state: an unmuted user gives true, a muted one false.
        std::optional<bool> mute;
    };
    const Case cases[] = {
        { "not joined: joining is offered instead", 2, false, 1, std::nullopt },
        { "computer audio, unmuted", 0, false, 1, true },
        { "computer audio, muted", 0, true, 1, false },
        { "telephone, muted", 1, true, 1, false },
        { "muted by the host, who does not let the user unmute", 0, true, 0, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joinAudio(c.audioType, c.muted);
        confApp().answers().set(&IQorConfMgrAPI::CanUnmuteSelf, c.canUnmute);
        // Calls pile up over the rows, so each row compares with the count before its own click.
        // In the third row one call is already recorded, and the count has to go from 1 to 2.
        const size_t before = muteCalls();
        m_audio->onAudio();
        // Stops the test on a mismatch, because the check of the last call below would otherwise
        // read one left by an earlier row.
        ASSERT_EQ(muteCalls(), before + (c.mute ? 1 : 0));
        if (c.audioType == 2) {
            EXPECT_TRUE(joinAudioWindowShows()) << "the meeting's join-audio window";
        }
        if (c.mute) {
            EXPECT_EQ(calls().last(&IQorAudioAPI::MuteMyAudio).arguments, std::tuple(*c.mute));
        }
    }
}

TEST_F(VMAudioMgrTest, TheAudioStateIsReadFromTheBusinessLayer)
{
    struct Case {
        int32_t audioType;
        bool muted;
        bool joined;
        bool voip;
        bool phone;
    };
    // The muted flag varies independently of the type: the second row is joined and muted, the
    // third joined and unmuted, so neither answer can be derived from the other.
    const Case cases[] = {
        { 2, false, false, false, false },
        { 0, true, true, true, false },
        { 1, false, true, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.audioType);
        joinAudio(c.audioType, c.muted);
        EXPECT_EQ(m_audio->isJoinAudio(), c.joined);
        EXPECT_EQ(m_audio->isJoinAudioByVoip(), c.voip);
        EXPECT_EQ(m_audio->isJoinAudioByTelephone(), c.phone);
        EXPECT_EQ(m_audio->isSelfMuted(), c.muted);
    }
}

TEST_F(VMAudioMgrTest, WithoutTheOwnUserOrTheInterfacesNothingIsAsked)
{
    // Audio is joined before the unbinding, so the false from isJoinAudio() at the end comes from
    // the lost interfaces and not from a user who never joined.
    joinAudio(0, false);
    unbind();
    m_audio->onAudio();
    m_audio->onMuteAudio();
    m_audio->onUnmuteAudio();
    EXPECT_EQ(muteCalls(), 0u);
    EXPECT_FALSE(m_audio->isJoinAudio());
    EXPECT_FALSE(m_audio->isSelfMuted());
}

// A meeting of the local user and one other participant, both on computer
// audio, made ready as the conference makes it: the module's own audio
// manager, meeting window and toolbar.
class AudioMgrToolbarTest : public MeetingTest, public QueryHelpers {
protected:
    static constexpr uint32_t kMe = 1;
    static constexpr uint32_t kOther = 2;
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        // The own user has to be in the roster before the meeting is made ready, since the manager
        // and toolbar are set up for that user.
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 1));
        ASSERT_TRUE(makeMeetingReady(layer()));
    }
    // The first button of that title under the view, hidden or not.
    static std::shared_ptr<VMButton> buttonTitled(const ui::ViewRef& root, const std::string& title)
    {
        // Depth first: a child's own title is compared before its subviews are searched, and both
        // before the next sibling. The root itself is not compared, and null means no match
        // anywhere below it.
        for (const auto& view : root->subviews()) {
            if (auto button = std::dynamic_pointer_cast<VMButton>(view); button && button->title() == title)
                return button;
            if (auto found = buttonTitled(view, title))
                return found;
        }
        return nullptr;
    }
    static std::shared_ptr<VMButton> toolbarButtonTitled(const std::string& title)
    {
        auto controller = managers::toolbarController();
        auto toolbar = controller ? controller->toolbarView() : nullptr;
        return toolbar ? buttonTitled(toolbar, title) : nullptr;
    }
};

TEST_F(AudioMgrToolbarTest, TheOwnMuteStateReachesTheToolbarsAudioButton)
{
    auto audio = managers::audioMgr();
    ASSERT_NE(audio, nullptr);
    // The button is looked up once and kept, because a search for "Mute" would no longer find it
    // after its title changes.
    auto mute = toolbarButtonTitled("Mute");
    ASSERT_NE(mute, nullptr) << "the toolbar's own audio button";

    // The record changes silently first. The notification for the other user must then leave the
    // title alone, which shows that the id decides, and not just any refresh.
    confApp().user(kMe)->info().audioStatus.isMuted = true;
    audio->userAudioStatusChangedWithId(kOther);
    EXPECT_EQ(mute->title(), "Mute") << "another participant's change leaves the own button alone";

    audio->userAudioStatusChangedWithId(kMe);
    EXPECT_EQ(mute->title(), "Unmute");
}

} // namespace confui::test
