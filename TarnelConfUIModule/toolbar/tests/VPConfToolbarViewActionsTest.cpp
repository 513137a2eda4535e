// What the toolbar's buttons do when clicked.
#include "ToolbarActionStandIns.h"

#include <functional>

#include "base/test/NotificationRecorder.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IVelaRaiseHandInWebinar.h"
#include "toolbar/view/VPConfToolbarTags.h"

namespace confui::test {
namespace {

using namespace toolbar_tag;

const ActionJournal kToolbarCleared { "toolbar.hideAllTips", "captions.closeCCOptionWindow" };

ActionJournal clearedThen(const std::string& then)
{
    ActionJournal lines = kToolbarCleared;
    lines.push_back(then);
    return lines;
}

using VPConfToolbarViewActionsTest = ToolbarActionTest;

TEST_F(VPConfToolbarViewActionsTest, EachButtonAsksTheManagerOfItsFeature)
{
    struct Case {
        long tag;
        ActionJournal reached;
    };
    const Case cases[] = {
        { kAudio, clearedThen("audio.onAudio") },
        { kVideo, clearedThen("video.onMyVideo") },
        { kInvite, clearedThen("toolbar.onShowInvite") },
        { kParticipants, clearedThen("main.openParticipantPanel") },
        { kShare, kToolbarCleared },
        { kChat, clearedThen("main.openChatWithChatId:-2") },
        { kQA, clearedThen("qa.showQAWindow") },
        { kLeave, kToolbarCleared },
        { kBreakoutRooms, clearedThen("breakout.onBOButtonClicked") },
        { kPolling, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        journal.clear();
        button(c.tag)->performClick();
        EXPECT_EQ(journal, c.reached);
        EXPECT_EQ(leaveConfirmShowing(), c.tag == kLeave) << "only Leave asks to leave";
        EXPECT_EQ(ui->share->isSelectShareWindowShowing(), c.tag == kShare) << "only Share offers what to share";
        closeLeaveConfirm();
        ui->share->closeSelectShareWindow();
    }
    EXPECT_EQ(ui->breakout->sender, button(kBreakoutRooms)) << "the breakout manager gets the clicked button";
}

TEST_F(VPConfToolbarViewActionsTest, MuteIsClickedThroughTheWindow)
{
    toolbar->updateAllButtons();
    ASSERT_FALSE(button(kAudio)->isHidden());
    clickView(button(kAudio));
    EXPECT_EQ(journal, clearedThen("audio.onAudio"));
}

TEST_F(VPConfToolbarViewActionsTest, TheSettingsOpenOnTheirTab)
{
    base::test::NotificationRecorder posted({ "Noti_ConfNotifyPTOpenSetting" });
    button(kAudioSettings)->performClick();
    toolbar->menusAvailable = false;
    button(kVideoArrow)->performClick();
    auto sent = posted.notifications();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].userInfo()->find("Param_ConfNotifyPTOpenSetting")->intValue(), 1);
    EXPECT_EQ(sent[1].userInfo()->find("Param_ConfNotifyPTOpenSetting")->intValue(), 2) << "no camera menu: the video tab";
    EXPECT_EQ(journal, kToolbarCleared) << "the audio settings button clears nothing";
}

TEST_F(VPConfToolbarViewActionsTest, AViewOnlyAttendeeJoinsAudioWithoutAWindow)
{
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    struct Case {
        const char* what;
        bool thirdParty;
        bool joined;
        ActionJournal reached;
    };
    const Case cases[] = {
        { "not joined", false, false, { "audio.onJoinVoip" } },
        { "another provider's telephone", true, false, { "audio.showAudioInfoWindow" } },
        { "joined", false, true, clearedThen("audio.onAudio") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        ui->audio->thirdPartyTelephone = c.thirdParty;
        ui->audio->joined = c.joined;
        button(kAudio)->performClick();
        EXPECT_EQ(journal, c.reached);
    }
}

TEST_F(VPConfToolbarViewActionsTest, AnArrowWhoseMenuIsOpenOnlyClosesIt)
{
    auto arrow = showButton(kVideoArrow, ui::Rect(100, 0, 20, 40));
    arrow->performClick();
    ASSERT_TRUE(toolbar->videoOptionMenu() && toolbar->videoOptionMenu()->isShowing());
    const ui::Rect arrowOnScreen = toolbar->videoOptionMenuButtonFrame();
    EXPECT_EQ(toolbar->videoOptionMenu()->window()->frame().origin.y, arrowOnScreen.origin.y + 40 + 5) << "5 points above the arrow";
    EXPECT_TRUE(arrow->backgroundColor()) << "the arrow is highlighted while its menu shows";

    arrow->performClick();
    EXPECT_EQ(toolbar->menusBuilt, 1);
    EXPECT_EQ(toolbar->videoOptionMenu(), nullptr);
    arrow->performClick();
    EXPECT_EQ(toolbar->menusBuilt, 2) << "a fresh menu at the next opening";
    EXPECT_EQ(journalWithout("toolbar"), (ActionJournal { "captions.closeCCOptionWindow", "view.build video", "captions.closeCCOptionWindow",
                                                          "view.close video", "captions.closeCCOptionWindow", "view.build video" }));
}

TEST_F(VPConfToolbarViewActionsTest, TheAudioArrowMarksTheDeviceChoiceUnlessOnTheTelephone)
{
    struct Case {
        const char* what;
        bool telephone;
        bool menus;
        ActionJournal reached;
        size_t choicesMade;
    };
    const Case cases[] = {
        { "telephone", true, true, { "audio.showAudioInfoWindow" }, 0 },
        { "no devices", false, false, { "audio.showAudioInfoWindow", "tips.removeIndicatorTipWithTag:4" }, 1 },
        { "devices", false, true, { "view.build audio", "tips.removeIndicatorTipWithTag:4" }, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        ui->audio->telephone = c.telephone;
        toolbar->menusAvailable = c.menus;
        button(kAudioArrow)->performClick();
        EXPECT_EQ(journalWithout("toolbar"), [&] {
            ActionJournal lines { "captions.closeCCOptionWindow" };
            lines.insert(lines.end(), c.reached.begin(), c.reached.end());
            return lines;
        }());
        EXPECT_EQ(calls().count(&IQorConfMgrAPI::SetSelectAudioDeviceDone), c.choicesMade);
        confApp().answers().set(&IQorConfMgrAPI::IsSelectAudioDeviceDone, false);
    }
}

TEST_F(VPConfToolbarViewActionsTest, TheSecondStateOfEachButton)
{
    struct Case {
        const char* what;
        long tag;
        std::function<void(ActionUIMgr&)> arrange;
        std::string reached;
    };
    const Case cases[] = {
        { "list showing", kParticipants, [](ActionUIMgr& m) { m.main->plist->showing = true; }, "main.closeParticipantPanel" },
        { "chat showing", kChat, [](ActionUIMgr& m) { m.chat->showing = true; }, "main.closeChat" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        c.arrange(*ui);
        button(c.tag)->performClick();
        EXPECT_EQ(journal, clearedThen(c.reached));
    }
    EXPECT_EQ(toolbar->menusBuilt, 0);
}

TEST_F(VPConfToolbarViewActionsTest, LeaveInABreakoutRoomAndVideoWithoutACameraShowTheirAlerts)
{
    constexpr int kCameraErrorAlert = 47;
    ui->breakout->session = true;
    button(kLeave)->performClick();
    EXPECT_TRUE(ui->alerts->leaveBOShowing());
    EXPECT_FALSE(leaveConfirmShowing()) << "no leave confirmation";
    EXPECT_EQ(journal, kToolbarCleared);

    journal.clear();
    ui->video->camera = false;
    button(kVideo)->performClick();
    EXPECT_EQ(shownCommonAlertType(*ui->alerts), kCameraErrorAlert);
    EXPECT_EQ(journal, kToolbarCleared) << "the camera is not asked";
    EXPECT_EQ(toolbar->menusBuilt, 0);
}

TEST_F(VPConfToolbarViewActionsTest, WithOneSharerOnlyTheShareArrowOpensTheShareSettings)
{
    confApp().confContext().answers().set(&IQorConfContext::IsMultiShareDisabled, true);
    button(kShareArrow)->performClick();
    EXPECT_TRUE(ui->share->isShareSettingWindowShowing());
    EXPECT_EQ(journal, kToolbarCleared);
    EXPECT_EQ(toolbar->menusBuilt, 0);
}

TEST_F(VPConfToolbarViewActionsTest, RecordWhileNotRecording)
{
    struct Case {
        const char* what;
        bool cloud;
        bool localOff;
        std::string reached;
        std::string logged;
    };
    const Case cases[] = {
        { "both kinds", true, false, "view.build record", "onRecordButtonClicked, open record menu" },
        { "cloud only", true, true, "record.onCMRRecord", "onRecordButtonClicked, onCMRRecord" },
        { "local only", false, false, "record.onRecord", "onRecordButtonClicked, onRecord" },
        { "neither", false, true, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        const size_t linesBefore = calls().count(&IQorConfMgrAPI::WriteMonitorLog);
        ui->record->cloud = c.cloud;
        ui->record->localOff = c.localOff;
        button(kRecord)->performClick();
        EXPECT_EQ(journal, c.reached.empty() ? kToolbarCleared : clearedThen(c.reached));
        if (c.logged.empty()) {
            EXPECT_EQ(calls().count(&IQorConfMgrAPI::WriteMonitorLog), linesBefore);
            continue;
        }
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::WriteMonitorLog).arguments,
                  std::tuple(Qor::CStringT<char>("RecordUI"), Qor::CStringT<char>(c.logged.c_str())));
    }
    journal.clear();
    ui->record->cloud = true;
    ui->record->localOff = false;
    button(kRecord)->performClick();
    EXPECT_EQ(journal, clearedThen("view.close record")) << "the second click closes the recording menu";
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::WriteMonitorLog).arguments,
              std::tuple(Qor::CStringT<char>("RecordUI"), Qor::CStringT<char>("onRecordButtonClicked, close record menu")));
}

TEST_F(VPConfToolbarViewActionsTest, RecordWithoutARecordManagerOnlyWritesALine)
{
    ui->record = nullptr;
    button(kRecord)->performClick();
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::WriteMonitorLog).arguments,
              std::tuple(Qor::CStringT<char>("RecordUI"), Qor::CStringT<char>("onRecordButtonClicked, recordMgr is nil")));
}

TEST_F(VPConfToolbarViewActionsTest, WhileRecordingTheLeftHalfPausesAndTheRestStops)
{
    ui->record->recording = true;
    showButton(kRecord, ui::Rect(400, 0, 120, 40));
    struct Case {
        const char* what;
        double x;
        bool cloudRunning;
        std::string reached;
    };
    const Case cases[] = {
        { "left half", 30, false, "record.onPauseResumeRecord" },
        { "right half, cloud recording", 90, true, "record.showStopRecordingAlert" },
        { "right half, local recording", 90, false, "record.stopRecording:YES" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        ui->record->cloudRunning = c.cloudRunning;
        clickButtonAt(kRecord, { c.x, 20 });
        EXPECT_EQ(journal, clearedThen(c.reached));
    }
}

TEST_F(VPConfToolbarViewActionsTest, APressWithoutThePointerNeverStopsARecording)
{
    ui->record->recording = true;
    showButton(kRecord, ui::Rect(400, 0, 120, 40));
    // The pointer rests over the stop half while the keyboard presses the button.
    sendMouse(window, ui::EventType::MouseMoved, button(kRecord)->convertPointToView({ 100, 20 }, nullptr));
    button(kRecord)->performClick();
    EXPECT_EQ(journal, clearedThen("record.onPauseResumeRecord"));
    ui->record->mayPause = false;
    journal.clear();
    button(kRecord)->performClick();
    EXPECT_EQ(journal, kToolbarCleared) << "nothing to pause or resume: nothing at all";
}

TEST_F(VPConfToolbarViewActionsTest, SupportWithoutAnyoneToSupportSaysWhy)
{
    struct Case {
        uint32_t others;
        std::string alert;
    };
    const Case cases[] = {
        { 0, "No one is available to support, you are the only participant in the meeting." },
        { 2, "Support session is not available to the current participant." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.others);
        journal.clear();
        for (uint32_t id = 2; id < 2 + c.others; ++id)
            participant(id);
        button(kSupport)->performClick();
        EXPECT_EQ(shownNotice(*ui->alerts), c.alert);
        EXPECT_TRUE(journal.empty()) << "no tips cleared";
    }
    EXPECT_EQ(toolbar->menusBuilt, 0);
}

TEST_F(VPConfToolbarViewActionsTest, TheHostWithoutTypistTogglesTheCaptionOptions)
{
    me().info().host = true;
    showButton(kClosedCaption, ui::Rect(600, 0, 80, 40));
    button(kClosedCaption)->performClick();
    EXPECT_EQ(journal, (ActionJournal { "toolbar.hideAllTips", "captions.showCCOptionWindow" }));
    EXPECT_EQ(ui->captions->optionsAt, toolbar->closedCaptionButtonFrame());
    EXPECT_TRUE(button(kClosedCaption)->backgroundColor());
    journal.clear();
    ui->captions->options = true;
    button(kClosedCaption)->performClick();
    EXPECT_EQ(journal, (ActionJournal { "toolbar.hideAllTips", "captions.closeCCOptionWindow" }));
}

TEST_F(VPConfToolbarViewActionsTest, CaptionsOpenOrCloseTheirWindows)
{
    struct Case {
        const char* what;
        bool editable;
        bool receiving;
        bool windowShows;
        ActionJournal reached;
    };
    const Case cases[] = {
        { "viewer, off", false, false, false, { "captions.setIsCCRecvTurnOn:YES", "captions.openCCWindow" } },
        { "viewer switched off", false, true, false, { "captions.setIsCCRecvTurnOn:NO" } },
        { "viewer, window shows", false, true, true, { "captions.setIsCCRecvTurnOn:NO", "captions.closeCCWindow" } },
        { "typist", true, false, false, { "captions.openCCWindow" } },
        { "typist, window shows", true, false, true, { "captions.closeCCWindow" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        ui->captions->typing->editable = c.editable;
        ui->captions->receiving = c.receiving;
        ui->captions->viewerWindow = c.windowShows;
        button(kClosedCaption)->performClick();
        ActionJournal expected { "toolbar.hideAllTips" };
        expected.insert(expected.end(), c.reached.begin(), c.reached.end());
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(VPConfToolbarViewActionsTest, TheHandButtonRaisesAndLowersMyHand)
{
    button(kRaiseHand)->performClick();
    EXPECT_TRUE(confApp().raiseHandInWebinar().IsMyHandRaised());
    button(kRaiseHand)->performClick();
    EXPECT_FALSE(confApp().raiseHandInWebinar().IsMyHandRaised());
    EXPECT_EQ(calls().last(&IVelaRaiseHandInWebinar::LowerHand).arguments, std::tuple(Qor::CStringT<char>(""))) << "empty: my own hand";
    EXPECT_TRUE(journal.empty()) << "no tips cleared";
}

TEST_F(VPConfToolbarViewActionsTest, MoreClosesTheOtherMenusBeforeItOpens)
{
    showButton(kMore, ui::Rect(1200, 0, 78, 40));
    button(kAudioArrow)->performClick();
    journal.clear();
    button(kMore)->performClick();
    EXPECT_EQ(journal, (ActionJournal { "view.close audio", "view.build more" }));
    ASSERT_TRUE(toolbar->moreMenu() && toolbar->moreMenu()->isShowing());
    EXPECT_TRUE(button(kMore)->backgroundColor()) << "highlighted while its menu shows";
    journal.clear();
    button(kMore)->performClick();
    EXPECT_EQ(journal, ActionJournal { "view.close more" });
    EXPECT_FALSE(button(kMore)->backgroundColor());
}

} // namespace
} // namespace confui::test
