/*
 * Ties the client's stay in the meeting to its own share. The started flag, cleared by initUI()
 * and set by onSharingSendingStarted(), decides whether a cancel leaves the meeting and whether
 * another participant's share turns the style normal.
 */
#include "meetingwindow/styles/VMConfStyleActionShareOnly.h"

#include "core/MeetingManagers.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMConfStyleHelper.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"

namespace {

void leaveWithoutConfirmation()
{
    if (auto* loader = VPConfUILoader::sharedInstance())
        loader->leaveConfWithoutConfirm();
}

} // namespace

std::shared_ptr<VMConfStyleActionShareOnly> VMConfStyleActionShareOnly::create(const std::shared_ptr<VMConfStyleHelper>& styleHelper)
{
    std::shared_ptr<VMConfStyleActionShareOnly> action(new VMConfStyleActionShareOnly());
    action->m_styleHelper = styleHelper;
    return action;
}

void VMConfStyleActionShareOnly::showUI(bool /*show*/)
{
    if (auto main = managers::mainUIMgr())
        main->showMainWindow(false);
}

void VMConfStyleActionShareOnly::onFailed2StartSharing()
{
    if (auto sending = managers::sharingSendingController())
        sending->onSharingStopped();
    // A failed start does not leave the meeting: the picker opens again for another try.
    if (auto share = managers::shareMgr())
        share->showSelectShareWindow();
}

// Cancelling before anything was shared ends the client's only purpose.
void VMConfStyleActionShareOnly::cancelSelectingSharing()
{
    // Once sharing has started, cancelling a later selection keeps the client in the meeting.
    if (!m_isSharingOnlyStarted)
        leaveWithoutConfirmation();
}

void VMConfStyleActionShareOnly::onStopSharing(bool /*leavingMeeting*/, bool /*leaveSharingOnly*/)
{
    // Sending is stopped before leaving, and the client leaves whatever the two flags say.
    if (auto sending = managers::sharingSendingController())
        sending->stopSharing();
    leaveWithoutConfirmation();
}

void VMConfStyleActionShareOnly::onAnotherSharingActived()
{
    // Before the client's own share has started, another participant's share changes nothing here.
    if (!respondsMeetingUIEvents())
        return;
    // The delayed call captures only a weak helper, not this object, so it does nothing if the
    // helper is gone 0.1 seconds later.
    std::weak_ptr<VMConfStyleHelper> helper = m_styleHelper;
    m_subscriptions.afterDelay(kSwitchToNormalDelay, [helper] {
        if (auto styles = helper.lock())
            styles->switchConfStyle2Normal();
    });
}
