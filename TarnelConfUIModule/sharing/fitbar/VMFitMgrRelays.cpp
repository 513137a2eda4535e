// What the floating pair's manager relays from the meeting to its two
// panels: refreshes, the badge, captions, the whiteboard's tool window, the
// pause of the share and the keyboard focus between the panels.
#include "sharing/VMFitMgr.h"

#include "annotation/VMAnnotationMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorShareAPI.h"
#include "chat/VPConfChatMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/VMShareMgr.h"
#include "sharing/fitbar/FitBarQueries.h"

// Both panels are refreshed before updateWindowFrame(), because new contents can change the width
// that getWindowWidth() reports. The attached bars, kept by another manager, follow last.
void VMFitMgr::updateUI()
{
    if (m_toolbarWindow)
        m_toolbarWindow->updateUI();
    if (m_statusWindow)
        m_statusWindow->updateUI();
    updateWindowFrame();
    if (auto bars = managers::fitbarMgr())
        bars->updateUI();
}

// Fits the windows to their contents without refreshing the contents; updateUI() does both.
void VMFitMgr::relayoutUI()
{
    updateWindowFrame();
    if (auto bars = managers::fitbarMgr())
        bars->updateWindowFrame();
}

// Unlike the video update, this one reaches the status window as well, so its width has to be
// fitted again afterwards.
void VMFitMgr::updateAudio()
{
    if (m_toolbarWindow)
        m_toolbarWindow->updateAudio();
    if (m_statusWindow)
        m_statusWindow->updateAudio();
    updateWindowFrame();
}

// Touches the toolbar alone, so the status window's frame needs no new fit.
void VMFitMgr::updateVideo()
{
    if (m_toolbarWindow)
        m_toolbarWindow->updateVideo();
}

void VMFitMgr::updateQA()
{
    if (m_toolbarWindow)
        m_toolbarWindow->updateQA();
}

void VMFitMgr::updatePollButton(bool show)
{
    if (m_toolbarWindow)
        m_toolbarWindow->updatePollButton(show);
}

void VMFitMgr::becomeHost()
{
    if (m_toolbarWindow)
        m_toolbarWindow->becomeHost();
    updateWindowFrame();
}

void VMFitMgr::loseHost()
{
    if (m_toolbarWindow)
        m_toolbarWindow->loseHost();
    updateWindowFrame();
    auto* helper = VPConfHelper::sharedConfHelper();
    auto captions = managers::closedCaptionMgr();
    // The caption tip stays if either source still allows the caption button; a missing helper or
    // manager counts as a no. Losing the host role can thus take the tip away along with the
    // button.
    if (!(helper && helper->canShowCCButton()) && !(captions && captions->isNeedShowCCButton()))
        hideCCTip();
}

void VMFitMgr::webinarBroadcasted()
{
    if (m_toolbarWindow)
        m_toolbarWindow->webinarBroadcasted();
    if (m_statusWindow)
        m_statusWindow->updateUI();
    updateWindowFrame();
    if (auto bars = managers::fitbarMgr())
        bars->updateUI();
}

// The indicator takes room in the bar, so the frame is fitted after it appears.
// hideRecordingIndicator() mirrors these steps and gives the room back.
void VMFitMgr::showRecordingIndicator()
{
    if (m_statusWindow)
        m_statusWindow->showRecordingIndicator();
    updateWindowFrame();
    if (auto bars = managers::fitbarMgr())
        bars->showRecordingIndicator();
}

void VMFitMgr::hideRecordingIndicator()
{
    if (m_statusWindow)
        m_statusWindow->hideRecordingIndicator();
    updateWindowFrame();
    if (auto bars = managers::fitbarMgr())
        bars->hideRecordingIndicator();
}

void VMFitMgr::updateLiveStreamIndicator()
{
    if (m_statusWindow)
        m_statusWindow->updateLiveStreamIndicator();
    updateWindowFrame();
}

void VMFitMgr::updateTimeClockStatus()
{
    // Either the window or its view may be missing; the frame is fitted in both cases, and
    // updateWindowFrame() does its own check.
    if (auto view = m_statusWindow ? m_statusWindow->statusView() : nullptr)
        view->updateTimeClockStatus();
    updateWindowFrame();
}

// Each receiver gets the same event; none of them can stop it from reaching the next, since no
// result is looked at.
void VMFitMgr::receiveCGEvent(const ui::Event& event)
{
    if (m_toolbarWindow)
        m_toolbarWindow->receiveCGEvent(event);
    if (m_statusWindow)
        m_statusWindow->receiveCGEvent(event);
    if (auto bars = managers::fitbarMgr())
        bars->receiveCGEvent(event);
}

void VMFitMgr::tipWindowShouldCloseWithWindow(const ui::WindowRef& window)
{
    // The toolbar is asked to slide back first, then both panels are told which window's tips to
    // close.
    requestHideToolbarAnimate();
    if (m_statusWindow)
        m_statusWindow->tipWindowShouldCloseWithWindow(window);
    if (m_toolbarWindow)
        m_toolbarWindow->tipWindowShouldCloseWithWindow(window);
}

void VMFitMgr::flashChatButtonWithTimerTicket(int32_t ticket)
{
    if (m_toolbarWindow)
        m_toolbarWindow->flashChatButtonWithTimerTicket(ticket);
}

void VMFitMgr::flashParticipantButtonWithTimerTicket(int32_t ticket)
{
    if (m_toolbarWindow)
        m_toolbarWindow->flashParticipantButtonWithTimerTicket(ticket);
}

ui::Rect VMFitMgr::audioOptionButtonFrame() const { return m_toolbarWindow ? m_toolbarWindow->audioOptionButtonFrame() : ui::Rect(); }

// The id is not used: a join or a leave refreshes everything, whoever it was.
void VMFitMgr::userJoinById(uint32_t) { updateUI(); }

void VMFitMgr::userLeftById(uint32_t) { updateUI(); }

// Unread chat counts only while the meeting's own windows are not shared
// (they show it themselves); unassigned breakout attendees always count.
void VMFitMgr::updateBadge()
{
    // The two counts are summed: 3 unread messages and 2 unassigned attendees show 5, or 2 while
    // the meeting's own windows are shared. A missing manager adds nothing.
    int32_t count = 0;
    auto share = managers::shareMgr();
    if (auto chat = managers::chatMgr(); chat && !(share && share->isEnableShareVelaWindows()))
        count += chat->getUnreadChatCount();
    if (auto breakout = managers::BOMgr())
        count += breakout->unsignedAttendeeCount();
    if (!m_toolbarWindow)
        return;
    // A sum of zero takes the badge away instead of showing a 0.
    if (count > 0)
        m_toolbarWindow->showChatBadgeWithNumber(count);
    else
        m_toolbarWindow->hideChatBadge();
}

void VMFitMgr::annotationWhiteboardWindowStateChanged()
{
    if (m_toolbarWindow)
        m_toolbarWindow->updateUI();
    auto annotation = managers::getAnnotationMgrWithShareView(nullptr);
    if (!annotation)
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    auto content = helper ? helper->getWbContentWindow() : nullptr;
    auto parent = content ? content->parentWindow() : nullptr;
    // A break anywhere in the chain from helper to content window to parent counts as hidden, so
    // the tool window shows only while the whiteboard's parent window is there and visible.
    if (!parent || !parent->isVisible())
        annotation->hideAnnoToolWindow();
    else
        annotation->showAnnoToolWindowBelowStatusWindow(m_statusWindow);
}

void VMFitMgr::showCCTip(const std::string& tip)
{
    // The toolbar is brought out first because the tip belongs to its window.
    showToolbarWindowForNotify();
    if (m_toolbarWindow)
        m_toolbarWindow->showCCTip(tip);
}

void VMFitMgr::hideCCTip()
{
    if (m_toolbarWindow)
        m_toolbarWindow->hideCCTip();
}

// Offered once the first caption arrives, never to the host nor while the
// caption window is open.
void VMFitMgr::onCCFirstMsgReceived()
{
    auto captions = managers::closedCaptionMgr();
    if (captions && captions->getCCWindowVisible())
        return;
    auto* users = VMUserHelper::sharedHelper();
    if (users && users->amIHost())
        return;
    // A missing caption manager or user helper does not hold the tip back; only a clear yes from
    // one of them does.
    hideCCTip();
    showCCTip(fitbar::localized("Closed Caption is available"));
}

void VMFitMgr::sendingSharePausedWithReason(int32_t reason)
{
    // Stored before the refresh, so that whatever reads the reason during updateUI() finds the new
    // one.
    m_sendingSharePausedReason = reason;
    updateUI();
}

void VMFitMgr::sendingShareResumed() { updateUI(); }

// Gives two results: the return value is what IsSharePaused() itself answered, the pause state
// goes through `paused`. Without a share API `paused` is left untouched, so the caller has to set
// it beforehand. It may be null.
bool VMFitMgr::isSendingSharePaused(bool* paused) const
{
    auto* share = VMConfHelper::getShareApi();
    if (!share)
        return false;
    uint8_t flag = 0;
    const bool answer = share->IsSharePaused(&flag);
    if (paused)
        *paused = flag != 0;
    return answer;
}

void VMFitMgr::switchFromPreviousKeyWindow(const ui::WindowRef& window, bool reverseOrder)
{
    if (!window)
        return;
    // Moving forward enters the other panel at its first key view, moving backward at its last, so
    // the focus runs through both panels as one loop.
    auto select = [reverseOrder](auto& next) {
        if (reverseOrder)
            next.makeKeyAndSelectLastKeyView();
        else
            next.makeKeyAndSelectFirstKeyView();
    };
    // Any window other than the two panels is ignored, as is a panel whose partner is missing.
    if (window == m_toolbarWindow && m_statusWindow)
        select(*m_statusWindow);
    else if (window == m_statusWindow && m_toolbarWindow)
        select(*m_toolbarWindow);
}
