#pragma once

// The meeting of the toolbar notices: the real toolbar controller with a real
// toolbar view (button rectangles set by the test), the real tips manager and
// indicator strip, all in a visible 800 x 600 meeting window, and managers
// that write what they were told into one journal as "<manager>.<operation>".

#include <memory>
#include <string>
#include <vector>

#include "ToolbarActionStandIns.h"
#include "ToolbarTipsTestSupport.h"
#include "VCommonUI/VMSpeecher.h"
#include "VCommonUI/VMTipWindow.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/Subscriptions.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VPShareSelectWindowController.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/tips/VPConfTipView.h"
#include "ui/Screen.h"
#include "ui/SystemInfo.h"

namespace confui::test {

struct NoticeFitMgr final : VMFitMgr {
    ActionNote note;
    void becomeHost() override { note("becomeHost"); }
    void loseHost() override { note("loseHost"); }
    void updateUI() override { note("updateUI"); }
};

struct NoticeShareSelect final : VPShareSelectWindowController {
    ActionNote note;
    void hideSelections() override { note("hideSelections"); }
};

struct NoticeShareMgr final : VMShareMgr {
    ActionNote note;
    bool ownWindows { false };
    std::shared_ptr<NoticeFitMgr> fit;
    std::shared_ptr<NoticeShareSelect> select;
    bool isEnableShareVelaWindows() const override { return ownWindows; }
    std::shared_ptr<VMFitMgr> getFitMgr() const override { return fit; }
    std::shared_ptr<VPShareSelectWindowController> selectShareMgr() const override { return select; }
    void showFitBarForNotify() override { note("showFitBarForNotify"); }
    void updateBadge() override { note("updateBadge"); }
};

struct NoticePlist final : VPHCWindowController {
    ActionNote note;
    bool showing { false };
    bool isPlistViewShowing() const override { return showing; }
    void updateTabBar() override { note("updateTabBar"); }
    void becomeHost() override { note("becomeHost"); }
    void loseHost() override { note("loseHost"); }
    void showClaimHostButton() override { note("showClaimHostButton"); }
    void hideClaimHostButton() override { note("hideClaimHostButton"); }
};

// What the meeting window manager hands out, and the noting of what the
// notices ask of it; manager() is the stand-in meeting window manager
// answering so.
struct NoticeMainUIMgr {
    ActionNote note;
    std::shared_ptr<VPConfToolbarController> toolbar;
    std::shared_ptr<NoticePlist> plist;
    ui::WindowRef window;

    std::shared_ptr<MainUIMgrStandIn> manager()
    {
        if (m_manager)
            return m_manager;
        m_manager = MainUIMgrStandIn::create();
        m_manager->answerWith(&VMMainUIMgr::toolbarController, [this] { return toolbar; });
        m_manager->answerWith(&VMMainUIMgr::plistMgr, [this]() -> std::shared_ptr<VPHCWindowController> { return plist; });
        m_manager->answerWith(&VMMainUIMgr::confWindow, [this] { return window; });
        m_manager->watch(&VMMainUIMgr::closeParticipantPanel, [this] { note("closeParticipantPanel"); });
        m_manager->watch(&VMMainUIMgr::closeChat, [this] { note("closeChat"); });
        m_manager->watch(&VMMainUIMgr::updateWindowTitle, [this] { note("updateWindowTitle"); });
        m_manager->watch(&VMMainUIMgr::toolbarDidHide, [this] { note("toolbarDidHide"); });
        return m_manager;
    }

private:
    std::shared_ptr<MainUIMgrStandIn> m_manager;
};

struct NoticeAudioMgr final : VMAudioMgr {
    ActionNote note;
    bool joinTipDue { true };
    bool needShowJoinAudioTip() const override { return joinTipDue; }
    void closeAudioInfoWindow() override { note("closeAudioInfoWindow"); }
};

struct NoticeRecordMgr final : VMRecordMgr {
    ActionNote note;
    void stopRecording(bool endMeeting) override { note(endMeeting ? "stopRecording:YES" : "stopRecording:NO"); }
    void updateRecordUI() override { note("updateRecordUI"); }
};

struct NoticeBreakoutMgr final : VMBreakoutSessionMgr {
    ActionNote note;
    bool session { false }, roomHost { false }, buttonVisible { false }, unassignedNotice { false };
    bool shouldShowBOUnassignedTip() const override { return unassignedNotice; }
    bool isBOSession() const override { return session; }
    bool isBOHost() const override { return roomHost; }
    bool isBOButtonVisible() const override { return buttonVisible; }
    void hideAllDlg() override { note("hideAllDlg"); }
};

struct NoticeChatMgr final : VPConfChatMgr {
    ActionNote note;
    int32_t unreadCount { 1 };
    int32_t unread() const override { return unreadCount; }
    int32_t getUnreadChatCount() const override { return unreadCount; }
    void onUserUpdated() override { note("onUserUpdated"); }
};

struct NoticeQAMgr final : VMQAUIMgr {
    ActionNote note;
    void becomeHost() override { note("becomeHost"); }
    void loseHost() override { note("loseHost"); }
};

struct NoticeCaptionMgr final : VMClosedCaptionMgr {
    ActionNote note;
    bool typingWindow { false }, optionWindow { false };
    bool getCCWindowVisible() const override { return typingWindow; }
    bool getCCOptionWindowVisible() const override { return optionWindow; }
    void showCCOptionWindow(const ui::Rect& frame) override { note("showCCOptionWindow at x " + std::to_string(int(frame.origin.x))); }
};

struct NoticeVideoMgr final : VPConfVideoMgr {
    bool projector { false };
    bool isProjectMode() const override { return projector; }
};

struct NoticeWaitingRoom final : VMSilentModeHelper {
    bool waits { false };
    bool isInSilentMode() const override { return waits; }
};

// The managers the notices reach, handed out by the stand-in UI manager
// (installUIMgrOver).
struct NoticeUIMgr {
    std::shared_ptr<NoticeMainUIMgr> main;
    std::shared_ptr<NoticeAudioMgr> audio;
    std::shared_ptr<NoticeRecordMgr> record;
    std::shared_ptr<NoticeBreakoutMgr> breakout;
    std::shared_ptr<NoticeChatMgr> chat;
    std::shared_ptr<NoticeQAMgr> qa;
    std::shared_ptr<NoticeCaptionMgr> captions;
    std::shared_ptr<NoticeShareMgr> share;
    std::shared_ptr<AlertsWithLeaveBOWindow> alerts = std::make_shared<AlertsWithLeaveBOWindow>();
    std::shared_ptr<NoticeVideoMgr> video = std::make_shared<NoticeVideoMgr>();
    std::shared_ptr<NoticeWaitingRoom> waitingRoom = std::make_shared<NoticeWaitingRoom>();
    bool ready { true };
};

// The real toolbar view with its buttons; the rectangles tips point at are
// the test's: one button every 100 points.
inline std::shared_ptr<TipsTestToolbarView> makeNoticeToolbarView(const std::shared_ptr<VPConfToolbarController>& controller)
{
    auto view = std::make_shared<TipsTestToolbarView>(controller, ui::Rect(0, 0, 800, 40));
    view->finishCreation();
    view->audio = { 110, 100, 40, 30 };
    view->invite = { 210, 100, 40, 30 };
    view->share = { 310, 100, 40, 30 };
    view->chat = { 410, 100, 40, 30 };
    view->participants = { 510, 100, 40, 30 };
    view->breakout = { 610, 100, 40, 30 };
    view->captions = { 710, 100, 40, 30 };
    return view;
}

// The real strip, noting what the controller tells it.
struct NoticeStrip final : VPConfButtonContainer {
    NoticeStrip() : VPConfButtonContainer(ui::Rect(0, 0, 800, 36)) { }
    ActionNote note;
    void updateUI() override
    {
        VPConfButtonContainer::updateUI();
        note("updateUI");
    }
    void onUserUpdated() override { note("onUserUpdated"); }
    void updateLeaderShipStatus(bool relayout) override { note(relayout ? "updateLeaderShipStatus:YES" : "updateLeaderShipStatus:NO"); }
    void updateBroadcastView() override { note("updateBroadcastView"); }
    void updateLiveStreamView() override { note("updateLiveStreamView"); }
    void hideBOAttendeeUnassignView() override
    {
        VPConfButtonContainer::hideBOAttendeeUnassignView();
        note("hideBOAttendeeUnassignView");
    }
    void showBOAttendeeUnassignView() override { note("showBOAttendeeUnassignView"); }
};

struct NoticeTips final : VPConfToolbarTipsMgr {
    ActionNote note;
    void hideAudioTip() override
    {
        VPConfToolbarTipsMgr::hideAudioTip();
        note("hideAudioTip");
    }
};

// The controller made as the meeting window's manager makes it; only its
// forward of hideAllTips is noted.
struct NoticeController final : VPConfToolbarController {
    ActionNote note;
    void hideAllTips() override
    {
        note("hideAllTips");
        VPConfToolbarController::hideAllTips();
    }
};

// The toolbar controller in the meeting window over the module's own alert
// manager and managers that note what they are asked: the set-up the notice fixtures share (each holds one
// besides MeetingTest).
class ToolbarNoticesInWindow : public QueryHelpers {
public:
    static constexpr uint32_t kMe = 1;

    void setUpScene(sim::SimConfApp& app) override;
    void tearDownScene() override;

    // The local user as host (or not) of a meeting with a host.
    void beHost(bool host = true);
    // The tips shown in the meeting window.
    std::vector<std::shared_ptr<VMTipWindow>> shownTips() const;
    bool toolbarShows() const { return !m_controller->view()->isHidden(); }
    // The journal's lines of the named managers, in order.
    ActionJournal journalOf(std::initializer_list<std::string> names) const;

public:
    ActionJournal journal;
    std::shared_ptr<NoticeUIMgr> ui = std::make_shared<NoticeUIMgr>();
    std::shared_ptr<NoticeController> m_controller;
    std::shared_ptr<UIMgrStandIn> m_standIn;
    std::shared_ptr<TipsTestToolbarView> m_view;
    std::shared_ptr<NoticeStrip> m_strip;
    std::shared_ptr<NoticeTips> m_tips;
    std::shared_ptr<NoticeFitMgr> m_fit;
    ui::WindowRef m_window;
};

class ToolbarNoticesTest : public MeetingTest, public ToolbarNoticesInWindow {
public:
    // Open to the arrange steps of case tables.
    using MeetingTest::confApp;

protected:
};

} // namespace confui::test
