// The toolbar's popup menus: what each holds in each meeting state, and what
// choosing an item does.
#include "ToolbarMenuTestSupport.h"

#include "base/test/NotificationRecorder.h"
#include "business/IQorAudioAPI.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "confui/test/MeetingWindowsShown.h"
#include "business/QorConfRecords.h"
#include "sim/SimAudio.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "sim/SimShare.h"
#include "sim/SimVideo.h"
#include "toolbar/view/VPConfToolbarNotifications.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;
using Titles = std::vector<std::string>;

// Sets just the three fields the checks in these tests rely on. The record keeps the selection as
// a number, so the bool becomes 1 or 0. Tests pass an empty identifier or name to get a device
// that must not be offered.
QorDeviceInfo_s menuDevice(const char* id, const char* name, bool selected = false)
{
    QorDeviceInfo_s info;
    info.deviceId = id;
    info.deviceName = name;
    info.isSelected = selected ? 1 : 0;
    return info;
}

// The tests share one pattern: put devices, roles or meeting flags into the simulated meeting, ask
// the toolbar for the menu, then compare its titles in order, where "-" stands for a separator.
// After a change in the meeting the getter is called again, since the expectations concern the
// menu it returns then. Where a choice must close the menu, the menu is first handed to the
// toolbar with its setter, so that the null found afterwards is the work of the choice.
class VPConfToolbarViewMenusTest : public ToolbarMenuTest {
protected:
    // Audio type 0 is the state in which the audio menu gets its device sections. With type 1 the
    // options test below expects the menu to hold no devices at all.
    void computerAudio() { setMyAudio(0, false); }
};

// One run has a single camera and the other has two. The header mentions the switching shortcut
// only in the second run, where there is another camera to switch to.
TEST_F(VPConfToolbarViewMenusTest, TheCameraMenuNumbersItsCamerasAfterItsHeader)
{
    struct Case {
        std::vector<QorDeviceInfo_s> cameras;
        Titles titles;
    };
    const Case cases[] = {
        { { menuDevice("c1", "FaceTime", true) }, { "Select a Camera", "FaceTime", "-", "Video Settings..." } },
        { { menuDevice("c1", "FaceTime"), menuDevice("c2", "Desk", true) },
          { "Select a Camera (\u21E7\u2318N to switch)", "FaceTime", "Desk", "-", "Video Settings..." } },
    };
    for (const Case& c : cases) {
        confApp().video().setCameras(c.cameras);
        auto menu = toolbar->getVideoOptionMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(titlesOf(menu), c.titles);
        // The header takes tag 100 and is disabled, so it reads as a heading and cannot be chosen.
        EXPECT_FALSE(itemWithTag(menu, 100)->enable());
        for (size_t index = 0; index < c.cameras.size(); ++index) {
            // Camera tags run on from the header's: index 0 has tag 101 and index 1 has tag 102.
            // In the second case Desk is therefore looked up as 102, and it must be the ticked
            // one.
            auto camera = itemWithTag(menu, 101 + static_cast<long>(index));
            ASSERT_NE(camera, nullptr);
            EXPECT_EQ(ticked(camera), c.cameras[index].isSelected != 0);
            // The item carries the device's identifier beside its title. The test of choosing a
            // device expects the same identifier in the posted notification.
            EXPECT_EQ(camera->extraInfo().stringValue(), c.cameras[index].deviceId.c_str());
        }
    }
}

// A single camera with an empty identifier withholds the whole menu. FaceTime alone would give
// one, yet with Ghost beside it the result is null and not a shorter list.
TEST_F(VPConfToolbarViewMenusTest, NoCameraOrAnUnusableOneGivesNoMenu)
{
    confApp().video().setCameras({});
    EXPECT_EQ(toolbar->getVideoOptionMenu(), nullptr);
    confApp().video().setCameras({ menuDevice("c1", "FaceTime"), menuDevice("", "Ghost") });
    EXPECT_EQ(toolbar->getVideoOptionMenu(), nullptr);
}

// The added item forms a group of its own between two separators, so the menu grows from four
// entries to six and the settings stay last.
TEST_F(VPConfToolbarViewMenusTest, VirtualBackgroundsAddTheirItem)
{
    confApp().confContext().flags().virtualBackgroundOffered = true;
    confApp().video().setCameras({ menuDevice("c1", "FaceTime") });
    EXPECT_EQ(titlesOf(toolbar->getVideoOptionMenu()),
              (Titles { "Select a Camera", "FaceTime", "-", "Choose a virtual background...", "-", "Video Settings..." }));
}

// Microphone and speaker each have their own setting for following the system. Both devices are
// marked as selected here, but only the microphone follows the system, so its tick belongs on the
// system line while the speaker's belongs on the device.
TEST_F(VPConfToolbarViewMenusTest, TheAudioMenuTicksTheSystemDeviceOrTheSelectedOne)
{
    computerAudio();
    confApp().audio().setMics({ menuDevice("m1", "Built-in Mic", true) });
    confApp().audio().setSpeakers({ menuDevice("s1", "Speakers", true) });
    confApp().audio().setMicFollowSystem(true);
    confApp().audio().setSpeakerFollowSystem(false);
    auto menu = toolbar->getAudioOptionMenu();
    ASSERT_NE(menu, nullptr);
    // "Same as System" occurs twice, so a search by title could not tell the two apart. The checks
    // below use the tags instead: 536 for the microphone section and 535 for the speaker section.
    EXPECT_EQ(titlesOf(menu), (Titles { "Select a Microphone", "Same as System", "Built-in Mic", "-", "Select a Speaker", "Same as System",
                                        "Speakers", "-", localizedText("LN_Troubleshoot_Speaker_Mic_38961"), "Leave Computer Audio", "-",
                                        localizedText("LN_Audio_Settings_15291") + "..." }));
    EXPECT_TRUE(ticked(itemWithTag(menu, 536)));
    EXPECT_FALSE(ticked(itemTitled(menu, "Built-in Mic"))) << "a microphone following the system is not ticked";
    EXPECT_FALSE(ticked(itemWithTag(menu, 535)));
    EXPECT_TRUE(ticked(itemTitled(menu, "Speakers")));
}

// A microphone is set all the same, so its absence from the menu comes from the role and not from
// an empty device list.
TEST_F(VPConfToolbarViewMenusTest, AnAttendeeWhoMayNotTalkChoosesOnlySpeakers)
{
    computerAudio();
    me().info().viewOnlyAttendee = true;
    confApp().audio().setMics({ menuDevice("m1", "Built-in Mic") });
    confApp().audio().setSpeakers({ menuDevice("s1", "Speakers") });
    auto menu = toolbar->getAudioOptionMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(itemWithTag(menu, 536), nullptr);
    EXPECT_EQ(itemTitled(menu, "Built-in Mic"), nullptr);
    EXPECT_NE(itemWithTag(menu, 535), nullptr);
}

// As with cameras, one incomplete device withholds the whole menu: the nameless speaker gives null
// although the microphone beside it has both a name and an identifier.
TEST_F(VPConfToolbarViewMenusTest, DevicesThatCannotBeOfferedGiveNoAudioMenu)
{
    computerAudio();
    EXPECT_EQ(toolbar->getAudioOptionMenu(), nullptr) << "no devices at all";
    confApp().audio().setMics({ menuDevice("m1", "Mic") });
    confApp().audio().setSpeakers({ menuDevice("s1", "") });
    EXPECT_EQ(toolbar->getAudioOptionMenu(), nullptr) << "a speaker without a name";
    confApp().removeUser(kMe);
    EXPECT_EQ(toolbar->getAudioOptionMenu(), nullptr) << "no record of my own";
}

TEST_F(VPConfToolbarViewMenusTest, TheAudioOptionsFollowWhatTheMeetingOffers)
{
    struct Case {
        const char* what;
        int32_t audioType;
        bool voip, callMe, byComputer;
        Titles options;
    };
    const Case cases[] = {
        { "by phone, nothing offered", 1, false, false, false, { localizedText("LN_Audio_Settings_15291") + "..." } },
        { "by computer with call me", 0, true, true, true,
          { localizedText("LN_Troubleshoot_Speaker_Mic_38961"), localizedText("LN_Swithch_To_Phone_Audio_38961"), "Leave Computer Audio", "-", localizedText("LN_Audio_Settings_15291") + "..." } },
        { "by computer without phone audio", 0, true, false, true,
          { localizedText("LN_Troubleshoot_Speaker_Mic_38961"), "Leave Computer Audio", "-", localizedText("LN_Audio_Settings_15291") + "..." } },
    };
    confApp().audio().setSpeakers({ menuDevice("s1", "Speakers") });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setMyAudio(c.audioType, false);
        offerAudio({ .computer = c.voip, .callMe = c.callMe });
        // Makes sure that the simulated settings really amount to joining by computer, or not,
        // before the menu is judged by them.
        ASSERT_EQ(audio().isJoinAudioByVoip(), c.byComputer);
        Titles titles = titlesOf(toolbar->getAudioOptionMenu());
        // Takes as many titles from the end of the menu as are expected. With five expected
        // options, the last five are kept and the speaker section in front is dropped. The min
        // stops the start from falling before the beginning when the menu is shorter than
        // expected, so that the comparison fails instead of reading out of range.
        Titles options(titles.end() - static_cast<long>(std::min(titles.size(), c.options.size())), titles.end());
        EXPECT_EQ(options, c.options);
        // By phone the settings item must be the entire menu, so the size has to match as well. On
        // computer audio extra entries in front are expected.
        if (c.audioType != 0) {
            EXPECT_EQ(titles.size(), c.options.size()) << "no device sections off computer audio";
        }
    }
}

// Each row names an item, the arrow whose menu holds it (503 for audio, 507 for video) and the one
// effect it must have. The effects found are gathered in a list and compared as a whole, so an
// item that does its own work and another's too also fails.
TEST_F(VPConfToolbarViewMenusTest, OptionItemsReachTheirManagersAndRestoreTheirArrow)
{
    computerAudio();
    confApp().audio().setSpeakers({ menuDevice("s1", "Speakers") });
    confApp().video().setCameras({ menuDevice("c1", "FaceTime") });
    confApp().confContext().flags().virtualBackgroundOffered = true;
    offerAudio({ .computer = true, .dialIn = true });
    struct Case {
        long tag;
        long arrow;
        const char* seen; // what the user sees, or the settings tab opened
    };
    const Case cases[] = {
        { 500, 503, "tab 1" },
        { 504, 503, "join audio on tab 123" },
        { 505, 503, "audio test" },
        { 534, 503, "computer audio left" },
        { 508, 507, "tab 2" },
        { 541, 507, "tab 7" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Made anew for each row, so that a settings notification from an earlier row cannot be
        // taken for this one's.
        base::test::NotificationRecorder settings({ "Noti_ConfNotifyPTOpenSetting" });
        // The call history runs on through all rows, so only a count above this value belongs to
        // the current row.
        const size_t leftBefore = calls().count(&IQorAudioAPI::ConnectComputerAudio);
        auto arrow = button(c.arrow);
        // Gives the arrow a colour to lose. Without it the null background expected below would
        // prove nothing.
        arrow->setBackgroundColor(ui::Color::whiteColor());
        auto menu = c.arrow == 503 ? toolbar->getAudioOptionMenu() : toolbar->getVideoOptionMenu();
        // The toolbar must hold the menu before the action is sent, or finding null afterwards
        // would not show that the choice closed it.
        c.arrow == 503 ? toolbar->setAudioOptionMenu(menu) : toolbar->setVideoOptionMenu(menu);
        itemWithTag(menu, c.tag)->sendAction();
        std::vector<std::string> seen;
        if (auto posted = settings.last())
            seen.push_back("tab " + (*posted->userInfo())["Param_ConfNotifyPTOpenSetting"].stringValue());
        if (joinAudioWindowShows())
            seen.push_back("join audio on tab " + std::to_string(joinAudioWindowTab()));
        if (audioWizardShows())
            seen.push_back("audio test");
        // A new call counts as leaving only if its first argument is false. The count is tested
        // first, so last() is asked only once there is a call to return.
        if (calls().count(&IQorAudioAPI::ConnectComputerAudio) > leftBefore
            && !std::get<0>(calls().last(&IQorAudioAPI::ConnectComputerAudio).arguments))
            seen.push_back("computer audio left");
        EXPECT_EQ(seen, (std::vector<std::string> { c.seen }));
        EXPECT_EQ(arrow->backgroundColor(), nullptr);
        EXPECT_EQ(c.arrow == 503 ? toolbar->audioOptionMenu() : toolbar->videoOptionMenu(), nullptr);
        // Closes whatever the row opened. Otherwise the join window of item 504 would still be
        // seen in the next row, where the audio test alone is expected.
        closeJoinAudioWindow();
        audio().closeAudioWizard();
    }
}

// Each row chooses one device by its title and compares the entire user info, so a missing key, a
// wrong value or an additional key fails.
TEST_F(VPConfToolbarViewMenusTest, ChoosingADevicePostsItsNameAndIdentifier)
{
    computerAudio();
    confApp().audio().setMics({ menuDevice("m1", "Built-in Mic") });
    confApp().audio().setSpeakers({ menuDevice("s1", "Speakers") });
    confApp().video().setCameras({ menuDevice("c1", "FaceTime") });
    // One recorder serves all rows, which is why each row asks for the last notification under its
    // own name.
    base::test::NotificationRecorder recorder({ kNotiConfChangeCamera, kNotiConfChangeSpeaker, kNotiConfChangeMic });
    struct Case {
        const char* name;
        bool video;
        std::string title;
        base::Dictionary info;
    };
    const Case cases[] = {
        { kNotiConfChangeSpeaker, false, "Speakers", { { kParamDeviceName, base::Value("Speakers") }, { kParamDeviceId, base::Value("s1") } } },
        { kNotiConfChangeMic, false, "Built-in Mic", { { kParamDeviceName, base::Value("Built-in Mic") }, { kParamDeviceId, base::Value("m1") } } },
        { kNotiConfChangeCamera, true, "FaceTime", { { kParamDeviceName, base::Value("FaceTime") }, { kParamDeviceId, base::Value("c1") } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto menu = c.video ? toolbar->getVideoOptionMenu() : toolbar->getAudioOptionMenu();
        c.video ? toolbar->setVideoOptionMenu(menu) : toolbar->setAudioOptionMenu(menu);
        itemTitled(menu, c.title)->sendAction();
        auto posted = recorder.last(c.name);
        ASSERT_TRUE(posted.has_value());
        EXPECT_EQ(posted->userInfo(), std::optional<base::Dictionary>(c.info));
        EXPECT_EQ(c.video ? toolbar->videoOptionMenu() : toolbar->audioOptionMenu(), nullptr) << "the menu closed";
    }
}

// The system speaker is announced with an empty dictionary, whereas a particular device comes with
// its name and identifier. Both choices are made while the audio test is open at its speaker step,
// to see that the test follows the new speaker.
TEST_F(VPConfToolbarViewMenusTest, TheSystemSpeakerIsChosenWithAnEmptyUserInfoAndRetestedInTheAudioTest)
{
    computerAudio();
    confApp().audio().setSpeakers({ menuDevice("s0", "Headphones", true), menuDevice("s1", "Speakers") });
    audio().startAudioWizard();
    ASSERT_TRUE(audioWizardShows());
    ASSERT_EQ(audioWizard()->audioWizardView()->testState(), 1) << "the audio test starts with the speaker";
    base::test::NotificationRecorder recorder({ kNotiConfChangeSpeaker });
    // Tones played up to here, such as any from opening the audio test, must not count as an
    // answer to the choices below.
    const size_t ringsBefore = calls().count(&IQorAudioAPI::PlayTestRingtone);
    auto menu = toolbar->getAudioOptionMenu();
    itemWithTag(menu, 535)->sendAction();
    itemTitled(menu, "Speakers")->sendAction();
    auto posted = recorder.notifications(kNotiConfChangeSpeaker);
    ASSERT_EQ(posted.size(), 2u);
    // An optional that holds an empty dictionary differs from an empty optional, so a notification
    // posted without user info would fail here.
    EXPECT_EQ(posted[0].userInfo(), std::optional<base::Dictionary>(base::Dictionary()));
    std::vector<std::string> rung;
    size_t index = 0;
    // Walks the whole history and keeps the calls made since the count was taken. If there were
    // two rings before, indexes 0 and 1 are skipped and index 2 is the first one kept.
    for (const auto& call : calls().calls(&IQorAudioAPI::PlayTestRingtone))
        if (index++ >= ringsBefore)
            rung.push_back(std::get<0>(call.arguments).str());
    ASSERT_FALSE(rung.empty()) << "the audio test plays its tone again on the chosen speaker";
    // Only the last ring is tied to s1, because the earlier choice of the system speaker may have
    // caused a ring of its own.
    EXPECT_EQ(rung.back(), "s1");
}

// Share setting 3 goes with item 514, so that one is ticked and 512 is not. The wording then
// returns to participants once the webinar flag is cleared.
TEST_F(VPConfToolbarViewMenusTest, TheShareMenuSpeaksOfPanelistsInAWebinar)
{
    confApp().confContext().flags().webinar = true;
    confApp().share().setShareSettingType(3);
    auto menu = toolbar->getShareMenu();
    EXPECT_EQ(titlesOf(menu), (Titles { "One panelist can share at a time", "Multiple panelists can share simultaneously", "-",
                                        "Advanced Sharing Options..." }));
    EXPECT_FALSE(ticked(itemWithTag(menu, 512)));
    EXPECT_TRUE(ticked(itemWithTag(menu, 514)));

    confApp().confContext().flags().webinar = false;
    // With sharing by several people disabled, the second choice is left out of the menu
    // altogether and not merely greyed, while the separator and the advanced options remain.
    confApp().confContext().answers().set(&IQorConfContext::IsMultiShareDisabled, true);
    EXPECT_EQ(titlesOf(toolbar->getShareMenu()), (Titles { "One participant can share at a time", "-", "Advanced Sharing Options..." }));
}

// From setting 0, item 512 is already the current choice and makes no call. The first 514 sets 3,
// and the second finds 3 in place. Three choices thus give one call, though the menu closes after
// each of them.
TEST_F(VPConfToolbarViewMenusTest, ChoosingAShareTypeSetsItOnlyWhenItChanges)
{
    confApp().share().setShareSettingType(0);
    for (long tag : { 512, 514, 514 }) {
        auto menu = toolbar->getShareMenu();
        toolbar->setShareMenu(menu);
        itemWithTag(menu, tag)->sendAction();
        EXPECT_EQ(toolbar->shareMenu(), nullptr);
    }
    ASSERT_EQ(calls().count(&IQorShareAPI::SetShareSettingType), 1u);
    EXPECT_EQ(std::get<0>(calls().last(&IQorShareAPI::SetShareSettingType).arguments), 3);
}

// With one other participant there is nobody to choose among, so the titles have no dots and the
// request goes out at once. A second one brings the dots back.
TEST_F(VPConfToolbarViewMenusTest, SupportTitlesDropTheirDotsBetweenTwo)
{
    // A client that may be controlled from afar.
    participant(2).answers().set(&IQorUser::GetCapabilities, 1u);
    participant(2).answers().set(&IQorUser::IsSupportAutoShare, true);
    participant(2).answers().set(&IQorUser::IsSupportAutoReboot, true);
    auto menu = toolbar->getSupportMenu();
    EXPECT_EQ(titlesOf(menu), (Titles { "Request Desktop Control", "Request Application Control", "Request Computer Restart" }));
    toolbar->setSupportMenu(menu);
    itemWithTag(menu, 540)->sendAction();
    ASSERT_EQ(calls().count(&IQorConfMgrAPI::RequestRemoteSupport), 1u) << "asked of the only other participant";
    EXPECT_EQ(std::get<1>(calls().last(&IQorConfMgrAPI::RequestRemoteSupport).arguments), 3);
    // The call itself is what brings another participant into the meeting, so its result is not
    // needed.
    participant(3);
    EXPECT_EQ(titlesOf(toolbar->getSupportMenu()),
              (Titles { "Request Desktop Control...", "Request Application Control...", "Request Computer Restart..." }));
}

} // namespace
} // namespace confui::test
