// The audio manager's own-audio button: join first, then mute and unmute
// through the business layer, refused when the host keeps the user muted.
#include "confui/test/ToolbarStandIns.h"

#include "VCommonUI/VMButton.h"

#include "audio/VMAudioMgr.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"

namespace confui::test {

class VMAudioMgrTest : public MeetingTest, public TileMeeting {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        m_audio = VMAudioMgr::create();
    }
    void joinAudio(int32_t type, bool muted)
    {
        confApp().audio().setAudioType(type);
        me().info().audioStatus.audioType = type;
        me().info().audioStatus.isMuted = muted;
    }
    sim::SimUser& me() { return participant(kMe); }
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
        const size_t before = muteCalls();
        m_audio->onAudio();
        ASSERT_EQ(muteCalls(), before + (c.mute ? 1 : 0));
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
    joinAudio(0, false);
    unbind();
    m_audio->onAudio();
    m_audio->onMuteAudio();
    m_audio->onUnmuteAudio();
    EXPECT_EQ(muteCalls(), 0u);
    EXPECT_FALSE(m_audio->isJoinAudio());
    EXPECT_FALSE(m_audio->isSelfMuted());
}

using AudioMgrToolbarTest = ToolbarControllerTest;

TEST_F(AudioMgrToolbarTest, TheOwnMuteStateReachesTheToolbarsAudioButton)
{
    auto audio = VMAudioMgr::create();
    uiMgr().audio = audio;
    confApp().audio().setAudioType(0);
    participant(kMe).info().audioStatus.audioType = 0;
    participant(2).info().audioStatus.audioType = 0;
    controller().toolbarView()->updateAudio();
    auto mute = findView<VMButton>(m_window, ui::test::ViewMatch::titled("Mute"));
    ASSERT_NE(mute, nullptr);

    participant(kMe).info().audioStatus.isMuted = true;
    audio->userAudioStatusChangedWithId(2);
    EXPECT_EQ(mute->title(), "Mute") << "another participant's change leaves the own button alone";

    audio->userAudioStatusChangedWithId(kMe);
    EXPECT_EQ(mute->title(), "Unmute");
}

} // namespace confui::test
