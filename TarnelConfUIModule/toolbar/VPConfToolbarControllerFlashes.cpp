// The toolbar controller's chat notices and the two flash tickers: a chat
// message badges, tips, speaks and flashes the Chat button (or the floating
// toolbar's while the user shares without the meeting's windows); people in
// the waiting room flash the Participants button for the host.
#include "toolbar/VPConfToolbarController.h"

#include <utility>

#include "VCommonUI/VMSpeecher.h"
#include "chat/VPConfChatMgr.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "core/VMUserHelper.h"
#include "sharing/VMFitMgr.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "video/VPConfVideoMgr.h"

namespace {

// How many ticks a chat flash lasts: a private message flashes longer, and
// each run is two ticks shorter once two or more messages are unread.
int chatFlashTickLimit(bool toEveryone)
{
    auto chat = managers::chatMgr();
    // Without a chat manager the unread count is taken as few, which gives the longer run.
    const bool few = !chat || chat->getUnreadChatCount() < 2;
    // With one unread message the limits are 4 for everyone and 8 for a private message; with
    // three unread they are 2 and 6.
    if (toEveryone)
        return few ? 4 : 2;
    return few ? 8 : 6;
}

// The Participants flash ends with its third tick.
constexpr int kParticipantFlashTicks = 3;

void showFloatingToolbarForNotice()
{
    if (auto share = managers::shareMgr())
        share->showFitBarForNotify();
}

} // namespace

// ---- Chat ----

void VPConfToolbarController::showChatTip(const std::string& photoUrl, const std::string& title, const std::string& desc,
                                          uint32_t from, uint32_t to)
{
    // The message is stored first because showTipAtButton() passes no text: the tips manager must
    // already hold it when its showChatTip runs.
    if (m_tipsMgr)
        m_tipsMgr->setChatMessage(desc, title, photoUrl, static_cast<int32_t>(from), static_cast<int32_t>(to));
    auto video = managers::confVideoMgr();
    const bool projector = video && video->isProjectMode();
    const bool withoutMeetingWindows = isSharingWithoutMeetingWindows();
    // Done before any return, so the badges are refreshed even when no tip or flash follows.
    refreshChatBadges();
    // In projector mode, while sharing without the meeting's windows, the notice ends with the
    // badges: no floating toolbar, flash or speech.
    if (projector && withoutMeetingWindows)
        return;
    if (withoutMeetingWindows) {
        showFloatingToolbarForNotice();
        // A recipient of 0 means the message went to everyone and selects the shorter flash.
        startChatFlashTimer(to == 0);
        return;
    }
    showTipAtButton(&VPConfToolbarTipsMgr::showChatTip, &VPConfToolbarView::chatButtonFrame, kHideDelay);
    // A title "Ann" with the text "Hello" is spoken as "Ann: Hello".
    VMSpeecher::speakString(fillPlaceholders("%@: %@", { title, desc }));
    startChatFlashTimer(to == 0);
}

void VPConfToolbarController::cleanChatUnreadBadge() { refreshChatBadges(); }

void VPConfToolbarController::startChatFlashTimer(bool toEveryone)
{
    // A flash under way is not restarted. A private message arriving during a public one's flash
    // therefore keeps the public limit, since toEveryone was captured when the timer was made.
    if (m_chatFlashTimer && m_chatFlashTimer->isValid())
        return;
    m_chatFlashTimerTicket = 0;
    m_chatFlash.cancelAll();
    // The callback holds a bare this, so the timer must not outlive the controller.
    m_chatFlashTimer = m_chatFlash.timer(kFlashInterval, true, [this, toEveryone](base::Timer&) { onChatFlashTimer(toEveryone); });
    // Fired by hand so that the first flash doesn't wait a whole interval; the ticket has to be
    // reset before this.
    m_chatFlashTimer->fire();
}

void VPConfToolbarController::stopChatFlashTimer()
{
    // The member is emptied before the timer is invalidated, while the local keeps it alive. That
    // matters because onChatFlashTimer() calls this from within the timer's own tick.
    if (auto timer = std::exchange(m_chatFlashTimer, nullptr))
        timer->invalidate();
    m_chatFlash.cancelAll();
    m_chatFlashTimerTicket = 0;
}

void VPConfToolbarController::onChatFlashTimer(bool toEveryone)
{
    // With a limit of 4, tickets 0 to 3 flash and the fifth tick only stops the timer. The limit
    // is worked out anew on each tick, so a second unread message can cut a public run from 4 to
    // 2.
    if (m_chatFlashTimerTicket >= chatFlashTickLimit(toEveryone)) {
        stopChatFlashTimer();
        return;
    }
    if (auto toolbar = toolbarView())
        toolbar->flashChatButtonWithTimerTicket(m_chatFlashTimerTicket);
    // The floating toolbar flashes in addition to the main one, not in its place.
    if (auto fit = managers::getFitMgr(); fit && isSharingWithoutMeetingWindows())
        fit->flashChatButtonWithTimerTicket(m_chatFlashTimerTicket);
    ++m_chatFlashTimerTicket;
}

// The timer is stopped first so that no tick follows the reset. Both buttons then get ticket 0,
// the floating one without a sharing test because sharing may have ended since it flashed.
void VPConfToolbarController::stopChatFlash()
{
    stopChatFlashTimer();
    if (auto toolbar = toolbarView())
        toolbar->flashChatButtonWithTimerTicket(0);
    if (auto fit = managers::getFitMgr())
        fit->flashChatButtonWithTimerTicket(0);
}

// ---- The waiting room ----

void VPConfToolbarController::waitListMsgReceived()
{
    auto* users = VMUserHelper::sharedHelper();
    // Only the host is notified here; co-hosts are not.
    if (!users || !users->amIHost())
        return;
    if (isSharingWithoutMeetingWindows()) {
        showFloatingToolbarForNotice();
        startParticipantFlashTimer();
        return;
    }
    auto main = managers::mainUIMgr();
    // In minimal video mode the toolbar isn't brought up and no flash starts. The sharing case
    // above comes first and ignores this mode.
    if (main && main->isMinimalVideoMode())
        return;
    showToolbar(kHideDelay);
    startParticipantFlashTimer();
}

void VPConfToolbarController::startParticipantFlashTimer()
{
    // More people arriving during a flash neither restart nor lengthen it.
    if (m_participantFlashTimer && m_participantFlashTimer->isValid())
        return;
    m_participantFlashTicket = 0;
    m_participantFlash.cancelAll();
    m_participantFlashTimer = m_participantFlash.timer(kFlashInterval, true, [this](base::Timer&) { onParticipantFlashTimer(); });
    m_participantFlashTimer->fire();
}

void VPConfToolbarController::stopParticipantFlashTimer()
{
    if (auto timer = std::exchange(m_participantFlashTimer, nullptr))
        timer->invalidate();
    m_participantFlash.cancelAll();
    m_participantFlashTicket = 0;
}

void VPConfToolbarController::onParticipantFlashTimer()
{
    // Counted before use, unlike the chat ticket, so the buttons see 1, 2 and 3, and 0 is left for
    // stopParticipantFlash().
    ++m_participantFlashTicket;
    // One toolbar or the other flashes, depending on what the user can see while sharing.
    if (isSharingWithoutMeetingWindows()) {
        if (auto fit = managers::getFitMgr())
            fit->flashParticipantButtonWithTimerTicket(m_participantFlashTicket);
    } else if (auto toolbar = toolbarView()) {
        toolbar->flashParticipantButtonWithTimerTicket(m_participantFlashTicket);
    }
    // The third tick both flashes and stops the timer, so no extra tick is needed to end the run.
    if (m_participantFlashTicket >= kParticipantFlashTicks)
        stopParticipantFlashTimer();
}

void VPConfToolbarController::stopParticipantFlash()
{
    // As with the chat flash, the timer goes first; a later tick would undo the ticket 0 sent to
    // both toolbars.
    stopParticipantFlashTimer();
    if (auto toolbar = toolbarView())
        toolbar->flashParticipantButtonWithTimerTicket(0);
    if (auto fit = managers::getFitMgr())
        fit->flashParticipantButtonWithTimerTicket(0);
}
