/*
 * Runs a request at once when no meeting is in progress. Otherwise it makes the running meeting
 * leave, stores the request as a closure and waits for Noti_ConferenceUIDidCreate, which starts a
 * short delay before executeInvocation calls it. The closure and m_needJoin are set together in
 * createInvocation and cleared together in reset.
 */
#include "core/VPJoinConfHelper.h"

#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"

namespace {
constexpr double kJoinDelayAfterUICreated = 0.1;

// Without a loader no meeting counts as running, so requests go straight through.
bool meetingInProgress()
{
    auto loader = ptmanagers::loader();
    return loader && loader->isInMeeting();
}

void forceRunningMeetingToLeave()
{
    if (VPPTUtilHelper* helper = VPPTUtilHelper::sharedHelper())
        helper->forceLeavingCurrentConference();
}

// The adapter is looked up when the request runs, so a waiting request uses the one present at
// that time.
void invokeAcceptCall(const std::shared_ptr<VPInvitationItemAdapter>& invitation, const std::string& templ)
{
    if (VPPTAppHelperAdapter* adapter = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        adapter->acceptVideoCall(invitation, templ);
}

void invokeWebJoin(const std::shared_ptr<VPMeetingItemAdapter>& meeting, bool join)
{
    if (VPPTAppHelperAdapter* adapter = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        adapter->webJoinConfirm(meeting, join);
}
} // namespace

std::shared_ptr<VPJoinConfHelper> VPJoinConfHelper::init()
{
    std::shared_ptr<VPJoinConfHelper> helper(new VPJoinConfHelper());
    helper->reset();
    auto* self = helper.get();
    helper->m_subscriptions.observe("Noti_ConferenceUIDidCreate", nullptr,
                                    [self](const base::Notification&) { self->onConfInstanceDidCreated(); });
    return helper;
}

VPJoinConfHelper::~VPJoinConfHelper() { cleanup(); }

// The result is 0 whether the call was accepted now or is still waiting; needJoin tells whether a
// request waits.
int VPJoinConfHelper::acceptVideoCall(const std::shared_ptr<VPInvitationItemAdapter>& invitation, const std::string& templ)
{
    if (!meetingInProgress()) {
        invokeAcceptCall(invitation, templ);
        return 0;
    }
    forceRunningMeetingToLeave();
    // Captured by value, so the invitation and the template last until the request runs.
    createInvocation([invitation, templ] { invokeAcceptCall(invitation, templ); });
    return 0;
}

void VPJoinConfHelper::webJoinConfirm(const std::shared_ptr<VPMeetingItemAdapter>& meeting, bool join)
{
    if (!join || !meetingInProgress()) {
        invokeWebJoin(meeting, join);
        return;
    }
    forceRunningMeetingToLeave();
    createInvocation([meeting] { invokeWebJoin(meeting, true); });
}

void VPJoinConfHelper::createInvocation(std::function<void()> request)
{
    reset();
    m_invocationJoin = std::move(request);
    m_needJoin = true;
}

void VPJoinConfHelper::onConfInstanceDidCreated()
{
    if (!m_needJoin)
        return;
    m_subscriptions.afterDelay(kJoinDelayAfterUICreated, [this] { executeInvocation(); });
}

void VPJoinConfHelper::executeInvocation()
{
    // Checked again because the request may have been reset during the delay, or already run by an
    // earlier timer if the notification came twice.
    if (!m_needJoin)
        return;
    // Taken out and cleared before the call; clearing afterwards would wipe a new request stored
    // while this one runs.
    std::function<void()> request = std::move(m_invocationJoin);
    reset();
    if (request)
        request();
}

void VPJoinConfHelper::reset()
{
    m_invocationJoin = nullptr;
    m_needJoin = false;
}

void VPJoinConfHelper::cleanup()
{
    m_subscriptions.cancelAll();
    reset();
}
