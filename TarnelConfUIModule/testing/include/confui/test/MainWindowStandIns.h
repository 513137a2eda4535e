/*
 * Lets a test drive a real meeting window manager, steer it through plain fields and check what it
 * asked of its surroundings as lines of text. MainWindowScene::setUpScene builds the state, the
 * creations, the helper and the timers, then installs a UI manager whose getters
 * WindowTestUIState::configure points at that state. When the window manager later runs initUI,
 * the factory from WindowTestCreations makes the controllers and leaves a pointer to each recorder
 * for the test. The writers set up by the scene share one Journal, so calls on different objects
 * appear in the order they happened. tearDownScene must run to clear the shared instances again.
 */
#pragma once

// Recording stand-ins for the managers and controllers around the meeting
// window, writing what they are asked into one journal, and a scene (held by
// a fixture besides MeetingTest) with one 1440 x 900 screen (visible frame
// (0, 0, 1440, 877)) and a meeting window manager made by the real factory,
// whose controllers the test is not about are recording ones.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "base/RunLoop.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/MainUIFactoryStandIn.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ModuleLoader.h"
#include "confui/test/ShownAlerts.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VMTimer.h"
#include "core/VPConfFullscreenWindowMgr.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/VPConfInfoViewController.h"
#include "dialogs/VPLeaveConfConfirmWindowController.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIFactory.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplaySingleStyle.h"
#include "meetingwindow/VMQuickStartHelper.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "annotation/VMRemoteControlUserListWindowController.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimConfApp.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "ui/View.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMCameraControlHelper.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace confui::test {

using Journal = std::vector<std::string>;

// Writes "<name>.<operation>" into the journal it was given.
struct JournalWriter {
    // Not owned. The journal must outlive the objects that write to it; in the scene it is a
    // member declared before the recorders' owners and therefore destroyed after them.
    Journal* journal { nullptr };
    // The prefix of the lines, for example "wall", which turns the operation "cleanUp" into
    // "wall.cleanUp".
    std::string name;
    // Const because it changes the vector behind the pointer and not the writer itself, so const
    // operations can write notes as well.
    void note(const std::string& operation) const
    {
        // A recorder constructed by hand, without makeRecorder, has no journal yet. Its notes are
        // dropped, and its operations can still be called.
        if (journal)
            journal->push_back(name + "." + operation);
    }
};

// T needs a default constructor and a member called writer. The writer is filled in after
// construction, so anything noted while T is being constructed would be lost.
template <class T>
std::shared_ptr<T> makeRecorder(Journal& journal, std::string name)
{
    std::shared_ptr<T> object(new T());
    // Aggregate initialisation in the order of JournalWriter's fields, journal first and name
    // second. Reordering those fields breaks this line.
    object->writer = { &journal, std::move(name) };
    return object;
}

// A view of its own so that its frame and place can be read.
template <class Controller>
void giveView(Controller& controller, const ui::ViewRef& parent)
{
    // Every view starts with the same frame, (0, 0, 100, 100), so a different frame read later
    // shows that somebody laid the view out.
    controller.setView(ui::View::create(ui::Rect(0, 0, 100, 100)));
    // Without a parent the controller still gets its view, but the view stays outside any
    // hierarchy.
    if (parent)
        parent->addSubview(controller.view());
}

// Neither operation calls the base, so a toggle leaves a line and changes no window. A test that
// needs the full-screen state sets it separately, for example by answering
// VMMainUIMgr::isFullScreen.
struct RecordingFullscreenMgr final : VPConfFullscreenWindowMgr {
    JournalWriter writer;
    void toggleFullScreen() override { writer.note("toggleFullScreen"); }
    void cleanup() override { writer.note("cleanup"); }
};

// Remembers who is sharing in addition to writing notes, so that code which starts a share and
// then asks for the sharer gets a consistent answer. Layout, lock and resize calls are only noted.
struct RecordingSharingController final : VPConfSharingMainViewController {
    JournalWriter writer;
    void relayoutUI() override { writer.note("relayoutUI"); }
    // Flags are written as YES or NO after a colon, so a test can tell the two calls apart by
    // comparing whole lines: adjustSharingViewSize(true) gives
    // "sharing.adjustSharingViewSize:YES".
    void adjustSharingViewSize(bool full) override { writer.note(full ? "adjustSharingViewSize:YES" : "adjustSharingViewSize:NO"); }
    void lockVideo() override { writer.note("lockVideo"); }
    void unlockVideo() override { writer.note("unlockVideo"); }
    void destroyRender() override { writer.note("destroyRender"); }
    void windowWillMove() override { writer.note("windowWillMove"); }
    void windowDidMove() override { writer.note("windowDidMove"); }
    // The window and the proposed size are not kept. The line proves that the call was forwarded,
    // not which size came with it.
    void windowWillResize(const ui::WindowRef&, ui::Size) override { writer.note("windowWillResize"); }
    void windowDidResize(ui::Size) override { writer.note("windowDidResize"); }
    void cleanUp() override { writer.note("cleanUp"); }
    // The sharing layouts.
    uint32_t sharer { 0 };
    // Gives the user of the last startSharingViewWithUserId, or 0 before the first one and after
    // stopSharingView. A test may also set sharer directly to begin in the middle of a share.
    uint32_t getShareViewUserId() const override { return sharer; }
    void startSharingViewWithUserId(uint32_t userId) override
    {
        // Stored before the note. For user 7, getShareViewUserId answers 7 from here on and the
        // journal gets "sharing.startSharingViewWithUserId:7".
        sharer = userId;
        writer.note("startSharingViewWithUserId:" + std::to_string(userId));
    }
    // Names no user, so the remembered sharer stays as it was.
    void startSharingView() override { writer.note("startSharingView"); }
    void stopSharingView() override
    {
        // 0 stands for no sharer, the same value the field starts with.
        sharer = 0;
        writer.note("stopSharingView");
    }
    void switch2Sharing(bool sharing) override { writer.note(sharing ? "switch2Sharing:YES" : "switch2Sharing:NO"); }
    void updateShareViewFrameRate() override { writer.note("updateShareViewFrameRate"); }
};

// The recording gallery view. It gets no view of its own from the factory below, unlike the
// sharing and active-speaker recorders.
struct RecordingWallController final : VMConfWallViewController {
    JournalWriter writer;
    // Set by the test alone. setShowVideoAsWallView writes a line but does not change this field,
    // so the answer stays fixed even after the code under test has asked for the other mode.
    bool rememberedGallery { false };
    bool isShowVideoAsWallView() const override { return rememberedGallery; }
    void startWallViewVideo() override { writer.note("startWallViewVideo"); }
    void setShowVideoAsWallView(bool wall) override { writer.note(wall ? "setShowVideoAsWallView:YES" : "setShowVideoAsWallView:NO"); }
    void stopWallViewVideo() override { writer.note("stopWallViewVideo"); }
    void relayoutUI() override { writer.note("relayoutUI"); }
    void lockVideo() override { writer.note("lockVideo"); }
    void unlockVideo() override { writer.note("unlockVideo"); }
    void windowWillResize(const ui::WindowRef&, ui::Size) override { writer.note("windowWillResize"); }
    void windowDidResize(ui::Size) override { writer.note("windowDidResize"); }
    void cleanUp() override { writer.note("cleanUp"); }
    void switch2Sharing(bool sharing) override { writer.note(sharing ? "switch2Sharing:YES" : "switch2Sharing:NO"); }
};

// This class spells its last operation cleanup, while most of the controllers here have cleanUp.
// The journal keeps the difference, so a test must compare with "minimal.cleanup" but
// "wall.cleanUp".
struct RecordingMinimalVideoMgr final : VMConfMinimalVideoMgr {
    JournalWriter writer;
    void showMinimalVideo() override { writer.note("showMinimalVideo"); }
    void hideMinimalVideo() override { writer.note("hideMinimalVideo"); }
    void cleanup() override { writer.note("cleanup"); }
};

// Used unless WindowTestCreations::realActive asks for the real controller. Starting, stopping and
// locking leave lines and touch no video.
struct RecordingActiveController final : VPConfVideoActiveFrameViewController {
    JournalWriter writer;
    void startActiveVideo() override { writer.note("startActiveVideo"); }
    void stopActiveVideo() override { writer.note("stopActiveVideo"); }
    void adjustVideoSize(bool full) override { writer.note(full ? "adjustVideoSize:YES" : "adjustVideoSize:NO"); }
    void relayoutUI() override { writer.note("relayoutUI"); }
    void lockVideo() override { writer.note("lockVideo"); }
    void unlockVideo() override { writer.note("unlockVideo"); }
    void windowWillMove() override { writer.note("windowWillMove"); }
    void windowDidMove() override { writer.note("windowDidMove"); }
    void windowWillResize(const ui::WindowRef&, ui::Size) override { writer.note("windowWillResize"); }
    void windowDidResize(ui::Size) override { writer.note("windowDidResize"); }
    void cleanUp() override { writer.note("cleanUp"); }
    // The user the controller claims to display. activeVideoChangedByUserId does not update it, so
    // a test that needs the two to agree sets this field itself.
    uint32_t shown { 0 };
    uint32_t getDisplayingUserID() override { return shown; }
    // Previewing is only noted. It has no effect on the user id that getDisplayingUserID returns.
    void previewVideo(bool preview) override { writer.note(preview ? "previewVideo:YES" : "previewVideo:NO"); }
    void activeVideoChangedByUserId(uint32_t userId) override { writer.note("activeVideoChangedByUserId:" + std::to_string(userId)); }
    void onLockVideoByUserId(uint32_t userId) override { writer.note("onLockVideoByUserId:" + std::to_string(userId)); }
    void onUnlockVideoByUserId(uint32_t userId) override { writer.note("onUnlockVideoByUserId:" + std::to_string(userId)); }
    void updateRemoteCameraController() override { writer.note("updateRemoteCameraController"); }
};

// The size arguments of the resize calls are dropped here as well; a test can check the order of
// the calls but not their values.
struct RecordingQuickStartMgr final : VMQuickStartMgr {
    JournalWriter writer;
    void showQuickStart() override { writer.note("showQuickStart"); }
    void hideQuickStart() override { writer.note("hideQuickStart"); }
    void updateUI() override { writer.note("updateUI"); }
    void windowWillResize(const ui::WindowRef&, ui::Size) override { writer.note("windowWillResize"); }
    void windowDidResize(ui::Size) override { writer.note("windowDidResize"); }
    void cleanUp() override { writer.note("cleanUp"); }
};

struct RecordingQuickStartHelper final : VMQuickStartHelper {
    JournalWriter writer;
    // The answer to isAble2ShowContentQS. False at first, so a test has to opt in before the quick
    // start claims the window's content.
    bool claimsWindow { false };
    bool isAble2ShowContentQS() const override { return claimsWindow; }
    void onConfReady() override { writer.note("onConfReady"); }
    void cleanup() override { writer.note("cleanup"); }
};

// Notes the life cycle calls that reach the info view: the conference becoming ready, the resizing
// of the window and the clean-up.
struct RecordingInfoController final : VPConfInfoViewController {
    JournalWriter writer;
    void onConfReady() override { writer.note("onConfReady"); }
    void windowWillResize(const ui::WindowRef&, ui::Size) override { writer.note("windowWillResize"); }
    void windowDidResize(ui::Size) override { writer.note("windowDidResize"); }
    void cleanUp() override { writer.note("cleanUp"); }
};

// A tip shown, with its font and whether a screen was named.
struct ShownTip {
    std::string text;
    std::string fontName;
    // 0 together with an empty font name means that no font was passed.
    double fontSize { 0 };
    // Only says that the screen was not null. Which screen it was is not kept.
    bool onAScreen { false };
};

// Keeps what it is told in lists and counters and writes nothing into the journal, so the order
// between a tip and other calls cannot be read from the journal.
struct RecordingTipsMgr final : VPConfToolbarTipsMgr {
    std::vector<ShownTip> tips;
    int nextTipShows { 0 };
    // The frame reported for the last manually closed tip. Set by a test; showing a manual-close
    // tip does not change it.
    ui::Rect lastManualCloseTip;
    void showNextTip() override { ++nextTipShows; }
    std::vector<std::string> closed;
    void closeTipWithString(const std::string& text) override { closed.push_back(text); }
    ui::Rect getLastManualCloseTipWndFrame() const override { return lastManualCloseTip; }
    void showWithTip(const std::string& text, const std::shared_ptr<ui::Font>& font, const std::shared_ptr<ui::Screen>& screen) override
    {
        // The font may be null, so its name and size are read only when it is there. A 13 point
        // font on some screen is stored with fontSize 13 and onAScreen true.
        tips.push_back({ text, font ? font->fontName() : "", font ? font->pointSize() : 0, screen != nullptr });
    }
    // Kept apart from tips, so a test can tell which of the two show operations was used for a
    // text.
    std::vector<ShownTip> manualCloseTips;
    void showManualCloseTip(const std::string& text, const std::shared_ptr<ui::Font>& font, const std::shared_ptr<ui::Screen>& screen) override
    {
        manualCloseTips.push_back({ text, font ? font->fontName() : "", font ? font->pointSize() : 0, screen != nullptr });
    }
};

struct RecordingButtonContainer final : VPConfButtonContainer {
    // The base wants a frame, so the default construction that makeRecorder relies on has to be
    // written out here with an empty rect.
    RecordingButtonContainer() : VPConfButtonContainer(ui::Rect()) { }
    JournalWriter writer;
    void updateKubiButton() override { writer.note("updateKubiButton"); }
    void updateCameraButton() override { writer.note("updateCameraButton"); }
    void showCameraButton() override { writer.note("showCameraButton"); }
    void hideCameraButton() override { writer.note("hideCameraButton"); }
    void hideUnlockButton() override { writer.note("hideUnlockButton"); }
    void showBacktoSharingButton() override { writer.note("showBacktoSharingButton"); }
    void hideBacktoSharingButton() override { writer.note("hideBacktoSharingButton"); }
};

// A toolbar that notes what the window manager tells it. It owns its tips recorder, and
// hideUnlockButton is the one operation that goes on to the real code.
struct RecordingToolbar final : VPConfToolbarController {
    JournalWriter writer;
    void hideUnlockButton() override
    {
        writer.note("hideUnlockButton");
        // Runs the real operation after the note, so lines caused by it come after
        // "toolbar.hideUnlockButton". The qualified name is needed, since a plain call would
        // recurse into this override.
        VPConfToolbarController::hideUnlockButton();
    }
    // Made together with the toolbar, so tipsMgr never returns null unless a test resets this
    // field, and a newly created toolbar begins with empty lists.
    std::shared_ptr<RecordingTipsMgr> tips = std::shared_ptr<RecordingTipsMgr>(new RecordingTipsMgr());
    std::shared_ptr<VPConfToolbarTipsMgr> tipsMgr() const override { return tips; }
    void updateAudioButton(bool relayout) override { writer.note(relayout ? "updateAudioButton:YES" : "updateAudioButton:NO"); }
    // A fixed answer for isToolbarHidden. The show and hide notifications below do not change it.
    bool hidden { false };
    bool isToolbarHidden() const override { return hidden; }
    void onConfReady() override { writer.note("onConfReady"); }
    void onSwitchSilentMode(bool toSilent) override { writer.note(toSilent ? "onSwitchSilentMode:YES" : "onSwitchSilentMode:NO"); }
    void mainWindowWillShow() override { writer.note("mainWindowWillShow"); }
    void mainWindowDidShow() override { writer.note("mainWindowDidShow"); }
    // Lets a test act or look at the state in the middle of hiding the window, while the caller is
    // still inside mainWindowWillHide. Empty by default.
    std::function<void()> duringHide;
    void mainWindowWillHide() override
    {
        // Noted before the hook runs, so whatever the hook causes is listed after this line.
        writer.note("mainWindowWillHide");
        if (duringHide)
            duringHide();
    }
    void updateTopbarUI() override { writer.note("updateTopbarUI"); }
    void userJoinById(uint32_t userId) override { writer.note("userJoinById:" + std::to_string(userId)); }
    void userLeftById(uint32_t userId) override { writer.note("userLeftById:" + std::to_string(userId)); }
    void onUserUpdated() override { writer.note("onUserUpdated"); }
    void updateHost() override { writer.note("updateHost"); }
    void onShowInvite() override { writer.note("onShowInvite"); }
    // Counted and not noted, which keeps calls to hideAllTips from showing up in comparisons of
    // the whole journal.
    int tipsHidden { 0 };
    void hideAllTips() override { ++tipsHidden; }
    void windowWillMove() override { writer.note("windowWillMove"); }
    void windowDidMove() override { writer.note("windowDidMove"); }
    void windowWillResize(const ui::WindowRef&, ui::Size) override { writer.note("windowWillResize"); }
    void windowDidResize(ui::Size) override { writer.note("windowDidResize"); }
    void cleanUp() override { writer.note("cleanUp"); }
    void switch2Sharing(bool sharing, bool sending) override
    {
        // The leading std::string is required, because two character pointers cannot be added.
        // Sharing without sending gives "toolbar.switch2Sharing:YES,NO".
        writer.note(std::string("switch2Sharing:") + (sharing ? "YES," : "NO,") + (sending ? "YES" : "NO"));
    }
};

// The recording participant list window. User ids become part of the line, so a test can check
// which user an event was for.
struct RecordingPlist final : VPHCWindowController {
    JournalWriter writer;
    void onConfReady() override { writer.note("onConfReady"); }
    // Takes a signed id where the neighbouring operations take uint32_t, as the override must
    // match the base. A negative id would therefore be written with its minus sign.
    void onMakePanelistById(int32_t userId) override { writer.note("onMakePanelistById:" + std::to_string(userId)); }
    void userJoinById(uint32_t userId) override { writer.note("userJoinById:" + std::to_string(userId)); }
    void userLeftById(uint32_t userId) override { writer.note("userLeftById:" + std::to_string(userId)); }
    void hostChangedWithId(uint32_t userId) override { writer.note("hostChangedWithId:" + std::to_string(userId)); }
    void userFeedbackChangedById(uint32_t userId) override { writer.note("userFeedbackChangedById:" + std::to_string(userId)); }
    void updateAllUsersData(bool showing) override { writer.note(showing ? "updateAllUsersData:YES" : "updateAllUsersData:NO"); }
    void cleanUp() override { writer.note("cleanUp"); }
};

struct RecordingSidePanel final : VMSidePanelMgr {
    JournalWriter writer;
    // Starts at the width constant inherited from VMSidePanelMgr, so layout numbers match the
    // default until a test sets another width.
    float width { kDefaultWidth };
    // Reported as it is set. Entering full screen does not update it, so a test chooses the
    // remembered state in advance.
    bool openedWhenEnterFullScreen { false };
    float getSidePanelWidth() const override { return width; }
    bool isOpenedWhenEnterFullScreen() const override { return openedWhenEnterFullScreen; }
    void relayoutSplitView() override { writer.note("relayoutSplitView"); }
    void updateParticipantTitle() override { writer.note("updateParticipantTitle"); }
    void cleanUp() override { writer.note("cleanUp"); }
};

struct RecordingSilentModeHelper final : VMSilentModeHelper {
    JournalWriter writer;
    // The line tells whether a parent was passed: "silent.createViewWithParentView" or, for null,
    // "silent.createViewWithoutParent". The second text is not the name of an operation.
    void createViewWithParentView(const ui::ViewRef& parent) override { writer.note(parent ? "createViewWithParentView" : "createViewWithoutParent"); }
    void showSilentModeView() override { writer.note("showSilentModeView"); }
    void hideSilentModeView() override { writer.note("hideSilentModeView"); }
};

// The strip of thumbnails handed out by default. When a test sets
// WindowTestUIState::realThumbnails, that one is handed out and this recorder gets no calls
// through the UI manager.
struct RecordingThumbnails final : VPConfVideoThumbnailViewBarController {
    JournalWriter writer;
    void lockThumbnailVideosOnMainWindow() override { writer.note("lockThumbnailVideosOnMainWindow"); }
    void unlockThumbnailVideosOnMainWindow() override { writer.note("unlockThumbnailVideosOnMainWindow"); }
    void updateVideoListStatus() override { writer.note("updateVideoListStatus"); }
    void windowDidMove() override { writer.note("windowDidMove"); }
};

// One alert shown, with what it said.
struct ShownAlert {
    uint32_t userId { 0 };
    int type { 0 };
    std::string title, content;
    // The icon is kept as the reference that was passed, so a test can compare it with the image
    // it expects.
    ui::ImageRef icon;
    std::string ok, cancel;
};

// Two ways of recording: common alerts go into the list with their texts, the other two operations
// into the journal.
struct RecordingAlertManager final : VPAlertManager {
    JournalWriter writer;
    std::vector<ShownAlert> common;
    void showCommonAlertWithUserId(uint32_t userId, int type, const std::string& title, const std::string& content,
                                   const ui::ImageRef& icon, const std::string& ok, const std::string& cancel) override
    {
        // Filled by position, so the order here must follow the fields of ShownAlert. Five of them
        // are strings and a mix-up would compile. No journal line is written for these alerts.
        common.push_back({ userId, type, title, content, icon, ok, cancel });
    }
    void showLeaveBOAlert() override { writer.note("showLeaveBOAlert"); }
    // Shortened in the journal: the text "Muted" gives "alerts.notice:Muted".
    void showNormalAlertWithString(const std::string& text) override { writer.note("notice:" + text); }
};

// A breakout manager that reports being in a room without any session behind it. The scene leaves
// the breakout manager empty; a test that needs a room puts one of these into uiMgr->breakout.
struct InBreakoutRoom final : VMBreakoutSessionMgr {
    JournalWriter writer;
    bool isBOSession() const override { return true; }
    // Resetting it to an empty optional lets a test see what is done when the room has no name.
    // That is different from an empty string.
    std::optional<std::string> roomName { "Room 1" };
    std::optional<std::string> getMeetingName() const override { return roomName; }
};

struct RecordingLoader final : VPConfUILoader {
    JournalWriter writer;
    // Decides the answer to canLeaveConferencNow. With the initial false, code that asks is told
    // that leaving at once is not possible.
    bool canLeave { false };
    bool canLeaveConferencNow() const override { return canLeave; }
    void showLeaveConfConfirmWindow() override { writer.note("showLeaveConfConfirmWindow"); }
    void leaveConfWithoutConfirm() override { writer.note("leaveConfWithoutConfirm"); }
};

struct RecordingRemoteControlMgr final : VMRemoteControlMgr {
    JournalWriter writer;
    // Null until a test provides a window controller, so callers meet the case without a user list
    // first.
    std::shared_ptr<VMRemoteControlUserListWindowController> userList;
    std::shared_ptr<VMRemoteControlUserListWindowController> remoteControlUserListWindowController() const override { return userList; }
    void userJoinById(uint32_t userId) override { writer.note("userJoinById:" + std::to_string(userId)); }
    void userLeftById(uint32_t userId) override { writer.note("userLeftById:" + std::to_string(userId)); }
    void onSupportCenterResponseRemoteControlWithUserId(int32_t userId, int type, bool approved) override
    {
        // Three values in one line, separated by commas: user 5, type 2 and approval give
        // "respond:5,2,YES" after the writer's name.
        writer.note("respond:" + std::to_string(userId) + "," + std::to_string(type) + (approved ? ",YES" : ",NO"));
    }
    // This line and the two below use short words in place of the long operation names, so search
    // the journal for "allow:", "decline:" and "request:".
    void allowUserRemoteControlById(int32_t userId) override { writer.note("allow:" + std::to_string(userId)); }
    void declineRemoteControlById(int32_t userId) override { writer.note("decline:" + std::to_string(userId)); }
    void onRequestRemoteControlWithShareSourceId(int32_t userId) override { writer.note("request:" + std::to_string(userId)); }
};

// Answers the window manager's questions about sharing from fields and notes its requests. No
// share is started or stopped, so after prepareStartShare or stopShare the fields still hold what
// the test gave them.
struct RecordingShareMgr final : VMShareMgr {
    JournalWriter writer;
    // Null at first. A test that follows remote control through the share manager has to set a
    // recorder here, normally one from makeRecorder so that it writes into the same journal.
    std::shared_ptr<RecordingRemoteControlMgr> remote;
    void setIsManualExitFullscreen(bool manual) override { writer.note(manual ? "setIsManualExitFullscreen:YES" : "setIsManualExitFullscreen:NO"); }
    std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr() const override { return remote; }
    bool shareVelaWindows { false };
    bool isEnableShareVelaWindows() const override { return shareVelaWindows; }
    void prepareStartShareWithRequestUserId(int32_t userId, int type) override
    {
        // User and type are both in the line: user 3 with type 1 gives "prepareStartShare:3,1".
        writer.note("prepareStartShare:" + std::to_string(userId) + "," + std::to_string(type));
    }
    void setShareSettingType(int32_t type) override { writer.note("setShareSettingType:" + std::to_string(type)); }
    void updateShareSettingWindow() override { writer.note("updateShareSettingWindow"); }
    void stopShare() override { writer.note("stopShare"); }
    void showSelections(int tab) override { writer.note("showSelections:" + std::to_string(tab)); }
    bool screenShareDisabled { false };
    // Takes a VMFitMgr and not a recorder, so a test may supply a real one. Null until then.
    std::shared_ptr<VMFitMgr> fit;
    std::shared_ptr<VMFitMgr> getFitMgr() const override { return fit; }
    bool isScreenShareDisabled() const override { return screenShareDisabled; }
    void showSelectShareWindow() override { writer.note("showSelectShareWindow"); }
    // The second window's placement and status bar.
    std::shared_ptr<ui::Screen> sharedScreen;
    std::shared_ptr<ui::Screen> getSharedScreen() const override { return sharedScreen; }
    void hideFitBar() override { writer.note("hideFitBar"); }
};

// The initial values describe the smooth case: audio joined, device installed, driver installation
// able to start. A test changes just the field whose failure or absence it is about.
struct RecordingAudioMgr final : VMAudioMgr {
    JournalWriter writer;
    // Independent of byComputer and thirdPartyTelephone. Setting one of those does not make the
    // user joined, so a test has to keep the combination sensible by itself.
    bool joined { true };
    bool isJoinAudio() const override { return joined; }
    bool byComputer { false };
    bool isJoinAudioByVoip() const override { return byComputer; }
    bool thirdPartyTelephone { false };
    bool isJoin3rdPartyTele() const override { return thirdPartyTelephone; }
    void onJoinVoip() override { writer.note("onJoinVoip"); }
    bool deviceInstalled { true };
    bool isAudioDeviceInstalled() const override { return deviceInstalled; }
    bool installAudioDevice() override
    {
        // The attempt is noted whatever the result, so a test can tell a failed start of the
        // installation from no attempt. deviceInstalled is left alone in both cases.
        writer.note("installAudioDevice");
        return installStarts;
    }
    bool installStarts { true };
    bool coreAudioJustKilled { false };
    bool isCoreAudioJustKilled() const override { return coreAudioJustKilled; }
    void onUnmuteAudio() override { writer.note("onUnmuteAudio"); }
    void onMuteAudio() override { writer.note("onMuteAudio"); }
    void checkAudioDeviceState() override { writer.note("checkAudioDeviceState"); }
    void showAudioInfoWindow() override { writer.note("showAudioInfoWindow"); }
    void showCallinWindow() override { writer.note("showCallinWindow"); }
    // The minimal panel's audio button.
    bool selfMuted { false };
    bool isSelfMuted() const override { return selfMuted; }
    void onAudio() override { writer.note("onAudio"); }
};

struct RecordingRecordMgr final : VMRecordMgr {
    JournalWriter writer;
    // Starting or stopping a recording does not move this number. A test sets the status that the
    // code under test should find.
    int localStatus { 0 };
    int getLocalRecordStatus() const override { return localStatus; }
    // Writes "audioErrDlgOpened:" with the flag, which is not the operation's name.
    void setIsRecordAudioErrDlgOpenedBefore(bool opened) override { writer.note(opened ? "audioErrDlgOpened:YES" : "audioErrDlgOpened:NO"); }
    void startLocalRecording() override { writer.note("startLocalRecording"); }
    void startCloudRecording() override { writer.note("startCloudRecording"); }
    void cancelTrackingAudioStatusForRecord() override { writer.note("cancelTrackingAudioStatusForRecord"); }
    void stopRecording(bool flag) override { writer.note(flag ? "stopRecording:YES" : "stopRecording:NO"); }
    void onCMRRecordManage() override { writer.note("onCMRRecordManage"); }
    void onRecord() override { writer.note("onRecord"); }
    void setRecordContent(int32_t content) override { writer.note("setRecordContent:" + std::to_string(content)); }
    // Recording is allowed and cloud recording is not, unless a test says otherwise. The two
    // answers do not depend on each other.
    bool canStart { true };
    bool canCMR { false };
    bool canStartRecording() const override { return canStart; }
    bool canStartCMR() const override { return canCMR; }
};

// The pin manager for tests about pinning a user to a window and about the unlock buttons. When it
// is set, configure hands it out in preference to RecordingPinVideoMgr, which covers spotlighting.
struct RecordingPinMgr final : VMPinVideoMgr {
    JournalWriter writer;
    // Only reported. Pinning and unpinning do not change the mode.
    bool clickToSwitch { false };
    bool isInClick2SwitchMode() const override { return clickToSwitch; }
    void pinToFocusWnd(uint32_t userId) override { writer.note("pinToFocusWnd:" + std::to_string(userId)); }
    void unpinFoucsWnd() override { writer.note("unpinFoucsWnd"); }
    void pinToAuxWnd(uint32_t userId) override { writer.note("pinToAuxWnd:" + std::to_string(userId)); }
    void unpinAuxWnd() override { writer.note("unpinAuxWnd"); }
    void showUnlockBtnOnMainWnd(bool show) override { writer.note(show ? "showUnlockBtnOnMainWnd:YES" : "showUnlockBtnOnMainWnd:NO"); }
    void showUnlockBtnOnAuxWnd(bool show) override { writer.note(show ? "showUnlockBtnOnAuxWnd:YES" : "showUnlockBtnOnAuxWnd:NO"); }
};

struct RecordingCaptionMgr final : VMClosedCaptionMgr {
    JournalWriter writer;
    void onChangeCCEditor(int32_t userId) override { writer.note("onChangeCCEditor:" + std::to_string(userId)); }
};

// The other pin recorder, for tests about spotlighted users. It is handed out only while
// WindowTestUIState::pin is empty.
struct RecordingPinVideoMgr final : VMPinVideoMgr {
    JournalWriter writer;
    // One user at a time: with 9 here, isUserSpotlighted answers true for 9 and false for 8.
    // cancelSpotlightUser notes the request and leaves the field as it is.
    uint32_t spotlighted { 0 };
    void unpinFoucsWnd() override { writer.note("unpinFoucsWnd"); }
    void unpinAuxWnd() override { writer.note("unpinAuxWnd"); }
    bool isUserSpotlighted(uint32_t userId) const override { return userId == spotlighted; }
    void cancelSpotlightUser(uint32_t userId) override { writer.note("cancelSpotlightUser:" + std::to_string(userId)); }
    void calcDoubleClickToSwitchStatus() override { writer.note("calcDoubleClickToSwitchStatus"); }
};

struct RecordingVideoMgr final : VPConfVideoMgr {
    JournalWriter writer;
    void unmuteMyVideo() override { writer.note("unmuteMyVideo"); }
    // The minimal panel's video button.
    bool myVideoOn { false };
    bool isMyVideoTurnOn() const override { return myVideoOn; }
    void onMyVideo() override { writer.note("onMyVideo"); }
};

// One registration with a shared timer.
struct TimerRegistration {
    // Used as an identity to compare with. It is not dereferenced here, so it may outlive the
    // observer.
    const void* observer { nullptr };
    uint64_t tag { 0 };
    float interval { 0 };
    uint64_t repeatNumber { 0 };
    // Kept so that a test can call it and play the part of a tick. The recording timer never calls
    // it.
    VMTimer::Handler handler;
};

// A timer in which no time passes. Registrations can be inspected, with the interval and repeat
// number they asked for, and a test decides when a handler runs.
struct RecordingTimer final : VMTimer {
    JournalWriter writer;
    std::vector<TimerRegistration> registrations;
    bool addObserver(const void* observer, uint64_t tag, float interval, uint64_t repeatNumber, Handler handler) override
    {
        // Repeated registrations are not merged: the same observer and tag added twice appear as
        // two entries, which lets a test notice the repetition. No journal line is written.
        registrations.push_back({ observer, tag, interval, repeatNumber, std::move(handler) });
        return true;
    }
    void removeObserver(const void* observer, uint64_t tag) override
    {
        // Removes every entry that matches both observer and tag; the same observer's entries with
        // other tags stay.
        std::erase_if(registrations, [&](const auto& r) { return r.observer == observer && r.tag == tag; });
        // Noted even when nothing matched, so the line shows the request and not that a
        // registration existed.
        writer.note("removeObserver");
    }
};

// Answers the questions about the system and the meeting from fields. Operations that are not
// overridden here stay those of the real VPConfHelper.
struct WindowTestHelper final : VPConfHelper {
    // Only notifyPTOpenMediaSetting uses it. The scene leaves it null, so a test that wants those
    // lines points it at the scene's journal first.
    Journal* journal { nullptr };
    bool directShare { false };
    bool sending { false };
    bool viewOnly { false };
    bool ownFullScreen { false };
    int minorVersion { 14 };
    bool thumbnails { false };
    // Category and content of each monitor log entry in the order written. They are kept out of
    // the journal.
    std::vector<std::pair<std::string, std::string>> monitorLines;

    bool isSendingSharing() const override { return sending; }
    bool isViewOnly() const override { return viewOnly; }
    bool useOwnFullScreenMode() const override { return ownFullScreen; }
    int getSystemVersion() const override { return minorVersion; }
    bool canShowThumbnailVideoList() const override { return thumbnails; }
    bool isDirectShareClient() const override { return directShare; }
    bool receiving { false };
    // Separate from receivingInMainWindow, since a share can be received without being in the main
    // window. A test about the main window has to set both.
    bool isReceivingSharing() const override { return receiving; }
    bool showMySelf { true };
    bool isShowMySelfVideo() const override { return showMySelf; }
    int32_t otherVideoSenders { 0 };
    int32_t getVideoUserListCountWithoutMyself() const override { return otherVideoSenders; }
    // Shares its field with the uncapped count above, so the two cannot disagree. With 3 other
    // senders a limit of 2 gives 2, and a limit of 5 gives 3.
    int32_t countVideoUsersWithoutMyselfUpTo(int32_t limit) const override { return std::min(otherVideoSenders, limit); }
    bool receivingInMainWindow { false };
    bool isReceivingSharing2MainWnd() const override { return receivingInMainWindow; }
    std::string spotlighted;
    std::string getSpotlightVideoUserName() const override { return spotlighted; }
    void notifyPTOpenMediaSetting(int32_t page) const override
    {
        if (journal)
            journal->push_back("helper.notifyPTOpenMediaSetting:" + std::to_string(page));
    }
    void writeMonitorLog(const std::string& category, const std::string& content) override
    {
        monitorLines.emplace_back(category, content);
    }
    // The sharing layouts; unset, the simulated meeting answers.
    std::optional<bool> toolbarAlwaysShows;
    bool shouldToolbarAlwaysBeShowing() const override
    {
        // The condition tests whether a value was set, not the value. A field set to false
        // therefore answers false and does not fall through to the real helper.
        return toolbarAlwaysShows ? *toolbarAlwaysShows : VPConfHelper::shouldToolbarAlwaysBeShowing();
    }
    // The minimal panel's always-shown controls.
    bool accessibilityKeepsControls { false };
    bool isAccessibilityNotAllowAutoHidden() const override { return accessibilityKeepsControls; }
};

// A second window manager that exists without initUI. It answers from fields and writes nothing; a
// test that needs real behaviour there uses WindowTestUIState::realAux.
struct WindowTestAuxUIMgr final : VMAuxUIMgr {
    std::shared_ptr<ui::Window> window;
    bool fullScreen { false };
    bool isFullScreen() const override { return fullScreen; }
    std::shared_ptr<ui::Window> auxWindow() const override { return window; }
    bool showVideo { false };
    // Needs a window that is visible as well as the flag, while isWindowShowingActiveVideo looks
    // at the flag alone. With showVideo true and a hidden window, this answers false and the other
    // true.
    bool isWindowShowingVideo() const override { return showVideo && window && window->isVisible(); }
    bool isWindowShowingActiveVideo() const override { return showVideo; }
    std::shared_ptr<VPConfVideoActiveFrameViewController> active;
    std::shared_ptr<VPConfVideoActiveFrameViewController> activeVideoController() const override { return active; }
};

// What the stand-in UI manager of the meeting-window tests hands out and
// answers, read at the moment it is asked (a test sets a field at any time),
// and the operations it writes into the journal as "uiMgr.<operation>".
struct WindowTestUIState {
    JournalWriter writer;
    std::shared_ptr<VMMainUIMgr> main;
    std::shared_ptr<RecordingAlertManager> alerts;
    // The module's own alert manager, handed out when `alerts` is not set.
    std::shared_ptr<AlertsWithLeaveBOWindow> moduleAlerts;
    std::shared_ptr<RecordingSilentModeHelper> silent;
    // The one collaborator here that is made by default, so the preferences can be read and
    // changed without a test creating them.
    std::shared_ptr<VMUserMeetingPreferences> preferences = VMUserMeetingPreferences::create();
    std::shared_ptr<RecordingThumbnails> thumbnails;
    std::shared_ptr<RecordingShareMgr> share;
    std::shared_ptr<VMBreakoutSessionMgr> breakout;
    std::shared_ptr<WindowTestAuxUIMgr> aux;
    // Starts false, as in a meeting that is still connecting. A test sets it when the code under
    // test should see a conference that is ready.
    bool confReady { false };
    bool inSilentMode { false };
    bool dualMode { false };
    bool ableToShow { true };
    bool startShareDirectly { false };
    std::shared_ptr<RecordingAudioMgr> audio;
    std::shared_ptr<RecordingRecordMgr> record;
    std::shared_ptr<RecordingCaptionMgr> captions;
    std::shared_ptr<RecordingVideoMgr> video;
    std::shared_ptr<VPConfChatMgr> chat;
    // The pin manager handed out: `pin` when set, else `pins`.
    std::shared_ptr<RecordingPinMgr> pin;
    std::shared_ptr<RecordingPinVideoMgr> pins;
    std::shared_ptr<VPConfSendingSharingController> sending;
    std::shared_ptr<VMCameraControlHelper> camera;
    std::shared_ptr<VMMeetingDisplayStyle> style;
    // A strip controller of the real kind, in place of the recording one.
    std::shared_ptr<VPConfVideoThumbnailViewBarController> realThumbnails;
    std::shared_ptr<VPConfVideoMgr> realVideo;
    bool responds { true };
    // The sharing layouts: a real second window manager (in place of `aux`)
    // and status bars.
    std::shared_ptr<VMAuxUIMgr> realAux;
    std::shared_ptr<VMFitBarMgr> fitbars;
    // The UI manager that answers from here.
    std::shared_ptr<UIMgrStandIn> manager;

    // Goes through manager, so it may be called only after setUpScene has filled that in.
    devices::PowerAssertionID powerAssertionID() const { return manager->powerAssertionID(); }

    // Makes `ui` hand out and answer the fields above and note its layout
    // and window operations in place of doing them.
    void configure(UIMgrStandIn& ui)
    {
        using UI = VPConfUIMgr;
        // The answers capture a plain this. The state must therefore stay alive while the UI
        // manager can still be asked; the scene holds both.
        ui.answerWith(&UI::mainUIMgr, [this] { return main; });
        ui.answerWith(&UI::alertManager, [this] {
            // The two recorders are different classes, so each branch is converted to the common
            // base pointer; otherwise the conditional would not compile. With neither set the
            // answer is null.
            return alerts ? std::shared_ptr<VPAlertManager>(alerts) : std::shared_ptr<VPAlertManager>(moduleAlerts);
        });
        ui.answerWith(&UI::silentModeHelper, [this] { return std::shared_ptr<VMSilentModeHelper>(silent); });
        ui.answerWith(&UI::userMeetingPreferences, [this] { return preferences; });
        ui.answerWith(&UI::thumbnailController, [this] {
            // The real controller wins when both are set. The recorder is then not told anything
            // through the UI manager.
            return realThumbnails ? realThumbnails : std::shared_ptr<VPConfVideoThumbnailViewBarController>(thumbnails);
        });
        ui.answerWith(&UI::shareMgr, [this] { return std::shared_ptr<VMShareMgr>(share); });
        ui.answerWith(&UI::BOMgr, [this] { return breakout; });
        // A test may leave aux set and add realAux later; from the next question on, the real one
        // is handed out.
        ui.answerWith(&UI::auxUIMgr, [this] { return realAux ? realAux : std::shared_ptr<VMAuxUIMgr>(aux); });
        ui.answerWith(&UI::isConfReady, [this] { return confReady; });
        ui.answerWith(&UI::isInSilentMode, [this] { return inSilentMode; });
        ui.answerWith(&UI::isDualMode, [this] { return dualMode; });
        ui.answerWith(&UI::isAble2ShowMeetingWindow, [this] { return ableToShow; });
        ui.answerWith(&UI::shouldStartShareDirectly, [this] { return startShareDirectly; });
        ui.answerWith(&UI::respondsMeetingUIEvents, [this] { return responds; });
        ui.answerWith(&UI::audioMgr, [this] { return std::shared_ptr<VMAudioMgr>(audio); });
        ui.answerWith(&UI::recordMgr, [this] { return std::shared_ptr<VMRecordMgr>(record); });
        ui.answerWith(&UI::closedCaptionMgr, [this] { return std::shared_ptr<VMClosedCaptionMgr>(captions); });
        ui.answerWith(&UI::confVideoMgr, [this] { return realVideo ? realVideo : std::shared_ptr<VPConfVideoMgr>(video); });
        ui.answerWith(&UI::chatMgr, [this] { return chat; });
        ui.answerWith(&UI::pinVideoMgr, [this] {
            // The same conversion as for the alert managers: pin and pins are siblings and share
            // only the base VMPinVideoMgr.
            return pin ? std::shared_ptr<VMPinVideoMgr>(pin) : std::shared_ptr<VMPinVideoMgr>(pins);
        });
        ui.answerWith(&UI::sharingSendingController, [this] { return sending; });
        ui.answerWith(&UI::displayStyle, [this] { return style; });
        ui.answerWith(&UI::cameraRemoteController, [this] { return camera; });
        ui.answerWith(&UI::fitbarMgr, [this] { return fitbars; });
        // From here on the operations are recorded and not answered. A test can therefore count
        // layout requests, but views keep their frames unless it triggers a layout in another way.
        ui.watch(&UI::relayoutUI, [this] { writer.note("relayoutUI"); });
        ui.watch(&UI::windowDidResize, [this] { writer.note("windowDidResize"); });
        ui.watch(&UI::switchMinimalVideoAction, [this] { writer.note("switchMinimalVideoAction"); });
        // The flag is part of the line, so showing and hiding are told apart as "uiMgr.showUI:YES"
        // and "uiMgr.showUI:NO".
        ui.watch(&UI::showUI, [this](bool flag) { writer.note(flag ? "showUI:YES" : "showUI:NO"); });
        ui.watch(&UI::onSendingSharingStopped, [this] { writer.note("onSendingSharingStopped"); });
    }
};

// The meeting-window fixture's `uiMgr`: through -> the state the stand-in UI
// manager answers from (uiMgr->confReady = true); where a VPConfUIMgr is
// wanted (VPConfUIMgr::setSharedInstance(uiMgr)), that UI manager itself.
class WindowTestUIMgrRef {
public:
    // Leaves the reference empty, as it is in a scene that has not been set up. Going through ->
    // is valid only once setUpScene has assigned a state.
    WindowTestUIMgrRef() = default;
    explicit WindowTestUIMgrRef(std::shared_ptr<WindowTestUIState> state)
        : m_state(std::move(state))
    {
    }
    WindowTestUIState* operator->() const { return m_state.get(); }
    WindowTestUIState& operator*() const { return *m_state; }
    // Implicit on purpose of use: the same name can be passed wherever a UI manager is expected.
    // It gives null while there is no state, and also while the state's manager has not been
    // filled in.
    operator std::shared_ptr<VPConfUIMgr>() const { return m_state ? m_state->manager : nullptr; }

private:
    std::shared_ptr<WindowTestUIState> m_state;
};

// The meeting window's controllers as the tests' factory makes them: the real
// window, video area and split view (and, when `realActive`, the real
// active-speaker controller), and a recording stand-in of every other
// controller; each creation is written into the journal as "create <what>".
struct WindowTestCreations {
    // Must be set before the factory makes anything, because created writes through it without a
    // check.
    Journal* journal { nullptr };
    // This pointer and the ones below stay null until the factory is asked for that controller,
    // which happens during initUI. If a controller is made a second time, the pointer moves on to
    // the new one.
    std::shared_ptr<RecordingFullscreenMgr> fullscreen;
    std::shared_ptr<RecordingSharingController> sharing;
    std::shared_ptr<RecordingWallController> wall;
    std::shared_ptr<RecordingMinimalVideoMgr> minimal;
    std::shared_ptr<RecordingActiveController> active;
    // Makes the real active-speaker controller in place of the recording one.
    bool realActive { false };
    std::shared_ptr<RecordingQuickStartMgr> quickStart;
    std::shared_ptr<RecordingQuickStartHelper> quickStartHelper;
    std::shared_ptr<RecordingInfoController> info;
    std::shared_ptr<RecordingToolbar> toolbar;
    std::shared_ptr<RecordingPlist> plist;
    std::shared_ptr<RecordingSidePanel> sidePanel;

    // Has no "<name>." prefix, so the creations can be picked out with linesStartingWith("create
    // ").
    void created(const std::string& what) { journal->push_back("create " + what); }
    // Adds whether a parent view was given: "wall" with a parent becomes "create wall in main",
    // without one "create wall".
    static std::string placed(const std::string& what, const ui::ViewRef& parent) { return parent ? what + " in main" : what; }

    // The real factory, making what is listed above.
    std::shared_ptr<MainUIFactoryStandIn> makeFactory()
    {
        using Factory = VMMainUIFactory;
        auto factory = MainUIFactoryStandIn::create();
        MainUIFactoryStandIn* real = factory.get(); // the factory keeps its hooks: no owning reference to itself
        // For these three the creation is noted and the real factory still makes the object, so
        // the test works with a real window and real containers.
        factory->watchThrough(&Factory::createConfWindow, [this] { created("window"); });
        factory->watchThrough(&Factory::createMainViewController, [this] { created("main"); });
        factory->watchThrough(&Factory::createSharingVideoSplitViewController, [this] { created("split"); });
        factory->answerWith(&Factory::createFullscreenMgr, [this] {
            created("fullscreen");
            // The assignment stores the recorder for the test and returns the same object to the
            // window manager, so both see the same state.
            return fullscreen = makeRecorder<RecordingFullscreenMgr>(*journal, "fullscreen");
        });
        factory->answerWith(&Factory::createSharingViewController, [this](const ui::ViewRef& parent) {
            // Noted before the recorder is made, so the "create" line comes before anything the
            // new controller writes.
            created(placed("sharing", parent));
            sharing = makeRecorder<RecordingSharingController>(*journal, "sharing");
            // The window manager lays this controller's view out, so it needs one inside the
            // parent. The frame it receives can then be read from sharing->view().
            giveView(*sharing, parent);
            return sharing;
        });
        // The parent is used only for the journal line here; no view is created for the recorder.
        factory->answerWith(&Factory::createWallViewController, [this](const ui::ViewRef& parent) {
            created(placed("wall", parent));
            return wall = makeRecorder<RecordingWallController>(*journal, "wall");
        });
        factory->answerWith(&Factory::createMinimalVideoMgr, [this] {
            created("minimal");
            return minimal = makeRecorder<RecordingMinimalVideoMgr>(*journal, "minimal");
        });
        factory->answerWith(&Factory::createActiveVideoController, [this, real](const ui::ViewRef& parent) {
            created(placed("active", parent));
            if (realActive)
                return real->Factory::createActiveVideoController(parent);
            active = makeRecorder<RecordingActiveController>(*journal, "active");
            giveView(*active, parent);
            // Both returns of the lambda must have the same type, so the recorder is converted to
            // the base pointer that the real creation returns.
            return std::shared_ptr<VPConfVideoActiveFrameViewController>(active);
        });
        // Like the wall recorder, it is given no view; the parent shows up only in the "create"
        // line.
        factory->answerWith(&Factory::createQuickStartMgr, [this](const ui::ViewRef& parent) {
            created(placed("quickStart", parent));
            return quickStart = makeRecorder<RecordingQuickStartMgr>(*journal, "quickStart");
        });
        factory->answerWith(&Factory::createQuickStartHelper, [this] {
            created("quickStartHelper");
            return quickStartHelper = makeRecorder<RecordingQuickStartHelper>(*journal, "quickStartHelper");
        });
        factory->answerWith(&Factory::createConfInfoViewController, [this] {
            created("info");
            return info = makeRecorder<RecordingInfoController>(*journal, "info");
        });
        factory->answerWith(&Factory::createConfToolbarController, [this] {
            // Written for each toolbar created, so a second "create toolbar" line in a test means
            // that the window manager has built another one.
            created("toolbar");
            return toolbar = makeRecorder<RecordingToolbar>(*journal, "toolbar");
        });
        factory->answerWith(&Factory::createPlistMgr, [this] {
            created("plist");
            return plist = makeRecorder<RecordingPlist>(*journal, "plist");
        });
        factory->answerWith(&Factory::createSidePanelMgr, [this] {
            created("sidePanel");
            return sidePanel = makeRecorder<RecordingSidePanel>(*journal, "sidePanel");
        });
        return factory;
    }
};

// The meeting window's scene: the stand-ins in place, one 1440 x 900 screen
// whose visible frame is (0, 0, 1440, 877), and a meeting window manager (not
// yet given initUI) made by the real factory, whose controllers the test does
// not look at are recording ones (WindowTestCreations). A fixture holds one
// besides MeetingTest, which sets it up once the module is up and tears it
// down before the module goes down.
class MainWindowScene : public MeetingScene {
protected:
    void setUpScene(sim::SimConfApp& app) override
    {
        // Kept first, so that meeting() already works while the rest of the scene is being put
        // together.
        m_app = &app;
        // The second value is the height missing from the visible frame: 900 - 23 = 877. Tests
        // compute expected frames from these numbers, so changing them changes results throughout.
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), 23 } });
        uiMgr = WindowTestUIMgrRef(std::make_shared<WindowTestUIState>());
        // Gives the state's own notes the prefix "uiMgr", as in "uiMgr.relayoutUI".
        uiMgr->writer = { &journal, "uiMgr" };
        // Exactly one of the two alert managers is made. Since configure prefers alerts, that one
        // has to stay empty for the module's own to be handed out.
        if (moduleAlertsAndLoader)
            uiMgr->moduleAlerts = std::make_shared<AlertsWithLeaveBOWindow>();
        else
            uiMgr->alerts = makeRecorder<RecordingAlertManager>(journal, "alerts");
        uiMgr->silent = makeRecorder<RecordingSilentModeHelper>(journal, "silent");
        uiMgr->thumbnails = makeRecorder<RecordingThumbnails>(journal, "thumbnails");
        uiMgr->share = makeRecorder<RecordingShareMgr>(journal, "share");
        helper = std::shared_ptr<WindowTestHelper>(new WindowTestHelper());
        // Leaves loader null in the other case, which both the installation below and the teardown
        // check.
        if (!moduleAlertsAndLoader)
            loader = makeRecorder<RecordingLoader>(journal, "loader");
        // The two timers get different names so that a removal can be traced to the right one:
        // "timer1.removeObserver" or "timer0.1.removeObserver".
        oneSecond = makeRecorder<RecordingTimer>(journal, "timer1");
        tenthSecond = makeRecorder<RecordingTimer>(journal, "timer0.1");
        factory = std::make_shared<WindowTestCreations>();
        // Has to come before the factory is used, since the creation hooks write through this
        // pointer.
        factory->journal = &journal;
        // Only constructed here; initUI is left to the test, which can first set fields such as
        // factory->realActive or uiMgr->confReady.
        uiMgr->main = MainUIMgrStandIn::create(factory->makeFactory());
        ui = UIMgrStandIn::install();
        // Called before the answers are in place. configure has no answer for the layout manager,
        // so the one made here remains in use.
        ui->createLayoutMgr();
        // Needed by the conversion of uiMgr to a UI manager and by powerAssertionID, both of which
        // read this field.
        uiMgr->manager = ui;
        // Comes after main and the recorders exist, although the answers read the fields only when
        // asked. A field set later by a test takes effect without calling this again.
        uiMgr->configure(*ui);
        // Puts the test helper in the shared place, where code that asks VPConfHelper for its
        // answers finds it.
        VPConfHelper::setSharedInstance(helper);
        if (loader)
            VPConfUILoader::setSharedInstance(loader);
        // With both shared timers replaced, registrations made through them end up in the
        // recorders and no tick arrives by itself.
        VMTimer::setSharedTimer_1_0(oneSecond);
        VMTimer::setSharedTimer_0_1(tenthSecond);
    }
    void tearDownScene() override
    {
        // First, while the timers, the helper and the UI manager are still the scene's own, so
        // that whatever the clean-up asks or removes reaches them. A test may have reset main,
        // hence the check.
        if (uiMgr->main)
            uiMgr->main->cleanup();
        // Clears the shared place so the recording timer is not used by the next test. The scene
        // still holds it through oneSecond.
        VMTimer::setSharedTimer_1_0(nullptr);
        VMTimer::setSharedTimer_0_1(nullptr);
        // After the window manager's clean-up, which may still ask for the alert manager.
        if (uiMgr->moduleAlerts)
            uiMgr->moduleAlerts->cleanUp();
        // Reset only when the scene had put its own loader there; otherwise the module's loader
        // stays for the module to take down.
        if (loader)
            VPConfUILoader::setSharedInstance(nullptr);
        VPConfHelper::setSharedInstance(nullptr);
        // Last of the shared objects, because the steps above can still need the UI manager.
        UIMgrStandIn::uninstall();
        // The app belongs to the fixture around the scene, so the pointer is dropped here and
        // meeting() must not be called afterwards.
        m_app = nullptr;
    }

public:
    // The meeting the scene was set up in.
    sim::SimConfApp& meeting() { return *m_app; }
    // Valid from setUpScene on, as long as uiMgr->main is set. Before initUI it is a manager
    // without its window.
    VMMainUIMgr& main() { return *uiMgr->main; }
    // With the module's own loader: the user clicks Leave in the loader's
    // leave confirmation, and the loader carries the leave out a moment
    // later; whether the confirmation showed.
    static bool leaveThroughTheConfirmation() { return leaveThroughTheLoadersConfirmation(); }
    // The journal's lines that start with `prefix`, in order.
    Journal linesStartingWith(const std::string& prefix) const
    {
        // Only the beginning of a line counts, and the whole prefix must match. Include the dot
        // when one name begins with another: "quickStart" also finds the lines of
        // quickStartHelper, while "quickStart." does not.
        Journal lines;
        for (const auto& line : journal)
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }

    // Set by a fixture before its set-up: the module's own alert manager
    // (with the leave-breakout window, which the module does not make yet)
    // and the module's own loader stand in no more; `loader` and
    // `uiMgr->alerts` stay empty, and the test reads the windows they show
    // and the business layer's calls.
    bool moduleAlertsAndLoader { false };
    // Declared before the holders of the recorders and so destroyed after them, which keeps their
    // journal pointers valid to the end. A test may clear it between steps to look only at what
    // follows.
    Journal journal;
    // What the UI manager hands out and answers (see WindowTestUIState).
    WindowTestUIMgrRef uiMgr;
    // Held by its concrete type, so a test can change answers with helper->receiving = true while
    // the same object sits in the shared place.
    std::shared_ptr<WindowTestHelper> helper;
    // Null when moduleAlertsAndLoader is set, so tests of that kind must not read it.
    std::shared_ptr<RecordingLoader> loader;
    std::shared_ptr<RecordingTimer> oneSecond;
    std::shared_ptr<RecordingTimer> tenthSecond;
    // Gives access to the controllers that were created, for example factory->toolbar->hidden =
    // true. Its hooks refer to this object, so it has to live as long as the window manager can
    // still create controllers.
    std::shared_ptr<WindowTestCreations> factory;
    // The UI manager in the shared place: the real one, answering from `uiMgr`.
    std::shared_ptr<UIMgrStandIn> ui;

private:
    // Not owned, and set only between setUpScene and tearDownScene.
    sim::SimConfApp* m_app { nullptr };
};

// The meeting module up with the meeting window's scene.
class MainWindowTest : public MeetingTest, public MainWindowScene { };

// The same, with the module's own alert manager and loader in the scene
// (moduleAlertsAndLoader).
class MainWindowModuleAlertsTest : public MainWindowTest {
protected:
    // Set in the constructor because setUpScene reads the flag, and by then it is too late for the
    // test body to choose. An assignment is needed, as the member belongs to a base class and
    // cannot be initialised from here.
    MainWindowModuleAlertsTest() { moduleAlertsAndLoader = true; }
};

} // namespace confui::test
